#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/random/Random.h"
#include "game/core/Country_Use_Lang.h"
#include "game/core/GameState.h"
#include "game/core/MissionType.h"
#include "game/core/SceneID.h"
#include "game/core/SingletonMono.h"
#include "game/core/ZombieQuality.h"
#include "game/data/ChallengeDif.h"
#include "game/profile/UserData.h"

class AnimationLoader;
struct ProfileSaveState;
class ProfileKeyWriter;
class AutoPlay;
class GPGSManager;
class FacebookEventManager;
class GameCenterMng;
class KClient;
class TrackingManager;
class DeltaDNATrackingManager;
class AdsManager;
class LocalNotificationManager;
class RecommendPackMng;
class DailyQuestManager;
class PlayerController;
class LoadingManager;
namespace engine {
class IResourceProvider;
}
struct BattleConfig;
struct NotificationRecord; // life-cycle and popups
struct SkillSpAbConfig;
struct WeaponSkinRecord;

enum class ePaymentStore : int32_t
{
    GoogleStore = 0,
    iOSStore = 1,
    Winphone8Store = 2,
    NaverStore = 3,
    TStore = 4,
};

// Index into KSystem::splashScreenControlButtons.
enum class SplashScreenButtonControl : int32_t
{
    PLAY = 0,
    LANG = 1,
    DOWNLOAD = 2,
    CHECKSTATUS = 3,
};

enum class ModelLOD : int32_t
{
    Hi = 0,
    Med = 1,
    Lo = 2,
};
enum class BattleState : int32_t
{
    NONE = 0,
    START = 1,
    END = 2,
};
enum class RecommendSytem : int32_t
{
    TYPE1 = 0,
    TYPE2 = 1,
};

// How the cloud check ended, reported when the game is entered.
enum class DNAStatusSaveLoadWhenEntered : int32_t
{
    NONE = 0,
    LOAD_SUCCESS = 1,
    LOAD_FAIL = 2,
    LOAD_CANCEL = 3,
    SAVE_SUCCESS = 4,
    SAVE_FAIL = 5,
    SAVE_CANCEL = 6,
};

// The single central game object. It sits in the splash scene, lives for the whole run, holds
// the game state, the player profile, the battle selection, the links to the long-lived
// managers and the change events screens subscribe to. Always reached through instance(),
// which finds it and never makes one: before the splash scene has loaded there is none.
//
// Its operations are spread over sources by topic: KSystem.cpp (creation, first frame,
// deferred initialisation, build version, device tier, phone language, screen),
// KSystemState.cpp (the per-frame step, state requests and entry actions, the cloud sub-steps,
// entering the game), KSystemLanguage.cpp (the language chooser and the language from the phone
// or the country), KSystemConsent.cpp (the data-policy notice). Operations that belong to one
// folder are free functions taking the system, declared in that folder's header: the open
// missions (game/map/Missions.h), what the splash logos start (game/server/StartupServices.h),
// the network checks (game/server/NetworkCheck.h), the server clock (game/server/ServerTime.h),
// smart invites (game/server/SmartInvites.h), the server copy of the profile
// (game/server/ServerProfileCopy.h), offer-wall gold (game/offers/OfferWallCoins.h), the offers'
// bookkeeping, pack contents and triggers, the gun-upgrade suggestion and the piggy bank
// (game/offers/Offers.h), the downloads at start-up, the content-download state, the event's
// bundles and pictures (game/server/downloads/Downloads.h) and the profile's operations (currencies,
// defaults, rank, boosts, guns, unlocks and skin downloads, wear and tracking counters, saving,
// loading and resetting with the stored open missions, the collection encodings: game/profile's
// Currencies.h, PlayerDefaults.h, Rank.h, Boosts.h, Guns.h, Unlocks.h, GunWear.h, ProfileSave.h,
// ProfileEncodings.h); the profile's field accessors stay here.
class KSystem : public SingletonMono<KSystem>
{
public:
    static constexpr bool kNeverCreatedOnDemand = true;
    using PermissionLanguage = ::PermissionLanguage;

    KSystem();
    ~KSystem() override;

    // --- engine call-backs
    void OnCreated() override;
    void OnFirstFrame() override;
    void FrameUpdate() override;

    // --- creation and start-up
    void init_system();
    // Set once the splash logos started the services (init_sdks, game/server/StartupServices.h).
    bool sdksStarted = false;
    void LoadStaticBuildConfigs();
    void InitFirebase();
    void Init_Ads();
    static void CheckSystemInfo();
    PermissionLanguage getCrtSystemLanguage() const;
    static PermissionLanguage SystemLanguageFromName(std::string_view platformLanguage);
    // The new player's starting values (the free-spin clocks and the profile's defaults).
    void InitDataPlayerDefault();
    // The local profile load from the stored keys. True on success.
    bool LoadGameLocal();
    bool SaveGameLocal();

