// The crossbow mini-event screen: opening and closing, the week tiles, the selected week's view by
// its form, its ticket buttons and start, the daily countdown and the crossbow piece progress.
#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/device/DeviceSettings.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/store/bank/GuiPayment.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/event_modes/crossbow/EventGunTrialGachaBox.h"
#include "game/event_modes/crossbow/EventGunTrialItem.h"
#include "game/event_modes/crossbow/EventGunTrialMiniItem.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigForm3GachaBox.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/events/EventGunTrial.h"
#include "game/events/LazyEventController.h"
#include "game/events/MiniEventInfo.h"
#include "game/map/ControlMap2D.h"
#include "game/profile/EventStatics.h"
#include "game/profile/MiniEventStoreData.h"
#include "game/profile/Unlocks.h"
#include "game/server/ServerClock.h"
#include "game/shop/ControlShop.h"
#include "game/ui/DialogNotEnoughController.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/ManualScale.h"
#include "game/ui/PriceType.h"

SP_REGISTER_COMPONENT(
    EventGunTrial, "EventGunTrial", engine::Field("Bg", &EventGunTrial::Bg), engine::Field("pn", &EventGunTrial::pn),
    engine::Field("goContent", &EventGunTrial::goContent), engine::Field("eventPanel", &EventGunTrial::eventPanel),
    engine::Field("eventInfo", &EventGunTrial::eventInfo), engine::Field("otherObj", &EventGunTrial::otherObj),
    engine::Field("miniGameGroup", &EventGunTrial::miniGameGroup),
    engine::Field("miniEventItem", &EventGunTrial::miniEventItem), engine::Field("btnExit", &EventGunTrial::btnExit),
    engine::Field("btnStart", &EventGunTrial::btnStart), engine::Field("btnGetTicket", &EventGunTrial::btnGetTicket),
    engine::Field("outOfTicketInfo", &EventGunTrial::outOfTicketInfo),
    engine::Field("lbScoreDes", &EventGunTrial::lbScoreDes), engine::Field("lbRemainTime", &EventGunTrial::lbRemainTime),
    engine::Field("lbResetDailyCountdown", &EventGunTrial::lbResetDailyCountdown),
    engine::Field("lbGetTickets", &EventGunTrial::lbGetTickets),
    engine::Field("lbGetTicketValue", &EventGunTrial::lbGetTicketValue),
    engine::Field("curMiniEventTitle", &EventGunTrial::curMiniEventTitle),
    engine::Field("curMiniEventDes", &EventGunTrial::curMiniEventDes),
    engine::Field("curMiniEventIcon", &EventGunTrial::curMiniEventIcon),
    engine::Field("tokenIcon", &EventGunTrial::tokenIcon), engine::Field("iconScore", &EventGunTrial::iconScore),
    engine::Field("ticketPlayBtnSprite", &EventGunTrial::ticketPlayBtnSprite),
    engine::Field("ticketLeftInfoF1_2Sprite", &EventGunTrial::ticketLeftInfoF1_2Sprite),
    engine::Field("ticketBuyBtnSprite", &EventGunTrial::ticketBuyBtnSprite),
    engine::Field("ticketGoToShopSprite", &EventGunTrial::ticketGoToShopSprite),
    engine::Field("goPlayGroup", &EventGunTrial::goPlayGroup), engine::Field("goInfoForm1_2", &EventGunTrial::goInfoForm1_2),
    engine::Field("goRewardListForm1_2", &EventGunTrial::goRewardListForm1_2),
    engine::Field("goScore", &EventGunTrial::goScore), engine::Field("goInfoForm3", &EventGunTrial::goInfoForm3),
    engine::Field("goInfoForm4", &EventGunTrial::goInfoForm4), engine::Field("processPiece", &EventGunTrial::processPiece),
    engine::Field("processPieceForm3", &EventGunTrial::processPieceForm3),
    engine::Field("form4_processPiece", &EventGunTrial::form4_processPiece),
    engine::Field("lbPiece", &EventGunTrial::lbPiece), engine::Field("lbLevelUpgrade", &EventGunTrial::lbLevelUpgrade),
    engine::Field("lbPieceForm3", &EventGunTrial::lbPieceForm3),
    engine::Field("lbLevelUpgradeForm3", &EventGunTrial::lbLevelUpgradeForm3),
    engine::Field("lbTicketForm3", &EventGunTrial::lbTicketForm3), engine::Field("form4_lbPiece", &EventGunTrial::form4_lbPiece),
    engine::Field("form4_lbLevelUpgrade", &EventGunTrial::form4_lbLevelUpgrade),
    engine::Field("form4_Title", &EventGunTrial::form4_Title), engine::Field("form4_Des", &EventGunTrial::form4_Des),
    engine::Field("form4_RemainTime", &EventGunTrial::form4_RemainTime),
    engine::Field("form4_ResetDailyCountdown", &EventGunTrial::form4_ResetDailyCountdown),
    engine::Field("pieceIcon", &EventGunTrial::pieceIcon), engine::Field("pieceIconForm3", &EventGunTrial::pieceIconForm3),
    engine::Field("iconTicketForm3", &EventGunTrial::iconTicketForm3),
    engine::Field("form4_pieceIcon", &EventGunTrial::form4_pieceIcon),
    engine::Field("form4_RewardBG", &EventGunTrial::form4_RewardBG),
    engine::Field("form4_LinkIcon1", &EventGunTrial::form4_LinkIcon1),
    engine::Field("form4_LinkIcon2", &EventGunTrial::form4_LinkIcon2),
    engine::Field("form4_LinkIcon3", &EventGunTrial::form4_LinkIcon3),
    engine::Field("form4_LinkIcon4", &EventGunTrial::form4_LinkIcon4),
    engine::Field("form4_LinkIcon5", &EventGunTrial::form4_LinkIcon5),
    engine::Field("activeMiniGameComming2", &EventGunTrial::activeMiniGameComming2),
    engine::Field("activeMiniGamePin1", &EventGunTrial::activeMiniGamePin1),
    engine::Field("activeMiniGamePin2", &EventGunTrial::activeMiniGamePin2),
    engine::Field("otherEvent2Comming2", &EventGunTrial::otherEvent2Comming2),
    engine::Field("otherEvent2Pin1", &EventGunTrial::otherEvent2Pin1),
    engine::Field("otherEvent2Pin2", &EventGunTrial::otherEvent2Pin2),
    engine::Field("otherEvent3Comming2", &EventGunTrial::otherEvent3Comming2),
    engine::Field("otherEvent3Pin1", &EventGunTrial::otherEvent3Pin1),
    engine::Field("otherEvent3Pin2", &EventGunTrial::otherEvent3Pin2),
    engine::Field("otherEvent4Comming2", &EventGunTrial::otherEvent4Comming2),
    engine::Field("otherEvent4Pin1", &EventGunTrial::otherEvent4Pin1),
    engine::Field("otherEvent4Pin2", &EventGunTrial::otherEvent4Pin2), engine::Field("gachaboxs", &EventGunTrial::gachaboxs),
    engine::Field("rankGrid", &EventGunTrial::rankGrid), engine::Field("rankPanel", &EventGunTrial::rankPanel),
    engine::Field("objRewardItem", &EventGunTrial::objRewardItem),
    engine::Field("goSkinDetail", &EventGunTrial::goSkinDetail),
    engine::Field("goGlovesDetail", &EventGunTrial::goGlovesDetail), engine::Field("goCheat", &EventGunTrial::goCheat),
    engine::Field("goUseCheat", &EventGunTrial::goUseCheat), engine::Field("lbcurmission", &EventGunTrial::lbcurmission));

