#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "game/core/MissionType.h"
#include "game/offers/RecommendPackMng.h"
#include "game/profile/BoostItems.h"

namespace engine {
class GameObject;
class Transform;
class UILabel;
class UISprite;
class UIButton;
class UIGrid;
class UITweener;
} // namespace engine

class BattleEquip;
class GuiPayment;
class BoTextureDu;
class StartBattleNotification;
class RankIconControl;
class ControlPointMap2D;
class ControlMission;
struct DefaultIconConfig;
struct RecommendRecord;

// The world map: the hub between battles. It keeps the open missions on their map positions and
// their icons, refreshes them when the player comes back from a battle, opens the mission panel
// and the other screens from its points and buttons, and schedules the dialogs that open on the
// map. Reached by everything else as GuiManager.bigMap.
class ControlMap2D : public engine::Component
{
public:
    ControlMap2D() = default;
    ControlMap2D(const ControlMap2D&) = delete;

    // ===== Hub: life, refresh and labels (ControlMap2D.cpp)
    void OnCreated() override;
    void OnFirstFrame() override;
    void FrameUpdate() override;
    void OnDestroyed() override;
    void Init();
    void AddCallBack();
    void Refresh();
    void Show();
    void Hide();
    void LoadingSceneStart();
    void LoadingSceneEnd();
    void DicMissionChange();
    void GameMoneyChange();
    void PayMoneyChange();
    void DiamondChange();
    void GameMoneyChangeInvi();
    void PayMoneyChangeInvi();
    void UpdateGoldAndCash();
    void LevelChange();
    void UpdateEnvironment();
    engine::GameObject* BtnFreeCash_Effect() const;
    // The world map the screen manager holds; nullptr while there is none (the dialogs also open
    // over battles).
    static ControlMap2D* Running();
    // Shows or hides the free-cash button's glow on the running map; false when there is none.
    static bool ShowFreeCashEffect(bool show);
    void OpenSale();
    void Sniperhandler(bool value) { (void)value; }

    // The operations a map point's icon row may name (IconOnMapUIConfig.funcAction). Only these
    // run from data: a name outside the list is logged and ignored. False when the name is unknown.
    using MapAction = void (ControlMap2D::*)(int32_t);
    struct MapActionEntry
    {
        std::string_view name;
        MapAction action;
    };
    static const std::vector<MapActionEntry>& MapActions();
    static bool IsMapAction(std::string_view name);
    bool InvokeAction(std::string_view name, int32_t idMark);

    // ===== Mission generation (ControlMap2DMissions.cpp)
    void InitNewMissionV2(int32_t count);
    bool AddMissionV2(int32_t battleId);
    // Why AddMissionV2 placed a battle or not: only a battle refused for a taken area is parked,
    // since the others (no icon for its difficulty, no row) would be refused at every refill.
    enum class PlaceResult
    {
        Placed,
        AreaTaken,
        Refused,
    };
    PlaceResult TryAddMissionV2(int32_t battleId);
    void AddMissionToData(int32_t battleId, int32_t iconId, int32_t positionId);
    void CheckFixToEasyMissionV2();
    void CheckInitNewMission();
    int32_t CountEasyMission();
    void InitNewMission();
    void InitNewEasyMission(int32_t rank);
    void InitNewNormalMission(int32_t rank);
    void InitNewHardMission(int32_t rank);
    bool NeedBonusMissionToday() const;
    bool CheckHaveBonusMission() const;
    void InitNewBonusMission(int32_t rank);
    bool CheckHaveBossMission() const;
    void InitNewBossMission(int32_t bossLevel);
    void CheckFixToEasyMission();
    void ReplaceWithEasyMission(int32_t rank, int32_t positionId);
    void RemoveAllBonusMissionPlayed();

    // ===== Mission entries by kind (ControlMap2DMissions.cpp)
    void Battle(int32_t idMark);
    void Sniper(int32_t idMark);
    void OpenSniper();
    void BattleSniper(int32_t idMark);
    void Challenge(int32_t idMark);
    void OpenChallenge();
    void ARPortal(int32_t idMark);
    void OpenARPortal();
    void OpenARMission();
    void NoReloadTrial(int32_t idMark);
    void QuickPlay();
    void GotoEndlessMission();
    void GotoGunTrialMission();
    static int32_t CompareBattleConfig(const struct BattleConfig& a, const struct BattleConfig& b);
    engine::Routine RequestCameraPermissionAndEnter();

