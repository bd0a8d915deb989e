// KSystem's per-frame step: state requests and their entry actions, the back key, the cloud
// load/save sub-steps of the splash menu and the hand-over from the splash menu to the game.
#include "DeveloperBuild.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/analytics/DeltaDNAABTestMng.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/battle/KEnvironment.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/core/LoadingManager.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigPosition.h"
#include "game/dev/FastLogin.h"
#include "game/server/downloads/Downloads.h"
#include "game/dev/FastPlay.h"
#include "game/map/ControlMap2D.h"
#include "game/map/Missions.h"
#include "game/offers/Offers.h"
#include "game/player/PlayerController.h"
#include "game/profile/ABTestingManager.h"
#include "game/profile/GunWear.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/RankIconControl.h"
#include "game/results/ControlResult.h"
#include "game/server/KClient.h"
#include "game/server/ServerConfigManager.h"
#include "game/server/ServerProfileCopy.h"
#include "game/services/AdsManager.h"
#include "game/services/FyberManager.h"
#include "game/services/GPGSManager.h"
#include "game/services/LocalNotificationManager.h"
#include "game/tutorial/AutoPlay.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"

namespace {

// The screen manager when it exists: the core never makes one for a call it can skip.
GuiManager* ExistingGui()
{
    return GuiManager::IsInstanceValid() ? GuiManager::instance() : engine::FindObjectOfType<GuiManager>(true);
}

constexpr int kNoticeTitle = 5178; // the common title of notice boxes

} // namespace

void KSystem::gameCurState(GameState value)
{
    _gamecurstate = value;
    autoPlay()->CheckNewAction();
}

void KSystem::subMapState(SubMapState value)
{
    _submapstate = value;
    autoPlay()->CheckNewAction();
}

void KSystem::SwitchState(GameState nextState)
{
    gameNextState = nextState;
}

void KSystem::FrameUpdate()
{
    // The first step only initialises; the state machine starts on the next one.
    if (!had_init_system) {
        init_system();
        return;
    }

    // The hardware back key at the top level.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        if (KTutorialManager::AnyActive()) {
            ShowNotify("In tutorial mode, can't exit.");
            return;
        }
        std::erase_if(listBtnBack, [](const engine::Ref<engine::GameObject>& go) { return !go; });
        if (!listBtnBack.empty())
            return; // the open screen answers the key
        GuiManager* gui = ExistingGui();
        const bool mapShown = gui && gui->mapGO && gui->mapGO->activeInHierarchy();
        if (gameCurState() == GameState::GAME_STATE_CHECK_SAVEGAME ||
            (gameCurState() == GameState::GAME_STATE_MAP && mapShown))
            AskToExitGame();
    }

    // A pending state request is applied once, here.
    if (gameNextState != gameCurState()) {
        gameOldState = gameCurState();
        gameCurState(gameNextState);
        RunEntryAction(gameCurState());
    }

    // The cloud sub-steps while the splash menu is up.
    if (gameCurState() == GameState::GAME_STATE_CHECK_SAVEGAME) {
        UpdateCheckingLoadData();
        // The live event's bundle is fetched behind the splash's progress bar (game/server/downloads).
        if (NeedStartUpEventDownload(*this)) {
            isStartUpEventDownloadAsked = true;
            SwitchState(GameState::GAME_STATE_DOWNLOAD_CDN);
        }
    }

    // What runs in every state.
    if (GuiManager* gui = ExistingGui()) {
        if (ControlMap2D* map = gui->bigMap.Get(); map && !map->gameObject()->activeInHierarchy())
            map->CheckNewPromoDelay(true);
    }
    const float minutes = (engine::Time::realtimeSinceStartup() - DailyQuestManager::StartGameTime) / 60.0f;
    DailyQuestManager::Counter(14, static_cast<int>(std::trunc(minutes)));
    CheckUpdateTimePlayingGame();
    UpdateDelayAudioWhenCompleteAds();
}

