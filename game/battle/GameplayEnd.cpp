// Gameplay: kills, the end of a wave, the challenge objective, and the battle's win or loss.
#include <algorithm>
#include <set>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleScene.h"
#include "game/battle/DeathKeys.h"
#include "game/battle/Gameplay.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigChallengeMode.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/enemies/BattleZombies.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/player/hud/BattleHud.h"
#include "game/offers/Offers.h"
#include "game/player/BattlePlayer.h"
#include "game/quests/progress/KAchievementManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/UIResultControl.h"
#include "game/analytics/TrackingCommon.h"
#include "game/analytics/TrackingManager.h"
#include "game/events/EventGunTrial.h"
#include "game/profile/EventStatics.h"

namespace {

// Boss models whose wave records get a fresh instance when a servant leaves; see the end of
// ZombieDestroyedRecord.
constexpr int32_t kRocky = 9, kButcher = 21, kChief = 23;

// Without a KSystem the battle is treated as a Normal one.
MissionType Kind()
{
    KSystem* system = KSystem::instance();
    return system ? system->missiontype : MissionType::Normal;
}

using battlezombies::Info;

void Achievement(AchievementType type, int32_t idObject)
{
    KAchievementManager::BattleCounter(type, idObject, 1);
}

// These two kinds are not won by reaching totalZombie, and their results are not passed to the
// promo trigger.
bool EndlessOrAR(MissionType kind)
{
    return kind == MissionType::Endless || kind == MissionType::AR;
}

} // namespace

// Searches the current wave before the others, so an instance held by records of two waves
// resolves to the current one. The result points into the wave lists and is good only until those
// lists change. It is null for an empty handle or an instance no record holds.
ZombieSpawned* Gameplay::FindRecord(const engine::Ref<engine::GameObject>& zombie)
{
    if (!zombie)
        return nullptr;
    auto matches = [&zombie](const ZombieSpawned& z) { return z.zombieTrans == zombie; };
    if (GPWave* wave = CurrentWave())
        for (ZombieSpawned& z : wave->zombieList)
            if (matches(z))
                return &z;
    // This pass also compares each wave's boss slot, which the first search leaves out, so a boss
    // of the current wave is found here.
    for (GPWave& wave : gamePlayWaves) {
        for (ZombieSpawned& z : wave.zombieList)
            if (matches(z))
                return &z;
        if (matches(wave.zombileBoss))
            return &wave.zombileBoss;
    }
    return nullptr;
}

// Reached both from the boss's death and from its removal, whichever comes first. Both callers set
// isKilledBoss after this call; setting it before would make the guard skip the achievement and
// the tracking.
void Gameplay::BossAchievements()
{
    if (isKilledBoss)
        return;
    // With one gun fired the kill is credited to that gun, with none to -1. With two or more
    // neither achievement counts, but the kill is still tracked below.
    if (listGunFireInBattle.size() == 1)
        Achievement(AchievementType::KillBossWithGun, listGunFireInBattle.front());
    else if (listGunFireInBattle.empty())
        Achievement(AchievementType::KillBossWithoutGun, -1);
    BattleData::Track("ReportBossKill", "1");
}

void Gameplay::ReallyDead(engine::GameObject* zombie)
{
    if (ZombieSpawned* record = FindRecord(zombie)) {
        ReallyDead(*record);
        return;
    }
    // An instance without a record still counts as a kill. The temporary record carries just the
    // handle, which is enough for the duplicate check and for reading the live zombie.
    ZombieSpawned unknown;
    unknown.zombieTrans = zombie;
    ReallyDead(unknown);
}

