// The map's buttons and screens, its event buttons, and its reminders, free gold and widgets.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/resources/Atlas.h"
#include "engine/time/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/analytics/TrackingManager.h"
#include "game/store/bank/GuiPayment.h"
#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigPosition.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/server/downloads/HalloweenEventButton.h"
#include "game/event_modes/BattlePassEvent.h"
#include "game/events/EventGunTrial.h"
#include "game/events/LazyEventController.h"
#include "game/events/screens/FrankensteinEvent.h"
#include "game/events/screens/HalloweenEvent.h"
#include "game/events/screens/StPatrickEvent.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMap2DNotice.h"
#include "game/events/items/EventController.h"
#include "game/events/items/SaleoffEventController.h"
#include "game/map/MapScreens.h"
#include "game/map/Missions.h"
#include "game/shop/ControlShop.h"
#include "game/profile/EventStatics.h"
#include "game/results/LootBoxManager.h"
#include "game/results/TGConst.h"
#include "game/server/ServerConfigManager.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/OptionControllerController.h"
#include "game/ui/PopupController.h"

namespace {

// Writes a log line and nothing else. The guarded handlers call it after their checks, so a click
// turned away by a guard leaves no line here.
void UiClick(std::string_view name)
{
    engine::Log::Info("UI interaction CLICK WORLDMAP BUTTON {}", name);
}

bool Tutorial1()
{
    return KTutorialManager::isTutorialPlay;
}

bool Tutorial2()
{
    return KTutorialManager::isActiveTutorial2;
}

// A screen of another subsystem; one that is not in the game opens nothing and says so.
void Open(const std::string& screen, int32_t argument = 0)
{
    // Open returns whether a screen took the request; a missing one is logged, and the click
    // handler that asked carries on as usual.
    if (!MapScreens::Open(screen, argument))
        engine::Log::Info("{} is not in the game; nothing opens", screen);
}

// Gives null while there is no GuiManager, so a caller has to test the result before showing
// anything.
KMessageBox* Box()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->kMessageBox() : nullptr;
}

// Shows a notice with a single OK button that closes it. Both numbers are string ids resolved
// through KUtil::GetString at the moment of the call; without a message box the notice is dropped
// silently.
void Info(int32_t title, int32_t text)
{
    if (KMessageBox* box = Box())
        box->Show(KMessageType::OKBtnOnly, KUtil::GetString(title), KUtil::GetString(text),
                  [] { KMessageBox::HideExisting(); });
}

// Find may give no bank; the request then ends in a warning and is not kept for later.
void OpenBank(BankShopTab tab)
{
    if (GuiPayment* bank = GuiPayment::Find())
        bank->ShowPayment(tab);
    else
        engine::Log::Warning("The bank does not load; it cannot open");
}

} // namespace

// ===== Buttons and screens

void ControlMap2D::Quest(int32_t idMark)
{
    (void)idMark;
    if (ClickGuarded() || Tutorial1())
        return;
    Open("Quest");
    UiClick("Quest");
}

// The id is ignored by Quest, so 0 is only a filler. This route keeps the guards and the log line
// of a click.
void ControlMap2D::OpenQuest()
{
    Quest(0);
}

// Opens the same screen as Quest but skips the click guard, the tutorial check and the log line,
// so it also works where a tap would be refused.
void ControlMap2D::ShowQuest2()
{
    Open("Quest");
}

void ControlMap2D::LevelInfoClick()
{
    KSystem* system = KSystem::instance();
    // The null test has to stay first, because the sub-state is read through the same pointer. The
    // button does nothing while the quest sub-state is already set, so the quest screen is not
    // opened over itself.
    if (!system || system->subMapState() == SubMapState::MAP_STATE_QUEST || ClickGuarded() || Tutorial1() ||
        Tutorial2())
        return;
    Open("Quest");
    UiClick("LevelInfos");
}

void ControlMap2D::Achievement(int32_t idMark)
{
    (void)idMark;
    if (ClickGuarded() || Tutorial1())
        return;
    Open("Achievement");
    UiClick("Achievement");
}

void ControlMap2D::OpenAchievement()
{
    Achievement(0);
}

void ControlMap2D::EventIconClick(int32_t idMark)
{
    (void)idMark;
    if (ClickGuarded())
        return;
    // Without an event screen nothing opens, yet the click is still logged.
    if (EventController* screen = EventController::Get())
        screen->ShowEvent();
    UiClick("EventIcon");
}

