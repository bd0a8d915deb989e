// What each step of the boot loading and the map loading does, step by step: every work is
// checked not to have run before its step and to have run from its step on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/analytics/AnalyticsLog.h"
#include "engine/core/Core.h"
#include "engine/core/Transform.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/pool/SpawnPool.h"
#include "game/analytics/TrackingManager.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/SoundManager.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingFirst.h"
#include "game/core/LoadingManager.h"
#include "game/core/LoadingMap.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/server/downloads/Downloads.h"
#include "game/enemies/AnimationLoader.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/events/GunTrainManager.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/progress/EventQuestManager.h"
#include "game/quests/progress/KAchievementManager.h"
#include "game/quests/QuestManager.h"
#include "game/ui/GuiManager.h"

namespace {

// Its length does not decide the step: the loadings here advance one step for each frame.
constexpr double kFrame = 1.0 / 30.0;

// One piece of work and the step it belongs to. The check must stay true once the work is done,
// because it is asked again after every later step.
struct StepWork
{
    int step;
    const char* what;
    std::function<bool()> done;
};

// Puts the static state of the neighbouring systems back to "nothing done yet". It outlives the
// world of a test, so work left over from an earlier test would look done before its step.
void ResetNeighbours()
{
    EffectPoolManager::preloaded.clear();
    EffectPoolManager::arrows.clear();
    EffectPoolManager::pool = {};
    SoundManager::preloaded.clear();
    BundleUtil::gloveDefaultLoaded = BundleUtil::defaultConfigLoaded = false;
    ZombieModelData::isInit = ZombieModelData::isMaterialInit = false;
    ZombieModelData::loadedLODs.clear();
    ZombiePartModelData::loadedModels.clear();
    KAchievementManager::isInit = QuestManager::isInit = EventQuestManager::isInit = GunTrainManager::isInit = false;
    // Starts as the opposite of what the boot test expects, so the false found at step 98 must
    // have been written by the loading.
    EventQuestManager::lastInitReset = true;
}

bool Contains(const std::vector<std::string>& list, const std::string& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

class LoadingStepsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetNeighbours();
        splash = world.CreateScene(1, "Splash");
        world.SetSceneLoaded(splash, true);
        world.SetActiveScene(splash);
        manager = world.CreateObject("LoadingManager")->AddComponent<LoadingManager>();
        // Created after the manager and before the objects it links to; the world owns them all
        // and the fixture keeps plain pointers.
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        system->enabled(false); // its own frame step is not under test
        tracking = world.CreateObject("TrackingManager")->AddComponent<TrackingManager>();
        system->trackingManager = tracking;
        daily = world.CreateObject("DailyQuestManager")->AddComponent<DailyQuestManager>();
        system->dailyQuestManager = daily;
        // Checks on the loader therefore have to test the pointer before they read its flags.
        system->animLoader.reset(); // step 10 makes it when missing
    }
    // Runs before the fixture's members are destroyed, so the static lists and the pool link let
    // go of their objects while the world still exists.
    void TearDown() override { ResetNeighbours(); }

    // Runs the loading one step per frame and checks each work against the step it belongs to.
    void RunAndCheck(const std::vector<StepWork>& works)
    {
        // Without this pass, work that was already done before the start could be mistaken for
        // work of step 0.
        for (const StepWork& w : works)
            EXPECT_FALSE(w.done()) << w.what << " before the loading";
        // The first frame runs step 0, so step and frame number agree. Work of step 10 must read
        // false after frames 0 to 9 and true after frames 10 to 99, which catches work that is
        // early, late or undone again.
        for (int step = 0; step < 100; ++step) {
            world.Step(kFrame);
            // A failed ASSERT leaves only this helper; the calling test goes on with its own
            // checks.
            ASSERT_EQ(manager->currentLoading->currentStep(), step);
            for (const StepWork& w : works)
                EXPECT_EQ(w.done(), step >= w.step) << w.what << " after step " << step;
        }
    }

