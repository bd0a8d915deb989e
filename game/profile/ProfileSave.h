#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "game/profile/MisssionInfo.h"

class KSystem;
namespace engine {
struct SaveResult;
} // namespace engine

// Saving, loading and resetting the profile (game/profile/KSystemSave.cpp, KSystemSaveKeys.cpp).
// The guarded save every feature calls after a change (and the life-cycle on pause): writes
// the profile when isGameResourceChanged is set, never during the first tutorial, before the
// requirement check or after a failed start-up load; pushes it to the game server when the
// player is synchronised and signed in. Clears the changed flag once past the first two guards.
void SaveGame(KSystem& system);
bool LoadGame(KSystem& system);
// Every profile key of the store (LoadGameLocal and SaveGameLocal run these): the save is one
// store transaction; the load reads each key on its own. A key that does not read plays with
// its default, and the saves leave its stored value as it is until the game changes that
// field (the store file is copied aside before that first change); the player is told once.
// SaveGameLocalKeys is false when refused or not written.
bool LoadGameLocalKeys(KSystem& system);
bool SaveGameLocalKeys(KSystem& system);
// A save that failed, also one written in the background (the program hands those over):
// the changes stay pending for the next save, and the player is told once per run, with
// the cause. A store that is never written (a newer version's file) is no failure here.
void OnProfileSaveFailed(KSystem& system, const engine::SaveResult& result);
// Deletes every profile key, forgets the open missions, restores the new player's defaults
// and saves them.
void ClearDataLocal(KSystem& system);
inline void ClearData(KSystem& system)
{
    ClearDataLocal(system);
}
void InitGameData(KSystem& system);
void OnChangeAllData(KSystem& system);
inline void CalculatorUserType() {}
void ResetTimeChallengeForLogger(KSystem& system);
// Boost histories (by BoostItems value) of the four unlimited boosts.
void LoadBoostItemToTracker(KSystem& system, std::string_view from);
void SetValueBoostItemToTracker(KSystem& system, int32_t boost, std::string_view fromfeature, int32_t valuetoset);
void CheckProblemBoostItemWhenLocalSave(KSystem& system);
// Progress of the current timed event and of the crossbow mini-event, by their key names.
void LoadEventDataInfos(KSystem& system);
void LoadMiniEventData(KSystem& system, std::string_view name);
// The gift-code lock as a wall-clock time (ticks), so it survives a restart; 0 when unlocked.
int64_t GiftCodeLockEndTicks(const KSystem& system);
void SetGiftCodeLockEndTicks(KSystem& system, int64_t ticks);

// The stored open missions (game/profile/KSystemProfile.cpp).
// The open missions stored under `key` as "key|battle|icon|position|" per mission; nothing
// when the store lacks the key, an empty map for an empty text. Each mission's position is
// checked against the battle table and is its key. A malformed text (a piece that is not a
// number or does not fit: battle above 65535, icon or position above 255) logs and gives an
// empty map.
std::optional<std::map<int32_t, MisssionInfo>> LoadMission(std::string_view key);
void SaveMission(std::string_view key, const std::map<int32_t, MisssionInfo>& missions);
