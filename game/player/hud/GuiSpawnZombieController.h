#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ZombieQuality.h"
#include "game/ui/GuiController.h"

namespace engine {
class UILabel;
class UIToggle;
} // namespace engine

// The developer dialog that chooses the zombies' mesh quality; a new quality reloads the map.
class GuiSpawnZombieEvent : public engine::Component
{
public:
    GuiSpawnZombieEvent();
    GuiSpawnZombieEvent(const GuiSpawnZombieEvent&) = default;

    void OnFirstFrame() override;
    // Taps on "HighPoly", "MidPoly", "LowPoly" and "BtnOK", by the touched object's name.
    void OnClick();
    void OnClickObject(const std::string& name);
    void Tick(ZombieQuality quality);

    engine::Ref<engine::UILabel> txtAmount;
    engine::Ref<engine::UILabel> txtZombieType;
    engine::Ref<engine::UIToggle> cbHighPoly;
    engine::Ref<engine::UIToggle> cbMidPoly;
    engine::Ref<engine::UIToggle> cbLowPoly;
    ZombieQuality nextQuality = ZombieQuality::High;
};

class GuiSpawnZombieController : public GuiController
{
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override { GuiController::Show(params); }
    void Hide(const GuiParams& params) override { GuiController::Hide(params); }

    engine::Ref<GuiSpawnZombieEvent> guiEvent;
};