void KSystem::RunEntryAction(GameState state)
{
    switch (state) {
    case GameState::GAME_STATE_CHECK_REQUIREMENT:
        SwitchStateEnterGameNormal(false);
        SwitchState(GameState::GAME_STATE_CHECK_SAVEGAME);
        break;
    case GameState::GAME_STATE_CHECK_SAVEGAME: EnterCheckSaveGame(); break;
    case GameState::GAME_STATE_LOADING_MAP: EnterLoadingMap(); break;
    case GameState::GAME_STATE_MAP: EnterMap(); break;
    case GameState::GAME_STATE_LOADING_SENCE: EnterLoadingScene(); break;
    case GameState::GAME_STATE_ACTION_PHRASE: EnterActionPhrase(); break;
    case GameState::GAME_STATE_IGM: EnterIGM(); break;
    case GameState::GAME_STATE_DOWNLOAD_CDN: EnterDownloadCDN(*this); break;
#if SP_DEVELOPER_TOOLS
    case GameState::GAME_STATE_FASTLOGIN: FastLogin::Enter(*this); break;
#endif
    default:
        // The splash state is set directly and the two unused states do nothing, but none of
        // them is a battle: the player's view stops turning and its gun is put away.
        if (PlayerController* p = player.Get())
            p->UnLoad();
        break;
    }
}

void KSystem::EnterCheckSaveGame()
{
    checkingLoadDataState = SubCheckLoadDataState::CHECKLOADDATA_STATE_NONE;
    if (GuiManager* gui = ExistingGui()) {
        if (ControlMap2D* map = gui->bigMap.Get())
            map->Hide();
        if (engine::GameObject* lock = gui->lockAllControl.Get())
            lock->SetActive(false);
    }
    LangClick();
    if (engine::GameObject* over = goOver.Get()) {
        const size_t index = static_cast<size_t>(userData.langUse);
        if (userData.langUse >= 0 && index < arrLangOB.size() && arrLangOB[index])
            over->transform()->position(arrLangOB[index]->transform()->position());
    }
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    if (store.HasKey("isLoginGoogle"))
        userData.isLoginGoogle = store.GetInt("isLoginGoogle") == 1;
    if (store.HasKey("isSynchonized"))
        userData.isSynchonized = store.GetInt("isSynchonized") == 1;
    if (engine::GameObject* load = btnLoad.Get())
        load->SetActive(false);
    if (engine::GameObject* save = btnSave.Get())
        save->SetActive(false);
    Invoke("AutoShowPopup", 0.1f, [this] { AutoShowPopup(); });
}

void KSystem::EnterLoadingMap()
{
    if (gameOldState == GameState::GAME_STATE_IGM) {
        engine::Time::timeScale(curTimeScale);
        isGamePaused = false;
    }
    endBattle = true;
    if (LoadingManager* loading = LoadingManager::instance())
        loading->LoadToScene(SceneID::Map, "");
}

void KSystem::EnterMap()
{
    subMapState(SubMapState::MAP_STATE_NONE);
    // The developer panel rides on the world map (developer builds with cheats on only).
    if (GuiManager* gui = ExistingGui())
        FastPlay::PlaceOnMap(gui->mapGO.Get());
    KEnvironment::DespawnAll();
    if (engine::GameObject* payment = paymentObj.Get(); payment && !payment->activeSelf())
        payment->SetActive(true);
    CheckForShowingAd();
}

void KSystem::EnterLoadingScene()
{
    SceneID scene = SceneID::End;
    std::string name;
    if (!ChooseBattleScene(scene, name)) {
        // Nothing to load: the state stays as it is, without a load, and says why.
        engine::Log::Warning("No battle scene for the selected mission {}", curMissionSelect);
        return;
    }
    if (LoadingManager* loading = LoadingManager::instance())
        loading->LoadToScene(scene, name);
}