void Gameplay::ReallyDead(const ZombieSpawned& zombie)
{
    // A zombie that reports its death twice (an explosion after the killing shot) counts once.
    if (zombie.zombieTrans) {
        // Insert fails when the key is already present, which ends the second report.
        // SpawnZombieServant erases the key when it sends an instance out again, so a reused
        // servant can count once more. A record with no instance has no key and skips this check.
        if (!deathkeys::Insert(deadReported_, DeathKey(zombie.zombieTrans)))
            return;
    }
    ++zombiesKilled;
    const battlezombies::ZombieInfo info = Info(zombie.zombieTrans);
    KSystem* system = KSystem::instance();
    const MissionType kind = Kind();
    if (info.isBossForKills) {
        BossAchievements();
        // Must follow BossAchievements, which does nothing once this is set.
        isKilledBoss = true;
    }
    if ((kind == MissionType::Challenge || UseChallenge) && challengeChecker) {
        ChallengeChecker& checker = *challengeChecker;
        // The live zombie's model wins; the type stored in the record serves when no live zombie
        // can be read.
        const int32_t model = info.exists ? info.model : zombie.zombieType;
        bool counted = false;
        int32_t value = 0;
        if (checker.challengeType == ChallengeType::KillZombieByType && model == checker.killZombieType) {
            value = ++checker.KillZombieByType;
            counted = true;
        } else if (checker.challengeType == ChallengeType::KillAnyZombie ||
                   checker.challengeType == ChallengeType::FindAndKill) {
            value = ++checker.KillZombie;
            counted = true;
        }
        // Other challenge types leave counted false, so a kill neither refreshes the challenge
        // status nor wins the battle for them.
        if (counted) {
            battlehud::UpdateChallengeStatus();
            // Compared after the increment, so the kill that reaches the target wins: with
            // CountTarget 10, the tenth matching kill gives value 10 and 10 <= 10 holds.
            if (checker.CountTarget <= static_cast<float>(value)) {
                StopAllSpawnZombieCoroutine();
                PauseAllZombie();
                // Set before Win, which reads this flag when it decides whether to fetch the win
                // video.
                if (system)
                    system->IsWin(true);
                Win();
            }
        }
    }
    // Boss battles count the living down, the others count the destroyed up. With totalZombie 30,
    // the thirtieth death marks the battle as won, but the results are not opened here: the dead
    // zombie still has to leave the field through ZombieDestroyedRecord.
    if (IsBossBattle()) {
        --currZombieAlive;
    } else {
        ++currentZombieDestroyed;
        if (currentZombieDestroyed >= totalZombie && !EndlessOrAR(kind) && system)
            system->IsWin(true);
    }
}

// The model comes from the live zombie, then from the record, and is 0 when neither is there.
void Gameplay::ZombieDestroyed(engine::GameObject* zombie)
{
    ZombieSpawned* record = FindRecord(zombie);
    const battlezombies::ZombieInfo info = Info(zombie);
    const int32_t model = info.exists ? info.model : (record ? record->zombieType : 0);
    ZombieDestroyedRecord(model, info.isBoss, zombie);
}

void Gameplay::ZombieDestroyed(const ZombieSpawned& zombie)
{
    const battlezombies::ZombieInfo info = Info(zombie.zombieTrans);
    ZombieDestroyedRecord(info.exists ? info.model : zombie.zombieType, info.isBoss, zombie.zombieTrans);
}

