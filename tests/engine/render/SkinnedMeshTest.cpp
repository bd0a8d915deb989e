#include <gtest/gtest.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Core.h"
#include "engine/device/DeviceSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/LODGroup.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"

#include <filesystem>
#include "SourcePaths.h"

namespace {

using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(SkinnedMeshRenderer, APosedVertexIsTheWeightedSumOfItsBonesMoves)
{
    engine::World world;
    auto* root = world.CreateObject("Zombie");
    auto* hips = world.CreateObject("Bip001");
    auto* arm = world.CreateObject("Arm");
    hips->transform()->SetParent(root->transform(), false);
    arm->transform()->SetParent(hips->transform(), false);
    arm->transform()->localPosition(Vector3(0, 1, 0)); // where it was when bound

    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices({{1, 0, 0}, {0, 3, 0}});
    mesh->normals({{1, 0, 0}, {1, 0, 0}});
    engine::BoneWeight shared;
    shared.boneIndex = {0, 1, 0, 0};
    shared.weight = {0.25f, 0.75f, 0, 0};
    engine::BoneWeight none; // no weight: stays where the mesh has it
    mesh->boneWeights = {shared, none};
    // Bind poses: the inverse of each bone's world matrix when bound.
    engine::Matrix4x4 identity{}, armBind{};
    const glm::mat4 i(1.0f);
    const glm::mat4 a = glm::inverse(arm->transform()->localToWorldMatrix());
    std::copy_n(glm::value_ptr(i), 16, identity.begin());
    std::copy_n(glm::value_ptr(a), 16, armBind.begin());
    mesh->bindposes = {identity, armBind};

    auto* skin = world.CreateObject("Body")->AddComponent<engine::SkinnedMeshRenderer>();
    skin->transform()->SetParent(root->transform(), false);
    skin->sharedMesh = mesh;
    const std::vector<std::string> paths{"Bip001", "Bip001/Arm", "Bip001/Missing"};
    skin->bones = engine::SkinnedMeshRenderer::BonesFromPaths(root->transform(), paths);
    ASSERT_EQ(skin->bones.size(), 3u);
    EXPECT_FALSE(skin->bones[2]);

    // In the bind pose nothing moves.
    engine::Mesh baked;
    skin->BakeMesh(baked);
    ExpectNear(baked.vertices()[0], Vector3(1, 0, 0));

    // The arm turns 90 degrees about z at its joint: (1, 0, 0) is (1, -1, 0) from the joint,
    // turned (1, 1, 0), back at the joint (1, 2, 0). Weighted: 0.25 (1, 0, 0) + 0.75 (1, 2, 0).
    arm->transform()->localRotation(engine::Quaternion::AngleAxis(90.0f, Vector3(0, 0, 1)));
    skin->BakeMesh(baked);
    ExpectNear(baked.vertices()[0], Vector3(1.0f, 1.5f, 0.0f));
    ExpectNear(baked.vertices()[1], Vector3(0, 3, 0));
    // The normal turns with the blended matrix and stays unit length.
    ExpectNear(baked.normals()[0], Vector3(0.25f, 0.75f, 0.0f).normalized());

    // The renderer's own place does not move the skin, it only changes the space it is read in.
    root->transform()->position(Vector3(10, 0, 0));
    skin->BakeMesh(baked);
    ExpectNear(baked.vertices()[0], Vector3(1.0f, 1.5f, 0.0f));
    skin->transform()->localPosition(Vector3(0, 1, 0));
    skin->BakeMesh(baked);
    ExpectNear(baked.vertices()[0], Vector3(1.0f, 0.5f, 0.0f));
}

// A body that starts hidden holds its mesh from the moment it is built: what cuts a body into
// parts reads the mesh of one that is never shown itself.
TEST(SkinnedMeshRenderer, TheTemplatesMeshIsLoadedAlsoOnAnObjectThatStartsInactive)
{
    engine::ScopedContentRoot content(std::filesystem::path(SP_FIXTURES_DIR) / "engine" / "render");
    engine::World world;
    std::string error;
    const auto source = engine::Template::Parse(R"({"name": "Zombie", "children": [
        {"name": "Shown", "components": [{"type": "SkinnedMeshRenderer", "fields": {"mesh": "Meshes/Quad"}}]},
        {"name": "Hidden", "active": false,
         "components": [{"type": "SkinnedMeshRenderer", "fields": {"mesh": "Meshes/Quad"}}]}]})",
                                                "Prefab/Zombie", error);
    ASSERT_NE(source, nullptr) << error;
    engine::GameObject* zombie = engine::Instantiate(source);
    ASSERT_NE(zombie, nullptr);
    std::vector<engine::SkinnedMeshRenderer*> bodies;
    for (const char* name : {"Shown", "Hidden"}) {
        auto* body = zombie->transform()->Find(name)->gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
        ASSERT_NE(body, nullptr);
        ASSERT_NE(body->sharedMesh, nullptr) << name;
        EXPECT_EQ(body->sharedMesh->subMeshCount, 2) << name;
        EXPECT_EQ(body->sharedMesh->triangles().size(), 6u) << name;
        EXPECT_EQ(body->meshPath.path, "Meshes/Quad");
        bodies.push_back(body);
    }
    // Each its own copy.
    EXPECT_NE(bodies[0]->sharedMesh.get(), bodies[1]->sharedMesh.get());
}

TEST(LODGroup, PicksTheFirstLevelTheScreenHeightReachesAndCullsBelowTheLast)
{
    engine::ScopedDeviceOverride device{engine::DeviceSettings{}};
    engine::World world;
    auto* camera = world.CreateObject("Camera")->AddComponent<engine::Camera>();
    camera->fieldOfView = 90.0f; // the view is 2 d tall at distance d
    auto* zombie = world.CreateObject("Zombie");
    auto* group = zombie->AddComponent<engine::LODGroup>();
    group->size = 2.0f;
    auto* hi = world.CreateObject("Hi")->AddComponent<engine::SkinnedMeshRenderer>();
    auto* lo = world.CreateObject("Lo")->AddComponent<engine::SkinnedMeshRenderer>();
    group->SetLODs({{0.18f, {engine::Ref<engine::Renderer>(hi)}}, {0.05f, {engine::Ref<engine::Renderer>(lo)}}});

    const struct
    {
        float distance;
        int level;
    } rows[] = {{2.0f, 0}, {5.0f, 0}, {5.6f, 1}, {19.0f, 1}, {21.0f, -1}};
    for (const auto& row : rows) {
        zombie->transform()->position(Vector3(0, 0, row.distance));
        EXPECT_NEAR(group->RelativeHeight(*camera), 1.0f / row.distance, 1e-5f);
        EXPECT_EQ(group->SelectLOD(*camera), row.level) << row.distance;
    }
    zombie->transform()->position(Vector3(0, 0, 10));
    group->SelectLOD(*camera);
    EXPECT_TRUE(group->IsShown(lo));
    EXPECT_FALSE(group->IsShown(hi));
    zombie->transform()->localScale(Vector3(3, 3, 3)); // three times as tall
    EXPECT_EQ(group->SelectLOD(*camera), 0);

    group->ForceLOD(1);
    zombie->transform()->position(Vector3(0, 0, 1));
    EXPECT_EQ(group->SelectLOD(*camera), 1);
}

} // namespace
