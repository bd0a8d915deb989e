/*
 * Keeps the skin-to-gold rows and indexes them by picName after a load. A look-up takes the gun's
 * rows from that index and scans them for the skin index.
 */
#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

// Gold given in place of a skin the player already owns.
struct WeaponSkinConvertRecord
{
    std::string picName;
    int32_t index = 0;
    int32_t toGold = 0;
};

template <> struct RecordLayout<WeaponSkinConvertRecord>
{
    using R = WeaponSkinConvertRecord;
    static constexpr auto columns =
        std::make_tuple(Column("picName", &R::picName), Column("index", &R::index), Column("toGold", &R::toGold));
};
extern template class GConfigDataTable<WeaponSkinConvertRecord>;

class ConfigWeaponSkinConvert : public GConfigDataTable<WeaponSkinConvertRecord>
{
public:
    ConfigWeaponSkinConvert() : GConfigDataTable("ConfigWeaponSkinConvert") {}

    // The first row with both, or nothing.
    const WeaponSkinConvertRecord* GetSkinConvertRecord(std::string_view picName, int32_t index) const;

protected:
    // picName may repeat, one row per skin; the index keeps all rows of a key in file order, which
    // GetSkinConvertRecord relies on.
    void OnDataLoaded() override { RebuildIndexField("picName"); }
};
