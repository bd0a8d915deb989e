// The giant snake in the test battle: immune while its five heads rise (two of them sinking again),
// an idle head above the ground attacks at once and then every 3 s; two gun hits on a head's weak
// spot during its attack knock it down; when no head is left up, up to three rise, the last to
// sink first; damage that bypasses the heads lowers the head hit last, never below 0; the heads'
// order is a shuffle of the seeded generator; its death kills the heads, counts one boss kill and
// drops its gifts once.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/random/Random.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/enemies/kinds/ZombieGiantSnake.h"
#include "tests/game/enemies/kinds/KindsBattleWorld.h"

namespace {

constexpr int32_t kSnakeId = 25;

ZombieGiantSnake* SpawnSnake(KindsBattleWorld& battle)
{
    auto* z = battle.SpawnKind<ZombieGiantSnake>(ZombieModel::GiantSnake, kSnakeId);
    return z && battle.StepUntilLiving(z) ? z : nullptr;
}

// A gun hit of the battle's gun damage on one of a head's zones.
void ShootZone(ZombieGiantSnakeHead& head, ZombiePart part)
{
    ZombiePartDetectOnHit* zone = head.colliders.at(part).Get();
    zone->CallMyPartHit(zone->transform()->position(), {0, 0, 1}, false);
}

bool Contains(const std::vector<engine::Ref<ZombieGiantSnakeHead>>& list, const ZombieGiantSnakeHead* head)
{
    return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.Get() == head; });
}

ZombieGiantSnakeHead* Attacking(ZombieGiantSnake& snake)
{
    for (const auto& ref : snake.attackingHeads)
        if (ref && ref->IsPhase(ZombieState::Attack))
            return ref.Get();
    return nullptr;
}

} // namespace

TEST(GiantSnake, RisesImmuneThenAttacksAtOnceAndEveryThreeSeconds)
{
    KindsBattleWorld battle({ZombieModel::GiantSnake});
    ZombieGiantSnake* snake = SpawnSnake(battle);
    ASSERT_NE(snake, nullptr);
    EXPECT_EQ(battle.system->boss.Get(), snake);
    battle.Step(1);
    ASSERT_TRUE(snake->IsPhase(ZombieState::Appear));
    ASSERT_EQ(snake->heads.size(), 5u);
    EXPECT_TRUE(snake->isImmune());
    const int32_t hp = snake->curTotalHP();
    ShootZone(*snake->heads[0], ZombiePart::Head);
    EXPECT_EQ(snake->curTotalHP(), hp);
    for (const auto& head : snake->heads)
        EXPECT_EQ(head->hp, snake->totalHP / 5);

    // Heads 1 and 2 sink again; the other three stand.
    battle.Step(30);
    EXPECT_EQ(snake->attackingHeads.size(), 3u);
    EXPECT_TRUE(Contains(snake->hidingHeads, snake->heads[1].Get()));
    EXPECT_TRUE(Contains(snake->hidingHeads, snake->heads[2].Get()));
    ASSERT_TRUE(battle.StepUntil([&] { return snake->IsPhase(ZombieState::Idle); }, 31));
    ASSERT_TRUE(battle.StepUntil([&] { return Attacking(*snake) != nullptr; }, 3));
    // The next attack comes 3 s later, from a head that is idle then.
    ZombieGiantSnakeHead* first = Attacking(*snake);
    ASSERT_TRUE(battle.StepUntil([&] { return first->IsPhase(ZombieState::Idle); }, 60));
    battle.Step(30 * 3 - 70);
    ASSERT_TRUE(battle.StepUntil([&] { return Attacking(*snake) != nullptr; }, 30));
}

