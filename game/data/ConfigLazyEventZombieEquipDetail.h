#pragma once

#include <cstdint>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// How a zombie kind wears an equipment piece; zombie id 1 serves every kind without a row.
struct ConfigLazyEventZombieEquipDetailRecord
{
    uint16_t Id = 0;
    uint16_t EquipId = 0;
    uint16_t ZombieId = 0;
    float PosX = 0;
    float PosY = 0;
    float PosZ = 0;
    float RotX = 0;
    float RotY = 0;
    float RotZ = 0;
    float ScaleX = 0;
    float ScaleY = 0;
    float ScaleZ = 0;
};

template <> struct RecordLayout<ConfigLazyEventZombieEquipDetailRecord>
{
    using R = ConfigLazyEventZombieEquipDetailRecord;
    static constexpr auto columns =
        std::make_tuple(Column("Id", &R::Id), Column("EquipId", &R::EquipId), Column("ZombieId", &R::ZombieId),
                        Column("PosX", &R::PosX), Column("PosY", &R::PosY), Column("PosZ", &R::PosZ),
                        Column("RotX", &R::RotX), Column("RotY", &R::RotY), Column("RotZ", &R::RotZ),
                        Column("ScaleX", &R::ScaleX), Column("ScaleY", &R::ScaleY), Column("ScaleZ", &R::ScaleZ));
};
extern template class GConfigDataTable<ConfigLazyEventZombieEquipDetailRecord>;

class ConfigLazyEventZombieEquipDetail : public GConfigDataTable<ConfigLazyEventZombieEquipDetailRecord>
{
public:
    ConfigLazyEventZombieEquipDetail()
        : GConfigDataTable<ConfigLazyEventZombieEquipDetailRecord>("ConfigLazyEventZombieEquipDetail")
    {}
    // The zombie's own row for the equipment, else its last row for zombie 1, else nothing.
    const ConfigLazyEventZombieEquipDetailRecord* GetConfigById(int32_t equipid, int32_t zombieid) const;

protected:
    void OnDataLoaded() override;
};
