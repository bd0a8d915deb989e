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
#include "game/results/ResultsNeighbours.h"

namespace {

[[maybe_unused]] const bool linked = [] {
    ResultsNeighbours& results = ResultsNeighbours::instance();
    // `report` 0 adds, 1 raises to a measured value, 2 completes an upper-limit quest.
    results.questCounter = [](std::string_view name, int32_t value, int32_t report) {
        const std::optional<QuestType> type = QuestTypeByName(name);
        if (!type)
            return;
        switch (report) {
        case 1:
            QuestManager::CheckProperty(*type, value);
            break;
        case 2:
            QuestManager::CheckProperty2(*type, value);
            break;
        default:
            QuestManager::Counter(*type, -1, value);
            break;
        }
    };
    results.dailyCounter = [](std::string_view name, int32_t value) {
        if (const std::optional<DailyQuestType> type = DailyQuestTypeByName(name))
            DailyQuestManager::Counter(*type, value);
    };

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
