/*
 * Keeps the unit symbols of shortened big numbers and finds them by `Id`, through an index built
 * when loading ends.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// A unit symbol of big numbers: row k serves numbers shown divided by 1000^(k + 1).
struct CurrencyRecord
{
    int32_t Id = 0;
    std::string Symboy;
};

template <> struct RecordLayout<CurrencyRecord>
{
    static constexpr auto columns =
        std::make_tuple(Column("Id", &CurrencyRecord::Id), Column("Symboy", &CurrencyRecord::Symboy));
};
extern template class GConfigDataTable<CurrencyRecord>;

class ConfigCurrency : public GConfigDataTable<CurrencyRecord>
{
public:
    ConfigCurrency() : GConfigDataTable<CurrencyRecord>("ConfigCurrency") {}
    // Null for an `Id` without a row, so check it before reading `Symboy`.
    const CurrencyRecord* GetRecordById(int32_t id) const { return FindRecordByIndex("Id", id); }

protected:
    void OnDataLoaded() override;
};
