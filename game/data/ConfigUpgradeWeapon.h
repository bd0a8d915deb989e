#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

class ConfigUpgradeWeaponLoopInfi;
class ConfigWeapon;
struct ItemConfig;
struct WeaponSkinRecord;
struct HandSkinRecord;

// Crosshair layout of a gun level.
enum class eTypeTarget : int32_t
{
    FiveUp = 0,
    FiveUpRight = 1,
    FourUp = 2,
    FourUpRight = 3,
    Eight = 4,
    Nine = 5,
    Crosshair = 6,
};

// A member name in any letter case, or its number.
bool ParseETypeTarget(std::string_view text, eTypeTarget& out);

// What the effective stats of a level row fold in: the skin shown on the gun, the worn glove and
// the battle boosts that are on. The battle fills it from the profile (GunStatBonus::For); the
// row itself never reads the profile, so a change of skin, glove or boost shows at the next read.
struct GunStatBonus
{
    const WeaponSkinRecord* skin = nullptr; // the shown skin (CurrentIndex >= 1), null for the gun's own look
    const HandSkinRecord* glove = nullptr;  // the worn glove; null when none or in a Challenge battle
    bool increaseDamage50 = false;          // boost IncreaseDamage50: +0.5 damage
    bool increaseFireSpeed30 = false;       // boost IncreaseFireSpeed30: +0.3 fire speed
    int32_t ownedLevel = 0;                 // the player's level of the gun, for a skin's buffStarLevel

    // Looks the skin and glove rows up in the registry's tables; allocates nothing once the
    // tables are loaded. `challengeBattle` leaves the glove out.
    static GunStatBonus For(int32_t idItem, int32_t currentSkinIndex, int32_t curHandSkin, bool challengeBattle,
                            bool increaseDamage50, bool increaseFireSpeed30, int32_t ownedLevel);
};

// One gun at one upgrade level.
struct UpgradeWeaponRecord
{
    uint8_t idItem = 0;
    int32_t level = 0;
    int32_t lockUpByRank = 0; // player rank needed for this level
    int32_t damage = 0;       // damage of one bullet
    uint16_t maxClip = 0;
    int32_t price = 0;
    uint8_t priceType = 0; // 2 = cash, other values gold
    uint16_t fireRate = 0; // milliseconds between shots
    float radius = 0;
    float radiusCast = 0;
    uint8_t gunType = 0; // a GunType value
    uint8_t gunEffect = 0;
    uint8_t angle = 0;
    uint8_t bulletCount = 0;
    uint8_t dameTaken = 0;
    uint8_t fatalPercent = 0; // critical-hit chance in percent
    std::string progressShow;
    uint16_t ammoPrice = 0;
    uint8_t ammoPriceType = 0;
    uint8_t alphaUpRadius = 0;
    uint8_t alphaDownRadius = 0;
    bool canHoldBtnToFire = false;
    uint8_t penetrateLimit = 0;
    bool armorPiercing = false;
    float trailSize = 0;
    int32_t ragdollPercent = 100;
    uint8_t ragdollDistance = 0;
    float ragdollForce = 0;
    eTypeTarget typeTarget = eTypeTarget::FiveUp;
    uint8_t spriteCenter = 0;
    uint8_t spriteUp = 0;
    uint8_t upLocalY = 0;
    uint8_t spriteUpRight = 0;
    uint8_t upRightLocalY = 0;
    int32_t SoLuongDanTangOH100 = 100; // gun wear: shots that raise the wear by 100
    uint32_t GiaSuaSungOH100 = 100;    // gun wear: repair price of 100 wear
    int32_t ThoiGianNguoiOH100 = 100;  // gun wear: cooling time that removes 100 wear
    std::string DamageDesOH;           // gun wear: "wear:damage percent" pairs, ";"-separated
    float instantKillOnHeadRate = 0;
    float instantKillOnBodyRate = 0;
    float iceBulletRate = 0;
    float arrowVelocity = 0;
    float arrowSpeedRatio = 0;
    float arrowSize = 0;
    float arrowTrailSize = 0;

    UpgradeWeaponRecord Clone() const { return *this; }

    // Effective stats: the row's value with the skin, glove and boost bonuses (arithmetic with a
    // float operand in 32-bit floats, truncated toward zero).
    uint16_t clipSize(const GunStatBonus& bonus) const;
    uint8_t riticalRate(const GunStatBonus& bonus) const;
    uint16_t fire_Rate(const GunStatBonus& bonus) const;
    float radius_(const GunStatBonus& bonus) const;
    float radius_Cast() const { return radiusCast; }
    int32_t damage_(const GunStatBonus& bonus) const;
    int32_t penetrateLimit_(const GunStatBonus& bonus) const;
    float iceBulletRate_(const GunStatBonus& bonus) const;
};

