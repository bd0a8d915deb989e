/*
 * Takes the map button through its states. A tap in NeedDownload logs the start and calls
 * DownloadEvent, which checks the network and starts a download routine on KSystem. From then on
 * FrameUpdate polls DownloadManager by bundle name until the download is full or has stalled.
 * DownloadDone lasts one frame, in which the atlases and configuration are loaded, and leads to
 * Ready, where the time left is shown and a tap opens the event. The routine and the button share
 * no direct link: they meet only through the bundle's file name and the bundles held in
 * BundleUtil.
 */
#include "game/server/downloads/HalloweenEventButton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigLazyEvent4BattlePass.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/data/ConfigLazyEvent4BattlePass.h"
#include "game/server/downloads/Downloads.h"
#include "game/events/EventGunTrial.h"
#include "game/events/LazyEventController.h"
#include "game/events/MiniEventInfo.h"
#include "game/map/ControlMap2D.h"
#include "game/profile/Currencies.h"
#include "game/profile/EventStatics.h"
#include "game/server/NetworkCheck.h"
#include "game/server/ServerConfigManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/PopupController.h"

namespace {

// Ticks from 0001-01-01 to 1601-01-01, where file times start.
constexpr int64_t kFileTimeEpochTicks = 504'911'232'000'000'000LL;

// An unset or destroyed label is skipped, so callers need no check of their own; SetText does the
// same.
void Show(const engine::Ref<engine::UILabel>& label, bool visible)
{
    if (engine::UILabel* l = label.Get())
        l->gameObject()->SetActive(visible);
}

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* l = label.Get())
        l->text(text);
}

} // namespace

HalloweenEventButton::HalloweenEventButton()
{
    RegisterMessage("OnClick", &HalloweenEventButton::OnClick);
}

std::string HalloweenEventButton::ObjectName() const
{
    return eventType == CDNEvent::MONKEYEVENT ? "MONKEY_EVENT_BUNDLE" : "EVENT_BUNDLE";
}

// Must give the same name as the download routines use, because progress and stopping are looked
// up by name in DownloadManager.
std::string HalloweenEventButton::BundleFile() const
{
    if (eventType == CDNEvent::MONKEYEVENT)
        return std::string(kMultiEventBundle);
    KSystem* system = KSystem::instance();
    return system ? GetUrlEventBundle(*system) : "EventBundles.kxobj";
}

// Keeps a wide caption from running to the right: each pixel over 94 moves it one pixel left from
// x = 9, and the icon follows at half the width further out. A caption 120 wide gives off = 26,
// the caption at -17 and the icon at -86. It reads the printed size, so call it after the text is
// set.
void HalloweenEventButton::LayoutCaption()
{
    engine::UILabel* caption = lbDownload.Get();
    if (!caption)
        return;
    const int w = static_cast<int>(caption->printedSize().x);
    const int off = std::max(0, w - 94);
    engine::Transform& at = *caption->gameObject()->transform();
    at.localPosition({static_cast<float>(9 - off), at.localPosition().y, at.localPosition().z});
    if (engine::UISprite* icon = downloadIcon.Get()) {
        engine::Transform& iconAt = *icon->gameObject()->transform();
        iconAt.localPosition({static_cast<float>(-(off + w / 2)), iconAt.localPosition().y, iconAt.localPosition().z});
    }
}

void HalloweenEventButton::NeedDownloadEvent()
{
    state = EventState::NeedDownload;
    // The pulse is switched off before the scale is reset; a running tween would write its own
    // scale over it.
    if (engine::TweenScale* pulse = scale.Get())
        pulse->enabled(false);
    gameObject()->transform()->localScale({1.0f, 1.0f, 1.0f});
    // A button that was ready (its caption put away) asks for a download again: a new event's
    // bundle, or one the download cache no longer holds.
    if (engine::GameObject* group = goDownload.Get())
        group->SetActive(true);
    Show(lbPercent, false);
    SetText(lbDownload, "DOWNLOAD");
    LayoutCaption();
}

void HalloweenEventButton::DownloadEvent()
{
    // The state changes before the network answer comes, so further taps are ignored while the
    // check runs.
    state = EventState::Downloading;
    if (engine::GameObject* group = goDownload.Get())
        group->SetActive(true);
    Show(lbPercent, true);
    SetText(lbPercent, "0%");
    SetText(lbDownload, "DOWNLOADING");
    LayoutCaption();
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // The answer may come after the button is gone, so the callback holds a Ref and looks up both
    // the button and the system again.
    engine::Ref<HalloweenEventButton> self(this);
    QuickCheckNetworkShell(*system, [self](bool reachable) {
        HalloweenEventButton* button = self.Get();
        KSystem* owner = KSystem::instance();
        if (!button || !owner)
            return;
        if (!reachable) {
            ShowPopupUnstableNetwork();
            button->NeedDownloadEvent();
            return;
        }
        // FrameUpdate has been polling since the state changed; the time spent on the check must
        // not count as a stall.
        button->timewaiting = 0.0f;
        if (button->eventType == CDNEvent::LAZYEVENT)
            DownloadEventInWorldMap(*owner);
        else
            DownloadMonkeyEventInWorldMap(*owner);
    });
}

