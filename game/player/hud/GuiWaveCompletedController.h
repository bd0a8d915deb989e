/*
 * Declares a banner as a pair: a component that holds the label, and a controller that builds the
 * screen and drives the component.
 */
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/GuiController.h"

namespace engine {
class UILabel;
}

// The "WAVE COMPLETED !" banner between endless waves.
class GuiWaveCompletedEvent : public engine::Component
{
public:
    void Show(int32_t wave);

    engine::Ref<engine::UILabel> txtWaveCompleted;
};

class GuiWaveCompletedController : public GuiController
{
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override { GuiController::Hide(params); }

    // Filled by Init; while it is empty, Show opens the screen without writing the text.
    engine::Ref<GuiWaveCompletedEvent> guiEvent;
};
