// Gameplay: the wave loop (normal and boss waves, both spawn schemes) and the endless and AR
// blocks of waves.
#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/device/DeviceSettings.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/analytics/TrackingManager.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleScene.h"
#include "game/battle/DeathKeys.h"
#include "game/battle/Gameplay.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigMissionARBiasHealth.h"
#include "game/data/ConfigMissionEndlessBiasHealth.h"
#include "game/enemies/BattleZombies.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/events/LazyEventController.h"
#include "game/player/hud/BattleHud.h"
#include "game/player/BattlePlayer.h"
#include "game/profile/Guns.h"
#include "game/tutorial/KTutorialManager.h"

namespace {

// Zombie models the wave rules name.
constexpr int32_t kHomeless = 1, kCrawlCeiling = 6, kRocky = 9, kDog = 13, kMachinist = 14, kDesmodus = 15, kVenom = 16,
                  kPoliceman = 17, kBoomer = 18, kTroll = 19, kToad = 20, kButcher = 21, kScientist = 22, kChief = 23,
                  kQueen = 24, kGiantSnake = 25, kSinger = 26, kSailor = 27;
// Appearance types.
constexpr int32_t kAppearNormal = 0, kAppearJump = 3, kJumpWindow1 = 5, kJumpWindow4 = 8;

// Without a KSystem the battle counts as a Normal mission, so the mission checks below need no
// null test of their own.
MissionType Kind()
{
    KSystem* system = KSystem::instance();
    return system ? system->missiontype : MissionType::Normal;
}

bool IsCrossbowTargetKind(MissionType kind)
{
    return kind == MissionType::CrossbowEventTrialTarget || kind == MissionType::CrossbowEventTrialBullseye;
}

// A missing KSystem reads as not started, so the wave and spawn routines that poll this each frame
// keep waiting instead of running early.
bool GameStarted()
{
    KSystem* system = KSystem::instance();
    return system && system->isGameStarted;
}

void Alert(float time, const std::string& text, int32_t size)
{
    battlehud::ActiveAlert(time, text, size, "FF0000", 100);
}

} // namespace

void Gameplay::ClearCurSpawnedZombie()
{
    curSpawnedZombie = NewModelMap();
}

// Takes an instance from the pool and returns a record holding only the id, the model and the two
// references. Speed, action, spawn point and score stay at their defaults, so callers copy over
// the references or fill in the rest themselves.
ZombieSpawned Gameplay::SpawnInitZombieType(int32_t id, int32_t model)
{
    float bias = currBattle ? currBattle->biasHealthZombie : 1.0f;
    switch (Kind()) {
    case MissionType::Challenge:
        // Challenge adds to the battle's own bias, while the three cases below replace it. With a
        // battle bias of 1.5 and a ChallengeBiasHealth of 1 the zombie gets 2.5.
        bias += static_cast<float>(ChallengeBiasHealth);
        break;
    case MissionType::Endless:
        bias = CurrEndlessBiasHealth;
        break;
    case MissionType::AR:
        bias = CurrARBiasHealth;
        break;
    case MissionType::Frankenstein:
        bias = static_cast<float>(LazyEventController::GetZombieBiasHealthBattleFrankenstein());
        break;
    default:
        break;
    }
    ZombieSpawned record;
    record.zombieId = id;
    record.zombieType = model;
    const battlezombies::PooledZombie pooled = battlezombies::Spawn(model, id, bias);
    record.zombieTrans = pooled.trans;
    record.zombieBase = pooled.base;
    return record;
}

// Turns the index lists of each wave from fromWave on into spawnable records. Instances are taken
// from the pool in advance only up to an allowance per model, and later records stay without one
// until SpawnZombie needs it. Callers reset curSpawnedZombie first, because the allowance is
// measured against it.
void Gameplay::BuildWaveRecords(size_t fromWave, bool bossRules)
{
    for (size_t w = fromWave; w < gamePlayWaves.size(); ++w) {
        GPWave& wave = gamePlayWaves[w];
        wave.zombieList.clear();
        // The timed entries are used only when they match the index list one to one, since both
        // are read with the same i below. On a mismatch, and under boss rules, the plain index and
        // spawn point lists decide.
        const bool fromTimes = !bossRules && UseSpawnZombieV2 && wave.zombies.size() == wave.zombieIndexList.size();
        for (size_t i = 0; i < wave.zombieIndexList.size(); ++i) {
            const int32_t n = fromTimes ? wave.zombies[i].index : wave.zombieIndexList[i];
            // A negative index becomes a huge unsigned value here, so the single upper bound check
            // also rejects it and row stays null.
            const size_t at = static_cast<size_t>(n);
            const ZombieRecord* row = at < listZombieBattle.size() ? listZombieBattle[at] : nullptr;
            ZombieSpawned z;
            if (row) {
                const int32_t model = row->zombieType;
                // Kept corpses still occupy instances, so normal waves may take that many more.
                // With a maximum of 3 and one corpse, four records of the model get an instance
                // now and the fifth is left empty.
                const int32_t allowance = maxSpawnZombie[model] + (bossRules ? 0 : num_corpses[model]);
                if (curSpawnedZombie[model] < allowance) {
                    ZombieSpawned pooled = SpawnInitZombieType(row->zombieId, model);
                    z.zombieTrans = pooled.zombieTrans;
                    z.zombieBase = pooled.zombieBase;
                    ++curSpawnedZombie[model];
                }
                z.zombieId = row->zombieId;
                z.zombieType = model;
            }
            z.spawnPointIndex = fromTimes ? wave.zombies[i].spawnPoint : wave.zombieSpawnPointList[i];
            // One size check covers all the listZombie lists, so they must be kept the same length
            // as listZombieMoveSpeed. An index beyond them leaves the record's default values.
            if (at < listZombieMoveSpeed.size()) {
                z.zombieMoveSpeed = listZombieMoveSpeed[at];
                z.zombieAction = listZombieAction[at];
                z.spawnImmediately = listZombieSpawnImmediatelyCheck[at] == 1;
                z.highlightColor = listZombieHighligh[at];
                z.baseScore = listZombieBaseScore[at];
                z.isBonus = listZombieIsBonus[at];
            }
            // A record is added even when its row is missing, because position i in zombieList
            // must stay equal to position i in zombieIndexList and zombies. The spawn routines
            // rely on that.
            wave.zombieList.push_back(std::move(z));
            ++totalZombie;
        }
    }
}

