#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class UIGrid;
} // namespace engine

// The badge label on a map button: a number, "New", "Sale" or "!". The button's name (the
// label's parent) chooses the badge and the events that refresh it.
class ControlMap2DNotice : public engine::Component
{
public:
    ControlMap2DNotice() = default;
    ControlMap2DNotice(const ControlMap2DNotice&) = delete;

    engine::Ref<engine::UIGrid> grid;

    void OnFirstFrame() override;
    void FrameUpdate() override;
    void OnDestroyed() override { subscriptions_.clear(); }
    void RegisterListener();
    void DetectNotificationShow();

private:
    std::vector<engine::Subscription> subscriptions_;
};
