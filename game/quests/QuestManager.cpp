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

void QuestManager::ResetQuestBattle()
{
    KSystem* system = KSystem::instance();
    if (!system || !system->userData.questMissionData)
        return;
    for (auto& [id, quest] : *system->userData.questMissionData)
        if (quest.questType == static_cast<int32_t>(QuestType::HeadshotPerBattle) &&
            quest.currCounter < quest.counterObjective)
            quest.currCounter = 0;
}

void QuestManager::ProcessOneTimeOffer()
{
    KSystem* system = KSystem::instance();
    if (!system || !system->userData.questMissionData)
        return;
    for (auto& [id, quest] : *system->userData.questMissionData)
        ++quest.oneTimeOffer;
}