TEST(GiantSnake, TwoWeakSpotHitsInOneAttackKnockTheHeadDownAndTheLastToSinkRisesFirst)
{
    KindsBattleWorld battle({ZombieModel::GiantSnake});
    ZombieGiantSnake* snake = SpawnSnake(battle);
    ASSERT_NE(snake, nullptr);
    ASSERT_TRUE(battle.StepUntil([&] { return Attacking(*snake) != nullptr; }, 30 * 3));
    ZombieGiantSnakeHead* head = Attacking(*snake);
    EXPECT_EQ(head->knockback, 1);
    ShootZone(*head, ZombiePart::BodyBelow);
    EXPECT_EQ(head->knockback, 0);
    battle.Step(1);
    EXPECT_TRUE(head->IsPhase(ZombieState::Attack));
    ShootZone(*head, ZombiePart::BodyBelow);
    EXPECT_EQ(head->knockback, -1);
    ASSERT_TRUE(battle.StepUntil([&] { return head->IsPhase(ZombieState::ClimbDown); }, 30 * 2));
    EXPECT_EQ(snake->hidingHeads.back().Get(), head);
    EXPECT_FALSE(Contains(snake->attackingHeads, head));

    // The two others sink too, one after the other: with none left up, three hidden heads rise at
    // once, the last to sink first.
    std::vector<ZombieGiantSnakeHead*> up;
    for (const auto& ref : snake->attackingHeads)
        up.push_back(ref.Get());
    ASSERT_EQ(up.size(), 2u);
    for (ZombieGiantSnakeHead* other : up) {
        other->SetState(9);
        ASSERT_TRUE(battle.StepUntil([&] { return other->IsPhase(ZombieState::ClimbDown); }, 5));
    }
    ASSERT_EQ(snake->attackingHeads.size(), 3u);
    EXPECT_EQ(snake->attackingHeads[0].Get(), up[1]);
    EXPECT_EQ(snake->attackingHeads[1].Get(), up[0]);
    EXPECT_EQ(snake->attackingHeads[2].Get(), head);
    EXPECT_EQ(snake->hidingHeads.size(), 2u);
}

TEST(GiantSnake, DamageBypassingTheHeadsLowersTheHeadHitLastNeverBelowZero)
{
    KindsBattleWorld battle({ZombieModel::GiantSnake});
    ZombieGiantSnake* snake = SpawnSnake(battle);
    ASSERT_NE(snake, nullptr);
    ASSERT_TRUE(battle.StepUntil([&] { return snake->IsPhase(ZombieState::Idle); }, 30 * 3));
    // No gun hit yet: ability damage lowers no head.
    snake->ReduceHPBySkill(AnimSkill::Fire, 50);
    battle.Step(1);
    for (const auto& head : snake->heads)
        EXPECT_EQ(head->hp, snake->totalHP / 5);
    ZombieGiantSnakeHead* head = snake->attackingHeads.front().Get();
    const int32_t before = snake->curTotalHP();
    ShootZone(*head, ZombiePart::Head);
    const int32_t removed = before - snake->curTotalHP();
    ASSERT_GT(removed, 0);
    EXPECT_EQ(snake->lastHeadGotDam.Get(), head);
    const int32_t share = snake->totalHP / 5;
    EXPECT_EQ(head->hp, share - removed);
    battle.Step(1);
    // The earlier 50 are now taken from the head hit last.
    EXPECT_EQ(head->hp, share - removed - 50);
    snake->ReduceHPBySkill(AnimSkill::Fire, share * 2);
    battle.Step(2);
    EXPECT_EQ(head->hp, 0);
    ASSERT_TRUE(battle.StepUntil([&] { return head->IsPhase(ZombieState::Dead); }, 30 * 2));
    EXPECT_FALSE(Contains(snake->attackingHeads, head));
    EXPECT_FALSE(Contains(snake->hidingHeads, head));
}