    // ===== Endless unlock (ControlMap2DMissions.cpp)
    void Endlesshandler(bool force);
    bool IsEndlessUnlock() const;
    void UnlockEndlessMission();

    // ===== Icons on positions (ControlMap2DIcons.cpp)
    void InitIconDefault();
    void AddDefaultIconOnMap(const DefaultIconConfig* row);
    void InitIconMission();
    bool AddMissionIconOnMap(int32_t battleId, int32_t iconId, int32_t positionId, MissionType type);
    void InitIconTrialMission();
    void AddEndlessIcon();
    void AddChallengeIcon();
    void AddSniperIcon();
    void AddARIcon();
    void AddNoReloadTrialIcon();
    void RemoveChallengeIcon();
    void RemoveSniperIcon();
    void RemoveARIcon();
    void RemoveNoReloadTrialIcon();
    // Takes the gun-trial point off the map once no trial mission is open (its day is over).
    void CheckRemoveTrialMissionIcon();
    // The anchor under obListPos named by the position's Pos; nullptr when absent.
    engine::Transform* FindAnchor(int32_t pos) const;

    // ===== Offer and popup scheduling (ControlMap2DPopups.cpp)
    void CheckDailyPack();
    void CallDailyPackOpenDialog(int32_t paymentID);
    void CheckUpgradeGunSuggestion();
    void CallDailyBonusOpenDialog();
    engine::Routine CallDailyBonusOpenDialogWithDelay(float delay);
    void CallOpenLoginRewardDialog();
    void OpenEventPopup();
    void ShowSaleGun(int32_t gunindex);
    void GunSaleTrigger();
    void SaleOffTrialGunCheck();
    void ShowEndlessBoostRewardNoti();
    void ShowBoostInfo(BoostItems item);
    void ShowNoReloadTrialPopup();
    void ShowPopupNewFeatureGunTrial();
    void CheckSaleOffBoost();
    engine::Routine TryOpenFirstPurchaseDialog(float waitTime);
    void ShowFirstPurchasePackBtn();
    void HideFirstPurchasePackBtn();
    void ShowRecommend();
    engine::Routine TryShowRecommend(float time);
    void CallInviteBonusOpenDialog() {}
    void PromoPackOpenDialog() {}

    // ===== Starter promotion and special offers (ControlMap2DPromo.cpp)
    void FindNextPromo(bool needToShowOnWM, int64_t delay);
    int32_t CheckNextPromo(bool isCrtPackExpired);
    void ActiveTriggerPromo(bool isCrtPackExpired);
    void CheckNewPromoDelay(bool countdownOnly);
    engine::Routine TryOpenPromoPackDialog(float waitTime, RecommendPackMng::TYPE packType, int32_t packid,
                                           int32_t forcePackIndex);
    void LoadPromoPackageBinary();
    void ReloadPromoPackageBinary();
    void CheckRecommendPackBtn();
    bool HasRecommendPack() const;
    void ShowPromoPackBtn(bool hasAlert);
    void HidePromoPackBtn();
    void CallOpenSpecialOfferWithWaitTime(float waitTimeDefault);
    void CallOpenSpecialOfferForm2WithWaitTime(float waitTimeDefault);
    void CheckValidSpecialOfferForm2();
    void TryToOpenSpecialOfferForm2Dialog(float waitTime);
    void CancelPopupSpecialOfferRunning() { isReqCancelSpecialOfferBacgroundRunning = true; }
    bool IsRunningPopupSpecialOffer() const { return isRunningPopupSpecialOffer; }
    void CancelPopupSpecialOfferForm2Running() { isReqCancelSpecialOfferForm2BacgroundRunning = true; }
    bool IsRunningPopupSpecialOfferForm2() const { return isRunningPopupSpecialOfferForm2; }
    void StarterPromotionStep();
    void AfterBattlePackPick();
    void StarterPackTrialSkinCheck();
    void UpdateRecommendPackCountdown();