void Gameplay::LoadWaveNormal()
{
    if (IsCrossbowTargetKind(Kind()))
        return;
    totalZombie = 0;
    ClearCurSpawnedZombie();
    BuildWaveRecords(0, false);
}

// Prepares the boss once, copies its record into every wave, then builds the escorts. The boss is
// counted neither in totalZombie nor in curSpawnedZombie.
void Gameplay::LoadWaveBoss()
{
    if (IsCrossbowTargetKind(Kind()))
        return;
    totalZombie = 0;
    const ConfigZombie* zombies = BattleData::GetConfigZombie();
    const ZombieRecord* row = zombies && currBattle ? zombies->GetZombieRecord(currBattle->bossID) : nullptr;
    ZombieSpawned boss;
    if (row) {
        boss = SpawnInitZombieType(row->zombieId, row->zombieType);
        boss.zombieMoveSpeed = row->zombieType == kChief ? 0.4f : 1.0f;
        boss.spawnPointIndex = 0;
    }
    for (GPWave& wave : gamePlayWaves)
        wave.zombileBoss = boss;
    BuildWaveRecords(0, true);
}

// The pointer refers into gamePlayWaves, which grows when an endless or AR block is added, so it
// must not be kept across a wait.
GPWave* Gameplay::CurrentWave()
{
    if (currWaveBattle < 0 || currWaveBattle >= static_cast<int32_t>(gamePlayWaves.size()))
        return nullptr;
    return &gamePlayWaves[static_cast<size_t>(currWaveBattle)];
}

// Moves on to the next wave, or ends the run of waves when none is left. An endless or AR mission
// then loads another block, and other missions are won.
void Gameplay::ShowGuiCooldown()
{
    const MissionType kind = Kind();
    if (IsCrossbowTargetKind(kind))
        return;
    KSystem* system = KSystem::instance();
    // A boss battle goes straight to its last wave, so calling this again leaves the index there.
    // Otherwise the index moves up by one: with 5 waves, going from 4 to 5 meets the end condition
    // below.
    currWaveBattle = IsBossBattle() ? numberWaveBattle - 1 : currWaveBattle + 1;
    if (currWaveBattle >= numberWaveBattle) {
        if (kind == MissionType::Endless) {
            CDebug::Log("Show wave reward pop-up");
            isLoadingEndlessWave = true;
            battlehud::ShowWaveBonus(currWaveBattle);
            battleplayer::ShowTargetPanel(false);
            const int32_t best = system ? system->userData.CurrentBonusEndlessWave : 0;
            // The short pause is for a wave beyond the player's best, up to 45. With a best of 10,
            // wave 11 waits 1 second, while waves 10 and 46 wait 3.5.
            const float pause = currWaveBattle > best && currWaveBattle <= 45 ? 1.0f : 3.5f;
            StartRoutine(LoadNextEndlessWave(pause));
        } else if (kind == MissionType::AR) {
            isLoadingARWave = true;
            StartRoutine(LoadNextARWave(1.0f));
        } else {
            if (challengeChecker && challengeChecker->challengeType == ChallengeType::KillZombieAsMostAsPossible &&
                system)
                system->IsWin(true);
            Win();
        }
        return;
    }
    // A battle that is already won starts no further wave.
    if (!system || !system->IsWin())
        EndGuiCooldown(currBattle ? currBattle->timeRelaxPerWave : 0.0f);
}

void Gameplay::EndGuiCooldown(float t)
{
    // The extras between endless waves are skipped before the first wave, whose index is 0. A new
    // environment is made only when the fire damage just dealt has left none.
    if (Kind() == MissionType::Endless && currWaveBattle > 0) {
        battlehud::GiveBonusRage(0.2f);
        battlescene::AddFireDamage(100.0f);
        const bool left = battlescene::EnvironmentLeft();
        if (!left)
            battlescene::CreateEnvironment(1);
    }
    if (IsBossBattle())
        StartRoutine(StartWaveBoss(t));
    else
        StartRoutine(StartWaveNormal(t));
}

