#pragma once

#include <cstdint>
#include <map>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// One rank level: the skulls that lead to the next level and the cash its quests share.
struct QuestMissionRecord
{
    int32_t missionId = 0; // the level; 0 marks the loop row
    uint8_t numberOfSkull = 0;
    int32_t totalReward = 0;

    // Cash of one quest worth `skull` skulls: the level's total shared out per skull. A level
    // that needs no skull pays nothing per skull (never a division by zero).
    int32_t RewardOfQuest(int32_t skull) const;
};

template <> struct RecordLayout<QuestMissionRecord>
{
    static constexpr auto columns = std::make_tuple(Column("missionId", &QuestMissionRecord::missionId),
                                                    Column("numberOfSkull", &QuestMissionRecord::numberOfSkull),
                                                    Column("totalReward", &QuestMissionRecord::totalReward));
};
extern template class GConfigDataTable<QuestMissionRecord>;

// Rank levels never end: past the last row, a level is the last row grown by the loop row
// (`missionId` 0) once per level beyond.
class ConfigQuestMission : public GConfigDataTable<QuestMissionRecord>
{
public:
    ConfigQuestMission() : GConfigDataTable<QuestMissionRecord>("ConfigQuestMission") {}

    // The row of that level; beyond the table a made row, kept for the next call. Nothing when
    // the table has no row for the level number that equals its row count.
    const QuestMissionRecord* GetMissionRecord(int32_t missionId);

    const QuestMissionRecord* configLoop() const { return hasLoop_ ? &loop_ : nullptr; }
    const std::map<int32_t, QuestMissionRecord>& dicConfigLoop() const { return dicConfigLoop_; }

protected:
    void OnDataLoaded() override;

private:
    bool hasLoop_ = false;
    QuestMissionRecord loop_;
    std::map<int32_t, QuestMissionRecord> dicConfigLoop_; // node-based: handed-out rows stay put
};
