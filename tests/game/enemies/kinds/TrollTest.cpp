// The Troll in the test battle: protected while it walks in, howls for servants at 40 % of its
// route, runs to the end and strikes; its armour drains by the frame's own time whatever the frame
// rate; its charge fails to right-arm damage or lands twice its damage; it retreats, takes the
// other route with full armour, and its death wins the battle once with one boss kill.
#include <gtest/gtest.h>

#include "engine/spline/Spline.h"
#include "game/battle/GPWave.h"
#include "game/core/ParticleEffects.h"
#include "game/battle/fx/EnvHitEff.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/enemies/body/KRoute.h"
#include "game/enemies/kinds/ZombieTroll.h"
#include "tests/game/enemies/kinds/KindsBattleWorld.h"

namespace {

constexpr int32_t kTrollId = 23;

// Lays two straight parallel routes, at x = -3 and x = 3, each running from z = -10 to z = 4.
// Every test calls this before it spawns the Troll. Two routes are the least that lets the retreat
// test see a change from one to the other.
void AddRoutes(KindsBattleWorld& battle)
{
    engine::World& w = battle.tw.world();
    engine::GameObject* managerGO = w.CreateObject("TrollRouteManager");
    for (float x : {-3.0f, 3.0f}) {
        engine::GameObject* go = w.CreateObject("Route", managerGO->transform());
        auto* spline = go->AddComponent<engine::Spline>();
        spline->SetPoints(
            {{{x, 0.0f, -10.0f}, engine::Quaternion::identity()}, {{x, 0.0f, 4.0f}, engine::Quaternion::identity()}});
        go->AddComponent<KRoute>()->spline = spline;
    }
    // Init comes last, when both child routes exist and each KRoute already holds its spline.
    managerGO->AddComponent<TrollRouteManager>()->Init();
}

// Gives null both when the spawn fails and when the Troll does not come alive within the wait, so
// callers assert on the result before they touch it.
ZombieTroll* SpawnTroll(KindsBattleWorld& battle, float speed = 2.0f)
{
    auto* z = battle.SpawnKind<ZombieTroll>(ZombieModel::Troll, kTrollId, 0, speed);
    return z && battle.StepUntilLiving(z) ? z : nullptr;
}

// Sends one plain hit at the body's own position with all four flags off. The part defaults to the
// upper body, so a shot counts as right-arm damage only where a test names that arm.
void Shoot(ZombieBase& z, int32_t damage, ZombiePart part = ZombiePart::BodyUpper)
{
    z.BeHit(damage, part, z.transform()->position(), {0, 0, 1}, false, false, false, false);
}

// A battle effect that counts its bursts and starts and keeps where it was shown.
class CountedEffect : public EnvHitEff
{
public:
    // The overrides only count and do not call the base. Bursts and starts are kept apart because
    // the howl is checked through Play and the strikes and the servant's death through Emit.
    void Emit() override { ++emits; }
    void Play() override { ++plays; }
    int emits = 0, plays = 0;
};

// The battle's shared effects: the Troll's howl, strike and power strike, and a servant's death.
struct TrollEffects
{
    // Each effect gets its own object under the set, so placing one does not move another and its
    // position can be checked separately. The raw pointers refer to components of the battle's
    // world, so this struct must not be used after that battle is gone.
    explicit TrollEffects(KindsBattleWorld& battle)
    {
        engine::World& w = battle.tw.world();
        engine::GameObject* go = w.CreateObject("ParticleEffects");
        auto* set = go->AddComponent<ParticleEffects>();
        const auto make = [&](const char* name) {
            return w.CreateObject(name, go->transform())->AddComponent<CountedEffect>();
        };
        howl = make("effTrollHowl");
        strike = make("effBossTrollAttack");
        powStrike = make("effBossTrollPowAttack");
        servantDeath = make("effZombieServantDead");
        set->effTrollHowl = howl;
        set->effBossTrollAttack = strike;
        set->effBossTrollPowAttack = powStrike;
        set->effZombieServantDead = servantDeath;
    }
    CountedEffect *howl, *strike, *powStrike, *servantDeath;
};

} // namespace

