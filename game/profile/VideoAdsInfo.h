#pragma once

#include <cstdint>

class ProfileKeyReader;
class ProfileKeyWriter;

// The player's video-ad counters; kept on the device only (the server copy of the profile does
// not carry them). All start at 0. The ad manager caps the placements' counts by the ad-limit
// table and clears them on a new day (the revive count only at a new run).
struct VideoAdsInfo
{
    int32_t adsWorldMap = 0;     // world-map free-gold videos
    int32_t adsSpin = 0;         // casino spin videos
    int32_t adsReSpawn = 0;      // revive videos
    int32_t adsDoubReward = 0;   // win-screen double-reward videos
    int32_t adsFailedBattle = 0; // consolation videos after a lost battle
    // Battles entered since the world-map video offer was last answered; this run only.
    int32_t viewAdsWorldMapCount = 0;
    int32_t viewAdsCount = 0; // rewarded videos finished at any placement

    // The kept counters under their "AI_" keys of the local save (KSystemSaveKeys.cpp); a key
    // the store does not hold leaves its counter as it is.
    void SaveData(ProfileKeyWriter& writer) const;
    void LoadData(ProfileKeyReader& reader);

    bool operator==(const VideoAdsInfo&) const = default;
};
