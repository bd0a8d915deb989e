/*
 * Runs the map screen's life cycle: it wires messages and events to handlers, keeps the money and
 * rank labels current, and rebuilds missions, icons and offers whenever the map comes up. Init
 * prepares the data and subscriptions. After that, a finished scene load, a mission change or a
 * rank change leads to Refresh, which tops up the missions and draws their icons, and the first
 * two go on to Show, which switches the objects on and runs the offer and dialog checks. The
 * file-local currentMap lets the mapflags functions reach the map without holding it, and
 * countFrameClick blocks taps for a few frames after a load. FrameUpdate drives countdowns and the
 * weather and radar effects. Most steps give up quietly when KSystem is absent.
 */
#include "game/map/ControlMap2D.h"

#include "engine/ui/UICamera.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "game/store/bank/GuiPayment.h"
#include "game/core/Current.h"
#include "game/events/items/EventController.h"
#include "game/events/items/EventIconOnMapController.h"
#include "game/events/LazyEventController.h"
#include "game/map/Challenge.h"
#include "game/map/Missions.h"
#include "game/profile/Boosts.h"
#include "game/services/GuiFreeGoldFB.h"
#include "game/services/GuiWatchVideo2.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/analytics/TrackingManager.h"
#include "game/battle/BattleEquip.h"
#include "game/battle/StartBattleNotification.h"
#include "game/core/KDefine.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/core/LoadingManager.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigDefaultIcon.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommend.h"
#include "game/event_modes/GuiChallengeEvent.h"
#include "game/events/GunTrainManager.h"
#include "game/map/BoTextureDu.h"
#include "game/map/ControlMission.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/progress/KRecommend.h"
#include "game/quests/RankIconControl.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"
#include "game/map/MapFlags.h"

namespace {

// A label that the template leaves unbound is skipped, so callers need no check of their own. The
// text is taken by value and moved into the label.
void SetLabel(const engine::Ref<engine::UILabel>& label, std::string text)
{
    // Get gives nullptr when the reference holds nothing, hence the test before the label is used.
    if (engine::UILabel* l = label.Get())
        l->text(std::move(text));
}

} // namespace

// ===== The operations the map tables may name

const std::vector<ControlMap2D::MapActionEntry>& ControlMap2D::MapActions()
{
    // Operations without an argument take the mark and drop it.
    static const std::vector<MapActionEntry> actions = {
        {"Battle", &ControlMap2D::Battle},
        {"Sniper", &ControlMap2D::Sniper},
        {"BattleSniper", &ControlMap2D::BattleSniper},
        {"Challenge", &ControlMap2D::Challenge},
        {"ARPortal", &ControlMap2D::ARPortal},
        {"NoReloadTrial", &ControlMap2D::NoReloadTrial},
        {"Quest", &ControlMap2D::Quest},
        {"Achievement", &ControlMap2D::Achievement},
        {"EventIconClick", &ControlMap2D::EventIconClick},
        {"Shop", &ControlMap2D::Shop},
        {"Payment", &ControlMap2D::Payment},
        {"TimingGift", &ControlMap2D::TimingGift},
        {"Underconstruction", &ControlMap2D::Underconstruction},
        {"Lab", &ControlMap2D::Lab},
        {"Setting", &ControlMap2D::Setting},
    };
    // The table is built on the first call and shared by later ones. Its names are views of string
    // literals, so they stay valid for the whole run; a name built at run time would not.
    return actions;
}

// Compares whole names, case included: "Battle" matches and "battle" does not. It reads the same
// table as InvokeAction, so a name accepted here will also run there.
bool ControlMap2D::IsMapAction(std::string_view name)
{
    for (const MapActionEntry& entry : MapActions())
        if (entry.name == name)
            return true;
    return false;
}

// The result tells whether the name was known, not whether the operation did something: "Lab"
// returns true although its handler just drops the mark.
bool ControlMap2D::InvokeAction(std::string_view name, int32_t idMark)
{
    for (const MapActionEntry& entry : MapActions()) {
        // The entry holds a pointer to a member function, so the call runs on this map and passes
        // the mark through unchanged.
        if (entry.name == name) {
            (this->*entry.action)(idMark);
            return true;
        }
    }
    // Table data never reaches an operation that is not on the list.
    engine::Log::Warning("Map action '{}' is not a map operation; the tap is ignored", name);
    return false;
}

