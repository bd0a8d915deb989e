#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "game/battle/ChallengeChecker.h"
#include "game/battle/GPWave.h"
#include "game/core/SingletonMono.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigLuckyMissionGift.h"
#include "game/data/ConfigMission.h"
#include "game/data/ConfigZombie.h"
#include "game/profile/BoostItems.h"
#include "game/profile/MisssionInfo.h"

namespace engine {
class Tween;
class Transform;
} // namespace engine

class Victim;
class TargetObject;
class ZombieBase;

// The battle controller: one per battle scene, placed in the scene with its spawn points. It
// holds the selected battle's configuration, builds the waves and zombie records from the mission
// tables, spawns and starts the zombies, runs the rage slow motion, ends waves and decides the
// win or the loss, and collects the reward lists the results screen grants. It raises no events:
// the HUD, the player, the zombies, the cut scenes and the results screen call its operations and
// read or write its fields.
class Gameplay : public SingletonMono<Gameplay>
{
public:
    enum class eZombiesState : int32_t
    {
        None = 0,
        Nomal = 1,
        BeginSlow = 2,
        SlowMotion = 3,
    };
    enum class ZombieServant : int32_t
    {
        None = 0,
        KillAllZombieServant = 1,
        WaitingForZombieServantDead = 2,
        SpawnZombieServant = 3,
    };
    // A scheme-2 spawn entry: the zombie's position in its wave and its time.
    struct ZombieIndexTime
    {
        int32_t index = 0;
        float time = 0.0f;
    };
    // The start of a zombie at its spawn area (getPositionComing's results).
    struct ComingPosition
    {
        engine::Vector3 position;
        int32_t appearanceType = 0;
        float yaw = 0.0f;
        engine::Ref<engine::Transform> waypoint;
        bool longRange = false;
    };
    // A model map: zombie model number (1 to 27) -> count.
    using ModelMap = std::map<int32_t, int32_t>;

    static inline const engine::Vector3 ZOMBIE_HIDDEN_PLACE{1000.0f, 1000.0f, 1000.0f};
    static constexpr int32_t kModelCount = 28;

    Gameplay();
    ~Gameplay() override;

    // The battle controller of the loaded battle scene, or nullptr; never makes one.
    static Gameplay* Find();
    // The replay prompt restarts the battle in the loaded scene: every zombie back to the pool,
    // the battle's data, waves and start again with no zombie counted, then the player as at the
    // start. Does nothing to a part that is not in the scene.
    static void Replay();

    void OnCreated() override;
    // Links what the battle scene brings with it (the cut scenes' overlay).
    static void InstallLinks();
    void FrameUpdate() override;

    // --- set-up (the loader's steps 60, 61 and 92; the replay prompt again)
    void InitBattleData();
    void InitZombieWaves();
    void StartInitBattle();
    void SetupChallengeChecker(int32_t challengeId);
    void InitVictimData(int32_t battleId);
    void InitListIndex();
    void CalculateAllZombieBattle();
    void LoadDecor(int32_t sceneId);
    int32_t MaxZombieSpawnInBattle(int32_t model) const;

    // --- readers
    const BattleConfig* GetBattleConfig() const { return currBattle; }
    int32_t GetCurrentWave() const { return currWaveBattle; }
    ChallengeChecker* GetCurChallenge() { return challengeChecker.get(); }
    int32_t GetBiasReward() const { return currBattle ? currBattle->biasReward : 0; }
    int32_t GetPowDamageReceived() const { return currBattle ? currBattle->powDamageReceived : 0; }
    int32_t GetHealthStone() const { return currBattle ? currBattle->HealthStone : 0; }
    float GetMovingTimeZombie() const;
    engine::Ref<Victim> FindVictim(const std::string& name) const;

    // --- rewards
    void AddTotalReward(const ConfigLuckyMissionGiftRecord& record);
    void AddWaveReward(const ConfigLuckyMissionGiftRecord& record);
    void AddItemDrop(const ConfigLuckyMissionGiftRecord& record);
    int32_t GetWaveRewardPermanentBoost(eTypeBoost boost) const;
    int32_t GetWaveRewardPermanentBoost(int32_t boost) const
    {
        return GetWaveRewardPermanentBoost(static_cast<eTypeBoost>(boost));
    }
    void DoubleTotalReward();