bool KSystem::ChooseBattleScene(SceneID& scene, std::string& sceneName) const
{
    if (missiontype == MissionType::AR) {
        scene = SceneID::ARMap01;
        sceneName = "ARMap01";
        return true;
    }
    if (missiontype == MissionType::Endless) {
        scene = SceneID::RailRoad;
        sceneName = "Railroad";
        return true;
    }
    const MisssionInfo mission = GetCurMissionSelect(*this);
    if (mission.battleInfoID == 0) {
        scene = SceneID::Hospital;
        sceneName.clear();
        return true;
    }
    ConfigPosition* positions = ConfigManager::instance().configPosition();
    const PositionConfig* row = positions ? positions->GetConfigByID(mission.idPosition) : nullptr;
    if (!row)
        return false;
    sceneName.clear();
    switch (row->idScene) {
    case 2: scene = SceneID::Hospital; return true;
    case 3: scene = SceneID::Bridge; return true;
    case 4: scene = SceneID::Prison; return true;
    case 5: scene = SceneID::Subway_Station; return true;
    case 6: scene = SceneID::City_Corner; return true;
    case 7: scene = SceneID::Slum; return true;
    case 10: scene = SceneID::ChinaTown; sceneName = "VUR_ChinaTown"; return true;
    case 11: scene = SceneID::ChinaTownView_2; sceneName = "VUR_ChinaTown_Cam02"; return true;
    case 12: scene = SceneID::Biolab; return true;
    default: return false;
    }
}

void KSystem::EnterActionPhrase()
{
    endBattle = false;
    if (gameOldState == GameState::GAME_STATE_LOADING_SENCE) {
        isGameStarted = false;
        if (PlayerController* p = player.Get())
            p->Init();
        PauseGame(); // the battle loader's end resumes the game
    } else if (gameOldState == GameState::GAME_STATE_IGM) {
        engine::Time::timeScale(curTimeScale);
        isGamePaused = false;
    }
}

void KSystem::EnterIGM()
{
    if (gameOldState == GameState::GAME_STATE_ACTION_PHRASE) {
        PauseGame();
        isGamePaused = true;
    }
}

void KSystem::PauseGame()
{
    // Nothing to pause before the game has a state.
    if (_gamecurstate == GameState::GAME_STATE_NONE)
        return;
    // The scale to come back to; a pause never records its own zero.
    if (engine::Time::timeScale() > 0.0f)
        curTimeScale = engine::Time::timeScale();
    engine::Time::timeScale(0.0f);
}

// ---- the cloud sub-steps ---------------------------------------------------------------------

void KSystem::UpdateCheckingLoadData()
{
    using S = SubCheckLoadDataState;
    switch (checkingLoadDataState) {
    case S::CHECKLOADDATA_STATE_LOGIN:
        if (KMessageBox* box = KMessageBox::instance())
            box->Show(KMessageType::Blank, KUtil::GetString(kNoticeTitle), "Please wait");
        checkingLoadDataState = S::CHECKLOADDATA_STATE_NONE;
        if (gPGSManager->IsSignedIn()) {
            checkingLoadDataState = S::CHECKLOADDATA_STATE_OPENCOMPAREDATA;
        } else {
            gPGSManager->SignIn([this](int result) {
                checkingLoadDataState =
                    result == 1 ? S::CHECKLOADDATA_STATE_OPENCOMPAREDATA : S::CHECKLOADDATA_STATE_LOADFAILED;
            });
        }
        break;
    case S::CHECKLOADDATA_STATE_OPENCOMPAREDATA:
        // The server copy is put beside the local profile; the comparison dialog's button moves
        // the check on (game/server/KSystemCloud.cpp).
        checkingLoadDataState = S::CHECKLOADDATA_STATE_NONE;
        OpenCompareDataAtStartUp(*this);
        break;
    case S::CHECKLOADDATA_STATE_LOADDATA: {
        checkingLoadDataState = S::CHECKLOADDATA_STATE_NONE;
        KClient* server = client.Get();
        if (!server) {
            // No server client at all: the operation cannot happen, which is a failure.
            checkingLoadDataState = S::CHECKLOADDATA_STATE_LOADFAILED;
            break;
        }
        const bool load = isConfirmedLoadData;
        auto answer = [this, load](int code) {
            if (code == -3) {
                checkingLoadDataState = S::CHECKLOADDATA_STATE_LOADFAILED;
            } else if (code == 1) {
                if (load)
                    SaveGameLocal();
                checkingLoadDataState = S::CHECKLOADDATA_STATE_LOADSUCCESS;
            }
        };
        if (load)
            server->LoadUserData(answer);
        else
            server->SaveUserData(answer, true); // the player chose this profile over the copy shown
        break;
    }
    case S::CHECKLOADDATA_STATE_LOADSUCCESS:
        checkingLoadDataState = S::CHECKLOADDATA_STATE_NONE;
        if (isConfirmedLoadData)
            engine::KeyValueStore::Current().SetInt("isAskedLoadData", 1);
        ShowCloudResult(true);
        break;
    case S::CHECKLOADDATA_STATE_LOADFAILED:
        checkingLoadDataState = S::CHECKLOADDATA_STATE_NONE;
        ShowCloudResult(false);
        break;
    default: break;
    }
}

