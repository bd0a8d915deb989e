/*
 * Describes a zombie's look as asset names for head and skin plus a position, rotation and scale,
 * all read from flat columns. A look is found by ZombieId through the index built after loading.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// The look of a boss-challenge zombie.
struct ConfigLazyEventFrankensteinSkinRecord
{
    int32_t ZombieId = 0;
    std::string HeadMesh;
    std::string HeadMaterial;
    std::string SkinMaterial;
    std::string SkinMesh;
    int32_t SkinMeshNumOfMaterial = 0;
    std::string SkinMeshBone;
    // The three vectors are stored as single floats because each column fills one member.
    float PosX = 0;
    float PosY = 0;
    float PosZ = 0;
    float RotX = 0;
    float RotY = 0;
    float RotZ = 0;
    // Scale starts at 0 like the other members, not at 1, so a record made in code has no size
    // until these are set.
    float ScaleX = 0;
    float ScaleY = 0;
    float ScaleZ = 0;
};

template <> struct RecordLayout<ConfigLazyEventFrankensteinSkinRecord>
{
    using R = ConfigLazyEventFrankensteinSkinRecord;
    // Pairs each column name with the member it fills. A new member stays at its default until it
    // is listed here as well.
    static constexpr auto columns = std::make_tuple(
        Column("ZombieId", &R::ZombieId), Column("HeadMesh", &R::HeadMesh), Column("HeadMaterial", &R::HeadMaterial),
        Column("SkinMaterial", &R::SkinMaterial), Column("SkinMesh", &R::SkinMesh),
        Column("SkinMeshNumOfMaterial", &R::SkinMeshNumOfMaterial), Column("SkinMeshBone", &R::SkinMeshBone),
        Column("PosX", &R::PosX), Column("PosY", &R::PosY), Column("PosZ", &R::PosZ), Column("RotX", &R::RotX),
        Column("RotY", &R::RotY), Column("RotZ", &R::RotZ), Column("ScaleX", &R::ScaleX), Column("ScaleY", &R::ScaleY),
        Column("ScaleZ", &R::ScaleZ));
};
extern template class GConfigDataTable<ConfigLazyEventFrankensteinSkinRecord>;

class ConfigLazyEventFrankensteinSkin : public GConfigDataTable<ConfigLazyEventFrankensteinSkinRecord>
{
public:
    ConfigLazyEventFrankensteinSkin()
        : GConfigDataTable<ConfigLazyEventFrankensteinSkinRecord>("ConfigLazyEventFrankensteinSkin")
    {}
    // Gives null for a zombie without a row, so check before reading the names.
    const ConfigLazyEventFrankensteinSkinRecord* GetConfigById(int32_t key) const
    {
        return FindRecordByIndex("ZombieId", key);
    }

protected:
    void OnDataLoaded() override;
};
