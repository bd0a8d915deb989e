#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/events/MiniEventInfo.h"

namespace engine {
class UILabel;
class UISprite;
} // namespace engine

// One week tile of the crossbow mini-event screen: shown while its week's mini-game is on, with
// the time left to its end; a tap opens the week.
class EventGunTrialMiniItem : public engine::Component
{
public:
    using MiniEventStatus = ::MiniEventStatus;
    static constexpr float MINI_EVENT_PANEL_WIDTH = 296.0f;
    static constexpr float MINI_EVENT_PANEL_START_X = -288.0f;

    EventGunTrialMiniItem();
    EventGunTrialMiniItem(const EventGunTrialMiniItem&) = default;

    void SetUp(MiniEventWeek week);
    // Places the tile after the active tiles before it.
    void ReLocate();
    void FrameUpdate() override;
    void OnClick();

    MiniEventWeek eventWeek = MiniEventWeek::None;
    MiniEventStatus status = MiniEventStatus::Finished;
    engine::Ref<engine::UISprite> eventIcon;
    engine::Ref<engine::UILabel> lbEventTitle, lbEventDes, lbRemainingTime;
    engine::Ref<engine::GameObject> goHighlight, goClose, goComing;

private:
    float templateX_ = 0.0f;
    bool placed_ = false;
};