void KSystem::ShowCloudResult(bool success)
{
    using D = DNAStatusSaveLoadWhenEntered;
    const bool load = isConfirmedLoadData;
    std::string caption = success ? (load ? "Load data from cloud successful." : "Save data to cloud successful.")
                                  : (load ? "Failed to load data or there is no data on cloud."
                                          : "Failed to save data to cloud.");
    const D status = success ? (load ? D::LOAD_SUCCESS : D::SAVE_SUCCESS) : (load ? D::LOAD_FAIL : D::SAVE_FAIL);
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(KMessageType::OKBtnOnly, KUtil::GetString(kNoticeTitle), std::move(caption),
                  [this, status] { EnterGame(status, true); });
}

void KSystem::OnCheckSaveGameComplete(CheckSaveLoadResult ret)
{
    using D = DNAStatusSaveLoadWhenEntered;
    const bool load = isConfirmedLoadData;
    switch (ret) {
    case CheckSaveLoadResult::SUCCESS:
        EnterGame(load ? D::LOAD_SUCCESS : D::SAVE_SUCCESS, true);
        break;
    case CheckSaveLoadResult::FAILED:
        // A failed sync is reported as the failure it is, so analytics and the cloud prompts
        // never take it for a good copy.
        EnterGame(load ? D::LOAD_FAIL : D::SAVE_FAIL, true);
        break;
    case CheckSaveLoadResult::CANCEL:
        if (KMessageBox* box = KMessageBox::instance())
            box->Show(KMessageType::OKBtnOnly, KUtil::GetString(kNoticeTitle),
                      load ? "Load data was canceled." : "Save data was canceled.",
                      [this, load] { EnterGame(load ? D::LOAD_CANCEL : D::SAVE_CANCEL, true); });
        break;
    }
}

// ---- entering the game -----------------------------------------------------------------------

void KSystem::EnterGame(DNAStatusSaveLoadWhenEntered status, bool hideMessageBox)
{
    if (engine::GameObject* menu = goSuperMenu.Get())
        engine::Component::Destroy(menu);
    if (engine::GameObject* lang = goLangChoose.Get())
        engine::Component::Destroy(lang);
    if (hideMessageBox && KMessageBox::IsInstanceValid())
        KMessageBox::instance()->Hide();
    isClickPlay = true;
    SwitchState(GameState::GAME_STATE_LOADING_MAP);
    enterGameStatus = status;
    _callEnterGameTrigger = true;
}

void KSystem::SuperMenuPlay()
{
    ShowGDPRPolicy([this] { EnterGame(DNAStatusSaveLoadWhenEntered::NONE, false); });
}