    // --- profile: saving, loading and resetting, and the collection encodings: free functions
    //     of game/profile/ProfileSave.h and ProfileEncodings.h. The fields they use stay here.
    // While the profile pass writes, the collection writers go through it (so stored values kept
    // as they are stay untouched); otherwise they write the store directly.
    ProfileKeyWriter* profileKeyWriter = nullptr;
    // The stored values kept as they are and whether a failed save was told (KSystemSaveKeys.h).
    std::shared_ptr<ProfileSaveState> profileSaveState;
    // Local date-time (ticks) of the last endless battle entered; stored by the battle entry.
    int64_t battleEndlessLasttime = 0;
    // --- end profile: saving, loading and resetting, and the collection encodings

    // --- profile properties (game/profile/KSystemCurrencies.cpp, KSystemRank.cpp, KSystemBoosts.cpp,
    //     KSystemDefaults.cpp). The profile's operations are free functions in game/profile:
    //     Currencies.h, PlayerDefaults.h, Rank.h, Boosts.h, Guns.h, Unlocks.h, GunWear.h. What
    //     stays here are the accessors named after a profile field, read and set all over the game.
    // Gold, cash, diamonds and event tokens; the setters raise the change events.
    int32_t payMoney() const { return userData.payMoney; }
    void payMoney(int32_t value);
    int32_t gameMoney() const { return userData.gameMoney; }
    void gameMoney(int32_t value);
    int32_t Diamond() const { return userData.diamond; }
    void Diamond(int32_t value);
    int32_t tapjoyMoney() const { return userData.tapjoyMoney; }
    void tapjoyMoney(int32_t value) { userData.tapjoyMoney = value; }
    int32_t lazyEventTokens() const { return userData.lazyEventTokens; }
    void lazyEventTokens(int32_t value);
    void CallLazyEventTokensChange() { LazyEventTokensChange.Invoke(); }
    // Small properties of the profile.
    bool isReceiveGoldLiked() const { return userData.isReceiveGoldLiked; }
    void isReceiveGoldLiked(bool value) { userData.isReceiveGoldLiked = value; }
    bool isFirstInvited() const { return userData.isFirstInvited; }
    void isFirstInvited(bool value) { userData.isFirstInvited = value; }
    bool isReceiveGoldInvited() const { return userData.isReceiveGoldInvited; }
    void isReceiveGoldInvited(bool value) { userData.isReceiveGoldInvited = value; }
    int32_t numPeopleInvited() const { return userData.numPeopleInvited; }
    void numPeopleInvited(int32_t value) { userData.numPeopleInvited = value; }
    int32_t dayGetFreeFB() const { return userData.dayGetFreeFB; }
    void dayGetFreeFB(int32_t value) { userData.dayGetFreeFB = value; }
    int32_t dayFirstGetGift() const { return userData.dayFirstGetGift; }
    void dayFirstGetGift(int32_t value) { userData.dayFirstGetGift = value; }
    int32_t countLastDayGift() const { return userData.countLastDayGift; }
    void countLastDayGift(int32_t value) { userData.countLastDayGift = value; }
    int32_t moneyGameRewardLimit() const { return userData.moneyGameRewardLimit; }
    void moneyGameRewardLimit(int32_t value) { userData.moneyGameRewardLimit = value; }
    Country_Use_Lang langUseByCountry() const { return static_cast<Country_Use_Lang>(userData.langUse); }
    void langUseByCountry(Country_Use_Lang value) { userData.langUse = static_cast<int32_t>(value); }
    // Rank, experience and skulls.
    int32_t level() const { return userData.level; }
    // Stores the rank and its head-shot bonus; from the map-loading state on (not while the
    // profile is loaded or created at start-up) it also runs the rank's consequences and raises
    // LevelChange.
    void level(int32_t value);
    int32_t levelQuestMission() const { return userData.levelQuestMission; }
    void levelQuestMission(int32_t value);
    int32_t currSkull() const { return userData.currSkull; }
    void currSkull(int32_t value);
    int32_t XP() const { return userData.XP; }
    void XP(int32_t value);
    bool IsWin() const { return isWin; }
    // A won battle also holds the pause button.
    void IsWin(bool value);
    // Consumables and sales.
    int32_t grenadesCount() const { return userData.grenadesCount; }
    void grenadesCount(int32_t value);
    int32_t aidKitCount() const { return userData.aidKitCount; }
    void aidKitCount(int32_t value);
    void CallInventoryBoostItemChange() { InventoryBoostItemChange.Invoke(); }
    int32_t idGunSale() const { return userData.idGunSale; }
    void idGunSale(int32_t value);
    int32_t idBoostSale() const { return userData.idBoostSale; }
    void idBoostSale(int32_t value);
    // What the boost diagnostics send to analytics: (action, boost name, reason) of a monitor
    // report and the text of a problem report, raised for whoever listens.
    engine::Event<const std::string&, const std::string&, const std::string&> BoostItemMonitorSent;
    engine::Event<const std::string&> BoostItemProblemSent;
    // Guns owned and the aiming sensitivity.
    bool CheckHaveGun(int32_t id) const { return userData.inventory.contains(id); }
    bool IsGunUnlock(int32_t idGun) const { return userData.inventory.contains(idGun); }
    float GetSensitivity() const { return userData.sensitivity; }
    void SetDataSensitivity(float value) { userData.sensitivity = value; }
    // Gun ids the rank-up popup announces (its listIDGun); creation empties it.
    std::vector<int32_t> gunsToAnnounce;
    // Network and zombie quality.
    // The last network check succeeded and the device is online right now.
    bool isNetworkAvailable() const;
    void isNetworkAvailable(bool value);
    ZombieQuality zombieQuality() const { return _zombieQuality; }
    // Stores it, raises OnZombieQualityChanged and reloads the map with the new models.
    void zombieQuality(ZombieQuality value);
    bool waitForCheckingInternet = false;
    bool isAskedLoadData = false;
    // --- end profile properties

