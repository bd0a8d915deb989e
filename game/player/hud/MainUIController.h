#pragma once

#include "engine/core/Ref.h"
#include "game/ui/GuiController.h"

class MainUIEvent;

// The battle HUD's screen controller: builds the HUD from its template, keeps its MainUIEvent,
// and is hidden by the screen framework by turning the HUD edge-on.
class MainUIController : public GuiController
{
public:
    MainUIController();

    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override;
    bool HidesByRotation() const override { return true; }

    engine::Ref<MainUIEvent> mainUIEvent;

    // The battle HUD of the running battle: the screen manager's, else the first in the scene.
    static MainUIEvent* RunningHud();
};
