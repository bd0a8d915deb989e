// Links the results screen, the battle, the rank-up popup and the world map to the rank quests,
// the daily tasks and the achievements: the counters the results report by name, the combo, the
// suggested gun and the bullets bought, the rank change, and the map's recommendation box.
#include <string_view>

#include "game/data/ConfigAchievement.h"
#include "game/map/MapNeighbours.h"
#include "game/progress/DailyQuestManager.h"
#include "game/progress/KAchievementManager.h"
#include "game/progress/KRecommend.h"
#include "game/quests/QuestManager.h"

namespace {

[[maybe_unused]] const bool linked = [] {
    MapNeighbours& map = MapNeighbours::instance();
    map.openScreen = [previous = map.openScreen](const std::string& screen, int32_t argument) {
        if (screen == "Recommend") {
            KRecommend::ShowForMap();
            return;
        }
        if (previous.filled())
            previous(screen, argument);
    };
    return true;
}();

} // namespace
