/*
 * Drives the template path end to end: JSON text or a fixture file becomes a shared Template,
 * Instantiate builds it as game objects in the world, and DescribeObjectTree turns objects back
 * into JSON. Parse hands failures back as text, while Template::Load returns null and writes to
 * the log, so tests of Load capture the log first. The template cache, the resource providers, the
 * content root and the global component registry are shared by the whole process. The fixture
 * therefore resets the first three around each test, and the registry test checks that its extra
 * registrations are refused. Expected messages are compared word for word in many places.
 */
#include "engine/scene/TemplateInstance.h"
#include "tests/engine/scene/TestComponents.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>
#include "SourcePaths.h"

namespace engine {
namespace {

using namespace engine::test;

class TemplateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Names such as "Prefab/Turret" are looked up under this root, so it has to be set before
        // the first Load. The cache is emptied too, or a template loaded by an earlier test could
        // be served here.
        Resources::SetContentRoot(std::filesystem::path(SP_FIXTURES_DIR) / "engine" / "scene");
        Template::ClearCache();
    }
    void TearDown() override
    {
        // The cache and Resources outlive the fixture object, so both are put back here for
        // whichever test runs next in the process.
        Template::ClearCache();
        Resources::Reset();
    }

    // Parses under the fixed name "Prefab/Test", which is why expected messages start with it.
    // Pass error to get the message; it is overwritten on success as well, so one string can serve
    // several calls in a row.
    static std::shared_ptr<const Template> Parse(const std::string& text, std::string* error = nullptr)
    {
        std::string message;
        auto parsed = Template::Parse(text, "Prefab/Test", message);
        if (error)
            *error = message;
        return parsed;
    }

    // GoogleTest builds a new fixture for each test, so object counts and scenes start afresh.
    // Instantiate is not given this world, yet its objects land in the world's active scene.
    World world;
};

TEST_F(TemplateTest, EveryFieldKindRoundTripsThroughAnInstance)
{
    // The values are picked to expose lossy conversions. 9007199254740993 is 2^53 + 1, which a
    // double cannot hold, so a 64-bit field passed through a double would come back as ...992. The
    // quaternion has unit length (0.36 + 0.64 = 1), so normalising would not be expected to alter
    // it noticeably.
    const auto fields = nlohmann::json::parse(R"({
        "count": -7, "small": 32000, "byte": 200, "big": 9007199254740993, "speed": 2.5,
        "precise": 0.125, "loop": true, "label": "Fire!", "team": 2,
        "tint": [1, 0.5, 0.25, 1], "tint32": [255, 128, 0, 64],
        "size": [3, 4], "offset": [1, -2, 3.5], "plane": [0, 1, 0, -5],
        "turn": [0, 0, 0.6, 0.8], "steps": [1, 2, 3], "names": ["a", "b"],
        "path": [[0, 0, 0], [1, 1, 1]], "flags": [true, false, true],
        "owner": "", "target": "Child/Grandchild", "points": ["Child", "Child/Grandchild", null],
        "bullet": "Prefab/Bullet", "sound": null
    })");
    // nlohmann reads a braced list made up only of pairs that start with a string as an object,
    // and other lists as arrays. The extra pair of braces round each entry is what makes
    // "components" and "children" arrays of one object; dropping it would turn them into plain
    // objects.
    nlohmann::json description = {
        {"name", "Root"},
        {"components", {{{"type", "TestAllKinds"}, {"fields", fields}}}},
        {"children", {{{"name", "Child"}, {"children", {{{"name", "Grandchild"}}}}}}},
    };
    std::string error;
    auto source = Parse(description.dump(), &error);
    ASSERT_TRUE(source) << error;

    GameObject* root = Instantiate(source);
    ASSERT_TRUE(root);
    auto* kinds = root->GetComponent<AllKinds>();
    ASSERT_TRUE(kinds);
    // Enums are given by their number: 2 in the JSON is Team::Blue.
    EXPECT_EQ(kinds->team, Team::Blue);
    EXPECT_EQ(kinds->big, 9007199254740993LL);
    EXPECT_EQ(kinds->owner.Get(), root);
    EXPECT_EQ(kinds->target.Get(), root->transform()->Find("Child/Grandchild"));
    // The null entry keeps its slot as an empty reference, so the list still has three items and
    // later indexes would not shift.
    ASSERT_EQ(kinds->points.size(), 3u);
    EXPECT_EQ(kinds->points[0].Get(), root->transform()->Find("Child"));
    EXPECT_FALSE(kinds->points[2]);
    EXPECT_EQ(kinds->bullet.path, "Prefab/Bullet");

    const nlohmann::json written = DescribeObjectTree(*root);
    ASSERT_EQ(written["components"].size(), 1u);
    EXPECT_EQ(written["components"][0]["type"], "TestAllKinds");
    // References must be turned back into paths and numbers must come back exactly. A float 0.6
    // simply widened to double reads about 0.6000000238 and would not equal the 0.6 parsed from
    // the text.
    EXPECT_EQ(written["components"][0]["fields"], fields);
    EXPECT_EQ(written["children"][0]["children"][0]["name"], "Grandchild");
}