TEST(Troll, ItsHowlAndStrikesShowTheirEffectsAndItsCallEndsTheServantsWithTheirs)
{
    KindsBattleWorld battle({ZombieModel::Troll, ZombieModel::Homeless});
    AddRoutes(battle);
    TrollEffects effects(battle);
    Gameplay* flow = battle.flow;
    ZombieWalk* servant = battle.Spawn();
    ASSERT_NE(servant, nullptr);
    ASSERT_TRUE(battle.StepUntilLiving(servant));
    GPWave wave;
    ZombieSpawned record;
    record.zombieTrans = servant->gameObject();
    record.zombieType = static_cast<int32_t>(ZombieModel::Homeless);
    wave.zombieList.push_back(record);
    // The braces copy the wave, so the servant's record has to be in its list before this line.
    // The index 0 set below selects this single wave.
    flow->gamePlayWaves = {wave};
    flow->numberWaveBattle = 1;
    flow->currWaveBattle = 0;
    battle.system->isGameStarted = true;
    ZombieTroll* troll = SpawnTroll(battle);
    ASSERT_NE(troll, nullptr);

    // The howl at 40 % of the walk-in: its effect plays where the Troll strikes from.
    troll->stateManager()->currentState = ZombieState::Move;
    ASSERT_TRUE(battle.StepUntil([&] { return effects.howl->plays > 0; }, 30 * 10));
    EXPECT_GE(troll->routeFactor, 0.4f);
    // A Troll without a strike point falls back to its own position, the same choice the distance
    // check then measures from.
    const engine::Vector3 from =
        troll->positionBossTrollAttack ? troll->positionBossTrollAttack->position() : troll->transform()->position();
    EXPECT_LT((effects.howl->transform()->position() - from).magnitude(), 0.5f);
    // The call ends the servant standing in the battle, its death shown where it stood.
    const engine::Vector3 stood = servant->transform()->position();
    ASSERT_EQ(flow->currentZombieServantState, Gameplay::ZombieServant::KillAllZombieServant);
    flow->FrameUpdate(); // the battle's own step (its object is not stepped in this world)
    EXPECT_EQ(effects.servantDeath->emits, 1);
    EXPECT_LT((effects.servantDeath->transform()->position() - stood).magnitude(), 0.01f);

    // The hit events are called by hand rather than awaited from a clip, so the exact count of one
    // belongs to this call.
    troll->AttackDone();
    EXPECT_EQ(effects.strike->emits, 1);
    troll->PowHitDone();
    EXPECT_EQ(effects.powStrike->emits, 1);
}

TEST(Troll, WalksInProtectedHowlsForServantsRunsAndStrikes)
{
    KindsBattleWorld battle({ZombieModel::Troll});
    AddRoutes(battle);
    Gameplay* flow = battle.flow;
    ZombieTroll* troll = SpawnTroll(battle);
    ASSERT_NE(troll, nullptr);
    EXPECT_EQ(battle.system->boss.Get(), troll);
    ZombieStateManager* m = troll->stateManager();
    // The test sets the states itself from here on and checks what the Troll does in each. In this
    // one a hit of 100 must leave its health as it was.
    m->currentState = ZombieState::Move;
    const int32_t hp = troll->curTotalHP();
    Shoot(*troll, 100);
    EXPECT_EQ(troll->curTotalHP(), hp);
    EXPECT_FLOAT_EQ(troll->reducedamage, 0.0f);

    ASSERT_TRUE(battle.StepUntil([&] { return flow->currentZombieServantState == Gameplay::ZombieServant::KillAllZombieServant; }, 30 * 10));
    EXPECT_GE(troll->routeFactor, 0.4f);
    EXPECT_EQ(troll->animManager()->GetInteger("CurrentStatus"), static_cast<int32_t>(ZombieState::Howl));
    m->currentState = ZombieState::Run;
    ASSERT_TRUE(battle.StepUntil([&] { return troll->routeFactor >= 1.0f; }, 30 * 10));
    battle.Step(1);
    m->currentState = ZombieState::WaitingToAttack;
    battle.Step(1);
    EXPECT_TRUE(troll->targetReached);
    // Clears the locks left by the earlier states, so that the next step in Idle is free to start
    // an attack and take the Attacking lock.
    m->UnLockAll();
    m->currentState = ZombieState::Idle;
    battle.Step(1);
    EXPECT_TRUE(m->IsLock(AnimLock::Attacking));
    // Damage is compared with this reading, so blows that landed earlier do not count towards the
    // strike.
    const int32_t taken = battle.PlayerDamage();
    troll->AttackDone();
    EXPECT_EQ(battle.PlayerDamage() - taken, troll->damage);
}

TEST(Troll, TheArmourDrainsTheSameAtEveryFrameRate)
{
    float left[2] = {0.0f, 0.0f};
    int i = 0;
    // Each rate gets a fresh battle and the same half second: 15 steps of 1/30 s, then 30 steps of
    // 1/60 s. A drain counted per frame would take twice as much in the second run.
    for (int fps : {30, 60}) {
        KindsBattleWorld battle({ZombieModel::Troll});
        AddRoutes(battle);
        ZombieTroll* troll = SpawnTroll(battle);
        ASSERT_NE(troll, nullptr);
        troll->stateManager()->currentState = ZombieState::Idle;
        troll->armor = 400;
        troll->currentArmor = 400.0f;
        Shoot(*troll, 100);
        for (int f = 0; f < fps / 2; ++f)
            battle.tw.Step(1.0 / fps, 1);
        left[i++] = troll->currentArmor;
    }
    // These bounds keep the comparison meaningful: two runs that never drained, or that both ran
    // empty, would also agree. The tolerance of 12 is 3 % of the 400 points.
    EXPECT_GT(left[0], 0.0f);
    EXPECT_LT(left[0], 400.0f);
    EXPECT_NEAR(left[0], left[1], 12.0f);
}

