// The Boomer and the Dog in the test battle: the Boomer blows up at the stand (always hurting the
// player, dropping nothing), or when shot dead (hurting only within its range); a fence holds it
// waiting. The Dog bites at its reach, bites a standing fence, and an ice death removes it at once.
#include <gtest/gtest.h>

#include <functional>

#include "game/battle/fx/ObstacleBase.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/enemies/anim/ZombieKindStateManagers.h"
#include "game/enemies/kinds/ZombieBoomer.h"
#include "game/enemies/kinds/ZombieDog.h"
#include "tests/game/enemies/kinds/KindsBattleWorld.h"

namespace {

constexpr int32_t kBoomerId = 8;
constexpr int32_t kDogId = 4;

template <typename T> T* SpawnReady(KindsBattleWorld& battle, ZombieModel model, int32_t id)
{
    T* z = battle.SpawnKind<T>(model, id);
    return z && battle.StepUntilLiving(z) ? z : nullptr;
}

void Place(ZombieWalkingBase& z, const engine::Vector3& at)
{
    z.transform()->position(at);
    if (engine::Transform* proxy = z.explorer.Get())
        proxy->position(at);
}

} // namespace

TEST(Boomer, ReachingTheStandExplodesHurtsThePlayerAndDropsNothing)
{
    KindsBattleWorld battle({ZombieModel::Boomer});
    auto* boomer = SpawnReady<ZombieBoomer>(battle, ZombieModel::Boomer, kBoomerId);
    ASSERT_NE(boomer, nullptr);
    boomer->alphaDistance = 1.0f;
    engine::Vector3 target;
    float r = 0.0f;
    ZombieWalkingBase::TargetPoint(target, r);
    // Just outside radius + alpha: nothing; just inside: it blows up.
    Place(*boomer, target + engine::Vector3{0.0f, 0.0f, -(r + 1.0f + 0.3f)});
    battle.Step(2);
    EXPECT_FALSE(boomer->isDeadAlready);
    Place(*boomer, target + engine::Vector3{0.0f, 0.0f, -(r + 1.0f - 0.3f)});
    battle.Step(2);
    ASSERT_TRUE(boomer->isDeadAlready);
    EXPECT_TRUE(boomer->selfExplore);
    EXPECT_EQ(battle.Kills(), 1);
    // Its own explosion: a second call changes nothing.
    boomer->BoomExplore(false);
    EXPECT_TRUE(boomer->selfExplore);

    // The death clip's event fades it, then the despawn explodes on the player.
    boomer->DeadDone(0.5f);
    battle.Step(30);
    EXPECT_TRUE(boomer->isDespawned);
    ASSERT_EQ(battle.PlayerHits(), 1);
    EXPECT_EQ(battle.PlayerDamage(), boomer->damage);
    EXPECT_TRUE(battle.Gifts().empty());
}

TEST(Boomer, ShotDeadFarAwayExplodesHarmlesslyAndDropsItsGifts)
{
    KindsBattleWorld battle({ZombieModel::Boomer});
    auto* boomer = SpawnReady<ZombieBoomer>(battle, ZombieModel::Boomer, kBoomerId);
    ASSERT_NE(boomer, nullptr);
    boomer->rangeExplore = 5.0f;
    boomer->zombieConfig.giftPercent = 100.0f;
    boomer->BeHit(boomer->curBodyHP + 10, ZombiePart::BodyUpper, boomer->transform()->position(), {0, 0, 1}, false,
                  false, false, false);
    battle.Step(2);
    ASSERT_TRUE(boomer->isDeadAlready);
    EXPECT_FALSE(boomer->selfExplore);
    EXPECT_EQ(battle.Gifts().size(), 1u);
    boomer->DeadDone(0.2f);
    battle.Step(30);
    EXPECT_TRUE(boomer->isDespawned);
    EXPECT_EQ(battle.PlayerHits(), 0);
    EXPECT_EQ(battle.Kills(), 1);
}

