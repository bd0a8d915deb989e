#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// One daily task. After loading, `rate` holds the running sum of the rates in file order, so
// that a draw of 1 to 100 picks the first row whose `rate` reaches it.
struct DailyQuestRecord
{
    int32_t index = 0;
    int32_t questType = 0; // a DailyQuestType
    uint16_t descId = 0;
    int32_t objId = 0;
    int32_t counter = 0;
    int16_t rate = 0;
    uint8_t useRank = 0; // 1: money and gold are per player level
    int32_t money = 0;
    int16_t gold = 0;
    int32_t moneyBonus = 0;
    int16_t goldBonus = 0;

    void PrintDebug() const;
};

template <> struct RecordLayout<DailyQuestRecord>
{
    static constexpr auto columns =
        std::make_tuple(Column("index", &DailyQuestRecord::index), Column("questType", &DailyQuestRecord::questType),
                        Column("descId", &DailyQuestRecord::descId), Column("objId", &DailyQuestRecord::objId),
                        Column("counter", &DailyQuestRecord::counter), Column("rate", &DailyQuestRecord::rate),
                        Column("useRank", &DailyQuestRecord::useRank), Column("money", &DailyQuestRecord::money),
                        Column("gold", &DailyQuestRecord::gold), Column("moneyBonus", &DailyQuestRecord::moneyBonus),
                        Column("goldBonus", &DailyQuestRecord::goldBonus));
};
extern template class GConfigDataTable<DailyQuestRecord>;

// Stores the 16-bit running sum of `rate` in every row, in file order (shared with the event
// tasks, which have the same rule).
template <class R> void MakeRunningRateSum(std::vector<R>& rows)
{
    int16_t sum = 0;
    for (R& row : rows) {
        sum = static_cast<int16_t>(sum + row.rate);
        row.rate = sum;
    }
}

class ConfigDailyQuest : public GConfigDataTable<DailyQuestRecord>
{
public:
    ConfigDailyQuest() : GConfigDataTable<DailyQuestRecord>("ConfigDailyQuest") {}

    // The row at that list position (0-based); nothing for a position outside the table.
    const DailyQuestRecord* GetQuest(int32_t index) const;
    const DailyQuestRecord* GetQuestByType(int32_t type) const;
    // Rows that a draw can reach: running sum above 0.
    int32_t CountAvailableQuest() const;

protected:
    void OnDataLoaded() override;
};
