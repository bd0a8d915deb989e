// The battle controller's rules on hand-made waves: the two spawn schemes, the end of a battle by
// mission kind, and the faults the rules guard against.
#include "tests/game/battle/BattleFixture.h"

#include <cmath>
#include <set>

#include "engine/pool/SpawnPool.h"
#include "game/enemies/ZombiePlacement.h"
#include "game/event_modes/TargetObject.h"

namespace {

// A battle controller in a bare world with `areas` spawn areas and the scene's zombie pool with
// its templates, its waves made by the test; the frames note when each zombie of the wave came
// out of the pool.
class GameplayRulesTest : public BattleFixture
{
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        engine::GameObject* explorers = world.CreateObject("ExplorerPool");
        explorers->AddComponent<engine::SpawnPool>()->poolName = "Explorer";
        system->explorerPool = explorers;
        engine::GameObject* poolGO = world.CreateObject("ZombiePoolManager");
        world.CreateObject("Zombie", poolGO->transform())->AddComponent<engine::SpawnPool>();
        pool = poolGO->AddComponent<ZombiePoolManager>();
        system->zombilePool = pool;
        engine::GameObject* go = world.CreateObject("Gameplay");
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* area = world.CreateObject("Area" + std::to_string(i));
            area->transform()->position(engine::Vector3{static_cast<float>(10 * i), 0.0f, 20.0f});
            placements.push_back(area->AddComponent<ZombiePlacement>());
            areas.push_back(area);
        }
        battle = go->AddComponent<Gameplay>();
        battle->zombieSpawnPoints = areas;
        battle->InitListIndex();
        battle->maxSpawnZombie = {{1, 40}};
        pool->LoadZombiePrefabs(true);
        system->isGameStarted = true;
        system->missiontype = MissionType::Normal;
    }

    void Frame()
    {
        BattleFixture::Frame();
        for (const GPWave& wave : battle->gamePlayWaves)
            for (const ZombieSpawned& z : wave.zombieList)
                if (z.zombieTrans && released.insert(z.zombieTrans.Get()).second)
                    releases.push_back(engine::Time::time());
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    void Appearance(int32_t type)
    {
        for (ZombiePlacement* placement : placements)
            placement->appearanceType = static_cast<AppearanceType>(type);
    }

    // One wave of `count` zombies of a model at spawn point 0, each with its own time (scheme 2).
    void MakeWave(int count, int maxZombies, float speed, std::vector<float> times = {})
    {
        GPWave wave;
        wave.maxZombies = maxZombies;
        for (int i = 0; i < count; ++i) {
            ZombieSpawned z;
            z.zombieId = 1;
            z.zombieType = 1; // Homeless: starts at its area
            z.zombieMoveSpeed = speed;
            wave.zombieList.push_back(z);
            wave.zombieIndexList.push_back(i);
            wave.zombieSpawnPointList.push_back(0);
            wave.zombies.push_back(WaveZombie{i, 0, times.empty() ? 0.0f : times[static_cast<size_t>(i)]});
        }
        wave.totalAmountZombie = wave.remainZombie = count;
        battle->gamePlayWaves = {wave};
        battle->numberWaveBattle = 1;
        battle->currWaveBattle = 0;
        battle->totalZombie = count;
    }

    // A Troll battle of the wave MakeWave made: the boss's instance from the pool as the wave's
    // boss, counted as its start counts it; the servants come out at spawn point 0.
    void MakeTrollBattle(int servants)
    {
        trollBattle.bossID = 23; // the Troll's row of the zombie table
        trollBattle.biasHealthZombie = 1.0f;
        battle->currBattle = &trollBattle;
        MakeWave(servants, 10, 10.0f);
        pool->LoadZombiePrefab(ZombieModel::Troll, ZombiePoolManager::PrefabPath(ZombieModel::Troll), false, false);
        battle->gamePlayWaves[0].zombileBoss = battle->SpawnInitZombieType(23, 19);
        ASSERT_TRUE(battle->gamePlayWaves[0].zombileBoss.zombieTrans);
        battle->currZombieActive = 1;
        battle->CalculateSpawnZombie(0.0f, 0);
        Frames(30 * 5);
        ASSERT_EQ(Standing().size(), static_cast<size_t>(servants));
        ASSERT_EQ(battle->currZombieActive, 1 + servants);
    }
    engine::GameObject* Troll() const { return battle->gamePlayWaves[0].zombileBoss.zombieTrans.Get(); }
    // A servant blown apart and taken off at once, as the Troll's call takes it.
    void TakeOff(ZombieBase& servant)
    {
        servant.DeadImmediate(servant.transform()->position(), ZombiePart::BodyBelow);
        servant.Despawn(true);
    }

    // The gaps between releases, rounded to a frame.
    std::vector<float> Gaps() const
    {
        std::vector<float> gaps;
        for (size_t i = 1; i < releases.size(); ++i)
            gaps.push_back(std::round(static_cast<float>(releases[i] - releases[i - 1]) * 10.0f) / 10.0f);
        return gaps;
    }

    ZombiePoolManager* pool = nullptr;
    std::vector<engine::Ref<engine::GameObject>> areas;
    std::vector<ZombiePlacement*> placements;
    std::vector<double> releases;
    std::set<engine::GameObject*> released;
    BattleConfig trollBattle;
};

} // namespace

