/*
 * Checks the Utils helpers on a small object tree and on plain values, tweeners, cameras, a mesh
 * and the detected country. The tree tests share one fixture whose names repeat or differ only in
 * case and whose last branch is inactive, so expected results depend on that shape and on the
 * order of creation. Tests that destroy something step the world before they look for the effect.
 * The region tests read the country from a central object, with one test for a world that has
 * none.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/ui/UITweener.h"
#include "game/core/GFrameworkUtils.h"
#include "tests/game/core/KSystemFixture.h"

using GFramework::SetParentOptions;
using GFramework::StringMatchOptions;
using GFramework::Utils;

namespace {

// Carries only an id, so a look-up test can tell which object's component was returned.
class Marker : public engine::Component
{
public:
    int id = 0;
};

// Root
//   Body
//     HEAD_01
//       Head_Eye
//     Arm
//   Head
//   Legs (inactive)
//     Arm
class GFrameworkUtilsTest : public ::testing::Test
{
protected:
    // The order of creation is the order of siblings, and the expected lists below rely on it:
    // Body, Head, Legs under Root, and HEAD_01 before Arm under Body.
    GFrameworkUtilsTest()
    {
        root = world.CreateObject("Root");
        body = world.CreateObject("Body", root->transform());
        head01 = world.CreateObject("HEAD_01", body->transform());
        eye = world.CreateObject("Head_Eye", head01->transform());
        arm1 = world.CreateObject("Arm", body->transform());
        head = world.CreateObject("Head", root->transform());
        legs = world.CreateObject("Legs", root->transform());
        arm2 = world.CreateObject("Arm", legs->transform());
        // Only the parent is switched off. Its child arm2 lies in an inactive branch that the
        // recursive helpers must still visit.
        legs->SetActive(false);
    }
    // Turns results into names so that a mismatch prints readably. The two objects called Arm look
    // alike here, so a test that cares which one it got compares pointers instead.
    static std::vector<std::string> Names(const std::vector<engine::GameObject*>& objects)
    {
        std::vector<std::string> names;
        for (auto* o : objects)
            names.push_back(o->name());
        return names;
    }

    // The pointers below are valid only while this world keeps their objects. After a test
    // destroys one and steps the world, its pointer must not be used.
    engine::World world;
    engine::GameObject *root, *body, *head01, *eye, *arm1, *head, *legs, *arm2;
};

} // namespace

TEST_F(GFrameworkUtilsTest, SearchIsPreOrderAndSkipsTheParent)
{
    EXPECT_EQ(Utils::FindChildByName(root, "Arm"), arm1); // depth first: Body's subtree before Legs
    EXPECT_EQ(Utils::FindChildByName(root, "Root"), nullptr);
    EXPECT_EQ(Utils::FindChildByName(root, "head"), nullptr); // ordinal by default
    // HEAD_01 wins over Head because it lies in Body's subtree, which is searched before Root's
    // next child.
    EXPECT_EQ(Utils::FindChildByName(root, "head", StringMatchOptions::StartWith | StringMatchOptions::IgnoreCase),
              head01);
    EXPECT_EQ(
        Names(Utils::FindChildrenByName(root, "head", StringMatchOptions::StartWith | StringMatchOptions::IgnoreCase)),
        (std::vector<std::string>{"HEAD_01", "Head_Eye", "Head"})); // a match does not stop the descent
    EXPECT_EQ(Names(Utils::FindChildrenByName(root, "_01", StringMatchOptions::EndWith)),
              std::vector<std::string>{"HEAD_01"});
    EXPECT_EQ(Names(Utils::FindChildrenByName(root, "Arm")), (std::vector<std::string>{"Arm", "Arm"}));
    // The starting object is left out of the list, while the inactive Legs and its child are in
    // it.
    EXPECT_EQ(Names(Utils::GetChildrenRecursive(root)),
              (std::vector<std::string>{"Body", "HEAD_01", "Head_Eye", "Arm", "Head", "Legs", "Arm"}));
    // The cast gives the null a pointer type, which a bare nullptr would not offer to overload
    // resolution.
    EXPECT_EQ(Utils::FindChildByName(static_cast<engine::GameObject*>(nullptr), "Arm"), nullptr);
}

TEST_F(GFrameworkUtilsTest, ComponentLookUps)
{
    root->AddComponent<Marker>()->id = 1;
    eye->AddComponent<Marker>()->id = 2;
    arm2->AddComponent<Marker>()->id = 3;
    std::vector<int> ids;
    for (Marker* m : Utils::GetComponentsInChildrenRecursive<Marker>(root->transform()))
        ids.push_back(m->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3})); // the root first, inactive objects too
    // Neither arm1 nor Body has a Marker, so the walk goes up to Root and finds id 1.
    EXPECT_EQ(Utils::GetComponentInParent<Marker>(arm1)->id, 1);
    // The walk begins at the object itself: the Marker on eye is found before the one on Root.
    EXPECT_EQ(Utils::GetComponentInParent<Marker>(eye)->id, 2);
    EXPECT_EQ(Utils::GetComponentInParent<Marker>(static_cast<engine::GameObject*>(nullptr)), nullptr);

    // The string look-up below goes by tag, not by object name. No object in the tree is named
    // Finish.
    head->tag("Finish");
    EXPECT_EQ(Utils::GetComponent<Marker>("Finish"), nullptr); // object without one
    head->AddComponent<Marker>()->id = 4;
    EXPECT_EQ(Utils::GetComponent<Marker>("Finish")->id, 4);
    EXPECT_EQ(Utils::GetComponent<Marker>("Nothing"), nullptr);

    // The first call has to add a Marker because body has none. The second must return that same
    // pointer instead of adding another.
    Marker* added = Utils::FindOrAddComponent<Marker>(body);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(Utils::FindOrAddComponent<Marker>(body), added);
    Utils::DestroyComponent<Marker>(body);
    // The removal is checked only after a step, so it may be deferred to the end of the frame.
    world.Step(0.02);
    EXPECT_EQ(body->GetComponent<Marker>(), nullptr);
}

TEST_F(GFrameworkUtilsTest, ReparentingAndLayers)
{
    head->transform()->localPosition({1, 0, 0});
    // Head stands at x = 1 and Body at x = 10, both under Root. Keeping the world place under Body
    // therefore needs a local x of 1 - 10 = -9.
    body->transform()->localPosition({10, 0, 0});
    Utils::SetParent(body, head, SetParentOptions::None); // keeps the world place
    EXPECT_EQ(head->transform()->parent(), body->transform());
    EXPECT_NEAR(head->transform()->localPosition().x, -9.0f, 1e-5f);

    // Here the local -9 is kept instead, so the world place moves from 1 to -9 as Head returns to
    // Root.
    Utils::SetParentPreserveLocal(root, head);
    EXPECT_NEAR(head->transform()->localPosition().x, -9.0f, 1e-5f);
    // Set before the call because SetParentLayer hands the child the layer its new parent already
    // has.
    body->layer(5);
    Utils::SetParent(body, head, SetParentOptions::PreserveLocalTransform | SetParentOptions::SetParentLayer);
    EXPECT_NEAR(head->transform()->localPosition().x, -9.0f, 1e-5f);
    EXPECT_EQ(head->layer(), 5);

    // Covers the starting object, nested children and the inactive branch. Head now hangs under
    // Body and is reached that way.
    Utils::SetLayerTree(root, 8);
    for (auto* o : {root, body, head01, eye, arm1, head, legs, arm2})
        EXPECT_EQ(o->layer(), 8) << o->name();
}

TEST_F(GFrameworkUtilsTest, DestroyingChildrenWaitsForTheEndOfTheFrame)
{
    // A Ref tests false once its object is gone, whereas the raw pointers of the fixture would
    // dangle.
    engine::Ref<engine::GameObject> a(arm1), h(head01);
    // Only the Arm under Body is removed. HEAD_01 is a sibling with another name and must survive
    // the step.
    Utils::DestroyAllChildrenByName(body, "Arm");
    EXPECT_TRUE(a);
    world.Step(0.02);
    EXPECT_FALSE(a);
    EXPECT_TRUE(h);
    Utils::DestroyAllChildren(root);
    world.Step(0.02);
    // HEAD_01 is a grandchild of Root, so it goes down together with its parent Body.
    EXPECT_FALSE(h);
    EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST_F(GFrameworkUtilsTest, PathsForLogs)
{
    EXPECT_EQ(Utils::GetSceneObjectFullName(eye), "/Root/Body/HEAD_01/Head_Eye");
    EXPECT_EQ(Utils::GetSceneObjectFullName(nullptr), "");
    // The ancestor's own name is left out and the result has no leading slash, unlike the full
    // path.
    EXPECT_EQ(Utils::GetSceneObjectRelativeName(eye, body), "HEAD_01/Head_Eye");
    EXPECT_EQ(Utils::GetSceneObjectRelativeName(head01, body), "HEAD_01");
    EXPECT_EQ(Utils::GetSceneObjectRelativeName(eye, nullptr), Utils::GetSceneObjectFullName(eye));
    EXPECT_EQ(Utils::GetSceneObjectRelativeName(eye, legs), "/Root/Body/HEAD_01/Head_Eye"); // not an ancestor
    EXPECT_EQ(Utils::GetSceneObjectRelativeName(nullptr, body), "");
    Marker* m = eye->AddComponent<Marker>();
    // For a component the path of its object comes first, then a bar and the type name. A game
    // object gets the path alone.
    EXPECT_EQ(Utils::GetObjectFullName(m), "/Root/Body/HEAD_01/Head_Eye|Marker");
    EXPECT_EQ(Utils::GetObjectFullName(eye), "/Root/Body/HEAD_01/Head_Eye");
    EXPECT_EQ(Utils::GetObjectFullName(nullptr), "");
}

TEST(GFrameworkUtilsValues, TextAndColours)
{
    // Blanks around the text and letter case are ignored. Of these rows only 1 and true give true:
    // yes and the cut-off tru do not.
    const std::pair<const char*, bool> bools[] = {
        {" 1 ", true},      {"1", true}, {"yes", false}, {"TRUE", true},
        {" false ", false}, {"", false}, {"0", false},   {"tru", false},
    };
    for (const auto& [text, value] : bools)
        EXPECT_EQ(Utils::ParseAsBool(std::string_view(text)), value) << text;
    EXPECT_FALSE(Utils::ParseAsBool(static_cast<const std::string*>(nullptr)));

    EXPECT_EQ(Utils::ParseStringToValue<int>("42"), 42);
    EXPECT_EQ(Utils::ParseStringToValue<float>("1.5"), 1.5f);
    // The whole text must be a number. A trailing letter makes the parse fail instead of yielding
    // 4.
    EXPECT_FALSE(Utils::ParseStringToValue<int>("4x"));
    EXPECT_FALSE(Utils::ParseStringToValue<int>(""));
    EXPECT_EQ(Utils::ParseStringToValue<bool>("True"), true);
    EXPECT_EQ(Utils::ParseStringToValue<std::string>("a b"), "a b");
    enum class Kind
    {
        A,
        B
    };
    // An enum is read from its number: A is 0, so the text 1 gives B.
    EXPECT_EQ(Utils::ParseStringToValue<Kind>("1"), Kind::B);

    // -1 has all 32 bits set, so each of the four channels is 255, which scales to 1.
    EXPECT_EQ(Utils::ColorFromInt(-1), engine::Color(1, 1, 1, 1));
    // 16711680 is 0x00FF0000: the second highest byte is red and the highest is alpha.
    EXPECT_EQ(Utils::ColorFromInt(16711680), engine::Color(1, 0, 0, 0)); // red, alpha 0
    // Bytes are divided by 255, so 51 becomes 0.2.
    EXPECT_EQ(Utils::ColorFromBytes(255, 0, 51, 255), engine::Color(1, 0, 0.2f, 1));
    EXPECT_TRUE(Utils::ColorEqual(engine::Color(1, 0, 0, 1), engine::Color::red()));
    EXPECT_EQ(Utils::BitFieldDisplay({true, false, true, true}), "1011");
    // A line feed and a carriage return with line feed both turn into one escaped break. The last
    // line gets one as well, though the input ends without a break; empty input stays empty.
    EXPECT_EQ(Utils::EscapeTextForJavascript("a\nb\r\nc"), "a\\nb\\nc\\n");
    EXPECT_EQ(Utils::EscapeTextForJavascript(""), "");
}

TEST(GFrameworkUtilsValues, Arrays)
{
    // A null array counts as an empty one, so the result holds just the new element.
    EXPECT_EQ(Utils::AppendArray<int>(nullptr, 7), std::vector<int>{7});
    const std::vector<int> ab = {1, 2};
    EXPECT_EQ(Utils::AppendArray(&ab, 3), (std::vector<int>{1, 2, 3}));

    const std::function<bool(const char&, const char&)> same = [](const char& x, const char& y) { return x == y; };
    const std::vector<char> aa = {'a', 'a'}, abc = {'a', 'b'}, ba = {'b', 'a'}, empty, one = {'a'};
    EXPECT_TRUE(Utils::IsArrayTheSameIgnoreOrder<char>(nullptr, nullptr, same));
    // Null equals only null here: an empty array is not the same as none.
    EXPECT_FALSE(Utils::IsArrayTheSameIgnoreOrder<char>(nullptr, &empty, same));
    EXPECT_TRUE(Utils::IsArrayTheSameIgnoreOrder(&empty, &empty, same));
    EXPECT_TRUE(Utils::IsArrayTheSameIgnoreOrder(&abc, &ba, same));
    // Elements of the first array are looked up in the second. Both a's are found in {a, b}, but
    // with the arguments swapped b has no partner in {a, a}, so the result depends on the order of
    // the arguments.
    EXPECT_TRUE(Utils::IsArrayTheSameIgnoreOrder(&aa, &abc, same)); // multiplicity is not checked
    EXPECT_FALSE(Utils::IsArrayTheSameIgnoreOrder(&abc, &aa, same));
    EXPECT_FALSE(Utils::IsArrayTheSameIgnoreOrder(&one, &abc, same));
}

TEST(GFrameworkUtilsTweens, StaggeredDelaysSkipInactiveTweeners)
{
    engine::World world;
    auto* dialog = world.CreateObject("Dialog");
    std::vector<engine::TweenAlpha*> tweens;
    for (int i = 0; i < 3; ++i) {
        auto* go = world.CreateObject("Item" + std::to_string(i), dialog->transform());
        auto* t = go->AddComponent<engine::TweenAlpha>();
        t->duration = 0.5f;
        tweens.push_back(t);
    }
    tweens[1]->gameObject()->SetActive(false);
    float delay = 0.1f;
    // The returned delay is fed into the next call. The first tweener starts at 0.1 and yields 0.1
    // + 0.5 + 0.05 = 0.65; the inactive second passes that on unchanged; the third yields 0.65 +
    // 0.5 + 0.05 = 1.2.
    for (auto* t : tweens)
        delay = Utils::UpdateTweenerDelay(*t, delay, 0.05f, true);
    EXPECT_FLOAT_EQ(tweens[0]->delay, 0.1f);
    EXPECT_FLOAT_EQ(tweens[2]->delay, 0.65f); // after the first one's end plus the offset
    EXPECT_FLOAT_EQ(delay, 1.2f);
    // With the last argument false the delay comes back as given: neither the duration nor the
    // offset of 1.0 is added.
    EXPECT_FLOAT_EQ(Utils::UpdateTweenerDelay(*tweens[0], 0.3f, 1.0f, false), 0.3f);
    EXPECT_FALSE(Utils::IsWebPlayer());
}

TEST(GFrameworkUtilsRender, TheCameraForALayerIsTheFirstActiveOneThatSeesIt)
{
    engine::World world;
    auto* ui = world.CreateObject("UICamera")->AddComponent<engine::Camera>();
    ui->cullingMask = 1u << 5;
    auto* main = world.CreateObject("Main")->AddComponent<engine::Camera>();
    // Both cameras see layer 5, so the answer for 5 depends on which was created first and is
    // active. Only this one sees layer 0.
    main->cullingMask = (1u << 0) | (1u << 5);
    EXPECT_EQ(GFramework::Utils::FindCameraForLayer(5), ui);
    EXPECT_EQ(GFramework::Utils::FindCameraForLayer(32), main); // 32 is layer 0
    EXPECT_EQ(GFramework::Utils::FindCameraForLayer(7), nullptr);
    // With the first camera's object inactive, the search passes on to the next one that sees the
    // layer.
    ui->gameObject()->SetActive(false);
    EXPECT_EQ(GFramework::Utils::FindCameraForLayer(5), main);
}

TEST(GFrameworkUtilsRender, ACloneCopiesEveryArrayAndTheNameWithFreshBounds)
{
    EXPECT_EQ(GFramework::Utils::CloneMesh(nullptr), nullptr);
    engine::Mesh mesh;
    mesh.name = "Body";
    // The points are chosen so that no single one holds a whole corner of the box. Taken per axis,
    // the minimum is (0, 0, -1) and the maximum (2, 3, 0), which the clone's bounds must show.
    mesh.vertices({{0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 0.0f}, {0.0f, 3.0f, -1.0f}});
    mesh.triangles({0, 1, 2});
    mesh.uv({{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}});
    mesh.uv2 = mesh.uv();
    mesh.RecalculateNormals();
    mesh.tangents.assign(3, engine::Vector4(1.0f, 0.0f, 0.0f, 1.0f));
    mesh.colors.assign(3, engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    mesh.bindposes.push_back(engine::Matrix4x4{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    mesh.boneWeights.assign(3, engine::BoneWeight{{0, 0, 0, 0}, {1.0f, 0.0f, 0.0f, 0.0f}});
    mesh.subMeshCount = 2;

    const auto copy = GFramework::Utils::CloneMesh(&mesh);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Body");
    EXPECT_EQ(copy->vertices(), mesh.vertices());
    EXPECT_EQ(copy->triangles(), mesh.triangles());
    EXPECT_EQ(copy->uv(), mesh.uv());
    EXPECT_EQ(copy->uv2, mesh.uv2);
    EXPECT_EQ(copy->normals(), mesh.normals());
    EXPECT_EQ(copy->tangents, mesh.tangents);
    EXPECT_EQ(copy->colors, mesh.colors);
    EXPECT_EQ(copy->bindposes, mesh.bindposes);
    EXPECT_EQ(copy->boneWeights, mesh.boneWeights);
    EXPECT_EQ(copy->subMeshCount, 2);
    EXPECT_EQ(copy->bounds().min(), engine::Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(copy->bounds().max(), engine::Vector3(2.0f, 3.0f, 0.0f));
}

using GFrameworkUtilsRegion = KSystemFixture;

TEST_F(GFrameworkUtilsRegion, TheDetectedCountryDecides)
{
    struct Row
    {
        const char* country;
        bool japanKorea;
        bool thailand;
    };
    // The code must match exactly: lower case, the three-letter JPN and empty text belong to no
    // region.
    for (const Row& row :
         {Row{"JP", true, false}, Row{"KR", true, false}, Row{"TH", false, true}, Row{"jp", false, false},
          Row{"th", false, false}, Row{"JPN", false, false}, Row{"", false, false}, Row{"US", false, false}}) {
        system->countryAutoDetect = row.country;
        EXPECT_EQ(Utils::is_JP_KR(), row.japanKorea) << row.country;
        EXPECT_EQ(Utils::isThailand(), row.thailand) << row.country;
    }
}

// Uses a bare world instead of the fixture, so there is no KSystem to ask and both helpers must
// answer false.
TEST(GFrameworkUtilsRegionWithoutSystem, NoCentralObjectIsNoRegion)
{
    engine::World world;
    EXPECT_FALSE(Utils::is_JP_KR());
    EXPECT_FALSE(Utils::isThailand());
}
