/*
 * Finds achievements by id or objective type and works out which one follows a completed one. Id
 * lookups use the index built on load, while the type queries scan the rows in table order. The
 * table itself stays unchanged: progress through loops lives in the containers the caller passes
 * in, which GetNextAchievementById updates.
 */
#include "game/data/ConfigAchievement.h"

#include <algorithm>

#include "game/data/LoopedCounter.h"

int32_t AchievementRecord::counter(const std::map<int32_t, int32_t>* achievementLoopCount) const
{
    return LoopedCounter(_counter, loop, achievementId, achievementLoopCount);
}

int32_t AchievementRecord::counterIOS(const std::map<int32_t, int32_t>* achievementLoopCount) const
{
    return LoopedCounter(_counterIOS, loop, achievementId, achievementLoopCount);
}

void ConfigAchievement::OnDataLoaded()
{
    RebuildIndexField("achievementId");
}

const AchievementRecord* ConfigAchievement::GetAchievement(int32_t achievementId) const
{
    return FindRecordByIndex("achievementId", achievementId);
}

const AchievementRecord* ConfigAchievement::GetNextAchievementById(int32_t achievementId,
                                                                   std::map<int32_t, int32_t>* achievementLoopCount,
                                                                   std::vector<int32_t>* listAchievedId) const
{
    const AchievementRecord* done = GetAchievement(achievementId);
    // An unknown id leaves before the caller's loop counts and achieved list are touched.
    if (!done)
        return nullptr;
    // The first match in table order wins, not the smallest id, so the rows of a type must be
    // stored with ascending ids.
    for (const AchievementRecord& row : records) {
        if (row.objectiveType == done->objectiveType && row.achievementId > achievementId)
            return &row;
    }
    if (done->loop == 0)
        return nullptr;
    if (achievementLoopCount) {
        // The first restart stores 1 and later ones add to it, so an achievement completed three
        // times as the last of its type ends at 3.
        auto [it, inserted] = achievementLoopCount->try_emplace(achievementId, 1);
        if (!inserted)
            ++it->second;
    }
    if (listAchievedId)
        std::erase(*listAchievedId, achievementId);
    return done;
}

const AchievementRecord* ConfigAchievement::GetFirsttAchievementByType(uint8_t type) const
{
    for (const AchievementRecord& row : records) {
        if (row.objectiveType == type)
            return &row;
    }
    return nullptr;
}

int32_t ConfigAchievement::CountAchievementByType(uint8_t type) const
{
    return static_cast<int32_t>(std::count_if(records.begin(), records.end(),
                                              [type](const AchievementRecord& r) { return r.objectiveType == type; }));
}

std::vector<uint8_t> ConfigAchievement::ListOfAchievementType() const
{
    std::vector<uint8_t> types;
    for (const AchievementRecord& row : records) {
        // Keeps the types in the order they first appear: rows of types 2, 5, 2, 1 give 2, 5, 1.
        if (std::find(types.begin(), types.end(), row.objectiveType) == types.end())
            types.push_back(row.objectiveType);
    }
    return types;
}

template class GConfigDataTable<AchievementRecord>;