    // --- normal and boss waves
    void LoadWaveNormal();
    void LoadWaveBoss();
    void ShowGuiCooldown();
    void EndGuiCooldown(float t);
    engine::Routine StartWaveNormal(float t);
    engine::Routine StartWaveBoss(float t);
    void CalculateSpawnZombie(float t, int32_t w);
    void CalculateSpawnZombieV2(float t, int32_t w);
    engine::Routine SpawnZombieAtSpawnPoint(int32_t p, std::vector<int32_t> list, int32_t w);
    engine::Routine SpawnZombieAtSpawnPointV2(int32_t p, std::vector<ZombieIndexTime> list, int32_t w);
    engine::Routine SpawnZombieDelay(float seconds, int32_t w, int32_t position, engine::Ref<engine::GameObject> plane);
    void SpawnZombieImmediately();
    void SpawnZombie(ZombieSpawned& z, int32_t w, engine::GameObject* plane);
    // The pooled instance of the model, initialised with the id and the battle's health factor.
    ZombieSpawned SpawnInitZombieType(int32_t id, int32_t model);
    void StartZombieType(ZombieSpawned& z, engine::GameObject* plane);
    ComingPosition getPositionComing(int32_t p, bool isBonus, engine::GameObject* plane, bool randomOffset);
    void EndWaveNormal();
    engine::Routine EndWaveNormalByTime(float seconds);
    void StopAllSpawnZombieCoroutine();
    // Developer-build shortcuts of the endless battle (the HUD's developer panel calls them).
    void CheatEndCurrentWaveEndless();
    void CheatNextRewardEndless();
    void CheatEndlessBoostRewardRating();
    bool KeepCorpse(const ZombieSpawned& zombie, bool isBoss);
    void ClearCurSpawnedZombie();
    engine::Routine EndGuiWaveCompleted(float seconds);
    engine::Routine ActiveAlertDelay(float delay, float time, std::string text, int32_t size);
    void RemoveZombie();
    // Seconds a spawn point waits after releasing a zombie: its area's appearance pause plus
    // 1 / move speed (a speed of 0 or less counts as 1).
    float SpawnPause(int32_t p, const ZombieSpawned& z) const;

    // --- endless and AR waves
    void InitNextEndlessWave(int32_t from, int32_t to);
    void InitNextARWave(int32_t from, int32_t to);
    void CalNextEndlessZombieBattle();
    void CalNextARZombieBattle();
    void LoadNextWaveEndless();
    void LoadNextWaveAR();
    engine::Routine LoadNextEndlessWave(float pause);
    engine::Routine LoadNextARWave(float pause);

    // --- kills, win and loss
    void ReallyDead(const ZombieSpawned& zombie);
    void ZombieDestroyed(const ZombieSpawned& zombie);
    // The same reports by the zombie's scene object.
    void ReallyDead(engine::GameObject* zombie);
    void ZombieDestroyed(engine::GameObject* zombie);
    void ZombieEscape();
    void UpdateChallengeObjective();
    void Win();
    void Lose(const std::string& reason = "");
    bool CheckHaveBossMission() const;
    void UpdateForChallengeLogs(const std::string& gunName);
    bool ShouldActionLastShotSniper(int32_t killed, const std::vector<ZombieSpawned>& zombies,
                                    const engine::Vector3& hitPoint) const;
    void PauseAllZombie();
    void ResumeAllZombie();

    // --- frame step, rage, auto-target, servants, AR planes
    void SlowMotionZombies();
    void SlowMotionZombie();
    bool AutoFindTarget();
    void ResetTarget() { target.reset(); }
    void TrollCallServant();
    void KillAllZombieServant();
    void SpawnZombieServant();
    void AddARPlane(engine::GameObject* plane);
    engine::Routine AddARPlaneDelay(float seconds, engine::Ref<engine::GameObject> plane);

    // --- crossbow target battles
    void InitForSpecialWeaponTrial1();
    void InitForSpecialWeaponTrial4();
    void CallActiveObjectImmediately();
    void UpdateSpawnTargetObject();
    void CheckSpawnNextObject();
    void DisableAllObject();
    bool HaveActiveObject() const;

    uint16_t CountZBDeadAtOneShot() const { return countZBDeadAtOneShot; }
    void CountZBDeadAtOneShot(uint16_t value) { countZBDeadAtOneShot = value; }
    uint16_t CountZBDeadAtOneSkill() const { return countZBDeadAtOneSkill; }
    void CountZBDeadAtOneSkill(uint16_t value) { countZBDeadAtOneSkill = value; }
    uint16_t CountZBHeadShotAtOneShot() const { return countZBHeadShotAtOneShot; }
    void CountZBHeadShotAtOneShot(uint16_t value) { countZBHeadShotAtOneShot = value; }

    // The record of a zombie instance in the current plan (current wave, then every wave, then
    // the boss), or nullptr.
    ZombieSpawned* FindRecord(const engine::Ref<engine::GameObject>& zombie);
    // The key a zombie instance's death is counted under; spawning it again clears it.
    static uint64_t DeathKey(const engine::Ref<engine::GameObject>& zombie)
    {
        return zombie.Id().index | (static_cast<uint64_t>(zombie.Id().generation) << 32);
    }
    bool IsBossBattle() const { return currBattle && currBattle->bossID != 0; }
    GPWave* CurrentWave();