    // The world is declared after the store and its override, so it is destroyed before them.
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    engine::Scene* splash = nullptr;
    LoadingManager* manager = nullptr;
    KSystem* system = nullptr;
    TrackingManager* tracking = nullptr;
    DailyQuestManager* daily = nullptr;
};

} // namespace

TEST_F(LoadingStepsTest, EveryBootStepDoesItsWork)
{
    // The log is shared by all tests, and the check below wants exactly one "Enter Game" in it.
    AnalyticsLog::Clear();
    // Gives step 2 something to do. Its check also wants the flag cleared and the count still at 1
    // after every later step, so a second event would fail the test.
    system->_callEnterGameTrigger = true; // Play was pressed
    GuiManager* gui = world.CreateObject("GuiManager")->AddComponent<GuiManager>();
    engine::ScopedLogCapture log;
    KSystem* s = system;
    // The rows need not be sorted, since each carries its own step. The lambdas copy the pointers
    // they use, and the world keeps those objects alive for the whole run.
    const std::vector<StepWork> works = {
        {1, "effects preloaded", [] { return Contains(EffectPoolManager::preloaded, "Effect/Blood/BloodSplash"); }},
        {1, "sounds preloaded", [] { return !SoundManager::preloaded.empty(); }},
        {2, "enter-game work", [this] { return AnalyticsLog::Count("Enter Game") == 1 && !system->_callEnterGameTrigger; }},
        {8, "default gloves", [] { return BundleUtil::gloveDefaultLoaded; }},
        {8, "default configuration", [] { return BundleUtil::defaultConfigLoaded; }},
        {9, "weapon shop built", [gui] { return gui->IsLazyScreenBuilt(LazyScreen::controlShop); }},
        {90, "quest screen built", [gui] { return gui->IsLazyScreenBuilt(LazyScreen::guiQuest); }},
        {90, "equip screen built", [gui] { return gui->IsLazyScreenBuilt(LazyScreen::battleEquip); }},
        {90, "unlock popup built", [gui] { return gui->IsLazyScreenBuilt(LazyScreen::unlockItemUI); }},
        {10, "animation variables", [s] { return s->animLoader && s->animLoader->variablesLoaded; }},
        {11, "animation clips", [s] { return s->animLoader && s->animLoader->animationsLoaded; }},
        {12, "animation states", [s] { return s->animLoader && s->animLoader->statesLoaded; }},
        {13, "animation transitions", [s] { return s->animLoader && s->animLoader->transitionsLoaded; }},
        {20, "zombie models",
         [] { return ZombieModelData::isInit && ZombieModelData::loadedLODs == KSystem::supportedLODs; }},
        {26, "zombie materials", [] { return ZombieModelData::isMaterialInit; }},
        {81, "homeless parts", [] { return Contains(ZombiePartModelData::loadedModels, "Homeless"); }},
        {82, "machinist parts", [] { return Contains(ZombiePartModelData::loadedModels, "Machinist"); }},
        {83, "policeman parts", [] { return Contains(ZombiePartModelData::loadedModels, "Policeman"); }},
        {98, "map requested", [s] { return s->gameNextState == GameState::GAME_STATE_MAP; }},
        {98, "achievements", [] { return KAchievementManager::isInit; }},
        {98, "rank quests", [] { return QuestManager::isInit; }},
        {98, "daily tasks, not reset", [this] { return daily->isInit && !daily->lastInitReset; }},
        {98, "event tasks, not reset", [] { return EventQuestManager::isInit && !EventQuestManager::lastInitReset; }},
        {98, "gun trials", [] { return GunTrainManager::isInit; }},
    };
    manager->LoadToScene(SceneID::Map, "");
    manager->Begin();
    ASSERT_NE(dynamic_cast<FirstLoading*>(manager->currentLoading.get()), nullptr);
    RunAndCheck(works);
    // Comparing the whole list adds what the rows cannot see: no model is loaded twice, none
    // besides these three, and the order is that of steps 81 to 83.
    EXPECT_EQ(ZombiePartModelData::loadedModels, (std::vector<std::string>{"Homeless", "Machinist", "Policeman"}));
}

