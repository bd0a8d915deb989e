#pragma once

// The world map's button of the timed event (LAZYEVENT, the event bundle) or of the crossbow
// mini-event (MONKEYEVENT, the multi-event bundle): "DOWNLOAD" until the bundle is in, then
// "DOWNLOADING" with the percentage, then the event's entry pulsing with its time left. A download
// whose percentage stands still for 45 s is stopped and the player told the network is unstable.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class TweenScale;
class UILabel;
class UISprite;
} // namespace engine

class HalloweenEventButton : public engine::Component
{
public:
    enum class CDNEvent : int32_t
    {
        LAZYEVENT = 0,
        MONKEYEVENT = 1,
    };
    enum class EventState : int32_t
    {
        NeedDownload = 0,
        Downloading = 1,
        DownloadDone = 2,
        Ready = 3,
    };

    // Seconds without a change of the percentage before the download is given up.
    static constexpr float kStallSeconds = 45.0f;
    // Frames at 100 % before the bundle is put to use.
    static constexpr int32_t kFramesAtFull = 5;
    // Three days and one second, in ticks: from this much time left the label is green.
    static constexpr int64_t kGreenTicks = 2'592'010'000'000LL;

    CDNEvent eventType = CDNEvent::LAZYEVENT;
    engine::Ref<engine::UILabel> lbEventTime;
    engine::Ref<engine::UILabel> lbEventName;
    engine::Ref<engine::UISprite> eventIcon;
    engine::Ref<engine::GameObject> goDownload;
    engine::Ref<engine::UILabel> lbDownload;
    engine::Ref<engine::UILabel> lbPercent;
    engine::Ref<engine::UISprite> downloadIcon;
    engine::Ref<engine::TweenScale> scale;
    EventState state = EventState::NeedDownload;
    bool isInit = false;
    bool reqShowTimer = false;
    bool allowActive = false;
    std::vector<std::string> eventbundlename;
    bool isInitBundleName = false;
    int32_t skipframe = 0;
    float timewaiting = 0.0f;
    float lastpercent = 0.0f;

    HalloweenEventButton();

    void FrameUpdate() override;
    // The button's tap (its UIButtonMessage sends "OnClick").
    void OnClick();
    void NeedDownloadEvent();
    void DownloadEvent();
    void EventReady();
    void DownloadEventDone();
    void StopDownload();
    // A battle-pass event: the tokens earned before the download buy the tiers they reach.
    void CatchUpBattlePass();
    static void ShowPopupUnstableNetwork();
    void InitBundleName();
    void InitFirstUpdate();
    void UpdateDownloadData();
    void UpdateDownloadDone();
    void UpdateEventTime();

    // The analytics name of what the button downloads.
    std::string ObjectName() const;
    // The time left of the event, in ticks (negative for the mini-event, which shows none).
    int64_t RemainingTicks() const;

private:
    void LayoutCaption();
    std::string BundleFile() const;
};
