/*
 * Carries out a battle scene's loading one numbered step at a time. CreateBattleLoader picks the
 * loader for a scene. That loader's FrameUpdate runs the base class's work for the step first,
 * then passes the same step to RunBattleSceneStep with its own table of scene settings. The table
 * decides what differs between scenes, while the order of the steps is shared. Progress goes only
 * to the debug log, and a manager that is absent is skipped, so the loading still moves on to the
 * next step.
 */
#include "game/battle/BattleLoaders.h"

#include "engine/log/Log.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "engine/scene/SceneLoader.h"
#include "game/battle/BattleScene.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingManager.h"
#include "game/enemies/body/KRoute.h"
#include "game/enemies/kinds/ZombieTroll.h"
#include "game/player/BattlePlayer.h"
#include "game/results/Gift.h"

namespace {

void InitCutScene()
{
    if (CutSceneManager* manager = CutSceneManager::instance())
        manager->Init();
}

// The step a battle's loading is at goes to the log, not to the loading screen: its names are the
// program's own.
void Caption(BattleLoading& loader, const std::string& text)
{
    (void)loader;
    engine::Log::Debug("battle loading: {}", text);
}

// Gives the name priority over the index. The loaders made by the macro below pass an empty name,
// so they load by index, while the railroad and China Town loaders pass the name they were built
// with. With no current scene loader nothing is loaded.
void LoadScene(int index, const std::string& name)
{
    engine::SceneLoader* scenes = engine::SceneLoader::Current();
    if (!scenes)
        return;
    // A name the build list does not hold loads the scene's own index rather than leaving the
    // loading without a scene.
    if (name.empty() || scenes->GetBuildIndexByName(name) < 0)
        scenes->LoadScene(index);
    else
        scenes->LoadScene(name);
}

} // namespace

void RunBattleSceneStep(BattleLoading& loader, const BattleSceneSteps& steps, int step, const std::string& sceneName)
{
    switch (step) {
    case 50:
        Caption(loader, steps.loadCaption);
        LoadScene(steps.sceneIndex, sceneName);
        break;
    case 51:
        // A null object name, as in the Hospital table, skips this step on every device. The
        // object is looked up by name in the world, so this has to come after the load at step 50.
        if (steps.lowDeviceObject && engine::Device::Current().performanceLevel == engine::PerformanceLevel::Low)
            if (engine::World* world = engine::World::Current())
                if (engine::GameObject* heavy = world->FindObject(steps.lowDeviceObject))
                    heavy->SetActive(false);
        break;
    case 94:
        // Of the tables in this file only the Prison one turns this on; for the other scenes step
        // 94 does nothing beyond the base's work.
        if (steps.trollRoutes) {
            Caption(loader, "TrollRoute Init");
            if (TrollRouteManager* routes = TrollRouteManager::instance())
                routes->Init();
        }
        break;
    case 95:
        Caption(loader, "ColliderWallGroup Init");
        battleplayer::InitColliderWalls();
        break;
    case 96:
        Caption(loader, "Hole Init");
        battlescene::InitHoles();
        break;
    case 97:
        Caption(loader, "CrawlRoute Init");
        if (CrawlRouteManager* routes = CrawlRouteManager::instance())
            routes->Init();
        // The cut scene is set up at 97 or at 98, never at both, because a table holds a single
        // step number. Bridge has 98, so its cut scene waits for the fly routes and the gift
        // routes; the other tables have 97 and need only the crawl routes. Any other number would
        // leave the cut scene without its Init here.
        if (steps.cutSceneStep == 97)
            InitCutScene();
        break;
    case 98:
        Caption(loader, "FlyRoute Init");
        if (FlyRouteManager* routes = FlyRouteManager::instance())
            routes->Init();
        // The lucky gifts start flying their routes with the battle.
        if (GiftRouteManager* gifts = engine::FindObjectOfType<GiftRouteManager>(true))
            gifts->Init();
        if (steps.cutSceneStep == 98)
            InitCutScene();
        break;
    case 99:
        // The switch comes last because the routes, walls, holes and cut scene are set up in steps
        // 94 to 98, and the action state should find them ready.
        Caption(loader, "SwitchState ACTION PHRASE");
        if (KSystem* system = KSystem::instance())
            system->SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
        Caption(loader, "");
        break;
    default:
        break;
    }
}

