// The current challenge of every challenge gun, and the questions about the selected challenge.
#include "game/map/Challenge.h"

#include "engine/log/Log.h"
#include "game/core/KDefine.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigChallengeMission.h"
#include "game/data/ConfigChallengeMode.h"
#include "game/data/ConfigManager.h"
#include "game/enemies/ZombieBase.h"

namespace {

// May be null, so each caller checks it before use.
ConfigChallengeMode* Modes()
{
    return ConfigManager::instance().configChallengeMode();
}

} // namespace

bool CM_SwitchedOff(const KSystem& system)
{
    // A player without the entry counts as switched on; only the exact value "off" disables the
    // mode.
    const auto it = system.userData.abTestingInfo.find("ChallengeMode");
    return it != system.userData.abTestingInfo.end() && it->second == "off";
}

bool CM_IsActive(const KSystem& system)
{
    return !CM_SwitchedOff(system) && system.userData.level >= KDefine::LEVEL_UNLOCK_CHALLENGE_MODE;
}

// Follows the gun's saved mission ID to its mode row, and that row's challengeid to the objective
// that holds the type and count. A break anywhere in this chain gives an empty text, but only a
// gun without a mission is logged.
std::string GetChallengeMissionDes(const KSystem& system, int32_t gunId)
{
    const int32_t current = GetCurrentChallengeMissionId(system, gunId);
    if (current < 0) {
        engine::Log::Info("No challenge mission for gunid = {}", gunId);
        return "";
    }
    ConfigChallengeMode* modes = Modes();
    const ConfigChallengeModeRecord* row = modes ? modes->GetConfigByID(current) : nullptr;
    ConfigChallengeMission* objectives = ConfigManager::instance().configChallengeMission();
    const ConfigChallengeMissionRecord* objective =
        row && objectives ? objectives->GetConfigByID(row->challengeid) : nullptr;
    if (!objective)
        return "";
    // Type 1 has a fixed text, type 2 inserts the count, and type 3 inserts the count first and
    // then the zombie's name, so the strings' placeholders must keep that order.
    switch (objective->challengetype) {
    case 1:
        return KUtil::GetString(5317);
    case 2:
        return KUtil::FormatComposite(KUtil::GetString(5318), {std::to_string(objective->count)});
    case 3: {
        const std::string zombie = KUtil::GetString(ZombieBase::GetStringNameId(objective->zombie));
        return KUtil::FormatComposite(KUtil::GetString(5322), {std::to_string(objective->count), zombie});
    }
    default:
        return "";
    }
}

// Looks up the selected challenge, not the mission saved for a gun. The result is null when the
// table is absent or the selection matches no row; the reward, star and health questions below
// then answer 0.
const ConfigChallengeModeRecord* GetCurChallenge(const KSystem& system)
{
    ConfigChallengeMode* modes = Modes();
    return modes ? modes->GetConfigByID(system.curChallengeSelect) : nullptr;
}

// The difficulty comes from the caller, so a screen can ask about one that is not selected. An
// unknown difficulty gives 0, the same answer as no selected challenge.
int32_t GetCurPieceNum(const KSystem& system, ChallengeDif dif)
{
    const ConfigChallengeModeRecord* row = GetCurChallenge(system);
    if (!row)
        return 0;
    switch (dif) {
    case ChallengeDif::Easy:
        return row->reward_easy;
    case ChallengeDif::Normal:
        return row->reward_normal;
    case ChallengeDif::Hard:
        return row->reward_hard;
    case ChallengeDif::NightMare:
        return row->reward_nightmare;
    default:
        return 0;
    }
}

int32_t GetDiffStar(const KSystem& system, ChallengeDif dif)
{
    const ConfigChallengeModeRecord* row = GetCurChallenge(system);
    if (!row)
        return 0;
    switch (dif) {
    case ChallengeDif::Easy:
        return row->star_easy;
    case ChallengeDif::Normal:
        return row->star_normal;
    case ChallengeDif::Hard:
        return row->star_hard;
    case ChallengeDif::NightMare:
        return row->star_nightmare;
    default:
        return 0;
    }
}