namespace {
// The map that is up (the last one created), for mapflags.
engine::Ref<ControlMap2D> currentMap;
} // namespace

namespace mapflags {

// Like the other setters and actions here, this does nothing while no map is up.
void ShowQuest()
{
    if (ControlMap2D* map = currentMap.Get())
        map->ShowQuest2();
}

void ResetScanner()
{
    if (ControlMap2D* map = currentMap.Get())
        map->ResetScanner();
}

void SetWaitingBackFromQuest(bool waiting)
{
    if (ControlMap2D* map = currentMap.Get())
        map->waitingbackfromquest = waiting;
}

// Without a map the answer is false, so a caller cannot tell "not waiting" from "no map"; the
// other flag queries here answer the same way.
bool WaitingBackFromQuest()
{
    const ControlMap2D* map = currentMap.Get();
    return map && map->waitingbackfromquest;
}

bool WaitForPopupLoadData()
{
    const ControlMap2D* map = currentMap.Get();
    return map && map->waitForPopupLoadData;
}

bool IsOpenningRateAppDialog()
{
    const ControlMap2D* map = currentMap.Get();
    return map && map->isOpenningRateAppDialog;
}

void SetOpenningRateAppDialog(bool open)
{
    if (ControlMap2D* map = currentMap.Get())
        map->isOpenningRateAppDialog = open;
}

// The guard counter is static and could be read without a map, but the tap guard concerns a map
// that exists, so without one this reports no guard.
bool ClickGuarded()
{
    return currentMap.Get() && ControlMap2D::ClickGuarded();
}

} // namespace mapflags

// The last guarded frame is included. After a load that ends in frame 500 the counter is 510: taps
// in frame 510 are still ignored, and frame 511 lets them through.
bool ControlMap2D::ClickGuarded()
{
    return countFrameClick >= engine::Time::frameCount();
}

// ===== Life

void ControlMap2D::OnCreated()
{
    // The popup queue and the screens read the map's flags through mapflags.
    currentMap = engine::Ref<ControlMap2D>(this);
    // The string is the message's name and stands apart from the method's name. Renaming a method
    // is harmless, but a changed string no longer answers those who send the old one.
    RegisterMessage("AddEndlessIcon", &ControlMap2D::AddEndlessIcon);
    // The main menu's weapon, quest and achievement buttons and the rank widget.
    RegisterMessage("OpenShop", &ControlMap2D::OpenShop);
    RegisterMessage("OpenQuest", &ControlMap2D::OpenQuest);
    RegisterMessage("OpenAchievement", &ControlMap2D::OpenAchievement);
    RegisterMessage("LevelInfoClick", &ControlMap2D::LevelInfoClick);
    // The bank's buttons: the store, the currencies' add-more buttons and the offers' button.
    RegisterMessage("OpenStore", &ControlMap2D::OpenStore);
    RegisterMessage("PaymentGoldOpen", &ControlMap2D::PaymentGoldOpen);
    RegisterMessage("PaymentCashOpen", &ControlMap2D::PaymentCashOpen);
    RegisterMessage("AddMoreClickCash", &ControlMap2D::AddMoreClickCash);
    RegisterMessage("AddMoreClickGold", &ControlMap2D::AddMoreClickGold);
    RegisterMessage("AddMoreClickDiamond", &ControlMap2D::AddMoreClickDiamond);
    RegisterMessage("RecommendPackOpenDialog", &ControlMap2D::RecommendPackOpenDialog);
    // The top bar's options button, the bottom bar's play and free-cash buttons, the quit button
    // and the sale-off event's button.
    RegisterMessage("OptionBtnClick", &ControlMap2D::OptionBtnClick);
    RegisterMessage("QuickPlay", &ControlMap2D::QuickPlay);
    RegisterMessage("FreeCashOpen", &ControlMap2D::FreeCashOpen);
    RegisterMessage("QuitBtnClick", &ControlMap2D::QuitBtnClick);
    RegisterMessage("OpenSaleoffEvent", &ControlMap2D::OpenSaleoffEvent);
    // The boss challenge's button (the timed event's own button answers through its HalloweenEventButton).
    RegisterMessage("OpenFrankensteinEvent", &ControlMap2D::OpenFrankensteinEvent);
    // The friends button: the central object opens the friends screen (logging in first when asked).
    RegisterMessage("FBAddFriendBtnClick", [](const engine::MessageArg&) {
        // KSystem is looked up when the message arrives, not captured at registration, so the
        // handler holds no pointer that could go stale.
        if (KSystem* system = KSystem::instance())
            system->FBAddFriendBtnClick();
    });
    // The top bar's like button (the free-gold dialog's like offer) and the games service's
    // achievements button.
    RegisterMessage("FBLikeClick", [](const engine::MessageArg&) {
        if (KSystem* system = KSystem::instance())
            system->FBLikeClick();
    });
    RegisterMessage("OpenServiceAchievement", [](const engine::MessageArg&) {
        if (KSystem* system = KSystem::instance())
            system->OpenAchievement();
    });
    // The zoom travels inside the message. One that carries no float yields nullptr and leaves the
    // view as it is.
    RegisterMessage("ZoomMe", [this](const engine::MessageArg& arg) {
        if (const float* zoom = engine::MessageValue<float>(arg))
            ZoomMe(*zoom);
    });
}

