/*
 * Works out a gun's stats for a level and for the bonuses a player brings to it.
 * GetConfigByIdLevel supplies the row: a listed one, or one built from the gun's last row and its
 * growth row. GunStatBonus::For gathers skin, glove and boosts, and the row's stat methods apply
 * them on each call without changing the row. The per-gun caches are filled inside const lookups
 * and dropped on load, so a row pointer must not be kept across a reload.
 */
#include "game/data/ConfigUpgradeWeapon.h"

#include "engine/core/StringUtil.h"
#include "game/core/KDefine.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigUpgradeWeaponLoopInfi.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

// A float truncated toward zero into [lo, hi]; NaN gives 0. Keeps float-to-integer conversions
// defined whatever bonuses the data holds.
int64_t TruncateClamped(float value, int64_t lo, int64_t hi)
{
    // NaN has to go first: it fails both comparisons below and would reach the cast.
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<float>(lo))
        return lo;
    // As a float, 2147483647 rounds up to 2147483648, so the comparison must include equality;
    // anything smaller then fits the range.
    if (value >= static_cast<float>(hi))
        return hi;
    return static_cast<int64_t>(value);
}

// Saturates at both ends, so a negative result stays negative, unlike the prices below, where it
// turns into the maximum.
int32_t ClampToInt32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), kInt32Max));
}

using engine::Trim;

} // namespace

bool ParseETypeTarget(std::string_view text, eTypeTarget& out)
{
    // ASCII letter case only: the names are ASCII, and the C library's tolower would make the
    // table's reading depend on the process locale (and cost a call per character).
    static constexpr std::pair<std::string_view, eTypeTarget> names[] = {
        {"FiveUp", eTypeTarget::FiveUp},      {"FiveUpRight", eTypeTarget::FiveUpRight},
        {"FourUp", eTypeTarget::FourUp},      {"FourUpRight", eTypeTarget::FourUpRight},
        {"Eight", eTypeTarget::Eight},        {"Nine", eTypeTarget::Nine},
        {"Crosshair", eTypeTarget::Crosshair}};
    text = Trim(text);
    if (ParseEnumByName(text, names, out))
        return true;
    int32_t number = 0;
    // Parsing stops at the first character that is not part of the number, so the end is compared
    // with the end of the text: "7" is taken, "7x" is refused.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return false;
    // A number names a member by value; the enumeration's storage takes any 32-bit value.
    out = static_cast<eTypeTarget>(number);
    return true;
}

// Gathers what the stat methods need, once per gun. An index below 1 means no skin or no glove,
// and a challenge battle leaves the glove out but keeps the skin. A missing table or row just
// means that part adds nothing.
GunStatBonus GunStatBonus::For(int32_t idItem, int32_t currentSkinIndex, int32_t curHandSkin, bool challengeBattle,
                               bool increaseDamage50, bool increaseFireSpeed30, int32_t ownedLevel)
{
    GunStatBonus bonus;
    bonus.increaseDamage50 = increaseDamage50;
    bonus.increaseFireSpeed30 = increaseFireSpeed30;
    bonus.ownedLevel = ownedLevel;
    ConfigManager& registry = ConfigManager::instance();
    if (currentSkinIndex >= 1) {
        const ConfigWeapon* guns = registry.configItem();
        const ItemConfig* gun = guns ? guns->GetConfigByID(idItem) : nullptr;
        const ConfigWeaponSkin* skins = gun ? registry.configItemSkin() : nullptr;
        // Skins are filed under the gun's picName, not its id, which is why the gun's row is
        // fetched first.
        if (skins)
            bonus.skin = skins->FindSkinRecord(gun->picName, currentSkinIndex);
    }
    if (curHandSkin >= 1 && !challengeBattle) {
        if (const ConfigHandSkin* gloves = registry.configHandSkin())
            bonus.glove = gloves->GetIDSkinRecords(curHandSkin);
    }
    return bonus;
}