// Kills that name no hit part and no ability still burst it: its burst clip's event alone ends the
// dying, so without the clip the Boomer would stay dying and its wave would never end.
TEST(Boomer, EveryKindOfKillEndsInTheBurstClipAndItsRemoval)
{
    const std::function<void(ZombieBoomer&)> kills[] = {
        [](ZombieBoomer& z) {
            z.BeHit(z.curBodyHP + 10, ZombiePart::BodyUpper, z.transform()->position(), {0, 0, 1}, false, false, false,
                    false);
        },
        [](ZombieBoomer& z) {
            z.BeHitSkill(ZombiePart::None, AnimSkill::None, z.totalHP + 10, {}, {0, 0, 1}, static_cast<Skill_Type>(1),
                         false, nullptr, nullptr, nullptr, false);
        },
        [](ZombieBoomer& z) { z.ReduceHPBySkill(AnimSkill::None, z.totalHP + 10); },
        [](ZombieBoomer& z) { z.Dead(ZombiePart::None, AnimSkill::None, AnimStrength::Normal); },
    };
    for (size_t i = 0; i < std::size(kills); ++i) {
        SCOPED_TRACE(i);
        KindsBattleWorld battle({ZombieModel::Boomer});
        auto* boomer = SpawnReady<ZombieBoomer>(battle, ZombieModel::Boomer, kBoomerId);
        ASSERT_NE(boomer, nullptr);
        kills[i](*boomer);
        // No DeadDone by hand: the clip's own event must come.
        EXPECT_TRUE(battle.StepUntil([&] { return boomer->isDespawned; }, 600));
        EXPECT_EQ(battle.Kills(), 1);
    }
}

TEST(Boomer, AStandingFenceHoldsItWaitingWithoutAnAttack)
{
    KindsBattleWorld battle({ZombieModel::Boomer});
    auto* boomer = SpawnReady<ZombieBoomer>(battle, ZombieModel::Boomer, kBoomerId);
    ASSERT_NE(boomer, nullptr);
    auto* barrier = battle.fence->AddComponent<ObstacleBase>();
    boomer->AttackObstacle(barrier);
    EXPECT_TRUE(boomer->stopbyobstacle);
    EXPECT_FALSE(boomer->stateManager()->IsLock(AnimLock::Attacking));
    battle.Step(30);
    EXPECT_FALSE(boomer->isDeadAlready);
    EXPECT_NE(boomer->animManager()->GetInteger("CurrentStatus"), static_cast<int32_t>(ZombieState::Move));
    barrier->State = ObstacleBase::ObstacleState::Down;
    boomer->ObstacleDown();
    EXPECT_FALSE(boomer->stopbyobstacle);
}

// The Boomer carries a barrel before it. Shot off, the barrel leaves the Boomer its own manager:
// it goes on walking to the stand, its body with its explorer, and does not stand where it was,
// playing its walk under a walker's manager that knows none of its states.
TEST(Boomer, ItsBarrelShotOffItWalksOnUnderItsOwnManager)
{
    KindsBattleWorld battle({ZombieModel::Boomer});
    auto* boomer = SpawnReady<ZombieBoomer>(battle, ZombieModel::Boomer, kBoomerId);
    ASSERT_NE(boomer, nullptr);
    ZombieEquipment* equipment = boomer->zombieEquipment.Get();
    ASSERT_NE(equipment, nullptr);
    ASSERT_TRUE(equipment->hasShield()) << "the Boomer's record gives it its barrel";
    ASSERT_NE(dynamic_cast<ZombieBoomerStateManager*>(boomer->stateManager()), nullptr);
    battle.Step(30);
    engine::Vector3 target;
    float r = 0.0f;
    ZombieWalkingBase::TargetPoint(target, r);
    const auto away = [&] { return engine::Vector3::Distance(boomer->transform()->position(), target); };

    equipment->BeHit(100000, EquipType::Shield);
    battle.Step(1);
    EXPECT_FALSE(equipment->hasShield());
    EXPECT_NE(dynamic_cast<ZombieBoomerStateManager*>(boomer->stateManager()), nullptr);
    const float before = away();
    battle.Step(30 * 4);
    EXPECT_LT(away(), before - 2.0f) << "it walks on";
    engine::Transform* proxy = boomer->explorer.Get();
    ASSERT_NE(proxy, nullptr);
    EXPECT_LT(engine::Vector3::Distance(proxy->position(), boomer->transform()->position()), 1.5f)
        << "its body keeps up with its explorer";
}