TEST_F(TemplateTest, ReferencesResolveToTheNewInstanceAfterTheWholeTreeExists)
{
    auto turret = Template::Load("Prefab/Turret");
    ASSERT_TRUE(turret);
    // This compares shared pointers, so the second Load must return the very same object, not an
    // equal copy.
    EXPECT_EQ(Template::Load("Prefab/Turret"), turret); // cached

    GameObject* first = Instantiate(turret);
    GameObject* second = Instantiate(turret);
    ASSERT_TRUE(first && second);
    ASSERT_NE(first, second);

    for (GameObject* root : {first, second}) {
        auto* probe = root->GetComponent<Probe>();
        ASSERT_TRUE(probe);
        Transform* gun = root->transform()->Find("Body/Gun");
        ASSERT_TRUE(gun);
        EXPECT_EQ(probe->target.Get(), gun);
        EXPECT_EQ(probe->owner.Get(), root);
        EXPECT_EQ(probe->sibling.Get(), root->transform()->Find("Body")->gameObject()->GetComponent<Probe>());
        // The reference was there before OnCreated ran, even though Gun is built after the root.
        EXPECT_EQ(probe->createdCalls, 1);
        EXPECT_TRUE(probe->targetSetWhenCreated);
    }

    // Two independent trees: changing one leaves the other as it was.
    first->transform()->Find("Body/Gun")->gameObject()->name("Renamed");
    first->GetComponent<Probe>()->count = 9;
    EXPECT_TRUE(second->transform()->Find("Body/Gun"));
    EXPECT_EQ(second->GetComponent<Probe>()->count, 0);
    EXPECT_EQ(second->GetComponent<Probe>()->target.Get(), second->transform()->Find("Body/Gun"));
}

// A downloaded bundle stand-in holding one template.
struct OneAsset : IResourceProvider
{
    std::string name, text;
    OneAsset(std::string n, std::string t) : name(std::move(n)), text(std::move(t)) {}
    // Matches the whole name exactly. Returning nullopt for other names tells the caller that this
    // provider has nothing, which differs from returning an empty text.
    std::optional<std::string> Find(std::string_view fileName) override
    {
        return fileName == name ? std::optional<std::string>(text) : std::nullopt;
    }
};

TEST_F(TemplateTest, ABundleAddedLaterReplacesCachedTemplates)
{
    auto builtIn = Template::Load("Prefab/Turret");
    ASSERT_TRUE(builtIn);
    // The asset is called "Turret" although the template is requested as "Prefab/Turret", so
    // providers are asked for the bare file name without its folder.
    auto bundle = std::make_shared<OneAsset>("Turret", R"({"name": "BundleTurret"})");
    Resources::AddProvider(bundle);
    // The test does not clear the cache itself. Adding the provider has to be enough to stop the
    // cached Turret from being returned, and the provider has to win over the fixture file.
    auto fromBundle = Template::Load("Prefab/Turret");
    ASSERT_TRUE(fromBundle);
    EXPECT_EQ(fromBundle->root().name, "BundleTurret");
    EXPECT_EQ(builtIn->root().name, "Turret"); // what callers hold stays valid
    // Removal goes by address, and the local shared pointer keeps the bundle alive for the call.
    // Afterwards the fixture file must be found again, so the bundle's cached template has to go
    // as well.
    Resources::RemoveProvider(bundle.get());
    EXPECT_EQ(Template::Load("Prefab/Turret")->root().name, "Turret");
}

