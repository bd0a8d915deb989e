/*
 * Describes each equipment piece by its mesh, material and collider box, and finds it by EquipId
 * through the index built after loading.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// An equipment piece event zombies wear, with its hit box.
struct ConfigLazyEventZombieEquipRecord
{
    uint16_t EquipId = 0;
    std::string MeshName;
    std::string MaterialName;
    // Position and size are kept as six single floats, one for each column.
    float ColliderPosX = 0;
    float ColliderPosY = 0;
    float ColliderPosZ = 0;
    // Starts at 0, so a record made in code has an empty box until the sizes are set.
    float ColliderSizeX = 0;
    float ColliderSizeY = 0;
    float ColliderSizeZ = 0;
};

template <> struct RecordLayout<ConfigLazyEventZombieEquipRecord>
{
    using R = ConfigLazyEventZombieEquipRecord;
    static constexpr auto columns = std::make_tuple(
        Column("EquipId", &R::EquipId), Column("MeshName", &R::MeshName), Column("MaterialName", &R::MaterialName),
        Column("ColliderPosX", &R::ColliderPosX), Column("ColliderPosY", &R::ColliderPosY),
        Column("ColliderPosZ", &R::ColliderPosZ), Column("ColliderSizeX", &R::ColliderSizeX),
        Column("ColliderSizeY", &R::ColliderSizeY), Column("ColliderSizeZ", &R::ColliderSizeZ));
};
extern template class GConfigDataTable<ConfigLazyEventZombieEquipRecord>;

class ConfigLazyEventZombieEquip : public GConfigDataTable<ConfigLazyEventZombieEquipRecord>
{
public:
    ConfigLazyEventZombieEquip() : GConfigDataTable<ConfigLazyEventZombieEquipRecord>("ConfigLazyEventZombieEquip") {}
    // The result points into the table and is null for an id without a row; do not keep it across
    // a reload.
    const ConfigLazyEventZombieEquipRecord* GetConfigById(int32_t key) const
    {
        return FindRecordByIndex("EquipId", key);
    }

protected:
    void OnDataLoaded() override;
};
