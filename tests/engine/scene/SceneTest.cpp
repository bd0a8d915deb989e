/*
 * Runs a SceneLoader over a World with the fixture scenes and checks when a load takes effect,
 * which objects survive it and what a failed load leaves alone. A load asked for outside a frame
 * happens at once unless another is pending; one asked for inside a frame or from a load handler
 * waits for a frame's end. An asynchronous load builds its roots one per frame beside the old
 * scene, then swaps them in on a later frame once activation is allowed.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "tests/engine/scene/TestComponents.h"

#include <gtest/gtest.h>
#include "SourcePaths.h"

namespace engine {
namespace {

using namespace engine::test;

// Asks for a load from inside the frame and notes what it saw.
struct LoadOnUpdate : Component
{
    SceneLoader* loader = nullptr;
    // Negative means there is nothing to ask for.
    int index = -1;
    std::string* activeAfterCall = nullptr; // outlives the component, which the load destroys
    void FrameUpdate() override
    {
        if (index < 0)
            return;
        // This runs inside a frame, so the load is only queued and the component is still alive
        // for the lines after it.
        loader->LoadScene(index);
        // Cleared so that a later update does not ask again.
        index = -1;
        *activeAfterCall = loader->GetActiveScene()->name();
    }
};

// Waits for an operation in a routine and notes the frame it went on in.
struct Waiter : Component
{
    std::shared_ptr<SceneLoadOperation> op;
    // Stays -1 for as long as the routine is waiting.
    int64_t resumedFrame = -1;
    // The coroutine reaches op and resumedFrame through this, so the component has to outlive the
    // wait. The test therefore puts it on Keeper, which the load does not destroy.
    Routine Wait()
    {
        co_await WaitFor(op);
        resumedFrame = Time::frameCount();
    }
};

class SceneTest : public ::testing::Test
{
protected:
    // The template cache is static and outlives a test, so it is emptied on both sides to keep
    // descriptions read by one test out of the next.
    void SetUp() override { Template::ClearCache(); }
    void TearDown() override { Template::ClearCache(); }

    GameObject* Find(std::string_view path) { return world.FindObject(path); }
    void Step() { world.Step(0.02); }

    // The loader reads the build list when it is made, so the content root comes first.
    ScopedContentRoot content{std::filesystem::path(SP_FIXTURES_DIR) / "engine" / "scene"};
    // Declared before the loader, which is built over it; members are destroyed in reverse, so the
    // loader goes first.
    World world;
    SceneLoader loader{world};
};

TEST_F(SceneTest, BuildListNumbersTheScenes)
{
    EXPECT_EQ(SceneLoader::Current(), &loader);
    EXPECT_EQ(loader.sceneCountInBuildSettings(), 5);
    EXPECT_EQ(loader.GetSceneNameByBuildIndex(1), "Map");
    // Index 5 is one past the last of the five scenes and gives an empty name.
    EXPECT_EQ(loader.GetSceneNameByBuildIndex(5), "");
    EXPECT_EQ(loader.GetBuildIndexByName("Battle"), 2);
    EXPECT_EQ(loader.GetBuildIndexByName("Nowhere"), -1);
}

TEST_F(SceneTest, LoadReplacesEveryObjectNotKeptAcrossLoads)
{
    std::vector<std::string> loaded;
    loader.AddSceneLoaded([&loaded](Scene& scene) { loaded.push_back(scene.name()); });

    ASSERT_TRUE(loader.LoadScene("Boot")); // outside a frame: at once
    EXPECT_EQ(loaded, std::vector<std::string>{"Boot"});
    Scene* boot = loader.GetActiveScene();
    EXPECT_EQ(boot->name(), "Boot");
    EXPECT_EQ(boot->buildIndex(), 0);
    // A Ref turns false when its object is destroyed, so it can still be tested after the load,
    // where a raw pointer would dangle.
    Ref<GameObject> logo(Find("Logo"));
    Ref<GameObject> keeper(Find("Keeper"));
    ASSERT_TRUE(logo && keeper);
    EXPECT_TRUE(keeper->keepAcrossLoads()); // from the description
    EXPECT_EQ(keeper->GetComponent<Probe>()->createdCalls, 1);
    Ref<GameObject> madeInCode(world.CreateObject("MadeInCode"));
    Ref<GameObject> keptInCode(world.CreateObject("KeptInCode"));
    world.KeepAcrossLoads(keptInCode.Get());

    ASSERT_TRUE(loader.LoadScene(1));
    // "Map" is the name in the build list; the scene's own name, "WorldMap", is the one handlers
    // and GetActiveScene see.
    EXPECT_EQ(loaded, (std::vector<std::string>{"Boot", "WorldMap"}));
    EXPECT_FALSE(logo);
    EXPECT_FALSE(madeInCode);
    EXPECT_TRUE(keeper);
    EXPECT_TRUE(keptInCode);
    EXPECT_EQ(keeper->GetComponent<Probe>()->createdCalls, 1); // not created again

    Scene* map = loader.GetActiveScene();
    EXPECT_EQ(map->name(), "WorldMap");
    EXPECT_EQ(map->buildIndex(), 1);
    EXPECT_EQ(loader.sceneCount(), 1);
    EXPECT_EQ(loader.GetSceneAt(0), map);
    EXPECT_EQ(loader.GetSceneAt(1), nullptr);
    EXPECT_EQ(loader.GetSceneByBuildIndex(1), map);
    // Boot is still in the build list but no longer loaded, and this lookup covers loaded scenes
    // only.
    EXPECT_EQ(loader.GetSceneByName("Boot"), nullptr);
    ASSERT_EQ(map->rootCount(), 2);
    EXPECT_EQ(map->GetRootGameObjects()[0]->name(), "Manager");

    // References across the scene's roots, resolved before OnCreated.
    auto* manager = Find("Manager")->GetComponent<Probe>();
    EXPECT_EQ(manager->target.Get(), Find("Canvas/Panel")->transform());
    EXPECT_EQ(manager->owner.Get(), Find("Canvas"));
    EXPECT_TRUE(manager->targetSetWhenCreated);

    // Written back, the scene reads again with the same references.
    const nlohmann::json written = DescribeScene(*map);
    EXPECT_EQ(written["name"], "WorldMap");
    // References are written as object paths, which is what lets the text be parsed again below.
    EXPECT_EQ(written["objects"][0]["components"][0]["fields"]["target"], "Canvas/Panel");
    EXPECT_EQ(written["objects"][0]["components"][0]["fields"]["owner"], "Canvas");
    std::string error;
    auto reread = SceneDescription::Parse(written.dump(), "Scenes/Written", error);
    ASSERT_TRUE(reread) << error;
    EXPECT_EQ(reread->roots.size(), 2u);
}

TEST_F(SceneTest, LoadAskedDuringAFrameTakesEffectAtItsEnd)
{
    ASSERT_TRUE(loader.LoadScene("Boot"));
    // Logo is not kept across loads, so the load destroys the very component that asked for it.
    auto* asker = Find("Logo")->AddComponent<LoadOnUpdate>();
    asker->loader = &loader;
    asker->index = 1;
    std::string activeAfterCall;
    asker->activeAfterCall = &activeAfterCall;
    Ref<LoadOnUpdate> askerRef(asker);

    Step();
    EXPECT_EQ(activeAfterCall, "Boot") << "the frame went on with the old scene";
    EXPECT_FALSE(askerRef);
    EXPECT_EQ(loader.GetActiveScene()->name(), "WorldMap");
    EXPECT_FALSE(loader.IsLoading());
}

TEST_F(SceneTest, AsyncLoadHoldsAtNineTenthsUntilActivationIsAllowed)
{
    ASSERT_TRUE(loader.LoadScene("Boot"));
    auto* waiter = Find("Keeper")->AddComponent<Waiter>();
    std::vector<std::string> loaded;
    // Added after Boot has loaded, so only the load of Battle is noted.
    loader.AddSceneLoaded([&loaded](Scene& scene) { loaded.push_back(scene.name()); });

    std::shared_ptr<SceneLoadOperation> op = loader.LoadSceneAsync("Battle");
    ASSERT_TRUE(op);
    // Held before the first step, so no frame can activate the scene early.
    op->allowSceneActivation(false);
    waiter->op = op;
    waiter->StartRoutine(waiter->Wait());
    EXPECT_EQ(op->progress(), 0.0f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(op->buildIndex(), 2);

    // Three roots, one built at the end of each frame, then held.
    const float expected[] = {0.3f, 0.6f, 0.9f, 0.9f, 0.9f};
    // Building fills the first nine tenths in equal shares: 0.9 * 1 / 3 = 0.3, then 0.6, then 0.9.
    // The two further steps show that progress does not move while activation is held.
    for (float progress : expected) {
        Step();
        EXPECT_FLOAT_EQ(op->progress(), progress) << "frame " << Time::frameCount();
        EXPECT_FALSE(op->isDone());
        EXPECT_EQ(loader.GetActiveScene()->name(), "Boot");
        EXPECT_TRUE(Find("Logo")) << "the old scene stays until activation";
        EXPECT_FALSE(Find("Spawner")) << "the new scene is not loaded yet";
    }
    ASSERT_TRUE(op->scene());
    EXPECT_FALSE(op->scene()->isLoaded());
    // Built but not created: nothing of the new scene has run.
    GameObject* spawner = op->scene()->GetRootGameObjects()[0];
    EXPECT_EQ(spawner->GetComponent<Probe>()->createdCalls, 0);
    // References are resolved while building, before any OnCreated has run.
    EXPECT_TRUE(spawner->GetComponent<Probe>()->target);
    EXPECT_TRUE(loaded.empty());

    // This only lifts the hold; the swap comes at the end of the next step.
    op->allowSceneActivation(true);
    Step();
    const int64_t activatedFrame = Time::frameCount();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    // The scene built by the operation becomes the active one itself, not a copy of it.
    EXPECT_EQ(loader.GetActiveScene(), op->scene());
    EXPECT_EQ(loaded, std::vector<std::string>{"Battle"});
    EXPECT_FALSE(Find("Logo"));
    ASSERT_TRUE(Find("Spawner"));
    EXPECT_EQ(Find("Spawner")->GetComponent<Probe>()->createdCalls, 1);
    EXPECT_TRUE(Find("Spawner")->GetComponent<Probe>()->targetSetWhenCreated);
    EXPECT_EQ(waiter->resumedFrame, -1) << "activation happens at the end of the frame";

    Step();
    // The frame's routine pass was over when the scene was activated, so the waiter goes on in the
    // following frame.
    EXPECT_EQ(waiter->resumedFrame, activatedFrame + 1);
}

TEST_F(SceneTest, AllowedAsyncLoadStillFinishesOnALaterFrame)
{
    ASSERT_TRUE(loader.LoadScene("Boot"));
    auto op = loader.LoadSceneAsync(1); // two roots
    ASSERT_TRUE(op);
    Step();
    // Two roots share the nine tenths: 0.9 * 1 / 2 = 0.45.
    EXPECT_FLOAT_EQ(op->progress(), 0.45f);
    Step();
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone()) << "never activated in the frame that finished building";
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(loader.GetActiveScene()->name(), "WorldMap");
}

TEST_F(SceneTest, LoadsRunInTheOrderAskedFor)
{
    ASSERT_TRUE(loader.LoadScene("Boot"));
    auto op = loader.LoadSceneAsync("Battle");
    ASSERT_TRUE(op);
    // True means the load was accepted, not that it has run: even outside a frame it queues while
    // another load is pending.
    ASSERT_TRUE(loader.LoadScene("Map")); // waits behind the asynchronous load
    EXPECT_EQ(loader.GetActiveScene()->name(), "Boot");
    std::vector<std::string> loaded;
    loader.AddSceneLoaded([&loaded](Scene& scene) { loaded.push_back(scene.name()); });
    // The limit of ten frames makes a load that never finishes fail the checks below instead of
    // hanging the test.
    for (int frame = 0; frame < 10 && loader.IsLoading(); ++frame)
        Step();
    EXPECT_EQ(loaded, (std::vector<std::string>{"Battle", "WorldMap"}));
    EXPECT_EQ(loader.GetActiveScene()->name(), "WorldMap");
    EXPECT_EQ(loader.sceneCount(), 1);
}

TEST_F(SceneTest, HandlersCanLoadAgainAndBeRemoved)
{
    int calls = 0;
    // The handler needs its own id, which exists only once AddSceneLoaded returns. It is captured
    // by reference and first read during the LoadScene below, when it has been set.
    SceneLoader::HandlerId id = 0;
    id = loader.AddSceneLoaded([&](Scene& scene) {
        ++calls;
        if (scene.name() == "Boot")
            loader.LoadScene("Map"); // during a load: taken at the next frame's end
        // The handler removes itself while it is being called, so the load of Map no longer
        // reaches it and calls stays at 1.
        loader.RemoveSceneLoaded(id);
    });
    ASSERT_TRUE(loader.LoadScene("Boot"));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(loader.IsLoading());
    Step();
    EXPECT_EQ(loader.GetActiveScene()->name(), "WorldMap");
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneTest, BadLoadsChangeNothing)
{
    ASSERT_TRUE(loader.LoadScene("Boot"));
    Ref<GameObject> logo(Find("Logo"));
    // Counted with Boot loaded, so objects left behind by a failed load would show up in the
    // comparison at the end.
    const size_t objects = world.objectCount();
    ScopedLogCapture capture;
    EXPECT_FALSE(loader.LoadScene(9));
    EXPECT_TRUE(capture.Contains("no scene with build index 9"));
    EXPECT_FALSE(loader.LoadSceneAsync(-1));
    EXPECT_FALSE(loader.LoadScene("Nowhere"));
    // Unlike "Nowhere", this name is in the build list, but its description file does not exist.
    EXPECT_FALSE(loader.LoadScene("Missing"));
    EXPECT_TRUE(capture.Contains("\"Scenes/Missing\" not found"));
    // The bad reference is found when the load is asked for, so the caller gets a null operation
    // and not one that fails later.
    EXPECT_FALSE(loader.LoadSceneAsync("Broken"));
    EXPECT_TRUE(capture.Contains(
        "Scenes/Broken: Hud/Label components[0] (TestProbe).target: no object at path \"Hud/Nothing\""));
    // A whole frame passes, so a load wrongly left in the queue would take effect before the
    // checks.
    Step();
    EXPECT_TRUE(logo);
    EXPECT_EQ(world.objectCount(), objects);
    EXPECT_EQ(loader.GetActiveScene()->name(), "Boot");
    EXPECT_FALSE(loader.IsLoading());
}

TEST_F(SceneTest, DescriptionErrors)
{
    struct Case
    {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"objects": {}})", "Scenes/Test: \"objects\" must be a list"},
        {R"({"roots": []})", "Scenes/Test: unknown member \"roots\""},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "keepAcrossLoads": true}]}]})",
         "Scenes/Test: A/B: only the root objects of a scene can be kept across loads"},
        {R"({"objects": [3]})", "Scenes/Test: objects[0]: an object description is a JSON object"},
    };
    // The messages must match in full: the path given to Parse comes first, then the object's path
    // or its index in the list.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SceneDescription::Parse(c.json, "Scenes/Test", error)) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
    }
    ScopedLogCapture capture;
    // Boot is a readable file but holds a scene, not a list of scene names. The refused list
    // leaves the five entries read earlier in place.
    EXPECT_FALSE(loader.LoadBuildList("Scenes/Boot"));
    EXPECT_TRUE(capture.Contains("Scenes/Boot: \"scenes\" must be a list of scene names"));
    EXPECT_EQ(loader.sceneCountInBuildSettings(), 5);
}

} // namespace
} // namespace engine