TEST(Boomer, AMiniGrenadeHitPlaysARandomBodyPartOtherThanTheHead)
{
    KindsBattleWorld battle({ZombieModel::Boomer});
    auto* boomer = SpawnReady<ZombieBoomer>(battle, ZombieModel::Boomer, kBoomerId);
    ASSERT_NE(boomer, nullptr);
    boomer->BeHitSkill(ZombiePart::Head, AnimSkill::Fire, 1, {}, {0, 0, 1}, static_cast<Skill_Type>(5), false, nullptr,
                       nullptr, nullptr, false);
    ZombieStateManager* m = boomer->stateManager();
    EXPECT_EQ(m->actionSkill, AnimSkill::None);
    EXPECT_NE(m->actionPart, ZombiePart::Head);
    EXPECT_GE(static_cast<int32_t>(m->actionPart), 2);
    EXPECT_LE(static_cast<int32_t>(m->actionPart), 1024);
}

TEST(Dog, BitesAtItsScaledReach)
{
    KindsBattleWorld battle({ZombieModel::Dog});
    auto* dog = SpawnReady<ZombieDog>(battle, ZombieModel::Dog, kDogId);
    ASSERT_NE(dog, nullptr);
    dog->transform()->localScale({2.0f, 2.0f, 2.0f});
    engine::Vector3 target;
    float r = 0.0f;
    ZombieWalkingBase::TargetPoint(target, r);
    Place(*dog, target + engine::Vector3{0.0f, 0.0f, -(r + 3.0f + 0.3f)});
    battle.Step(2);
    EXPECT_FALSE(dog->stateManager()->IsLock(AnimLock::Attacking));
    Place(*dog, target + engine::Vector3{0.0f, 0.0f, -(r + 3.0f - 0.3f)});
    battle.Step(2);
    EXPECT_TRUE(dog->stateManager()->IsLock(AnimLock::Attacking));
}

TEST(Dog, BitesAStandingFenceAndWalksOnWhenItFalls)
{
    KindsBattleWorld battle({ZombieModel::Dog});
    auto* dog = SpawnReady<ZombieDog>(battle, ZombieModel::Dog, kDogId);
    ASSERT_NE(dog, nullptr);
    auto* barrier = battle.fence->AddComponent<ObstacleBase>();
    barrier->HP = 1000;
    dog->AttackObstacle(barrier);
    EXPECT_TRUE(dog->IsHeld());
    dog->damage = 7;
    dog->AttackDone();
    EXPECT_EQ(barrier->HP, 1000 - 7);
    EXPECT_EQ(battle.PlayerHits(), 0);
    // Idle again while held: it bites again.
    dog->stateManager()->UnLockAll();
    dog->stateManager()->currentState = ZombieState::Idle;
    battle.Step(2);
    EXPECT_TRUE(dog->stateManager()->IsLock(AnimLock::Attacking));
    barrier->State = ObstacleBase::ObstacleState::Down;
    EXPECT_FALSE(dog->IsHeld());
}

TEST(Dog, AnIceDeathRemovesItOnTheNextStep)
{
    KindsBattleWorld battle({ZombieModel::Dog});
    auto* dog = SpawnReady<ZombieDog>(battle, ZombieModel::Dog, kDogId);
    ASSERT_NE(dog, nullptr);
    dog->isDeadByIceExplosion = true;
    dog->BeHit(dog->curBodyHP + 5, ZombiePart::BodyUpper, dog->transform()->position(), {0, 0, 1}, false, false, false,
               false);
    battle.Step(1);
    dog->stateManager()->currentState = ZombieState::Dead;
    battle.Step(1);
    EXPECT_TRUE(dog->isDespawned);
}
