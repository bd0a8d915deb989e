/*
 * Lays out the rows of the sniper gun table and ties them to the look-up code shared through
 * ConfigWeaponTable. The struct holds one row, its layout pairs column names with members, and the
 * class adds only the table's name, which differs from the class name.
 */
#pragma once

#include "game/data/ConfigWeapon.h"

// The sniper variant of the gun table: the same columns, column 3 unsigned 8-bit and the last one
// named totalPieces. Loadable; nothing reads it.
struct ItemConfigSniper
{
    int32_t idItem = 0;
    uint16_t idName = 0;
    uint8_t levelUnlock = 0;
    std::string picName;
    uint16_t maxDMG = 0;
    uint16_t maxACC = 0;
    uint16_t maxCLIP = 0;
    uint16_t range = 0;
    uint16_t stability = 0;
    uint16_t zoomSight = 0;
    uint16_t recoil = 0;
    // A bool is not accepted as an index key: RebuildIndexField on this field fails when the table
    // has rows.
    bool shootType = false;
    int32_t price = 0;
    uint8_t priceType = 0;
    uint16_t priceSale = 0;
    uint8_t isDefault = 0;
    uint16_t idDes = 0;
    uint16_t priceUnlock = 0;
    uint8_t priceTypeUnlock = 0;
    int32_t timeReload = 0;
    int32_t powerRate = 0;
    int32_t totalPieces = 0;
};

template <> struct RecordLayout<ItemConfigSniper>
{
    static constexpr int headerLines = 1;
    // With false, Load passes null for the comment list, so PlaceOf adds no skipped lines to a
    // row's line number.
    static constexpr bool skipComments = false;
    // RebuildIndexField finds a field by comparing its argument with these names, so a renamed
    // column must be renamed wherever it is indexed or looked up.
    static constexpr auto columns = std::make_tuple(
        Column("idItem", &ItemConfigSniper::idItem), Column("idName", &ItemConfigSniper::idName),
        Column("levelUnlock", &ItemConfigSniper::levelUnlock), Column("picName", &ItemConfigSniper::picName),
        Column("maxDMG", &ItemConfigSniper::maxDMG), Column("maxACC", &ItemConfigSniper::maxACC),
        Column("maxCLIP", &ItemConfigSniper::maxCLIP), Column("range", &ItemConfigSniper::range),
        Column("stability", &ItemConfigSniper::stability), Column("zoomSight", &ItemConfigSniper::zoomSight),
        Column("recoil", &ItemConfigSniper::recoil), Column("shootType", &ItemConfigSniper::shootType),
        Column("price", &ItemConfigSniper::price), Column("priceType", &ItemConfigSniper::priceType),
        Column("priceSale", &ItemConfigSniper::priceSale), Column("isDefault", &ItemConfigSniper::isDefault),
        Column("idDes", &ItemConfigSniper::idDes), Column("priceUnlock", &ItemConfigSniper::priceUnlock),
        Column("priceTypeUnlock", &ItemConfigSniper::priceTypeUnlock),
        Column("timeReload", &ItemConfigSniper::timeReload), Column("powerRate", &ItemConfigSniper::powerRate),
        Column("totalPieces", &ItemConfigSniper::totalPieces));
};
extern template class GConfigDataTable<ItemConfigSniper>;

class ConfigWeaponSniper : public ConfigWeaponTable<ItemConfigSniper>
{
public:
    ConfigWeaponSniper() : ConfigWeaponTable<ItemConfigSniper>("ConfigItemSniper") {}
};

extern template class ConfigWeaponTable<ItemConfigSniper>;
