// The application life-cycle: going to the background and back, the hard pause of the game
// clock, the soft pause while full-screen ads cover the game, quitting, restarting in the same
// process, the played-minutes account and the boosts given back when a battle never started.
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Time.h"
#include "game/analytics/TrackingManager.h"
#include "game/battle/BattleEquip.h"
#include "game/battle/PauseGameUI.h"
#include "game/battle/SoundManager.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/core/CDebug.h"
#include "game/core/GlobalData.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigTutorial.h"
#include "game/map/MapFlags.h"
#include "game/player/ReviveUI.h"
#include "game/player/ReviveUIController.h"
#include "game/profile/ProfileSave.h"
#include "game/results/ControlTimingGift.h"
#include "game/server/ServerConfigManager.h"
#include "game/server/ServerTime.h"
#include "game/services/AdsManager.h"
#include "game/services/FacebookEventManager.h"
#include "game/services/IronSourceManager.h"
#include "game/services/TapjoyManager.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/PriceType.h"
#include "platform/offerwall/OfferWalls.h"

namespace {

constexpr int kNoticeTitle = 5178;
constexpr int kExitTitle = 3003;
constexpr int kExitCaption = 3004;

int EndStepOf(ConfigTutorial* table)
{
    return table ? table->GetEndTuto() : 1;
}

// The revive dialog's automatic-death countdown: stopped (false) or restarted (true).
void ReviveCountdown(bool run)
{
    GuiManager* gui = GuiManager::Existing();
    ReviveUIController* controller = gui ? gui->reviveUIController.Get() : nullptr;
    if (ReviveUI* dialog = controller ? controller->reviveUI.Get() : nullptr)
        dialog->SetAutoDie(run);
}

} // namespace

bool KSystem::IsFirstTutorialDone() const
{
    return userData.tutorialStep >= EndStepOf(ConfigManager::instance().configTutorial());
}

void KSystem::AddPlaySpan(bool store)
{
    const float now = engine::Time::realtimeSinceStartup();
    const double elapsed = static_cast<double>(now - realTimeStartPlayingGame);
    // Whole minutes with the default rounding of the FPU: to nearest, a half to the even one.
    const double minutes = elapsed > 0.0 ? std::nearbyint(elapsed / 60.0) : 0.0;
    playingTimeInMin += static_cast<int64_t>(minutes);
    realTimeStartPlayingGame = now;
    if (store)
        engine::KeyValueStore::Current().SetString("playingTimeInMin", std::to_string(playingTimeInMin));
}

// ---- background and focus --------------------------------------------------------------------

void KSystem::OnAppPause(bool pauseStatus)
{
    isGamePaused = pauseStatus;
    // The ad network hears of every pause notice.
    AdsManager* ads = AdsManager::Existing();
    if (IronSourceManager* network = ads ? ads->irsManager.Get() : nullptr)
        network->OnApplicationPause(pauseStatus);

    if (pauseStatus) {
        CDebug::Log("Call game pause !!!");
        ConfigManager& config = ConfigManager::instance();
        const bool firstTutorialOver = IsFirstTutorialDone() || !isShowFirstPlay;
        const bool sniperTutorialOver =
            userData.tutorialStep3 >= EndStepOf(config.configTutorialSniper()) || !KTutorialManager::isActiveTutorial3;
        const bool cutScene = CutSceneManager::isPlayingCutScene;
        if (gameCurState() == GameState::GAME_STATE_ACTION_PHRASE && isGameStarted && !isGameEnded &&
            !isGameAskRevive && firstTutorialOver && sniperTutorialOver && !cutScene) {
            if (GuiManager* gui = GuiManager::Existing())
                if (auto* pause = engine::FindObjectOfType<PauseGameUIController>(true))
                    gui->Show(pause);
            // Straight into the menu: the frame step sees no pending change and runs no entry.
            gameNextState = GameState::GAME_STATE_IGM;
            gameOldState = gameCurState();
            gameCurState(GameState::GAME_STATE_IGM);
        }
        AddPlaySpan(true);
        PauseGame();
        if (GuiManager* gui = GuiManager::Existing(); gui && gui->bigMap)
            mapflags::ResetScanner();
        // A phone may end an app in the background without another word: keep what was
        // played. The guarded save decides whether now is a time to write.
        SaveGame(*this);
        return;
    }

    CDebug::Log("Call game resume !!!");
    realTimeStartPlayingGame = engine::Time::realtimeSinceStartup();
    // Ask the game server for the time again, when the live settings hold one.
    if (ServerConfigManager::HaveServerTime)
        GetServerTimeOnly(*this);
    // The in-game menu (shown, or about to be) keeps the clock stopped: the player resumes
    // from the pause screen.
    const GameState state = gameCurState();
    if (state != GameState::GAME_STATE_IGM && state != GameState::GAME_STATE_NONE &&
        gameNextState != GameState::GAME_STATE_IGM)
        engine::Time::timeScale(curTimeScale);
    // The casino waited for a spin's video: the wait ends and the wheels see again whether a
    // video spin can be offered.
    if (ControlTimingGift::isRunVideoSpin) {
        ControlTimingGift::isRunVideoSpin = false;
        for (ControlTimingGift* wheel : engine::FindObjectsOfType<ControlTimingGift>(true))
            wheel->CheckVideoSpin();
    }
    FacebookEventManager::RecheckLikeOnResume();
    // The first offer wall is asked for what was earned meanwhile.
    if (TapjoyManager::IsInstanceValid() && platform::BalanceOfferWall::Current().IsConnected())
        TapjoyManager::instance()->RequestBalance();
    // The phone's navigation bar is hidden again on Android only; there is none here.
}

