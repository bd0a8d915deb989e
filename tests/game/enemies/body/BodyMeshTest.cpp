/*
 * Checks the zombie's body meshes: cutting variants out of one source split into sub-meshes,
 * showing the variant for a body state and quality, naming variants, mapping bones, solving
 * tangents and pooling limbs that fall off. Most tests give the fixture's zombie a split source or
 * ready variants, let ZombieModelData activate a state and read skinnedMesh. Supported qualities,
 * model data and limb templates are static, so SetUp brings them to a known state and TearDown
 * resets them. A test that changes the supported qualities runs Init and InitZombieModel again
 * before it activates a model.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/device/DeviceSettings.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LODGroup.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Template.h"
#include "game/core/KSystem.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombieBattle.h"
#include "game/enemies/body/DropPart.h"
#include "game/enemies/body/MeshDynamicCutting.h"
#include "game/enemies/body/SkinnedMeshPart.h"
#include "tests/game/enemies/body/BodyFixture.h"

namespace {

// A split source: sub-mesh k holds k + 1 triangles, each its own three vertices.
std::shared_ptr<engine::Mesh> SplitSource()
{
    // Sub-meshes share no vertices and differ in size, so a cut mesh shows by its triangles which
    // of them it kept. Together they have 1 + 2 + ... + 6 = 21 triangles on 63 vertices; sub-mesh
    // 2, for example, uses vertices 9 to 17.
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uv;
    std::vector<std::vector<int32_t>> subs(6);
    for (int k = 0; k < 6; ++k) {
        for (int t = 0; t <= k; ++t) {
            const auto base = static_cast<int32_t>(vertices.size());
            const float x = static_cast<float>(k), y = static_cast<float>(t);
            vertices.insert(vertices.end(), {{x, y, 0}, {x + 1, y, 0}, {x, y + 1, 0}});
            uv.insert(uv.end(), {{0, 0}, {1, 0}, {0, 1}});
            // The last two corners are swapped, so the cross product of the edges, (0, 1, 0) by
            // (1, 0, 0), points along -z.
            subs[static_cast<size_t>(k)].insert(subs[static_cast<size_t>(k)].end(), {base, base + 2, base + 1});
        }
    }
    mesh->vertices(vertices);
    mesh->uv(uv);
    for (int k = 0; k < 6; ++k)
        mesh->SetTriangles(subs[static_cast<size_t>(k)], k);
    mesh->subMeshCount = 6;
    mesh->RecalculateNormals();
    return mesh;
}

// Counts over all sub-meshes, three indices to a triangle. An object without a renderer or mesh
// counts as 0, so its absence shows up as a wrong number in the caller's check and not as a crash.
size_t TriangleCount(const engine::GameObject& go)
{
    const auto* r = go.GetComponent<engine::SkinnedMeshRenderer>();
    return r && r->sharedMesh ? r->sharedMesh->triangles().size() / 3 : 0;
}

class BodyMeshTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = KSystem::supportedLODs;
        // With one quality, activating a state shows one mesh, which the tests read as
        // skinnedMesh[0]. The list has to be set before InitZombieModel, which works out the
        // model's qualities.
        KSystem::supportedLODs = {ModelLOD::Hi};
        ZombieModelData::Init();
        ZombieModelData::InitZombieModel(ZombieModel::Homeless);
    }
    void TearDown() override
    {
        KSystem::supportedLODs = saved;
        // A test may have pointed dataPath at a temporary folder, so it is cleared before Init
        // runs again. The limb templates that tests put into modelData go too, or a later test
        // could throw a limb that is not its own.
        engine::Device::Current().dataPath.clear();
        ZombieModelData::Init();
        ZombiePartModelData::modelData.clear();
    }

    // The Homeless zombie with a split source for its high quality.
    engine::GameObject* AddSplitSource()
    {
        engine::GameObject* go = world.CreateObject("ZM_Cutoff_0000_H");
        go->transform()->SetParent(zombie->transform(), false);
        auto* renderer = go->AddComponent<engine::SkinnedMeshRenderer>();
        renderer->sharedMesh = SplitSource();
        // The paths start below the zombie's root, and their order is that of the renderer's bone
        // slots, so the pelvis gets slot 1.
        go->AddComponent<SkinnedMeshPart>()->bonesName = {"Bip001", "Bip001/Bip001 Pelvis"};
        auto* cutting = go->AddComponent<MeshDynamicCutting>();
        cutting->s = renderer;
        // NameFor derives a variant's name from this one by replacing the four digits with the
        // row: row 14 gives ZM_Cutoff_0014_H.
        cutting->OrigenalName = "ZM_Cutoff_0000_H";
        return go;
    }

    std::vector<ModelLOD> saved;
    engine::World world;
    // Members are initialised in the order of declaration, so world must stay above zombie. The
    // skeleton therefore exists before SetUp runs.
    BodyZombie* zombie = MakeBodyZombie(world);
};

TEST_F(BodyMeshTest, ATemplateBuildsItsCommonBodyStatesAndTheRestOnDemand)
{
    engine::GameObject* source = AddSplitSource();
    zombie->InitMeshes();
    // Under its new name the source cannot be mistaken for the variant of row 0 that the loop
    // below looks up.
    EXPECT_EQ(source->name(), "ZM_Cutoff_0000_H_Unused");
    EXPECT_FALSE(source->activeSelf());
    // InitMeshes builds these six rows ahead and keeps them hidden. Row 3 is not among them, so it
    // must not be found yet.
    for (int row : {0, 1, 2, 4, 11, 14}) {
        engine::Transform* t = zombie->transform()->Find(MeshDynamicCutting::NameFor("ZM_Cutoff_0000_H", row));
        ASSERT_NE(t, nullptr) << row;
        EXPECT_FALSE(t->gameObject()->activeSelf());
    }
    EXPECT_EQ(zombie->transform()->Find("ZM_Cutoff_0003_H"), nullptr);

    // Counted after InitMeshes, so that one child more can only be the variant built for Legs.
    const int before = zombie->transform()->childCount();
    ZombieModelData::ActivateModel(ZombieModel::Homeless, ModelStatus::Legs, zombie);
    ASSERT_EQ(zombie->skinnedMesh.size(), 1u);
    EXPECT_EQ(zombie->skinnedMesh[0]->name(), "ZM_Cutoff_0003_H");
    EXPECT_TRUE(zombie->skinnedMesh[0]->activeSelf());
    EXPECT_EQ(zombie->transform()->childCount(), before + 1);
    ZombieModelData::ActivateModel(ZombieModel::Homeless, ModelStatus::Legs, zombie);
    EXPECT_EQ(zombie->transform()->childCount(), before + 1); // found, not built again
}

TEST_F(BodyMeshTest, ACutLimbLeavesTheBodyWithoutItsTrianglesAndFliesOff)
{
    AddSplitSource();
    zombie->InitMeshes();
    ZombieModelData::ActivateModel(ZombieModel::Homeless, ModelStatus::Full, zombie);
    ASSERT_EQ(zombie->skinnedMesh.size(), 1u);
    // Kept as a plain pointer, because the next activation puts another object into
    // skinnedMesh[0]; the old one stays alive, only inactive, and is checked again below.
    engine::GameObject* whole = zombie->skinnedMesh[0].Get();
    EXPECT_EQ(TriangleCount(*whole), 21u); // 1 + 2 + ... + 6
    // The bones are bound by path below the zombie's root.
    const auto* renderer = whole->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_EQ(renderer->bones.size(), 2u);
    EXPECT_EQ(renderer->bones[1].Get(), zombie->transform()->Find("Bip001/Bip001 Pelvis"));

    ZombieModelData::ActivateModel(ZombieModel::Homeless, ModelStatus::RightHand, zombie);
    engine::GameObject* cut = zombie->skinnedMesh[0].Get();
    EXPECT_FALSE(whole->activeSelf());
    EXPECT_EQ(cut->name(), "ZM_Cutoff_0004_H");
    // Without the right arm (sub-mesh 2, three triangles): sub-meshes 0, 1, 3, 4, 5 in that order.
    EXPECT_EQ(TriangleCount(*cut), 21u - 3u);
    // The count alone is not enough, since losing sub-meshes 0 and 1 (1 + 2 = 3) would also leave
    // 18 triangles. Comparing the indices shows in addition that they are not renumbered: sub-mesh
    // 3 still starts at vertex 18, although vertices 9 to 17 are no longer used.
    const auto& tris = cut->GetComponent<engine::SkinnedMeshRenderer>()->sharedMesh->triangles();
    const auto source = SplitSource();
    std::vector<int32_t> expected;
    for (int k : {0, 1, 3, 4, 5}) {
        const auto run = source->GetTriangles(k);
        expected.insert(expected.end(), run.begin(), run.end());
    }
    EXPECT_EQ(tris, expected);

    // The lost arm falls off as its own limb, posed like the body and thrown.
    std::string error;
    // The template's Bip001 stands at (5, 5, 5), unlike the body's, so the (0, 1, 0) read further
    // down can only come from the zombie's skeleton.
    auto limb = engine::Template::Parse(
        R"({"name": "HandR", "components": [{"type": "DropPart", "fields": {"root": "Bip001"}}],
            "children": [{"name": "Bip001", "transform": {"position": [5, 5, 5]}}]})",
        "HandR", error);
    ASSERT_NE(limb, nullptr) << error;
    // Entered in the table by hand, so the limb needs no asset. RightArmUpper, passed to DropLimb
    // below, is looked up as HandR.
    ZombiePartModelData::modelData[ZombieModel::Homeless][Zombie5Part::HandR] = limb;
    // Moved away from the origin first, so that the limb's position shows whether it was placed at
    // the zombie.
    zombie->transform()->position({2.0f, 0.0f, 3.0f});
    engine::Physics::gravity({0.0f, -9.81f, 0.0f});
    zombiebattle::DropLimb(*zombie, ZombiePart::RightArmUpper, {0.0f, 4.0f, 6.0f});
    engine::GameObject* loose = engine::GameObject::Find("HandR(Clone)");
    if (!loose)
        loose = engine::GameObject::Find("HandR");
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->layer(), 17);
    EXPECT_EQ(loose->transform()->position(), (engine::Vector3{2.0f, 0.0f, 3.0f}));
    EXPECT_EQ(loose->transform()->Find("Bip001")->localPosition(), (engine::Vector3{0.0f, 1.0f, 0.0f}));
    // Ten steps make 0.2 s. To get from z = 3 past 3.5 in that time the limb must average more
    // than 2.5 units a second along z. Gravity acts on y alone, so this speed comes from the
    // vector given to DropLimb.
    for (int i = 0; i < 10; ++i)
        world.Step(0.02);
    EXPECT_GT(loose->transform()->position().z, 3.5f);
}

// Limbs of one template thrown while the first is still out: the pool makes a second copy, which
// takes the first one's bone layout and poses its own bones like the body it comes off.
TEST_F(BodyMeshTest, ASecondCopyOfALimbPosesItsOwnBonesByTheFirstCopysLayout)
{
    std::string error;
    // Nub comes before the pelvis and has no counterpart in the body, so matching children by
    // their position in the list would pose the wrong bones.
    auto limb = engine::Template::Parse(
        R"({"name": "HandR", "components": [{"type": "DropPart", "fields": {"root": "Bip001"}}],
            "children": [{"name": "Bip001", "children": [{"name": "Nub"},
                {"name": "Bip001 Pelvis", "children": [{"name": "Bip001 Spine"}]}]}]})",
        "HandR", error);
    ASSERT_NE(limb, nullptr) << error;
    ZombiePartModelData::modelData[ZombieModel::Homeless][Zombie5Part::HandR] = limb;
    engine::Transform* pelvis = zombie->transform()->Find("Bip001/Bip001 Pelvis");
    ASSERT_NE(pelvis, nullptr);

    pelvis->localPosition({0.3f, 0.0f, 0.0f});
    engine::GameObject* first = nullptr;
    ZombiePartModelData::LoadModel(ZombieModel::Homeless, Zombie5Part::HandR, zombie, first);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->GetComponent<DropPart>()->layout(), nullptr);
    // The body changes its pose between the two copies. A second copy posed from remembered
    // values, or through references to the first copy's bones, would not end up at 0.7.
    pelvis->localPosition({0.7f, 0.0f, 0.0f});
    engine::GameObject* second = nullptr;
    ZombiePartModelData::LoadModel(ZombieModel::Homeless, Zombie5Part::HandR, zombie, second);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    // Equal pointers mean that the layout is worked out once and then shared, so it must hold
    // nothing that belongs to a single copy, such as its transforms.
    EXPECT_EQ(second->GetComponent<DropPart>()->layout(), first->GetComponent<DropPart>()->layout());

    // Both copies are checked after the second was made, so the first must still have its 0.3:
    // posing one copy leaves the other alone.
    for (const auto& [copy, x] : {std::pair{first, 0.3f}, std::pair{second, 0.7f}}) {
        EXPECT_FLOAT_EQ(copy->transform()->Find("Bip001")->localPosition().y, 1.0f);
        EXPECT_FLOAT_EQ(copy->transform()->Find("Bip001/Bip001 Pelvis")->localPosition().x, x);
        EXPECT_FLOAT_EQ(copy->transform()->Find("Bip001/Bip001 Pelvis/Bip001 Spine")->localPosition().y, 0.1f);
        // A bone the body lacks keeps its own pose.
        EXPECT_EQ(copy->transform()->Find("Bip001/Nub")->localPosition(), (engine::Vector3{}));
    }
    // Neither limb was given back, so both count as out. The pool is static, and ClearLimbs keeps
    // them from reaching the next test.
    EXPECT_EQ(ZombiePartModelData::LimbsOut(), 2u);
    ZombiePartModelData::ClearLimbs();
}

// A limb lies however it fell when it goes back to the pool; taken again, it comes turned as a
// new copy does, so that its box (well above its origin, which is put at the zombie's feet) is not
// put under the ground.
TEST_F(BodyMeshTest, ALimbTakenAgainComesTurnedAsANewCopy)
{
    std::string error;
    auto limb = engine::Template::Parse(
        R"({"name": "Head", "components": [{"type": "DropPart", "fields": {"root": "Bip001"}}],
            "children": [{"name": "Bip001"}]})",
        "Head", error);
    ASSERT_NE(limb, nullptr) << error;
    ZombiePartModelData::modelData[ZombieModel::Homeless][Zombie5Part::Head] = limb;
    engine::GameObject* first = nullptr;
    ZombiePartModelData::LoadModel(ZombieModel::Homeless, Zombie5Part::Head, zombie, first);
    ASSERT_NE(first, nullptr);
    // The turn and the double size stand for whatever state a used limb is left in; anything that
    // LoadModel fails to reset shows in the checks below.
    first->transform()->rotation(engine::Quaternion::Euler(180.0f, 0.0f, 30.0f)); // upside down
    first->transform()->localScale({2.0f, 2.0f, 2.0f});
    // Gives back the limbs that came off this zombie. Without it the first copy would still be
    // out, and LoadModel would make another one.
    ZombiePartModelData::ReturnLimbs(zombie);
    engine::GameObject* again = nullptr;
    ZombiePartModelData::LoadModel(ZombieModel::Homeless, Zombie5Part::Head, zombie, again);
    ASSERT_EQ(again, first); // the same copy, from the pool
    // Compared by angle, because q and -q are the same rotation and a comparison of components
    // could fail on the sign.
    EXPECT_NEAR(engine::Quaternion::Angle(again->transform()->rotation(), engine::Quaternion::identity()), 0.0f, 0.01f);
    EXPECT_EQ(again->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(again->transform()->position(), zombie->transform()->position());
    ZombiePartModelData::ClearLimbs();
}

// A mesh shown again (a pooled zombie's next life) maps the same bones into the same slots, and
// no more of them.
TEST_F(BodyMeshTest, BonesMappedAgainAreTheSameBonesInTheSameSlots)
{
    engine::GameObject* rig = world.CreateObject("Rig");
    rig->transform()->SetParent(zombie->transform(), false);
    engine::GameObject* spine = world.CreateObject("Spine");
    spine->transform()->SetParent(rig->transform(), false);
    engine::GameObject* mesh = world.CreateObject("Mesh");
    mesh->transform()->SetParent(zombie->transform(), false);
    auto* renderer = mesh->AddComponent<engine::SkinnedMeshRenderer>();
    auto* part = mesh->AddComponent<SkinnedMeshPart>();
    // The list holds a nested path, an empty name, a path that leads nowhere and a direct child.
    // Skin weights refer to bones by index, so a name without a bone has to leave a null slot: if
    // both were dropped, Rig would slide from slot 3 to slot 1 and its vertices would follow the
    // wrong bone.
    part->bonesName = {"Rig/Spine", "", "Rig/Missing", "Rig"};
    for (int pass = 0; pass < 2; ++pass) {
        part->MapMeshToParentBones(zombie->transform());
        // Appending in the second pass would give 8 slots here.
        ASSERT_EQ(renderer->bones.size(), 4u) << pass;
        EXPECT_EQ(renderer->bones[0].Get(), spine->transform()) << pass;
        EXPECT_EQ(renderer->bones[1].Get(), nullptr) << pass;
        EXPECT_EQ(renderer->bones[2].Get(), nullptr) << pass;
        EXPECT_EQ(renderer->bones[3].Get(), rig->transform()) << pass;
    }
}

TEST_F(BodyMeshTest, TangentsOfTexturesWithoutAreaFallBackToAnAxisAcrossTheNormal)
{
    engine::Mesh mesh;
    // The two triangles share no vertex, so the tangents of one cannot hide a failure in the
    // other.
    mesh.vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 0, 0}, {6, 0, 0}, {5, 1, 0}});
    // The first triangle is mapped properly, the second onto one texel.
    mesh.uv({{0, 0}, {1, 0}, {0, 1}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}});
    mesh.triangles({0, 2, 1, 3, 5, 4});
    mesh.normals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    // The usual tangent formula divides by the triangle's area in texture space. The edges (1, 0)
    // and (0, 1) of the first triangle give a nonzero value, but the second has only zero edges,
    // and dividing by 0 would put infinities or NaN into its tangents.
    MeshDynamicCutting::Solve(mesh);
    ASSERT_EQ(mesh.tangents.size(), 6u);
    for (const engine::Vector4& t : mesh.tangents) {
        EXPECT_TRUE(std::isfinite(t.x) && std::isfinite(t.y) && std::isfinite(t.z));
        EXPECT_NEAR(std::sqrt(t.x * t.x + t.y * t.y + t.z * t.z), 1.0f, 1e-4f);
    }
    EXPECT_NEAR(mesh.tangents[0].x, 1.0f, 1e-4f); // along +u
    EXPECT_NEAR(mesh.tangents[3].x, 1.0f, 1e-4f); // the fallback axis: x, across the normal -z
    // The fallback has to fill w too, as its sign gives the direction of the bitangent; with 0
    // there would be none.
    EXPECT_EQ(mesh.tangents[3].w, 1.0f);
}

TEST(BodyNamesTest, MeshNamesAndRowsOfTheBodyStateTable)
{
    // Asked again, in between names of the same model, quality or state, each name stays its own.
    for (int pass = 0; pass < 2; ++pass) {
        // A name joins the model's prefix, the state's row in four digits and the quality's
        // letter, so LeftLeg_Head, row 16, gives 0016. If names were remembered under only some of
        // these parts, one of these calls would get the name of another.
        EXPECT_EQ(ZombieModelData::GetMeshName(ZombieModel::Policeman, ModelLOD::Lo, ModelStatus::LeftLeg_Head),
                  "Z_M_04_Cutoff_0016_L");
        EXPECT_EQ(ZombieModelData::GetMeshName(ZombieModel::Policeman, ModelLOD::Hi, ModelStatus::LeftLeg_Head),
                  "Z_M_04_Cutoff_0016_H");
        EXPECT_EQ(ZombieModelData::GetMeshName(ZombieModel::Policeman, ModelLOD::Lo, ModelStatus::Full),
                  "Z_M_04_Cutoff_0000_L");
        EXPECT_EQ(ZombieModelData::GetMeshName(ZombieModel::Homeless, ModelLOD::Lo, ModelStatus::LeftLeg_Head),
                  "ZM_Cutoff_0016_L");
        // The value 3 has no quality letter, and the answer is an empty name, not a wrong one.
        EXPECT_EQ(ZombieModelData::GetMeshName(ZombieModel::Homeless, static_cast<ModelLOD>(3), ModelStatus::Full), "");
    }
    EXPECT_EQ(MeshDynamicCutting::NameFor("ZM_Cutoff_0000_H", 14), "ZM_Cutoff_0014_H");
    const auto& rows = ZombieMeshPartConfig::MechanicMeshPart();
    // Asserted before the loop, which indexes the rows directly up to 23.
    ASSERT_EQ(rows.size(), 26u);
    for (int row : {8, 9, 21, 22, 23})
        EXPECT_FALSE(rows[static_cast<size_t>(row)].LeftHand) << row;
    EXPECT_TRUE(
        ZombieBone::GetNameByBonePartName(BonePartName::PalmRightHand).ends_with("/Bip001 R Hand/Bip001 R Finger1"));
    // A value without a bone gives an empty path, so callers can test for it.
    EXPECT_EQ(ZombieBone::GetNameByBonePartName(static_cast<BonePartName>(99)), "");
}

// Unsafe names from downloaded event data never leave the bundle's index.
TEST(BodyNamesTest, BundleNamesAreResolvedOnlyAsPlainNames)
{
    EXPECT_EQ(SkinnedMeshPart::BundleObjectPath("HalloweenBones"), "DataEvents/HalloweenBones");
    // The cases are the empty name, the two dot names, paths with either kind of slash, a colon
    // and a control character. Each must give an empty optional, not a path with the name put
    // right.
    for (const char* bad :
         {"", ".", "..", "../Config/ConfigZombie", "/etc/passwd", "a/b", "a\\b", "C:evil", "bone\nname"})
        EXPECT_FALSE(SkinnedMeshPart::BundleObjectPath(bad).has_value()) << bad;
}

class LodTest : public BodyMeshTest
{
protected:
    // Full variants at every quality, each with a box-sized mesh.
    void AddVariants()
    {
        for (ModelLOD q : {ModelLOD::Hi, ModelLOD::Med, ModelLOD::Lo}) {
            // The name is the link between object and quality: ActivateModel is given only the
            // model, the state and the zombie, so the variant has to carry the name it looks for.
            engine::GameObject* go =
                world.CreateObject(ZombieModelData::GetMeshName(ZombieModel::Homeless, q, ModelStatus::Full));
            go->transform()->SetParent(zombie->transform(), false);
            auto* renderer = go->AddComponent<engine::SkinnedMeshRenderer>();
            renderer->sharedMesh = std::make_shared<engine::Mesh>();
            // Two opposite corners are enough for the bounds, 0.6 wide and 2 high with the centre
            // at height 1; choosing a level needs no triangles.
            renderer->sharedMesh->vertices({{-0.3f, 0, -0.3f}, {0.3f, 2, 0.3f}});
            renderer->sharedMesh->RecalculateBounds();
            // Hidden at first, as built variants are, so that activation has to switch them on.
            go->SetActive(false);
        }
    }
};

TEST_F(LodTest, TheLevelIsChosenByTheZombiesHeightOnTheScreen)
{
    // One folder for each quality, left empty: their presence tells InitZombieModel which
    // qualities the model has. Both the folders and dataPath must therefore be in place before
    // that call.
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "standpoint-lod-test";
    for (const char* folder : {"Homeless", "Homeless_M", "Homeless_L"})
        std::filesystem::create_directories(data / "Resources" / "Zombies" / "ZombieAsset" / folder);
    engine::Device::Current().dataPath = data.string();
    KSystem::supportedLODs = {ModelLOD::Hi, ModelLOD::Med, ModelLOD::Lo};
    // SetUp has already initialised the model with high quality alone, so both calls are repeated
    // for the new list and folders.
    ZombieModelData::Init();
    ZombieModelData::InitZombieModel(ZombieModel::Homeless);
    AddVariants();
    ZombieModelData::ActivateModel(ZombieModel::Homeless, ModelStatus::Full, zombie);
    ASSERT_EQ(zombie->skinnedMesh.size(), 3u);
    auto* group = zombie->gameObject()->GetComponent<engine::LODGroup>();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->lodCount(), 3);
    // Each value is the smallest share of the screen height at which its level is still used:
    // level 0 down to 0.18, level 1 down to 0.15 and level 2 for the rest.
    EXPECT_FLOAT_EQ(group->GetLODs()[0].screenRelativeTransitionHeight, 0.18f);
    EXPECT_FLOAT_EQ(group->GetLODs()[1].screenRelativeTransitionHeight, 0.15f);
    EXPECT_FLOAT_EQ(group->GetLODs()[2].screenRelativeTransitionHeight, 0.0f);

    auto* camera = world.CreateObject("Camera")->AddComponent<engine::Camera>();
    auto levelAt = [&](float distance) {
        // The camera stays at height 1, the middle of the box, so that only the distance changes
        // between calls.
        camera->transform()->position({0.0f, 1.0f, -distance});
        return group->SelectLOD(*camera);
    };
    EXPECT_EQ(levelAt(3.0f), 0);
    const float near = group->RelativeHeight(*camera);
    EXPECT_GE(near, 0.18f);
    // Far enough that it stands between 0.15 and 0.18 of the screen, then smaller.
    float d = 3.0f;
    // In a perspective view the height shrinks in inverse proportion to the distance, so going
    // from 0.18 to 0.15 takes a fifth more distance. A step of 0.25 from 3 onwards adds at most a
    // twelfth, so the loop cannot jump over the middle level. The bound of 200 ends it should the
    // height never drop.
    while (group->RelativeHeight(*camera) >= 0.18f && d < 200.0f)
        camera->transform()->position({0.0f, 1.0f, -(d += 0.25f)});
    EXPECT_EQ(levelAt(d), 1);
    EXPECT_EQ(levelAt(400.0f), 2); // the last level is never culled
    std::filesystem::remove_all(data);
}

TEST_F(LodTest, APackagedBuildShowsOneLevelAndAModelWithoutEntryUsesTheDefault)
{
    // Two qualities are supported, but dataPath is not set here and no folders show which of them
    // the model has, so the default list is used.
    KSystem::supportedLODs = {ModelLOD::Hi, ModelLOD::Med};
    ZombieModelData::Init();
    ZombieModelData::InitZombieModel(ZombieModel::Homeless);
    EXPECT_EQ(ZombieModelData::availableLODs[ZombieModel::Homeless], KSystem::defaultLODs);
    AddVariants();
    // Added beforehand, so that its absence at the end shows that activating a single level takes
    // an existing group away.
    zombie->gameObject()->AddComponent<engine::LODGroup>();
    ZombieModelData::ActivateModel(ZombieModel::Homeless, ModelStatus::Full, zombie);
    EXPECT_EQ(zombie->skinnedMesh.size(), 1u);
    // The group is looked for only after a step, so that a removal put off to the end of the frame
    // has taken effect.
    world.Step(0.02);
    EXPECT_EQ(zombie->gameObject()->GetComponent<engine::LODGroup>(), nullptr);

    // The Queen's kind activates a model no loader set up: the default list serves.
    BodyZombie* queen = MakeBodyZombie(world, ZombieModel::Queen);
    // The only mesh is of high quality and starts hidden, so finding it active shows that the
    // default list led to exactly this name.
    engine::GameObject* mesh = world.CreateObject("z_queen_0000_H");
    mesh->transform()->SetParent(queen->transform(), false);
    mesh->SetActive(false);
    ZombieModelData::ActivateModel(ZombieModel::Queen, ModelStatus::Full, queen);
    ASSERT_EQ(queen->skinnedMesh.size(), 1u);
    EXPECT_TRUE(mesh->activeSelf());
}

} // namespace