namespace {

// Gameplay numbers as MiniEventInfo carries them; BattleTable picks the battle list by them.
constexpr int32_t kShotTarget = 1;
constexpr int32_t kKillZombie = 2;
constexpr int32_t kShotBullEye = 4;
// "The crossbow weeks are over. New ones are on their way."
constexpr int32_t kTextWeeksOver = 100129;

// An unset reference is skipped, here and in the helpers below, so callers can pass a widget that
// the layout does not have.
void Active(engine::Ref<engine::GameObject>& ref, bool on)
{
    if (engine::GameObject* go = ref.Get())
        go->SetActive(on);
}

// Switches the game object that holds the widget, and with it everything under that object, not
// just the component.
template <typename W> void ActiveWidget(engine::Ref<W>& ref, bool on)
{
    if (W* w = ref.Get())
        w->gameObject()->SetActive(on);
}

void Text(engine::Ref<engine::UILabel>& ref, const std::string& text)
{
    if (engine::UILabel* label = ref.Get())
        label->text(text);
}

void Picture(engine::Ref<engine::UISprite>& ref, const std::string& name)
{
    if (engine::UISprite* sprite = ref.Get())
        sprite->spriteName(name);
}

// An empty atlas name leaves the sprite on the atlas it has and changes the name alone.
// MonkeyAtlas and MonkeyStaticsAtlas return an empty name when there is no GUI, so the pictures
// then keep their present atlas.
void Picture(engine::Ref<engine::UISprite>& ref, const std::string& atlas, const std::string& name)
{
    if (engine::UISprite* sprite = ref.Get()) {
        if (!atlas.empty())
            sprite->atlas(atlas);
        sprite->spriteName(name);
    }
}

std::string MonkeyAtlas()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->uiAtlasMonkeyEvent : std::string();
}

std::string MonkeyStaticsAtlas()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->uiAtlasMonkeyEventStatics : std::string();
}

int32_t Form()
{
    return EventGunTrial::CurrentForm();
}

// Null for a gameplay without a battle list; the mission buttons count that as zero rows.
ConfigBattle* BattleTable(int32_t gameplay)
{
    ConfigManager& config = ConfigManager::instance();
    switch (gameplay) {
    case kShotTarget:
        return config.configBattleCrossbowTrialTarget();
    case kKillZombie:
        return config.configBattleCrossbowTrialZombie();
    case kShotBullEye:
        return config.configBattleCrossbowTrialBullseye();
    default:
        return nullptr;
    }
}

// Sends one purchase outcome to both trackers. Only the first call carries the number of tickets.
// Failed or cancelled purchases are passed with 0 gold and 0 tickets, and the reason tells them
// apart.
void ReportTicketPurchase(int32_t gold, int32_t tickets, bool success, const std::string& reason)
{
    TrackingManager::LogFBLazyEventBuyTicket(EventStatics::currentMonkeyEventLogName,
                                             EventStatics::currentMonkeyEventCodeNumer, Form(),
                                             EventGunTrial::curEventWeek, gold, tickets, success, reason);
    DeltaDNATrackingMng::LazyEventBuyTickets(EventStatics::currentMonkeyEventLogName,
                                             EventStatics::currentMonkeyEventCodeNumer, Form(),
                                             EventGunTrial::curEventWeek, gold, success, reason);
}

} // namespace

// Messages find their handler by these strings, so renaming a method leaves the string as it is,
// and changing a string means changing its senders too.
EventGunTrial::EventGunTrial()
{
    RegisterMessage<EventGunTrial>("Init", &EventGunTrial::Init);
    RegisterMessage<EventGunTrial>("SetHasInstance", &EventGunTrial::SetHasInstance);
    RegisterMessage<EventGunTrial>("AutoScale34", &EventGunTrial::AutoScale34);
    RegisterMessage<EventGunTrial>("Hide", &EventGunTrial::Hide);
    RegisterMessage<EventGunTrial>("HideDetails", &EventGunTrial::HideDetails);
    RegisterMessage<EventGunTrial>("GoShopUpgrade", &EventGunTrial::GoShopUpgrade);
    RegisterMessage<EventGunTrial>("ByTicketOnClick", &EventGunTrial::ByTicketOnClick);
    RegisterMessage<EventGunTrial>("ShowPromoTicket", &EventGunTrial::ShowPromoTicket);
    RegisterMessage<EventGunTrial>("StartGame", &EventGunTrial::StartGame);
    RegisterMessage<EventGunTrial>("GotoStoreForToken", &EventGunTrial::GotoStoreForToken);
    RegisterMessage<EventGunTrial>("ForceMissionClick", &EventGunTrial::ForceMissionClick);
    RegisterMessage<EventGunTrial>("NextMissionClick", &EventGunTrial::NextMissionClick);
    RegisterMessage<EventGunTrial>("PreMissionClick", &EventGunTrial::PreMissionClick);
}