TEST_F(GameplayRulesTest, SpawnSchemesReleaseZombiesByTheirWaveTables)
{
    struct Case
    {
        const char* name;
        bool scheme2;
        int32_t appearance;
        float speed;
        std::vector<float> times;
        std::vector<float> gaps;
    };
    const Case cases[] = {
        // Scheme 1: each zombie is followed by its area's appearance pause plus 1 / speed.
        {"climb up at speed 2", false, 1, 2.0f, {}, {4.5f, 4.5f}},
        {"normal at speed 1", false, 0, 1.0f, {}, {2.0f, 2.0f}},
        // A speed of 0 counts as 1 rather than waiting for ever.
        {"speed 0", false, 0, 0.0f, {}, {2.0f, 2.0f}},
        // Scheme 2: times 0, 1 and 5: the first is followed by its pause, the second comes 1 s
        // after that pause, the third 4 s after the second (no pause after a timed wait).
        {"times 0 1 5", true, 0, 1.0f, {0.0f, 1.0f, 5.0f}, {3.0f, 4.0f}},
        // Two equal times are one appearance pause apart.
        {"times 0 0 0", true, 0, 1.0f, {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        releases.clear();
        Appearance(c.appearance);
        battle->UseSpawnZombieV2 = c.scheme2;
        MakeWave(3, 10, c.speed, c.times);
        battle->CalculateSpawnZombie(0.0f, 0);
        Frames(30 * 15);
        EXPECT_EQ(releases.size(), 3u);
        EXPECT_EQ(Gaps(), c.gaps);
        battle->StopAllSpawnZombieCoroutine();
        battle->currZombieActive = 0;
    }
}

TEST_F(GameplayRulesTest, AWaveKeepsAtMostItsMaxZombiesActiveAndGoesOnTheFrameAfterOneIsRemoved)
{
    MakeWave(10, 3, 10.0f);
    battle->CalculateSpawnZombie(0.0f, 0);
    Frames(30 * 10);
    EXPECT_EQ(battle->currZombieActive, 3);
    EXPECT_EQ(releases.size(), 3u);
    // One removed: the spawn point releases the next on the following frames.
    engine::GameObject* first = battle->gamePlayWaves[0].zombieList[0].zombieTrans.Get();
    battle->ReallyDead(first);
    battle->ZombieDestroyed(first);
    Frames(2);
    EXPECT_EQ(releases.size(), 4u);
    EXPECT_EQ(battle->currZombieActive, 3);
}

TEST_F(GameplayRulesTest, ADeathReportedTwiceCountsOnce)
{
    MakeWave(2, 10, 10.0f);
    battle->CalculateSpawnZombie(0.0f, 0);
    Frames(30 * 5);
    ASSERT_EQ(releases.size(), 2u);
    engine::GameObject* first = battle->gamePlayWaves[0].zombieList[0].zombieTrans.Get();
    battle->ReallyDead(first);
    battle->ReallyDead(first); // an explosion after the killing shot
    EXPECT_EQ(battle->currentZombieDestroyed, 1);
    EXPECT_FALSE(system->IsWin());
}

TEST_F(GameplayRulesTest, TheEndOfABattleByMissionKind)
{
    struct Case
    {
        const char* name;
        MissionType kind;
        ChallengeType challenge;
        bool wins;       // the results open as won
        bool resultFlag; // KSystem.IsWin
    };
    const Case cases[] = {
        {"normal: the last wave ends", MissionType::Normal, ChallengeType::ClearTheMap, true, true},
        {"trial: the last wave ends", MissionType::Trial, ChallengeType::ClearTheMap, true, true},
        {"challenge: kill as many as possible", MissionType::Challenge, ChallengeType::KillZombieAsMostAsPossible, true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle->showwingame = battle->showlosegame = false;
        resultsScreen->shown = 0;
        system->IsWin(false);
        system->missiontype = c.kind;
        battle->challengeChecker = std::make_unique<ChallengeChecker>();
        battle->challengeChecker->challengeType = c.challenge;
        MakeWave(2, 10, 10.0f);
        battle->currentZombieDestroyed = 0;
        battle->CalculateSpawnZombie(0.0f, 0);
        Frames(30 * 3);
        for (auto& z : battle->gamePlayWaves[0].zombieList) {
            battle->ReallyDead(z.zombieTrans.Get());
            battle->ZombieDestroyed(z.zombieTrans.Get());
        }
        EXPECT_EQ(results(), c.wins ? 1 : 0);
        EXPECT_EQ(battle->showwingame, c.wins);
        EXPECT_EQ(system->IsWin(), c.resultFlag);
    }
    // Endless: the last wave of a block loads the next block instead of winning.
    battle->showwingame = false;
    resultsScreen->shown = 0;
    system->missiontype = MissionType::Endless;
    battle->currWaveBattle = 0;
    battle->numberWaveBattle = 1;
    battle->ShowGuiCooldown();
    EXPECT_TRUE(battle->isLoadingEndlessWave);
    EXPECT_EQ(results(), 0);
}

TEST_F(GameplayRulesTest, ChallengeObjectivesWinOrLoseAtTheirTargets)
{
    // Kill by type: the fifth kill of the model wins at once.
    system->missiontype = MissionType::Challenge;
    battle->challengeChecker = std::make_unique<ChallengeChecker>();
    battle->challengeChecker->challengeType = ChallengeType::KillZombieByType;
    battle->challengeChecker->killZombieType = 1;
    battle->challengeChecker->CountTarget = 5;
    MakeWave(8, 10, 10.0f);
    battle->CalculateSpawnZombie(0.0f, 0);
    Frames(30 * 5);
    for (int i = 0; i < 4; ++i)
        battle->ReallyDead(battle->gamePlayWaves[0].zombieList[static_cast<size_t>(i)].zombieTrans.Get());
    EXPECT_EQ(results(), 0);
    battle->ReallyDead(battle->gamePlayWaves[0].zombieList[4].zombieTrans.Get());
    EXPECT_EQ(results(), 1);
    EXPECT_TRUE(system->IsWin());

    // Survive: the clock stands while the player is dead, and the battle is won when it runs out.
    battle->showwingame = false;
    resultsScreen->shown = 0;
    system->IsWin(false);
    battle->challengeChecker = std::make_unique<ChallengeChecker>();
    battle->challengeChecker->challengeType = ChallengeType::Survive;
    battle->challengeChecker->SurviveTime = 2.0f;
    ASSERT_NO_FATAL_FAILURE(PlayerDead(true));
    Frames(30 * 3);
    EXPECT_EQ(results(), 0);
    ASSERT_NO_FATAL_FAILURE(PlayerDead(false));
    Frames(30 * 3);
    EXPECT_EQ(results(), 1);
    EXPECT_TRUE(system->IsWin());

    // Escape limit 2: the second escape loses on the next frame.
    battle->showlosegame = false;
    resultsScreen->shown = 0;
    battle->challengeChecker = std::make_unique<ChallengeChecker>();
    battle->challengeChecker->failedCondition = ChallengeFailedCondtion::ZombieEscape;
    battle->challengeChecker->failedParam = 2;
    battle->ZombieEscape();
    Frame();
    EXPECT_EQ(results(), 0);
    battle->ZombieEscape();
    Frame();
    EXPECT_EQ(results(), 1);
    EXPECT_TRUE(battle->showlosegame);
    EXPECT_FALSE(system->IsWin());
}

TEST_F(GameplayRulesTest, RewardListsMergeCopiesAndNeverChangeTheCallersRow)
{
    const ConfigLuckyMissionGiftRecord shared(eTypeLuckyGift::GameMoney, 0, 100);
    battle->AddTotalReward(shared);
    battle->AddTotalReward(ConfigLuckyMissionGiftRecord(eTypeLuckyGift::GameMoney, 0, 50));
    battle->AddTotalReward(ConfigLuckyMissionGiftRecord(eTypeLuckyGift::GameMoney, 1, 7));
    ASSERT_EQ(battle->totalReward.size(), 2u);
    EXPECT_EQ(battle->totalReward[0].number, 150);
    EXPECT_EQ(battle->totalReward[1].number, 7);
    EXPECT_EQ(shared.number, 100); // the table's row is left as it was
    battle->DoubleTotalReward();
    EXPECT_EQ(battle->totalReward[0].number, 300);
    EXPECT_EQ(shared.number, 100);
    // Large head-shot rows add up to the largest amount, never past it into a debt.
    battle->AddTotalReward(ConfigLuckyMissionGiftRecord(eTypeLuckyGift::GameMoney, 0, INT32_MAX - 301));
    EXPECT_EQ(battle->totalReward[0].number, INT32_MAX - 1);
    battle->AddTotalReward(ConfigLuckyMissionGiftRecord(eTypeLuckyGift::GameMoney, 0, INT32_MAX));
    EXPECT_EQ(battle->totalReward[0].number, INT32_MAX);
    battle->DoubleTotalReward();
    EXPECT_EQ(battle->totalReward[0].number, INT32_MAX);
    EXPECT_EQ(battle->totalReward[1].number, 28);
}

TEST_F(GameplayRulesTest, TheServantCycleWithoutWavesDoesNothing)
{
    battle->gamePlayWaves.clear();
    battle->numberWaveBattle = 0;
    battle->currWaveBattle = 0;
    battle->TrollCallServant();
    Frames(30 * 3);
    EXPECT_EQ(battle->currWaveBattle, 0);
    EXPECT_EQ(battle->currentZombieServantState, Gameplay::ZombieServant::None);
}

TEST_F(GameplayRulesTest, AnEndlessRunWithoutTheNextBlockEndsWithItsResults)
{
    system->missiontype = MissionType::Endless;
    struct NoEndless : engine::IResourceProvider
    {
        std::optional<std::string> Find(std::string_view name) override
        {
            if (name == "ConfigMissionEndless")
                return std::string("ID\tMission\tWave\tAlert\tIDZombie\tNumber\tPosition\tSpeed\ttimeWaitingSpawn\t"
                                   "maxZombies\ttimeDelay\tstrAction\tspawnImmediately\thighlightColor\tbaseScore\t"
                                   "bonusForAR\n");
            return std::nullopt;
        }
    };
    auto empty = std::make_shared<NoEndless>();
    engine::Resources::AddProvider(empty);
    ConfigManager::instance().UnloadAllSlots();
    battle->currWaveBattle = 5;
    battle->numberWaveBattle = 5;
    battle->InitNextEndlessWave(6, 10);
    engine::Resources::RemoveProvider(empty.get());
    EXPECT_EQ(battle->numberWaveBattle, 5);
    EXPECT_TRUE(battle->showlosegame);
    EXPECT_EQ(results(), 1);
    EXPECT_TRUE(system->endBattle);
}

TEST_F(GameplayRulesTest, CrossbowTargetsComeForwardWhenNothingIsUp)
{
    system->missiontype = MissionType::CrossbowEventTrialTarget;
    auto target = [&](float startfrom) {
        TargetObject* t = world.CreateObject("Target")->AddComponent<TargetObject>();
        t->startfrom = startfrom;
        t->duration = 100.0f;
        battle->targetObjects.push_back(t);
        return t;
    };
    TargetObject* late = target(10.0f);
    TargetObject* early = target(6.0f);
    battle->CheckSpawnNextObject();
    EXPECT_FLOAT_EQ(late->startfrom, 6.0f);
    EXPECT_FLOAT_EQ(early->startfrom, 2.0f);
    early->startfrom = 1.5f;
    battle->CheckSpawnNextObject();
    EXPECT_FLOAT_EQ(early->startfrom, 1.5f);
    // Every target done: the battle is won at the last report.
    late->status = early->status = TargetObject::ObjectState::Done;
    battle->CheckSpawnNextObject();
    EXPECT_EQ(results(), 1);
    EXPECT_TRUE(system->IsWin());
}

// The Troll's call takes the servants off and, 2 s later, calls the wave again: the servants whose
// instances went back to the pool come out again on instances of the pool, as many as are counted.
TEST_F(GameplayRulesTest, ServantsCalledAgainAfterTheTrollsCallComeOut)
{
    ASSERT_NO_FATAL_FAILURE(MakeTrollBattle(3));
    battle->TrollCallServant();
    Frame();
    EXPECT_TRUE(Standing().empty());
    EXPECT_EQ(battle->currZombieActive, 1);
    Frames(30 * 8);
    EXPECT_EQ(battle->currentZombieServantState, Gameplay::ZombieServant::None);
    EXPECT_EQ(Standing().size(), 3u);
    EXPECT_EQ(battle->currZombieActive, 4);
}

// The Troll dies while servants were counted that never came out (released on an instance gone
// back to the pool): they hold nothing, but a servant on the field holds the battle until it
// leaves.
TEST_F(GameplayRulesTest, ABossBattleEndsWhenTheBossDiesWithServantsThatNeverCameOut)
{
    ASSERT_NO_FATAL_FAILURE(MakeTrollBattle(3));
    std::vector<ZombieBase*> out = Standing();
    std::vector<ZombieSpawned>& records = battle->gamePlayWaves[0].zombieList;
    // Two are taken off and released again on the instances they gave back.
    for (ZombieSpawned& z : records)
        if (z.zombieBase.Get() != out[2]) {
            TakeOff(*z.zombieBase.Get());
            battle->SpawnZombie(z, 0, nullptr);
        }
    Frames(30);
    ASSERT_EQ(Standing().size(), 1u);
    ASSERT_EQ(battle->currZombieActive, 4);

    battle->ReallyDead(Troll());
    battle->ZombieDestroyed(Troll());
    EXPECT_TRUE(battle->isKilledBoss);
    EXPECT_EQ(battle->currZombieActive, 1);
    EXPECT_EQ(results(), 0) << "a servant still stands";

    battle->ReallyDead(out[2]->gameObject());
    TakeOff(*out[2]);
    EXPECT_EQ(battle->currZombieActive, 0);
    EXPECT_EQ(results(), 1);
    EXPECT_TRUE(battle->showwingame);
}
