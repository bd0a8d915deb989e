/*
 * Maps the rank table's columns to record members and offers two ways to read them: one rank
 * through the RandId index, or the whole list in table order.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// A rank of a form-2 event and the event items that reach it.
struct ConfigLazyEvent2ItemRequiredRecord
{
    uint16_t RandId = 0;
    std::string RandName;
    int32_t ItemRequired = 0;
};

template <> struct RecordLayout<ConfigLazyEvent2ItemRequiredRecord>
{
    using R = ConfigLazyEvent2ItemRequiredRecord;
    static constexpr auto columns = std::make_tuple(Column("RandId", &R::RandId), Column("RandName", &R::RandName),
                                                    Column("ItemRequired", &R::ItemRequired));
};
extern template class GConfigDataTable<ConfigLazyEvent2ItemRequiredRecord>;

class ConfigLazyEvent2ItemRequired : public GConfigDataTable<ConfigLazyEvent2ItemRequiredRecord>
{
public:
    ConfigLazyEvent2ItemRequired()
        : GConfigDataTable<ConfigLazyEvent2ItemRequiredRecord>("ConfigLazyEvent2ItemRequired")
    {}
    // Relies on the index that OnDataLoaded builds, so both must name the same field. An id
    // without a row gives null.
    const ConfigLazyEvent2ItemRequiredRecord* GetRecordByIndex(int32_t key) const
    {
        return FindRecordByIndex("RandId", key);
    }
    // Returns a reference to the table's own rows, not a copy, so it must not be kept across a
    // reload.
    const std::vector<ConfigLazyEvent2ItemRequiredRecord>& GetListRank() const { return records; }

protected:
    void OnDataLoaded() override;
};
