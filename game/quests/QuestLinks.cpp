// Links the results screen, the battle, the rank-up popup and the world map to the rank quests,
// the daily tasks and the achievements: the counters the results report by name, the combo, the
// suggested gun and the bullets bought, the rank change, and the map's recommendation box.
#include <string_view>

#include "game/battle/GameplayNeighbours.h"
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

    GameplayNeighbours& battle = GameplayNeighbours::instance();
    // The battle's own achievements: a boss killed with the one gun fired (only when that gun is
    // the object of the type's current level) or with none, a mission finished, a battle without a
    // miss; each is mirrored on the games service.
    battle.achievementCounter = [](int32_t type, int32_t idObject, int32_t count) {
        const auto kind = static_cast<AchievementType>(type);
        if (idObject >= 0) {
            const AchievementRecord* level = KAchievementManager::GetCurrAchievementByType(kind);
            if (!level || level->IdObject != idObject)
                return;
        }
        KAchievementManager::_Counter(kind, count);
        if (kind == AchievementType::KillBossWithGun || kind == AchievementType::KillBossWithoutGun)
            KAchievementManager::ReportAchievementKillBosses();
        else if (kind == AchievementType::FinishMission)
            KAchievementManager::ReportAchievementFinishMission();
        else if (kind == AchievementType::Accuracy)
            KAchievementManager::ReportAchievementAccuracy();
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