engine::Routine Gameplay::StartWaveNormal(float t)
{
    while (!GameStarted())
        co_await engine::NextFrame();
    if (Kind() == MissionType::Endless) {
        Alert(3.0f, "Wave " + std::to_string(currWaveBattle + 1), 32);
        battlehud::EndlessProgress(currWaveBattle + 1);
        TrackingManager::LogFBProgressMissionEndless(currWaveBattle + 1);
        TrackingManager::LogGA_EndlessWave(currWaveBattle + 1);
        co_await engine::WaitSeconds(longTimeSpan);
    } else if (GPWave* wave = CurrentWave(); wave && wave->alert) {
        Alert(3.0f, "Alert", 32);
        co_await engine::WaitSeconds(longTimeSpan);
    }
    // The relax time is spent here, after any alert. CalculateSpawnZombie receives t as well but
    // adds no further delay from it.
    co_await engine::WaitSeconds(t);
    CalculateSpawnZombie(t, currWaveBattle);
}

// Starts the boss, then for the models with escorts keeps refilling the last wave until
// isKilledBoss is set. The boss skips SpawnZombie, so remainZombie is not lowered for it and the
// active and alive counts are raised here by hand.
engine::Routine Gameplay::StartWaveBoss(float t)
{
    while (!GameStarted())
        co_await engine::NextFrame();
    CDebug::Log("StartWaveBoss()");
    GPWave* wave = CurrentWave();
    if (!wave)
        co_return;
    // Copied by value because it is read again after the waits below, when the wave pointer should
    // no longer be relied on.
    const int32_t bossModel = wave->zombileBoss.zombieType;
    // The key depends on the object, and pooled objects are used again. Removing it before the
    // start keeps an entry from an earlier life from standing for this one.
    if (wave->zombileBoss.zombieTrans)
        deathkeys::Erase(deadReported_, DeathKey(wave->zombileBoss.zombieTrans));
    StartZombieType(wave->zombileBoss, nullptr);
    ++currZombieActive;
    ++currZombieAlive;
    const bool escorts = bossModel == kRocky || bossModel == kButcher || bossModel == kChief;
    if (!escorts) {
        ++activeZombieCounts[bossModel];
        co_return;
    }
    isKilledBoss = false;
    escortPlanRunning_ = false;
    const int32_t last = numberWaveBattle - 1;
    // The flag is tested only at the top of the loop, so after the boss dies the routine still
    // finishes the wait it is in before it leaves.
    while (!isKilledBoss) {
        if (last >= 0 && last < static_cast<int32_t>(gamePlayWaves.size())) {
            // CalculateSpawnZombie stops the running spawn routines and starts the list over, so
            // escortPlanRunning_ limits it to one call per refill. Without the flag each pass
            // would restart the escorts.
            if (gamePlayWaves[static_cast<size_t>(last)].remainZombie > 0 && !escortPlanRunning_) {
                CalculateSpawnZombie(t, last);
                escortPlanRunning_ = true;
            }
        }
        co_await engine::WaitSeconds(longTimeSpan);
        // One active zombie or fewer means that at most the boss is left. The count is then
        // restored to the full amount and the flag cleared, so after 2 seconds the next pass sends
        // the escorts again.
        if (currZombieActive <= 1 && last >= 0 && last < static_cast<int32_t>(gamePlayWaves.size())) {
            GPWave& lastWave = gamePlayWaves[static_cast<size_t>(last)];
            lastWave.remainZombie = lastWave.totalAmountZombie;
            escortPlanRunning_ = false;
            co_await engine::WaitSeconds(2.0f);
        }
    }
    ++activeZombieCounts[bossModel];
}

// Groups the records of wave w by spawn point and starts one routine per point, so the points
// release their zombies side by side and each point keeps the wave's order.
void Gameplay::CalculateSpawnZombie(float t, int32_t w)
{
    KSystem* system = KSystem::instance();
    if (system && system->isGameEnded)
        return;
    if (w < 0 || w >= static_cast<int32_t>(gamePlayWaves.size()))
        return;
    if (UseSpawnZombieV2) {
        CalculateSpawnZombieV2(t, w);
        return;
    }
    const GPWave& wave = gamePlayWaves[static_cast<size_t>(w)];
    indexZombieNew.clear();
    // Holds the points in the order they first appear, which fixes the order the routines start
    // in. Spawn points 2, 0, 2 give the order 2, 0, with records 0 and 2 under point 2 and record
    // 1 under point 0.
    std::vector<int32_t> order;
    for (size_t i = 0; i < wave.zombieIndexList.size() && i < wave.zombieList.size(); ++i) {
        const int32_t p = wave.zombieList[i].spawnPointIndex;
        if (!indexZombieNew.contains(p))
            order.push_back(p);
        indexZombieNew[p].push_back(static_cast<int32_t>(i));
    }
    // Must come before the list is cleared, because the handles in it are the only way to stop the
    // previous plan. The bonus queue is emptied as well, since the new routines fill it with
    // positions in this wave.
    StopAllSpawnZombieCoroutine();
    ARZombieQueue.clear();
    SpawnZombieCoroutine.clear();
    for (int32_t p : order)
        SpawnZombieCoroutine.push_back(StartRoutine(SpawnZombieAtSpawnPoint(p, indexZombieNew[p], w)));
    SmokeCheck(w);
}

