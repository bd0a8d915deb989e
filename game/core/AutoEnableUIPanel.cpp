#include "game/core/AutoEnableUIPanel.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"

SP_REGISTER_COMPONENT(AutoEnableUIPanel, "AutoEnableUIPanel");

namespace {

// Panels that belong to the battle itself and must stay.
constexpr std::array<std::string_view, 11> kKeptPanels = {
    "ShotPopup(Clone)",     "PiggyBankUI(Clone)", "EndlessProcess",  "ARScore",
    "DetectPlaneCountdown", "Challenge",          "WaveRewardPanel", "RewardRandom",
    "CutScenePanel",        "-1NPCGirl",          "AllGO",
};

} // namespace

std::function<bool()>& AutoEnableUIPanel::isUseCheatSource()
{
    static std::function<bool()> source;
    return source;
}

void AutoEnableUIPanel::DisableAllUIPanel()
{
    disable.clear();
    const bool cheat = isUseCheatSource() && isUseCheatSource()();
    for (engine::UIPanel* panel : engine::FindObjectsOfType<engine::UIPanel>()) {
        if (!panel->enabled())
            continue;
        const std::string& name = panel->gameObject()->name();
        if (std::find(kKeptPanels.begin(), kKeptPanels.end(), name) != kKeptPanels.end())
            continue;
        if (cheat && name == "UIPanelStatic")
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

void AutoEnableUIPanel::DisableAll()
{
    for (AutoEnableUIPanel* panel : engine::FindObjectsOfType<AutoEnableUIPanel>())
        panel->DisableAllUIPanel();
}

void AutoEnableUIPanel::UndoAll()
{
    for (AutoEnableUIPanel* panel : engine::FindObjectsOfType<AutoEnableUIPanel>())
        panel->Undo();
}