void KSystem::OnAppFocus(bool focusStatus)
{
    // Android hides its navigation bar again on every focus notice; there is none here.
    (void)focusStatus;
}

void KSystem::OnAppQuit() {}

// ---- hard pause --------------------------------------------------------------------------------

void KSystem::ResumeGame()
{
    if (gameCurState() == GameState::GAME_STATE_NONE)
        return;
    engine::Time::timeScale(curTimeScale);
}

// ---- exit question and quitting ----------------------------------------------------------------

void KSystem::ShowExitGameBox()
{
    KMessageBox* box = KMessageBox::instance();
    if (!box)
        return;
    box->Show(
        KMessageType::ExitGame, KUtil::GetString(kExitTitle), KUtil::GetString(kExitCaption),
        [this] { DoPreApplicationQuit(); },
        [] {
            if (KMessageBox::IsInstanceValid())
                KMessageBox::instance()->Hide();
        },
        [] {}, ItemInfoShow(false), 0, PriceType::Unknown, 0, false, {}, "EXIT", "STAY", {}, {}, {}, {}, 1.0f, 1.0f,
        nullptr);
}

void KSystem::DoPreApplicationQuit()
{
    bool saveAllowed = true;
    const GameState state = gameCurState();
    if (isShowFirstPlay && !IsFirstTutorialDone()) {
        CDebug::LogWarning("Should not save this time : undone tutorial.");
        saveAllowed = false;
    } else if (state == GameState::GAME_STATE_NONE || state == GameState::GAME_STATE_SPLASH) {
        CDebug::LogWarning(fmt::format("Should not save this time : {}", GameStateName(state)));
        saveAllowed = false;
    }
    AddPlaySpan(false);
    if (saveAllowed)
        SaveGameLocal();
    TrackingManager::SendStopEvent();
    StopAllRoutines();
    StartRoutine(WaitForApplicationQuit(1.0f));
}

void KSystem::ApplicationQuitWithoutSaveData(float delay)
{
    StopAllRoutines();
    StartRoutine(WaitForApplicationQuit(delay));
}

engine::Routine KSystem::WaitForApplicationQuit(float delay)
{
    // Real time: a quit asked from the pause screen or the in-game menu, where the game clock
    // stands still, must still end the app.
    co_await engine::WaitRealSeconds(delay);
    engine::Log::Info("application quit");
    if (engine::World* w = world())
        w->Quit();
}

// ---- restart -----------------------------------------------------------------------------------

void KSystem::RestartGame(float waitingTime)
{
    StartRoutine(DestroyedGame(waitingTime));
}

engine::Routine KSystem::DestroyedGame(float waitingTime)
{
    KUtil::LogProfiler("Restart GAME");
    co_await engine::WaitRealSeconds(waitingTime);

    engine::World* w = world();
    if (!w)
        co_return;
    engine::GameObject* ownRoot = transform()->root()->gameObject();
    std::vector<engine::Ref<engine::GameObject>> roots;
    for (engine::Scene* scene : w->scenes()) {
        if (!scene->isLoaded() && scene != w->persistentScene())
            continue;
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            if (root->activeInHierarchy() && !keepObjects.contains(root->name()))
                roots.emplace_back(root);
        }
    }
    bool destroyOwnRoot = false;
    for (const engine::Ref<engine::GameObject>& root : roots) {
        if (!root)
            continue; // went with an earlier one
        CDebug::Log(fmt::format("Destroy Object data ===================== {}", root->name()));
        if (root.Get() == ownRoot) {
            // This routine runs on it: it goes at the end of this frame, before the new scene.
            destroyOwnRoot = true;
            continue;
        }
        engine::Component::DestroyImmediate(root.Get());
    }

    GlobalData::Clear();
    after_initscene = false;
    if (engine::SceneLoader* loader = engine::SceneLoader::Current())
        loader->LoadScene(0);
    else
        engine::Log::Warning("restart: no scene loader, scene 0 is not loaded");
    KUtil::LogProfiler("Restart GAME END");
    if (destroyOwnRoot)
        engine::Component::Destroy(ownRoot);
}

// ---- soft pause ----------------------------------------------------------------------------------

void KSystem::ShowGamePausedBox()
{
    isPauseGameBoxShowing = true;
    SoundManager::PauseBackground();
    ReviveCountdown(false);
    isSoftPauseGame = true;
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(KMessageType::Information, KUtil::GetString(kNoticeTitle), "Game paused",
                  [this] { HideGamePausedBox(false); });
}

void KSystem::HideGamePausedBox(bool isShowFreeGold)
{
    (void)isShowFreeGold;
    if (!isPauseGameBoxShowing)
        return;
    isPauseGameBoxShowing = false;
    if (KMessageBox::IsInstanceValid())
        KMessageBox::instance()->Hide();
    SoundManager::ResumeBackgroundDelayed();
    isSoftPauseGame = false;
    ReviveCountdown(true);
}

// ---- boosts of a battle that never started -----------------------------------------------------

void KSystem::CheckReStoreBoostIfUnused()
{
    for (size_t i = 0; i < curBoostItemUsed.size(); ++i) {
        if (curBoostItemUsed[i])
            BattleEquip::ReturnMarkedBoost(static_cast<int>(i));
    }
    InventoryBoostItemChange.Invoke();
}
