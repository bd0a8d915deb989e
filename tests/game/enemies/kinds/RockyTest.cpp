// Rocky in the test battle: it walks to the stand and strikes, its armour soaks whole hits and
// drains, breaks and regenerates, its stones alternate, and its death wins the battle once, drops
// its gifts once and counts one boss kill.
#include <gtest/gtest.h>

#include "game/enemies/ZombieStateManager.h"
#include "game/enemies/kinds/ZombieBoss1.h"
#include "tests/game/enemies/kinds/KindsBattleWorld.h"

namespace {

constexpr int32_t kRockyId = 22;

ZombieBoss1* SpawnRocky(KindsBattleWorld& battle)
{
    auto* z = battle.SpawnKind<ZombieBoss1>(ZombieModel::Rocky, kRockyId);
    if (z && !battle.StepUntilLiving(z))
        return nullptr;
    return z;
}

void Shoot(ZombieBase& z, int32_t damage, ZombiePart part = ZombiePart::BodyUpper)
{
    z.BeHit(damage, part, z.transform()->position(), {0, 0, 1}, false, false, false, false);
}

} // namespace

TEST(Rocky, WalksToTheStandAndStrikesThePlayer)
{
    KindsBattleWorld battle({ZombieModel::Rocky});
    ZombieBoss1* rocky = SpawnRocky(battle);
    ASSERT_NE(rocky, nullptr);
    EXPECT_EQ(battle.system->boss.Get(), rocky);
    EXPECT_FALSE(rocky->giftDropEnabled);
    EXPECT_EQ(rocky->stones.size(), 2u);
    ZombieStateManager* m = rocky->stateManager();
    ASSERT_NE(m, nullptr);

    // Idle, it asks to move; moving, it walks after its explorer until it reaches the stand.
    battle.StepUntil([&] { return rocky->animManager()->GetInteger("CurrentStatus") == 2; }, 30);
    EXPECT_EQ(rocky->animManager()->GetInteger("CurrentStatus"), static_cast<int32_t>(ZombieState::Move));
    engine::Vector3 target;
    float radius = 0.0f;
    ZombieWalkingBase::TargetPoint(target, radius);
    const float start = engine::Vector3::Distance(rocky->transform()->position(), target);
    const bool attacked = battle.StepUntil(
        [&] {
            if (m->IsLock(AnimLock::Attacking))
                return true;
            m->currentState = ZombieState::Move;
            return false;
        },
        30 * 60);
    ASSERT_TRUE(attacked);
    EXPECT_LT(engine::Vector3::Distance(rocky->transform()->position(), target), start);
    EXPECT_EQ(rocky->animManager()->GetInteger("CurrentStatus"), static_cast<int32_t>(ZombieState::Attack));

    // The strike lands at the clip's hit frame.
    rocky->AttackDone();
    ASSERT_EQ(battle.PlayerHits(), 1);
    EXPECT_EQ(battle.PlayerDamage(), rocky->damage);
}

TEST(Rocky, ArmourSoaksWholeHitsDrainsAndPassesTheExcess)
{
    KindsBattleWorld battle({ZombieModel::Rocky});
    ZombieBoss1* rocky = SpawnRocky(battle);
    ASSERT_NE(rocky, nullptr);
    rocky->armor = 100;
    rocky->currentArmor = 100.0f;
    const int32_t hp = rocky->curTotalHP();

    // A 50 hit against full armour does nothing to the body; armour and pending drain together.
    Shoot(*rocky, 50);
    EXPECT_EQ(rocky->curTotalHP(), hp);
    EXPECT_FLOAT_EQ(rocky->reducedamage, 50.0f);
    battle.StepUntil([&] { return rocky->reducedamage <= 0.0f; }, 30 * 5);
    EXPECT_NEAR(rocky->currentArmor, 50.0f, 3.0f);

    // 30 armour left: an 80 hit passes 50 to the body.
    rocky->currentArmor = 30.0f;
    rocky->reducedamage = 0.0f;
    Shoot(*rocky, 80);
    EXPECT_EQ(rocky->curTotalHP(), hp - 50);

    // Lasting ability damage never hurts Rocky.
    rocky->ReduceHPBySkill(AnimSkill::Fire, 500);
    EXPECT_EQ(rocky->curTotalHP(), hp - 50);
}

TEST(Rocky, TheDrainedArmourStaggersRegeneratesAndPausesInRage)
{
    KindsBattleWorld battle({ZombieModel::Rocky});
    ZombieBoss1* rocky = SpawnRocky(battle);
    ASSERT_NE(rocky, nullptr);
    rocky->armor = 101; // the drain uses the whole half, 50
    rocky->currentArmor = 10.0f;
    rocky->speedRegenArmor = 30.0f;
    Shoot(*rocky, 10);
    ASSERT_TRUE(battle.StepUntil([&] { return rocky->currentBossState == eBossState::RegenArmor; }, 30 * 2));
    EXPECT_FLOAT_EQ(rocky->reducedamage, 0.0f);

    // No soak while regenerating.
    const int32_t hp = rocky->curTotalHP();
    Shoot(*rocky, 40);
    EXPECT_EQ(rocky->curTotalHP(), hp - 40);

    battle.player->pow = true;
    const float held = rocky->currentArmor;
    battle.Step(30);
    EXPECT_FLOAT_EQ(rocky->currentArmor, held);
    battle.player->pow = false;
    ASSERT_TRUE(battle.StepUntil([&] { return rocky->currentBossState == eBossState::HaveArmor; }, 30 * 6));
    EXPECT_FLOAT_EQ(rocky->currentArmor, 101.0f);
    EXPECT_FLOAT_EQ(rocky->GetCurrentArmorByPercent(), 1.0f);
}