void KSystem::CallEnterGameTrigger()
{
    if (!_callEnterGameTrigger)
        return;
    _callEnterGameTrigger = false;
    isClickPlay = true;
    if (LocalNotificationManager* notifications = notificationManager.Get())
        notifications->InitAllNotifications();
    IncreaseTrackingSessionPerDay();

    // What analytics and attribution hear of the start.
    if (TrackingManager* tracking = trackingManager.Get()) {
        tracking->EnterGameTrigger();
        if (isShowFirstPlay && userData.tutorialStep == 0)
            tracking->NewRegisterUser();
    }
    AppsflyerEventTracking::TrackEventEnterGame(userData.level);
    if (DeltaDNATrackingManager* dna = deltaDNATrackingManager.Get(); dna && dna->isInitiate) {
        DeltaDNATrackingManager::EnterGameInfo info;
        info.loadStatus = static_cast<int32_t>(enterGameStatus);
        info.level = userData.level;
        info.experience = userData.XP;
        info.cash = userData.gameMoney;
        info.offerWallCurrency = userData.tapjoyMoney;
        info.gold = userData.payMoney;
        info.grenades = userData.grenadesCount;
        info.aidKits = userData.aidKitCount;
        info.bossMissionLevel = userData.curLevelBossMission;
        info.missionIndex = userData.curIndexMission;
        dna->EnterGame(info);
    }

    // The game's own A/B groups start once per run.
    ABTestingManager& groups = userData.abTestingManager;
    if (!groups.isInit)
        groups.Init(true);

    ReCheckTutorial(*this);
    if (engine::GameObject* wall = fyberManager.Get()) {
        if (FyberManager* offers = wall->GetComponent<FyberManager>())
            offers->MakeManualRequestToVCSToAskPendingRewards();
    }
    if (RankIconControl* rank = engine::FindObjectOfType<RankIconControl>(true))
        rank->InitIcon(userData.level);
    FixedWrongEquipWeapon();
    ServerConfigManager::ValidateAllPackages();
    CheckingABTestVideoAdsOffer(*this);
    // The analytics A/B check empties the battle table among others, so the open missions take
    // their rows after it: rows read before would not outlive the table they came from.
    DeltaDNAABTestMng::Default().StartCheck();
    if (groups.isInit)
        ReloadConfigMissions(*this);
    Init_Ads();
    if (DailyQuestManager* daily = dailyQuestManager.Get())
        daily->CheckValidDailyQuest();
}

void KSystem::FixedWrongEquipWeapon()
{
    if (KTutorialManager::isTutorialPlay)
        return;
    RepairWrongEquipment(userData);
}

void KSystem::EndSceneLoading()
{
    if (curSceneID == SceneID::Map) {
        // Back on the map the battle's shots wear the guns, unless the no-wear boost was on.
        if (!useNeverRepair)
            IncreaseOverheat(ControlResult::dicBulShtCo);
        useNeverRepair = false;
        ControlResult::dicBulShtCo.clear();
    }
    if (TrackingManager* tracking = trackingManager.Get())
        tracking->EndSceneLoading();
    ShowIconFacebookAndGoogle();
}

void KSystem::SwitchStateEnterGameNormal(bool hideAll)
{
    if (!goSuperMenu)
        return;
    auto set = [this](SplashScreenButtonControl which, bool active) {
        const size_t index = static_cast<size_t>(which);
        if (index < splashScreenControlButtons.size() && splashScreenControlButtons[index])
            splashScreenControlButtons[index]->SetActive(active);
    };
    set(SplashScreenButtonControl::CHECKSTATUS, false);
    set(SplashScreenButtonControl::DOWNLOAD, false);
    set(SplashScreenButtonControl::PLAY, !hideAll);
    set(SplashScreenButtonControl::LANG, !hideAll);
}

// ---- small hooks -----------------------------------------------------------------------------

void KSystem::CheckForShowingAd()
{
    CDebug::Log("CheckForShowingAd");
}

void KSystem::ShowNotify(std::string text)
{
    lastNotify = KUtil::GetString(text, false);
    engine::Log::Info("notify: {}", lastNotify);
    PlayNotifyToast(lastNotify);
}

void KSystem::AskToExitGame()
{
    ++exitQuestions;
    ShowExitGameBox();
}

