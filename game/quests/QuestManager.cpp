#include "game/quests/QuestManager.h"

#include "game/core/KSystem.h"

void QuestManager::Counter(QuestType type, int32_t idObject, int32_t counter)
{
    const KSystem* system = KSystem::instance();
    if (system && system->isMaxRank)
        return;
    if (counts.size() >= kMaxKept)
        counts.pop_front();
    counts.push_back({type, idObject, counter});
}