// Looks the screen up without bringing it into being: the built check comes first, and null means
// there is no GUI or the screen has not been built. Refreshes and late callbacks use this one, so
// that they never open anything by accident.
EventGunTrial* EventGunTrial::Existing()
{
    GuiManager* gui = GuiManager::Existing();
    if (!gui || !gui->IsLazyScreenBuilt(LazyScreen::eventGunTrial))
        return nullptr;
    return gui->lazyScreen<EventGunTrial>(LazyScreen::eventGunTrial);
}

// Leaves out the built check of Existing, so the lazy lookup may be what creates the screen. Null
// without a GUI or when the screen does not load, which ShowEvent logs.
EventGunTrial* EventGunTrial::Screen()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->lazyScreen<EventGunTrial>(LazyScreen::eventGunTrial) : nullptr;
}

void EventGunTrial::ShowEvent()
{
    // Counts requests to open, including those where the screen does not load.
    ++showings;
    if (EventGunTrial* screen = Screen())
        screen->OpenScreen();
    else
        engine::Log::Warning("the crossbow mini-event screen does not load; it cannot open");
}

// The week is opened after the screen, not before, because OpenScreen ends on the weeks' panel and
// would cover a week already chosen. If the screen did not load, Existing returns null and nothing
// more happens.
void EventGunTrial::ShowEventWeek(int32_t week)
{
    ShowEvent();
    if (EventGunTrial* screen = Existing())
        screen->MiniGameClick(week);
}

// Goes through the counter and then RefreshScore; UpdateData calls RefreshScore directly, so its
// refreshes are not counted in scoreRefreshes.
void EventGunTrial::UpdateCurrentScore()
{
    ++scoreRefreshes;
    RefreshScore();
}

// Refreshes what the selected week's form shows of tokens and tickets, and does nothing unless the
// screen, the week's rule and the player's data are all there. Form 1 rewrites its token line and
// buttons, forms 2 and 4 their ticket count and buttons, form 3 its plain ticket number, as it has
// no daily limit in its label.
void EventGunTrial::RefreshScore()
{
    EventGunTrial* screen = Existing();
    const MiniEventInfo* rule = curminieventinfo();
    const MiniEventStoreData* data = curuserData();
    if (!screen || !rule || !data)
        return;
    switch (rule->form) {
    case MiniEventForm::Form1:
        // The bracketed code colours the description and [-] ends that colour, so the number after
        // it shows in the label's own colour.
        Text(screen->lbScoreDes, "[E7701E]" + LazyEventController::GetScoreDesByForm(1) + "[-] " +
                                     std::to_string(data->token));
        screen->UpdateTicketButton();
        break;
    case MiniEventForm::Form2:
    case MiniEventForm::Form4:
        screen->UpdateTicketButton();
        break;
    case MiniEventForm::Form3:
        Text(screen->lbTicketForm3, std::to_string(data->ticket));
        break;
    }
}

// Brings an open screen in line with changed data. All three piece bars are redrawn whatever the
// form, since each form view has its own widgets for the same numbers. Without a built screen only
// the counter moves, as RefreshScore then returns at once.
void EventGunTrial::UpdateData()
{
    ++dataReloads;
    if (EventGunTrial* screen = Existing()) {
        screen->InitRankReward();
        screen->UpdateProcessPiece();
        screen->UpdateProgressPieceForm3();
        screen->UpdateProgressPieceForm4();
    }
    RefreshScore();
}

// Puts the screen into its blank state: no reward rows, every panel and ticket button off. Show,
// SortGrid and UpdateTicketButton later switch on what the chosen week needs.
void EventGunTrial::Init()
{
    isUpdateProcessPieceFormShop = false;
    // The row lists and the isInitReward flags are reset together, so that neither describes rows
    // the other no longer knows.
    for (auto& list : lsEventGunTrialItem)
        list.clear();
    isInitReward[0] = isInitReward[1] = false;
    for (engine::Ref<engine::UIScrollView>& panel : rankPanel)
        ActiveWidget(panel, false);
    UpdateProcessPiece();
    AutoScale34();
    Active(otherObj, false);
    Active(eventPanel, false);
    Active(eventInfo, false);
    Active(btnStart, false);
    Active(btnGetTicket, false);
    Active(outOfTicketInfo, false);
    Text(lbGetTickets, KUtil::GetString(5591));
}

// Sets fixed positions and scales for the scaled layout, so calling it again gives the same
// result. In the other layout it leaves everything where it was placed.
void EventGunTrial::AutoScale34()
{
    if (GuiManager::ScaledLayout()) {
        // FitTiles uses the same 40 as the group's resting x; a change here has to be made there
        // too, or the next tile refresh moves the group back.
        if (engine::GameObject* group = miniGameGroup.Get())
            group->transform()->localPosition(engine::Vector3{40.0f, 0.0f, 0.0f});
        if (engine::GameObject* info = eventInfo.Get())
            info->transform()->localScale(engine::Vector3{0.9f, 0.9f, 0.9f});
        if (engine::GameObject* exit = btnExit.Get()) {
            exit->transform()->localScale(engine::Vector3{0.8f, 0.8f, 0.8f});
            // Only x and y are replaced; the button keeps its depth.
            exit->transform()->localPosition(engine::Vector3{30.0f, -19.2f, exit->transform()->localPosition().z});
        }
        if (engine::GameObject* form4 = goInfoForm4.Get())
            form4->transform()->localScale(engine::Vector3{0.96f, 0.96f, 0.96f});
    }
}

