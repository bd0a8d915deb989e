/*
 * Holds the items of the first-purchase gift, read one at a time through the "index" lookup or as
 * a whole list. OnDataLoaded must have built that lookup before GetConfigByIndex can use it.
 * Neither way copies a row, so results are tied to the loaded table.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// One item of the first-purchase gift.
struct FirstPurchaseItemRecord
{
    uint8_t index = 0;
    std::string item;
    std::string type; // "NONE", "GUN", "GOLD", "CASH", "GRENADE", "AIDKID", "BOOST"
    std::string icon;
    int32_t amount = 0;
    float scale = 0;
};

template <> struct RecordLayout<FirstPurchaseItemRecord>
{
    using R = FirstPurchaseItemRecord;
    static constexpr auto columns =
        std::make_tuple(Column("index", &R::index), Column("item", &R::item), Column("type", &R::type),
                        Column("icon", &R::icon), Column("amount", &R::amount), Column("scale", &R::scale));
};
extern template class GConfigDataTable<FirstPurchaseItemRecord>;

class ConfigFirstPurchaseItem : public GConfigDataTable<FirstPurchaseItemRecord>
{
public:
    ConfigFirstPurchaseItem() : GConfigDataTable<FirstPurchaseItemRecord>("ConfigFirstPurchaseItem") {}
    // Matches the index column, not the place in GetListItem: the two agree only if the file
    // numbers its rows from 0 without gaps.
    const FirstPurchaseItemRecord* GetConfigByIndex(int32_t index) const { return FindRecordByIndex("index", index); }
    const std::vector<FirstPurchaseItemRecord>& GetListItem() const { return records; }

protected:
    void OnDataLoaded() override;
};