    // The dotted version text as one integer, dots removed ("2.5.1" -> 251): kept for the
    // stored and reported value. Never compare versions with it ("2.10.0" gives 2100, above
    // "3.0.0"'s 300): use CompareVersion. Nothing-like text (not digits and dots, or too big)
    // gives 0.
    static int32_t VersionToInt(std::string_view version);
    // Compares two dotted versions number by number, a missing number counting as 0
    // ("1.2" == "1.2.0"); -1, 0 or 1. A piece that is not a number counts as 0.
    static int CompareVersion(std::string_view a, std::string_view b);

    // --- narrow screens
    float scaleGO();
    void scaleGO(float value) { _scaleGO = value; }
    void OKChangeRes();

    // --- state machine (KSystemState.cpp)
    GameState gameCurState() const { return _gamecurstate; }
    void gameCurState(GameState value);
    SubMapState subMapState() const { return _submapstate; }
    void subMapState(SubMapState value);
    AutoPlay* autoPlay();

    void SwitchState(GameState nextState);
    void SuperMenuPlay();
    void CallEnterGameTrigger();
    void EnterGameTrigger() { _callEnterGameTrigger = true; }
    void OnCheckSaveGameComplete(CheckSaveLoadResult ret);
    void EndSceneLoading();
    void SwitchStateEnterGameNormal(bool hideAll);
    // Entering the game from the splash menu with how the cloud check ended.
    void EnterGame(DNAStatusSaveLoadWhenEntered status, bool hideMessageBox);
    // The cloud sub-step of GAME_STATE_CHECK_SAVEGAME, run once per frame.
    void UpdateCheckingLoadData();

    void CheckForShowingAd();
    void CheckForHidingAd() {}
    // The toast at the bottom of the screen; the last text is kept for the front-end.
    void ShowNotify(std::string text);
    // The exit question of the back key.
    void AskToExitGame();
    void PauseGame();
    // The data-policy notice before Play; `onContinue` runs once the player may go on.
    void ShowGDPRPolicy(std::function<void()> onContinue);
    // The data-policy page in the browser, in the display language (KSystemConsent.cpp).
    void OpenPolicyPage() const;
    // The data-policy page's address (a setting of the splash scene); empty: no page to open.
    std::string policyPageURL;
    // --- language and splash menu (KSystemLanguage.cpp)
    // A tap on a chooser entry (arrLangOB), or with nothing a refresh of the menu's language name
    // and flag. Entry 0 is the chooser's accept button.
    void LangClick(engine::GameObject* obj = nullptr);
    // The chooser entry at that index (the entries' buttons send "LangClick<index>").
    void LangClickIndex(int32_t index);
    void ChooseLangClick();
    void MoveOverSelect(const engine::Vector3& position);
    void RefreshSuperMenuLang(const std::string& nameCountry, int32_t indexlang);
    void RefreshAllLabelInGuiManager();
    void ChangeLang(int32_t lang);
    // The member named by userData.countryCode; None when it is empty.
    Country_Use_Lang GetCurrentLangFromUserInfo() const;
    // The member name of a Country_Use_Lang value ("DE", "BRA_POR", "TUR"); "None" out of range.
    static std::string_view LangMemberName(int32_t lang);
    // The display language from the phone's language, or from the looked-up country.
    void ResetLangByPhoneLang();
    void ResetLang(int64_t timeGet);
    // --- end language and splash menu
    // Starts the popup check at once (the caller has already waited; KSystemPopups.cpp).
    void AutoShowPopup();
    void IncreaseTrackingSessionPerDay(int32_t amount = 1); // KSystemSession.cpp
    void FixedWrongEquipWeapon();
    void CheckUpdateTimePlayingGame();      // KSystemSession.cpp
    void UpdateDelayAudioWhenCompleteAds(); // KSystemSession.cpp
    void ShowIconFacebookAndGoogle();       // KSystemServices.cpp
    // The battle scene the selected mission plays in; false when none fits.
    bool ChooseBattleScene(SceneID& scene, std::string& sceneName) const;