// Skin and glove extend the clip by whole rounds, not by a share of it.
uint16_t UpgradeWeaponRecord::clipSize(const GunStatBonus& bonus) const
{
    uint16_t clip = maxClip;
    if (bonus.skin)
        clip = static_cast<uint16_t>(clip + bonus.skin->clipSizeExt);
    if (bonus.glove)
        clip = static_cast<uint16_t>(clip + bonus.glove->clipSizeExt);
    return clip;
}

// The bonuses are shares of the base and are summed before multiplying, so they do not compound:
// base 10 with 0.25 and 0.25 gives 15.
uint8_t UpgradeWeaponRecord::riticalRate(const GunStatBonus& bonus) const
{
    float b = 0;
    if (bonus.skin)
        b += bonus.skin->criticalRateBonus;
    if (bonus.glove)
        b += bonus.glove->criticalRateBonus;
    const float f = fatalPercent;
    // The whole number is kept in 8 bits: values above 255 wrap.
    return static_cast<uint8_t>(TruncateClamped(f * b + f, std::numeric_limits<int32_t>::min(), kInt32Max));
}

uint16_t UpgradeWeaponRecord::fire_Rate(const GunStatBonus& bonus) const
{
    float b = 0;
    if (bonus.skin)
        b += bonus.skin->fireRateBonus;
    if (bonus.glove)
        b += bonus.glove->fireRateBonus;
    if (bonus.increaseFireSpeed30)
        b += 0.3f;
    // The stat is a time between shots, so a bonus divides it: 100 with a bonus of 0.25 becomes
    // 80. A sum below -1 would turn the period negative and is held at 0.
    const float period = std::max(0.0f, static_cast<float>(fireRate) / (b + 1.0f));
    return static_cast<uint16_t>(TruncateClamped(period, 0, 65535));
}

float UpgradeWeaponRecord::radius_(const GunStatBonus& bonus) const
{
    float b = 0;
    if (bonus.skin)
        b += bonus.skin->accuracyRateBonus;
    if (bonus.glove)
        b += bonus.glove->accuracyRateBonus;
    // A bonus narrows the radius: 80 with 0.25 gives 60. A sum above 1 stops at 0.
    const float r = std::max(0.0f, radius - b * radius);
    return std::isfinite(r) ? std::trunc(r) : 0.0f;
}

int32_t UpgradeWeaponRecord::damage_(const GunStatBonus& bonus) const
{
    float b = 0;
    if (bonus.skin) {
        // A star level replaces the skin's flat damageBonus; the two are not added together.
        if (bonus.skin->buffStarLevel != 0) {
            // The skin stands for this many more levels: its part is the relative gain of the
            // damage at the owned level plus those levels.
            const ConfigUpgradeWeapon* levels = ConfigManager::instance().configUpgradeItem();
            const UpgradeWeaponRecord* higher =
                levels ? levels->GetConfigByIdLevel(idItem, bonus.ownedLevel + bonus.skin->buffStarLevel) : nullptr;
            // If this row has damage 200 and the higher level 250, the skin adds 0.25. With the
            // 50% boost the sum is 0.75 and the result 350. The zero test prevents a division by
            // zero.
            if (higher && damage != 0)
                b += static_cast<float>(higher->damage - damage) / static_cast<float>(damage);
        } else {
            b += bonus.skin->damageBonus;
        }
    }
    if (bonus.glove)
        b += bonus.glove->damageBonus;
    if (bonus.increaseDamage50)
        b += 0.5f;
    const float d = static_cast<float>(damage);
    return static_cast<int32_t>(TruncateClamped(b * d + d, std::numeric_limits<int32_t>::min(), kInt32Max));
}

int32_t UpgradeWeaponRecord::penetrateLimit_(const GunStatBonus& bonus) const
{
    int32_t value = penetrateLimit;
    if (bonus.skin)
        value += bonus.skin->penetrateBonus;
    if (bonus.glove)
        value += bonus.glove->penetrateBonus;
    return value;
}