void ControlMap2D::OnDestroyed()
{
    // The handlers capture this map's pointer, so they are dropped before anything else; an event
    // raised later must not call into a destroyed map.
    subscriptions_.clear();
    // A newer map may already have put itself into currentMap in OnCreated. The old map's end must
    // then leave both the reference and the guard alone, since they belong to the newer one.
    if (currentMap.Get() == this) {
        currentMap = {};
        // The tap guard counts the frames of this map's world: a world made afterwards counts its
        // own from the start, and would meet a guard that lasts as long as this one ran.
        countFrameClick = 0;
    }
}

void ControlMap2D::OnFirstFrame()
{
    isStarted = false;
    waitForPopupLoadData = false;
    // This is a moment in seconds, not a frame number as the field's name suggests: a first frame
    // at 2.5 s stores 5.5.
    frameDelayToStartCounter = engine::Time::time() + 3.0f;
    // The menu is found by its object name under the map. If that child is renamed, mainMenu stays
    // empty and the event icon below is not created.
    if (engine::Transform* menu = transform()->Find("MainMenu"))
        mainMenu = engine::Ref<engine::GameObject>(menu->gameObject());
    // The item-collection event's icon stands under the main menu.
    if (mainMenu.Get() && !mainMenu.Get()->transform()->Find("EventIconOnMap"))
        if (auto icon = engine::Template::Load(EventIconOnMapController::kTemplate))
            if (engine::GameObject* go = engine::Instantiate(icon, mainMenu.Get()->transform()))
                EventIconOnMapController::eventIconOnMapController =
                    engine::Ref<EventIconOnMapController>(go->GetComponent<EventIconOnMapController>());
    // The icons' starting position is kept in a static field, so it outlives this map object, and
    // the next map that has scanner icons overwrites it.
    if (engine::GameObject* icons = scanner_icons.Get())
        scanner_icons_pos = icons->transform()->position();
    HidePromoPackBtn();
    FitMapToScreen(engine::UICamera::ViewSizeFor(gameObject()));
}

// Scales the parent of the point anchors, so picture and points shrink together and keep their
// places relative to each other.
void ControlMap2D::FitMapToScreen(const engine::Vector2& view)
{
    // The map's points are laid out across the 1280 units of a 16:9 screen's view; a narrower
    // view (a 4:3 tablet's) shows the map, its points with it, at its width's share, so that the
    // points at either side stay in view and clear of the menu's columns. Its picture still covers
    // the screen between the bars.
    constexpr float kLaidOutWidth = 1280.0f;
    // A view 960 units wide gives 960 / 1280 = 0.75. A view of 1600 would give 1.25 and is held at
    // 1, so the map is not enlarged. A width of zero or less also gives 1, which keeps the map
    // from collapsing to nothing.
    const float scale = view.x > 0.0f ? std::min(1.0f, view.x / kLaidOutWidth) : 1.0f;
    if (engine::GameObject* points = obListPos.Get())
        if (engine::Transform* picture = points->transform()->parent())
            picture->localScale(engine::Vector3(scale, scale, 1.0f));
}