void ControlMap2D::Shop(int32_t idMark)
{
    (void)idMark;
    KSystem* system = KSystem::instance();
    if (ClickGuarded() || !system)
        return;
    if (Tutorial1()) {
        // During the first tutorial the shop opens only where the tutorial leads to it: at step
        // 12, at step 35, or while tutorialStep2 is 3. For example, step 20 with tutorialStep2 at
        // 0 returns here, while step 20 with tutorialStep2 at 3 goes on to open the shop.
        const int32_t step = system->userData.tutorialStep;
        if (step != 12 && step != 35 && system->userData.tutorialStep2 != 3)
            return;
    }
    // The system pointer was tested above, before the tutorial block, because both that block and
    // this call read through it.
    ControlShop::Open(system->idGunSale());
    UiClick("Shop");
}

void ControlMap2D::OpenShop()
{
    Shop(0);
}

void ControlMap2D::Payment(int32_t idMark)
{
    (void)idMark;
    if (ClickGuarded() || Tutorial1())
        return;
    OpenBank(BankShopTab::Pack);
    UiClick("Payment");
}

void ControlMap2D::OpenStore()
{
    Payment(0);
}

// Unlike Payment, this one does not look at the tutorial flags, so only the click guard can stop
// it. It logs under the same name as Payment, and the two cannot be told apart in the log.
void ControlMap2D::PaymentGoldOpen()
{
    if (ClickGuarded())
        return;
    OpenBank(BankShopTab::PayMoney);
    UiClick("Payment");
}

void ControlMap2D::PaymentCashOpen()
{
    if (ClickGuarded())
        return;
    OpenBank(BankShopTab::GameMoney);
}

void ControlMap2D::AddMoreClickCash()
{
    if (ClickGuarded() || Tutorial1() || Tutorial2())
        return;
    OpenBank(BankShopTab::GameMoney);
    UiClick("AddMoreClickCash");
}

// Gold is sold on the PayMoney tab and cash on the GameMoney tab, a pairing the tab names do not
// make obvious. PaymentGoldOpen and PaymentCashOpen follow the same pairing, so change them
// together.
void ControlMap2D::AddMoreClickGold()
{
    if (ClickGuarded() || Tutorial1() || Tutorial2())
        return;
    OpenBank(BankShopTab::PayMoney);
    UiClick("AddMoreClickGold");
}

void ControlMap2D::AddMoreClickDiamond()
{
    if (ClickGuarded() || Tutorial1() || Tutorial2())
        return;
    OpenBank(BankShopTab::Diamond);
    UiClick("AddMoreClickDiamond");
}

void ControlMap2D::RecommendPackOpenDialog()
{
    KSystem* system = KSystem::instance();
    // The state is read last, after the null test on the system. Outside the map state the tap is
    // ignored without a message.
    if (ClickGuarded() || Tutorial1() || !system || system->gameCurState() != GameState::GAME_STATE_MAP)
        return;
    OpenBank(BankShopTab::Pack);
    // The current promo number becomes part of the logged name, so promo 3 is logged as
    // RecommendPack_3.
    UiClick("RecommendPack_" + std::to_string(system->userData.curPromo()));
}

void ControlMap2D::TimingGift(int32_t idMark)
{
    (void)idMark;
    engine::Log::Info("Rewarded video fetched for SPIN");
    KSystem* system = KSystem::instance();
    if (ClickGuarded() || !system)
        return;
    // Step 29 is the one step of the first tutorial at which this button answers; at other steps
    // the tap is dropped.
    if (Tutorial1() && system->userData.tutorialStep != 29)
        return;
    Open("Casino");
    UiClick("TimingGift");
}

void ControlMap2D::OpenCasino()
{
    TimingGift(0);
}

void ControlMap2D::GiftCode()
{
    Open("GiftCode");
    UiClick("GiftCode");
}

void ControlMap2D::OptionBtnClick()
{
    if (ClickGuarded() || Tutorial1() || Tutorial2())
        return;
    // The GUI's own options panel is preferred; the screen registered under Options is the
    // fallback when the GUI or its panel is absent.
    GuiManager* gui = GuiManager::Existing();
    if (gui && gui->optionControllerController)
        gui->Show(gui->optionControllerController.Get());
    else
        Open("Options");
    UiClick("Options");
}

void ControlMap2D::QuitBtnClick()
{
    GuiManager* gui = GuiManager::Existing();
    KSystem* system = KSystem::instance();
    // The exit question is asked only while the map object is really visible, meaning that it and
    // its parents are active. The null tests come before that check because it reads through those
    // pointers.
    if (ClickGuarded() || Tutorial1() || Tutorial2() || !gui || !system || !gui->mapGO ||
        !gui->mapGO->activeInHierarchy())
        return;
    system->AskToExitGame();
    UiClick("ExitGame");
}

void ControlMap2D::LeaderBoard()
{
    if (ClickGuarded())
        return;
    KSystem* system = KSystem::instance();
    // A missing system counts as being offline: the player gets the notice, and neither the screen
    // nor the log line follows.
    if (!system || !system->isNetworkAvailable()) {
        Info(5178, 5352);
        return;
    }
    Open("LeaderBoard");
    UiClick("LeaderBoard");
}

