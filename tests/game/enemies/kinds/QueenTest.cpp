// The Queen in the test battle, tied to its root: five lightning strikes from the attack points,
// then a flight to the howl point and a 10 s howl that calls the servants; a broken armour drops it
// to the ground for a 3 s stun and starts a new series; a collider of layer 10 takes the beam in
// the player's place; a flight box with the howl point alone sends every flight there; its death
// counts one boss kill and drops its gifts once.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "game/enemies/body/QueenRootBase.h"
#include "game/enemies/kinds/ZombieQueen.h"
#include "tests/game/enemies/kinds/KindsBattleWorld.h"

namespace {

constexpr int32_t kQueenId = 24;

// The root at (0, 6, -8) with its flight box: child 0 the howl point, then the attack points.
QueenRootBase* AddRoot(KindsBattleWorld& battle, int points)
{
    engine::World& w = battle.tw.world();
    engine::GameObject* root = w.CreateObject("queen_root");
    root->transform()->position({0.0f, 6.0f, -8.0f});
    auto* base = root->AddComponent<QueenRootBase>();
    engine::GameObject* box = w.CreateObject("flyBox", root->transform());
    for (int i = 0; i < points; ++i) {
        engine::GameObject* p = w.CreateObject("Point", box->transform());
        p->transform()->position({-4.0f + 4.0f * static_cast<float>(i), 5.0f, -6.0f});
    }
    base->flyBox = box->transform();
    return base;
}

ZombieQueen* SpawnQueen(KindsBattleWorld& battle)
{
    auto* z = battle.SpawnKind<ZombieQueen>(ZombieModel::Queen, kQueenId);
    return z && battle.StepUntilLiving(z) ? z : nullptr;
}

bool InPhase(const ZombieQueen& z, ZombieState s)
{
    return z.sm && z.sm->IsCurrentState(static_cast<int>(s));
}

bool Near(const engine::Vector3& a, const engine::Vector3& b)
{
    return engine::Vector3::Distance(a, b) < 0.01f;
}

} // namespace

TEST(Queen, StrikesFiveTimesThenHowlsAtItsHowlPointAndStartsAgain)
{
    KindsBattleWorld battle({ZombieModel::Queen});
    QueenRootBase* root = AddRoot(battle, 3);
    Gameplay* flow = battle.flow;
    ZombieQueen* queen = SpawnQueen(battle);
    ASSERT_NE(queen, nullptr);
    ASSERT_NE(queen->animator.Get(), nullptr);
    EXPECT_EQ(battle.system->boss.Get(), queen);
    battle.Step(1);
    ASSERT_TRUE(InPhase(*queen, ZombieState::Appear));
    EXPECT_TRUE(queen->isImmune());
    EXPECT_EQ(queen->rootBase.Get(), root);
    EXPECT_EQ(root->zombie(), queen);

    const engine::Vector3 howlPoint = root->flyBox->GetChild(0)->position();
    ASSERT_TRUE(battle.StepUntil([&] { return battle.PlayerHits() == 5; }, 30 * 30));
    EXPECT_EQ(queen->attack_counter, 5);
    EXPECT_EQ(flow->currentZombieServantState, Gameplay::ZombieServant::None);
    // The sixth flight goes to the howl point, and the howl calls the servants.
    ASSERT_TRUE(battle.StepUntil([&] { return InPhase(*queen, ZombieState::HowlBack); }, 30 * 10));
    EXPECT_TRUE(Near(queen->transform()->position(), howlPoint));
    EXPECT_EQ(queen->attack_counter, 0);
    EXPECT_EQ(flow->currentZombieServantState, Gameplay::ZombieServant::KillAllZombieServant);
    EXPECT_EQ(battle.PlayerHits(), 5);
    // The howl loop lasts 10 s of the machine's time.
    battle.Step(30 * 9);
    EXPECT_TRUE(InPhase(*queen, ZombieState::HowlBack));
    ASSERT_TRUE(battle.StepUntil([&] { return InPhase(*queen, ZombieState::Move); }, 30 * 2));
    ASSERT_TRUE(battle.StepUntil([&] { return battle.PlayerHits() == 6; }, 30 * 5));
    EXPECT_EQ(queen->attack_counter, 1);
}

TEST(Queen, AFlightBoxWithTheHowlPointAloneOrOneAttackPointStaysInRange)
{
    for (int points : {1, 2}) {
        KindsBattleWorld battle({ZombieModel::Queen});
        QueenRootBase* root = AddRoot(battle, points);
        ZombieQueen* queen = SpawnQueen(battle);
        ASSERT_NE(queen, nullptr);
        battle.Step(2);
        const engine::Vector3 expected = root->flyBox->GetChild(points - 1)->position();
        for (int i = 0; i < 4; ++i) {
            queen->Move();
            EXPECT_TRUE(Near(queen->mov_end, expected)) << points;
        }
    }
}