// Order matters here: the position list and the configuration are set up first, then the events
// are subscribed, and the first Refresh comes after them because it works with all of these.
void ControlMap2D::Init()
{
    KSystem* system = System();
    if (!system)
        return;
    isAlertTine = false;
    isShowLoadingFreeCash = false;
    timeShowLoadingFreeCash = 0.0f;
    LoadPromoPackageBinary();
    // This points at KSystem's own list and is no copy: a change made through it changes KSystem's
    // data, and the pointer is good only as long as that object lives.
    listCurPos = &system->listCurPosMission;
    SyncListCurPosMission(*system);
    ConfigManager& config = ConfigManager::instance();
    if (!config.configDefaultIcon())
        config.Init();
    AddCallBack();
    InitIconDefault();
    isInitialised = true;
    Refresh();
    // The glow is looked up once and starts hidden. Until this has run, or when the button has no
    // such child, ShowFreeCashEffect finds nothing and returns false.
    if (engine::GameObject* button = btnFreeCash.Get()) {
        if (engine::Transform* effect = button->transform()->Find("Icon/Effect")) {
            btnFreeCash_Effect = engine::Ref<engine::Transform>(effect);
            effect->gameObject()->SetActive(false);
        }
    }
}

// Subscribes the map to the money, rank, mission and scene events. The subscriptions live in
// subscriptions_, which ties them to the map's life.
void ControlMap2D::AddCallBack()
{
    KSystem* system = System();
    if (!system)
        return;
    // Replacing the list drops the old subscriptions, so a second call never doubles a handler.
    subscriptions_.clear();
    subscriptions_.push_back(system->GamemoneyChange.Subscribe([this] { GameMoneyChange(); }));
    subscriptions_.push_back(system->DiamondChange.Subscribe([this] { DiamondChange(); }));
    subscriptions_.push_back(system->GamemoneyChangeInvi.Subscribe([this] { GameMoneyChangeInvi(); }));
    subscriptions_.push_back(system->PaymoneyChange.Subscribe([this] { PayMoneyChange(); }));
    subscriptions_.push_back(system->PaymoneyChangeInvi.Subscribe([this] { PayMoneyChangeInvi(); }));
    subscriptions_.push_back(system->LevelChange.Subscribe([this] { LevelChange(); }));
    // The scene events are joined only if the loading manager exists at this moment. Otherwise the
    // map hears of no load start or end until AddCallBack is called again.
    if (LoadingManager::IsInstanceValid()) {
        LoadingManager* loading = LoadingManager::instance();
        subscriptions_.push_back(loading->LoadingSceneStart.Subscribe([this] { LoadingSceneStart(); }));
        subscriptions_.push_back(loading->LoadingSceneEnd.Subscribe([this] { LoadingSceneEnd(); }));
    }
    subscriptions_.push_back(system->DicMissionChange.Subscribe([this] { DicMissionChange(); }));
}

void ControlMap2D::GameMoneyChange()
{
    if (KSystem* system = System())
        SetLabel(lbgold, KUtil::GetStringFormatNum(system->gameMoney()));
    // Every gold change also blanks this second label, even when KSystem is missing and the gold
    // label keeps its old text.
    SetLabel(lbTapjoyGold, "");
}

void ControlMap2D::PayMoneyChange()
{
    if (KSystem* system = System())
        SetLabel(lbcash, KUtil::GetStringFormatNum(system->payMoney()));
}

void ControlMap2D::DiamondChange()
{
    if (KSystem* system = System())
        SetLabel(lbdiamond, KUtil::GetStringFormatNum(system->Diamond()));
}

// The "Invi" events update the same label in the same way as the plain ones; the separate handlers
// just give each event its own entry point.
void ControlMap2D::GameMoneyChangeInvi()
{
    GameMoneyChange();
}

void ControlMap2D::PayMoneyChangeInvi()
{
    PayMoneyChange();
}

void ControlMap2D::UpdateGoldAndCash()
{
    GameMoneyChange();
    PayMoneyChange();
}

namespace {
// Joins the text looked up under "Rank", a space and the formatted level. Without KSystem the
// label keeps what it shows.
void SetRankLabel(const engine::Ref<engine::UILabel>& label)
{
    if (KSystem* system = KSystem::instance())
        SetLabel(label, KUtil::GetString("Rank", false) + " " + KUtil::GetStringFormatNum(system->level()));
}
} // namespace

