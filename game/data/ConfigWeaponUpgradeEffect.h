/*
 * Holds the placement and timing of gun upgrade effects, one record per row. After a load
 * OnDataLoaded indexes the rows by idItem, and GetConfigByID answers from that index.
 */
#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <string>
#include <tuple>

// Where the shop plays the upgrade effect of one gun (whole numbers in the shop screen's units).
struct ConfigWeaponUpgradeEffectRecord
{
    int32_t idItem = 0;
    std::string picName;
    // Unsigned 16-bit, so it holds 0 to 65535.
    uint16_t timeprocess = 0; // length of the upgrade process
    // The scales are integers like the positions; a scale of 1.5 cannot be held.
    int32_t finaleffectx = 0, finaleffecty = 0, finaleffectscalex = 0, finaleffectscaley = 0, finaleffectscalez = 0;
    int32_t smokeeffectx = 0, smokeeffecty = 0, smokeeffectscalex = 0, smokeeffectscaley = 0, smokeeffectscalez = 0;
};

template <> struct RecordLayout<ConfigWeaponUpgradeEffectRecord>
{
    using R = ConfigWeaponUpgradeEffectRecord;
    static constexpr auto columns = std::make_tuple(
        Column("idItem", &R::idItem), Column("picName", &R::picName), Column("timeprocess", &R::timeprocess),
        Column("finaleffectx", &R::finaleffectx), Column("finaleffecty", &R::finaleffecty),
        Column("finaleffectscalex", &R::finaleffectscalex), Column("finaleffectscaley", &R::finaleffectscaley),
        Column("finaleffectscalez", &R::finaleffectscalez), Column("smokeeffectx", &R::smokeeffectx),
        Column("smokeeffecty", &R::smokeeffecty), Column("smokeeffectscalex", &R::smokeeffectscalex),
        Column("smokeeffectscaley", &R::smokeeffectscaley), Column("smokeeffectscalez", &R::smokeeffectscalez));
};
extern template class GConfigDataTable<ConfigWeaponUpgradeEffectRecord>;

class ConfigWeaponUpgradeEffect : public GConfigDataTable<ConfigWeaponUpgradeEffectRecord>
{
public:
    ConfigWeaponUpgradeEffect() : GConfigDataTable("ConfigWeaponUpgradeEffect") {}

    // Null when no row has the id or no index is built yet; of repeated ids the first in file
    // order is given. The row belongs to the table, so do not keep the pointer across a reload.
    const ConfigWeaponUpgradeEffectRecord* GetConfigByID(int32_t idItem) const
    {
        // This text must equal the one OnDataLoaded indexes.
        return FindRecordByIndex("idItem", idItem);
    }

protected:
    void OnDataLoaded() override;
};