TEST(Troll, ItsChargeFailsToRightArmDamageOrLandsTwiceItsDamage)
{
    KindsBattleWorld battle({ZombieModel::Troll});
    AddRoutes(battle);
    ZombieTroll* troll = SpawnTroll(battle);
    ASSERT_NE(troll, nullptr);
    ZombieStateManager* m = troll->stateManager();
    // The limit is set to 50 so that the single hit of 60 on the right arm passes it, and the next
    // step turns the charge into PowFail.
    troll->rightAimBoss = 50.0f;
    troll->currentBossState = eBossState::None;
    m->currentState = ZombieState::Increase;
    Shoot(*troll, 60, ZombiePart::RightArmBelow);
    battle.Step(1);
    EXPECT_EQ(troll->animManager()->GetInteger("CurrentStatus"), static_cast<int32_t>(ZombieState::PowFail));

    // Without right-arm damage the charge ends in the power hit after 4 s.
    m->currentState = ZombieState::BeHit;
    // One step in BeHit brings the collected arm damage back to zero. Without that, the 60 from
    // the first charge would still stand against the limit of 50 in the second.
    battle.Step(1);
    EXPECT_FLOAT_EQ(troll->damageAimTake, 0.0f);
    m->UnLockAll();
    m->currentState = ZombieState::Increase;
    // Steps run at 30 a second, so this is 120 for the 4 s charge and 2 to spare for the change of
    // state.
    battle.Step(30 * 4 + 2);
    EXPECT_EQ(troll->animManager()->GetInteger("CurrentStatus"), static_cast<int32_t>(ZombieState::PowHit));
    // Read after the charge has ended, so the difference holds only what PowHitDone deals.
    const int32_t taken = battle.PlayerDamage();
    troll->PowHitDone();
    EXPECT_EQ(battle.PlayerDamage() - taken, 2 * troll->damage);
}

TEST(Troll, TheRouteResetRestoresTheArmourOnTheOtherRoute)
{
    KindsBattleWorld battle({ZombieModel::Troll});
    AddRoutes(battle);
    ZombieTroll* troll = SpawnTroll(battle);
    ASSERT_NE(troll, nullptr);
    // Once its walk-in has started, the Troll is put at the start of its retreat.
    ASSERT_TRUE(battle.StepUntil([&] { return troll->stateManager()->currentState == ZombieState::Move; }, 30));
    troll->currentBossState = eBossState::None;
    // Emptied first, so that full armour at the end can only come from the reset.
    troll->currentArmor = 0.0f;
    troll->routeFactor = 0.0f;
    troll->stateManager()->currentState = ZombieState::MoveBack;
    battle.Step(30 * 3 + 2);
    EXPECT_EQ(troll->currentRoute, 1);
    EXPECT_EQ(troll->currentBossState, eBossState::HaveArmor);
    EXPECT_FLOAT_EQ(troll->currentArmor, static_cast<float>(troll->armor));
}

TEST(Troll, ItsDeathWinsOnceAndCountsOneBossKill)
{
    KindsBattleWorld battle({ZombieModel::Troll});
    AddRoutes(battle);
    ZombieTroll* troll = SpawnTroll(battle);
    ASSERT_NE(troll, nullptr);
    troll->stateManager()->currentState = ZombieState::Idle;
    // Takes the Troll out of its armoured state, so that one hit of its whole health plus one
    // kills it at once, as the next check requires.
    troll->currentBossState = eBossState::None;
    Shoot(*troll, troll->curTotalHP() + 1);
    ASSERT_TRUE(troll->isDead());
    battle.Step(1);
    troll->stateManager()->currentState = ZombieState::Dead;
    ASSERT_TRUE(battle.StepUntil([&] { return battle.system->IsWin(); }, 30 * 4));
    // The win comes before the boss kill is counted: the count is still 0 here and reaches 1 by
    // the check after the body is removed.
    EXPECT_EQ(battle.BossKills(), 0);
    ASSERT_TRUE(battle.StepUntil([&] { return troll->isDespawned; }, 30 * 6));
    // Another second of steps after the removal gives a repeated win or kill time to show up in
    // the counts below.
    battle.Step(30);
    EXPECT_EQ(battle.fireSpecials.size(), 1u);
    EXPECT_EQ(battle.BossKills(), 1);
    EXPECT_EQ(battle.Kills(), 1);
}