// Moves the screen's sprites onto the event atlases. spritesFromBundle is true only when both
// atlas names are known; with one missing, the sprites meant for it get their names but stay on
// their present atlas.
void EventGunTrial::InitSprite()
{
    const GuiManager* gui = GuiManager::Existing();
    spritesFromBundle = gui && !gui->uiAtlasMonkeyEvent.empty() && !gui->uiAtlasMonkeyEventStatics.empty();
    const std::string statics = MonkeyStaticsAtlas();
    const std::string atlas = MonkeyAtlas();
    Picture(Bg, statics, "BgCrossBow");
    // Passing the sprite's own name back changes the atlas and keeps the picture. The test for an
    // unset reference is needed because the name is read before Picture gets to do its own check.
    Picture(curMiniEventIcon, statics, curMiniEventIcon ? curMiniEventIcon->spriteName() : std::string());
    Picture(form4_RewardBG, statics, form4_RewardBG ? form4_RewardBG->spriteName() : std::string());
    for (engine::Ref<engine::UISprite>* coming :
         {&activeMiniGameComming2, &otherEvent2Comming2, &otherEvent3Comming2, &otherEvent4Comming2})
        Picture(*coming, atlas, "incoming");
    for (engine::Ref<engine::UISprite>* pin :
         {&activeMiniGamePin1, &activeMiniGamePin2, &otherEvent2Pin1, &otherEvent2Pin2, &otherEvent3Pin1,
          &otherEvent3Pin2, &otherEvent4Pin1, &otherEvent4Pin2})
        Picture(*pin, atlas, "pin");
    Picture(iconScore, atlas, "MonkeyToken");
    for (engine::Ref<engine::UISprite>* icon :
         {&form4_LinkIcon1, &form4_LinkIcon2, &form4_LinkIcon3, &form4_LinkIcon4, &form4_LinkIcon5})
        Picture(*icon, atlas, *icon ? (*icon)->spriteName() : std::string());
}

// Opens the screen on the weeks' panel. The order matters: the content is switched on whole, Show
// then turns the week view off again, and UpdateMiniEvent comes after it because its end-of-weeks
// message depends on both the active content and the EventPanel state.
void EventGunTrial::OpenScreen()
{
    KSystem* system = KSystem::instance();
    engine::GameObject* content = goContent.Get();
    if (GuiManager* gui = GuiManager::Existing())
        gui->ShowShow(content);
    // The dialog stack still counts a screen closed without one under it as shown, and then shows
    // nothing; a dialog closing over the closed screen may even have switched its content back on
    // by itself, its panels still off. The content is put up here whole in any case.
    if (content)
        content->SetActiveRecursively(true);
    // The map state is taken only when nobody holds it, and Hide gives it back only when it is
    // still MAP_STATE_MONKEYEVENT. Another screen's state is therefore neither overwritten here
    // nor cleared there.
    if (system && system->subMapState() == SubMapState::MAP_STATE_NONE)
        system->subMapState(SubMapState::MAP_STATE_MONKEYEVENT);
    Show(stateEvent::EventPanel);
    UpdateMiniEvent();
    initMiniEventUserData();
    TrackingManager::LogFBLazyEventViewUI(EventStatics::currentMonkeyEventLogName,
                                          EventStatics::currentMonkeyEventCodeNumer, curEventWeek, -1);
    DeltaDNATrackingMng::LazyEventViewUI(EventStatics::currentMonkeyEventLogName,
                                         EventStatics::currentMonkeyEventCodeNumer);
}

// Hands the weeks out to the tiles, starting at the current main week and wrapping after 4. A main
// week of 3 gives the tiles weeks 3, 4, 1 and 2; with no main week the start is 4, giving 4, 1, 2
// and 3. Tiles whose week is not active hide themselves in SetUp.
void EventGunTrial::UpdateMiniEvent()
{
    const MiniEventWeek first = LazyEventController::GetCurMainMiniGame();
    const int32_t s = first == MiniEventWeek::None ? 4 : static_cast<int32_t>(first);
    for (size_t i = 0; i < miniEventItem.size(); ++i) {
        int32_t week = s + static_cast<int32_t>(i);
        if (week > 4)
            week -= 4;
        if (EventGunTrialMiniItem* tile = miniEventItem[i].Get())
            tile->SetUp(static_cast<MiniEventWeek>(week));
    }
    // Runs after every tile is set up, since it measures which tiles are shown and where they
    // stand.
    FitTiles();
    // The last week ended while the weeks' panel shows: the player is told and taken back to the
    // map instead of being left before an empty panel.
    engine::GameObject* content = goContent.Get();
    // The message needs the weeks' panel to be the current state and the content to be really
    // visible. A refresh while a week's view is open, or while the screen is closed, stays silent.
    if (first == MiniEventWeek::None && curStateEvent == stateEvent::EventPanel && content &&
        content->activeInHierarchy()) {
        // The player answers later, when the screen may be gone, so the callback holds a reference
        // and checks it instead of keeping the bare pointer.
        engine::Ref<EventGunTrial> self(this);
        KMessageBox::instance()->Show(KMessageType::OKBtnOnly, KUtil::GetString(5178), KUtil::GetString(kTextWeeksOver),
                                      [self] {
                                          KMessageBox::HideExisting();
                                          if (EventGunTrial* screen = self.Get())
                                              screen->Hide();
                                      });
    }
}

void EventGunTrial::FitTiles()
{
    engine::GameObject* group = miniGameGroup.Get();
    if (!group)
        return;
    // The tiles stand from the left, one per open week. Two fit any screen; more (the weeks of a
    // period that has ended still open beside the next period's) would run past the right edge,
    // out of a finger's reach: the group then shrinks about the tiles' middle, so that every open
    // week shows whole.
    constexpr float kHalfTile = 145.0f; // the tile's half width with its highlight
    constexpr float kMargin = 20.0f;
    // The limits start reversed, so left stays greater than right when no tile is shown, and the
    // test below takes that as nothing to fit.
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (const engine::Ref<EventGunTrialMiniItem>& ref : miniEventItem)
        if (const EventGunTrialMiniItem* tile = ref.Get(); tile && tile->gameObject()->activeSelf()) {
            const float x = tile->transform()->localPosition().x;
            left = std::min(left, x - kHalfTile);
            right = std::max(right, x + kHalfTile);
        }
    // The tiles' x values are relative to the group, so the group's own resting offset is added
    // before they are compared with the screen's edges.
    const float laidX = GuiManager::ScaledLayout() ? 40.0f : 0.0f; // where the 4:3 layout puts the group
    const engine::DeviceSettings& device = engine::Device::Current();
    // The casts come before the division, as whole numbers would turn 1280 / 720 into 1. A height
    // of 0 falls back to 16:9 instead of dividing by zero.
    const float aspect = device.screenHeight > 0
                             ? static_cast<float>(device.screenWidth) / static_cast<float>(device.screenHeight)
                             : 16.0f / 9.0f;
    // Half the visible width, less the margin, for a half height of 360 units: 640 - 20 = 620 at
    // 16:9 and 480 - 20 = 460 at 4:3.
    const float half = 360.0f * aspect - kMargin;
    engine::Transform* t = group->transform();
    const engine::Vector3 at = t->localPosition();
    // When the tiles fit, position and scale are written all the same, because an earlier call
    // with more tiles may have moved or shrunk the group.
    if (left > right || (left + laidX >= -half && right + laidX <= half)) {
        t->localPosition(engine::Vector3{laidX, at.y, at.z});
        t->localScale(engine::Vector3::one());
        return;
    }
    // Tiles at -288, 8, 304 and 600 span -433 to 745, which is 1178 wide. At 4:3 the scale is 920
    // / 1178, about 0.78. At 16:9 there is room for 1240, so the scale stays 1 and the group is
    // only moved.
    const float scale = std::min(1.0f, 2.0f * half / (right - left));
    t->localScale(engine::Vector3{scale, scale, 1.0f});
    // Scaling works about the group's origin, not the tiles' middle, so the scaled middle is
    // subtracted to centre them on x 0. In the 4:3 case above the middle is 156, the group goes to
    // about -122 and the outer edges land on -460 and 460. The resting offset is left out here.
    t->localPosition(engine::Vector3{-0.5f * (left + right) * scale, at.y, at.z});
}

