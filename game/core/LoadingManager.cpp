/*
 * Carries a change of scene from fade-out to fade-in. LoadToScene stores the target, dresses the
 * fade with a tip or the splash picture and hands this object to the transition, which calls back
 * Begin, IsFinished and End. Begin picks a loader and sets step to 0; FrameUpdate then runs one
 * step a frame until it sets endLoading, and End raises the events and drops the loader. The field
 * step ties this together: it is negative while nothing runs, and the progress methods read it
 * too.
 */
#include "game/core/LoadingManager.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingBattle.h"
#include "game/core/LoadingFirst.h"
#include "game/core/LoadingMap.h"
#include "game/core/LoadingTipCotroller.h"
#include "game/core/UILoadingController.h"
#include "game/data/ConfigLoadingTip.h"
#include "game/data/ConfigManager.h"
#include "game/tutorial/AutoPlay.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/LocalizeLabel.h"

SP_REGISTER_COMPONENT(LoadingManager, "LoadingManager", engine::Field("progressPanel", &LoadingManager::progressPanel),
                      engine::Field("touchToPlay", &LoadingManager::touchToPlay),
                      engine::Field("goTip", &LoadingManager::goTip),
                      engine::Field("loadingCamera", &LoadingManager::loadingCamera),
                      engine::Field("isReviewZombies", &LoadingManager::isReviewZombies));

namespace {

// An empty reference is skipped, so callers need not check whether the scene supplied the object.
void SetActive(const engine::Ref<engine::GameObject>& go, bool active)
{
    if (engine::GameObject* o = go.Get())
        o->SetActive(active);
}

LoadingTipCotroller* TipController(const LoadingManager& manager)
{
    if (engine::GameObject* tip = manager.goTip.Get())
        return tip->GetComponentInChildren<LoadingTipCotroller>(true);
    return nullptr;
}

// Called when the touch prompt appears and when a loading ends, the moments at which auto play may
// have something new to do.
void ReplanAutoPlay()
{
    if (KSystem* system = KSystem::instance())
        system->autoPlay()->CheckNewAction();
}

} // namespace

// The event exists from the start and End replaces it without leaving it null, so a battle loader
// can subscribe while it is being built.
LoadingManager::LoadingManager() : OnLoadedBattle(std::make_unique<engine::Event<>>())
{
    // What the touch-to-play prompt's tap sends.
    RegisterMessage<LoadingManager>("OnTouchToPlay", &LoadingManager::OnTouchToPlay);
}
LoadingManager::~LoadingManager() = default;

void LoadingManager::OnFirstFrame()
{
    // The label is taken from the panel once; without a panel lbcaption stays empty.
    if (UILoadingController* panel = progressPanel.Get())
        lbcaption = panel->curLoadText;
}

void LoadingManager::SetCaption(const std::string& text)
{
    LocalizeLabel::SetText(lbcaption.Get(), text);
}

void LoadingManager::LoadToScene(SceneID scene, const std::string& inputSceneName)
{
    loadScene = scene;
    sceneName = inputSceneName;
    KSystem* system = KSystem::instance();
    if (system)
        system->curSceneID = scene;
    // Cleared before the transition starts, or IsFinished would still report the previous loading
    // as done.
    endLoading = false;

    if (TransitionManager* transition = TransitionManager::Instance()) {
        LoadingTipCotroller* tips = TipController(*this);
        // Stays null for the map, without a tip table, or when the table returns no record; each
        // of these leads to the splash picture.
        const ConfigLoadingTipRecord* record = nullptr;
        if (scene != SceneID::Map) {
            if (ConfigLoadingTip* table = ConfigManager::instance().configLoadingTip()) {
                LoadingTipBattle kind = LoadingTipBattle::Normal;
                if (system && system->missiontype == MissionType::AR)
                    kind = LoadingTipBattle::AR;
                else if (system && system->missiontype == MissionType::Trial)
                    kind = LoadingTipBattle::GunTrial;
                record = table->GetRecord(kind, engine::Random::Range(0, 100));
            }
        }
        engine::GameObject* fade = transition->fadingTexture.Get();
        if (record) {
            transition->SetFadingSprite("11-19-UI");
            if (tips)
                tips->MyEnable(record->ID);
            // The tip background fills a 3:4 screen from its centre.
            if (fade && transition->isScaleScreen34)
                fade->transform()->localPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
        } else {
            transition->SetFadingSprite("00Splash");
            if (tips)
                tips->MyDisable();
            // Only x is changed here, y and z stay. A map loading leaves the position as it was.
            if (fade && transition->isScaleScreen34 && scene != SceneID::Map) {
                engine::Vector3 position = fade->transform()->localPosition();
                position.x = -29.0f;
                fade->transform()->localPosition(position);
            }
        }
        SetActive(loadingCamera, true);
        transition->DoAction(this, true);
        SetActive(transition->GameLogo, true);
    }
    LoadingSceneStart.Invoke();
}

