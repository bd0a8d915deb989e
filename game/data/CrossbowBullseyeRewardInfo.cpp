#include "game/data/CrossbowBullseyeRewardInfo.h"

void CrossbowBullseyeRewardInfo::OnDataLoaded()
{
    RebuildIndexField("ColorId");
}

const CrossbowBullseyeRewardInfoRecord* CrossbowBullseyeRewardInfo::GetRecordsById(int32_t colorId) const
{
    return FindRecordByIndex("ColorId", colorId);
}

template class GConfigDataTable<CrossbowBullseyeRewardInfoRecord>;
