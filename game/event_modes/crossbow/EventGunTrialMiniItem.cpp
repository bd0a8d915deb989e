/*
 * Fills, places and times one week tile of the mini-event screen. SetUp looks up the week's status
 * and hides the tile unless it is Active; otherwise it fills the icon, texts and time label and
 * lets ReLocate pick the x. Each frame FrameUpdate compares the week's end with the server clock
 * and, once the end is past, moves the event on and has the screen set its tiles up again. A tap
 * goes to the screen's MiniGameClick and is then reported. The stored status gates both the frame
 * update and the tap, so a hidden tile does neither.
 */
#include "game/event_modes/crossbow/EventGunTrialMiniItem.h"

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KUtil.h"
#include "game/events/EventGunTrial.h"
#include "game/events/LazyEventController.h"
#include "game/profile/EventStatics.h"
#include "game/server/ServerClock.h"
#include "game/server/ServerConfigManager.h"
#include "game/ui/GuiManager.h"

SP_REGISTER_COMPONENT(EventGunTrialMiniItem, "EventGunTrialMiniItem",
                      engine::Field("eventIcon", &EventGunTrialMiniItem::eventIcon),
                      engine::Field("lbEventTitle", &EventGunTrialMiniItem::lbEventTitle),
                      engine::Field("lbEventDes", &EventGunTrialMiniItem::lbEventDes),
                      engine::Field("lbRemainingTime", &EventGunTrialMiniItem::lbRemainingTime),
                      engine::Field("goHighlight", &EventGunTrialMiniItem::goHighlight),
                      engine::Field("goClose", &EventGunTrialMiniItem::goClose),
                      engine::Field("goComing", &EventGunTrialMiniItem::goComing));

EventGunTrialMiniItem::EventGunTrialMiniItem()
{
    RegisterMessage<EventGunTrialMiniItem>("OnClick", &EventGunTrialMiniItem::OnClick);
}

void EventGunTrialMiniItem::SetUp(MiniEventWeek week)
{
    // The x is taken once, on the first SetUp, because ReLocate overwrites the position: a later
    // SetUp would otherwise take an already shifted x for the template's.
    if (!placed_) {
        templateX_ = transform()->localPosition().x;
        placed_ = true;
    }
    eventWeek = week;
    status = LazyEventController::GetMiniEventStatus(week);
    if (status != MiniEventStatus::Active) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    // A week without a rule falls back to gameplay 0 for its sprite and texts.
    const MiniEventInfo* rule = LazyEventController::GetMiniEventInfo(week);
    const int32_t gameplay = rule ? rule->gameplay : 0;
    if (engine::UISprite* icon = eventIcon.Get()) {
        if (GuiManager* gui = GuiManager::Existing(); gui && !gui->uiAtlasMonkeyEventStatics.empty())
            icon->atlas(gui->uiAtlasMonkeyEventStatics);
        icon->spriteName(LazyEventController::GetMiniEventSpriteName(gameplay));
    }
    if (engine::UILabel* title = lbEventTitle.Get()) {
        title->text(LazyEventController::GetMiniGameName(gameplay));
        title->gameObject()->SetActive(true);
    }
    if (engine::UILabel* des = lbEventDes.Get()) {
        des->text(LazyEventController::GetMiniGameDes(gameplay));
        des->gameObject()->SetActive(true);
    }
    if (engine::UILabel* time = lbRemainingTime.Get()) {
        time->gameObject()->SetActive(true);
        // Its top-right corner on the tile's lower right: the time ends inside the tile.
        time->pivot(engine::UIPivot::TopRight);
        time->transform()->localPosition(engine::Vector3{126.0f, -220.0f, 0.0f});
        time->color(engine::Color::white());
        time->fontSize(21);
        time->height(21);
    }
    if (engine::GameObject* close = goClose.Get())
        close->SetActive(false);
    if (engine::GameObject* coming = goComing.Get())
        coming->SetActive(false);
    if (engine::GameObject* highlight = goHighlight.Get())
        highlight->SetActive(true);
    ReLocate();
}

void EventGunTrialMiniItem::ReLocate()
{
    // Active weeks with a lower number push the tile right; the order of the tiles in the screen's
    // list plays no part. For week 3 with weeks 1 and 2 active, j is 2 and x is 2 x 296 - 288 =
    // 304; with one of them active x is 8. With none before it the tile stands at its template x.
    // Only x changes.
    const int32_t n = static_cast<int32_t>(eventWeek);
    engine::Vector3 at = transform()->localPosition();
    at.x = templateX_;
    if (n >= 2) {
        int32_t j = 0;
        for (int32_t w = 1; w < n; ++w)
            if (LazyEventController::GetMiniEventStatus(static_cast<MiniEventWeek>(w)) == MiniEventStatus::Active)
                ++j;
        if (j >= 1)
            at.x = static_cast<float>(j) * MINI_EVENT_PANEL_WIDTH + MINI_EVENT_PANEL_START_X;
    }
    transform()->localPosition(at);
}

void EventGunTrialMiniItem::FrameUpdate()
{
    if (status != MiniEventStatus::Active)
        return;
    const int32_t n = static_cast<int32_t>(eventWeek);
    // Both times are in ticks. A remainder of exactly 0 still shows as time left; below 0 the week
    // is over.
    const int64_t left = ServerConfigManager::MiniGameAt(n).timeToEndMinigame.Ticks() - ServerClock::ServerWallClockNow().Ticks();
    if (left < 0) {
        // The event moves on before UpdateMiniEvent, whose SetUp calls read the new statuses.
        LazyEventController::ActiveNextMiniEvent();
        if (EventGunTrial* screen = EventGunTrial::Existing())
            screen->UpdateMiniEvent();
        return;
    }
    if (engine::UILabel* time = lbRemainingTime.Get())
        time->text(KUtil::FormatComposite(KUtil::GetString(5583), {KUtil::TimeToStringFull(left)}));
}

void EventGunTrialMiniItem::OnClick()
{
    if (status != MiniEventStatus::Active)
        return;
    EventGunTrial* screen = EventGunTrial::Existing();
    if (!screen)
        return;
    // MiniGameClick sets curEventWeek, which the first report below reads, so it has to run before
    // the reports.
    screen->MiniGameClick(static_cast<int32_t>(eventWeek));
    const MiniEventInfo* rule = LazyEventController::GetMiniEventInfo(eventWeek);
    const int32_t form = rule ? static_cast<int32_t>(rule->form) : 0;
    TrackingManager::LogFBLazyEventGotoMiniGame(EventStatics::currentMonkeyEventLogName,
                                                EventStatics::currentMonkeyEventCodeNumer, form,
                                                EventGunTrial::curEventWeek);
    DeltaDNATrackingMng::LazyEventGotoMiniGame(EventStatics::currentMonkeyEventLogName,
                                               EventStatics::currentMonkeyEventCodeNumer, form);
}
