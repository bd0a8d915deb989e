#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <tuple>
#include <unordered_map>

// How one gun grows per level past the last level its level table lists.
struct UpgradeWeaponLoopInfiRecord
{
    uint8_t idItem = 0;
    int32_t price = 0;               // price added per level
    int32_t damage = 0;              // damage added per level
    int32_t param1 = 0;              // rank added per step
    int32_t param2 = 0;              // levels per rank step
    uint8_t param3 = 0;              // 0 = no free levels, other = param4 applies
    uint8_t param4 = 0;              // levels past the last listed one that need no extra rank
    int32_t SoLuongDanTangOH100 = 0; // added per level to the shots-to-full-wear count
    int32_t GiaSuaSungOH100 = 0;     // added per level to the repair price
};

template <> struct RecordLayout<UpgradeWeaponLoopInfiRecord>
{
    using R = UpgradeWeaponLoopInfiRecord;
    static constexpr int headerLines = 1;
    static constexpr bool skipComments = false;
    static constexpr auto columns =
        std::make_tuple(Column("idItem", &R::idItem), Column("price", &R::price), Column("damage", &R::damage),
                        Column("param1", &R::param1), Column("param2", &R::param2), Column("param3", &R::param3),
                        Column("param4", &R::param4), Column("SoLuongDanTangOH100", &R::SoLuongDanTangOH100),
                        Column("GiaSuaSungOH100", &R::GiaSuaSungOH100));
};
extern template class GConfigDataTable<UpgradeWeaponLoopInfiRecord>;

class ConfigUpgradeWeaponLoopInfi : public GConfigDataTable<UpgradeWeaponLoopInfiRecord>
{
public:
    ConfigUpgradeWeaponLoopInfi() : GConfigDataTable("ConfigUpgradeWeaponLoopInfi") {}

    const UpgradeWeaponLoopInfiRecord* GetConfigByID(int32_t idItem) const;

protected:
    void OnDataLoaded() override;

private:
    std::unordered_map<int32_t, const UpgradeWeaponLoopInfiRecord*> byId_;
};