TEST_F(TemplateTest, ObjectsTakeTheirDescribedStateAndInactiveChildrenAreNotCreated)
{
    GameObject* root = Instantiate(Template::Load("Prefab/Turret"));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "Turret");
    EXPECT_EQ(root->tag(), "Enemy");
    EXPECT_EQ(root->layer(), 8);
    EXPECT_EQ(root->scene(), world.activeScene());
    // The rotation is compared with a tolerance because building it from Euler angles involves
    // rounding.
    EXPECT_TRUE(Approximately(root->transform()->localRotation(), Quaternion::Euler(0, 90, 0)));
    EXPECT_EQ(root->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(root->transform()->Find("Body/Gun")->localPosition(), Vector3(0, 0.5f, 0));

    GameObject* spare = root->transform()->Find("Body/Spare")->gameObject();
    GameObject* inner = root->transform()->Find("Body/Spare/Inner")->gameObject();
    // activeSelf is an object's own switch and activeInHierarchy also counts its parents. Inner is
    // switched on but sits under the inactive Spare, so OnCreated is held back for both.
    EXPECT_FALSE(spare->activeSelf());
    EXPECT_TRUE(inner->activeSelf());
    EXPECT_FALSE(inner->activeInHierarchy());
    EXPECT_EQ(spare->GetComponent<Probe>()->createdCalls, 0);
    EXPECT_EQ(inner->GetComponent<Probe>()->createdCalls, 0);
    // Activation runs the delayed OnCreated calls for the whole subtree before SetActive returns;
    // no world step is needed in between.
    spare->SetActive(true);
    EXPECT_EQ(spare->GetComponent<Probe>()->createdCalls, 1);
    EXPECT_EQ(inner->GetComponent<Probe>()->createdCalls, 1);

    // A disabled component is still created.
    auto* off = root->transform()->Find("Off")->gameObject()->GetComponent<Probe>();
    EXPECT_FALSE(off->enabled());
    EXPECT_EQ(off->createdCalls, 1);
}