    // --- battle set-up (KSystemBattle.cpp)
    // Run by the battle controller when a battle scene starts: the player, the zombie pool, the
    // battle screens and the start-of-gameplay report.
    void Init();
    // The player and the zombies' target point to the scene's position row; nothing without a row.
    void ResetPlayerPos();
    // The stand position of the selected battle: 1 for endless and AR battles, else the PlayerPos
    // of the battle's row in its kind's table (1 when the battle has no row).
    uint16_t GetPlayerPosIndex() const;
    // Sets the full-screen flag, waits two end-of-frame points, then narrows the recorded size as
    // OKChangeRes does.
    engine::Routine WaitForScreenChange(bool fullScreen);
    // The screen's full-screen flag as last set.
    bool isFullScreen = true;
    // --- end battle set-up

    // The battle id of the last normal battle left (won, lost or given up).
    int32_t crtPassedMissionId = 0;

    // (the downloads' operations: game/server/downloads/Downloads.h)
    // The log configuration's countries and switch (ReadLogConfig) and whether it has come.
    std::vector<std::string> deltaDNATrackingCountries;
    bool enableDNALogTrackingCtrl = false;
    bool isCompletedDownloadConfigCtrl = false;
    // The content-download state was entered this run (NeedStartUpEventDownload).
    bool isStartUpEventDownloadAsked = false;
    // The timed event's bundle and the crossbow mini-event's bundle, once loaded.
    std::shared_ptr<engine::IResourceProvider> eventBundle;
    std::shared_ptr<engine::IResourceProvider> multiEventBundle;