// Brings labels, missions and icons in line with the player's data. It may be called repeatedly:
// it adds missions only up to the wanted number, so a second call with nothing changed has no
// shortfall to fill.
void ControlMap2D::Refresh()
{
    KSystem* system = System();
    if (!system)
        return;
    ConfigManager& config = ConfigManager::instance();
    // The mission steps below need the battle table, so a missing or empty one triggers loading
    // first.
    if (ConfigBattle* battles = config.configBattle(); !battles || battles->count() == 0)
        config.Init();
    addAutoNodeTuto = false;
    UpdateGoldAndCash();
    DiamondChange();
    SetRankLabel(lblevel);
    minEasy = 1;
    minMission = 2;
    countEasy = 0;
    const int32_t wanted = system->userData.countBattleInit;
    const int32_t open = static_cast<int32_t>(system->userData.dicMission().size());
    // With no missions wanted and none open there is nothing to place, and the gun sale, trial and
    // endless steps are skipped as well. If none are wanted but two are open, the work goes on, so
    // the two still get their icons.
    if (wanted < 1 && open < 1)
        return;
    // Only the shortfall is created: 5 wanted and 3 open asks for 2 more. With 6 open nothing is
    // created, and nothing is removed either.
    if (open < wanted)
        InitNewMissionV2(wanted - open);
    // Icons come after the refill so that missions created just above are drawn in the same pass.
    InitIconMission();
    GunSaleTrigger();
    SaleOffTrialGunCheck();
    // The campaign check may create a trial mission, so it comes before the trial icons are
    // placed.
    GunTrainManager::instance()->CheckCreateMissionByCampaign();
    InitIconTrialMission();
    Endlesshandler(false);
}

// Switches the map on and runs everything due when the player arrives. The first visit does extra
// work once; the rest is repeated at each call, so steps added here must bear being run again.
void ControlMap2D::Show()
{
    KSystem* system = System();
    if (!system)
        return;
    system->subMapState(SubMapState::MAP_STATE_NONE);
    // This turns on every object under the map, including those meant to stay hidden. The steps
    // below that switch buttons and loot boxes off therefore have to come after it.
    gameObject()->SetActiveRecursively(true);
    // Taken into a local because the flag is cleared further down, while two separate blocks
    // depend on it.
    const bool firstTime = system->isFirstTimeWorldMap;
    if (firstTime) {
        system->CheckNewDayLocal();
        // The new day of the daily tasks, on the game's clock.
        if (DailyQuestManager* daily = system->dailyQuestManager.Get())
            daily->CheckNewDay();
    }
    CheckDailyPack();
    GunTrainManager::instance()->CheckRefreshMissionByNewDay();
    if (engine::GameObject* go = btnActivity.Get())
        go->SetActive(false);
    if (engine::GameObject* go = btnNotification.Get())
        go->SetActive(false);
    const int32_t progress = system->userData.curIndexMission;
    // Progress above 2 runs the step even during the tutorial, progress 1 or 2 only outside it,
    // and progress 0 not at all.
    if (progress > 2 || (progress > 0 && !KTutorialManager::isTutorialPlay))
        StarterPromotionStep();
    CheckRecommendPackBtn();
    CheckUpgradeGunSuggestion();
    if (firstTime) {
        system->isReadyToHandleChallengeMode = true;
        system->lastplayinglocaltime = engine::Clock::Now().Ticks();
        system->CallDoneToLoadGameData();
        CheckChangeToNewTrialRule(*system);
        if (CM_IsActive(*system)) {
            AddChallengeIcon();
            CreateMissingChallengeMission(*system);
        }
        CallDailyBonusOpenDialog();
        CallOpenSpecialOfferWithWaitTime(0.0f);
        if (LazyEventController::isValidEventTimeAndDownloadDone() && !system->userData.hadGetLoginReward)
            CallOpenLoginRewardDialog();
        CallOpenSpecialOfferForm2WithWaitTime(0.0f);
        OpenEventPopup();
        TrackingManager::LogFBGameTimeFirstTimeWorldMap();
        system->isFirstTimeWorldMap = false;
        const int64_t now = engine::Clock::Now().Ticks();
        const int64_t since = system->timeToPlayingGameRecordOnceAtBeginning;
        // Ticks are divided as whole numbers, so this counts full 24-hour spans since the last
        // recorded start, not calendar days. A start 23 hours later gives 0 and raises the
        // counter; 25 hours gives 1 and resets it. No recorded start also resets it.
        if (since == 0 || (now - since) / engine::TimeSpan::TicksPerDay != 0)
            system->sessionPlayingGamePerDay = 0;
        else
            ++system->sessionPlayingGamePerDay;
        // The stamp moves at each counted start, so the gap is measured from the previous one:
        // starts 20 hours apart keep raising the counter.
        system->timeToPlayingGameRecordOnceAtBeginning = now;
    }
    HideFirstPurchasePackBtn();
    if (!KTutorialManager::isTutorialPlay) {
        GunTrainManager::instance()->CheckCreateMissionByTime();
        if (system->level() >= KDefine::MAX_DAILY_MISSION_SHOW && KSystem::useNoticePanelForQuest)
            StartRoutine(TryShowRecommend(1.5f));
        system->CheckNotificationReward();
        if (!EndlessBoostReward.empty())
            ShowEndlessBoostRewardNoti();
        // The loop goes by reference, so the placeholder is written into the player's data itself
        // and groups that already have a value are left alone.
        for (auto& [key, value] : system->userData.abTestingInfo) {
            (void)key;
            if (value.empty())
                value = "no_ab_test";
        }
    }
    StarterPackTrialSkinCheck();
    Refresh();
    MoveMapToCenterOfMisions();
    system->CallInventoryBoostItemChange();
    CheckShowBtnEvent();
    UpdateEventPointMap();
    HideLootBox();
    // Existing returns nullptr when there is no such screen, and the check is then skipped.
    if (GuiWatchVideo2* offer = GuiWatchVideo2::Existing())
        offer->CheckingToShowWatchingVideoPopupInWorldMap();
    // Back from a challenge battle: its screen shows the pieces won or the warning.
    if (KSystem::currentSkinRecord && !KTutorialManager::isTutorialPlay)
        GuiChallengeEventController::Open();
}

