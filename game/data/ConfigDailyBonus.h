#pragma once

#include <cstdint>
#include <string>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// The gift of one login day. `type`: 0 cash, 1 gold, 20 grenades, 21 aid kits, 400 crossbow
// skin pieces, other values below 10000 a boost item id, 10000 or more a compound reward id.
struct DailyBonusConfig
{
    int32_t day = 0;
    int32_t type = 0;
    std::string icon;
    int32_t num = 0;
};

template <> struct RecordLayout<DailyBonusConfig>
{
    static constexpr auto columns =
        std::make_tuple(Column("day", &DailyBonusConfig::day), Column("type", &DailyBonusConfig::type),
                        Column("icon", &DailyBonusConfig::icon), Column("num", &DailyBonusConfig::num));
};
extern template class GConfigDataTable<DailyBonusConfig>;

class ConfigDailyBonus : public GConfigDataTable<DailyBonusConfig>
{
public:
    ConfigDailyBonus() : GConfigDataTable<DailyBonusConfig>("ConfigDailyBonus") {}
    const DailyBonusConfig* GetConfigByDay(int32_t day) const;
    int32_t GetTotalGift() const;

protected:
    void OnDataLoaded() override;
};
