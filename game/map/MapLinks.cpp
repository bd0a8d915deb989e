// What the world map reaches of the managers that are in the game (the equip screen, the guide
// characters of the screen manager, the guns' strength order, the zombies' names, the boost trials
// and the live-operations clock), and what the dialogs reach of the map. An owner that fills a hook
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
#include "game/player/GunInfos.h"
#include "game/profile/BoostItems.h"
#include "game/server/ServerConfigManager.h"
#include "game/ui/DialogNeighbours.h"
#include "game/ui/GuiManager.h"

namespace {

// 100-ns ticks from 0001-01-01 to 1601-01-01, where file times start.
constexpr int64_t kFileTimeOffset = 504911232000000000LL;

void SetGuide(engine::Ref<engine::GameObject> GuiManager::*guide, bool active)
{
    GuiManager* gui = GuiManager::Existing();
    if (engine::GameObject* go = gui ? (gui->*guide).Get() : nullptr)
        go->SetActive(active);
}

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
    hooks::FillEmpty(map.hideTutorialGuide, [] { SetGuide(&GuiManager::goNpc, false); });
    hooks::FillEmpty(map.showARGuide, [] { SetGuide(&GuiManager::goNpc_AR, true); });
    hooks::FillEmpty(map.mapGunIds, [] { return GunInfos::mapGunIds(); });
    hooks::FillEmpty(map.zombieNameTextId, [](int32_t model) { return ZombieBase::GetStringNameId(model); });
    hooks::FillEmpty(map.endBoostItemTrial, [](int32_t boost) {
        if (KSystem* system = KSystem::instance())
            system->EndBoostItemTrial(static_cast<BoostItems>(boost), "");
    });
    hooks::FillEmpty(map.serverFileTime, [] { return ServerConfigManager::ServerTicksNow() - kFileTimeOffset; });

    // The dialogs' shortcuts to the map: the bank's buttons, the free-cash effect, the endless,
    // gun-trial and AR entries and the sniper icon.
    DialogNeighbours& dialogs = DialogNeighbours::instance();
    hooks::FillEmpty(dialogs.addMoreClickCash, OnMap(&ControlMap2D::AddMoreClickCash));
    hooks::FillEmpty(dialogs.addMoreClickGold, OnMap(&ControlMap2D::AddMoreClickGold));
    hooks::FillEmpty(dialogs.gotoEndlessMission, OnMap(&ControlMap2D::GotoEndlessMission));
    hooks::FillEmpty(dialogs.gotoGunTrialMission, OnMap(&ControlMap2D::GotoGunTrialMission));
    hooks::FillEmpty(dialogs.openARMission, OnMap(&ControlMap2D::OpenARMission));
    hooks::FillEmpty(dialogs.removeSniperIcon, OnMap(&ControlMap2D::RemoveSniperIcon));
    hooks::FillEmpty(dialogs.setFreeCashEffect, [](bool show) {
        ControlMap2D* map = Map();
        engine::GameObject* effect = map ? map->BtnFreeCash_Effect() : nullptr;
        if (!effect)
            return false;
        effect->SetActive(show);
        return true;
    });
    return true;
}();

} // namespace
