#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIPanel.h"

// Switches the world map's UI panels off while a battle scene is loaded and back on when the
// map returns. GuiManager calls DisableAllUIPanel when a load has ended in a scene other than
// the map, and Undo when a load starts from the map.
class AutoEnableUIPanel : public engine::Component
{
public:
    std::vector<engine::Ref<engine::UIPanel>> disable; // the panels it switched off

    // KSystem.isUseCheat: while the developer cheat mode is on, the developer panel
    // "UIPanelStatic" stays. KSystem installs it; absent means off.
    static std::function<bool()>& isUseCheatSource();

    void DisableAllUIPanel();
    void Undo();
    // Every such panel switcher of the scene at once.
    static void DisableAll();
    static void UndoAll();
};
