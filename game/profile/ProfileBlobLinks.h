#pragma once

// The profile blob's links to the game around the profile: the central object's own values that
// the blob carries, the weapon table's default skins, and what a whole read hands back to the
// central object. They are kept apart from the codec (UserDataBlob.cpp) so that the codec builds
// and runs on its own: the fuzz build links stand-ins for a game with no central object and no
// tables (fuzz/ProfileBlobWorld.cpp).

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "game/shop/SkinData.h"

class UserData;

// What a blob read leaves for the central object, applied only once the whole blob has read.
struct ProfileBlobEffects
{
    std::optional<int32_t> level;
    int64_t lastplayinglocaltime = -1;
    std::optional<int32_t> playingSession;
    std::optional<int32_t> curPromoRepeat;
    bool firstPurchaseSignal = false;
};

namespace ProfileBlobLinks {

// The central object's last-playing local time; the profile's own when there is no central object.
int64_t LastPlayingTime(const UserData& profile);
// The central object's play-session number; 0 when there is none.
int32_t PlayingSession();
// Makes `skins` every gun of the weapon table with its default skin, as InitDefaultGunSkin
// gives them (none without a central object). A gun already there is reset where it stands: a
// read of the blob starts from the defaults every time, and would otherwise build the whole map
// again and free the one it replaces.
void ResetToDefaultGunSkins(std::map<std::string, SkinData>& skins);
// Hands a whole read over: the starter-offer cycle and the first-purchase signal, then the level,
// last-playing time, session and boost history to the central object when `profile` is its
// profile; any other record keeps the level itself.
void Apply(UserData& profile, const ProfileBlobEffects& effects);

} // namespace ProfileBlobLinks