// Sets the tickets to 0 the first time a form 3 week is opened with this data. The
// haveplayminievent flag keeps later openings from wiping tickets gained since.
void EventGunTrial::CorrectInforForm3()
{
    MiniEventStoreData* data = curuserData();
    if (data && !data->haveplayminievent) {
        data->ticket = 0;
        data->haveplayminievent = true;
    }
}

// Switches the view parts to the selected week's form: 1 and 2 share the reward list and score, 3
// has the boxes and no play group, 4 has its own info part. MiniGameClick calls it before
// UpdateCurEventInfo, so the form 3 ticket label is written after CorrectInforForm3 has settled
// the count.
void EventGunTrial::SetShowHide()
{
    const int32_t form = Form();
    const bool rows = form == 1 || form == 2;
    Active(goPlayGroup, form != 3);
    Active(goInfoForm1_2, rows);
    Active(goRewardListForm1_2, rows);
    Active(goScore, rows);
    Active(goInfoForm3, form == 3);
    Active(goInfoForm4, form == 4);
    if (form == 3) {
        CorrectInforForm3();
        UpdateProgressPieceForm3();
        const ConfigForm3GachaBox* boxes = ConfigManager::instance().configForm3GachaBox();
        // Stops at the shorter of cards and records, and a missing table fills no card at all.
        // Cards beyond the records keep what they showed.
        for (size_t k = 0; boxes && k < gachaboxs.size() && k < boxes->Records().size(); ++k)
            if (EventGunTrialGachaBox* card = gachaboxs[k].Get())
                card->SetUp(boxes->Records()[k]);
    } else if (form == 4) {
        UpdateProgressPieceForm4();
    }
}

// Opens one week's view: choose the week, switch the parts, fill them, then show. The week is set
// first because the rule, data and form lookups take no argument and work on the current week. It
// stays set even if the week has no rule or data and the view does not open.
void EventGunTrial::MiniGameClick(int32_t week)
{
    curEventWeek = week;
    if (!curminieventinfo() || !curuserData())
        return;
    SetShowHide();
    InitRankReward();
    UpdateCurEventInfo();
    UpdateTicketButton();
    const int32_t form = Form();
    if (form == 1 || form == 2) {
        // Forms 1 and 2 use entries 0 and 1 of rankPanel, the same mapping as in SortGrid.
        const size_t k = static_cast<size_t>(form - 1);
        if (k < rankPanel.size())
            if (engine::UIScrollView* view = rankPanel[k].Get())
                view->enabled(false);
        StartRoutine(AutoScrollReward());
    }
    // The view comes up last, once its texts and rows are in place. Show also writes the ticket
    // count again, while the colour set by UpdateTicketButton stays.
    Show(stateEvent::EventInfo);
    TrackingFirebasePlayEventCrossbow();
}

// Logs that this event was played, once per event code. The code last logged is kept in the
// key-value store, so it holds across restarts: with 12 stored and a current code of 13,
// crossbow-13 is logged and 13 stored. With no tokens yet nothing is marked, so a later visit can
// still send it.
void EventGunTrial::TrackingFirebasePlayEventCrossbow()
{
    const MiniEventStoreData* data = curuserData();
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    const int32_t code = EventStatics::currentMonkeyEventCodeNumer;
    const bool sent = store.HasKey("FirebaseLogEventCrossbow") && store.GetInt("FirebaseLogEventCrossbow", 0) == code;
    if (!needSendFirebaseLogCrossbow || sent || !data || data->token <= 0)
        return;
    TrackingManager::LogFirebase_PlayEvent(curEventWeek, "crossbow-" + std::to_string(code));
    store.SetInt("FirebaseLogEventCrossbow", code);
    needSendFirebaseLogCrossbow = false;
}

// Writes the selected week's texts and pictures. Title, description and icon are filled for every
// form; the switch adds what a form has of its own. Form 4 repeats the title and description in
// its separate labels.
void EventGunTrial::UpdateCurEventInfo()
{
    const MiniEventInfo* rule = curminieventinfo();
    const MiniEventStoreData* data = curuserData();
    if (!rule || !data)
        return;
    // This form of Picture changes the name only, so the icon stays on the atlas that InitSprite
    // gave it.
    Picture(curMiniEventIcon, LazyEventController::GetMiniEventSpriteName(rule->gameplay));
    Text(curMiniEventTitle, LazyEventController::GetMiniGameName(rule->gameplay));
    Text(curMiniEventDes, LazyEventController::GetMiniGameDes(rule->gameplay));
    switch (rule->form) {
    case MiniEventForm::Form1:
    case MiniEventForm::Form2: {
        const int32_t form = static_cast<int32_t>(rule->form);
        Text(lbScoreDes, "[E7701E]" + LazyEventController::GetScoreDesByForm(form) + "[-] " +
                             std::to_string(data->token));
        Picture(tokenIcon, form == 1 ? "monkeyToken_f1" : "monkeyToken_f2");
        if (engine::UISprite* icon = tokenIcon.Get()) {
            icon->width(38);
            icon->height(38);
        }
        break;
    }
    case MiniEventForm::Form3:
        Text(lbTicketForm3, std::to_string(data->ticket));
        Picture(iconTicketForm3, MonkeyAtlas(), "monkeyTicket_f3");
        if (engine::UISprite* icon = iconTicketForm3.Get()) {
            icon->width(80);
            icon->height(45);
            icon->transform()->localScale(engine::Vector3{0.6f, 0.6f, 1.0f});
        }
        break;
    case MiniEventForm::Form4:
        Text(form4_Title, LazyEventController::GetMiniGameName(rule->gameplay));
        Text(form4_Des, LazyEventController::GetMiniGameDes(rule->gameplay));
        break;
    }
}