// Unlike the piece and star counts, this uses the difficulty stored in the system, so both
// curChallengeSelect and curChallengeDiffSelect must be set before the call.
int32_t GetCurChallengeBiasHealth(const KSystem& system)
{
    const ConfigChallengeModeRecord* row = GetCurChallenge(system);
    if (!row)
        return 0;
    switch (system.curChallengeDiffSelect) {
    case ChallengeDif::Easy:
        return row->healthbias_easy;
    case ChallengeDif::Normal:
        return row->healthbias_normal;
    case ChallengeDif::Hard:
        return row->healthbias_hard;
    case ChallengeDif::NightMare:
        return row->healthbias_nightmare;
    default:
        return 0;
    }
}

// Draws a new mission for one gun, passing the current one so that the draw can avoid it. Only the
// saved mission changes; curChallengeSelect keeps its old value.
void CreateChallengeMission(KSystem& system, int32_t gunId)
{
    ConfigChallengeMode* modes = Modes();
    if (!modes)
        return;
    const int32_t current = GetCurrentChallengeMissionId(system, gunId);
    // A draw with no candidate row (none for the gun, or only the current one) keeps what the gun has.
    if (const ConfigChallengeModeRecord* row = modes->RandomChallengeMission(gunId, current))
        system.userData.challengeMode_missions[gunId] = row->ID;
}

// Redraws for every gun in the unlocked list and overwrites what was saved. Passing -1, the value
// for no current mission, excludes nothing, so a gun can draw the same mission again.
void CreateChallengeMission(KSystem& system)
{
    ConfigChallengeMode* modes = Modes();
    if (!modes)
        return;
    for (int gun : KDefine::GunChallengModeUnlocked)
        if (const ConfigChallengeModeRecord* row = modes->RandomChallengeMission(gun, -1))
            system.userData.challengeMode_missions[gun] = row->ID;
}

// Fills gaps without disturbing valid progress, so a repeated call leaves good entries as they
// are.
void CreateMissingChallengeMission(KSystem& system)
{
    ConfigChallengeMode* modes = Modes();
    if (!modes)
        return;
    for (int gun : KDefine::GunChallengModeUnlocked) {
        auto it = system.userData.challengeMode_missions.find(gun);
        if (it != system.userData.challengeMode_missions.end()) {
            const ConfigChallengeModeRecord* row = modes->GetConfigByID(it->second);
            // A saved ID is kept only if its row still exists and belongs to this gun. If gun 7
            // has mission 12 saved but row 12 is for gun 9, gun 7 draws again; should that draw
            // find nothing, the old entry stays.
            if (row && row->gunid == gun)
                continue;
        }
        if (const ConfigChallengeModeRecord* row = modes->RandomChallengeMission(gun, -1))
            system.userData.challengeMode_missions[gun] = row->ID;
    }
}

// Returns -1 for a gun with no saved mission. The ID is not checked against the table, so callers
// must still handle a missing row.
int32_t GetCurrentChallengeMissionId(const KSystem& system, int32_t gunId)
{
    auto it = system.userData.challengeMode_missions.find(gunId);
    return it == system.userData.challengeMode_missions.end() ? -1 : it->second;
}

void CheatNextChallengeMission(KSystem& system, int32_t gunId)
{
    if (ConfigChallengeMode* modes = Modes()) {
        const int32_t next = modes->GetNextChallengeMission(gunId, GetCurrentChallengeMissionId(system, gunId));
        // A result of 0 or less leaves both values untouched. Otherwise the saved mission and the
        // selection change together, so that GetCurChallenge answers for the same row as the gun's
        // mission.
        if (next > 0) {
            system.userData.challengeMode_missions[gunId] = next;
            system.curChallengeSelect = next;
        }
    }
}

// Steps the other way under the same rule: the gun's mission and the selection move together or
// not at all.
void CheatPreChallengeMission(KSystem& system, int32_t gunId)
{
    if (ConfigChallengeMode* modes = Modes()) {
        const int32_t previous = modes->GetPreChallengeMission(gunId, GetCurrentChallengeMissionId(system, gunId));
        if (previous > 0) {
            system.userData.challengeMode_missions[gunId] = previous;
            system.curChallengeSelect = previous;
        }
    }
}
