#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/time/Clock.h"

// The live-operations settings; validated on entering the game.
class ServerConfigManager
{
public:
    static void ValidateAllPackages() {}

    // --- profile: the special offers the server announces (their purchase flags are saved)
    static inline bool hasSpecialOfferFromServer = false;
    static inline bool hasSpecialOfferForm2FromServer = false;
    static inline std::string currentSpecialOfferCode;
    static inline std::string currentSpecialOfferForm2Code;
    static inline int32_t currentSpecialOfferCodeNumber = 0;
    static inline int32_t currentSpecialOfferForm2CodeNumber = 0;
    // --- end profile: special offers
    // --- battle: the revive's price, its immortality and what it gives
    static inline int32_t battleRespawnPrice = 10;
    static inline int32_t battleRespawnIncreaseDelta = 10;
    static inline int32_t battleRespawnMax = 100;
    static inline float respawnTimeImmortal = 8.0f;
    static inline bool isReSpawnUsingGrenades = false;
    // Revive videos are offered at all; the limits of free and paying players.
    static inline bool IsShowReviveVideoAds = true;
    static inline int32_t limitReviveVideoFreeUser = 3;
    static inline int32_t limitReviveVideoPayUser = 1;
    // Hit effects on zombies take the alien blood colour; on the player only with the second flag.
    static inline bool IsAlienBlood = true;
    static inline bool IsPlayerBeHitAlienBlood = false;
    // --- end battle

    // The server clock in 100-ns ticks as the server-configuration reply gave it; 0 until a reply
    // came. Offline the device's UTC clock stands in (ServerTicksNow).
    static inline int64_t lServerTime = 0;
    // The waits (seconds) before each casino spin video of a run: the n-th video waits entry n,
    // the last entry from then on (reply key 54).
    static inline std::vector<int32_t> adsCasinoRules = {0, 0, 0, 60, 180, 1800};
    // The free-gold table of the map's free-gold video: pairs of a share in percent and the gold
    // it pays (reply key 60).
    static inline std::vector<int32_t> freeGoldAdsRule = {100, 1};
    // The event equipment pack the bank sells the running event's glove in; -1 for none.
    static inline int32_t eventEquipmentPackId = -1;
    static int64_t ServerTicksNow() { return lServerTime > 0 ? lServerTime : engine::Clock::UtcNow().Ticks(); }
};