    // --- life-cycle, badges, popups, service shortcuts, prompts and session helpers
    //     (KSystemNotifications.cpp, KSystemLifecycle.cpp, KSystemPopups.cpp, KSystemServices.cpp,
    //     KSystemPrompts.cpp, KSystemSession.cpp). These call the screens and services outside
    //     the central object directly.
    // Badge events: raised after the change; the map widgets look their state up themselves.
    void CallQuestComplete();
    void CallUnlockDailyQuest();
    void CallResetDailyQuest();
    void CallResetEventQuest();
    void CallActivityNotifications();
    void CallNewFriendNotifications();
    void CallAchievementComplete();
    void CallFirstEndlessMissionComplete();
    void CallMissionDownloadUpdateStatus();
    void CallFirstChallengeMissionComplete();
    void CallCheckPromoNotification();
    void CallDoneToLoadGameData();
    // Application life-cycle. Quit and restart wait in real time, so they complete while the
    // game clock is stopped (pause screen, in-game menu).
    void OnAppPause(bool pauseStatus) override;
    void OnAppFocus(bool focusStatus) override;
    void OnAppQuit() override;
    void ResumeGame();
    void DoPreApplicationQuit();
    void ApplicationQuitWithoutSaveData(float delay);
    engine::Routine WaitForApplicationQuit(float delay);
    void RestartGame(float waitingTime);
    engine::Routine DestroyedGame(float waitingTime);
    // Runs a routine on the central object, for callers without a runner of their own.
    engine::RoutineHandle StartCoroutine_Temp(engine::Routine routine) { return StartRoutine(std::move(routine)); }
    void ShowGamePausedBox();
    void HideGamePausedBox(bool isShowFreeGold);
    void CheckReStoreBoostIfUnused();
    // The exit question box (AskToExitGame's box).
    void ShowExitGameBox();
    // Adds the real time since realTimeStartPlayingGame to playingTimeInMin (whole minutes, a
    // half going to the even neighbour) and restarts the span; `store` writes "playingTimeInMin".
    void AddPlaySpan(bool store);
    // The first tutorial is over (the saved step reached its table's end step).
    bool IsFirstTutorialDone() const;
    // The current scene is one of the two China Town maps (where the sniper tutorial starts).
    bool IsChinaTownMap() const { return curSceneID == SceneID::ChinaTown || curSceneID == SceneID::ChinaTownView_2; }
    // Popups, toast and comeback rewards.
    void SetCommonConfig(std::string_view strData);
    engine::Routine AutoShowPopup(float time);
    engine::Routine DownloadPopup(std::string popupImageURL);
    engine::Routine DelayShowPopup(float delayTime);
    void ClosePopupClick();
    void GoToPopup();
    void ShowNotify(int32_t idString);
    // The toast widgets: the label gets the text and the fade restarts from its beginning.
    void PlayNotifyToast(const std::string& text);
    void NotifyEnd();
    void CheckNotificationReward();
    void CheckNotificatioRecallReward();
    engine::Routine GiveGiftFromNotification(NotificationRecord record, float time);
    void ActiveTutorialInviteFriends();
    engine::Routine CheckActiveTutorialInviteFriends();
    void SetFreeSpinInNewDay(bool firstPlay);
    void ResetFreeSpin();
    void SetFreeVideoWatched(int32_t value);
    // Addresses that arrive from outside (the common configuration) are fetched or opened only
    // when they are https: addresses.
    static bool IsAcceptedOutsideAddress(std::string_view url);
    std::vector<uint8_t> popupPicture; // the downloaded popup picture, empty when none
    // Service shortcuts.
    void ExecuteFunctionWithNetworkStatus(std::function<void()> callback);
    void OpenLeaderBoard();
    void OpenAchievement();
    void SignInGoogle();
    void FBLikeClick();
    void FBGetFriendClick();
    void FBAddFriendClick(bool autologin);
    void FBAddFriendBtnClick();
    void ActivityBtnClick();
    void NotificationBtnClick() {}
    void LoginFBSuccessCB();
    void ShowGoogleServiceOnMap(bool isShow);
    // Rating, feedback and update prompts.
    void ShowRatingGame();
    void OpenStoreToRate();
    void OpenMailToFeedback();
    // The mail link OpenMailToFeedback opens.
    std::string FeedbackMailLink() const;
    std::string GetUserId() const;
    void OpenNativeFeedback();
    std::string RawStrToServerStr(std::string_view userInputStr, std::string_view emailAddress) const;
    void SetAndCheckUpdateNewVerion(bool isforceupdate);
    void ShowPopupUpdateGame(bool isforceupdate);
    engine::Routine CheckShowUpdateNewVersion(bool isforceupdate);
    void CheckNewDayLocal();
    // Session and battle helpers.
    void IncreaseOverheat(const std::map<int32_t, int32_t>& dicBulletCount);
    // The moment a gun is worn until after `shots` more: max(stored, now) plus the shots' share
    // of a wear unit, held at now + secondsPerUnit. A row without a shot count wears nothing.
    static int64_t OverheatUntil(int64_t storedUntil, int64_t now, int32_t shots, int32_t shotsPerUnit,
                                 int32_t secondsPerUnit);
    // Waits one frame, then runs the callback; the caller runs it on its own component.
    static engine::Routine DelayPlaySound(std::function<void()> callback);
    static std::string ParseToMSMS(float second);
    static std::string ParseMinute(float second);
    static std::string ParseSecond(float second);
    static std::string ParseMilisecond(float second);
    void StartRoutine_Temp(engine::Routine routine) { StartRoutine(std::move(routine)); }
    static bool IsUseZombieSpawnV2(const BattleConfig* battle);
    static bool isLowMemory();
    bool IsFreeUser() const;
    void OpenCheckingStatus();
    std::string GetDownloadDataLable() const { return downloadExtraDataLabel; }
    std::string GetDescriptionDownloadFake(float time) const;
    std::string downloadExtraDataLabel;
    std::vector<std::string> staticLoadingCDNTextLocalize;
    // --- end life-cycle, badges, popups, service shortcuts, prompts and session helpers

    // ===== Game state and start-up bookkeeping
    ePaymentStore paymentStore = ePaymentStore::GoogleStore;
    GameState _gamecurstate = GameState::GAME_STATE_NONE;
    GameState gameNextState = GameState::GAME_STATE_NONE;
    GameState gameOldState = GameState::GAME_STATE_NONE;
    SubMapState _submapstate = SubMapState::MAP_STATE_NONE;
    bool isGamePaused = false;
    bool isGameStarted = false;
    bool isGameEnded = false;
    bool isFirstTimeWorldMap = true;
    bool isGameAskRevive = false;
    SceneID curSceneID = SceneID::Splash;
    bool isClickPlay = false;
    SubCheckLoadDataState checkingLoadDataState = SubCheckLoadDataState::CHECKLOADDATA_STATE_NONE;
    bool isConfirmedLoadData = true;
    DNAStatusSaveLoadWhenEntered enterGameStatus = DNAStatusSaveLoadWhenEntered::NONE;
    bool _callEnterGameTrigger = false;
    bool had_init_system = false;
    bool endBattle = false;
    float curTimeScale = 1.0f;
    bool IsNewRegisterUser = false;
    bool isGameLogoShowing = true;