    // ===== Buttons and screens (ControlMap2DButtons.cpp)
    void Quest(int32_t idMark);
    void OpenQuest();
    void ShowQuest2();
    void LevelInfoClick();
    void Achievement(int32_t idMark);
    void OpenAchievement();
    void EventIconClick(int32_t idMark);
    // Shows the item-collection event's icon exactly while its event runs.
    void UpdateEventPointMap();
    void Shop(int32_t idMark);
    void OpenShop();
    void Payment(int32_t idMark);
    void OpenStore();
    void PaymentGoldOpen();
    void PaymentCashOpen();
    void AddMoreClickCash();
    void AddMoreClickGold();
    void AddMoreClickDiamond();
    void RecommendPackOpenDialog();
    void TimingGift(int32_t idMark);
    void OpenCasino();
    void GiftCode();
    void OptionBtnClick();
    void QuitBtnClick();
    void LeaderBoard();
    void Underconstruction(int32_t idMark);
    void Lab(int32_t idMark) { (void)idMark; }
    void Setting(int32_t idMark) { (void)idMark; }
    void OpenSettingsOniOSDevice() {}

    // ===== Event buttons (ControlMap2DButtons.cpp)
    void CheckShowBtnEvent();
    void UpdateMoneyEventButtonStatus();
    void OpenHalloweenEvent();
    void OpenCrossBowEvent();
    void OpenFrankensteinEvent();
    void TrackingFirebasePlayEventWeekly();
    bool IsReadyEventData() const;
    void ShowButtonSaleoffEvent();
    void HideButtonSaleoffEvent();
    void OpenSaleoffEvent();
    engine::Routine TryToOpenDialogEventSaleOff(float wait);

    // ===== Reminders, free gold and small widgets (ControlMap2DButtons.cpp)
    void OpenPopupToRemindSyncData() { OpenRemindSyncPopup(); }
    void OpenRemindSyncPopup();
    void DoSaveDataBecausePopupRemind();
    void FreeCashOpen();
    void FreeCashOpenLoading(bool isShow);
    void FreeCashSection();
    void UpdateFreeSpin();
    void UpdateNotiInviteFriend();
    void UpdateLevelProgessBar(float percent);
    void MoveMapToCenterOfMisions();
    void CheckFreeBox();
    void MakeAllLootBoxBlack(bool istrue);
    void UpdateLootBoxSlot();
    // The loot boxes are switched off: their row stays hidden, however the map was shown again.
    void HideLootBox();
    // After the map and everything under it was switched on again (the last map dialog closed),
    // the parts that its state keeps off go off again: the loot boxes, each event button's
    // download caption or percentage, and the boost buttons of boosts that have no trial plays.
    void HideWhatItsStateKeepsOff();
    void OnFishishScan();
    void ResetScanner();
    void ZoomMe(float zoom);
    // Shows the map at the share of its laid-out width that the interface's view (its size) has room for.
    void FitMapToScreen(const engine::Vector2& view);
    engine::Routine TryQuickLoginFacebook(float time);

    // Tap guard of the map's entries and buttons: ignored up to this frame number.
    static inline int32_t countFrameClick = 0;
    // True while the guard holds (the 10 frames after a scene load ended).
    static bool ClickGuarded();
    // Unique ids of after-battle packs already offered in this run of the program.
    static inline std::vector<std::string> packBlacklist;

    // ===== Scene objects
    engine::Ref<engine::GameObject> obListPos;
    engine::Ref<engine::UILabel> lbgold, lbcash, lbdiamond, lblevel, lbTapjoyGold;
    engine::Ref<engine::GameObject> btnFreeCash;
    engine::Ref<engine::Transform> btnFreeCash_Effect;
    engine::Ref<engine::GameObject> btnActivity, btnNotification, goLootBox;
    engine::Ref<engine::GameObject> Enviroments_Flame, Enviroments_Snow, Enviroments_Cloud, scanner, scanner_line,
        scanner_icons;
    static inline engine::Vector3 scanner_icons_pos;
    float scanSectionTimer = 0.0f;
    float scanCounter = 0.0f;
    engine::Ref<engine::GameObject> mainMenu;
    engine::Ref<RankIconControl> rankIconController; // the player's rank emblem in the header
    engine::Ref<engine::UIButton> recommendPackBtn;
    engine::Ref<engine::UILabel> recommendPackTime, saleoffPackTime;
    engine::Ref<engine::UIButton> promoPackBtn, saleofPackButton, firstPurchasePackBtn;
    engine::Ref<engine::UILabel> promoPackName, promoPackTime;
    engine::Ref<engine::GameObject> goBtnPackIcon;
    engine::Ref<engine::UITweener> promoAnim, promoEndTimeAnim;
    engine::Ref<engine::UIButton> eventBtn, bossChallengeBtn, eventCrossBowBtn;
    engine::Ref<engine::UILabel> eventCrossBowName;
    engine::Ref<engine::UISprite> eventCrossBowIcon;
    engine::Ref<engine::UIGrid> rightButtons;
    // An event button's icon or name as the map's template ships it, taken the first time the
    // event's atlas replaces it, and shown again while no atlas is there to take it from.
    struct ShippedLook
    {
        bool taken = false;
        std::string atlas, sprite, text;
    };
    ShippedLook shippedEventIcon, shippedBossIcon, shippedBossName, shippedCrossBowIcon, shippedCrossBowName;
    engine::Ref<engine::GameObject> freeCashBtnLoading;
    engine::Ref<engine::UISprite> levelProgressBar_BG, levelProgressBar_FG;
    // The map view's camera; fullSize is its view size, the zoom.
    engine::Ref<engine::Transform> viewPortCamera;
    float fullSize = 1.0f;
    // The loot-box slots on the map and their detail panel.
    std::vector<engine::Ref<engine::GameObject>> lootboxs;
    engine::Ref<engine::GameObject> lootboxdetail;
    engine::Ref<BoTextureDu> botexture;