template <> struct RecordLayout<UpgradeWeaponRecord>
{
    using R = UpgradeWeaponRecord;
    static constexpr int headerLines = 1;
    static constexpr bool skipComments = false;
    static constexpr auto columns = std::make_tuple(
        Column("idItem", &R::idItem, 0), Column("level", &R::level, 0), Column("lockUpByRank", &R::lockUpByRank, 0),
        Column("damage", &R::damage, 0), Column("maxClip", &R::maxClip, 0), Column("price", &R::price, 0),
        Column("priceType", &R::priceType, 0), Column("fireRate", &R::fireRate, 0), Column("radius", &R::radius, 0.0f),
        Column("radiusCast", &R::radiusCast, 0.0f), Column("gunType", &R::gunType, 0),
        Column("gunEffect", &R::gunEffect, 0), Column("angle", &R::angle, 0), Column("bulletCount", &R::bulletCount, 0),
        Column("dameTaken", &R::dameTaken, 0), Column("fatalPercent", &R::fatalPercent, 0),
        Column("progressShow", &R::progressShow), Column("ammoPrice", &R::ammoPrice, 0),
        Column("ammoPriceType", &R::ammoPriceType, 0), Column("alphaUpRadius", &R::alphaUpRadius, 0),
        Column("alphaDownRadius", &R::alphaDownRadius, 0), Column("canHoldBtnToFire", &R::canHoldBtnToFire, false),
        Column("penetrateLimit", &R::penetrateLimit, 0), Column("armorPiercing", &R::armorPiercing, false),
        Column("trailSize", &R::trailSize, 0.0f), Column("ragdollPercent", &R::ragdollPercent, 100),
        Column("ragdollDistance", &R::ragdollDistance, 0), Column("ragdollForce", &R::ragdollForce, 0.0f),
        EnumColumn("typeTarget", &R::typeTarget, &ParseETypeTarget), Column("spriteCenter", &R::spriteCenter, 0),
        Column("spriteUp", &R::spriteUp, 0), Column("upLocalY", &R::upLocalY, 0),
        Column("spriteUpRight", &R::spriteUpRight, 0), Column("upRightLocalY", &R::upRightLocalY, 0),
        Column("SoLuongDanTangOH100", &R::SoLuongDanTangOH100, 100),
        Column("GiaSuaSungOH100", &R::GiaSuaSungOH100, 100u), Column("ThoiGianNguoiOH100", &R::ThoiGianNguoiOH100, 100),
        Column("DamageDesOH", &R::DamageDesOH), Column("instantKillOnHeadRate", &R::instantKillOnHeadRate, 0.0f),
        Column("instantKillOnBodyRate", &R::instantKillOnBodyRate, 0.0f),
        Column("iceBulletRate", &R::iceBulletRate, 0.0f), Column("arrowVelocity", &R::arrowVelocity, 0.0f),
        Column("arrowSpeedRatio", &R::arrowSpeedRatio, 0.0f), Column("arrowSize", &R::arrowSize, 0.0f),
        Column("arrowTrailSize", &R::arrowTrailSize, 0.0f));
};
extern template class GConfigDataTable<UpgradeWeaponRecord>;

// The gun levels, continued without end by the growth rows of ConfigUpgradeWeaponLoopInfi.
class ConfigUpgradeWeapon : public GConfigDataTable<UpgradeWeaponRecord>
{
public:
    ConfigUpgradeWeapon() : GConfigDataTable("ConfigUpgradeItem") {}

    // The gun's row at that level; past the last listed level a row extrapolated once from the
    // last one and the gun's growth row, then kept. Nothing for a gun id <= 0, a gun without
    // rows, or a level past the end of a gun without a growth row. Allocates nothing once the
    // gun's map is built and the level has been asked for.
    const UpgradeWeaponRecord* GetConfigByIdLevel(int32_t idItem, int32_t level) const;
    // Highest level listed for the gun (0 when none).
    int32_t GetMaxLevelByIdConfig(int32_t idItem) const;
    // KDefine::MAX_GUN_LEVEL, for every gun.
    int32_t GetConfigLevelMaxById(int32_t idItem) const;
    // Damage of one clip cycle per minute, scaled by the gun's power factor.
    float GetWeaponPower(const UpgradeWeaponRecord& record, const GunStatBonus& bonus = {}) const;

    // Where the growth and gun rows come from; the registry's tables unless set (tests).
    const ConfigUpgradeWeaponLoopInfi* loopTable = nullptr;
    const ConfigWeapon* weaponTable = nullptr;

protected:
    void OnDataLoaded() override;

private:
    using LevelMap = std::unordered_map<int32_t, const UpgradeWeaponRecord*>;
    const LevelMap& LevelsOf(int32_t idItem) const;
    const ConfigUpgradeWeaponLoopInfi* LoopTable() const;
    const ConfigWeapon* WeaponTable() const;

    // gun id -> level -> row (listed and extrapolated), built per gun on its first request
    mutable std::unordered_map<int32_t, LevelMap> dicIDItemLevelConfig;
    // gun id -> highest listed level
    mutable std::unordered_map<int32_t, int32_t> maxLevelById;
    // the extrapolated rows; a deque keeps their addresses
    mutable std::deque<UpgradeWeaponRecord> extrapolated_;
};