    // --- fields, in declaration order
    std::vector<engine::Ref<engine::GameObject>> zombieSpawnPoints;
    std::vector<int32_t> indexPositions;
    std::vector<std::string> missingComponent;
    int32_t currZombieActive = 0;
    ModelMap activeZombieCounts;
    int32_t currZombieAlive = 0;
    MisssionInfo currMission;
    const BattleConfig* currBattle = nullptr;
    std::vector<ConfigMissionRecord> listConfigMissionRecord;
    int32_t numberWaveBattle = 0;
    int32_t currWaveBattle = -1;
    bool isLoadingEndlessWave = false;
    bool isLoadingARWave = false;
    float CurrEndlessBiasHealth = 1.0f;
    float CurrARBiasHealth = 1.0f;
    std::vector<const ZombieRecord*> listZombieBattle;
    std::vector<float> listZombieMoveSpeed;
    std::vector<std::string> listZombieAction;
    std::vector<uint8_t> listZombieSpawnImmediatelyCheck;
    std::vector<std::string> listZombieHighligh;
    std::vector<int32_t> listZombieBaseScore;
    std::vector<bool> listZombieIsBonus;
    std::vector<GPWave> gamePlayWaves;
    bool UseSpawnZombieV2 = false;
    bool UsePhysicObjects = false;
    bool UseChallenge = false;
    std::vector<engine::RoutineHandle> SpawnZombieCoroutine;
    bool isKilledBoss = false;
    bool IsFullAccuracy = true;
    bool IsShoted = false;
    float timeChangeTarget = 0.2f;
    float timePow = 5.0f;
    float currentTimePow = 0.0f;
    int32_t remainReviveTimeEndless = 1;
    int32_t numberOfShootedAmmo = 0;
    int32_t numberOfShootedAmmoOnZombie = 0;
    int32_t CounterHeadShotPerBattle = 0; // head hits on living zombies
    int32_t headShotKillsPerBattle = 0;   // zombies killed by a shot to the head
    bool isAttacked = false;
    int32_t deadByShotBody = 0;
    bool isPlayerLowHP = false;
    int32_t playingLastShotSniperStep = -1;
    engine::Ref<engine::GameObject> Smoke1;
    engine::Ref<engine::GameObject> Smoke2;
    engine::Ref<engine::GameObject> Smoke3;
    std::vector<engine::Ref<engine::GameObject>> ARPlanes;
    // Wave positions of AR bonus zombies waiting for a plane (under scheme 2 the pair's position).
    std::deque<ZombieIndexTime> ARZombieQueue;
    std::unique_ptr<ChallengeChecker> challengeChecker;
    int32_t ChallengeBiasHealth = 0;
    uint16_t countZBDeadAtOneShot = 0;
    uint16_t countZBDeadAtOneSkill = 0;
    uint16_t countZBHeadShotAtOneShot = 0;
    int32_t CountZBDeadAtOneReload = 0;
    int32_t CountPlayerBehit = 0;
    std::vector<int32_t> listGunFireInBattle;
    std::vector<ConfigLuckyMissionGiftRecord> totalReward;
    std::vector<ConfigLuckyMissionGiftRecord> waveRewards;
    std::vector<ConfigLuckyMissionGiftRecord> itemDrops;
    eZombiesState zombiesState = eZombiesState::None;
    int32_t missionID = 0;
    std::vector<engine::Ref<Victim>> victims;
    std::vector<engine::Ref<TargetObject>> targetObjects;
    std::shared_ptr<engine::Tween> tweener1;
    std::optional<ZombieSpawned> target;
    engine::Ref<engine::GameObject> stone;
    ModelMap maxSpawnZombie;
    ModelMap curSpawnedZombie;
    int32_t total_corpses = 0;
    ModelMap num_corpses;
    float longTimeSpan = 3.0f;
    std::map<int32_t, std::vector<int32_t>> indexZombieNew;
    std::map<int32_t, std::vector<ZombieIndexTime>> indexZombieNewV2;
    int32_t currentZombieDestroyed = 0;
    // Every zombie whose death counted this battle; a boss battle counts its boss and servants
    // here only, not in currentZombieDestroyed.
    int32_t zombiesKilled = 0;
    int32_t totalZombie = 0;
    bool showwingame = false;
    bool showlosegame = false;
    ZombieServant currentZombieServantState = ZombieServant::None;
    float timeDead = 0.0f;

    // Whether the reward lists exist (the results screen may drop them).
    bool hasRewardLists = true;

private:
    static ModelMap NewModelMap();
    void AppendZombieRows(const std::vector<ConfigMissionRecord>& rows);
    void BuildWaveRecords(size_t fromWave, bool bossRules);
    void CapModels(size_t fromWave, bool bossMinimum);
    GPWave MakeWave(int32_t waveNumber, int32_t& runningIndex, bool withTimes) const;
    void EndRunWithError(const char* what);
    void SmokeCheck(int32_t w);
    void ZombieDestroyedRecord(int32_t model, bool isBoss, const engine::Ref<engine::GameObject>& instance);
    // The servants that will still report their removal: in play, out on the field or about to
    // come out, not yet removed, other than `leaving`.
    int32_t ServantsOnTheField(const engine::Ref<engine::GameObject>& leaving) const;
    void BossAchievements();
    bool IsEligible(const ZombieSpawned& z, bool honourArmourPiercing) const;
    void AimAt(const engine::Vector3& point);

    bool escortPlanRunning_ = false;
    // Zombie instances whose death was counted, so a second report of one death counts nothing.
    std::unordered_set<uint64_t> deadReported_;
};