    // ===== Player profile, play counters and saved extras
    UserData userData;
    bool isLoadData = false; // scene: creation loads the local profile
    bool isDataLoadOK = false;
    bool isShowFirstPlay = false; // scene
    bool isGameResourceChanged = false;
    std::vector<float> lastRealTimeFreeSpin;
    int64_t playingTimeInMin = 0;
    float realTimeStartPlayingGame = 0.0f;
    int32_t playingTimeInDay = 0;
    int64_t serverTimeStartPlayingGame = 0;
    int32_t playingSession = 0;
    int32_t playingFailed = 0;
    int32_t enterGiftCodeFailed = 0;
    float realTimeLockGiftCode = 0.0f;
    bool isPurchasedGold = false;
    bool isSpentGoldSuccess = false;
    bool isSpentDiamondSuccess = false;
    int32_t purchasedCount = 0;
    std::string prevPurchased;
    int64_t lastplayinglocaltime = 0;
    double dayToReturnGame = 0.0;
    std::vector<std::string> listToInviteByUniqueId;
    int32_t adsWatchedCounter = 0; // scene
    int32_t playedChallengeModeCounterPerday = 0;
    int32_t boughtChallengeTurnCounterPerday = 0;
    bool isUsedRestoreNonConsumablePurchaseInThisDevice = false;
    int32_t popupRequestLoginFacebookTimelifeCounter = 0;
    int64_t timeToPlayingGameRecordOnceAtBeginning = 0;
    int32_t sessionPlayingGamePerDay = 0;
    bool isLoadedCountry = false;
    int32_t trk_totalGolds = 0;
    int32_t trk_totalCashes = 0;
    int32_t trk_totalGrenades = 0;
    int32_t trk_totalAidKits = 0;
    int32_t trk_totalEndlessPlayedCounter = 0;
    int32_t trk_totalChallengePlayedCounter = 0;
    int32_t trk_totalMainMissionPlayedCounter = 0;
    int32_t trk_totalSessionPerDay = 0;
    int32_t trk_totalGrenadesUsed = 0;
    int32_t trk_totalAidKitUsed = 0;
    int32_t trk_totalSkipQuest = 0;
    int32_t trk_totalCompletedDailyQuest = 0;
    int32_t trk_totalRebornCounter = 0;
    int64_t trk_timeSpanToEnterGame = -1;
    std::map<int32_t, std::string> inventoryLoggers; // by BoostItems
    int32_t battleEndlessPlayedPerDay = -1;

    // ===== Battle selection and the running battle
    MissionType missiontype = MissionType::Normal;
    int32_t curMissionSelect = 0;
    int32_t curChallengeSelect = 0;
    ChallengeDif curChallengeDiffSelect = ChallengeDif::Easy;
    int32_t curBattleCrossbowTrial1 = 0;
    int32_t curBattleCrossbowTrial2 = 0;
    int32_t curBattleCrossbowTrial4 = 0;
    std::vector<int32_t> listCurPosMission;
    // A cache of look-ups, filled by the const look-up GetConfigByID.
    mutable std::map<int32_t, const BattleConfig*> dicBattleConfig;
    std::map<int32_t, std::shared_ptr<SkillSpAbConfig>> dicSkillConfig;
    engine::Ref<PlayerController> player;
    engine::Ref<engine::Component> boss;
    engine::Ref<engine::Component> zombilePool;
    std::string explorerPrefab; // template path
    engine::Ref<engine::GameObject> sniperBullet;
    std::array<bool, 8> curBoostItemUsed{};
    std::vector<int32_t> boostUsedInBattle; // BoostItems
    bool useNeverRepair = false;
    bool isWin = false;
    bool isHoldPauseButton = false;
    float percentLoseReward = 30.0f;
    int32_t countLose = 0;
    int32_t countLoseToSale = 0;
    int32_t countLoseToAd = 0;
    int32_t idGunRecommand = 0;
    int32_t consWin = 0;
    int32_t consWinFullHP = 0;
    int32_t SaleOffTrialGunId = 0;
    int32_t BackupTrialMissionId = 0;
    bool ShowStarterPackOffer = false;
    int32_t endlessRebornPerMatchCounter = 0;
    bool isPlayedFirstBattle = false;
    uint16_t headShotPlusGold = 0;
    int32_t biasMultiKill = 2;
    int32_t biasMegaKill = 5;
    bool cameraAnim = true;
    bool isOpenIntroNewZombie = false;
    bool isUseCheatEndlessBoostRewardRating = false;
    int32_t _triggerType = 0;
    bool _triggered = false;
    int32_t _winInRow = 0;
    bool isShowRate = false;
    bool isWatchAdsDoubleReward = false;
    bool needIgnoredNextAds = false;
    bool needDelayAudioAfterCompleteAds = false;
    float timeoutDelayAudioAfterAds = -1.0f;
    bool isMaxRank = false;
    bool isReadyToHandleChallengeMode = false;
    bool isFirstDailyQuest = false;
    bool isSoftPauseGame = false;
    bool isPauseGameBoxShowing = false;
    std::vector<engine::Ref<engine::GameObject>> listBtnBack;
    ZombieQuality _zombieQuality = ZombieQuality::High;
    engine::RandomStream random;
    std::unique_ptr<AnimationLoader> animLoader;
    std::unique_ptr<AutoPlay> _autoplay;

