// What the world map reaches of the equip screen. An owner that fills a hook itself keeps its own.
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/battle/BattleEquip.h"
#include "game/core/HookFill.h"
#include "game/enemies/ZombieBase.h"
#include "game/map/ControlMap2D.h"
#include "game/map/MapNeighbours.h"
#include "game/ui/GuiManager.h"

namespace {

[[maybe_unused]] const bool linked = [] {
    MapNeighbours& map = MapNeighbours::instance();
    hooks::FillEmpty(map.battleEquipShowMe, [] {
        GuiManager* gui = GuiManager::Existing();
        if (BattleEquip* equip = gui ? gui->lazyScreen<BattleEquip>(LazyScreen::battleEquip) : nullptr)
            equip->ShowMe();
        else
            engine::Log::Warning("The equip screen does not load; the mission cannot start");
    });
    return true;
}();

} // namespace
