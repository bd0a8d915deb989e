#pragma once

#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"
#include "game/ui/GuiController.h"

// The small replay prompt: its OK button restarts the current battle in place. No screen of the
// game opens it; it is there for controls and tests.
class UIReplay : public engine::Component
{
public:
    UIReplay();
    UIReplay(const UIReplay&) = delete;

    void Init() {}
    // Activates the prompt and everything under it.
    void Show();
    // Tap handler: only "OKBtn" restarts the battle, then the prompt goes away.
    void OnClick(const engine::MessageArg& arg);
    // Back to the start of the battle of the loaded scene: every zombie back to the pool, the
    // battle set up again with no zombie active or alive, the player at the first stand point.
    static void ReplayClick();
};

class UIReplayControl : public GuiController
{
public:
    UIReplayControl() = default;
    UIReplayControl(const UIReplayControl&) = delete;

    engine::Ref<UIReplay> guiReplay;

    // Keeps the flags as the scene data sets them.
    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override { GuiController::Hide(params); }
};
