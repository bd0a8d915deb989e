// The Sailor in the test battle on its jump positions: it picks up a container at its start, leaps
// one position on (immune while appearing and leaping), throws it, howls and leaps back for the
// next; rage starts strictly below half its hit points; in rage at the position nearest the player
// it strikes three times with changing weak points and then leaps back; a knock-down lasts 3 s on
// the way; its death keeps the body for its whole sequence and counts one kill.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "game/enemies/OBThrowByZombie.h"
#include "game/enemies/body/KRoute.h"
#include "game/enemies/kinds/ZombieSailor.h"
#include "tests/game/enemies/kinds/KindsBattleWorld.h"

namespace {

constexpr int32_t kSailorId = 27;

ZombieSailor* SpawnSailor(KindsBattleWorld& battle)
{
    auto* z = battle.SpawnKind<ZombieSailor>(ZombieModel::Sailor, kSailorId);
    return z && battle.StepUntilLiving(z) ? z : nullptr;
}

void Shoot(ZombieBase& z, int32_t damage, ZombiePart part = ZombiePart::BodyUpper)
{
    z.BeHit(damage, part, z.transform()->position(), {0, 0, 1}, false, false, false, false);
}

// The jump position the positions of the template give by name.
JumpPos* Point(ZombieSailor& z, const char* name)
{
    for (const engine::Ref<JumpPos>& p : z.jumppos)
        if (p && p->gameObject()->name() == name)
            return p.Get();
    return nullptr;
}

} // namespace

TEST(Sailor, PicksUpLeapsOnThrowsHowlsAndLeapsBackForTheNextContainer)
{
    KindsBattleWorld battle({ZombieModel::Sailor});
    ZombieSailor* sailor = SpawnSailor(battle);
    ASSERT_NE(sailor, nullptr);
    ASSERT_EQ(sailor->jumppos.size(), 5u);
    ASSERT_NE(sailor->obThrow.Get(), nullptr);
    ASSERT_NE(sailor->obAnchor.Get(), nullptr);
    EXPECT_EQ(battle.system->boss.Get(), sailor);
    EXPECT_EQ(sailor->curpos.Get(), Point(*sailor, "P0"));
    battle.Step(1);
    ASSERT_TRUE(sailor->IsPhase(ZombieState::Appear));
    EXPECT_TRUE(sailor->isImmune());
    sailor->protector.reset();
    const int32_t hp = sailor->curTotalHP();
    Shoot(*sailor, 100);
    EXPECT_EQ(sailor->curTotalHP(), hp);

    ASSERT_TRUE(battle.StepUntil([&] { return sailor->IsPhase(ZombieState::PickUpItem); }, 30 * 4));
    ASSERT_TRUE(battle.StepUntil([&] { return sailor->container->activeSelf(); }, 30 * 2));
    ASSERT_TRUE(battle.StepUntil([&] { return sailor->IsPhase(ZombieState::Jump); }, 30 * 2));
    EXPECT_TRUE(sailor->isImmune());
    ASSERT_TRUE(battle.StepUntil([&] { return sailor->IsPhase(ZombieState::Throw); }, 30 * 2));
    EXPECT_EQ(sailor->curpos.Get(), Point(*sailor, "P1"));
    EXPECT_NEAR(
        engine::Vector3::Distance(sailor->transform()->position(), Point(*sailor, "P1")->transform()->position()), 0.0f,
        0.01f);
    // The container flies at the player and hurts it on arrival.
    ASSERT_TRUE(battle.StepUntil([&] { return sailor->obThrow->cankill; }, 30));
    ASSERT_TRUE(battle.StepUntil([&] { return battle.PlayerHits() > 0; }, 30 * 5));
    ASSERT_TRUE(battle.StepUntil([&] { return sailor->IsPhase(ZombieState::Howl); }, 30 * 3));
    ASSERT_TRUE(battle.StepUntil([&] { return sailor->IsPhase(ZombieState::Jump); }, 30 * 3));
    ASSERT_TRUE(battle.StepUntil([&] { return sailor->IsPhase(ZombieState::PickUpItem); }, 30 * 3));
    EXPECT_EQ(sailor->curpos.Get(), Point(*sailor, "P0"));
    EXPECT_FALSE(sailor->rageMode);
}

