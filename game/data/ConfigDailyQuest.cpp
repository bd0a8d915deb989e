/*
 * Finds daily tasks by list position or type and prepares their rates for a weighted draw. Loading
 * replaces `rate` with the running sum, so the methods that run later no longer see the file's
 * number.
 */
#include "game/data/ConfigDailyQuest.h"

#include <fmt/format.h>

#include "game/core/CDebug.h"

void DailyQuestRecord::PrintDebug() const
{
    CDebug::Log(fmt::format("DailyQuestRecord:\n--- index:{}\n--- questType:{}\n--- descId:{}\n--- objId:{}\n"
                            "--- counter:{}\n--- rate:{}\n--- useRank:{}\n--- money:{}\n--- gold:{}\n"
                            "--- moneyBonus:{}\n--- goldBonus:{}",
                            index, questType, descId, objId, counter, rate, useRank, money, gold, moneyBonus,
                            goldBonus));
}

void ConfigDailyQuest::OnDataLoaded()
{
    RebuildIndexField("index");
    // Works in place, so it must run once per load: 30, 0, 70 become 30, 30, 100, and a second
    // pass would make them 30, 60, 160.
    MakeRunningRateSum(records);
}

const DailyQuestRecord* ConfigDailyQuest::GetQuest(int32_t index) const
{
    // Goes by position, not by the value in the `index` column.
    return GetRecordAt(index);
}

const DailyQuestRecord* ConfigDailyQuest::GetQuestByType(int32_t type) const
{
    for (const DailyQuestRecord& row : records) {
        if (row.questType == type)
            return &row;
    }
    return nullptr;
}

int32_t ConfigDailyQuest::CountAvailableQuest() const
{
    int32_t available = 0;
    // Rates of 0, 40, 60 are held as 0, 40, 100 by now, so two rows count.
    for (const DailyQuestRecord& row : records)
        available += row.rate > 0 ? 1 : 0;
    return available;
}

template class GConfigDataTable<DailyQuestRecord>;
