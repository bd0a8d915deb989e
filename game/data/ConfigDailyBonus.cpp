/*
 * Finds a login day's gift by its `day` value, not by its place in the table.
 */
#include "game/data/ConfigDailyBonus.h"

void ConfigDailyBonus::OnDataLoaded()
{
    RebuildIndexField("day");
}

const DailyBonusConfig* ConfigDailyBonus::GetConfigByDay(int32_t day) const
{
    return FindRecordByIndex("day", day);
}

// Takes the table's count; the `num` amounts are not added up.
int32_t ConfigDailyBonus::GetTotalGift() const
{
    return count();
}

template class GConfigDataTable<DailyBonusConfig>;