// The timed counterpart of CalculateSpawnZombie, which has already checked that w is a valid wave.
// Records are grouped by point in the same way, but each point's list is ordered by delay.
void Gameplay::CalculateSpawnZombieV2(float, int32_t w)
{
    const GPWave& wave = gamePlayWaves[static_cast<size_t>(w)];
    indexZombieNewV2.clear();
    std::vector<int32_t> order;
    for (size_t i = 0; i < wave.zombies.size(); ++i) {
        const int32_t p = wave.zombies[i].spawnPoint;
        if (!indexZombieNewV2.contains(p))
            order.push_back(p);
        indexZombieNewV2[p].push_back(ZombieIndexTime{static_cast<int32_t>(i), wave.zombies[i].delayTime});
    }
    StopAllSpawnZombieCoroutine();
    ARZombieQueue.clear();
    SpawnZombieCoroutine.clear();
    for (int32_t p : order) {
        std::vector<ZombieIndexTime>& list = indexZombieNewV2[p];
        // The spawn routine works with differences between neighbouring delays, so the list must
        // be ascending. The stable sort keeps the wave's order for equal delays.
        std::stable_sort(list.begin(), list.end(),
                         [](const ZombieIndexTime& a, const ZombieIndexTime& b) { return a.time < b.time; });
        SpawnZombieCoroutine.push_back(StartRoutine(SpawnZombieAtSpawnPointV2(p, list, w)));
    }
}

// Gives the time a spawn point stays busy with one zombie: its appearance time plus the seconds it
// needs for one unit at its speed. A speed of 0.5 adds 2 seconds, and a speed of 0 is taken as 1
// and adds 1.
float Gameplay::SpawnPause(int32_t p, const ZombieSpawned& z) const
{
    int32_t appearance = kAppearNormal;
    // kDesmodus takes a route instead of a place in an area, so the area's appearance type does
    // not apply to it.
    if (z.zombieType != kDesmodus) {
        size_t at = static_cast<size_t>(std::max(p, 0));
        // A spawn point out of range falls back to the first one, as in getPositionComing, so the
        // pause belongs to the area where the zombie really appears.
        if (at >= indexPositions.size())
            at = 0;
        const size_t area = at < indexPositions.size() ? static_cast<size_t>(indexPositions[at]) : 0;
        if (area < zombieSpawnPoints.size())
            appearance = battlezombies::PlacementOf(zombieSpawnPoints[area].Get()).appearanceType;
    }
    // A speed of 0 or less would make the pause endless and the wave would never end.
    const float speed = z.zombieMoveSpeed > 0.0f ? z.zombieMoveSpeed : 1.0f;
    return TimePlayZombieAppear(appearance) + 1.0f / speed;
}

// The list is taken by value because the routine outlives the call, and indexZombieNew is cleared
// for the next plan.
engine::Routine Gameplay::SpawnZombieAtSpawnPoint(int32_t p, std::vector<int32_t> list, int32_t w)
{
    while (!GameStarted() || KTutorialManager::isSlowMotion)
        co_await engine::NextFrame();
    if (w < 0 || w >= static_cast<int32_t>(gamePlayWaves.size()))
        co_return;
    co_await engine::WaitSeconds(gamePlayWaves[static_cast<size_t>(w)].timeWaitingSpawn[p]);
    if (KSystem* system = KSystem::instance(); system && system->endBattle)
        co_return;
    const bool ar = Kind() == MissionType::AR;
    for (int32_t i : list) {
        // The wave is looked up again at each use. Adding waves can move the storage of
        // gamePlayWaves during a wait, and a reference held across it would then dangle.
        auto wave = [&]() -> GPWave& { return gamePlayWaves[static_cast<size_t>(w)]; };
        // With kTroll as the boss a full field ends this point's plan instead of making it wait,
        // so the rest of its list is dropped.
        if (wave().zombileBoss.zombieType == kTroll && IsBossBattle() && currZombieActive >= wave().maxZombies)
            co_return;
        // Waits for room below maxZombies, and also while the tutorial is in slow motion or the
        // player is dead. The routine then goes on with the same record.
        while (KTutorialManager::isSlowMotion || currZombieActive >= wave().maxZombies || battleplayer::IsDead())
            co_await engine::NextFrame();
        if (IsBossBattle() && isKilledBoss)
            co_return;
        if (static_cast<size_t>(i) >= wave().zombieList.size())
            continue;
        ZombieSpawned& z = wave().zombieList[static_cast<size_t>(i)];
        // Bonus zombies are only noted in the queue and not spawned by this routine. The timed
        // scheme does the same.
        if (z.isBonus) {
            ARZombieQueue.push_back(ZombieIndexTime{i, 0.0f});
            continue;
        }
        // SpawnZombieImmediately starts the flagged records of the first wave, so spawning them
        // here too would start them twice.
        if (z.spawnImmediately)
            continue;
        if (!ar || z.zombieType == kCrawlCeiling || z.zombieType == kDesmodus) {
            const float pause = SpawnPause(p, z);
            SpawnZombie(z, w, nullptr);
            co_await engine::WaitSeconds(pause);
        } else {
            // In AR a portal opens at once and the zombie follows a second later. Both use the
            // area's centre without a random offset, so the zombie comes out where the effect is
            // shown. Ceiling crawlers and kDesmodus take a route and skip the portal.
            StartRoutine(SpawnZombieDelay(1.0f, w, i, {}));
            const ComingPosition start = getPositionComing(z.spawnPointIndex, false, nullptr, false);
            battlescene::SpawnEffect("Effects/EF_ZombiePortal", start.position);
        }
    }
}

