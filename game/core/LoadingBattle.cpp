/*
 * Runs the loading steps that battles share and starts the battle once loading has ended.
 * LoadingManager passes in one step number a frame; a switch handles the fixed steps, and a table
 * then handles those that prepare a zombie model. Work is tied to the number alone, so battle data
 * (60) and waves (61) come before the models (73 to 90), and the battle's start (92) comes after
 * them. The constructor subscribes OnLoadedBattle to the manager's event, which is how control
 * returns here after the last step.
 */
#include "game/core/LoadingBattle.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "engine/fx/Light.h"
#include "game/battle/BattleLoaders.h"
#include "game/battle/BattleScene.h"
#include "game/battle/Gameplay.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/enemies/preview/UiZombie3DController.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingManager.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/events/EventZombieDress.h"
#include "game/player/hud/BattleHud.h"
#include "game/profile/EventStatics.h"

namespace {

// Without a KSystem the mission counts as Normal, so the Endless, AR and Frankenstein cases below
// stay off.
MissionType Kind()
{
    KSystem* system = KSystem::instance();
    return system ? system->missiontype : MissionType::Normal;
}

void Caption(LoadingManager* manager, const std::string& text)
{
    if (manager)
        manager->SetCaption(text);
}

// One row ties a loading step to one zombie model and says when the model is worth preparing.
struct ModelStep
{
    int step;
    int model;
    // When set, the mode alone is enough, even if the battle reports no spawns of this model.
    bool endlessToo; // Endless counts
    bool arToo;      // AR counts
    const char* caption;
};

// Steps 87 to 89 are left out because the switch in FrameUpdate uses them. The second number is
// cast to ZombieModel, so it must follow that enum's values; it need not rise with the step, as 82
// with model 15 shows.
constexpr ModelStep kModelSteps[] = {
    {73, 1, true, false, "Init Zombie Homeless"},    {74, 6, false, false, "Init Zombie Spider"},
    {75, 9, false, false, "Init Zombie Rocky"},      {76, 13, true, true, "Init Zombie Dog"},
    {77, 14, true, true, "Init Zombie Machinist"},   {78, 16, true, true, "Init Zombie Venom"},
    {79, 17, true, true, "Init Zombie Policeman"},   {81, 18, true, true, "Init Zombie Boomer"},
    {82, 15, true, true, "Init Zombie Desmodus"},    {83, 19, false, false, "Init Zombie Troll"},
    {84, 20, true, true, "Init Zombie Toad"},        {85, 21, false, false, "Init Zombie Butcher"},
    {86, 22, false, false, "Init Zombie Scientist"}, {90, 23, false, false, "Init Zombie Chief"},
};

} // namespace

BattleLoading::BattleLoading(LoadingManager* owner, SceneID target, std::string name, int steps)
    : Loading(owner, steps), scene(target), sceneName(std::move(name))
{
    // The manager swaps in a new event after each battle loading, so each loader has to subscribe
    // for itself when it is built.
    if (owner && owner->OnLoadedBattle)
        loadedSub_ = owner->OnLoadedBattle->Subscribe([this] { OnLoadedBattle(); });
}

BattleLoading::~BattleLoading() = default;

std::unique_ptr<Loading> BattleLoading::Create(LoadingManager* owner, SceneID scene, const std::string& sceneName)
{
    return CreateBattleLoader(owner, scene, sceneName);
}

// The manager asks this while it holds the last step, to choose between the preview and the plain
// touch prompt.
bool BattleLoading::HasZombiePreview() const
{
    return UiZombie3DController::HasDuePreview();
}

void BattleLoading::ShowZombiePreview()
{
    UiZombie3DController::ShowDuePreview();
}

