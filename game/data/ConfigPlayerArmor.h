#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

class ConfigUpgradeArmor;
struct ConfigUpgradeArmorRecord;

// One armour the player can wear.
struct ConfigPlayerArmorRecord
{
    int32_t ID = 0; // armour id; the profile keeps owned armours by it
    std::string name;
    int32_t price = 0;
    int32_t iTypePrice = 0;
    int32_t armor = 0; // base armour points (durability)
    std::string image;
    int32_t treeUpgrade = 0;

    // The upgrade row of a level (ConfigUpgradeArmor::GetConfig).
    const ConfigUpgradeArmorRecord* GetConfig(int32_t level) const;
    const ConfigUpgradeArmorRecord* GetInfoUpgradeArmor(int32_t level) const { return GetConfig(level); }
    // armor + valueArmor of the level, in 64 bits and held at 2147483647.
    int32_t GetTotalArmor(int32_t level) const;
    int32_t GetMaxLevelUpgrade() const;
    // Whether the upgrade from `level` can be paid with the player's cash (price type 0) or gold
    // (1). When the money is short, `notEnough` is called with the price type and price (the
    // profile opens the not-enough dialog there) and the answer is false. Charges nothing.
    bool CanUpgrade(int32_t level, int32_t gameMoney, int32_t payMoney,
                    const std::function<void(uint8_t priceType, int32_t price)>& notEnough = {}) const;
    // Cash price of repairing the armour to full: GOLD_REPAIR_ARMOR x the missing points.
    int32_t GoldRepair(int32_t durability, int32_t level) const;
    void ParseData() {}

    // The upgrade table every armour reads; the registry's unless set (tests).
    static inline const ConfigUpgradeArmor* upgradeTable = nullptr;
};

template <> struct RecordLayout<ConfigPlayerArmorRecord>
{
    using R = ConfigPlayerArmorRecord;
    static constexpr auto columns =
        std::make_tuple(Column("ID", &R::ID), Column("name", &R::name), Column("price", &R::price),
                        Column("iTypePrice", &R::iTypePrice), Column("armor", &R::armor), Column("image", &R::image),
                        Column("treeUpgrade", &R::treeUpgrade));
};
extern template class GConfigDataTable<ConfigPlayerArmorRecord>;

class ConfigPlayerArmor : public GConfigDataTable<ConfigPlayerArmorRecord>
{
public:
    ConfigPlayerArmor() : GConfigDataTable("ConfigPlayerArmor") {}

    const ConfigPlayerArmorRecord* GetConfigPlayerRecordByID(int32_t id) const { return FindRecordByIndex("ID", id); }
    std::vector<const ConfigPlayerArmorRecord*> GetAllConfigRecord() const;

protected:
    void OnDataLoaded() override { RebuildIndexField("ID"); }
};
