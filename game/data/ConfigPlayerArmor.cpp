/*
 * Works out an armour's total points, repair price and whether an upgrade can be paid, by joining
 * its base values with the upgrade row of a level. Each of these goes through GetConfig, which may
 * yield no row. Sums and products are formed in 64 bits and clamped on the way back.
 */
#include "game/data/ConfigPlayerArmor.h"

#include "game/core/DataPlayerDefault.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigUpgradeArmor.h"

#include <algorithm>
#include <limits>

namespace {

int32_t Saturate(int64_t value)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

const ConfigUpgradeArmorRecord* ConfigPlayerArmorRecord::GetConfig(int32_t level) const
{
    // A table set in the static pointer takes precedence over the registry's for all armours at
    // once.
    const ConfigUpgradeArmor* table = upgradeTable ? upgradeTable : ConfigManager::instance().configUpgradeArmor();
    return table ? table->GetConfig(level) : nullptr;
}

int32_t ConfigPlayerArmorRecord::GetTotalArmor(int32_t level) const
{
    const ConfigUpgradeArmorRecord* upgrade = GetConfig(level);
    return Saturate(static_cast<int64_t>(armor) + (upgrade ? upgrade->valueArmor : 0));
}

int32_t ConfigPlayerArmorRecord::GetMaxLevelUpgrade() const
{
    // The largest int32 is in effect no cap; in CanUpgrade the lack of an upgrade row is what ends
    // the levels.
    return 2147483647;
}

bool ConfigPlayerArmorRecord::CanUpgrade(int32_t level, int32_t gameMoney, int32_t payMoney,
                                         const std::function<void(uint8_t, int32_t)>& notEnough) const
{
    if (level >= GetMaxLevelUpgrade())
        return false;
    const ConfigUpgradeArmorRecord* upgrade = GetConfig(level);
    if (!upgrade)
        return false;
    int32_t balance = 0;
    if (upgrade->priceType == 0)
        balance = gameMoney;
    else if (upgrade->priceType == 1)
        balance = payMoney;
    else
        return false;
    if (balance >= upgrade->price)
        return true;
    // Calling an empty std::function would throw, and the callback is optional. A missing row or
    // another price type has already returned without a call.
    if (notEnough)
        notEnough(upgrade->priceType, upgrade->price);
    return false;
}

int32_t ConfigPlayerArmorRecord::GoldRepair(int32_t durability, int32_t level) const
{
    // With a total of 150 and a durability of 120, 30 points are charged.
    return Saturate(static_cast<int64_t>(DataPlayerDefault::GOLD_REPAIR_ARMOR) *
                    (static_cast<int64_t>(GetTotalArmor(level)) - durability));
}

std::vector<const ConfigPlayerArmorRecord*> ConfigPlayerArmor::GetAllConfigRecord() const
{
    std::vector<const ConfigPlayerArmorRecord*> rows;
    rows.reserve(records.size());
    for (const ConfigPlayerArmorRecord& row : records)
        rows.push_back(&row);
    return rows;
}

template class GConfigDataTable<ConfigPlayerArmorRecord>;