TEST(Queen, ABrokenArmourDropsItForAThreeSecondStunAndANewSeries)
{
    KindsBattleWorld battle({ZombieModel::Queen});
    AddRoot(battle, 3);
    ZombieQueen* queen = SpawnQueen(battle);
    ASSERT_NE(queen, nullptr);
    ASSERT_TRUE(battle.StepUntil([&] { return battle.PlayerHits() == 2; }, 30 * 15));
    ASSERT_NE(queen->protector.get(), nullptr);
    const int32_t hp = queen->curTotalHP();
    // The root charges the armour while it holds: the hit takes what is left of it.
    const auto armour = static_cast<int32_t>(queen->protector->curHp);
    queen->BeHit(armour + 1, ZombiePart::BodyUpper, {}, {0, 0, 1}, false, false, false, false);
    EXPECT_EQ(queen->curTotalHP(), hp);
    ASSERT_TRUE(battle.StepUntil([&] { return InPhase(*queen, ZombieState::BeHit); }, 5));
    EXPECT_EQ(queen->attack_counter, 0);
    ASSERT_TRUE(battle.StepUntil([&] { return InPhase(*queen, ZombieState::WaitingToAttack); }, 30 * 3));
    EXPECT_NEAR(queen->transform()->position().y, 0.0f, 0.01f);
    battle.Step(30 * 3 - 5);
    EXPECT_TRUE(InPhase(*queen, ZombieState::WaitingToAttack));
    ASSERT_TRUE(battle.StepUntil([&] { return InPhase(*queen, ZombieState::Move); }, 30));
    // The next series has five strikes again.
    const int32_t before = battle.PlayerHits();
    ASSERT_TRUE(battle.StepUntil([&] { return InPhase(*queen, ZombieState::Howl); }, 30 * 20));
    EXPECT_EQ(battle.PlayerHits() - before, 5);
}

TEST(Queen, AColliderOfLayerTenTakesTheBeam)
{
    KindsBattleWorld battle({ZombieModel::Queen});
    AddRoot(battle, 3);
    ZombieQueen* queen = SpawnQueen(battle);
    ASSERT_NE(queen, nullptr);
    battle.Step(2);
    queen->transform()->position({0.0f, 5.0f, -6.0f});
    engine::BoxCollider* shield = battle.tw.AddBox("Shield", {0.0f, 3.0f, 1.0f}, {6.0f, 6.0f, 0.5f});
    shield->gameObject()->layer(ZombieQueen::kBeamBlockLayer);
    battle.Step(1);
    queen->AttackDone();
    EXPECT_EQ(battle.PlayerHits(), 0);
    shield->gameObject()->SetActive(false);
    battle.Step(1);
    queen->AttackDone();
    ASSERT_EQ(battle.PlayerHits(), 1);
    EXPECT_EQ(battle.PlayerDamage(), queen->damage);
}

TEST(Queen, ItsDeathFallsCountsOneBossKillAndDropsItsGiftsOnce)
{
    KindsBattleWorld battle({ZombieModel::Queen});
    AddRoot(battle, 3);
    ZombieQueen* queen = SpawnQueen(battle);
    ASSERT_NE(queen, nullptr);
    ASSERT_TRUE(battle.StepUntil([&] { return InPhase(*queen, ZombieState::Move); }, 30 * 4));
    queen->protector.reset();
    queen->zombieConfig.giftPercent = 100.0f;
    queen->BeHit(queen->curTotalHP() + 1, ZombiePart::BodyUpper, {}, {0, 0, 1}, false, false, false, false);
    ASSERT_TRUE(battle.StepUntil([&] { return InPhase(*queen, ZombieState::Dead); }, 10));
    const size_t gifts = battle.Gifts().size();
    EXPECT_GE(gifts, 1u);
    ASSERT_TRUE(battle.StepUntil([&] { return queen->isDespawned; }, 30 * 8));
    EXPECT_NEAR(queen->transform()->position().y, 1000.0f, 0.01f);
    EXPECT_EQ(battle.fireSpecials.size(), 1u);
    EXPECT_TRUE(battle.system->IsWin());
    EXPECT_EQ(battle.Gifts().size(), gifts);
    EXPECT_EQ(battle.Kills(), 1);
    EXPECT_EQ(battle.BossKills(), 1);
}

TEST(Queen, ItsClipsPoseItsBonesStateByStateAndItsPhaseFollowsTheAnimator)
{
    const std::string spine = "Bip001/Bip001 Pelvis/Bip001 Spine";
    const std::string head = spine + "/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/Bip001 Head";
    KindsBattleWorld battle({ZombieModel::Queen});
    AddRoot(battle, 3);
    ZombieQueen* queen = SpawnQueen(battle);
    ASSERT_NE(queen, nullptr);
    engine::Animator* a = queen->animator.Get();
    ASSERT_NE(a, nullptr);
    // Mid-appearance it throws its head back; once it strikes, it leans into the blow.
    ASSERT_TRUE(battle.StepUntil([&] { return a->IsName("Appear") && a->normalizedTime() >= 0.5f; }, 30 * 3));
    battle.Step(1);
    EXPECT_TRUE(InPhase(*queen, ZombieState::Appear));
    const engine::Quaternion appearing = KindsBattleWorld::BoneRotation(*queen, head);
    ASSERT_TRUE(battle.StepUntil([&] { return a->IsName("Attack") && a->normalizedTime() >= 0.55f; }, 30 * 20));
    battle.Step(1);
    EXPECT_TRUE(InPhase(*queen, ZombieState::Attack));
    EXPECT_GT(engine::Quaternion::Angle(appearing, KindsBattleWorld::BoneRotation(*queen, head)), 25.0f);
    EXPECT_GT(engine::Quaternion::Angle(KindsBattleWorld::BoneRotation(*queen, spine),
                                        engine::Quaternion::Euler(10.0f, 0.0f, 0.0f)),
              10.0f)
        << "the spine leaves the stance it stands in";
}
