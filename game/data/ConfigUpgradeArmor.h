#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <deque>
#include <tuple>
#include <unordered_map>

// One armour upgrade level, shared by every armour. The row of level 0 is the growth row.
struct ConfigUpgradeArmorRecord
{
    int32_t level = 0;
    uint8_t treeUpgrade = 0;
    int32_t valueArmor = 0;    // armour points added to the armour's base at this level
    int32_t percentReduce = 0; // share of a hit's damage the armour takes on itself
    uint8_t priceType = 0;     // 0 cash, 1 gold; other values cannot be paid
    int32_t price = 0;         // price of upgrading from this level to the next
};

template <> struct RecordLayout<ConfigUpgradeArmorRecord>
{
    using R = ConfigUpgradeArmorRecord;
    static constexpr auto columns = std::make_tuple(
        Column("level", &R::level), Column("treeUpgrade", &R::treeUpgrade), Column("valueArmor", &R::valueArmor),
        Column("percentReduce", &R::percentReduce), Column("priceType", &R::priceType), Column("price", &R::price));
};
extern template class GConfigDataTable<ConfigUpgradeArmorRecord>;

// The armour levels, continued without end by the growth row.
class ConfigUpgradeArmor : public GConfigDataTable<ConfigUpgradeArmorRecord>
{
public:
    ConfigUpgradeArmor() : GConfigDataTable("ConfigUpgradeArmor") {}

    // The listed row of that level, else one made once from the last level n and the growth row.
    const ConfigUpgradeArmorRecord* GetConfig(int32_t level) const;
    bool ContainsLevel(int32_t /*level*/) const { return true; }
    int32_t GetMaxLevel() const { return 2147483647; }

    const ConfigUpgradeArmorRecord* configLoop() const { return hasLoop_ ? &configLoop_ : nullptr; }

protected:
    void OnDataLoaded() override;

private:
    bool hasLoop_ = false;
    ConfigUpgradeArmorRecord configLoop_;
    // level -> the row made past the end of the table
    mutable std::unordered_map<int32_t, const ConfigUpgradeArmorRecord*> dicConfigLoop;
    mutable std::deque<ConfigUpgradeArmorRecord> made_;
};