// Releases one point's records at their delayTime, counted from the start of the plan. The list
// must be sorted by delay, and it is a copy for the same reason as in SpawnZombieAtSpawnPoint.
engine::Routine Gameplay::SpawnZombieAtSpawnPointV2(int32_t p, std::vector<ZombieIndexTime> list, int32_t w)
{
    while (!GameStarted() || KTutorialManager::isSlowMotion)
        co_await engine::NextFrame();
    float clock = 0.0f;
    if (KSystem* system = KSystem::instance(); system && system->endBattle)
        co_return;
    if (w < 0 || w >= static_cast<int32_t>(gamePlayWaves.size()))
        co_return;
    for (const ZombieIndexTime& entry : list) {
        auto wave = [&]() -> GPWave& { return gamePlayWaves[static_cast<size_t>(w)]; };
        while (KTutorialManager::isSlowMotion || currZombieActive >= wave().maxZombies || battleplayer::IsDead())
            co_await engine::NextFrame();
        const size_t i = static_cast<size_t>(entry.index);
        if (i >= wave().zombieList.size() || i >= wave().zombies.size())
            continue;
        if (wave().zombieList[i].isBonus) {
            ARZombieQueue.push_back(entry);
            continue;
        }
        if (wave().zombieList[i].spawnImmediately)
            continue;
        const float delay = wave().zombies[i].delayTime;
        // clock is the delay of the last released record, so d is the gap to the next. Delays 2,
        // 5, 5 wait 2 seconds, then 3, then nothing. Time spent waiting for room is not taken off,
        // so a full field shifts all later records.
        const float d = delay - clock;
        if (d > 0.0f)
            co_await engine::WaitSeconds(d);
        clock = delay;
        // Taken only after the wait above, and not used again once the routine waits below.
        ZombieSpawned& z = wave().zombieList[i];
        const float pause = SpawnPause(p, z);
        SpawnZombie(z, w, nullptr);
        // Records due at the same moment would otherwise appear on top of each other, so a gap of
        // zero is followed by the appearance pause.
        if (d <= 0.0f)
            co_await engine::WaitSeconds(pause);
    }
}

// Takes the wave and position as numbers and checks them after the wait, since the waves may have
// changed meanwhile. A negative w ends the routine here, although SpawnZombie itself would read it
// as the current wave.
engine::Routine Gameplay::SpawnZombieDelay(float seconds, int32_t w, int32_t position,
                                           engine::Ref<engine::GameObject> plane)
{
    co_await engine::WaitSeconds(seconds);
    if (w < 0 || w >= static_cast<int32_t>(gamePlayWaves.size()))
        co_return;
    GPWave& wave = gamePlayWaves[static_cast<size_t>(w)];
    if (position < 0 || static_cast<size_t>(position) >= wave.zombieList.size())
        co_return;
    SpawnZombie(wave.zombieList[static_cast<size_t>(position)], w, plane.Get());
}

void Gameplay::SpawnZombieImmediately()
{
    const MissionType kind = Kind();
    if (IsCrossbowTargetKind(kind)) {
        CallActiveObjectImmediately();
        return;
    }
    if (gamePlayWaves.empty())
        return;
    for (ZombieSpawned& z : gamePlayWaves[0].zombieList)
        if (z.spawnImmediately)
            SpawnZombie(z, 0, nullptr);
}

// Brings one record into play: books it in the counters, fetches an instance if BuildWaveRecords
// left none, and starts it. z should be the record stored in the wave, so that the fetched
// instance stays with it.
void Gameplay::SpawnZombie(ZombieSpawned& z, int32_t w, engine::GameObject* plane)
{
    // A negative w stands for the current wave and matters only for the remaining count.
    const int32_t wave = w < 0 ? currWaveBattle : w;
    if (wave >= 0 && wave < static_cast<int32_t>(gamePlayWaves.size()))
        --gamePlayWaves[static_cast<size_t>(wave)].remainZombie;
    ++activeZombieCounts[z.zombieType];
    ++currZombieAlive;
    if (!z.zombieTrans) {
        ZombieSpawned pooled = SpawnInitZombieType(z.zombieId, z.zombieType);
        z.zombieTrans = pooled.zombieTrans;
        z.zombieBase = pooled.zombieBase;
        ++curSpawnedZombie[z.zombieType];
    }
    ++currZombieActive;
    // Has to follow the fetch above, because before it an over-allowance record has no object to
    // make a key from.
    if (z.zombieTrans)
        deathkeys::Erase(deadReported_, DeathKey(z.zombieTrans));
    StartZombieType(z, plane);
}