// Handles a zombie leaving the field, which is counted apart from its death in ReallyDead. In an
// ordinary battle the last removal closes the wave; in a boss battle the win needs the boss gone
// and no servants left on the field.
void Gameplay::ZombieDestroyedRecord(int32_t model, bool isBoss, const engine::Ref<engine::GameObject>& instance)
{
    --currZombieActive;
    --activeZombieCounts[model];
    if (!IsBossBattle()) {
        GPWave* wave = CurrentWave();
        // An empty field does not end the wave while zombies are still to be released: with
        // remainZombie at 2 and currZombieActive at 0, the battle waits for those two.
        if (wave && wave->remainZombie > 0)
            return;
        if (currZombieActive > 0)
            return;
        // The active count can have dropped below zero, so both counters are put back to zero
        // before the next wave builds on them.
        currZombieActive = 0;
        currZombieAlive = 0;
        ShowGuiCooldown();
        return;
    }
    if (isBoss) {
        BossAchievements();
        // Set after BossAchievements for the same reason as in ReallyDead. From now on the removal
        // of a servant can win the battle in the branch below.
        isKilledBoss = true;
        // From here the battle waits for the servants that can still leave it. One released but
        // never come out (still setting up, or its instance gone back to the pool) would never
        // report its removal and would hold the won battle open: only those on the field count.
        currZombieActive = ServantsOnTheField(instance);
        // No servant is left to report a removal later, so the win has to come from here.
        if (currZombieActive < 1)
            Win();
    } else if (isKilledBoss && currZombieActive < 1) {
        // The boss left earlier and this was the last servant the count was waiting for.
        Win();
    }
    if (gamePlayWaves.empty() || !instance)
        return;
    // From here the removed zombie's place in the last wave is refilled, for three boss models
    // only. Those records need a usable instance if the wave's servants are sent out again.
    GPWave& last = gamePlayWaves.back();
    const int32_t bossModel = last.zombileBoss.zombieType;
    if (bossModel != kRocky && bossModel != kButcher && bossModel != kChief)
        return;
    for (ZombieSpawned& z : last.zombieList) {
        if (z.zombieTrans == instance) {
            ZombieSpawned fresh = SpawnInitZombieType(z.zombieId, z.zombieType);
            // Just the instance and its component are replaced; the record's id, type and other
            // fields stay. The loop then stops at this one record.
            z.zombieTrans = fresh.zombieTrans;
            z.zombieBase = fresh.zombieBase;
            break;
        }
    }
}

// Counts non-boss zombies that are active and have begun, or are about to begin, acting. The
// leaving instance is excluded because it may still be in the pool's list while it reports its
// removal. Without a pool the answer is 0, which lets the boss's removal win at once.
int32_t Gameplay::ServantsOnTheField(const engine::Ref<engine::GameObject>& leaving) const
{
    ZombiePoolManager* pool = ZombiePoolManager::Current();
    if (!pool)
        return 0;
    // A set, so a zombie listed twice in zombiesSpawned counts once. Counted twice, it would leave
    // currZombieActive one too high after it was gone.
    std::set<const ZombieBase*> counted;
    for (const engine::Ref<ZombieBase>& ref : pool->zombiesSpawned) {
        const ZombieBase* z = ref.Get();
        if (!z || z->gameObject() == leaving.Get() || z->isDespawned || !z->gameObject()->activeInHierarchy())
            continue;
        if (Info(z->gameObject()).isBoss)
            continue;
        // Out on the field, or starting on its next step.
        if (z->isStartedAction || z->willStartAction)
            counted.insert(z);
    }
    return static_cast<int32_t>(counted.size());
}

// Uses failedParam as the number of escapes left. Starting at 3, the third escape brings it to 0,
// and the next UpdateChallengeObjective sees a value below 1 and loses the battle.
void Gameplay::ZombieEscape()
{
    if (challengeChecker && challengeChecker->failedCondition == ChallengeFailedCondtion::ZombieEscape)
        --challengeChecker->failedParam;
}

// Runs once per frame from FrameUpdate. It covers the objectives that no kill completes: surviving
// for a time, and losing through escapes.
void Gameplay::UpdateChallengeObjective()
{
    if (!challengeChecker)
        return;
    ChallengeChecker& checker = *challengeChecker;
    KSystem* system = KSystem::instance();
    const bool playerAlive = !battleplayer::IsDead();
    // The timer stops while the player is dead. The test for a positive time also makes the win
    // fire once: after the frame that takes SurviveTime to zero or below, this branch is no longer
    // entered.
    if (checker.challengeType == ChallengeType::Survive && playerAlive && checker.SurviveTime > 0.0f) {
        checker.SurviveTime -= engine::Time::deltaTime();
        battlehud::UpdateChallengeStatus();
        if (checker.SurviveTime <= 0.0f) {
            StopAllSpawnZombieCoroutine();
            PauseAllZombie();
            if (system)
                system->IsWin(true);
            Win();
        }
    }
    // failedParam stays below 1 after the loss, so without showlosegame this block would run again
    // every frame.
    if (checker.failedCondition == ChallengeFailedCondtion::ZombieEscape && checker.failedParam < 1 && !showlosegame) {
        StopAllSpawnZombieCoroutine();
        if (system)
            system->IsWin(false);
        Lose("escape");
    }
}