void ControlMap2D::UpdateEventPointMap()
{
    EventIconOnMapController* icon = EventIconOnMapController::eventIconOnMapController.Get();
    if (!icon)
        return;
    // The map stands from the start, before the saved game is read: a definition the player's
    // saved game holds reaches the icon when the map first shows.
    if (KSystem* system = System(); system && !system->userData.dataEvent.empty() && icon->data != system->userData.dataEvent)
        icon->SetData(system->userData.dataEvent);
    // The sprite's object is switched rather than the icon's own, so the icon component stays
    // reachable while its picture is hidden. No event screen counts as no running event.
    const EventController* screen = EventController::Existing();
    if (engine::UISprite* sprite = icon->spriteRenderer.Get())
        sprite->gameObject()->SetActive(screen && screen->isActive());
}

void ControlMap2D::Hide()
{
    if (KSystem* system = System())
        system->subMapState(SubMapState::MAP_STATE_NONE);
    gameObject()->SetActiveRecursively(false);
    if (KRecommend::IsInstanceValid())
        KRecommend::instance()->HideRecommend();
    // The badges of the map's social buttons go with the map (they stood alone on the screen as
    // a battle's load began); the end of the next load on the map shows them again.
    GuiFreeGoldFB::SetSocialIcons(false, false, false);
}

// With curSceneID at Map the map stays as it is; for any other scene it is taken down.
void ControlMap2D::LoadingSceneStart()
{
    KSystem* system = System();
    if (!system || system->curSceneID == SceneID::Map)
        return;
    // The mission panel closes first: closing it brings back what it covered, the map included.
    GuiManager* gui = GuiManager::Existing();
    // controlMission() builds the panel on first use, so the built test comes first; without it, a
    // panel would be created just to be closed.
    if (gui && gui->IsLazyScreenBuilt(LazyScreen::controlMission))
        if (ControlMission* panel = controlMission(); panel && panel->gameObject()->activeSelf())
            panel->HideMe();
    Hide();
}

// The tap guard is set before the KSystem check, so it holds after every finished load, whichever
// scene came up.
void ControlMap2D::LoadingSceneEnd()
{
    countFrameClick = engine::Time::frameCount() + 10;
    KSystem* system = System();
    if (!system)
        return;
    system->listBtnBack.clear();
    if (system->curSceneID == SceneID::Map) {
        Refresh();
        CheckRecommendPackBtn();
        Show();
    } else if (BoTextureDu* unloader = botexture.Get()) {
        unloader->boTexture1();
    }
}

// Refresh first fills the places of missions that are gone; Show then repeats the arrival checks
// and refreshes once more near its end.
void ControlMap2D::DicMissionChange()
{
    Refresh();
    Show();
}

