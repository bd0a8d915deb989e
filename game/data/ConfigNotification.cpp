/*
 * Finds notification rows by index, by an exact day count or by hour band; the last two read the
 * same time column. The results point into the table's own rows.
 */
#include "game/data/ConfigNotification.h"

#include <fmt/format.h>

#include "game/core/CDebug.h"

void NotificationRecord::PrintDebug() const
{
    CDebug::Log(fmt::format("NotificationRecord:\n--- index:{}\n--- textid:{}\n--- time:{}\n--- rewardGold:{}\n"
                            "--- rewardCash:{}",
                            index, title, time, rewardGold, rewardCash));
}

void ConfigNotification::OnDataLoaded()
{
    RebuildIndexField("index");
}

const NotificationRecord* ConfigNotification::GetRecordByIndex(int32_t index) const
{
    return FindRecordByIndex("index", index);
}

const NotificationRecord* ConfigNotification::GetRecordByOffTime(int32_t day) const
{
    for (const NotificationRecord& row : records) {
        if (row.time == day)
            return &row;
    }
    return nullptr;
}

const NotificationRecord* ConfigNotification::GetRecordByTime(const engine::DateTime& time) const
{
    return GetRecordByHour(time.Hour());
}

const NotificationRecord* ConfigNotification::GetRecordByHour(int32_t hour) const
{
    if (records.empty())
        return nullptr;
    // Rows must ascend by time. With times 8, 12 and 20, hour 13 gives the row of 12; hour 21 and
    // also hour 5 match no band and give the row of 20, which so lasts overnight.
    for (std::size_t i = 0; i + 1 < records.size(); ++i) {
        if (records[i].time <= hour && hour < records[i + 1].time)
            return &records[i];
    }
    return &records.back();
}

template class GConfigDataTable<NotificationRecord>;