namespace {

// A bundle without content. The tests only ask whether this very object arrives in KSystem, so it
// finds nothing for any name.
struct EmptyBundle : engine::IResourceProvider
{
    std::optional<std::string> Find(std::string_view) override { return std::nullopt; }
};

} // namespace

// The suffix from the profile goes between the name and the extension; an empty one leaves the
// plain name.
TEST_F(LoadingStepsTest, TheEventBundleIsNamedWithTheEventsSuffix)
{
    EXPECT_EQ(GetUrlEventBundle(*system), "EventBundles.kxobj");
    system->userData.lazyEventCDNSuffix = "_halloween";
    EXPECT_EQ(GetUrlEventBundle(*system), "EventBundles_halloween.kxobj");
}

// Two phases: the downloads first fill the cache, then a boot loading has to pick both bundles up
// from there.
TEST_F(LoadingStepsTest, CachedEventBundlesAreLoadedAtStepsThreeAndFive)
{
    DownloadManager& downloads = DownloadManager::Instance();
    // The download manager is a single shared instance, so it is cleared here and again at the end
    // to keep the cached bundles out of other tests.
    downloads.Reset();
    auto bundle = std::make_shared<EmptyBundle>();
    // The callback holds its own share of the bundle and returns the same object for either name,
    // which is what makes the pointer comparisons below possible.
    downloads.Init({"EventBundles.kxobj", "EventMultiBundles.kxobj"}, [bundle](std::string_view) { return bundle; });
    // An earlier download put both in the cache.
    for (const char* name : {"EventBundles.kxobj", "EventMultiBundles.kxobj"}) {
        auto request = std::make_shared<BundleRequest>();
        request->fileName = name;
        // The tracking component only lends itself to run the routine; any live component of the
        // world would serve.
        tracking->StartRoutine(downloads.Download(request));
    }
    // One download at a time: each takes a frame after it starts.
    for (int frame = 0; frame < 4; ++frame)
        world.Step(kFrame);
    // Only the first name is checked here. The second is covered by the comparison of
    // multiEventBundle after the loading.
    ASSERT_TRUE(downloads.IsBundleCached("EventBundles.kxobj"));

    manager->LoadToScene(SceneID::Map, "");
    manager->Begin();
    // Eight frames run steps 0 to 7, so both step 3 and step 5 are behind.
    for (int step = 0; step < 8; ++step)
        world.Step(kFrame);
    EXPECT_EQ(system->eventBundle, bundle);
    EXPECT_EQ(system->multiEventBundle, bundle);
    downloads.Reset();
}

// The counterpart of the cached case: with nothing downloaded the steps pass and both links stay
// null.
TEST_F(LoadingStepsTest, WithoutTheEventBundlesStepsThreeAndFiveLoadNothing)
{
    manager->LoadToScene(SceneID::Map, "");
    manager->Begin();
    // Six frames run steps 0 to 5, the last of them being the second bundle's step.
    for (int step = 0; step < 6; ++step)
        world.Step(kFrame);
    EXPECT_EQ(system->eventBundle, nullptr);
    EXPECT_EQ(system->multiEventBundle, nullptr);
}

