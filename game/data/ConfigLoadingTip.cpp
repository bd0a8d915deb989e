/*
 * Chooses a loading-screen tip. Gun-trial and AR battles have their own picks and leave the shown
 * list untouched; normal battles go through the unseen tips first and then draw by weight, with
 * the shown list kept between calls.
 */
#include "game/data/ConfigLoadingTip.h"

#include <algorithm>

const ConfigLoadingTipRecord* ConfigLoadingTip::GetRecord(LoadingTipBattle battle, int draw, int suggestGun)
{
    if (battle == LoadingTipBattle::GunTrial)
        return GetRecordForGunTrial(suggestGun);
    if (battle == LoadingTipBattle::AR)
        return GetRecordAt(kArTipPosition);
    for (const ConfigLoadingTipRecord& tip : records) {
        if (tip.ID == kArTipId || std::find(view.begin(), view.end(), tip.ID) != view.end())
            continue;
        view.push_back(tip.ID);
        return &tip;
    }
    int sum = 0;
    for (const ConfigLoadingTipRecord& tip : records) {
        sum += tip.Percent;
        // With weights 30, 50 and 20, a draw of 45 passes the first sum, 30, and stops at 80, the
        // second tip. Weights summing to less than the draw give no tip.
        if (sum >= draw)
            return &tip;
    }
    return nullptr;
}

const ConfigLoadingTipRecord* ConfigLoadingTip::GetRecordForGunTrial(int suggestGun) const
{
    for (const ConfigLoadingTipRecord& tip : records) {
        if (tip.GunId == suggestGun)
            return &tip;
    }
    return GetRecordAt(0);
}

void ConfigLoadingTip::OnDataLoaded()
{
    sumPercent = 0;
    for (const ConfigLoadingTipRecord& tip : records)
        sumPercent += tip.Percent;
    view.clear();
    RebuildIndexField("ID");
}

template class GConfigDataTable<ConfigLoadingTipRecord>;
