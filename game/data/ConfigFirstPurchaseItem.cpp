/*
 * Indexes the first-purchase items by their index column after loading.
 */
#include "game/data/ConfigFirstPurchaseItem.h"

void ConfigFirstPurchaseItem::OnDataLoaded()
{
    RebuildIndexField("index");
}

template class GConfigDataTable<FirstPurchaseItemRecord>;