TEST(GiantSnake, TheHeadsOrderIsAShuffleOfTheSeededGenerator)
{
    std::vector<std::vector<std::string>> orders;
    for (int run = 0; run < 2; ++run) {
        KindsBattleWorld battle({ZombieModel::GiantSnake});
        ZombieGiantSnake* snake = SpawnSnake(battle);
        ASSERT_NE(snake, nullptr);
        engine::Random::InitState(1234);
        snake->InitHeads(false);
        std::vector<std::string> names;
        for (const auto& ref : snake->hidingHeads)
            names.push_back(ref->gameObject()->name());
        orders.push_back(names);
        std::vector<std::string> sorted = names;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<std::string>{"Head1", "Head2", "Head3", "Head4", "Head5"}));
    }
    EXPECT_EQ(orders[0], orders[1]);
}

TEST(GiantSnake, ItsDeathKillsTheHeadsCountsOneBossKillAndDropsItsGiftsOnce)
{
    KindsBattleWorld battle({ZombieModel::GiantSnake});
    ZombieGiantSnake* snake = SpawnSnake(battle);
    ASSERT_NE(snake, nullptr);
    ASSERT_TRUE(battle.StepUntil([&] { return snake->IsPhase(ZombieState::Idle); }, 30 * 3));
    snake->zombieConfig.giftPercent = 100.0f;
    battle.gun->damage = snake->curTotalHP() + 1;
    const std::vector<engine::Ref<ZombieGiantSnakeHead>> up = snake->attackingHeads;
    ShootZone(*up.front(), ZombiePart::BodyUpper);
    ASSERT_TRUE(battle.StepUntil([&] { return snake->IsPhase(ZombieState::Dead); }, 5));
    const size_t gifts = battle.Gifts().size();
    EXPECT_GE(gifts, 1u);
    battle.Step(30 * 2);
    // The heads above the ground die; hidden ones keep their share.
    for (const auto& head : up)
        EXPECT_TRUE(head->IsPhase(ZombieState::Dead)) << head->gameObject()->name();
    ASSERT_TRUE(battle.StepUntil([&] { return snake->isDespawned; }, 30 * 5));
    EXPECT_EQ(battle.fireSpecials.size(), 1u);
    EXPECT_EQ(battle.Kills(), 1);
    EXPECT_EQ(battle.BossKills(), 1);
    EXPECT_EQ(battle.Gifts().size(), gifts);
}

TEST(GiantSnake, ItsHeadsClipsTurnTheirNecksStateByStateAndTheirPhaseFollowsTheAnimator)
{
    KindsBattleWorld battle({ZombieModel::GiantSnake});
    ZombieGiantSnake* snake = SpawnSnake(battle);
    ASSERT_NE(snake, nullptr);
    ASSERT_TRUE(battle.StepUntil([&] { return snake->IsPhase(ZombieState::Idle); }, 30 * 3));
    ASSERT_TRUE(battle.StepUntil([&] { return Attacking(*snake) != nullptr; }, 3));
    ZombieGiantSnakeHead* head = Attacking(*snake);
    engine::Animator* a = head->anim.Get();
    ASSERT_NE(a, nullptr);
    // Winding up, the neck draws back; biting, it lunges forward.
    ASSERT_TRUE(battle.StepUntil([&] { return a->IsName("Pre-attack") && a->normalizedTime() >= 0.9f; }, 30 * 2));
    EXPECT_TRUE(head->IsPhase(ZombieState::Attack));
    const engine::Quaternion drawn = KindsBattleWorld::BoneRotation(*head, "Neck");
    ASSERT_TRUE(battle.StepUntil(
        [&] { return (a->IsName("Bite") || a->IsName("Spit")) && a->normalizedTime() >= 0.5f; }, 30 * 2));
    EXPECT_GT(engine::Quaternion::Angle(drawn, KindsBattleWorld::BoneRotation(*head, "Neck")), 40.0f);
    ASSERT_TRUE(battle.StepUntil([&] { return head->IsPhase(ZombieState::Idle); }, 30 * 2));
    EXPECT_TRUE(a->IsName("Idle_1") || a->IsName("Idle_2") || a->IsName("IdleHub"));
}