void HalloweenEventButton::EventReady()
{
    state = EventState::Ready;
    if (engine::GameObject* group = goDownload.Get())
        group->SetActive(false);
    if (engine::TweenScale* pulse = scale.Get())
        pulse->enabled(true);
    if (engine::UILabel* name = lbEventName.Get()) {
        name->gameObject()->transform()->localPosition({0.0f, -36.0f, 0.0f});
        name->color(engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    }
    if (engine::UISprite* icon = eventIcon.Get())
        icon->SetDimensions(75, 75);
}

// Puts the loaded bundle to use, by event type, then has the map check its event buttons again.
// The mini-event's screen, if it exists, gets its sprites only after the atlas is loaded.
void HalloweenEventButton::DownloadEventDone()
{
    if (eventType == CDNEvent::MONKEYEVENT) {
        BundleUtil::LoadUIMonkeyEventAtlas();
        if (EventGunTrial* screen = EventGunTrial::Existing())
            screen->InitSprite();
    } else {
        BundleUtil::LoadUIEventAtlas();
        BundleUtil::LoadDefaultConfig();
        EventStatics::LoadConfigResourceAffects(BundleUtil::abBundles.get());
        if (EventStatics::Form == 4)
            CatchUpBattlePass();
    }
    if (GuiManager* gui = GuiManager::Existing())
        if (ControlMap2D* map = gui->bigMap.Get())
            map->CheckShowBtnEvent();
}

void HalloweenEventButton::CatchUpBattlePass()
{
    // Tokens earned before the download buy the tiers they reach, one after the other.
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    int32_t& tier = system->userData.battlePassTier;
    // A negative tier cast to size_t below would become huge and end the loop before it began.
    tier = std::max(tier, 0);
    const size_t tiers = LazyEventController::GetForm4Board().size();
    // Tiers count from 1, so tier + 1 is the next to buy, and each purchase is paid before the
    // next is tested. With 35 tokens and costs of 10, 20 and 30, tiers 1 and 2 are bought, 5
    // tokens remain and the loop stops. Since tier is a reference, userData changes at once.
    while (static_cast<size_t>(tier) < tiers) {
        const ConfigLazyEvent4BattlePassRecord* next = LazyEventController::GetForm4Tier(tier + 1);
        if (!next || system->userData.lazyEventTokens < next->ItemRequired)
            break;
        ++tier;
        AddLazyEventTokens(*system, -next->ItemRequired, true);
    }
    system->CallLazyEventTokensChange();
}

// The message is only queued here; the GuiManager is looked up when the popup opens, as it may
// have changed by then.
void HalloweenEventButton::ShowPopupUnstableNetwork()
{
    if (PopupController* popups = PopupController::Instance())
        popups->Push(
            [](const PopupController::Parameters&) {
                if (GuiManager* gui = GuiManager::Existing())
                    gui->kMessageBox()->Show(KMessageType::OKBtnOnly, KUtil::GetString(5178), KUtil::GetString(5579),
                                             [] { KMessageBox::HideExisting(); });
            },
            PopupController::POPUP_NAME::DOWNLOAD_CDN_FAILED, PopupController::POPUP_TYPE_MESSAGEBOX,
            PopupController::DISPLAY_TYPE_WORLDMAP);
}

// Ends a stalled download, or a mini-event download that finished without a usable bundle. The
// button returns to NeedDownload, so the player can tap to try again.
void HalloweenEventButton::StopDownload()
{
    timewaiting = 0.0f;
    TrackingManager::LogFBGameTimeEndDownloadCDN(ObjectName(), true, "GameManualStopDownload");
    DownloadManager::Instance().StopDownload(BundleFile());
    ShowPopupUnstableNetwork();
    NeedDownloadEvent();
}

// Runs once, on the first polled frame, so the name is not built again every frame.
void HalloweenEventButton::InitBundleName()
{
    eventbundlename = {BundleFile()};
    isInitBundleName = true;
}

void HalloweenEventButton::InitFirstUpdate()
{
    reqShowTimer = true;
    if (eventType == CDNEvent::LAZYEVENT)
        if (engine::UILabel* time = lbEventTime.Get())
            // An all-zero rotation is no rotation at all (it cannot be normalised): the label stands upright.
            time->gameObject()->transform()->localRotation(engine::Quaternion(0.0f, 0.0f, 0.0f, 1.0f));
    isInit = true;
}

void HalloweenEventButton::UpdateDownloadData()
{
    if (!isInitBundleName)
        InitBundleName();
    const float p = DownloadManager::Instance().ProgressOfBundles(eventbundlename, false);
    // Truncated, not rounded: 0.999 shows as 99%, and 100% appears only when the download is full.
    SetText(lbPercent, std::to_string(static_cast<int>(std::trunc(p * 100.0f))) + "%");
    // The raw fraction is compared, not the text shown: going from 0.501 to 0.502 still reads 50%
    // but restarts the stall clock.
    if (p != lastpercent) {
        lastpercent = p;
        timewaiting = 0.0f;
    } else {
        timewaiting += engine::Time::deltaTime();
        if (timewaiting >= kStallSeconds) {
            StopDownload();
            // StopDownload has set NeedDownload; going on could overwrite it with DownloadDone
            // below.
            return;
        }
    }
    if (p >= 1.0f) {
        // Acts on the fifth full frame, which gives the routine awaiting the same download time to
        // store its bundle in BundleUtil before it is used.
        ++skipframe;
        if (skipframe >= kFramesAtFull) {
            skipframe = 0;
            // The mini-event must also report its bundle in use; otherwise a full download is
            // treated as a failed one.
            if (eventType == CDNEvent::MONKEYEVENT && !BundleUtil::IsLoadFromMonkeyEventBundle())
                StopDownload();
            else
                state = EventState::DownloadDone;
        }
    }
}

// Runs for a single frame, since EventReady moves the state on. The login reward is offered last,
// once the event's content is loaded, and only if it has not been collected.
void HalloweenEventButton::UpdateDownloadDone()
{
    TrackingManager::LogFBGameTimeEndDownloadCDN(ObjectName(), false, "");
    DownloadEventDone();
    EventReady();
    if (eventType == CDNEvent::LAZYEVENT) {
        KSystem* system = KSystem::instance();
        if (system && LazyEventController::isValidEventTimeAndDownloadDone() && !system->userData.hadGetLoginReward)
            if (GuiManager* gui = GuiManager::Existing())
                if (ControlMap2D* map = gui->bigMap.Get())
                    map->CallOpenLoginRewardDialog();
    }
}

// The end date counts ticks from year 1, so the epoch difference is taken off before the server
// time is subtracted. The mini-event has an end of 0, which makes the result negative and hides
// its label in UpdateEventTime.
int64_t HalloweenEventButton::RemainingTicks() const
{
    const int64_t end =
        eventType == CDNEvent::LAZYEVENT ? ServerConfigManager::endSpecEvent.Ticks() - kFileTimeEpochTicks : 0;
    return end - ServerConfigManager::lServerTime();
}

void HalloweenEventButton::UpdateEventTime()
{
    engine::UILabel* label = lbEventTime.Get();
    if (!label)
        return;
    const int64_t left = RemainingTicks();
    if (left < 0) {
        label->gameObject()->SetActive(false);
        return;
    }
    // With exactly three days left the label is already red, because the limit lies one second
    // above that.
    label->color(left >= kGreenTicks ? engine::Color(0.0f, 1.0f, 0.0f, 1.0f) : engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    label->text(KUtil::TimeToStringFull(left));
}

// Nothing runs, not even the first-time setup, until allowActive is set. A state set by one
// handler is acted on in the next frame.
void HalloweenEventButton::FrameUpdate()
{
    if (!allowActive)
        return;
    if (!isInit)
        InitFirstUpdate();
    switch (state) {
    case EventState::Downloading: UpdateDownloadData(); break;
    case EventState::DownloadDone: UpdateDownloadDone(); break;
    case EventState::Ready: UpdateEventTime(); break;
    case EventState::NeedDownload: break;
    }
}

void HalloweenEventButton::OnClick()
{
    GuiManager* gui = GuiManager::Existing();
    ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
    switch (state) {
    case EventState::Ready:
        if (!map)
            return;
        if (eventType == CDNEvent::LAZYEVENT) {
            map->OpenHalloweenEvent();
        } else {
            map->OpenCrossBowEvent();
            // The map's event opens in any case; the mini-game click and its analytics need an
            // active week.
            if (const MiniEventWeek week = LazyEventController::GetOnly1WeekActive(); week != MiniEventWeek::None) {
                EventGunTrial::MiniGameClick(week);
                TrackingManager::LogFirebase_UIEventButtonClick(0, std::string("crossbow_f") + MiniEventWeekName(week));
            }
        }
        break;
    case EventState::NeedDownload:
        TrackingManager::LogFBGameTimeBeginDownloadCDN(ObjectName());
        DownloadEvent();
        break;
    case EventState::Downloading:
    case EventState::DownloadDone: break;
    }
}

// Only the event type and the widget references are registered; state, flags and counters start
// from their defaults in the class.
SP_REGISTER_COMPONENT(HalloweenEventButton, "HalloweenEventButton",
                      engine::Field("eventType", &HalloweenEventButton::eventType),
                      engine::Field("lbEventTime", &HalloweenEventButton::lbEventTime),
                      engine::Field("lbEventName", &HalloweenEventButton::lbEventName),
                      engine::Field("eventIcon", &HalloweenEventButton::eventIcon),
                      engine::Field("goDownload", &HalloweenEventButton::goDownload),
                      engine::Field("lbDownload", &HalloweenEventButton::lbDownload),
                      engine::Field("lbPercent", &HalloweenEventButton::lbPercent),
                      engine::Field("downloadIcon", &HalloweenEventButton::downloadIcon),
                      engine::Field("scale", &HalloweenEventButton::scale));
