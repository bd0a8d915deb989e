#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"

class KSystem;
namespace engine {
class Atlas;
}

// Unlocks of guns, skins and gloves, and the skin pictures' downloads
// (game/profile/KSystemUnlocks.cpp).
void UnlockItemGun(KSystem& system, int32_t idGun);
// A gun (with ten clips when new) and, when skin is not 0, that whole skin shown.
void UnlockGunByEvent(KSystem& system, int32_t idGun, int32_t skin);
void UnlockGunByEvent(KSystem& system, std::string_view picName, int32_t skin);
void UnlockGunSkinOnly(KSystem& system, std::string_view picName, int32_t skin);
void AddSkinPart(KSystem& system, int32_t gunid, int32_t skinid, int32_t number, bool invi = false);
int32_t GetCurrentSkinPiece(const KSystem& system, std::string_view gunName, int32_t skinIdx);
void UnlockGlove(KSystem& system, std::string_view glovename);
void UnlockGlove(KSystem& system, int32_t gloveid);
// Whether the player owns the glove of that picture name (the default glove always).
bool IsOwnGlove(const KSystem& system, std::string_view glovename);
inline void ForceUnlockHalloween2017Gloves(KSystem& system)
{
    UnlockGlove(system, 1);
}
inline void ForceUnlockNoel2017Gloves(KSystem& system)
{
    UnlockGlove(system, 2);
}
int32_t GetHandGlove(const KSystem& system);
std::string GetGloveName(const KSystem& system, int32_t glovesId);
// Adds the guns that open at the current rank to the system's gunsToAnnounce.
void AutoUnlockInventory(KSystem& system);
void ChallengeModeActiveHandler(KSystem& system);

// Skin picture downloads.
// Starts the download of a skin's picture bundle unless it is cached or already on its way.
// When nothing is started, failureCallback (if any) gets 0 while a download of that skin runs,
// else 1 (already cached, or offline and not silent without a held bundle).
void RequestDownloadSkinFromCDN(KSystem& system, const std::string& spriteName, std::function<void()> successCallback,
                                std::function<void(int32_t)> failureCallback, bool silentDownload = false);
// Waits for the bundle "<spriteName without white space>.kxobj", keeps its atlas, then calls
// successCallback, or failureCallback(-1) when the bundle or its atlas cannot be loaded.
engine::Routine DownloadSkin(KSystem& system, std::string spriteName, std::function<void()> successCallback,
                             std::function<void(int32_t)> failureCallback);
bool IsSkinInCache(std::string_view spriteName);
std::shared_ptr<const engine::Atlas> GetAtlasFromCDN(std::string_view spriteName);
