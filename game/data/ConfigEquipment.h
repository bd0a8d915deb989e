#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

// What a piece of zombie equipment is (the table's `EquipmentType` column). The event pieces
// are worn for the season's event; the pumpkin heads share one template.
enum class EquipmentType : uint8_t
{
    None = 0,
    Hat = 1,
    Shield = 4,
    EventHalloweenPumpkin = 9,
    EventHat1 = 10,
    EventHat2 = 11,
    EventHandEquip1 = 12,
    EventHandEquip2 = 13,
    EventNoelHat = 14,
};

// One piece of zombie equipment.
struct EquipmentItem
{
    uint16_t EquipmentId = 0;
    uint8_t EquipmentType = 0; // an EquipmentType value
    std::string SourceName;    // model name under the hat or shield folder
    uint16_t Hp = 0;
    uint16_t Damage = 0; // damage the piece adds
};

template <> struct RecordLayout<EquipmentItem>
{
    using R = EquipmentItem;
    static constexpr auto columns =
        std::make_tuple(Column("EquipmentId", &R::EquipmentId), Column("EquipmentType", &R::EquipmentType),
                        Column("SourceName", &R::SourceName), Column("Hp", &R::Hp), Column("Damage", &R::Damage));
};
extern template class GConfigDataTable<EquipmentItem>;

class ConfigEquipment : public GConfigDataTable<EquipmentItem>
{
public:
    ConfigEquipment() : GConfigDataTable("ConfigEquipment") {}

    const EquipmentItem* GetEquipmentItem(int32_t equipmentId) const
    {
        return FindRecordByIndex("EquipmentId", equipmentId);
    }

protected:
    void OnDataLoaded() override { RebuildIndexField("EquipmentId"); }
};