// Works out where and how a zombie enters. The spawn point leads through indexPositions to an
// area, whose placement gives the appearance, yaw and waypoint. A bonus zombie with a plane starts
// at the plane instead.
Gameplay::ComingPosition Gameplay::getPositionComing(int32_t p, bool isBonus, engine::GameObject* plane,
                                                     bool randomOffset)
{
    ComingPosition result;
    if (indexPositions.empty())
        InitListIndex();
    if (p < 0 || p >= static_cast<int32_t>(indexPositions.size()))
        p = 0;
    engine::GameObject* area = nullptr;
    if (!indexPositions.empty()) {
        const size_t at = static_cast<size_t>(indexPositions[static_cast<size_t>(p)]);
        if (at < zombieSpawnPoints.size())
            area = zombieSpawnPoints[at].Get();
    }
    const battlezombies::Placement placement = battlezombies::PlacementOf(area);
    const bool onPlane = isBonus && plane;
    engine::Vector3 base = onPlane ? plane->transform()->position()
                                   : (area ? area->transform()->position() : engine::Vector3{0.0f, 0.0f, 0.0f});
    result.appearanceType = placement.appearanceType;
    result.yaw = placement.zombieRotate;
    if (onPlane) {
        // On a plane the zombie faces the player. If the player is 10 units along +x from it,
        // Atan2(10, 0) gives a yaw of 90 degrees.
        const engine::Vector3 to = battleplayer::Position() - base;
        result.yaw = engine::Mathf::Atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
    }
    result.longRange = placement.longRangeAttack;
    // A roll of 49 or less swaps one window jump for the other, so an area set to kJumpWindow1
    // shows both.
    if (result.appearanceType == kJumpWindow1 && engine::Random::Range(0, 100) <= 49)
        result.appearanceType = kJumpWindow4;
    if (!onPlane)
        result.waypoint = placement.target;
    if (randomOffset && area) {
        engine::Transform* t = area->transform();
        const engine::Vector3 scale = t->localScale();
        const float halfWidth = scale.x * 0.5f;
        const float halfLength = scale.z * 0.5f;
        // The offset follows the area's own axes, so a turned area still contains the point. A
        // local scale of 4 by 2 allows up to 2 units sideways and 1 unit forward or back.
        base = base + t->right() * engine::Random::Range(-halfWidth, halfWidth) +
               t->forward() * engine::Random::Range(-halfLength, halfLength);
    }
    result.position = base;
    return result;
}

// Collects everything the zombie needs into one start description by model, then hands it over in
// a single call. It changes no counters, which the callers must have raised.
void Gameplay::StartZombieType(ZombieSpawned& z, engine::GameObject* plane)
{
    // The instance is moved out of sight first, so it is not seen at an old place before Start
    // puts it where it belongs.
    if (engine::GameObject* go = z.zombieTrans.Get())
        go->transform()->position(ZOMBIE_HIDDEN_PLACE);
    // AR uses the exact spot, because the portal effect was already placed there without an
    // offset.
    const bool offset = Kind() != MissionType::AR;
    battlezombies::ZombieStart start;
    start.model = z.zombieType;
    start.originalSpeed = z.zombieMoveSpeed;
    start.highlightColor = z.highlightColor;
    start.baseScore = z.baseScore;
    start.isBonus = z.isBonus;
    auto atArea = [&] {
        const ComingPosition coming = getPositionComing(z.spawnPointIndex, z.isBonus, plane, offset);
        start.position = coming.position;
        start.appearanceType = coming.appearanceType;
        start.yaw = coming.yaw;
        start.waypoint = coming.waypoint;
        start.attackAfterAppear = coming.longRange;
    };
    switch (z.zombieType) {
    case kHomeless:
    case kMachinist:
    case kVenom:
    case kPoliceman:
    case kSinger:
        atArea();
        start.walking = true;
        start.useWaypoint = true;
        start.useAction = true;
        start.action = z.zombieAction;
        break;
    case kCrawlCeiling:
        start.useRoute = true;
        // For models that take a route the spawn point number is the route number, and no area is
        // looked up.
        start.route = z.spawnPointIndex;
        start.useAction = true;
        start.action = z.zombieAction;
        break;
    case kRocky:
    case kDog:
    case kBoomer:
    case kToad:
    case kScientist:
    case kChief:
        atArea();
        start.walking = true;
        break;
    case kDesmodus:
        start.useRoute = true;
        start.route = z.spawnPointIndex;
        start.appearSoundModel = kDesmodus;
        break;
    case kTroll:
        break;
    case kButcher: {
        engine::Vector3 point;
        if (battlescene::ButcherAppearPoint(point)) {
            start.position = point;
            start.appearanceType = kAppearJump;
        } else {
            atArea();
        }
        // Yaw and speed are fixed for this model on both paths and override the values from the
        // area and the record.
        start.yaw = 53.0f;
        start.originalSpeed = 4.5f;
        break;
    }
    case kQueen:
    case kGiantSnake:
    case kSailor: {
        atArea();
        // Set after atArea so that it replaces the appearance type of the area, while place and
        // yaw are kept.
        start.appearanceType = kAppearNormal;
        break;
    }
    default:
        // A model not listed, including 0 from an empty record, is never started and gets no radar
        // blip or sound.
        return;
    }
    KSystem* system = KSystem::instance();
    start.radar = system && system->curSceneID != SceneID::Map;
    // The three checks run from weakest to strongest and the last match wins. During a revive hold
    // the factor is 0 even if slow motion had set 0.02. They must come before Start, which takes
    // the finished description.
    if (zombiesState == eZombiesState::SlowMotion)
        start.slowMotion = 0.02f;
    if (KTutorialManager::isSlowMotion)
        start.slowMotion = 0.01f;
    if (battleplayer::ReviveHoldsZombies())
        start.slowMotion = 0.0f;
    battlezombies::Start(z.zombieTrans, start);
    if (start.radar)
        if (engine::GameObject* go = z.zombieTrans.Get())
            battlehud::FollowOnRadar(go->transform());
    battlescene::ZombieAppearSound(start.appearSoundModel);
}

