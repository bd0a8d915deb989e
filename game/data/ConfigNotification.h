#pragma once

#include <cstdint>
#include <string>

#include "engine/time/DateTime.h"
#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// One local notification: daily ones apply from an hour of the day on, comeback ones after a
// number of days away (with their reward).
struct NotificationRecord
{
    int32_t index = 0;
    std::string title;
    int32_t time = 0;
    int32_t rewardGold = 0;
    int32_t rewardCash = 0;

    void PrintDebug() const;
};

template <> struct RecordLayout<NotificationRecord>
{
    using R = NotificationRecord;
    static constexpr auto columns =
        std::make_tuple(Column("index", &R::index), Column("title", &R::title), Column("time", &R::time),
                        Column("rewardGold", &R::rewardGold), Column("rewardCash", &R::rewardCash));
};
extern template class GConfigDataTable<NotificationRecord>;

class ConfigNotification : public GConfigDataTable<NotificationRecord>
{
public:
    ConfigNotification() : GConfigDataTable<NotificationRecord>("ConfigNotification") {}
    const NotificationRecord* GetRecordByIndex(int32_t index) const;
    const NotificationRecord* GetRecordByOffTime(int32_t day) const;
    // The row whose hour band holds the hour of `time`: the first row i with
    // time(i) <= hour < time(i + 1); else the last row; nothing for an empty table.
    const NotificationRecord* GetRecordByTime(const engine::DateTime& time) const;
    const NotificationRecord* GetRecordByHour(int32_t hour) const;

protected:
    void OnDataLoaded() override;
};