TEST(Rocky, AForcedKillAndAFireAbilityPassThroughTheArmour)
{
    KindsBattleWorld battle({ZombieModel::Rocky});
    ZombieBoss1* rocky = SpawnRocky(battle);
    ASSERT_NE(rocky, nullptr);
    rocky->armor = 100;
    rocky->currentArmor = 100.0f;
    const int32_t hp = rocky->curTotalHP();
    // A forced kill of 30 hits for 300: 100 soaked, 200 through.
    rocky->BeHit(30, ZombiePart::BodyUpper, rocky->transform()->position(), {0, 0, 1}, false, true, false, false);
    EXPECT_EQ(rocky->curTotalHP(), hp - 200);

    // A fire ability deals 20 % of the total, whole-number; the armour is spent.
    rocky->currentArmor = 0.0f;
    rocky->currentBossState = eBossState::RegenArmor;
    const int32_t before = rocky->curTotalHP();
    rocky->BeHitSkill(ZombiePart::None, AnimSkill::Fire, 1, {}, {0, 0, 1}, static_cast<Skill_Type>(1), false, nullptr,
                      nullptr, nullptr, false);
    EXPECT_EQ(rocky->curTotalHP(), before - rocky->totalHP * 20 / 100);
}

TEST(Rocky, StonesAlternateAndOnlyTheReadiedOneIsRemovedAtDeath)
{
    KindsBattleWorld battle({ZombieModel::Rocky});
    ZombieBoss1* rocky = SpawnRocky(battle);
    ASSERT_NE(rocky, nullptr);
    ZombieStateManager* m = rocky->stateManager();
    ASSERT_NE(m, nullptr);
    const std::vector<engine::GameObject*> order = {rocky->stones[0].Get(), rocky->stones[1].Get(),
                                                    rocky->stones[0].Get()};
    for (engine::GameObject* stone : order) {
        m->currentState = ZombieState::Throw;
        const KindsBattleWorld::Throws readied = KindsBattleWorld::ThrowsDuring(rocky->stones, [&] { battle.Step(1); });
        ASSERT_TRUE(rocky->hasStone);
        EXPECT_EQ(readied.readied, std::vector<engine::GameObject*>{stone});
        const KindsBattleWorld::Throws thrown = KindsBattleWorld::ThrowsDuring(rocky->stones, [&] { rocky->ThrowDone(); });
        EXPECT_EQ(thrown.launched, std::vector<engine::GameObject*>{stone});
        EXPECT_EQ(thrown.damage, std::vector<int32_t>{rocky->damage});
    }

    // A stone in the hand when the player is lost: every stone goes.
    m->currentState = ZombieState::Throw;
    battle.Step(1);
    ASSERT_TRUE(rocky->stones[static_cast<size_t>(rocky->indexStone)]->activeSelf());
    rocky->DestroyAllStones();
    for (const engine::Ref<engine::GameObject>& stone : rocky->stones)
        EXPECT_FALSE(stone->activeSelf());
}

TEST(Rocky, ItsDeathWinsOnceDropsItsGiftsOnceAndCountsOneBossKill)
{
    KindsBattleWorld battle({ZombieModel::Rocky});
    ZombieBoss1* rocky = SpawnRocky(battle);
    ASSERT_NE(rocky, nullptr);
    rocky->currentBossState = eBossState::RegenArmor;
    rocky->currentArmor = 0.0f;
    Shoot(*rocky, rocky->curTotalHP() + 10);
    ASSERT_TRUE(rocky->isDead());
    battle.Step(2);
    EXPECT_EQ(battle.Kills(), 1);
    EXPECT_TRUE(battle.Gifts().empty()); // the common death drops nothing for Rocky
    EXPECT_EQ(rocky->animManager()->GetInteger("CurrentStatus"), static_cast<int32_t>(ZombieState::Dead));
    // The Boss family's death layer reports the death state.
    rocky->stateManager()->currentState = ZombieState::Dead;

    // 3.5 s: the blast wins the battle.
    ASSERT_TRUE(battle.StepUntil([&] { return battle.system->IsWin(); }, 30 * 4));
    EXPECT_EQ(battle.fireSpecials.size(), 1u);
    EXPECT_FLOAT_EQ(battle.fireSpecials.front().y, 0.0f);
    // 4 s: the gifts; 8 s: the removal with one boss kill.
    battle.Step(30 * 5);
    EXPECT_EQ(battle.Gifts().size(), 1u);
    EXPECT_TRUE(battle.StepUntil([&] { return rocky->isDespawned; }, 30 * 5));
    battle.Step(30 * 2);
    EXPECT_EQ(battle.fireSpecials.size(), 1u);
    EXPECT_EQ(battle.Gifts().size(), 1u);
    EXPECT_EQ(battle.BossKills(), 1);
    EXPECT_EQ(battle.Kills(), 1);
}

TEST(Rocky, KnowsWhenItStandsAgainstAFence)
{
    KindsBattleWorld battle({ZombieModel::Rocky});
    ZombieBoss1* rocky = SpawnRocky(battle);
    ASSERT_NE(rocky, nullptr);
    // The battle scenes put their fences on layer 11, which the game names "Fence".
    battle.fence->layer(11);
    engine::Collider* fence = battle.fence->GetComponent<engine::Collider>();
    engine::Collider* crate = battle.tw.AddBox("Crate", {2.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f});
    ASSERT_NE(fence, nullptr);

    rocky->OnContactEnter(*crate);
    EXPECT_FALSE(rocky->EnterCollider());
    rocky->OnContactEnter(*fence);
    EXPECT_TRUE(rocky->EnterCollider());
    rocky->OnContactExit(*crate);
    EXPECT_TRUE(rocky->EnterCollider());
    rocky->OnContactExit(*fence);
    EXPECT_FALSE(rocky->EnterCollider());
}
