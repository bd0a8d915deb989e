#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Which shot resolver a gun uses and which projectile it spawns (stored in a level row as a byte).
enum class GunType : int32_t
{
    Unknown = 0,
    Normal = 1,
    ShotGun = 2,
    AutoAim = 3,
    MiniGun = 4,
    MiniGrenades = 5,
    Lightning = 6,
    ShockWave = 7,
    Flame = 8,
    Sniper = 9,
    Crossbow = 10,
};

// What a killing hit does to the body part it struck (stored as a byte).
enum class GunEffect : uint8_t
{
    DropPart = 3,
    ExplosePart = 4,
    CritDropPart = 5,
    CritExplosePart = 6,
};

// Skin indices per gun; 0 is the gun's own look. The gun skin table is keyed by the same numbers.
enum class Skin_M1911 : int32_t
{
    GOLD = 1
};
enum class Skin_MP5 : int32_t
{
    GOLD = 1
};
enum class Skin_M3S90 : int32_t
{
    GOLD = 1
};
enum class Skin_P90 : int32_t
{
    GOLD = 1,
    StPATRICK2017 = 2,
    Toxic = 3,
    BORYEONGMUD = 4,
    FIREWORK2017 = 5
};
enum class Skin_MAGNUM : int32_t
{
    HALLOWEEN2016 = 1,
    GOLD = 2,
    EASTER2017 = 3,
    ANNIVERSARY3YEARS = 4,
    CALGARYSTAMPEDE2017 = 5,
    REDLINE = 6,
    BURNINGMAN2017 = 7,
    MIDAUTUMN2017 = 8,
    THANKSGIVING2017 = 9,
};
enum class Skin_XM1014 : int32_t
{
    XMAS2016 = 1,
    GOLD = 2,
    APRILFOOL2017 = 3,
    MEMORIALDAY2017 = 4,
    SUMMER2017 = 5,
    OKTOBERFEST2017 = 6,
    MODERNWAR2017 = 7,
};
enum class Skin_AK47 : int32_t
{
    GOLD = 1,
    REDLINE = 2,
    HALLOWEEN2017 = 3
};
enum class Skin_FLAMETHROWER : int32_t
{
    XMAS2016 = 1,
    MAYDAY2017 = 2,
    LIVINGHELL2017 = 3,
    NAPOLEON2017 = 4
};
enum class Skin_MINIGUN : int32_t
{
    TOXIC2017 = 1,
    CALGARYSTAMPEDE2017 = 2,
    SUMMER2017 = 3,
    NAPOLEON2017 = 4
};
enum class Skin_MGL : int32_t
{
    XMAS2016 = 1,
    MAYDAY2017 = 2,
    LIVINGHELL2017 = 3,
    MIDAUTUMN2017 = 4,
    THANKSGIVING2017 = 5,
};
enum class Skin_AC12 : int32_t
{
    HALLOWEEN2016 = 1,
    StPATRICK2017 = 2,
    EASTER2017 = 3,
    ANNIVERSARY3YEARS = 4,
    BORYEONGMUD = 5,
    FIREWORK2017 = 6,
    MODERNWAR2017 = 8,
};
enum class Skin_SOUNDBREAKER : int32_t
{
    XMAS2016 = 1,
    APRILFOOL2017 = 2,
    MEMORIALDAY2017 = 3,
    BURNINGMAN2017 = 4,
    OKTOBERFEST2017 = 5,
    HALLOWEEN2017 = 6,
};
enum class Skin_McMILANCS5 : int32_t
{
};
enum class Skin_M249 : int32_t
{
};
enum class Skin_LASER : int32_t
{
};
enum class Skin_CROSSBOW001 : int32_t
{
};

// The gun catalogue: names as the weapon table's picture names, the server and gift codes write
// them, and the gun ids.
class GunInfos
{
public:
    static constexpr std::string_view M1911 = "M1911";
    static constexpr std::string_view MP5 = "MP5";
    static constexpr std::string_view M3S90 = "M3S90";
    static constexpr std::string_view P90 = "P90";
    static constexpr std::string_view MAGNUM = "Magnum";
    static constexpr std::string_view XM1014 = "XM1014";
    static constexpr std::string_view AK47 = "AK47";
    static constexpr std::string_view FLAMETHROWER = "FlameThrower";
    static constexpr std::string_view McMILANCS5 = "Mc Milan CS5";
    static constexpr std::string_view M249 = "M249";
    static constexpr std::string_view LASER = "Laser";
    static constexpr std::string_view MINIGUN = "Minigun";
    static constexpr std::string_view MGL = "MGL";
    static constexpr std::string_view AC12 = "AC12";
    static constexpr std::string_view SOUNDBREAKER = "Sound Breaker";
    static constexpr std::string_view SNIPER = "Sniper";
    static constexpr std::string_view CROSSBOW001 = "Crossbow 001";

    // Gun ids; there is no gun 6. Gun 17 is the gun of sniper missions, 18 that of the crossbow
    // event missions.
    enum class GUNID : int32_t
    {
        MP5 = 1,
        M1911 = 2,
        Magnum = 3,
        P90 = 4,
        FlameThrower = 5,
        XM1014 = 7,
        Minigun = 8,
        M3S90 = 9,
        AK47 = 10,
        M249 = 11,
        AC12 = 12,
        MGL = 13,
        Laser = 14,
        McMilanCS5 = 15,
        SoundBreaker = 16,
        Sniper_AWM = 17,
        Crossbow_001 = 18,
    };

    static constexpr int32_t idGunBeginHaveSpecialCashOffer = 8;

    // Gun ids from the weakest to the strongest (the sniper-mission gun 17 is not among them);
    // other screens compare guns by their position here.
    static const std::vector<int32_t>& mapGunIds();

    // The catalogue's name of a gun name as the server writes it ("McMilanCS5", "SoundBreaker").
    static std::string GetCorrectGunName(std::string_view nameFromServer);
    // Exactly one of the 17 names (case-sensitive).
    static bool IsValidGunName(std::string_view name);
};