// Derives the play, get-ticket and out-of-tickets parts from one status, so at most one of the
// three is on. Both count labels are kept in step because form 4 has its own. With 2 tickets left
// and 5 a day, a playable week shows 2/5 in green.
void EventGunTrial::UpdateTicketButton()
{
    const MiniEventInfo* rule = curminieventinfo();
    const MiniEventStoreData* data = curuserData();
    if (!rule || !data)
        return;
    const ticketInfo status = GetTicketInfo();
    const bool canPlay = status == ticketInfo::NORMAL || status == ticketInfo::FULL;
    const engine::Color colour = canPlay ? engine::Color::green() : engine::Color::red();
    for (engine::Ref<engine::UILabel>* ref : {&lbRemainTime, &form4_RemainTime})
        if (engine::UILabel* label = ref->Get()) {
            // In the other statuses the label keeps its text and just turns red; Show writes the
            // count for every status when the view opens.
            if (canPlay)
                label->text(std::to_string(data->ticket) + "/" + std::to_string(rule->ticketperday));
            label->color(colour);
        }
    Active(btnStart, canPlay);
    Active(btnGetTicket, status == ticketInfo::EMPTY_GET);
    Active(outOfTicketInfo, status == ticketInfo::EMPTY_OUTOFTIME);
}

// Switches the panels for a state and records it in curStateEvent, which Hide, FrameUpdate and
// UpdateMiniEvent act on. It does not fill a week's rewards or texts; MiniGameClick does that
// beforehand. The None state changes no panel.
void EventGunTrial::Show(stateEvent state)
{
    switch (state) {
    case stateEvent::EventPanel:
        Picture(Bg, "BgCrossBow");
        Active(eventPanel, true);
        Active(eventInfo, false);
        Active(otherObj, true);
        break;
    case stateEvent::EventInfo:
        UpdateCheat();
        Picture(Bg, "cross_bow_UI_detail_blur");
        if (const MiniEventInfo* rule = curminieventinfo())
            if (const MiniEventStoreData* data = curuserData()) {
                const std::string tickets = std::to_string(data->ticket) + "/" + std::to_string(rule->ticketperday);
                Text(lbRemainTime, tickets);
                Text(form4_RemainTime, tickets);
            }
        Active(eventPanel, false);
        Active(eventInfo, true);
        // Detail panels left open on an earlier visit would otherwise still cover the week's view.
        Active(goSkinDetail, false);
        Active(goGlovesDetail, false);
        SortGrid();
        break;
    case stateEvent::StartGame:
        Active(eventPanel, false);
        Active(eventInfo, false);
        Active(otherObj, false);
        SortGrid();
        break;
    case stateEvent::None:
        break;
    }
    curStateEvent = state;
}

// Lays out the current form's reward grid and leaves just that form's panel on: form 2 gives index
// 1, so panel 1 is shown and panel 0 hidden. Forms 3 and 4 have no such grid and return before any
// panel is touched.
void EventGunTrial::SortGrid()
{
    const int32_t form = Form();
    if (form != 1 && form != 2)
        return;
    const size_t shown = static_cast<size_t>(form - 1);
    if (shown < rankGrid.size())
        if (engine::UIGrid* grid = rankGrid[shown].Get())
            grid->Reposition();
    for (size_t k = 0; k < rankPanel.size(); ++k)
        ActiveWidget(rankPanel[k], k == shown);
}

// Steps back according to the current state instead of always closing. From a week's view it
// returns to the weeks' panel, from there a second call closes the screen, and in the None state
// it does nothing.
void EventGunTrial::Hide()
{
    KSystem* system = KSystem::instance();
    // Shared by the two states that really close the screen. It is called within this method only,
    // which is why capturing locals by reference is enough.
    auto close = [&] {
        if (GuiManager* gui = GuiManager::Existing())
            gui->HideHide(goContent.Get());
        Active(otherObj, false);
        if (GuiManager* gui = GuiManager::Existing())
            if (ControlMap2D* map = gui->bigMap.Get())
                map->waitingbackfromquest = false;
        // Counterpart of the claim in OpenScreen: the state is released only if this screen's
        // value is still in place.
        if (system && system->subMapState() == SubMapState::MAP_STATE_MONKEYEVENT)
            system->subMapState(SubMapState::MAP_STATE_NONE);
        for (engine::Ref<engine::UIScrollView>& panel : rankPanel)
            ActiveWidget(panel, false);
    };
    switch (curStateEvent) {
    case stateEvent::EventInfo:
        for (engine::Ref<engine::UIScrollView>& panel : rankPanel)
            ActiveWidget(panel, false);
        Show(stateEvent::EventPanel);
        break;
    case stateEvent::EventPanel:
        close();
        curStateEvent = stateEvent::None;
        break;
    case stateEvent::StartGame: {
        close();
        // Form 2 passes true, the form whose rewards StartGame has already claimed and whose
        // tokens it has set to 0 for the new round.
        const int32_t form = Form();
        RemoveElemReward(form, form == 2);
        // Once in None, a further Hide does nothing and FrameUpdate stops writing the countdown.
        curStateEvent = stateEvent::None;
        break;
    }
    case stateEvent::None:
        break;
    }
}

// Counts down to the last second of the day: 21:30:15 gives 02:29:44, 00:00:00 gives 23:59:59 and
// 23:59:59 gives 00:00:00. Each part is subtracted by itself, without borrowing, and stays in
// range as long as the input is a valid time of day.
std::string EventGunTrial::DailyCountdown(int32_t hour, int32_t minute, int32_t second)
{
    return fmt::format("{:02}:{:02}:{:02}", 23 - hour, 59 - minute, 59 - second);
}

