/*
 * Indexes the rules by promoID in OnDataLoaded, which the lookup by that key relies on.
 */
#include "game/data/ConfigPromoRule.h"

void ConfigPromoRule::OnDataLoaded()
{
    RebuildIndexField("promoID");
}

const ConfigPromoRuleRecord* ConfigPromoRule::GetConfigByPromoID(int32_t promoID) const
{
    return FindRecordByIndex("promoID", promoID);
}

template class GConfigDataTable<ConfigPromoRuleRecord>;