// True when at least one mission on the player's list leads to a battle with a boss. Win and Lose
// then skip fetching a video. Missions whose battle has no configuration row are passed over.
bool Gameplay::CheckHaveBossMission() const
{
    KSystem* system = KSystem::instance();
    if (!system)
        return false;
    for (const auto& [position, mission] : system->userData.dicMission()) {
        const BattleConfig* row = BattleData::GetConfigByID(mission.battleInfoID, system->missiontype);
        if (row && row->bossID != 0)
            return true;
    }
    return false;
}

// Keeps the length of the current run of challenge battles with the same gun, won or lost. Two
// battles with one gun and a third with another give 1, 2, 1.
void Gameplay::UpdateForChallengeLogs(const std::string& gunName)
{
    KSystem* system = KSystem::instance();
    if (!system || system->missiontype != MissionType::Challenge)
        return;
    if (gunName == system->userData.challengeMode_curGunName) {
        ++system->userData.challengeMode_curbattleCounter;
    } else {
        system->userData.challengeMode_curGunName = gunName;
        system->userData.challengeMode_curbattleCounter = 1;
    }
}

namespace {

// The picture name of the current challenge's gun, or an empty string when the challenge, the
// weapon table or the gun's row is missing.
std::string ChallengeGunName()
{
    const ConfigChallengeModeRecord* challenge = BattleData::GetCurChallenge();
    ConfigWeapon* weapons = ConfigManager::instance().configItem();
    const ItemConfig* gun = challenge && weapons ? weapons->GetConfigByID(challenge->gunid) : nullptr;
    return gun ? gun->picName : std::string();
}

} // namespace

// Several paths can report the same win, so showwingame lets the first through and drops the rest.
// Callers that want the win video fetched must set system->IsWin(true) beforehand.
void Gameplay::Win()
{
    if (showwingame)
        return;
    showwingame = true;
    KSystem* system = KSystem::instance();
    const MissionType kind = Kind();
    if (AdsManager* ads = AdsManager::Existing(); ads && system && system->IsWin() && !CheckHaveBossMission())
        ads->Fetch(AdsManager::MEDIATION_TYPE::REWARDED_VIDEO, AdsManager::MEDIATION_STATE::WINGAME);
    UIResultControl::ShowResults();
    Achievement(AchievementType::FinishMission, -1);
    // A battle without a shot earns no accuracy achievement, whatever IsFullAccuracy holds.
    if (IsShoted && IsFullAccuracy)
        Achievement(AchievementType::Accuracy, -1);
    // Lose stores this id too, so it names the last Normal battle finished, won or lost.
    if (kind == MissionType::Normal && currBattle && system)
        system->crtPassedMissionId = currBattle->battleInfoID;
    if (kind == MissionType::Challenge)
        UpdateForChallengeLogs(ChallengeGunName());
    if (currBattle) {
        TrackingManager::LogGA_WinBattle(BattleData::LocationName(*currBattle), currBattle->battleInfoID);
        TrackingManager::EndMission(TrackingManager::BattleResult::WON);
        if (TrackingManager::isMissionGunTrain())
            TrackingManager::LogFBEndGuntrialBattle(TrackingManager::BattleResult::WON, currBattle->battleInfoID,
                                                    tracking::TrialGunPicture());
        // The last argument is the result: 1 here, 0 in Lose.
        if (!EndlessOrAR(kind) && system)
            UpdateBattleResultForPromoTrigger(*system, system->level(), 1);
    }
    if (kind == MissionType::CrossbowEventTrialBullseye)
        TrackingManager::LogFBLazyEventEndMiniGameBattle(EventStatics::currentMonkeyEventLogName,
                                                         EventStatics::currentMonkeyEventCodeNumer,
                                                         EventGunTrial::CurrentForm(), EventGunTrial::curEventWeek, 0);
}