TEST_F(TemplateTest, PlacementUnderAParentOrAtAWorldPose)
{
    auto turret = Template::Load("Prefab/Turret");
    GameObject* holder = world.CreateObject("Holder");
    holder->transform()->position(Vector3(10, 0, 0));

    // Given only a parent, the template's own pose is taken as local to it: (10, 0, 0) + (1, 2, 3)
    // = (11, 2, 3).
    GameObject* child = Instantiate(turret, holder->transform());
    ASSERT_TRUE(child);
    EXPECT_EQ(child->transform()->parent(), holder->transform());
    EXPECT_EQ(child->transform()->localPosition(), Vector3(1, 2, 3)); // local pose kept
    EXPECT_EQ(child->transform()->position(), Vector3(11, 2, 3));

    const Quaternion turn = Quaternion::Euler(0, 45, 0);
    // This overload replaces the template's root position and rotation with the given world pose,
    // but leaves its scale of 2 alone.
    GameObject* placed = Instantiate(turret, Vector3(5, 6, 7), turn);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->transform()->parent(), nullptr);
    EXPECT_EQ(placed->transform()->position(), Vector3(5, 6, 7));
    EXPECT_TRUE(Approximately(placed->transform()->rotation(), turn));
    EXPECT_EQ(placed->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(TemplateTest, BadDescriptionsNameTheFileAndThePlaceAndBuildNothing)
{
    struct Case
    {
        const char* json;
        const char* error;
    };
    // A message gives the template name, the object's path from the root, the component's index
    // and, where known to matter, its type, field and list index. So "R/C components[0]
    // (TestProbe)" is the first component of child C under R. The inputs sit close to valid ones:
    // layer 32 is one past the top of 0..31, and 1.5 is refused for an integer field instead of
    // being cut to 1.
    const Case cases[] = {
        {R"({"name": "R", "components": [{"type": "Launcher"}]})",
         "Prefab/Test: R components[0]: unknown component type \"Launcher\""},
        {R"({"name": "R", "components": [{"type": "TestWeapon"}]})",
         "Prefab/Test: R components[0]: component type \"TestWeapon\" cannot be added (it is abstract)"},
        {R"({"name": "R", "children": [{"name": "C", "components": [{"type": "TestProbe", "fields": {"speed": 1}}]}]})",
         "Prefab/Test: R/C components[0] (TestProbe): unknown field \"speed\""},
        {R"({"name": "R", "components": [{"type": "TestProbe", "fields": {"count": 1.5}}]})",
         "Prefab/Test: R components[0] (TestProbe).count: expected an integer"},
        {R"({"name": "R", "components": [{"type": "TestAllKinds", "fields": {"path": [[0, 0, 0], [1, 1]]}}]})",
         "Prefab/Test: R components[0] (TestAllKinds).path[1]: expected a list of 3 numbers"},
        {R"({"name": "R", "components": [{"type": "TestProbe", "fields": {"target": "Missing/Gun"}}]})",
         "Prefab/Test: R components[0] (TestProbe).target: no object at path \"Missing/Gun\""},
        {R"({"name": "R", "components": [{"type": "TestProbe", "fields": {"target": 3}}]})",
         "Prefab/Test: R components[0] (TestProbe).target: expected an object path text or null"},
        {R"({"name": "R", "layer": 32})", "Prefab/Test: R: \"layer\" must be an integer 0..31"},
        {R"({"name": "R", "chidren": []})", "Prefab/Test: R: unknown member \"chidren\""},
        {R"({"name": "R", "transform": {"position": [1, 2]}})",
         "Prefab/Test: R transform.position: expected a list of 3 numbers"},
        {R"({"name": "R", "children": [{"name": "C", "active": "no"}]})",
         "Prefab/Test: R/C: \"active\" must be true or false"},
        {R"({"name": "R", "components": [{"type": "TestProbe", "code": "x"}]})",
         "Prefab/Test: R components[0]: unknown component member \"code\""},
        {R"([])", "Prefab/Test: an object description is a JSON object"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.json, &error)) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
    }
    std::string error;
    nlohmann::json deep = nlohmann::json::object();
    // Each pass wraps the previous object as the only child of a new one. A hundred passes round
    // the first empty object give 101 levels, well past the limit of 64.
    for (int i = 0; i < 100; ++i)
        deep = {{"name", "n"}, {"children", {deep}}};
    EXPECT_FALSE(Parse(deep.dump(), &error));
    EXPECT_NE(error.find("objects nested more than 64 deep"), std::string::npos) << error;
    EXPECT_FALSE(Parse("{\"name\": ", &error));
    // Only the start of the message is checked, since the rest is worded by the JSON library.
    EXPECT_NE(error.find("Prefab/Test: [json.exception.parse_error"), std::string::npos) << error;

    // Taken before the failing loads, so the last check in this test proves that none of them left
    // an object behind in the world.
    const size_t before = world.objectCount();
    ScopedLogCapture capture;
    auto bad = Template::Load("Prefab/BadField");
    EXPECT_FALSE(bad);
    EXPECT_TRUE(
        capture.Contains("Prefab/BadField: Bad/Panel/Button components[0] (TestProbe).count: expected an integer"));
    // A failed Load can be passed straight on: Instantiate answers a null template with null.
    EXPECT_FALSE(Instantiate(bad));
    EXPECT_FALSE(Template::Load("Prefab/Missing"));
    EXPECT_TRUE(capture.Contains("\"Prefab/Missing\" not found"));
    // The content root is itself the "scene" folder, so this path leads back to the place where
    // Turret is found. The refusal therefore comes from how the path is written, not from a
    // missing file.
    EXPECT_FALSE(Template::Load("../scene/Prefab/Turret"));
    EXPECT_EQ(world.objectCount(), before);
}