void LoadingManager::Begin()
{
    CDebug::Log(std::string("Load Scene ") + SceneIDName(loadScene));
    SetActive(goTip, true);
    // End marks that no scene is waiting, so no loader is chosen.
    if (loadScene == SceneID::End)
        return;
    if (UILoadingController* panel = progressPanel.Get()) {
        panel->gameObject()->SetActive(true);
        panel->SetObject(this);
        SetActive(touchToPlay, false);
        // The two flags are the stages of the touch gate; one left set would let this battle pass
        // its last step early.
        isReady = false;
        isReady2 = false;
    }
    ChooseLoader();
}

// Replaces the loader for loadScene. The old one is destroyed first, so for a scene without a
// loader currentLoading stays empty: FrameUpdate then does nothing and End raises no battle event.
void LoadingManager::ChooseLoader()
{
    currentLoading.reset();
    std::unique_ptr<Loading> loader;
    switch (loadScene) {
    case SceneID::Map: {
        engine::World* world = engine::World::Current();
        engine::Scene* active = world ? world->activeScene() : nullptr;
        // The splash scene being active means the game has just started. From anywhere else the
        // profile is saved before the map loader is made.
        if (active && active->buildIndex() == static_cast<int>(SceneID::Splash)) {
            loader = std::make_unique<FirstLoading>(this);
        } else {
            if (KSystem* system = KSystem::instance())
                system->SaveGameLocal();
            loader = std::make_unique<MapLoading>(this);
        }
        break;
    }
    case SceneID::Hospital:
    case SceneID::Bridge:
    case SceneID::Prison:
    case SceneID::Subway_Station:
    case SceneID::City_Corner:
    case SceneID::Slum:
    case SceneID::ARMap01:
    case SceneID::RailRoad:
    case SceneID::ChinaTown:
    case SceneID::ChinaTownView_2:
    case SceneID::Biolab:
        loader = BattleLoading::Create(this, loadScene, sceneName);
        break;
    default:
        // Splash and Harbour have no loader: finish at once rather than hang behind the fade.
        engine::Log::Warning("No loader for scene {}", SceneIDName(loadScene));
        loadScene = SceneID::End;
        endLoading = true;
        return;
    }
    currentLoading = std::move(loader);
    // Zero wakes FrameUpdate, which returns early while step is negative.
    step = 0;
}

