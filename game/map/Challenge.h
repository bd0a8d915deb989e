#pragma once

#include <cstdint>
#include <string>

#include "game/data/ChallengeDif.h"

class KSystem;
struct ConfigChallengeModeRecord;

// Challenge mode on the world map: whether it is open to the player, the current challenge of
// every challenge gun (userData.challengeMode_missions) and the questions about the selected one
// (curChallengeSelect, curChallengeDiffSelect).
// The player's A/B group has the mode switched off, whatever the rank.
bool CM_SwitchedOff(const KSystem& system);
bool CM_IsActive(const KSystem& system);
// The objective text of the gun's current challenge; empty when the gun has none.
std::string GetChallengeMissionDes(const KSystem& system, int32_t gunId);
const ConfigChallengeModeRecord* GetCurChallenge(const KSystem& system);
int32_t GetCurPieceNum(const KSystem& system, ChallengeDif dif);
int32_t GetDiffStar(const KSystem& system, ChallengeDif dif);
int32_t GetCurChallengeBiasHealth(const KSystem& system);
void CreateChallengeMission(KSystem& system, int32_t gunId);
void CreateChallengeMission(KSystem& system);
void CreateMissingChallengeMission(KSystem& system);
// -1 when the gun has no current challenge.
int32_t GetCurrentChallengeMissionId(const KSystem& system, int32_t gunId);
void CheatNextChallengeMission(KSystem& system, int32_t gunId);
void CheatPreChallengeMission(KSystem& system, int32_t gunId);