// Runs only while a week's view is open, and not for form 3. The countdown uses the server's wall
// clock, so changing the device's time does not alter it. Both labels get the text, whichever of
// them the form shows.
void EventGunTrial::FrameUpdate()
{
    if (curStateEvent != stateEvent::EventInfo)
        return;
    const int32_t form = Form();
    if (form != 1 && form != 2 && form != 4)
        return;
    const engine::DateTime now = ServerClock::ServerWallClockNow();
    const std::string text =
        KUtil::FormatComposite(KUtil::GetString(5651), {DailyCountdown(now.Hour(), now.Minute(), now.Second())});
    Text(lbResetDailyCountdown, text);
    Text(form4_ResetDailyCountdown, text);
}

// ---- crossbow pieces ------------------------------------------------------------------------

void EventGunTrial::ShowPiece(engine::Ref<engine::UISlider>& bar, engine::Ref<engine::UILabel>& count,
                              engine::Ref<engine::UILabel>& level, engine::Ref<engine::UISprite>& icon)
{
    // Any redraw of a piece bar clears the mark that GoShopUpgrade sets when it sends the player
    // to the shop.
    isUpdateProcessPieceFormShop = false;
    KSystem* system = KSystem::instance();
    ConfigManager& config = ConfigManager::instance();
    const ConfigWeapon* guns = config.configItem();
    const std::string* picName = guns ? guns->GetPicNameFromID(GUNID_CROSSBOW_HARDCODE) : nullptr;
    if (!system || !picName)
        return;
    // Pieces are counted for skin 0 of the crossbow, found by its picture name. Without a name the
    // method has already returned and the widgets keep their old contents.
    const int32_t pieces = GetCurrentSkinPiece(*system, *picName, 0);
    const auto owned = system->userData.inventory.find(GUNID_CROSSBOW_HARDCODE);
    int32_t needed = 0;
    // The inventory entry's value is the gun's level. An owned crossbow counts towards its next
    // upgrade: at level 3 with 20 pieces and a level 4 price of 50, the label reads 20/50, the
    // level text ends in 4 and the bar stands at 0.4.
    if (owned != system->userData.inventory.end()) {
        const ConfigUpgradeWeapon* upgrades = config.configUpgradeItem();
        const UpgradeWeaponRecord* next =
            upgrades ? upgrades->GetConfigByIdLevel(GUNID_CROSSBOW_HARDCODE, owned->second + 1) : nullptr;
        // At the top level there is no next upgrade: the bar shows the pieces held as full.
        needed = next ? next->price : pieces;
        Text(level, KUtil::GetString(5588) + " " + std::to_string(owned->second + 1));
    } else {
        // Without the gun the goal is the number of parts its skin record asks for, and the text
        // is a different one without a level. A missing record gives a goal of 0.
        const ConfigWeaponSkin* skins = config.configItemSkin();
        const WeaponSkinRecord* skin = skins ? skins->GetSkinRecord(*picName, 0) : nullptr;
        needed = skin ? skin->numOfPart : 0;
        Text(level, KUtil::GetString(5589));
    }
    Text(count, std::to_string(pieces) + "/" + std::to_string(needed));
    // The cap keeps surplus pieces from overfilling the bar: 70 of 50 would be 1.4. A goal of 0
    // shows a full bar and avoids dividing by zero.
    if (engine::UISlider* slider = bar.Get())
        slider->value(needed > 0 ? std::min(1.0f, static_cast<float>(pieces) / static_cast<float>(needed)) : 1.0f);
    ActiveWidget(icon, true);
}

void EventGunTrial::UpdateProcessPiece()
{
    ShowPiece(processPiece, lbPiece, lbLevelUpgrade, pieceIcon);
}

void EventGunTrial::UpdateProgressPieceForm3()
{
    ShowPiece(processPieceForm3, lbPieceForm3, lbLevelUpgradeForm3, pieceIconForm3);
}

void EventGunTrial::UpdateProgressPieceForm4()
{
    ShowPiece(form4_processPiece, form4_lbPiece, form4_lbLevelUpgrade, form4_pieceIcon);
}

// Opens the shop at the upgrade row of the crossbow's present level, not the next one that
// ShowPiece prices. Without the gun, the table or the row, the item stays 0.
void EventGunTrial::GoShopUpgrade()
{
    KSystem* system = KSystem::instance();
    ControlShop* shop = ControlShop::Find();
    if (!system || !shop)
        return;
    const auto owned = system->userData.inventory.find(GUNID_CROSSBOW_HARDCODE);
    int32_t item = 0;
    if (owned != system->userData.inventory.end())
        if (const ConfigUpgradeWeapon* upgrades = ConfigManager::instance().configUpgradeItem())
            if (const UpgradeWeaponRecord* row = upgrades->GetConfigByIdLevel(GUNID_CROSSBOW_HARDCODE, owned->second))
                item = row->idItem;
    shop->ShowShop(item);
    // Set only when the shop was really asked to open, since the early return above skips it.
    isUpdateProcessPieceFormShop = true;
}

void EventGunTrial::GotoStoreForToken()
{
    if (GuiPayment* bank = GuiPayment::Find())
        bank->ShowPayment(BankShopTab::Pack);
}

// ---- tickets and the start ------------------------------------------------------------------

