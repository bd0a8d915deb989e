// The player's rank, rank-quest level, skulls and experience on the central object.
#include <limits>

#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigMoneyHeadShot.h"
#include "game/data/ConfigQuestMission.h"
#include "game/profile/Guns.h"
#include "game/profile/Rank.h"
#include "game/profile/Unlocks.h"
#include "game/ui/TextChangeEff.h"

namespace {

// Players who started before the head-shot table keep the fixed bonus they always had.
constexpr int32_t kLastFixedHeadShotVersion = 7;
constexpr uint16_t kFixedHeadShotGold = 10;

} // namespace

void KSystem::level(int32_t value)
{
    userData.level = value;
    if (const ConfigMoneyHeadShot* headShot = ConfigManager::instance().configMoneyHeadShot()) {
        headShotPlusGold = static_cast<uint8_t>(headShot->GetGoldAtCombo(value));
        if (userData.newUserVersion <= kLastFixedHeadShotVersion)
            headShotPlusGold = kFixedHeadShotGold;
    }
    // While the profile is read or created at start-up, the rank is only stored: the grants and
    // the rank-up notices belong to a rank reached in play.
    const GameState state = gameCurState();
    if (state < GameState::GAME_STATE_LOADING_MAP || state == GameState::GAME_STATE_DOWNLOAD_CDN)
        return;
    AddArmor(*this);
    AutoUnlockInventory(*this);
    if (isReadyToHandleChallengeMode)
        ChallengeModeActiveHandler(*this);
    LevelChange.Invoke();
}

void KSystem::levelQuestMission(int32_t value)
{
    userData.levelQuestMission = value;
    level(value);
}

void KSystem::currSkull(int32_t value)
{
    userData.currSkull = value;
    CurrSkullChange.Invoke();
}

void KSystem::XP(int32_t value)
{
    userData.XP = value;
    XPChange.Invoke();
}

bool CanLevelUp(KSystem& system)
{
    ConfigQuestMission* quests = ConfigManager::instance().configQuestMission();
    const QuestMissionRecord* row = quests ? quests->GetMissionRecord(system.userData.levelQuestMission) : nullptr;
    return row && system.userData.currSkull >= row->numberOfSkull;
}

void UpdateSkull(KSystem& system, int32_t amount, bool invi)
{
    const int64_t sum = static_cast<int64_t>(system.currSkull()) + amount;
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    system.currSkull(static_cast<int32_t>(sum > kMax ? kMax : (sum < kMin ? kMin : sum)));
    TextChangeEff::expAmout = amount;
    if (!invi)
        system.EXPChange.Invoke();
}

void KSystem::IsWin(bool value)
{
    isWin = value;
    if (value)
        isHoldPauseButton = true;
}