// The counters are cleared before the next wave is set up, because a leftover currZombieActive
// would count against maxZombies and hold back its spawns.
void Gameplay::EndWaveNormal()
{
    currZombieActive = 0;
    currZombieAlive = 0;
    ShowGuiCooldown();
}

engine::Routine Gameplay::EndWaveNormalByTime(float seconds)
{
    co_await engine::WaitSeconds(seconds);
    EndWaveNormal();
}

// Stops the routines but leaves their handles in the list, which the planners clear themselves.
// Zombies waiting in SpawnZombieDelay are not in the list and still arrive.
void Gameplay::StopAllSpawnZombieCoroutine()
{
    for (const engine::RoutineHandle& handle : SpawnZombieCoroutine)
        StopRoutine(handle);
}

// Decides whether a dead zombie's body may stay, and counts it if so. Bodies are accepted at
// totals from 0 to 5, so the sixth is the last one kept. The count per model raises the allowance
// in BuildWaveRecords.
bool Gameplay::KeepCorpse(const ZombieSpawned& zombie, bool isBoss)
{
    const int32_t model = zombie.zombieType;
    if (total_corpses > 5 || isBoss || model == kDog || model == kVenom || model == kBoomer || model == kToad ||
        model == kScientist)
        return false;
    ++num_corpses[model];
    ++total_corpses;
    return true;
}

engine::Routine Gameplay::EndGuiWaveCompleted(float seconds)
{
    co_await engine::WaitSeconds(seconds);
    ShowGuiCooldown();
}

engine::Routine Gameplay::ActiveAlertDelay(float delay, float time, std::string text, int32_t size)
{
    co_await engine::WaitSeconds(delay);
    Alert(time, text, size);
}

void Gameplay::RemoveZombie()
{
    ZombiePoolManager* pool = ZombiePoolManager::Current();
    if (pool && !pool->zombiesSpawned.empty() && pool->zombiesSpawned.front())
        pool->zombiesSpawned.front()->Despawn(true);
}

void Gameplay::SmokeCheck(int32_t w)
{
    if (Kind() != MissionType::AR)
        return;
    engine::GameObject* smoke = Smoke3.Get();
    if (!smoke || w < 0 || w >= static_cast<int32_t>(gamePlayWaves.size()))
        return;
    bool anyNonBat = false;
    bool anyBonus = false;
    for (const ZombieSpawned& z : gamePlayWaves[static_cast<size_t>(w)].zombieList) {
        anyNonBat = anyNonBat || z.zombieType != kDesmodus;
        anyBonus = anyBonus || z.isBonus;
    }
    // Smoke needs at least one zombie other than kDesmodus and no bonus zombie. A wave of
    // kDesmodus alone, an empty wave or a single bonus record turns it off.
    const bool on = anyNonBat && !anyBonus;
    if (on && !smoke->activeSelf())
        smoke->SetActive(true);
    for (engine::ParticleSystem* particles : smoke->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        // Turning the smoke off only ends the looping and leaves the object active, so what is
        // already playing can run out.
        particles->loop = on;
        if (on)
            particles->Play();
    }
}

// --- endless and AR blocks

void Gameplay::EndRunWithError(const char* what)
{
    CDebug::LogError(std::string(what) + ": no mission covers the next waves; the run ends");
    isLoadingEndlessWave = false;
    isLoadingARWave = false;
    StopAllSpawnZombieCoroutine();
    if (KSystem* system = KSystem::instance())
        system->endBattle = true;
    Lose("no block of waves");
}

