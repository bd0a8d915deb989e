/*
 * Draws the reward of a shot-down lucky gift in up to two steps: a chance check, then a weighted
 * pick among rows whose weights were summed at load.
 */
#include "game/data/ConfigGiftRouteReward.h"

#include <cmath>

#include "engine/random/SystemRandom.h"

void ConfigGiftRouteReward::OnDataLoaded()
{
    sumPercent = 0;
    for (ConfigGiftRouteRewardRecord& row : records) {
        row.typeGiftReward = static_cast<eTypeGiftReward>(row.Type);
        sumPercent += row.percent;
    }
    RebuildIndexField("ID");
}

const ConfigGiftRouteRewardRecord* ConfigGiftRouteReward::GetRadomReward() const
{
    if (records.empty() || !(sumPercent >= 1.0f))
        return nullptr;
    const double whole = std::trunc(static_cast<double>(sumPercent));
    const int32_t upper = whole > 2147483647.0 ? 2147483647 : static_cast<int32_t>(whole);
    return DrawByPercent(records, engine::SystemRandom::Shared().Next(0, upper));
}

const ConfigGiftRouteRewardRecord* ConfigGiftRouteReward::GetRadomZombieGiftReward(int32_t percent) const
{
    // A percent of 99 or more passes every time and a negative one never; even after passing, the
    // weighted draw may return nothing.
    if (percent >= engine::SystemRandom::Shared().Next(0, 100))
        return GetRadomReward();
    return nullptr;
}

template class GConfigDataTable<ConfigGiftRouteRewardRecord>;
