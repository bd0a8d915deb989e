#include "game/core/AutoEnableUIPanel.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIWidget.h"
#include "game/core/KSystem.h"
#include "game/ui/GuiController.h"

SP_REGISTER_COMPONENT(AutoEnableUIPanel, "AutoEnableUIPanel");

namespace {

// Panels that belong to the battle itself and must stay.
constexpr std::array<std::string_view, 11> kKeptPanels = {
    "ShotPopup(Clone)",     "PiggyBankUI(Clone)", "EndlessProcess",  "ARScore",
    "DetectPlaneCountdown", "Challenge",          "WaveRewardPanel", "RewardRandom",
    "CutScenePanel",        "-1NPCGirl",          "AllGO",
};

bool Under(const engine::Transform* t, const engine::Transform* root)
{
    for (; t; t = t->parent()) {
        if (t == root)
            return true;
    }
    return false;
}

// Whether a widget drawn through this panel is on: a dialog that is closed keeps its root, and
// so its panel, active, while everything it draws is switched off.
bool ShowsSomething(const engine::UIPanel& panel)
{
    for (const engine::UIWidget* widget : panel.gameObject()->GetComponentsInChildren<engine::UIWidget>(false)) {
        if (widget->enabled() && widget->panel() == &panel)
            return true;
    }
    return false;
}

} // namespace

void AutoEnableUIPanel::DisableAllUIPanel()
{
    disable.clear();
    const KSystem* system = KSystem::instance();
    const bool cheat = system && system->isUseCheat;
    // The screens the loaded scene's own controllers built go with that scene: they are the
    // battle's HUD and overlays, whatever their objects are called.
    std::vector<const engine::Transform*> battleScreens;
    for (const GuiController* controller : engine::FindObjectsOfType<GuiController>()) {
        if (!controller->autoDestroyOnLoad)
            continue;
        if (const engine::GameObject* screen = controller->guiObject.Get())
            battleScreens.push_back(screen->transform());
    }
    for (engine::UIPanel* panel : engine::FindObjectsOfType<engine::UIPanel>()) {
        if (!panel->enabled())
            continue;
        const std::string& name = panel->gameObject()->name();
        if (std::find(kKeptPanels.begin(), kKeptPanels.end(), name) != kKeptPanels.end())
            continue;
        if (cheat && name == "UIPanelStatic")
            continue;
        const engine::Transform* at = panel->transform();
        if (std::any_of(battleScreens.begin(), battleScreens.end(),
                        [at](const engine::Transform* screen) { return Under(at, screen); }))
            continue;
        if (!ShowsSomething(*panel))
            continue;
        disable.emplace_back(panel);
        panel->enabled(false);
    }
}

void AutoEnableUIPanel::Undo()
{
    // The list stays until the next DisableAllUIPanel.
    for (const auto& panel : disable) {
        if (panel)
            panel->enabled(true);
    }
}