    // ===== State
    bool isEventSaleOffAlreadyOnMap = false;
    const RecommendRecord* promosCof = nullptr;
    bool firstTimeShow = true;
    int32_t nextPromo_Temp = -1;
    float newPromoDelayTime_Counter = 0.0f;
    int32_t lastpromo = -1;
    float lasttimepromoopen = 0.0f;
    bool isRunningPopupSpecialOffer = false, isReqCancelSpecialOfferBacgroundRunning = false;
    bool isRunningPopupSpecialOfferForm2 = false, isReqCancelSpecialOfferForm2BacgroundRunning = false;
    // The very list KSystem.listCurPosMission (set by Init).
    std::vector<int32_t>* listCurPos = nullptr;
    int32_t minEasy = 1, minMission = 2, countEasy = 0;
    bool isEasyPriority = false;
    bool addAutoNodeTuto = false;
    std::vector<BoostItems> EndlessBoostReward;
    bool isStarted = false, waitForPopupLoadData = false;
    float frameDelayToStartCounter = 0.0f;
    bool isAlertTine = false, isShowLoadingFreeCash = false;
    float timeShowLoadingFreeCash = 0.0f;
    int32_t typeOfFreeGoldProvider = -1;
    float inviteFriendTime = 300.0f;
    int64_t timeToMonkeyEventStart = -1;
    float delayToTryOpenEventPackSaleoff = 5.0f;
    bool needSendFirebaseLog = true;
    std::string namenameHit;
    bool haveEndlessIconOnMap = false;
    bool checkedDailyPack = false;
    bool isOpenningDailyPack = false, isOpenningPromoPack = false, isOpenningRecommendPack = false,
         isOpenningSpecialOffers = false, isOpenningEventPopup = false, isOpenningEventRewards = false,
         isOpenningRateAppDialog = false, waitingbackfromquest = false;
    bool isInitialised = false;

    // Icons
    engine::Ref<ControlPointMap2D> controlPointMap2D;
    std::vector<engine::Ref<engine::GameObject>> listGoIconMission;
    std::vector<int32_t> listCurPosBoss;
    engine::Ref<engine::GameObject> goUnderconstruction, goTrialNoReload, goSniperIcon, goARIcon;
    engine::Vector3 temp;
    // The map-point template every icon is made from.
    std::string pointTemplate = "Prefab/Map/PointOnMap";

    static constexpr int32_t NUM_SCAN_PER_SECTION = 2;
    static constexpr float SCAN_SECTION_TIME = 10.0f;
    static constexpr float INVITE_FRIEND_TIME = 300.0f;

    // The hand-over to battle loading (the equip screen and the gun trial start through it).
    engine::Ref<StartBattleNotification> startBattleNotification;

    // Screens the map opens, taken from GuiManager (built on first use).
    ControlMission* controlMission() const;
    BattleEquip* battleEquip() const;
    GuiPayment* controlPayment() const;
    engine::Component* guiQuestEvent() const;
    engine::Component* guiFriendListEvent() const;
    engine::Component* eventController() const;

private:
    std::vector<engine::Subscription> subscriptions_;
    float UpdateScannerTweenDuration() const;
};
