// Links the results screen to the battle, the map and the zombies: the battle's end opens it, every
// mission start clears the battle scores, and the zombies count their kills and headshot cash.
#include "game/battle/GameplayNeighbours.h"
#include "game/enemies/ZombieNeighbours.h"
#include "game/map/MapNeighbours.h"
#include "game/results/ControlResult.h"
#include "game/results/ResultsNeighbours.h"
#include "game/ui/GuiManager.h"
#include "game/ui/UIResultControl.h"

namespace {

void ShowResults()
{
    GuiManager* gui = GuiManager::Existing();
    if (gui && gui->uiResultControl)
        gui->Show(gui->uiResultControl.Get());
}

[[maybe_unused]] const bool linked = [] {
    GameplayNeighbours& battle = GameplayNeighbours::instance();
    if (!battle.showResult)
        battle.showResult = ShowResults;
    MapNeighbours& map = MapNeighbours::instance();
    if (!map.resetScore)
        map.resetScore = &ControlResult::ResetScore;
    ZombieNeighbours& zombies = ZombieNeighbours::instance();
    if (!zombies.addZombieKilled)
        zombies.addZombieKilled = [] { ++ControlResult::zombieKilled; };
    if (!zombies.addHeadShotsCash)
        zombies.addHeadShotsCash = [](int32_t gold) {
            ControlResult::headShots = results::SaturatingAdd(ControlResult::headShots, gold);
            ++ControlResult::headShotContinuously;
        };
    return true;
}();

} // namespace
