/*
 * Indexes the spin milestones by numSpin, so GetConfigByID takes a spin count, not a row number.
 */
#include "game/data/ConfigTimingGiftBonusRule.h"

void ConfigTimingGiftBonusRule::OnDataLoaded()
{
    RebuildIndexField("numSpin");
}

const ConfigTGBonusRuleData* ConfigTimingGiftBonusRule::GetConfigByID(int32_t numSpin) const
{
    return FindRecordByIndex("numSpin", numSpin);
}

template class GConfigDataTable<ConfigTGBonusRuleData>;
