#pragma once

#include "engine/core/World.h"
#include "game/player/hud/MainUIController.h"

// The battle HUD's controller with a plain screen made in code; it counts its showings.
class CountingHud : public MainUIController
{
public:
    engine::GameObject* Init() override
    {
        guiObject = engine::World::Current()->CreateObject("HudScreen");
        return GuiController::Init();
    }
    void Show(const GuiParams&) override { ++shows; }
    void Hide(const GuiParams&) override {}
    int shows = 0;
};
