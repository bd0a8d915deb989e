#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIPanel.h"

// Switches the world map's UI panels off while a battle scene is loaded and back on when the
// map returns. GuiManager calls DisableAllUIPanel when a load has ended in a scene other than
// the map, and Undo when a load starts from the map.
//
// A panel stays when it is one of the battle's own (by name, or a screen that goes with the
// loaded scene), when it shows nothing (a closed dialog whose root stays active), or, while the
// developer cheat mode is on, when it is the developer panel.
class AutoEnableUIPanel : public engine::Component
{
public:
    std::vector<engine::Ref<engine::UIPanel>> disable; // the panels it switched off

    void DisableAllUIPanel();
    void Undo();
};