TEST_F(TemplateTest, TemplatesIncludeOtherTemplatesWithChanges)
{
    GameObject* dialog = Instantiate(Template::Load("Prefab/Dialog"));
    ASSERT_TRUE(dialog);
    Transform* ok = dialog->transform()->Find("Ok");
    Transform* cancel = dialog->transform()->Find("Cancel");
    ASSERT_TRUE(ok && cancel);
    // Changed values replace the included root's; the others stay the template's.
    EXPECT_EQ(ok->localPosition(), Vector3(-1, 0, 0));
    EXPECT_EQ(cancel->localPosition(), Vector3(0, 0, 1));
    EXPECT_EQ(ok->gameObject()->layer(), 5);
    EXPECT_FALSE(cancel->gameObject()->activeSelf());
    // Added children come after the template's own.
    ASSERT_EQ(ok->childCount(), 2);
    EXPECT_EQ(ok->GetChild(0)->gameObject()->name(), "Label");
    EXPECT_EQ(ok->GetChild(1)->gameObject()->name(), "Icon");

    // The included template's references stay relative to its own root, in each instance.
    auto* okProbe = ok->gameObject()->GetComponent<Probe>();
    EXPECT_EQ(okProbe->target.Get(), ok->Find("Label"));
    EXPECT_EQ(okProbe->count, 1);
    // The order matters for the indexes below: the included template's own probe comes first and
    // the one added by the dialog second.
    auto cancelProbes = cancel->gameObject()->GetComponents<Probe>();
    ASSERT_EQ(cancelProbes.size(), 2u);
    EXPECT_EQ(cancelProbes[0]->target.Get(), cancel->Find("Label"));
    // This file's references are relative to this file's root, into the instances too.
    EXPECT_EQ(cancelProbes[1]->target.Get(), ok);
    auto* dialogProbe = dialog->GetComponent<Probe>();
    EXPECT_EQ(dialogProbe->target.Get(), cancel->Find("Label"));
    EXPECT_EQ(dialogProbe->owner.Get(), ok->Find("Icon")->gameObject());
    EXPECT_EQ(okProbe->createdCalls, 1);
    // Its target was already checked above, so references are filled in even on objects whose
    // OnCreated is still waiting for activation.
    EXPECT_EQ(cancelProbes[0]->createdCalls, 0); // inactive

    ScopedLogCapture capture;
    // Loading LoopA starts LoopB, which asks for LoopA again while it is still being loaded. The
    // inner file reports the cycle, and LoopA then reports that LoopB does not load, so one Load
    // leaves two messages.
    EXPECT_FALSE(Template::Load("Prefab/LoopA"));
    EXPECT_TRUE(capture.Contains("Prefab/LoopB: B/GameObject: template \"Prefab/LoopA\" includes itself"));
    EXPECT_TRUE(capture.Contains("Prefab/LoopA: A/GameObject: template \"Prefab/LoopB\" does not load"));
    std::string error;
    // Paths into an included template are checked while parsing, before an instance exists. The
    // include's new name "B" is the one that paths use.
    EXPECT_FALSE(Parse(R"({"name": "R", "children": [{"template": "Prefab/Button", "name": "B"}],
                           "components": [{"type": "TestProbe", "fields": {"target": "B/Missing"}}]})",
                       &error));
    EXPECT_EQ(error, "Prefab/Test: R components[0] (TestProbe).target: no object at path \"B/Missing\"");
    EXPECT_FALSE(Parse(R"({"children": [{"template": "Prefab/Nothing"}]})", &error));
    // A child without a name appears as "GameObject" in the place, while a root without a name
    // adds nothing to it.
    EXPECT_EQ(error, "Prefab/Test: GameObject: template \"Prefab/Nothing\" does not load");
}

