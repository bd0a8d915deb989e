/*
 * Row type and table for lucky gift rewards, sharing the gift kinds and the weighted draw of
 * ConfigGiftReward.h.
 */
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "game/data/ConfigGiftReward.h"
#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// A reward a shot-down lucky gift gives, drawn by weight.
struct ConfigGiftRouteRewardRecord
{
    int32_t ID = 0;
    int32_t Type = 0;
    // Not a column: it stays GameMoney until OnDataLoaded casts Type into it.
    eTypeGiftReward typeGiftReward = eTypeGiftReward::GameMoney;
    int32_t value = 0;
    float percent = 0;
    // Not a column either, and OnDataLoaded leaves it alone.
    glm::vec3 position{0.0f};
};

template <> struct RecordLayout<ConfigGiftRouteRewardRecord>
{
    static constexpr auto columns = std::make_tuple(
        Column("ID", &ConfigGiftRouteRewardRecord::ID), Column("Type", &ConfigGiftRouteRewardRecord::Type),
        Column("value", &ConfigGiftRouteRewardRecord::value), Column("percent", &ConfigGiftRouteRewardRecord::percent));
};
extern template class GConfigDataTable<ConfigGiftRouteRewardRecord>;

class ConfigGiftRouteReward : public GConfigDataTable<ConfigGiftRouteRewardRecord>
{
public:
    ConfigGiftRouteReward() : GConfigDataTable<ConfigGiftRouteRewardRecord>("ConfigGiftRouteReward") {}

    // Sum of the rows' percent values, set by OnDataLoaded; while it is 0, as before loading,
    // GetRadomReward returns nothing.
    float sumPercent = 0;

    // The result points into the table's own rows.
    const ConfigGiftRouteRewardRecord* GetRadomReward() const;
    // GetRadomReward when `percent` is at least a draw of 0 to 99, else nothing.
    const ConfigGiftRouteRewardRecord* GetRadomZombieGiftReward(int32_t percent) const;

protected:
    void OnDataLoaded() override;
};