void BattleLoading::FrameUpdate(int step)
{
    KSystem* system = KSystem::instance();
    const bool low = engine::Device::Current().performanceLevel == engine::PerformanceLevel::Low;
    switch (step) {
    case 1:
        if (system) {
            // Both flags are cleared so that nothing left from an earlier battle counts during
            // loading; OnLoadedBattle sets isGameStarted again.
            system->isGameStarted = false;
            system->isGameEnded = false;
        }
        break;
    case 59:
        Caption(manager, "Scene optimization");
        // On a low performance device the light found by this exact object name is switched off,
        // and a flat grey ambient light is set in its place.
        if (low) {
            if (engine::World* world = engine::World::Current())
                if (engine::GameObject* light = world->FindObject("Directional light"))
                    light->SetActive(false);
            engine::RenderSettings::Current().ambientLight = engine::Color(0.68f, 0.68f, 0.68f, 1.0f);
        }
        break;
    case 60:
        Caption(manager, "Init Battle Data");
        if (Gameplay* battle = Gameplay::Find())
            battle->InitBattleData();
        break;
    case 61:
        Caption(manager, "Init Zombie Waves");
        if (Gameplay* battle = Gameplay::Find())
            battle->InitZombieWaves();
        break;
    case 71:
        Caption(manager, "Clear zombie templates not needed");
        if (ZombiePoolManager* pool = ZombiePoolManager::Current())
            pool->ClearZombiePrefabs();
        break;
    case 72:
        Caption(manager, "Unload unsued assets");
        break;
    // Written above 87 to 89 but run after them, and after the last model at 90. The argument is
    // false for Endless and true for the other missions.
    case 91:
        if (ZombiePoolManager* pool = ZombiePoolManager::Current())
            pool->LoadZombiePrefabs(Kind() != MissionType::Endless);
        break;
    // The event's zombie equipment, zombie skins and the boss event's skins, each loaded once.
    case 87:
        if (EventStatics::EVENT_EQUIP_FOR_ZOMBIE)
            BundleUtil::LoadZombieEventEquipData();
        break;
    case 88:
        if (EventStatics::EVENT_SKIN_FOR_ZOMBIE)
            BundleUtil::LoadZombieSkinData();
        break;
    case 89:
        if (Kind() == MissionType::Frankenstein)
            EventZombieDress::LoadFrankensteinSkinData();
        break;
    case 92:
        Caption(manager, "Start Init Battle");
        if (Gameplay* battle = Gameplay::Find())
            battle->StartInitBattle();
        break;
    case 93:
        Caption(manager, "Cooling down...");
        break;
    default:
        break;
    }
    for (const ModelStep& model : kModelSteps) {
        if (model.step != step)
            continue;
        Gameplay* battle = Gameplay::Find();
        const MissionType kind = Kind();
        const bool maySpawn = battle && battle->MaxZombieSpawnInBattle(model.model) > 0;
        // With no spawns reported, the row of step 73 still runs in Endless but not in AR, and the
        // row of step 74 runs in neither.
        const bool runs =
            maySpawn || (model.endlessToo && kind == MissionType::Endless) || (model.arToo && kind == MissionType::AR);
        if (runs) {
            Caption(manager, model.caption);
            ZombieModelData::InitBattleModel(static_cast<ZombieModel>(model.model));
        }
    }
    // The manager compares this number with its own step; without it the last step would run again
    // on each frame spent waiting for the touch.
    currentStep(step);
}

void BattleLoading::OnLoadedBattle()
{
    KSystem* system = KSystem::instance();
    if (system) {
        system->ResumeGame();
        system->isGameStarted = true;
        system->isGameEnded = false;
    }
    battlescene::DeactivateEquipScreen();
    // The whole HUD hides as the cut scenes hide it (MainUIEvent.VisibleAll), so the cut scene's
    // end, or the start without one, shows it again.
    battlehud::VisibleAll(false);
    // The first wave is started from here only when there is no cut scene manager; otherwise
    // StartCutScene takes over.
    if (CutSceneManager* cutScenes = CutSceneManager::instance()) {
        cutScenes->StartCutScene();
    } else if (Gameplay* battle = Gameplay::Find()) {
        // A scene without a cut scene leads straight into the first wave.
        battle->SpawnZombieImmediately();
        battle->ShowGuiCooldown();
    }
}