void ControlMap2D::Underconstruction(int32_t idMark)
{
    (void)idMark;
    if (ClickGuarded())
        return;
    // The text is passed as a literal and not as a string id, so it reads the same in every
    // language.
    if (KMessageBox* box = Box())
        box->Show(KMessageType::Information, "", "Mission is under construction", [] { KMessageBox::HideExisting(); });
}

// ===== Event buttons

namespace {
// Switches the cell around the button and leaves the button's own active flag alone. Code that
// wants to know whether the button can be seen must therefore ask activeInHierarchy, as
// SetUpEventDownload does. A button without a parent is left unchanged.
void ShowButtonParent(const engine::Ref<engine::UIButton>& button, bool show)
{
    if (engine::UIButton* b = button.Get())
        if (engine::Transform* parent = b->transform()->parent())
            parent->gameObject()->SetActive(show);
}

// The event download button on a map event button: on while the button shows, and in the state
// its bundle is in.
void SetUpEventDownload(const engine::Ref<engine::UIButton>& button)
{
    engine::UIButton* b = button.Get();
    HalloweenEventButton* download = b ? b->gameObject()->GetComponent<HalloweenEventButton>() : nullptr;
    if (!download)
        return;
    // Reads the visibility as it is now, so this must run after the cells have been switched with
    // ShowButtonParent; run earlier, it would take over the state of the previous pass.
    download->allowActive = b->gameObject()->activeInHierarchy();
    if (!download->allowActive)
        return;
    // The event type picks which bundle is asked about: the lazy event's own, or the monkey
    // event's for any other type. A running download is handled before either question, so a
    // button in the Downloading state is never moved to ready or to needing a download here.
    const bool lazy = download->eventType == HalloweenEventButton::CDNEvent::LAZYEVENT;
    if (download->state == HalloweenEventButton::EventState::Downloading)
        download->DownloadEvent();
    else if (lazy ? BundleUtil::IsLoadFromBundle() : BundleUtil::IsLoadFromMonkeyEventBundle())
        download->EventReady();
    else
        download->NeedDownloadEvent();
}

// The widget of a map button's child of that name, or null.
template <class T> T* ButtonChild(const engine::Ref<engine::UIButton>& button, std::string_view name)
{
    // Gives null at whichever step fails: no button, no child of that name, or a child without the
    // wanted component. ShowIcon and ShowName accept that null.
    engine::UIButton* b = button.Get();
    engine::Transform* child = b ? b->transform()->Find(name) : nullptr;
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

// Takes an event button's icon or name as the template ships it, once.
void Keep(const engine::UISprite& icon, ControlMap2D::ShippedLook& shipped)
{
    // The taken flag matters because the widget is overwritten later: a second copy would record
    // the event's picture as the shipped one, and the way back to the template would be lost.
    if (!shipped.taken)
        shipped = {true, icon.atlasPath(), icon.spriteName(), {}};
}

void Keep(const engine::UILabel& name, ControlMap2D::ShippedLook& shipped)
{
    if (!shipped.taken)
        shipped = {true, {}, {}, name.text()};
}

// An event button's icon: the sprite of the event's atlas while that atlas is loaded and holds it
// (an older bundle's atlas may not), else the picture the template ships.
void ShowIcon(engine::UISprite* icon, ControlMap2D::ShippedLook& shipped, const std::string& atlas,
              std::string_view sprite)
{
    if (!icon)
        return;
    // Must come before the writes below, which replace the values it records.
    Keep(*icon, shipped);
    // An empty path means that no event atlas is wanted, and it leads to the shipped picture
    // without trying to load anything.
    const std::shared_ptr<const engine::Atlas> loaded = atlas.empty() ? nullptr : engine::Atlas::Load(atlas);
    const bool fromAtlas = loaded && loaded->HasSprite(sprite);
    // Atlas and sprite are chosen by the same flag, so they always come from the same source; a
    // sprite name from one paired with the atlas of the other might find no picture.
    const std::string& path = fromAtlas ? atlas : shipped.atlas;
    if (icon->atlasPath() != path)
        icon->atlas(path);
    icon->spriteName(fromAtlas ? std::string(sprite) : shipped.sprite);
}

// An event button's name: the given text, or the template's word without one.
void ShowName(engine::UILabel* name, ControlMap2D::ShippedLook& shipped, const std::optional<std::string>& text)
{
    if (!name)
        return;
    // Records the template's word before the line below can overwrite it. An empty optional then
    // restores that word, while an optional holding an empty string would blank the label.
    Keep(*name, shipped);
    name->text(text ? *text : shipped.text);
}

} // namespace

// Brings the event buttons in line with the current event state. It works in a fixed order:
// pictures and names, then which cells are on, then the download state, and last the layout, since
// the later steps read what the earlier ones set. It can be run again at any time, because it
// starts from hidden buttons and from the recorded template looks.
void ControlMap2D::CheckShowBtnEvent()
{
    // The event's own pictures on its buttons once its atlas is in (the boss challenge's name comes
    // with the event's texts); the crossbow's once its bundle is in, below.
    GuiManager* gui = GuiManager::Existing();
    // Without a GuiManager the path is empty, which makes the icons and the name below fall back
    // to the template.
    const std::string eventAtlas = gui ? gui->uiAtlasEventCDN : std::string();
    ShowIcon(ButtonChild<engine::UISprite>(eventBtn, "Icon"), shippedEventIcon, eventAtlas, "EventIcon");
    ShowIcon(ButtonChild<engine::UISprite>(bossChallengeBtn, "Icon"), shippedBossIcon, eventAtlas,
             "Boss_Challenge_Icon");
    ShowName(ButtonChild<engine::UILabel>(bossChallengeBtn, "lbName"), shippedBossName,
             eventAtlas.empty() ? std::nullopt : std::optional<std::string>(KUtil::GetString(100062)));

    // Both cells are switched off first, so an event that has ended, or one without a boss
    // challenge, leaves no button behind from an earlier pass.
    ShowButtonParent(eventBtn, false);
    ShowButtonParent(bossChallengeBtn, false);
    // Height of the right-hand button column, lowered as more buttons show: 200 with no event, 90
    // with the event button, 27 with the boss challenge as well.
    float column = 200.0f;
    // Asks only for the event's time, not for a finished download. The button can thus show while
    // its bundle is still to come, which is why the tap handlers check the download again.
    const bool eventShown = LazyEventController::isValidEventTime() && !KTutorialManager::AnyActive();
    // Whether the event icon shows, logged when it changes.
    static bool eventIconShown = false;
    if (eventShown != eventIconShown) {
        eventIconShown = eventShown;
        engine::Log::Info("map: the event icon is {} ({}, form {})", eventShown ? "shown" : "hidden",
                          EventStatics::currentEventCodeName, EventStatics::Form);
    }
    if (eventShown) {
        ShowButtonParent(eventBtn, true);
        column = 90.0f;
        if (EventStatics::EVENT_BOSS_CHALLENGE) {
            ShowButtonParent(bossChallengeBtn, true);
            column = 27.0f;
        }
    }
    // The crossbow button: while the server marks a crossbow week on.
    ShowButtonParent(eventCrossBowBtn, ServerConfigManager::isMonkeyEventValid && !KTutorialManager::AnyActive());
    // Runs only now because it reads whether each button is visible, which the lines above have
    // just decided.
    SetUpEventDownload(eventBtn);
    SetUpEventDownload(eventCrossBowBtn);
    // The crossbow's name and icon come with its bundle; before its week starts the name is the
    // count-down (UpdateMoneyEventButtonStatus).
    const bool crossbowIn = BundleUtil::IsLoadFromMonkeyEventBundle() && gui && !gui->uiAtlasMonkeyEvent.empty();
    ShowIcon(eventCrossBowIcon.Get(), shippedCrossBowIcon, crossbowIn ? gui->uiAtlasMonkeyEvent : std::string(),
             "Icon_CrossBow");
    // The value -1 means that no count-down is running, so the label may be written here.
    // Otherwise the label belongs to the count-down, and the template's word is only recorded;
    // that has to happen before the count-down first writes, or its text would be kept as the
    // template's.
    if (timeToMonkeyEventStart == -1)
        ShowName(eventCrossBowName.Get(), shippedCrossBowName,
                 crossbowIn ? std::optional<std::string>(KUtil::GetString(100127)) : std::nullopt);
    else if (engine::UILabel* name = eventCrossBowName.Get())
        Keep(*name, shippedCrossBowName);
    if (engine::UIGrid* grid = rightButtons.Get()) {
        const engine::Vector3 at = grid->transform()->localPosition();
        grid->transform()->localPosition(engine::Vector3(at.x, column, at.z));
        // Lays out the column before the crossbow is moved. In the other order the grid would pull
        // the crossbow back into its row, and any later Reposition needs the move below done
        // again.
        grid->Reposition();
        // Under the event and its boss challenge the crossbow would stand over the map's lowest
        // points (the challenge's): it takes the place left of the boss button instead.
        engine::UIButton* boss = bossChallengeBtn.Get();
        engine::UIButton* crossbow = eventCrossBowBtn.Get();
        engine::Transform* bossCell = boss ? boss->transform()->parent() : nullptr;
        engine::Transform* crossbowCell = crossbow ? crossbow->transform()->parent() : nullptr;
        // Both cells must be on themselves: without the boss cell there is nothing to stand
        // beside, and the crossbow keeps the place the grid gave it.
        if (bossCell && crossbowCell && bossCell->gameObject()->activeSelf() && crossbowCell->gameObject()->activeSelf()) {
            const engine::Vector3 beside = bossCell->localPosition();
            // Takes over the boss cell's height and depth and steps 130 to its left: a boss cell
            // at x 20 puts the crossbow at x -110.
            crossbowCell->localPosition(engine::Vector3(beside.x - 130.0f, beside.y, beside.z));
        }
    }
}

// Rewrites the crossbow's label with the time left. It does nothing at -1, where CheckShowBtnEvent
// owns the label, and skips the text work while the button is hidden.
void ControlMap2D::UpdateMoneyEventButtonStatus()
{
    if (timeToMonkeyEventStart == -1)
        return;
    engine::UIButton* button = eventCrossBowBtn.Get();
    if (!button || !button->gameObject()->activeInHierarchy())
        return;
    // String 5584 is the pattern, and the formatted time fills its placeholder.
    if (engine::UILabel* name = eventCrossBowName.Get())
        name->text(KUtil::FormatComposite(KUtil::GetString(5584), {KUtil::TimeToString(timeToMonkeyEventStart)}));
}

// Opens the screen that matches the event's form. Outside the event's time, or before its download
// is done, it shows a notice instead: 5302 while the event is on but not yet downloaded, 5303 when
// there is no event.
void ControlMap2D::OpenHalloweenEvent()
{
    if (LazyEventController::isValidEventTimeAndDownloadDone()) {
        KSystem* system = KSystem::instance();
        // Forms 1 and 2 move the map into its event sub-state before their screen shows; code that
        // waits for MAP_STATE_NONE, such as the sale-off routine and UpdateFreeSpin, then holds
        // back.
        if (system && (EventStatics::Form == 1 || EventStatics::Form == 2))
            system->subMapState(SubMapState::MAP_STATE_EVENT);
        // At most one of these pointers is set, since each asks for a different form, so the order
        // of the tests below does not matter.
        HalloweenEvent* box = EventStatics::Form == 1 ? HalloweenEvent::Get() : nullptr;
        StPatrickEvent* rank = EventStatics::Form == 2 ? StPatrickEvent::Get() : nullptr;
        BattlePassEvent* pass = EventStatics::Form == 4 ? BattlePassEvent::Instance() : nullptr;
        if (box)
            box->ShowEvent();
        else if (rank)
            rank->ShowEvent();
        else if (pass)
            pass->ShowEvent();
        else if (EventStatics::Form != 4)
            Open("EventForm", EventStatics::Form);
        TrackingFirebasePlayEventWeekly();
    } else if (LazyEventController::isValidEventTime()) {
        Info(5178, 5302);
    } else {
        Info(5178, 5303);
    }
}

void ControlMap2D::OpenCrossBowEvent()
{
    EventGunTrial::ShowEvent();
    // With a single week on, the button goes straight to that week.
    const MiniEventWeek only = LazyEventController::GetOnly1WeekActive();
    if (only != MiniEventWeek::None)
        if (EventGunTrial* screen = EventGunTrial::Existing())
            screen->MiniGameClick(static_cast<int32_t>(only));
}

void ControlMap2D::OpenFrankensteinEvent()
{
    // An event without a boss challenge has no boss battle to fight. Its button can still come
    // back with the map, which a closed dialog shows again whole: the tap then says there is no
    // such event, as it does outside an event's time.
    if (LazyEventController::isValidEventTimeAndDownloadDone() && !EventStatics::EVENT_BOSS_CHALLENGE) {
        Info(5178, 5303);
        return;
    }
    if (LazyEventController::isValidEventTimeAndDownloadDone()) {
        if (FrankensteinEvent* boss = FrankensteinEvent::Get())
            boss->ShowEvent();
        else
            Open("BossChallenge");
        engine::Log::Info("Event button 3 Frankenstein_{}", EventStatics::currentEventCodeName);
        TrackingManager::LogFirebase_UIEventButtonClick(3, "Frankenstein_" + EventStatics::currentEventCodeName);
    } else if (LazyEventController::isValidEventTime()) {
        Info(5178, 5302);
    } else {
        Info(5178, 5303);
    }
}

// Logs each call, then records the event as played at most once. The stored number remembers the
// last event recorded, and needSendFirebaseLog stops repeats within the life of this object.
void ControlMap2D::TrackingFirebasePlayEventWeekly()
{
    engine::Log::Info("Event button {} {}", EventStatics::Form, EventStatics::currentEventCodeName);
    KSystem* system = KSystem::instance();
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    // HasKey tells a store that was never written from one holding 0, so an event numbered 0 is
    // not taken for already recorded. With 7 stored and event 8 running, sent is false, and the
    // event is recorded once the player has at least one token.
    const bool sent = store.HasKey("FirebaseLogEventWeekly") &&
                      store.GetInt("FirebaseLogEventWeekly", 0) == EventStatics::currentEventCodeNumer;
    if (needSendFirebaseLog && !sent && system && system->lazyEventTokens() >= 1) {
        engine::Log::Info("Play event {} {}", EventStatics::Form, EventStatics::currentEventCodeName);
        store.SetInt("FirebaseLogEventWeekly", EventStatics::currentEventCodeNumer);
        needSendFirebaseLog = false;
    }
}

// Stricter than the test that shows the event button: the download must be finished too, not just
// the event's time reached.
bool ControlMap2D::IsReadyEventData() const
{
    return LazyEventController::isValidEventTimeAndDownloadDone() && !KTutorialManager::AnyActive();
}

void ControlMap2D::ShowButtonSaleoffEvent()
{
    if (engine::UIButton* button = saleofPackButton.Get()) {
        // Undoes both halves of HideButtonSaleoffEvent, which sets the scale to zero as well as
        // switching the object off; restoring only one would leave the button unseen.
        button->transform()->localScale(engine::Vector3::one());
        button->gameObject()->SetActive(true);
    }
    // Started even when there is no button. Each call starts a further routine, and a late one
    // ends by itself once the dialog has been shown.
    StartRoutine(TryToOpenDialogEventSaleOff(delayToTryOpenEventPackSaleoff));
}

void ControlMap2D::HideButtonSaleoffEvent()
{
    if (engine::UIButton* button = saleofPackButton.Get()) {
        button->transform()->localScale(engine::Vector3::zero());
        button->gameObject()->SetActive(false);
    }
}

void ControlMap2D::OpenSaleoffEvent()
{
    KSystem* system = KSystem::instance();
    if (ClickGuarded() || KTutorialManager::isTutorialPlay || !system ||
        system->gameCurState() != GameState::GAME_STATE_MAP)
        return;
    if (SaleoffEventController* dialog = SaleoffEventController::Get())
        dialog->Show();
}

// Waits, then looks once a second for a quiet moment on the map to show the sale-off dialog. With
// a delay of 5 seconds and a popup that closes after 7.5, it looks at about 5, 6 and 7 seconds and
// shows the dialog at about 8.
engine::Routine ControlMap2D::TryToOpenDialogEventSaleOff(float wait)
{
    co_await engine::WaitSeconds(wait);
    for (;;) {
        // Looked up again in each round, because the system may have come or gone during the wait.
        KSystem* system = KSystem::instance();
        const bool idle = system && !ClickGuarded() && system->gameCurState() == GameState::GAME_STATE_MAP &&
                          system->subMapState() == SubMapState::MAP_STATE_NONE && !isOpenningDailyPack &&
                          !waitingbackfromquest && !waitForPopupLoadData && !isOpenningPromoPack &&
                          !isOpenningRecommendPack && !system->isSoftPauseGame && !isOpenningEventPopup;
        SaleoffEventController* dialog = SaleoffEventController::Get();
        // The dialog may have been opened by a tap in the meantime; the routine then ends instead
        // of showing it a second time.
        if (dialog && dialog->isShowed)
            co_return;
        if (idle) {
            if (dialog)
                dialog->Show();
            // Ends after the first quiet moment even when there was no dialog to show, so a
            // missing dialog does not keep the routine running.
            co_return;
        }
        co_await engine::WaitSeconds(1.0f);
    }
}

// ===== Reminders, free gold and widgets

void ControlMap2D::OpenRemindSyncPopup()
{
    // The callbacks run after this method has returned, so they carry a Ref and test it, not the
    // bare pointer: the map may be gone by the time the player answers.
    engine::Ref<ControlMap2D> self(this);
    if (PopupController* popups = PopupController::Instance())
        popups->Push(
            [self](const PopupController::Parameters&) {
                // The box is fetched when the popup's turn comes, not when it is queued.
                if (KMessageBox* box = Box())
                    box->Show(
                        KMessageType::Question, KUtil::GetString(5178), KUtil::GetString(5386),
                        [self] {
                            KMessageBox::HideExisting();
                            if (ControlMap2D* map = self.Get())
                                map->DoSaveDataBecausePopupRemind();
                        },
                        [] { KMessageBox::HideExisting(); });
            },
            PopupController::POPUP_NAME::ASKTOSYNCDATA, PopupController::POPUP_TYPE::MESSAGEBOX,
            PopupController::DISPLAY_TYPE::WORLDMAP);
}

void ControlMap2D::DoSaveDataBecausePopupRemind()
{
    KSystem* system = KSystem::instance();
    // Data that is already synchronised needs no copy, so the accepted reminder then ends here.
    if (!system || system->userData.isSynchonized)
        return;
    // Signing in and the cloud copy belong to the games service and the server link.
    Open("CloudSave");
}

void ControlMap2D::FreeCashOpen()
{
    if (ClickGuarded() || Tutorial1() || Tutorial2())
        return;
    engine::Ref<ControlMap2D> self(this);
    if (KMessageBox* box = Box())
        box->ShowFreeGold(
            KMessageType::CustomOfferWall, "FREE GOLD", "",
            // The box goes and the spinner turns before the wall is asked for: a wall that cannot
            // open (no connection) says so in the box and stops the spinner at once.
            [self] {
                KMessageBox::HideExisting();
                if (ControlMap2D* map = self.Get()) {
                    // The provider is set before the spinner starts, because FreeCashSection picks
                    // its time-out message from it.
                    map->typeOfFreeGoldProvider = 0;
                    map->FreeCashOpenLoading(true);
                }
                Open("OfferWall1");
            },
            [self] {
                KMessageBox::HideExisting();
                if (ControlMap2D* map = self.Get()) {
                    map->typeOfFreeGoldProvider = 1;
                    map->FreeCashOpenLoading(true);
                }
                Open("OfferWall2");
            },
            [] { Open("RewardedVideo"); });
    UiClick("FreeGold");
}

// Starts or stops the spinner and restarts its clock in either case. Without a spinner object the
// flag is not set, so FreeCashSection does not report a time-out.
void ControlMap2D::FreeCashOpenLoading(bool isShow)
{
    engine::GameObject* spinner = freeCashBtnLoading.Get();
    if (!spinner)
        return;
    spinner->transform()->localScale(isShow ? engine::Vector3::one() : engine::Vector3::zero());
    isShowLoadingFreeCash = isShow;
    timeShowLoadingFreeCash = 0.0f;
}

// Adds up frame time, so it should run once per frame; twice per frame would halve the ten
// seconds. The clock also runs while nothing loads, which has no effect because
// FreeCashOpenLoading sets it back to 0 on each start.
void ControlMap2D::FreeCashSection()
{
    timeShowLoadingFreeCash += engine::Time::deltaTime();
    if (timeShowLoadingFreeCash < 10.0f || !isShowLoadingFreeCash)
        return;
    // The message depends on the wall that was asked for: provider 0 gives 5179, provider 1 gives
    // 5243, and any other value gives 5244.
    const int32_t text = typeOfFreeGoldProvider == 0 ? 5179 : typeOfFreeGoldProvider == 1 ? 5243 : 5244;
    Info(5178, text);
    FreeCashOpenLoading(false);
}

void ControlMap2D::UpdateFreeSpin()
{
    KSystem* system = KSystem::instance();
    if (!system || system->subMapState() != SubMapState::MAP_STATE_NONE)
        return;
    UserData& data = system->userData;
    const float now = engine::Time::realtimeSinceStartup();
    for (size_t i = 0; i < TGConst::maxFreeSpin.size(); ++i) {
        // Kinds without a counter, or already at their maximum, are passed over, so the count
        // never rises above the limit.
        if (i >= data.numOfFreeSpin.size() || data.numOfFreeSpin[i] >= TGConst::maxFreeSpin[i])
            continue;
        // The saved lists may be shorter than the table of limits; a missing entry reads as 0 and
        // is not read out of range.
        const float remain = i < data.remainFreeSpinTime.size() ? data.remainFreeSpinTime[i] : 0.0f;
        const float last = i < system->lastRealTimeFreeSpin.size() ? system->lastRealTimeFreeSpin[i] : 0.0f;
        if (remain - (now - last) < 0.0f)
            ++data.numOfFreeSpin[i];
    }
}

void ControlMap2D::UpdateNotiInviteFriend()
{
    inviteFriendTime -= engine::Time::deltaTime();
    if (inviteFriendTime > 0.0f)
        return;
    inviteFriendTime = INVITE_FRIEND_TIME;
}

// The percent is a fraction, so a background 135 wide at 0.5 gives 67.5, cut to 67. It is not
// clamped here: a value above 1 makes the fill wider than its background.
void ControlMap2D::UpdateLevelProgessBar(float percent)
{
    engine::UISprite* background = levelProgressBar_BG.Get();
    engine::UISprite* fill = levelProgressBar_FG.Get();
    if (background && fill)
        fill->width(static_cast<int>(std::trunc(static_cast<float>(background->width()) * percent)));
}

// Centres the camera on the mean position of the current missions: anchors at (2, 4) and (6, 0)
// put it at (4, 2). It stays put during the first tutorial.
void ControlMap2D::MoveMapToCenterOfMisions()
{
    KSystem* system = KSystem::instance();
    if (!system || KTutorialManager::isTutorialPlay)
        return;
    ConfigPosition* positions = ConfigManager::instance().configPosition();
    int32_t count = 0;
    float x = 0.0f, y = 0.0f;
    for (const auto& [key, mission] : system->userData.dicMission()) {
        (void)key;
        // Missions whose configuration cannot be found do not take part in the mean.
        if (!GetConfigByID(*system, mission.battleInfoID, MissionType::None))
            continue;
        ++count;
        const PositionConfig* row = positions ? positions->GetConfigByID(mission.idPosition) : nullptr;
        if (engine::Transform* point = row ? FindAnchor(row->Pos) : nullptr) {
            x += point->position().x;
            y += point->position().y;
        }
    }
    // Without this the mean would divide by zero and give the camera an invalid position.
    if (count == 0)
        return;
    if (engine::Transform* camera = viewPortCamera.Get())
        camera->position(engine::Vector3(x / static_cast<float>(count), y / static_cast<float>(count), 0.0f));
}

void ControlMap2D::CheckFreeBox() {}

// The overlay is found by its name, so renaming the Black child in the template would silently
// stop the darkening. Slots without it are skipped.
void ControlMap2D::MakeAllLootBoxBlack(bool istrue)
{
    for (const engine::Ref<engine::GameObject>& slot : lootboxs)
        if (engine::GameObject* go = slot.Get())
            if (engine::Transform* overlay = go->transform()->Find("Black"))
                overlay->gameObject()->SetActive(istrue);
}

void ControlMap2D::HideLootBox()
{
    if (engine::GameObject* box = goLootBox.Get())
        box->SetActive(false);
}

// Puts back what the state keeps hidden after the map was switched on as a whole. The buttons are
// settled before the notices, so that notices are worked out against the buttons' final
// visibility.
void ControlMap2D::HideWhatItsStateKeepsOff()
{
    HideLootBox();
    CheckShowBtnEvent();
    for (ControlMap2DNotice* notice : gameObject()->GetComponentsInChildren<ControlMap2DNotice>(false))
        notice->DetectNotificationShow();
}

void ControlMap2D::UpdateLootBoxSlot()
{
    // The slots show the player's boxes in order; the boxes themselves belong to the results.
    if (engine::GameObject* detail = lootboxdetail.Get())
        detail->SetActive(false);
    KSystem* system = KSystem::instance();
    // Without a system the count is 0, and the slots are shown empty.
    const size_t held = system ? system->userData.lootboxs.size() : 0;
    for (size_t i = 0; i < lootboxs.size(); ++i)
        if (engine::GameObject* slot = lootboxs[i].Get())
            if (UILootBox* widget = slot->GetComponent<UILootBox>())
                widget->SetLootBox(i < held ? std::optional<size_t>(i) : std::nullopt);
}

// Alternates between a sweep and a pause. A counter below 1 starts the sweep and raises the
// counter; the next call hides the line and sets it back to 0.
void ControlMap2D::OnFishishScan()
{
    engine::GameObject* line = scanner_line.Get();
    if (scanCounter < 1.0f) {
        scanCounter += 1.0f;
        if (line) {
            if (engine::UITweener* tween = line->GetComponent<engine::UITweener>()) {
                // The tween is rewound before it plays, since after the previous sweep it still
                // stands at its end.
                tween->ResetToBeginning();
                tween->PlayForward();
            }
            line->SetActive(true);
        }
    } else {
        scanCounter = 0.0f;
        if (line)
            line->SetActive(false);
    }
}

void ControlMap2D::ResetScanner()
{
    // Half of two sweeps plus ten seconds: a sweep of 3 gives (6 + 10) * 0.5 = 8.
    scanSectionTimer = (UpdateScannerTweenDuration() * 2.0f + 10.0f) * 0.5f;
    // A value of 2 sends the next OnFishishScan call into its hiding branch, so the first sweep
    // comes one call later.
    scanCounter = 2.0f;
    if (engine::GameObject* line = scanner_line.Get())
        line->SetActive(false);
    engine::GameObject* list = obListPos.Get();
    if (!list)
        return;
    for (engine::Transform* anchor : list->transform()->children()) {
        // The path names the instantiated point with its Clone suffix, so it must match the
        // prefab's name and hierarchy exactly; anchors that hold no point are passed over.
        engine::Transform* glow = anchor->Find("PointOnMap(Clone)/GOScale/Hightlight2");
        if (!glow)
            continue;
        if (engine::UISprite* sprite = glow->gameObject()->GetComponent<engine::UISprite>()) {
            sprite->fillAmount(0.0f);
            sprite->alpha(0.0f);
        }
    }
}

// Only stores the value; the camera itself is not touched here.
void ControlMap2D::ZoomMe(float zoom)
{
    fullSize = zoom;
}

// The delay is in seconds. Nothing is checked again after the wait, so the screen is asked for
// whatever state the map is in by then.
engine::Routine ControlMap2D::TryQuickLoginFacebook(float time)
{
    co_await engine::WaitSeconds(time);
    Open("QuickSocialLogin");
}
