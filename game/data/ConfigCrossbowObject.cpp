/*
 * Indexes the crossbow target kinds by `ObjectId` after loading, so that GetRecordsById need not
 * scan the rows.
 */
#include "game/data/ConfigCrossbowObject.h"

void ConfigCrossbowObject::OnDataLoaded()
{
    RebuildIndexField("ObjectId");
}

const ConfigCrossbowObjectRecord* ConfigCrossbowObject::GetRecordsById(int32_t objectId) const
{
    return FindRecordByIndex("ObjectId", objectId);
}

template class GConfigDataTable<ConfigCrossbowObjectRecord>;