    // ===== Links to managers (scene); a manager without a component of its own is a plain object.
    engine::Ref<engine::GameObject> inputManager;
    engine::Ref<engine::GameObject> explorerPool;
    engine::Ref<engine::GameObject> meshPool;
    engine::Ref<engine::GameObject> sceneManager;
    engine::Ref<KClient> client;
    engine::Ref<FacebookEventManager> facebookEventManager;
    engine::Ref<engine::GameObject> achievementManager;
    engine::Ref<engine::GameObject> questManager;
    engine::Ref<DailyQuestManager> dailyQuestManager;
    engine::Ref<engine::GameObject> eventQuestManager;
    engine::Ref<TrackingManager> trackingManager;
    engine::Ref<engine::GameObject> deltaDNAABTestManager;
    engine::Ref<engine::GameObject> firebaseABTestManager;
    engine::Ref<DeltaDNATrackingManager> deltaDNATrackingManager;
    engine::Ref<AdsManager> adsManager;
    engine::Ref<GameCenterMng> gamecenterMng;
    engine::Ref<engine::GameObject> fyberManager;
    engine::Ref<RecommendPackMng> recommendPackManager;
    engine::Ref<engine::GameObject> guntrainManager;
    engine::Ref<engine::GameObject> sr_GuiFreeGoldFB;
    engine::Ref<engine::GameObject> lazyEventController;
    engine::Ref<engine::GameObject> webView;
    engine::Ref<LocalNotificationManager> notificationManager;
    std::unique_ptr<GPGSManager> gPGSManager;

    // ===== Splash screen objects (scene)
    engine::Ref<engine::GameObject> paymentObj;
    engine::Ref<engine::GameObject> goSuperMenu;
    std::vector<engine::Ref<engine::GameObject>> splashScreenControlButtons; // by SplashScreenButtonControl
    engine::Ref<engine::GameObject> goLangChoose;
    engine::Ref<engine::GameObject> goPopup;
    engine::Ref<engine::GameObject> goGameLogo;
    engine::Ref<engine::GameObject> btnLoad;
    engine::Ref<engine::GameObject> btnSave;
    engine::Ref<engine::GameObject> lbLang;
    engine::Ref<engine::GameObject> langFlag;
    std::vector<engine::Ref<engine::GameObject>> arrLangOB; // by Country_Use_Lang
    engine::Ref<engine::GameObject> goOver;
    engine::Ref<engine::GameObject> lbAcceptBtn;
    engine::Ref<engine::GameObject> popupTex;
    engine::Ref<engine::GameObject> lbNotify;
    engine::Ref<engine::GameObject> tweenAlpha;
    std::vector<std::string> langspritename = {"None",   "American",        "Germany", "France",   "Italy",   "Spain",
                                               "Russia", "KoreaRepublic",   "Japan",   "Thailand", "Vietnam", "China",
                                               "Taiwan", "Portugal_Brazil", "Turkey",  "Indonesia"};
    engine::Ref<engine::GameObject> tweenerMoveOver;
    bool IsOnLanguageChooseState = false;

