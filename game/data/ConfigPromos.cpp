/*
 * Answers which offer comes first for a user type and which one follows another, going by
 * nextPromo and falling back to the first row of the user type.
 */
#include "game/data/ConfigPromos.h"

#include "game/data/ConfigRecommend.h"

void ConfigPromos::OnDataLoaded()
{
    // Developer mode: offers follow each other after 1 s, as in the newer tables.
    if (ConfigRecommend::isUseCheat) {
        // Overwrites the rows themselves, so the flag counts only if it is set before this runs.
        for (PromosRecord_& row : records)
            row.delayTime = 1;
    }
    RebuildIndexField("id");
}

const PromosRecord_* ConfigPromos::GetConfigById(int32_t id) const
{
    return FindRecordByIndex("id", id);
}

int32_t ConfigPromos::GetFirstPromoID() const
{
    return records.empty() ? -1 : records.front().id;
}

int32_t ConfigPromos::GetFirstPromoIDByUserType(int32_t userType) const
{
    for (const PromosRecord_& row : records) {
        if (row.curUserType == userType)
            return row.id;
    }
    return -1;
}

int32_t ConfigPromos::GetNextPromoID(int32_t id, int32_t userType) const
{
    const PromosRecord_* row = GetRecordAt(id);
    if (row && row->curUserType == userType)
        return row->nextPromo;
    // Also reached when the row belongs to another user type; -1 when no row has the wanted one.
    return GetFirstPromoIDByUserType(userType);
}

template class GConfigDataTable<PromosRecord_>;