// Defines the settings table, constructor and FrameUpdate of one loader. The table is taken as
// variable arguments because the preprocessor splits a braced list at its commas. The constructor
// ignores the scene id it is given and hands the base the fixed Id, so the default argument in the
// class declaration has no effect on which scene is loaded.
#define SP_BATTLE_LOADER_BODY(Name, Id, ...)                                                                           \
    const BattleSceneSteps Name::steps = __VA_ARGS__;                                                                  \
    Name::Name(LoadingManager* owner, SceneID, std::string name) : BattleLoading(owner, Id, std::move(name)) {}        \
    void Name::FrameUpdate(int step)                                                                                   \
    {                                                                                                                  \
        BattleLoading::FrameUpdate(step);                                                                              \
        RunBattleSceneStep(*this, steps, step, {});                                                                    \
    }

// Each row reads: caption, scene index, object to switch off on weak devices, troll routes, cut
// scene step. Bridge, for example, loads scene 3, switches off "EF" at step 51 on a
// low-performance device and sets up its cut scene at step 98.
SP_BATTLE_LOADER_BODY(HospitalLoading, SceneID::Hospital, {"Load Hospital", 2, nullptr, false, 97})
SP_BATTLE_LOADER_BODY(BridgeLoading, SceneID::Bridge, {"Load Bridge", 3, "EF", false, 98})
SP_BATTLE_LOADER_BODY(PrisonLoading, SceneID::Prison, {"Load Prison", 4, nullptr, true, 97})
SP_BATTLE_LOADER_BODY(TrainStationLoading, SceneID::Subway_Station, {"Load Subway", 5, "TestEffect", false, 97})
SP_BATTLE_LOADER_BODY(CityCornerLoading, SceneID::City_Corner, {"Load City Corner", 6, nullptr, false, 97})
SP_BATTLE_LOADER_BODY(SlumLoading, SceneID::Slum, {"Load Slumdog", 7, "EF", false, 97})
SP_BATTLE_LOADER_BODY(ARLoading, SceneID::ARMap01, {"Load Slumdog", 8, "EF", false, 97})
SP_BATTLE_LOADER_BODY(BiolabLoading, SceneID::Biolab, {"Load Biolab", 12, "EF", false, 97})
#undef SP_BATTLE_LOADER_BODY

RailRoadLoading::RailRoadLoading(LoadingManager* owner, std::string name)
    : BattleLoading(owner, SceneID::RailRoad, std::move(name))
{}

void RailRoadLoading::FrameUpdate(int step)
{
    BattleLoading::FrameUpdate(step);
    static const BattleSceneSteps steps{"Load RailRoad", 9, nullptr, false, 97};
    RunBattleSceneStep(*this, steps, step, sceneName);
}

// The one id is used twice: as the SceneID given to the base and, kept as a number, as the scene
// index to load when the name can't be used.
ChinaTownLoading::ChinaTownLoading(LoadingManager* owner, int id, std::string name)
    : BattleLoading(owner, static_cast<SceneID>(id), std::move(name)), sceneID(id)
{}

void ChinaTownLoading::FrameUpdate(int step)
{
    BattleLoading::FrameUpdate(step);
    // Built on each call, not static as in the railroad loader, because the index depends on this
    // object's sceneID. A static table would keep the id of the first loader that ran.
    const BattleSceneSteps steps{"Load ChinaTown", sceneID, "EF", false, 97};
    RunBattleSceneStep(*this, steps, step, sceneName);
}

// The caller owns the returned loader and must check for nullptr. Only the railroad and China Town
// loaders receive sceneName; for the other scenes it is dropped.
std::unique_ptr<Loading> CreateBattleLoader(LoadingManager* owner, SceneID scene, const std::string& sceneName)
{
    switch (scene) {
    case SceneID::Hospital:
        return std::make_unique<HospitalLoading>(owner);
    case SceneID::Bridge:
        return std::make_unique<BridgeLoading>(owner);
    case SceneID::Prison:
        return std::make_unique<PrisonLoading>(owner);
    case SceneID::Subway_Station:
        return std::make_unique<TrainStationLoading>(owner);
    case SceneID::City_Corner:
        return std::make_unique<CityCornerLoading>(owner);
    case SceneID::Slum:
        return std::make_unique<SlumLoading>(owner);
    case SceneID::ARMap01:
        return std::make_unique<ARLoading>(owner);
    case SceneID::RailRoad:
        return std::make_unique<RailRoadLoading>(owner, sceneName);
    case SceneID::ChinaTown:
    case SceneID::ChinaTownView_2:
        // Both China Town scenes share one class, and the value of the enumerator itself becomes
        // the scene index.
        return std::make_unique<ChinaTownLoading>(owner, static_cast<int>(scene), sceneName);
    case SceneID::Biolab:
        return std::make_unique<BiolabLoading>(owner);
    default:
        return nullptr;
    }
}
