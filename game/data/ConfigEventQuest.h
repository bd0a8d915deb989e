#pragma once

#include <cstdint>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// One task of the running timed event: the daily-task layout with a 32-bit text id. After
// loading, `rate` holds the running sum of the rates in file order.
struct EventQuestRecord
{
    int32_t index = 0;
    int32_t questType = 0;
    int32_t descId = 0;
    int32_t objId = 0;
    int32_t counter = 0;
    int16_t rate = 0;
    uint8_t useRank = 0;
    int32_t money = 0;
    int16_t gold = 0;
    int32_t moneyBonus = 0;
    int16_t goldBonus = 0;
};

template <> struct RecordLayout<EventQuestRecord>
{
    using R = EventQuestRecord;
    static constexpr auto columns =
        std::make_tuple(Column("index", &R::index), Column("questType", &R::questType), Column("descId", &R::descId),
                        Column("objId", &R::objId), Column("counter", &R::counter), Column("rate", &R::rate),
                        Column("useRank", &R::useRank), Column("money", &R::money), Column("gold", &R::gold),
                        Column("moneyBonus", &R::moneyBonus), Column("goldBonus", &R::goldBonus));
};
extern template class GConfigDataTable<EventQuestRecord>;

class ConfigEventQuest : public GConfigDataTable<EventQuestRecord>
{
public:
    ConfigEventQuest() : GConfigDataTable<EventQuestRecord>("ConfigEventQuest") {}
    // The row at that list position (0-based); nothing outside the table.
    const EventQuestRecord* GetQuest(int32_t index) const { return GetRecordAt(index); }
    bool HaveQuestType(int32_t type, int32_t objectid) const;
    int32_t CountAvailableQuest() const;

protected:
    void OnDataLoaded() override;
};