TEST(Sailor, RageStartsStrictlyBelowHalfAtAGunHitAndNeverEnds)
{
    KindsBattleWorld battle({ZombieModel::Sailor});
    ZombieSailor* sailor = SpawnSailor(battle);
    ASSERT_NE(sailor, nullptr);
    ASSERT_TRUE(battle.StepUntil([&] { return sailor->IsPhase(ZombieState::PickUpItem); }, 30 * 4));
    sailor->protector.reset();
    // Fire and ability damage alone do not start it.
    sailor->curTotalHP(sailor->totalHP / 2 - 10);
    sailor->ReduceHPBySkill(AnimSkill::Fire, 1);
    EXPECT_FALSE(sailor->rageMode);
    sailor->curTotalHP(sailor->totalHP / 2 + 1);
    Shoot(*sailor, 1);
    EXPECT_EQ(sailor->curTotalHP() * 2, sailor->totalHP);
    EXPECT_FALSE(sailor->rageMode);
    Shoot(*sailor, 1);
    EXPECT_TRUE(sailor->rageMode);
    sailor->curTotalHP(sailor->totalHP);
    Shoot(*sailor, 1);
    EXPECT_TRUE(sailor->rageMode);
}

TEST(Sailor, InRageNearestThePlayerItStrikesThreeTimesWithChangingWeakPointsThenLeapsBack)
{
    KindsBattleWorld battle({ZombieModel::Sailor});
    ZombieSailor* sailor = SpawnSailor(battle);
    ASSERT_NE(sailor, nullptr);
    ASSERT_TRUE(battle.StepUntil([&] { return sailor->IsPhase(ZombieState::PickUpItem); }, 30 * 4));
    sailor->rageMode = true;
    sailor->curpos = Point(*sailor, "P4");
    struct Strike
    {
        int32_t kind;
        ZombiePart weak;
        float multiplier;
    };
    for (const Strike& s : {Strike{3, ZombiePart::LeftArmUpper, 20.0f}, Strike{4, ZombiePart::RightArmBelow, 20.0f},
                            Strike{5, ZombiePart::BodyBelow, 10.0f}}) {
        sailor->nextAction = ZombieState::Attack;
        sailor->Trigger(ZombieState::Idle);
        ASSERT_TRUE(sailor->IsPhase(ZombieState::Attack)) << s.kind;
        EXPECT_EQ(sailor->meleattacktype, s.kind);
        EXPECT_TRUE(sailor->weakpoints.HasWeak(s.weak)) << s.kind;
        EXPECT_FLOAT_EQ(sailor->weakpoints.weakPointMulti, s.multiplier);
        const int32_t hits = battle.PlayerHits();
        sailor->AttackDone();
        EXPECT_EQ(battle.PlayerHits(), hits + 1);
    }
    // After the third strike the next request leaps back, to a position with a way further back.
    sailor->Trigger(ZombieState::Idle);
    EXPECT_TRUE(sailor->IsPhase(ZombieState::Jump));
    EXPECT_FALSE(sailor->weakpoints.HasWeak(ZombiePart::BodyBelow));
    EXPECT_EQ(sailor->rageAttackCount, 0);
    const JumpPos* back = sailor->nextpos.Get();
    EXPECT_TRUE(back == Point(*sailor, "P2") || back == Point(*sailor, "P3"));

    // From P1, whose way back leads to the start with none further, it throws the anchor instead.
    sailor->curpos = Point(*sailor, "P1");
    sailor->jumpType = SailorJumpType::JumpBack;
    sailor->nextAction = ZombieState::Jump;
    sailor->Trigger(ZombieState::Idle);
    EXPECT_TRUE(sailor->IsPhase(ZombieState::Attack));
    const int32_t anchorKind = sailor->animator->GetInteger("AttackType");
    EXPECT_TRUE(anchorKind == 1 || anchorKind == 2);
}