// The extras are added to the rate as they are, not as a share of it.
float UpgradeWeaponRecord::iceBulletRate_(const GunStatBonus& bonus) const
{
    float value = iceBulletRate;
    if (bonus.skin)
        value += bonus.skin->iceBulletRate;
    if (bonus.glove)
        value += bonus.glove->iceBulletRate;
    return value;
}

// The level maps point into records and extrapolated_, so all three caches go together. Nothing is
// indexed here; each gun's map is built at its first lookup.
void ConfigUpgradeWeapon::OnDataLoaded()
{
    dicIDItemLevelConfig.clear();
    maxLevelById.clear();
    extrapolated_.clear();
}

// A table set on this object takes precedence over the one in the shared registry.
const ConfigUpgradeWeaponLoopInfi* ConfigUpgradeWeapon::LoopTable() const
{
    return loopTable ? loopTable : ConfigManager::instance().configUpgradeWeaponLoopInfi();
}

const ConfigWeapon* ConfigUpgradeWeapon::WeaponTable() const
{
    return weaponTable ? weaponTable : ConfigManager::instance().configItem();
}

// Built once per gun by a scan of all rows. A gun without rows gets an empty map, so it is not
// scanned for again.
const ConfigUpgradeWeapon::LevelMap& ConfigUpgradeWeapon::LevelsOf(int32_t idItem) const
{
    auto it = dicIDItemLevelConfig.find(idItem);
    if (it != dicIDItemLevelConfig.end())
        return it->second;
    LevelMap& levels = dicIDItemLevelConfig[idItem];
    // A later row of the same level replaces an earlier one.
    for (const UpgradeWeaponRecord& row : records)
        if (row.idItem == idItem)
            levels[row.level] = &row;
    return levels;
}

// Scans the rows instead of taking the highest key of LevelsOf, because that map also receives the
// levels made by GetConfigByIdLevel and would move the starting point of the growth. A gun without
// rows gives 0.
int32_t ConfigUpgradeWeapon::GetMaxLevelByIdConfig(int32_t idItem) const
{
    auto it = maxLevelById.find(idItem);
    if (it != maxLevelById.end())
        return it->second;
    int32_t best = 0;
    bool any = false;
    for (const UpgradeWeaponRecord& row : records) {
        if (row.idItem == idItem) {
            best = any ? std::max(best, row.level) : row.level;
            any = true;
        }
    }
    maxLevelById.emplace(idItem, best);
    return best;
}

// The same fixed limit for every gun, independent of the rows listed for it.
int32_t ConfigUpgradeWeapon::GetConfigLevelMaxById(int32_t /*idItem*/) const
{
    return KDefine::MAX_GUN_LEVEL;
}