void EventGunTrial::ByTicketOnClick()
{
    // Offers to sell tickets for the selected week. Form 4 goes to a dialog of its own; the others
    // get a price question while purchases are left, or a notice once the limit is reached. Every
    // outcome of the price question and the limit notice is reported.
    const MiniEventInfo* rule = curminieventinfo();
    const MiniEventStoreData* data = curuserData();
    if (!rule || !data)
        return;
    using Money = DialogNotEnoughController::eTypeMoney;
    // This comes before the purchase count, so the limit does not apply to form 4 here.
    if (rule->form == MiniEventForm::Form4) {
        DialogNotEnoughController::Open({Money::BullseyeTicket, 0, -1});
        return;
    }
    KMessageBox* box = KMessageBox::instance();
    // With a maxtimebuy of 3, a buytime of 2 still gets the offer and 3 gets the notice.
    if (data->buytime < rule->maxtimebuy) {
        // Price and amount are copied because the answer comes later: the callbacks then charge
        // what the player was shown and do not depend on the rule pointer.
        const int32_t price = rule->price;
        const int32_t amount = rule->ticketonetimebuy;
        // The question box takes the price as a negative amount, while BuyTicket and the report
        // get it as a positive one.
        box->Show(
            KMessageType::QuestionBuyWithPrice_Simple, KUtil::GetString(3005),
            KUtil::FormatComposite(KUtil::GetString(5587), {std::to_string(amount)}),
            [price, amount] {
                if (BuyTicket(price, amount)) {
                    ReportTicketPurchase(price, amount, true, "n/a");
                    // The screen is looked up again at answer time, as it may not exist any more
                    // by then.
                    if (EventGunTrial* screen = Existing())
                        screen->UpdateTicketButton();
                } else {
                    ReportTicketPurchase(0, 0, false, "NOTENOUGH_MONEY");
                }
                KMessageBox::HideExisting();
            },
            [] {
                ReportTicketPurchase(0, 0, false, "USER_CANCEL");
                KMessageBox::HideExisting();
            },
            [] {}, {}, -price, PriceType::PriceTypePay, -1, false, {}, {}, {}, {}, {}, {}, {}, 1.0f, 1.0f, nullptr);
        return;
    }
    ReportTicketPurchase(0, 0, false, "LIMITTED_BUYING");
    box->Show(KMessageType::OKBtnOnly, KUtil::GetString(5178),
              KUtil::FormatComposite(KUtil::GetString(5586), {std::to_string(rule->maxtimebuy)}),
              [] { KMessageBox::HideExisting(); });
}

void EventGunTrial::ShowPromoTicket()
{
    using Money = DialogNotEnoughController::eTypeMoney;
    // Forms 1 and 2 each have their own ticket offer; for any other form the tap does nothing.
    const int32_t form = Form();
    if (form == 1)
        DialogNotEnoughController::Open({Money::Ticket_CrossBow_F1, 0, -1});
    else if (form == 2)
        DialogNotEnoughController::Open({Money::Ticket_CrossBow_F2, 0, -1});
}

// Starts the selected week's battle if at least one ticket is held. Form 2 first settles the
// rewards of the round before, and when something was claimed the start waits until the player has
// confirmed the notice.
void EventGunTrial::StartGame()
{
    const MiniEventInfo* rule = curminieventinfo();
    MiniEventStoreData* data = curuserData();
    if (!rule || !data || data->ticket < 1)
        return;
    // The start is a closure without captures, so it can be run at once or be copied into the
    // message box and run after this method has returned.
    auto go = [] {
        // Screen, form and week are read before GoToGame, so the reports describe the week the
        // battle was started from, whatever the start changes.
        EventGunTrial* screen = Existing();
        const int32_t form = CurrentForm();
        const int32_t week = curEventWeek;
        // When the battle does not start, nothing is reported and the screen stays open.
        if (!GoToGame())
            return;
        TrackingManager::LogFBLazyEventStartMiniGameBattle(EventStatics::currentMonkeyEventLogName,
                                                           EventStatics::currentMonkeyEventCodeNumer, form, week);
        DeltaDNATrackingMng::LazyEventStartMiniBattle(EventStatics::currentMonkeyEventLogName,
                                                      EventStatics::currentMonkeyEventCodeNumer, form);
        if (screen) {
            // The StartGame state has to be set before Hide: from the week's view Hide would
            // merely go back to the weeks' panel, while from StartGame it closes the screen and
            // removes the reward rows.
            screen->Show(stateEvent::StartGame);
            screen->Hide();
        }
    };
    if (rule->form == MiniEventForm::Form2) {
        // Rewards are claimed before the tokens are set to 0, since the rows are reached by tokens
        // and would count as unreached afterwards. The reset happens whether or not anything was
        // claimed.
        const bool claimed = AutoClaimReward(2);
        data->token = 0;
        if (claimed) {
            KMessageBox::instance()->Show(KMessageType::OKBtnOnly, "notice", KUtil::GetString(5633), [go] {
                KMessageBox::HideExisting();
                go();
            });
            // Without this return the battle would start right away and again from the notice's
            // button.
            return;
        }
    }
    go();
}

// ---- developer battle choice ----------------------------------------------------------------

void EventGunTrial::UpdateCheat()
{
    KSystem* system = KSystem::instance();
    // The battle choice needs the cheat switch and a form other than 3, whose view has no play
    // group.
    const bool cheat = system && system->isUseCheat && Form() != 3;
    Active(goCheat, cheat);
    if (!cheat) {
        // Dropping the forced choice here keeps it from carrying over, hidden, into a week or
        // session where its controls are off.
        forcemission = false;
        return;
    }
    Active(goUseCheat, forcemission);
    Text(lbcurmission, "Battle Index: " + std::to_string(curforcemission));
}

// Flips the forced choice, then lets UpdateCheat have the last word: where cheats are not allowed
// the flag goes straight back to false.
void EventGunTrial::ForceMissionClick()
{
    forcemission = !forcemission;
    UpdateCheat();
}

void EventGunTrial::NextMissionClick()
{
    const MiniEventInfo* rule = curminieventinfo();
    const ConfigBattle* table = rule ? BattleTable(rule->gameplay) : nullptr;
    const int32_t rows = table ? static_cast<int32_t>(table->Records().size()) : 0;
    // Wraps at the end of the gameplay's battle list: with 10 rows, 8 goes to 9 and 9 goes to 0.
    // Without a table there are no rows and the index becomes 0.
    curforcemission = rows > 0 && curforcemission + 1 < rows ? curforcemission + 1 : 0;
    UpdateCheat();
}

void EventGunTrial::PreMissionClick()
{
    const MiniEventInfo* rule = curminieventinfo();
    const ConfigBattle* table = rule ? BattleTable(rule->gameplay) : nullptr;
    const int32_t rows = table ? static_cast<int32_t>(table->Records().size()) : 0;
    // Wraps the other way: with 10 rows, 0 goes to 9. With no rows the max keeps the index at 0
    // instead of -1.
    curforcemission = curforcemission - 1 < 0 ? std::max(0, rows - 1) : curforcemission - 1;
    UpdateCheat();
}