TEST(Sailor, AKnockDownLastsThreeSecondsOnTheWayThenThrowsTheAnchor)
{
    KindsBattleWorld battle({ZombieModel::Sailor});
    ZombieSailor* sailor = SpawnSailor(battle);
    ASSERT_NE(sailor, nullptr);
    ASSERT_TRUE(battle.StepUntil([&] { return sailor->IsPhase(ZombieState::Howl); }, 30 * 12));
    const auto armour = static_cast<int32_t>(sailor->protector->curHp);
    Shoot(*sailor, armour + 1);
    battle.Step(1);
    ASSERT_TRUE(sailor->IsPhase(ZombieState::BeHit));
    EXPECT_EQ(sailor->nextAction, ZombieState::Attack);
    battle.Step(30 * 3 - 3);
    EXPECT_TRUE(sailor->IsPhase(ZombieState::BeHit));
    ASSERT_TRUE(battle.StepUntil([&] { return sailor->IsPhase(ZombieState::Attack); }, 30 * 2));
    const int32_t before = battle.PlayerHits();
    ASSERT_TRUE(battle.StepUntil([&] { return battle.PlayerHits() > before; }, 30 * 3));
    EXPECT_TRUE(sailor->obAnchor->isDead);
}

TEST(Sailor, ItsDeathKeepsTheBodyForItsSequenceAndCountsOneKill)
{
    KindsBattleWorld battle({ZombieModel::Sailor});
    ZombieSailor* sailor = SpawnSailor(battle);
    ASSERT_NE(sailor, nullptr);
    ASSERT_TRUE(battle.StepUntil([&] { return sailor->IsPhase(ZombieState::PickUpItem); }, 30 * 4));
    sailor->protector.reset();
    sailor->zombieConfig.giftPercent = 100.0f;
    Shoot(*sailor, sailor->curTotalHP() + 1);
    battle.Step(1);
    ASSERT_TRUE(sailor->IsPhase(ZombieState::Dead));
    const size_t gifts = battle.Gifts().size();
    EXPECT_GE(gifts, 1u);
    // The death sequence runs on a body still in play: nothing is returned to the pool before its end.
    battle.Step(30 * 7);
    EXPECT_FALSE(sailor->isDespawned);
    EXPECT_EQ(battle.Destroyed(), 0);
    EXPECT_EQ(battle.fireSpecials.size(), 1u);
    ASSERT_TRUE(battle.StepUntil([&] { return sailor->isDespawned; }, 30 * 2));
    EXPECT_EQ(battle.Destroyed(), 1);
    EXPECT_EQ(battle.Kills(), 1);
    // The Sailor is the battle's boss but not one of the boss classes the achievement counts.
    EXPECT_EQ(battle.BossKills(), 0);
    EXPECT_EQ(battle.Gifts().size(), gifts);
}

TEST(Sailor, ItsClipsPoseItsBonesStateByStateAndItsPhaseFollowsTheAnimator)
{
    const std::string spine = "Bip001/Bip001 Pelvis/Bip001 Spine";
    KindsBattleWorld battle({ZombieModel::Sailor});
    ZombieSailor* sailor = SpawnSailor(battle);
    ASSERT_NE(sailor, nullptr);
    engine::Animator* a = sailor->animator.Get();
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(battle.StepUntil([&] { return a->IsName("Appear") && a->normalizedTime() >= 0.5f; }, 30 * 3));
    EXPECT_TRUE(sailor->IsPhase(ZombieState::Appear));
    const engine::Quaternion appearing = KindsBattleWorld::BoneRotation(*sailor, spine);
    // Picking the container up, it bends down to it.
    ASSERT_TRUE(battle.StepUntil([&] { return a->IsName("PickUp") && a->normalizedTime() >= 0.4f; }, 30 * 5));
    battle.Step(1);
    EXPECT_TRUE(sailor->IsPhase(ZombieState::PickUpItem));
    EXPECT_GT(engine::Quaternion::Angle(appearing, KindsBattleWorld::BoneRotation(*sailor, spine)), 40.0f);
}