// Returns the listed or already made row, else makes one from the last listed row and the gun's
// growth row. Null for an id of 0 or less, a gun without rows, or a gun without a growth row.
const UpgradeWeaponRecord* ConfigUpgradeWeapon::GetConfigByIdLevel(int32_t idItem, int32_t level) const
{
    if (idItem <= 0)
        return nullptr;
    const LevelMap& levels = LevelsOf(idItem);
    auto found = levels.find(level);
    if (found != levels.end())
        return found->second;

    const int32_t last = GetMaxLevelByIdConfig(idItem);
    auto lastRow = levels.find(last);
    if (lastRow == levels.end())
        return nullptr;
    const ConfigUpgradeWeaponLoopInfi* loops = LoopTable();
    const UpgradeWeaponLoopInfiRecord* growth = loops ? loops->GetConfigByID(idItem) : nullptr;
    if (!growth)
        return nullptr;

    // Everything in 64 bits: a far level must not overflow. A value past the 32-bit range is
    // stored as 2147483647, which also marks a price that can never be paid.
    const int64_t d = static_cast<int64_t>(level) - last;
    UpgradeWeaponRecord copy = lastRow->second->Clone();
    copy.level = level;

    const int64_t price = copy.price + static_cast<int64_t>(growth->price) * d;
    copy.price = (price < 0 || price > kInt32Max) ? static_cast<int32_t>(kInt32Max) : static_cast<int32_t>(price);

    // A damage past the range is capped; a damage below 0 (a shrinking growth row) is held at 0
    // rather than kept negative, and either way that level cannot be bought.
    const int64_t damage = copy.damage + d * growth->damage;
    if (damage < 0 || damage > kInt32Max) {
        copy.price = static_cast<int32_t>(kInt32Max);
        copy.damage = damage < 0 ? 0 : static_cast<int32_t>(kInt32Max);
    } else {
        copy.damage = static_cast<int32_t>(damage);
    }

    // The first param4 levels past the table raise no rank lock, but only if param3 is set.
    const int64_t freeLevels = growth->param3 != 0 ? growth->param4 : 0;
    if (d - freeLevels > 0) {
        // One step of param1 for every started group of param2 levels. With param1 2, param2 5 and
        // 3 free levels, d = 3 adds nothing, d = 4 to 8 adds 2, and d = 9 adds 4.
        const int64_t steps = growth->param2 != 0 ? (d - freeLevels - 1) / growth->param2 + 1 : 0;
        copy.lockUpByRank = ClampToInt32(copy.lockUpByRank + static_cast<int64_t>(growth->param1) * steps);
    }

    const int64_t shots = copy.SoLuongDanTangOH100 + d * growth->SoLuongDanTangOH100;
    copy.SoLuongDanTangOH100 =
        (shots < 0 || shots > kInt32Max) ? static_cast<int32_t>(kInt32Max) : static_cast<int32_t>(shots);

    const int64_t repairRaise = d * growth->GiaSuaSungOH100;
    // A negative raise goes straight to the maximum, so the sum below never subtracts from the
    // unsigned cost.
    if (repairRaise < 0) {
        copy.GiaSuaSungOH100 = static_cast<uint32_t>(kInt32Max);
    } else {
        const int64_t repair = static_cast<int64_t>(copy.GiaSuaSungOH100) + repairRaise;
        copy.GiaSuaSungOH100 = repair > kInt32Max ? static_cast<uint32_t>(kInt32Max) : static_cast<uint32_t>(repair);
    }

    // The map and the callers keep this address, so the container must not move its elements as it
    // grows.
    const UpgradeWeaponRecord* kept = &extrapolated_.emplace_back(std::move(copy));
    // Filed beside the listed levels, so the next request for this level ends at the first lookup.
    dicIDItemLevelConfig[idItem][level] = kept;
    return kept;
}

// Damage per minute over whole cycles of emptying the clip and reloading, scaled by powerRate in
// thousandths. Reload 2000, period 125 and clip 16 make a 4 second cycle, so 15 a minute; damage
// 50 gives 800 a clip and 12000 a minute, and powerRate 500 halves that to 6000.
float ConfigUpgradeWeapon::GetWeaponPower(const UpgradeWeaponRecord& record, const GunStatBonus& bonus) const
{
    const ConfigWeapon* guns = WeaponTable();
    const ItemConfig* gun = guns ? guns->GetConfigByID(record.idItem) : nullptr;
    if (!gun)
        return 0;
    const uint16_t clip = record.clipSize(bonus);
    const float period = static_cast<float>(record.fire_Rate(bonus));
    const float cycle = static_cast<float>(gun->timeReload) / 1000.0f + period / 1000.0f * clip;
    // Written as a negation so that NaN is turned away along with zero and negative cycles.
    if (!(cycle > 0))
        return 0;
    // damage x clip in whole numbers, wide enough not to overflow
    const auto clipDamage = static_cast<float>(static_cast<int64_t>(record.damage) * clip);
    return 60.0f / cycle * clipDamage * (static_cast<float>(gun->powerRate) / 1000.0f);
}

template class GConfigDataTable<UpgradeWeaponRecord>;