TEST_F(TemplateTest, PlainStructsAreValuesAloneAndInLists)
{
    std::string error;
    // The first wave leaves out delay, the second leaves out everything and boss sets only delay,
    // so each falls back on different defaults. Gate is described after the component that refers
    // to it.
    auto source = Parse(R"({"name": "R",
        "components": [{"type": "TestWaves", "fields": {
            "waves": [{"count": 3, "spawn": "Gate", "ids": [7]}, {}],
            "boss": {"delay": 4}}}],
        "children": [{"name": "Gate"}]})",
                        &error);
    ASSERT_TRUE(source) << error;
    GameObject* root = Instantiate(source);
    auto* waves = root->GetComponent<Waves>();
    ASSERT_EQ(waves->waves.size(), 2u);
    EXPECT_EQ(waves->waves[0].count, 3);
    EXPECT_EQ(waves->waves[0].spawn.Get(), root->transform()->Find("Gate"));
    EXPECT_EQ(waves->waves[0].ids, std::vector<int32_t>{7});
    EXPECT_EQ(waves->waves[1].count, 1); // the struct's own defaults
    EXPECT_FALSE(waves->waves[1].spawn);
    // Waves starts boss as {10, 2.0f}, and the JSON is applied on top of that. So delay goes from
    // 2 to 4 and count stays 10 instead of falling back to Wave's own default of 1.
    EXPECT_EQ(waves->boss.count, 10); // left out: the component's value stays
    EXPECT_FLOAT_EQ(waves->boss.delay, 4.0f);
    // Writing a struct includes fields the input left out, so delay appears here with its default
    // of 0.5.
    EXPECT_EQ(DescribeObjectTree(*root)["components"][0]["fields"]["waves"][0],
              nlohmann::json::parse(R"({"count": 3, "delay": 0.5, "spawn": "Gate", "ids": [7]})"));

    // The place grows with the nesting: an index for a list item, as in waves[0], and a dot for a
    // struct's field, as in boss.spawn.
    EXPECT_FALSE(Parse(R"({"components": [{"type": "TestWaves", "fields": {"waves": [{"cout": 3}]}}]})", &error));
    EXPECT_EQ(error, "Prefab/Test: components[0] (TestWaves).waves[0]: unknown field \"cout\"");
    EXPECT_FALSE(Parse(R"({"components": [{"type": "TestWaves", "fields": {"boss": {"spawn": "Nowhere"}}}]})", &error));
    EXPECT_EQ(error, "Prefab/Test: components[0] (TestWaves).boss.spawn: no object at path \"Nowhere\"");
    EXPECT_FALSE(Parse(R"({"components": [{"type": "TestWaves", "fields": {"boss": [1]}}]})", &error));
    EXPECT_EQ(error, "Prefab/Test: components[0] (TestWaves).boss: expected an object of fields");
}

TEST_F(TemplateTest, RegistryKnowsInheritedFieldsAndRefusesDuplicates)
{
    auto rifle = Parse(R"({"components": [{"type": "TestRifle", "fields": {"damage": 40, "range": 120.5}}]})");
    ASSERT_TRUE(rifle);
    GameObject* object = Instantiate(rifle);
    // Asking for the abstract base finds the Rifle, which is also why the downcast below is valid.
    auto* weapon = object->GetComponent<Weapon>();
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->damage, 40);
    EXPECT_FLOAT_EQ(static_cast<Rifle*>(weapon)->range, 120.5f);
    const nlohmann::json written = DescribeObjectTree(*object);
    EXPECT_EQ(written["components"][0]["fields"], nlohmann::json::parse(R"({"damage": 40, "range": 120.5})"));

    // Properties go through their setters.
    auto labelled = Parse(R"({"components": [{"type": "TestLabel", "fields": {"text": "Hi", "alpha": 2}}]})");
    ASSERT_TRUE(labelled);
    auto* label = Instantiate(labelled)->GetComponent<Label>();
    EXPECT_EQ(label->text(), "Hi");
    EXPECT_EQ(label->alpha(), 1.0f); // clamped by the setter
    // One call for text and one for alpha make 2. Writing to the members directly would leave the
    // count at 0, and setting a property twice would push it higher.
    EXPECT_EQ(label->changes, 2);
    EXPECT_EQ(DescribeObjectTree(*label->gameObject())["components"][0]["fields"],
              nlohmann::json::parse(R"({"text": "Hi", "alpha": 1})"));
    std::string error;
    EXPECT_FALSE(Parse(R"({"components": [{"type": "TestLabel", "fields": {"text": 5}}]})", &error));
    EXPECT_EQ(error, "Prefab/Test: components[0] (TestLabel).text: expected a text");

    ScopedLogCapture capture;
    ComponentRegistry& registry = ComponentRegistry::Global();
    // TestProbe is already registered by its macro, so the first call clashes on the name and the
    // second, under a new name, on the C++ type. The other tests share this registry, so both must
    // be turned away.
    EXPECT_FALSE(registry.Register<Probe>("TestProbe"));
    EXPECT_FALSE(registry.Register<Probe>("TestProbeAgain"));
    EXPECT_TRUE(capture.Contains("\"TestProbe\" is registered twice"));
    EXPECT_TRUE(capture.Contains("same C++ type"));
    // Rifle is already in the global registry. An empty local one makes the repeated field name
    // the only ground for refusal, and the failed call must leave no entry behind.
    ComponentRegistry local;
    EXPECT_FALSE(local.Register<Rifle>("Twice", Field("range", &Rifle::range), Field("range", &Rifle::range)));
    EXPECT_EQ(local.Find("Twice"), nullptr);
}

} // namespace
} // namespace engine