    // ===== Services, server and cloud
    bool isNetworkAvailable_private = false;
    std::string dataControlVersion;
    std::string countryAutoDetect;
    bool isAutoCountry = false;
    std::string advertisingId;
    std::string oneSignalId;
    bool fibaseInst = false; // the analytics platform's app handle is held
    int32_t buildVersion = 0;
    std::string buildVersionStr;
    int32_t serverVersion = 0;
    // The server's version as it came, for the comparison number by number.
    std::string serverVersionStr;
    bool isHasPopup = false;
    std::string imageURL;
    std::string destURL;
    bool isDownloadConfig = false; // scene
    float beginTimeToAsk3rdService = 0.0f;
    std::string placeToAsk3rdService;
    bool beginSendCmd = false;
    bool beginSendCmdInLoop = false;
    float sendCmdTime = 0.0f;
    int32_t counter = 0;
    std::string sb;
    int32_t specialOfferCurrentId = -1;
    int32_t specialOfferForm2CurrentId = -1;
    bool askLoadDataWhenDoneTutorial = false;
    // The profile came from the server copy when the game was entered.
    bool isLoadCloudBefore = false;
    bool isAlreadyAskUserDataOnCloud = false;
    int32_t crtLevelOnCloud = -1;
    int32_t crtGoldOnCloud = -1;
    int32_t crtCashOnCloud = -1;
    bool isManualCallLogin = false;
    bool isGrantedFacebookPublishActions = false;
    bool isUserChooseRating = false;
    int32_t numPeopleInvitedMax = 5;
    int32_t receiveGoldInvited = 20;
    int32_t receivCashInvited = 5000;
    int32_t receiveGoldLiked = 0; // scene
    std::string idFanpapeFacebook;
    bool isSceneDownloading = false;
    int32_t crtMapDownloading = 0;
    int64_t downloadCDNCurrentProcess = 0;
    std::vector<std::string> skinOnDownloadProcess;

    // ===== Display and device
    float orginalAspect = 0.0f;
    float _scaleGO = 1.0f;
    bool isCalScale = false;
    float minSensitivity = 0.1f;
    float maxSensitivity = 3.0f;

    // ===== Developer and logging. Both switches are off unless the scene (built-in content) or
    // the build configuration's debug flag turns them on; nothing downloaded and no server reply
    // may set them.
    bool isUseCheat = false;
    bool isUsedLogAsDebugging = false;
    // Store-review and developer accounts: unlocks the review configuration. Set only in a
    // developer build, for an account the start-up reply's developer list names exactly
    // (IsDeveloperAccount, game/server/KSystemSdks.cpp).
    bool isAccountAllowCheat = false;
    std::string logExample;

    // ===== Events
    engine::Event<> QuestComplete, UnlockDailyQuest, ResetDailyQuest, ResetEventQuest, ActivityNotifications,
        NewFriendNotifications, AchievementComplete, FirstEndlessMission, DownloadingMission, FirstChallengeMission,
        CheckPromoNotification, DoneToLoadGameData;
    engine::Event<> CurrSkullChange, EXPChange, idGunSaleChange, idBoostSaleChange, DicMissionChange,
        InventoryBoostItemChange, EquipedItemsChange, InventoryChange, ArmorItemChange, AmmoChange, GamemoneyChange,
        GamemoneyChangeInvi, PaymoneyChange, DiamondChange, PaymoneyChangeInvi, SkinPartChange, LazyEventTokensChange,
        LevelChange, XPChange, GrenadesCountChange, AidKitCountChange, BattlePassBoxChange, BattlePassNormalBoxChange,
        BattlePassVipBoxChange, OnZombieQualityChanged, BoostItemChange;

    // What the front-end shows: the last toast and the count of exit questions.
    std::string lastNotify;
    int exitQuestions = 0;

    // ===== Class-level fields
    static inline bool after_initscene = false;
    static inline bool useNoticePanelForQuest = false;
    static inline bool useMapEffect_Flame = false;
    static inline bool useMapEffect_Snow = true;
    static inline bool useMapEffect_Cloud = false;
    static inline bool useMapEffect_Scanner = true;
    static inline const WeaponSkinRecord* currentSkinRecord = nullptr;
    static inline BattleState battleState = BattleState::NONE;
    static inline int32_t forcePackIndex = -1;
    static inline bool showNotiForPromoPack = true;
    static inline bool showPromoPackCurSection = false;
    static inline RecommendSytem recommendSystemType = RecommendSytem::TYPE1;
    static inline std::vector<int32_t> failBattleIdList = {-1};
    static inline std::vector<ModelLOD> defaultLODs = {ModelLOD::Hi};
    static inline std::vector<ModelLOD> supportedLODs;
    static inline std::set<std::string> keepObjects = {"AnalyticsService", "PushService", "OfferWallService",
                                                       "StoreService", "SocialService"};
    static inline std::string AllCampaignName;
    static inline float deltaTime = 3.0f;
    static inline int32_t maxRequest = 100;
    static inline int32_t MAX_DELAY_ACCEPT_POLICY = 5;

    static constexpr int64_t kLowRamConfig = 20971520;
    static constexpr std::string_view NO_AB_TEST = "no_ab_test";

private:
    LoadingManager* FindLoadingManager() const;
    void RunEntryAction(GameState state);
    void EnterCheckSaveGame();
    void EnterLoadingMap();
    void EnterMap();
    void EnterLoadingScene();
    void EnterActionPhrase();
    void EnterIGM();
    void ShowCloudResult(bool success);

    engine::Subscription loadingStartSub_;
    engine::Subscription loadingEndSub_;
};
