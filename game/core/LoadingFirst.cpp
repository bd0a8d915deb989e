/*
 * Brings the game up from the splash scene: effects and sounds, configuration, event bundles,
 * animation data, zombie materials and parts, then the map scene and the quest managers.
 * LoadingManager calls FrameUpdate with one step a frame, and numbers without a case pass as empty
 * frames. The steps lean on their order: the animation loader made at 10 is kept in KSystem and
 * used from 11 to 13, and the map is loaded at 95 before the game state changes at 98. Parts that
 * may be absent are checked first, so their step then does nothing.
 */
#include "game/core/LoadingFirst.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneLoader.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/SoundManager.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingManager.h"
#include "game/data/ConfigManager.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/server/downloads/Downloads.h"
#include "game/enemies/AnimationLoader.h"
#include "game/enemies/ZombieModelData.h"
#include "game/events/GunTrainManager.h"
#include "game/events/LazyEventController.h"
#include "game/map/ControlMap2D.h"
#include "game/profile/GunWear.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/progress/EventQuestManager.h"
#include "game/quests/progress/KAchievementManager.h"
#include "game/quests/QuestManager.h"
#include "game/services/GPGSManager.h"
#include "game/ui/GuiManager.h"

namespace {

// The step the first loading is at goes to the log: the loading screen is no place for the
// program's own names.
void LoadingStep(const char* name)
{
    engine::Log::Debug("first loading: {}", name);
}

} // namespace

void FirstLoading::FrameUpdate(int step)
{
    // Recorded before the work, which tells the manager that this step has had its turn.
    currentStep(step);
    KSystem* system = KSystem::instance();
    // Read before the switch, so it is still null during the step that first creates the loader.
    // Step 10 therefore goes through system->animLoader, and this pointer serves from step 11 on.
    AnimationLoader* anim = system ? system->animLoader.get() : nullptr;
    switch (step) {
    case 1:
        LoadingStep("Effect  Init");
        paramX = 1.0f; // the zero-length tween that warms the tweening library up
        EffectPoolManager::InitAllResource();
        LoadingStep("Sound  Init");
        SoundManager::InitAllResource();
        break;
    case 2:
        LoadingStep("Config  Init");
        // The configuration is set up before the enter-game trigger is called and before the later
        // steps run.
        ConfigManager::instance().Init();
        if (system)
            system->CallEnterGameTrigger();
        break;
    case 3:
        // The event bundle is fetched for an event the live settings switched on (or kept from
        // before).
        if (system && (HasEventBundle(*system) || LazyEventController::isValidEventTime()))
            LoadEventBundle(*system);
        break;
    case 5:
        if (system && HasMonkeyEventBundle(*system))
            LoadMonkeyEventBundle(*system);
        break;
    case 8:
        BundleUtil::LoadGloveDefault();
        BundleUtil::LoadDefaultConfig();
        break;
    case 9:
        if (system)
            CheckToUseSpecificWeaponConfig(*system);
        break;
    case 10:
        LoadingStep("AnimLoader LoadAllVariables");
        // An existing loader is kept; only its variables are loaded again.
        if (system && !system->animLoader)
            system->animLoader = std::make_unique<AnimationLoader>();
        if (system)
            system->animLoader->LoadAllVariables();
        break;
    case 11:
        // Animations, states and transitions are loaded in this order over three frames; the map
        // loading unloads them in the reverse order.
        LoadingStep("AnimLoader LoadAllAnimation");
        if (anim)
            anim->LoadAllAnimation();
        break;
    case 12:
        LoadingStep("AnimLoader LoadAllStates");
        if (anim)
            anim->LoadAllStates();
        break;
    case 13:
        LoadingStep("AnimLoader LoadAllTransitions");
        if (anim)
            anim->LoadAllTransitions();
        break;
    case 20:
        LoadingStep("ZombieModelData Init");
        ZombieModelData::Init();
        break;
    case 26:
        LoadingStep("InitMaterial");
        ZombieModelData::InitMaterial();
        break;
    case 30:
        // The request is made only if the profile has isLoginGoogle set and the service is not
        // signed in already.
        if (system && system->userData.isLoginGoogle && !system->gPGSManager->IsSignedIn()) {
            LoadingStep("Signing in Google Play Game");
            system->gPGSManager->SignIn({}); // its answer is not used here
        }
        break;
    case 81:
        LoadingStep("Init Homeless Part");
        ZombiePartModelData::InitHomeless();
        break;
    case 82:
        LoadingStep("Init Machinist Part");
        ZombiePartModelData::InitMachinist();
        break;
    case 83:
        LoadingStep("Init Policeman Part");
        ZombiePartModelData::InitPoliceman();
        break;
    case 90:
        // Built now so their first opening on the map does not stall a frame.
        if (GuiManager* gui = GuiManager::Existing()) {
            // The returned screens are dropped on purpose: asking for one is what builds it.
            gui->GetLazyScreen(LazyScreen::guiQuest);
            gui->GetLazyScreen(LazyScreen::unlockItemUI);
            gui->GetLazyScreen(LazyScreen::battleEquip);
        }
        break;
    case 91:
        if (GuiManager* gui = GuiManager::instance())
            gui->kMessageBox();
        break;
    case 94:
        // The map object held by the GUI is initialised one step before its scene is loaded.
        if (GuiManager* gui = engine::FindObjectOfType<GuiManager>(true)) {
            if (ControlMap2D* map = gui->bigMap.Get())
                map->Init();
        }
        break;
    case 95:
        LoadingStep("Load Map");
        if (engine::SceneLoader* loader = engine::SceneLoader::Current())
            loader->LoadScene(static_cast<int>(SceneID::Map));
        break;
    case 98:
        LoadingStep("SwitchState MAP");
        // The state changes first, then achievements, quests, daily quests, event quests and gun
        // trials are initialised, all within this one frame. Steps 96 and 97 leave two empty
        // frames after the scene load.
        if (system)
            system->SwitchState(GameState::GAME_STATE_MAP);
        LoadingStep("Achievement Init");
        KAchievementManager::Init();
        LoadingStep("Quest Init");
        QuestManager::Init();
        if (DailyQuestManager* daily = system ? system->dailyQuestManager.Get() : nullptr)
            daily->Init(false);
        EventQuestManager::Init(false);
        if (GunTrainManager* trials = GunTrainManager::instance())
            trials->Init();
        break;
    // The last of the 100 steps, counted from 0. It clears the caption, and the manager finishes
    // on its next frame.
    case 99:
        manager->SetCaption("");
        break;
    default:
        break;
    }
}
