/*
 * Describes the spin milestones and their rewards, and the table that holds them. After a load the
 * rows are indexed by numSpin; callers look up one milestone by its exact spin count or walk all
 * rows in table order.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// A spin-count milestone of the wheel screen (its first three rows are the three milestones).
struct ConfigTGBonusRuleData
{
    int32_t numSpin = 0;
    int32_t rewardtype = 0; // 0 cash, 1 gold
    int32_t rewardvalue = 0;
    std::string icon;
};

template <> struct RecordLayout<ConfigTGBonusRuleData>
{
    using R = ConfigTGBonusRuleData;
    static constexpr auto columns =
        std::make_tuple(Column("numSpin", &R::numSpin), Column("rewardtype", &R::rewardtype),
                        Column("rewardvalue", &R::rewardvalue), Column("icon", &R::icon));
};
extern template class GConfigDataTable<ConfigTGBonusRuleData>;

class ConfigTimingGiftBonusRule : public GConfigDataTable<ConfigTGBonusRuleData>
{
public:
    ConfigTimingGiftBonusRule() : GConfigDataTable<ConfigTGBonusRuleData>("ConfigTimingGiftBonusRule") {}
    const ConfigTGBonusRuleData* GetConfigByID(int32_t numSpin) const;
    // The table's own rows, not a copy. Row order matters to a caller that takes milestones by
    // position.
    const std::vector<ConfigTGBonusRuleData>& GetAllConfig() const { return records; }

protected:
    void OnDataLoaded() override;
};