// Ends the battle once; showlosegame drops later calls. The reason passed in is not used.
void Gameplay::Lose(const std::string&)
{
    if (showlosegame)
        return;
    showlosegame = true;
    KSystem* system = KSystem::instance();
    const MissionType kind = Kind();
    // The camera move and the clearing of stones belong to the player's death. A loss through
    // escaped zombies leaves both alone.
    if (battleplayer::IsDead()) {
        battleplayer::CameraLose();
        battlescene::DestroyAllStones();
    }
    if (AdsManager* ads = AdsManager::Existing(); ads && !CheckHaveBossMission())
        ads->Fetch(AdsManager::MEDIATION_TYPE::REWARDED_VIDEO, AdsManager::MEDIATION_STATE::FAILEDBATTLE);
    UIResultControl::ShowResults();
    if (kind == MissionType::Normal && currBattle && system)
        system->crtPassedMissionId = currBattle->battleInfoID;
    if (kind == MissionType::Challenge)
        UpdateForChallengeLogs(ChallengeGunName());
    if (currBattle) {
        TrackingManager::EndMission(TrackingManager::BattleResult::LOST);
        if (TrackingManager::isMissionGunTrain())
            TrackingManager::LogFBEndGuntrialBattle(TrackingManager::BattleResult::LOST, currBattle->battleInfoID,
                                                    tracking::TrialGunPicture());
        TrackingManager::LogGA_LoseBattle(BattleData::LocationName(*currBattle), currBattle->battleInfoID);
        if (!EndlessOrAR(kind) && system)
            UpdateBattleResultForPromoTrigger(*system, system->level(), 0);
    }
}

// Tells whether this sniper shot finishes the battle's goal. killed is added to the deaths already
// counted: with totalZombie 20, 18 destroyed and 2 killed by the shot, 20 >= 20 holds.
bool Gameplay::ShouldActionLastShotSniper(int32_t killed, const std::vector<ZombieSpawned>& zombies,
                                          const engine::Vector3& hitPoint) const
{
    const engine::Vector3 player = battleplayer::Position();
    // A hit closer than 15 units to the player does not qualify, even when it is the last one.
    if ((hitPoint - player).magnitude() < 15.0f)
        return false;
    const bool sniperGun = battleplayer::GunId() == 17;
    // Challenges with any other goal are judged by the total, like a battle without a challenge.
    if (!challengeChecker || challengeChecker->challengeType != ChallengeType::KillZombieByType)
        return sniperGun && killed + currentZombieDestroyed >= totalZombie;
    int32_t count = 0;
    for (const ZombieSpawned& z : zombies) {
        if (!z.zombieTrans)
            continue;
        const battlezombies::ZombieInfo info = Info(z.zombieTrans);
        // Zombies of other models hit by the same shot do not bring a kill-by-type goal closer.
        if ((info.exists ? info.model : z.zombieType) == challengeChecker->killZombieType)
            ++count;
    }
    // With CountTarget 5, 3 counted so far and 2 matching zombies in this shot, 5 <= 5 makes it
    // the last shot.
    return sniperGun && challengeChecker->CountTarget <= static_cast<float>(challengeChecker->KillZombieByType + count);
}

// A speed of zero freezes a zombie in place. Dead ones are skipped so that they are not stopped
// halfway through dying.
void Gameplay::PauseAllZombie()
{
    for (const engine::Ref<engine::GameObject>& zombie : battlezombies::Spawned()) {
        const battlezombies::ZombieInfo info = Info(zombie);
        if (info.activeInScene && !info.dead)
            battlezombies::SetSlowMotion(zombie, 0.0f);
    }
}

// Undoes PauseAllZombie through each zombie's own ResumeSlowMotion. It does not look at whether
// the zombie is dead, just at whether it is active in the scene.
void Gameplay::ResumeAllZombie()
{
    for (const engine::Ref<engine::GameObject>& zombie : battlezombies::Spawned())
        if (ZombieBase* z = zombie && Info(zombie).activeInScene ? zombie->GetComponent<ZombieBase>() : nullptr)
            z->ResumeSlowMotion();
}