// Adds a block of five waves. The bias is set first since building the records reads it, and
// numberWaveBattle is raised before CalNextEndlessZombieBattle, which makes waves up to it. When
// no rows are found the run ends before any of this changes.
void Gameplay::InitNextEndlessWave(int32_t from, int32_t to)
{
    CDebug::Log("Init next endless wave: from = " + std::to_string(from) + " end = " + std::to_string(to));
    ConfigManager& config = ConfigManager::instance();
    int32_t chosen = 0;
    ConfigMission* table = config.configEndlessMission();
    std::vector<ConfigMissionRecord> rows =
        table ? table->GetConfigEndlessMission(from, to, chosen) : std::vector<ConfigMissionRecord>{};
    if (rows.empty()) {
        EndRunWithError("Endless");
        return;
    }
    // Blocks starting below 45 read their bias from the table. Later ones multiply the last value,
    // so 2 becomes 3 and then 4.5.
    if (from < 45) {
        ConfigMissionEndlessBiasHealth* bias = config.configEndlessMissionBiasHealth();
        CurrEndlessBiasHealth = bias ? bias->GetBiasHealhByMissionId(chosen) : 1.0f;
    } else {
        CurrEndlessBiasHealth *= 1.5f;
    }
    listConfigMissionRecord = std::move(rows);
    numberWaveBattle += 5;
    AppendZombieRows(listConfigMissionRecord);
    CalNextEndlessZombieBattle();
    LoadNextWaveEndless();
}

// Follows the same order as InitNextEndlessWave, with the AR tables and bias. Here the table is
// left from wave 20 on, so a block starting at 16 still reads it and one starting at 21
// multiplies.
void Gameplay::InitNextARWave(int32_t from, int32_t to)
{
    CDebug::Log("Init next ar wave: from = " + std::to_string(from) + " end = " + std::to_string(to));
    ConfigManager& config = ConfigManager::instance();
    int32_t chosen = 0;
    ConfigMission* table = config.configARMission();
    std::vector<ConfigMissionRecord> rows =
        table ? table->GetConfigARMission(from, to, chosen) : std::vector<ConfigMissionRecord>{};
    if (rows.empty()) {
        EndRunWithError("AR");
        return;
    }
    if (from < 20) {
        ConfigMissionARBiasHealth* bias = config.configARMissionBiasHealth();
        CurrARBiasHealth = bias ? bias->GetBiasHealhByMissionId(chosen) : 1.0f;
    } else {
        CurrARBiasHealth *= 1.5f;
    }
    listConfigMissionRecord = std::move(rows);
    numberWaveBattle += 5;
    AppendZombieRows(listConfigMissionRecord);
    CalNextARZombieBattle();
    LoadNextWaveAR();
}

void Gameplay::CalNextEndlessZombieBattle()
{
    CDebug::Log("CalNextEndlessZombieBattle: currWaveBattle = " + std::to_string(currWaveBattle));
    int32_t running = totalZombie;
    // Wave numbers count from 1 here, while gamePlayWaves counts from 0. With currWaveBattle at 5
    // and numberWaveBattle raised to 10, waves 6 to 10 land at indices 5 to 9.
    for (int32_t w = currWaveBattle + 1; w <= numberWaveBattle; ++w)
        gamePlayWaves.push_back(MakeWave(w, running, false));
    CapModels(static_cast<size_t>(std::max(currWaveBattle, 0)), false);
}

void Gameplay::CalNextARZombieBattle()
{
    CDebug::Log("CalNextARZombieBattle: currWaveBattle = " + std::to_string(currWaveBattle));
    int32_t running = totalZombie;
    for (int32_t w = currWaveBattle + 1; w <= numberWaveBattle; ++w)
        gamePlayWaves.push_back(MakeWave(w, running, false));
    CapModels(static_cast<size_t>(std::max(currWaveBattle, 0)), false);
}

// The pool and its per-model counts are cleared together, since counts of instances that are gone
// would use up the new allowance. totalZombie is not reset, as the next block starts from it.
void Gameplay::LoadNextWaveEndless()
{
    if (ZombiePoolManager* pool = ZombiePoolManager::Current())
        pool->ClearPool();
    ClearCurSpawnedZombie();
    BuildWaveRecords(static_cast<size_t>(std::max(currWaveBattle, 0)), false);
}

void Gameplay::LoadNextWaveAR()
{
    LoadNextWaveEndless();
}

engine::Routine Gameplay::LoadNextEndlessWave(float pause)
{
    co_await engine::WaitSeconds(pause);
    // currWaveBattle is the index of the first new wave, so adding 1 gives its number. After five
    // waves the request is for 6 to 10.
    InitNextEndlessWave(currWaveBattle + 1, currWaveBattle + 5);
    // If no block was found the run has been ended, and the routine must not start a wave that
    // does not exist.
    if (showlosegame)
        co_return;
    co_await engine::WaitSeconds(1.0f);
    isLoadingEndlessWave = false;
    battlehud::HideWaveBonus();
    battleplayer::ShowTargetPanel(true);
    co_await engine::WaitSeconds(1.0f);
    // Goes to EndGuiCooldown directly, because ShowGuiCooldown has already advanced the index and
    // calling it again would skip a wave.
    EndGuiCooldown(currBattle ? currBattle->timeRelaxPerWave : 0.0f);
}

engine::Routine Gameplay::LoadNextARWave(float pause)
{
    co_await engine::WaitSeconds(pause);
    InitNextARWave(currWaveBattle + 1, currWaveBattle + 5);
    if (showlosegame)
        co_return;
    co_await engine::WaitSeconds(1.0f);
    isLoadingARWave = false;
    battlehud::HideWaveBonus();
    battleplayer::ShowTargetPanel(true);
    co_await engine::WaitSeconds(1.0f);
    EndGuiCooldown(currBattle ? currBattle->timeRelaxPerWave : 0.0f);
}