// The map loading mostly takes things down, so the test first builds everything a battle leaves
// and then watches each piece go at its step.
TEST_F(LoadingStepsTest, EveryMapStepDoesItsWork)
{
    // An active scene other than the splash makes the map request end in MapLoading.
    engine::Scene* battle = world.CreateScene(2, "Hospital");
    world.SetSceneLoaded(battle, true);
    world.SetActiveScene(battle);

    // What the last battle left: a pooled zombie, an arrow, meshes and explorers in their pools,
    // the bullet-cam projectile with its camera, and every animation table.
    engine::GameObject* sys = world.CreateObject("System");
    // Hangs below "System" and is not linked to KSystem here. The check for step 1 also wants
    // system->zombilePool to point at this component, so the loading has to find it itself.
    engine::GameObject* poolGO = world.CreateObject("ZombiePoolManager");
    poolGO->transform()->SetParent(sys->transform(), false);
    ZombiePoolManager* zombies = poolGO->AddComponent<ZombiePoolManager>();
    engine::SpawnPool* zombieSpawns = world.CreateObject("Zombie")->AddComponent<engine::SpawnPool>();
    zombies->pool = zombieSpawns;
    zombieSpawns->Spawn(*world.CreateObject("Zombie"));

    engine::SpawnPool* effects = world.CreateObject("EffectPool")->AddComponent<engine::SpawnPool>();
    EffectPoolManager::pool = effects;
    engine::GameObject* arrowTemplate = world.CreateObject("Arrow");
    // Listed in the static arrows as well as spawned, since step 1 is expected to return the
    // arrows to the pool.
    engine::Ref<engine::GameObject> arrow = effects->Spawn(*arrowTemplate);
    EffectPoolManager::arrows.push_back(arrow);
    engine::GameObject* bulletTemplate = world.CreateObject("SniperBullet");
    engine::GameObject* bullet = effects->Spawn(*bulletTemplate);
    engine::GameObject* bulletCam = world.CreateObject("Camera");
    bulletCam->transform()->SetParent(bullet->transform(), false);
    // Takes the bullet out of the pool's hierarchy, so that finding it below the pool at the end
    // proves it was put back.
    bullet->transform()->SetParent(nullptr, true);
    system->sniperBullet = bullet;
    // A Ref turns empty when its object is destroyed, which a plain pointer could not show. Step
    // 21 has to destroy the camera while the bullet itself is only despawned.
    engine::Ref<engine::GameObject> camRef = bulletCam;

    // Builds a pool holding one spawned object and stores its holder in the given KSystem link. An
    // empty pool would already pass the "emptied" checks before the loading.
    auto makePool = [this](const char* name, engine::Ref<engine::GameObject>& link) {
        engine::GameObject* holder = world.CreateObject(name);
        engine::SpawnPool* pool = holder->AddComponent<engine::SpawnPool>();
        pool->Spawn(*world.CreateObject(std::string(name) + "Item"));
        link = holder;
        return pool;
    };
    engine::SpawnPool* meshes = makePool("MeshPool", system->meshPool);
    engine::SpawnPool* explorers = makePool("ExplorerPool", system->explorerPool);

    // SetUp removed the loader, so a new one is made and filled completely; a table that was never
    // loaded would count as unloaded from the start.
    system->animLoader = std::make_unique<AnimationLoader>();
    AnimationLoader* anim = system->animLoader.get();
    anim->LoadAllVariables();
    anim->LoadAllAnimation();
    anim->LoadAllStates();
    anim->LoadAllTransitions();

    // Tables go in the reverse of the order they were loaded in: transitions at 20, states at 30,
    // clips at 40. The lambdas refer to locals of this test, which outlive the run.
    const std::vector<StepWork> works = {
        {1, "arrow despawned", [&] { return !effects->IsSpawned(arrow.Get()); }},
        {1, "zombie pool cleared", [&] { return zombieSpawns->Spawned().empty() && system->zombilePool.Get() == zombies; }},
        {2, "mesh pool emptied", [&] { return meshes->Spawned().empty(); }},
        {3, "explorer pool emptied", [&] { return explorers->Spawned().empty(); }},
        {20, "transitions unloaded", [&] { return !anim->transitionsLoaded; }},
        {21, "bullet camera gone, bullet despawned", [&] { return !camRef && !effects->IsSpawned(bullet); }},
        {30, "states unloaded", [&] { return !anim->statesLoaded; }},
        {40, "clips unloaded", [&] { return !anim->animationsLoaded; }},
        {99, "map requested", [&] { return system->gameNextState == GameState::GAME_STATE_MAP; }},
    };
    manager->LoadToScene(SceneID::Map, "");
    manager->Begin();
    ASSERT_NE(dynamic_cast<MapLoading*>(manager->currentLoading.get()), nullptr);
    RunAndCheck(works);
    EXPECT_TRUE(anim->variablesLoaded); // the variables stay for the next battle
    // The bullet was detached above, so this parent can only come from the despawn at step 21.
    EXPECT_EQ(bullet->transform()->parent(), effects->transform());
}
