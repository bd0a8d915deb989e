// Links the battle scores of the results screen to the map and the zombies: every mission start
// clears them, the zombies count their kills and headshot cash, and the battle its combo bonuses.
#include "game/battle/GameplayNeighbours.h"
#include "game/enemies/ZombieNeighbours.h"
#include "game/map/MapNeighbours.h"
#include "game/results/ControlResult.h"
#include "game/results/ResultsNeighbours.h"

namespace {

[[maybe_unused]] const bool linked = [] {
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
    GameplayNeighbours& battle = GameplayNeighbours::instance();
    if (!battle.addComboKillBonus)
        battle.addComboKillBonus = [](int32_t amount) {
            ControlResult::comboKillBonus = results::SaturatingAdd(ControlResult::comboKillBonus, amount);
        };
    return true;
}();

} // namespace