void LoadingManager::FrameUpdate()
{
    if (!currentLoading || step < 0)
        return;
    const int count = currentLoading->numberLoadingSteps();
    // With 100 steps, 0 to 99 do the work and reaching 100 finishes in a frame of its own. The
    // loader is kept, because End still has to ask whether it was a battle.
    if (step >= count) {
        step = -1;
        loadScene = SceneID::End;
        endLoading = true;
        if (TransitionManager* transition = TransitionManager::Instance())
            SetActive(transition->GameLogo, false);
        return;
    }
    // Runs each step once: after step 99 currentStep is 99, and 99 < 99 is false on the frames
    // that wait there.
    if (currentLoading->currentStep() < step)
        currentLoading->FrameUpdate(step);

    // A battle stays on its last step until isReady and then isReady2 are set. The first comes
    // from the touch, or at once when a preview is due; the second from IsReadyPlay2, or from the
    // branch below when isReviewZombies is off.
    if (step == count - 1 && currentLoading->IsBattleLoading()) {
        engine::GameObject* touch = touchToPlay.Get();
        // The cast is unchecked, so a loader that answers true to IsBattleLoading must derive from
        // BattleLoading.
        auto* battle = static_cast<BattleLoading*>(currentLoading.get());
        if (!isReady) {
            if (battle->HasZombiePreview()) {
                if (touch) {
                    // A quarter turn about y puts the flat prompt edge-on, out of sight but still
                    // active, which the preview branch below requires.
                    touch->transform()->localRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
                    touch->SetActive(true);
                }
                isReady = true;
            } else {
                // Tested before the prompt is switched on, so auto play is asked when the prompt
                // appears and not on each waiting frame.
                if (touch && !touch->activeInHierarchy())
                    ReplanAutoPlay();
                if (touch) {
                    touch->transform()->localRotation(engine::Quaternion::Euler(0.0f, 0.0f, 0.0f));
                    touch->SetActive(true);
                }
            }
        } else if (isReady2) {
            ++step;
        } else if (!isReviewZombies) {
            isReady2 = true;
        } else if (touch && touch->activeSelf()) {
            battle->ShowZombiePreview();
            touch->SetActive(false);
            if (UILoadingController* panel = progressPanel.Get())
                panel->gameObject()->SetActive(false);
            SetActive(goTip, false);
        }
    } else {
        ++step;
    }
    if (UILoadingController* panel = progressPanel.Get())
        panel->UpdateAll();
}

// Only sets the flag; the next FrameUpdate acts on it.
void LoadingManager::OnTouchToPlay()
{
    isReady = true;
    // The sniper tutorial starts at the touch of a China Town battle once it is due.
    KSystem* system = KSystem::instance();
    if (system && system->IsChinaTownMap() && KTutorialManager::IsActiveTutorialSniper()) {
        KTutorialManager::isActiveTutorial3 = true;
        system->userData.tutorialStep3Active = true;
    }
}

void LoadingManager::End()
{
    if (UILoadingController* panel = progressPanel.Get()) {
        panel->SetObject(nullptr);
        panel->gameObject()->SetActive(false);
        SetActive(touchToPlay, false);
        isReady = false;
        isReady2 = false;
    }
    LoadingSceneEnd.Invoke();
    if (currentLoading && currentLoading->IsBattleLoading()) {
        // Each subscription fires once: the event is replaced by an empty one before it runs,
        // so handlers that subscribe again wait for the next battle.
        std::unique_ptr<engine::Event<>> fired = std::exchange(OnLoadedBattle, std::make_unique<engine::Event<>>());
        fired->Invoke();
    }
    // The loader has to outlive the event above, since its subscription calls back into that very
    // object.
    currentLoading.reset();
    SetActive(goTip, false);
    SetActive(loadingCamera, false);
    ReplanAutoPlay();
}

// The running step counts as done: step 49 of 100 gives 0.5 and step 99 gives 1. Without a loader
// the count is 0, so a step of 0 or more skips the division and returns 1.
float LoadingManager::GetProgress()
{
    if (step < 0)
        return 0.0f;
    const int count = currentLoading ? currentLoading->numberLoadingSteps() : 0;
    if (step < count)
        return static_cast<float>(step + 1) / static_cast<float>(count);
    return 1.0f;
}

// Finished shows only briefly, from the step reaching the count until FrameUpdate sets it back to
// -1, which reads as Pending again.
ProgressableStatus LoadingManager::GetProgressStatus()
{
    if (step < 0)
        return ProgressableStatus::Pending;
    const int count = currentLoading ? currentLoading->numberLoadingSteps() : 0;
    return step < count ? ProgressableStatus::Running : ProgressableStatus::Finished;
}
