/*
 * Finds bank products by type, store value or nIAID, and picks the value column that belongs to a
 * payment store. The indexes built on load serve the lookups written in the header, whose field
 * names must match these; the searches here scan the rows.
 */
#include "game/data/ConfigBasicGamePack.h"

int32_t PackConfig::ValueForStore(int32_t paymentStore) const
{
    switch (paymentStore) {
    case 1:
        return iOSValue;
    case 2:
        return wp8Value;
    case 3:
    case 4:
        return nIAValue;
    default:
        return value;
    }
}

void ConfigBasicGamePack::OnDataLoaded()
{
    RebuildIndexField("index");
    RebuildIndexField("typeA");
    RebuildIndexField("paymentIdx");
}

const PackConfig* ConfigBasicGamePack::GetMinConfigByID(int32_t id, int32_t paymentStore) const
{
    const PackConfig* best = nullptr;
    for (const PackConfig& row : records) {
        // The strict comparison keeps the earlier row on a tie: values 500, 100, 100 give the
        // second row.
        if (row.typeA == id && (!best || row.ValueForStore(paymentStore) < best->ValueForStore(paymentStore)))
            best = &row;
    }
    return best;
}

const PackConfig* ConfigBasicGamePack::GetConfigByNIAID(std::string_view value) const
{
    for (const PackConfig& row : records) {
        if (row.nIAID == value)
            return &row;
    }
    return nullptr;
}

template class GConfigDataTable<PackConfig>;
