#include "game/data/ConfigQuestMission.h"

#include <algorithm>
#include <limits>

int32_t QuestMissionRecord::RewardOfQuest(int32_t skull) const
{
    if (numberOfSkull == 0)
        return 0;
    return totalReward / numberOfSkull * skull;
}

void ConfigQuestMission::OnDataLoaded()
{
    hasLoop_ = false;
    dicConfigLoop_.clear();
    auto loop =
        std::find_if(records.begin(), records.end(), [](const QuestMissionRecord& r) { return r.missionId == 0; });
    if (loop != records.end()) {
        loop_ = *loop;
        hasLoop_ = true;
        records.erase(loop);
    }
    RebuildIndexField("missionId");
}

const QuestMissionRecord* ConfigQuestMission::GetMissionRecord(int32_t missionId)
{
    if (const QuestMissionRecord* row = FindRecordByIndex("missionId", missionId))
        return row;
    auto cached = dicConfigLoop_.find(missionId);
    if (cached != dicConfigLoop_.end())
        return &cached->second;
    const int32_t n = count();
    const QuestMissionRecord* last = FindRecordByIndex("missionId", n);
    // Only levels above the table grow from its last row; a level at or below 0, or a gap inside
    // the table, has no row.
    if (!last || missionId <= n)
        return nullptr;
    QuestMissionRecord made = *last;
    made.missionId = missionId;
    if (hasLoop_) {
        const int64_t beyond = static_cast<int64_t>(missionId) - n;
        // Far levels would wrap an 8-bit skull count to small numbers (0 skulls: a level-up that
        // is always due); the count stops at the largest value the column can hold.
        const int64_t skulls = beyond * loop_.numberOfSkull + last->numberOfSkull;
        made.numberOfSkull = static_cast<uint8_t>(std::clamp<int64_t>(skulls, 0, 255));
        const int64_t reward =
            static_cast<int64_t>(last->totalReward) + static_cast<int64_t>(loop_.totalReward) * beyond;
        made.totalReward = (reward < 0 || reward > std::numeric_limits<int32_t>::max())
                               ? std::numeric_limits<int32_t>::max()
                               : static_cast<int32_t>(reward);
    }
    return &dicConfigLoop_.emplace(missionId, made).first->second;
}

template class GConfigDataTable<QuestMissionRecord>;
