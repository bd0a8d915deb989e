/*
 * Builds the `Id` index after loading, which GetRecordById searches.
 */
#include "game/data/ConfigCurrency.h"

void ConfigCurrency::OnDataLoaded()
{
    RebuildIndexField("Id");
}

template class GConfigDataTable<CurrencyRecord>;