void ControlMap2D::LevelChange()
{
    KSystem* system = System();
    if (!system)
        return;
    SetRankLabel(lblevel);
    Refresh();
    // This tests for equality, not for a minimum, so the unlock call belongs to the change that
    // reaches exactly this rank and is not repeated at higher ones.
    if (system->level() == KDefine::MAX_DAILY_MISSION_SHOW)
        system->CallUnlockDailyQuest();
    if (CM_IsActive(*system)) {
        CreateChallengeMission(*system);
        AddChallengeIcon();
    }
    ActiveTriggerPromo(true);
}

void ControlMap2D::FrameUpdate()
{
    // Works as a one-shot request: the flag is cleared in the same frame, so the button is hidden
    // once and not in every frame.
    if (isEventSaleOffAlreadyOnMap) {
        // The sale-off event's end lives with the offers; without one the button goes at once.
        HideButtonSaleoffEvent();
        isEventSaleOffAlreadyOnMap = false;
    }
    // The countdown text is refreshed only while its button can be seen, which spares the work
    // when the button or a parent is off.
    if (engine::UIButton* button = recommendPackBtn.Get(); button && button->gameObject()->activeInHierarchy())
        UpdateRecommendPackCountdown();
    CheckNewPromoDelay(false);
    FreeCashSection();
    UpdateFreeSpin();
    UpdateEnvironment();
    UpdateNotiInviteFriend();
    UpdateMoneyEventButtonStatus();
}

// Gives the length of one sweep in seconds, or 0 without a line or tween; the wait between sweeps
// is then just SCAN_SECTION_TIME.
float ControlMap2D::UpdateScannerTweenDuration() const
{
    if (engine::GameObject* line = scanner_line.Get())
        if (engine::UITweener* tween = line->GetComponent<engine::UITweener>())
            return tween->duration;
    return 0.0f;
}

void ControlMap2D::UpdateEnvironment()
{
    KSystem* system = System();
    const bool onMap = system && system->curSceneID == SceneID::Map;
    // Switches an object only when its state differs. This runs every frame, so an unconditional
    // SetActive would repeat the switch each time.
    auto apply = [](const engine::Ref<engine::GameObject>& object, bool on) {
        if (engine::GameObject* go = object.Get(); go && go->activeSelf() != on)
            go->SetActive(on);
    };
    apply(Enviroments_Flame, onMap && KSystem::useMapEffect_Flame);
    apply(Enviroments_Snow, onMap && KSystem::useMapEffect_Snow);
    apply(Enviroments_Cloud, onMap && KSystem::useMapEffect_Cloud);
    const bool radar = onMap && KSystem::useMapEffect_Scanner && !KTutorialManager::isTutorialPlay;
    apply(scanner, radar);
    // While the radar is off the timer is left as it stands, neither counted down nor reset, so
    // the wait resumes where it stopped.
    if (!radar)
        return;
    // The timer starts at 0, so the first frame with the radar on starts a sweep at once.
    scanSectionTimer -= engine::Time::deltaTime();
    if (scanSectionTimer > 0.0f)
        return;
    if (engine::GameObject* line = scanner_line.Get()) {
        if (engine::UITweener* tween = line->GetComponent<engine::UITweener>()) {
            tween->ResetToBeginning();
            tween->PlayForward();
            // The line is seen only while it sweeps: at the end of its run it would stand still
            // over the map's right edge until the next sweep.
            tween->SetOnFinished([held = engine::Ref<engine::GameObject>(line)] {
                if (engine::GameObject* done = held.Get())
                    done->SetActive(false);
            });
        }
        // The end of the previous sweep switched the line off, so each new sweep has to switch it
        // on again.
        line->SetActive(true);
    }
    // With a tween of 3 s the next sweep starts 3 * 2 + 10 = 16 s after this one. One sweep is
    // started per interval, so the line is hidden for about 13 s of it.
    scanSectionTimer = UpdateScannerTweenDuration() * NUM_SCAN_PER_SECTION + SCAN_SECTION_TIME;
}

engine::GameObject* ControlMap2D::BtnFreeCash_Effect() const
{
    engine::Transform* effect = btnFreeCash_Effect.Get();
    return effect ? effect->gameObject() : nullptr;
}

// Asks the screen manager rather than currentMap, and uses Existing so that the question does not
// depend on a manager being there.
ControlMap2D* ControlMap2D::Running()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->bigMap.Get() : nullptr;
}

