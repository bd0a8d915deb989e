/*
 * Holds the fixed gun order and checks or translates gun names by exact, case-sensitive
 * comparison.
 */
#include "game/player/GunInfos.h"

#include <array>

const std::vector<int32_t>& GunInfos::mapGunIds()
{
    static const std::vector<int32_t> ids = {2, 1, 9, 4, 3, 7, 10, 5, 15, 11, 14, 8, 13, 12, 16, 18};
    return ids;
}

std::string GunInfos::GetCorrectGunName(std::string_view nameFromServer)
{
    // "McMilanCS5" becomes "Mc Milan CS5"; a name other than these two comes back unchanged, even
    // an unknown one, so IsValidGunName is still needed.
    if (nameFromServer == "McMilanCS5")
        return std::string(McMILANCS5);
    if (nameFromServer == "SoundBreaker")
        return std::string(SOUNDBREAKER);
    return std::string(nameFromServer);
}

bool GunInfos::IsValidGunName(std::string_view name)
{
    static constexpr std::array<std::string_view, 17> names = {
        M1911, MP5,   M3S90,   P90, MAGNUM, XM1014,       AK47,   FLAMETHROWER, McMILANCS5,
        M249,  LASER, MINIGUN, MGL, AC12,   SOUNDBREAKER, SNIPER, CROSSBOW001};
    for (std::string_view known : names)
        if (known == name)
            return true;
    return false;
}
