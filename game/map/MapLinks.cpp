// What the world map reaches of the equip screen, and what the dialogs reach of the map. An owner that fills a hook
// itself keeps its own.
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/battle/BattleEquip.h"
#include "game/core/HookFill.h"
#include "game/core/KSystem.h"
#include "game/enemies/ZombieBase.h"
#include "game/map/ControlMap2D.h"
#include "game/map/MapNeighbours.h"
#include "game/ui/DialogNeighbours.h"
#include "game/ui/GuiManager.h"

namespace {

ControlMap2D* Map()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->bigMap.Get() : nullptr;
}

// A call on the world map when there is one (the dialogs open over battles too).
template <typename Call> auto OnMap(Call call)
{
    return [call] {
        if (ControlMap2D* map = Map())
            (map->*call)();
    };
}

[[maybe_unused]] const bool linked = [] {
    MapNeighbours& map = MapNeighbours::instance();
    hooks::FillEmpty(map.battleEquipShowMe, [] {
        GuiManager* gui = GuiManager::Existing();
        if (BattleEquip* equip = gui ? gui->lazyScreen<BattleEquip>(LazyScreen::battleEquip) : nullptr)
            equip->ShowMe();
        else
            engine::Log::Warning("The equip screen does not load; the mission cannot start");
    });

    // The dialogs' shortcuts to the map's endless, gun-trial and AR entries.
    DialogNeighbours& dialogs = DialogNeighbours::instance();
    hooks::FillEmpty(dialogs.gotoEndlessMission, OnMap(&ControlMap2D::GotoEndlessMission));
    hooks::FillEmpty(dialogs.gotoGunTrialMission, OnMap(&ControlMap2D::GotoGunTrialMission));
    hooks::FillEmpty(dialogs.openARMission, OnMap(&ControlMap2D::OpenARMission));
    return true;
}();

} // namespace