bool ControlMap2D::ShowFreeCashEffect(bool show)
{
    ControlMap2D* map = Running();
    engine::GameObject* effect = map ? map->BtnFreeCash_Effect() : nullptr;
    if (!effect)
        return false;
    // True means the glow was found and set, even if it was already in the wanted state.
    effect->SetActive(show);
    return true;
}

void ControlMap2D::OpenSale()
{
    RecommendPackOpenDialog();
}

BattleEquip* ControlMap2D::battleEquip() const
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->lazyScreen<BattleEquip>(LazyScreen::battleEquip) : nullptr;
}

GuiPayment* ControlMap2D::controlPayment() const
{
    return GuiPayment::Find();
}

ControlMission* ControlMap2D::controlMission() const
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->lazyScreen<ControlMission>(LazyScreen::controlMission) : nullptr;
}

// Binds the names used in the scene data to the members. A name changed here without the data
// leaves its reference empty, and the null checks above then skip that part without a message.
// Members such as mainMenu and btnFreeCash_Effect are not listed because the code finds them by
// child name.
SP_REGISTER_COMPONENT(
    ControlMap2D, "ControlMap2D", engine::Field("obListPos", &ControlMap2D::obListPos),
    engine::Field("lbgold", &ControlMap2D::lbgold), engine::Field("lbcash", &ControlMap2D::lbcash),
    engine::Field("lbdiamond", &ControlMap2D::lbdiamond), engine::Field("lblevel", &ControlMap2D::lblevel),
    engine::Field("lbTapjoyGold", &ControlMap2D::lbTapjoyGold),
    engine::Field("btnFreeCash", &ControlMap2D::btnFreeCash), engine::Field("btnActivity", &ControlMap2D::btnActivity),
    engine::Field("btnNotification", &ControlMap2D::btnNotification),
    engine::Field("goLootBox", &ControlMap2D::goLootBox), engine::Field("lootboxs", &ControlMap2D::lootboxs),
    engine::Field("lootboxdetail", &ControlMap2D::lootboxdetail),
    engine::Field("Enviroments_Flame", &ControlMap2D::Enviroments_Flame),
    engine::Field("Enviroments_Snow", &ControlMap2D::Enviroments_Snow),
    engine::Field("Enviroments_Cloud", &ControlMap2D::Enviroments_Cloud),
    engine::Field("scanner", &ControlMap2D::scanner), engine::Field("scanner_line", &ControlMap2D::scanner_line),
    engine::Field("scanner_icons", &ControlMap2D::scanner_icons),
    engine::Field("recommendPackBtn", &ControlMap2D::recommendPackBtn),
    engine::Field("recommendPackTime", &ControlMap2D::recommendPackTime),
    engine::Field("saleoffPackTime", &ControlMap2D::saleoffPackTime),
    engine::Field("promoPackBtn", &ControlMap2D::promoPackBtn),
    engine::Field("promoPackName", &ControlMap2D::promoPackName),
    engine::Field("promoPackTime", &ControlMap2D::promoPackTime),
    engine::Field("goBtnPackIcon", &ControlMap2D::goBtnPackIcon),
    engine::Field("saleofPackButton", &ControlMap2D::saleofPackButton),
    engine::Field("firstPurchasePackBtn", &ControlMap2D::firstPurchasePackBtn),
    engine::Field("eventBtn", &ControlMap2D::eventBtn),
    engine::Field("bossChallengeBtn", &ControlMap2D::bossChallengeBtn),
    engine::Field("eventCrossBowBtn", &ControlMap2D::eventCrossBowBtn),
    engine::Field("eventCrossBowName", &ControlMap2D::eventCrossBowName),
    engine::Field("eventCrossBowIcon", &ControlMap2D::eventCrossBowIcon),
    engine::Field("rightButtons", &ControlMap2D::rightButtons),
    engine::Field("rankIconController", &ControlMap2D::rankIconController),
    engine::Field("freeCashBtnLoading", &ControlMap2D::freeCashBtnLoading),
    engine::Field("levelProgressBar_BG", &ControlMap2D::levelProgressBar_BG),
    engine::Field("levelProgressBar_FG", &ControlMap2D::levelProgressBar_FG),
    engine::Field("viewPortCamera", &ControlMap2D::viewPortCamera),
    engine::Field("startBattleNotification", &ControlMap2D::startBattleNotification),
    engine::Field("botexture", &ControlMap2D::botexture), engine::Field("pointTemplate", &ControlMap2D::pointTemplate));
