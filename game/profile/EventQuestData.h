#pragma once

#include <optional>

#include "game/profile/DailyQuestData.h"

struct EventQuestRecord;
struct UserData;

// One task of the timed event; it has the daily task's fields and is stored the same way.
struct EventQuestData : DailyQuestData
{
    static EventQuestData createEventQuestData(int32_t questType, int32_t descriptionId, int32_t objectId,
                                               int32_t counterObjective, int32_t curCounter, int32_t oldCounter,
                                               int32_t rewardMoney, int32_t rewardGold, int32_t difficulty,
                                               int32_t status)
    {
        EventQuestData task;
        static_cast<DailyQuestData&>(task) =
            createDailyQuestData(questType, descriptionId, objectId, counterObjective, curCounter, oldCounter,
                                 rewardMoney, rewardGold, difficulty, status);
        return task;
    }
    // A new task from a row of the event's task table (rewards scaled by the profile's rank when
    // the row says so; DEFAULT difficulty stored as EASY); nothing without a row.
    static std::optional<EventQuestData> createEventQuestData(const UserData& profile, int32_t difficulty,
                                                              const EventQuestRecord* row);
    static std::optional<EventQuestData> createEventQuestData(const UserData& profile, int32_t difficulty,
                                                              int32_t rowIndex);
    // Takes the row's text, objective and rewards when the row is of this task's type and object;
    // progress and status stay.
    void UpdateQuest(const EventQuestRecord& row);
    // Copies the type and objective of that row; nothing without a row.
    std::optional<EventQuestData> checkEventQuestData(int32_t difficulty, int32_t rowIndex);
    // Orders by type.
    int CompareTo(const EventQuestData& other) const { return questType < other.questType ? -1 : questType > other.questType ? 1 : 0; }
    void PrintDebug() const;
};
