// Hits on a zombie's parts: head, trunk and limb groups, the armour and weak points of bosses,
// head-shot rewards, severed limbs counted once, and the body-part detection that turns a hit into
// damage a frame later.
#include <algorithm>
#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "game/data/ConfigBattle.h"
#include "game/data/ConfigLuckyMissionGift.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/player/BulletHit.h"
#include "game/player/FastCollider.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/progress/KAchievementManager.h"
#include "game/quests/QuestManager.h"
#include "game/results/ControlResult.h"
#include "tests/game/enemies/ZombieBattleWorld.h"

namespace {

constexpr engine::Vector3 kForward{0.0f, 0.0f, 1.0f};

// A living zombie at a spawn point with the hit points the test gives it.
class ZombieHits : public ::testing::Test
{
protected:
    void SetUp() override
    {
        z = battle.Spawn(0);
        ASSERT_NE(z, nullptr);
        ASSERT_TRUE(battle.StepUntilLiving(z));
        SetHP(100, 40, 100, 30, 30, 35, 35);
    }
    void SetHP(int32_t total, int32_t head, int32_t body, int32_t lArm, int32_t rArm, int32_t lLeg, int32_t rLeg)
    {
        z->totalHP = total;
        z->curTotalHP(total);
        z->curHeadHP = head;
        z->curBodyHP = body;
        z->curLArmHP = lArm;
        z->curRArmHP = rArm;
        z->curLLegHP = lLeg;
        z->curRLegHP = rLeg;
        z->numOfDeadPart = 0;
    }
    void Hit(int32_t damage, ZombiePart part)
    {
        z->BeHit(damage, part, z->transform()->position(), kForward, false, false, false, false);
    }
    ZombiePartDetectOnHit* Part(ZombiePart part)
    {
        for (ZombiePartDetectOnHit* detector : z->gameObject()->GetComponentsInChildren<ZombiePartDetectOnHit>(true)) {
            if (detector->part == part)
                return detector;
        }
        return nullptr;
    }
    static int CountOf(QuestType type)
    {
        int count = 0;
        for (const QuestManager::Count& c : QuestManager::counts)
            count += c.type == type ? c.counter : 0;
        return count;
    }

    ZombieBattleWorld battle{false};
    ZombieWalk* z = nullptr;
};

} // namespace

TEST_F(ZombieHits, AHeadShotTakesHalfAgainFromTheTotalInWholeNumbers)
{
    struct Case
    {
        int32_t damage;
        int32_t totalLoss;
    };
    for (const Case& c : {Case{10, 15}, Case{3, 4}, Case{1, 1}}) {
        SetHP(100, 40, 100, 30, 30, 35, 35);
        Hit(c.damage, ZombiePart::Head);
        EXPECT_EQ(z->curTotalHP(), 100 - c.totalLoss) << c.damage;
        EXPECT_EQ(z->curHeadHP, 40 - c.damage);
    }
}

TEST_F(ZombieHits, LimbAndBodyGroupsAndTheTotal)
{
    Hit(40, ZombiePart::LeftArmBelow);
    EXPECT_EQ(z->curLArmHP, 0);
    EXPECT_EQ(z->numOfDeadPart, 1);
    EXPECT_EQ(z->curTotalHP(), 60);
    // A destroyed group still passes the damage on to the total, and is not counted again.
    Hit(10, ZombiePart::LeftArmUpper);
    EXPECT_EQ(z->numOfDeadPart, 1);
    EXPECT_EQ(z->curTotalHP(), 50);

    // A trunk that reaches 0 makes the zombie dead without counting as a lost part.
    SetHP(500, 40, 30, 30, 30, 35, 35);
    Hit(30, ZombiePart::BodyUpper);
    EXPECT_EQ(z->curBodyHP, 0);
    EXPECT_EQ(z->numOfDeadPart, 0);
    EXPECT_TRUE(z->isDead());
}

// Each body part shot through its own hit zone: that part's group alone loses the hit (and the
// total with it); every other group keeps its health.
TEST_F(ZombieHits, EachBodyPartsHitTakesThatPartsHealthAlone)
{
    enum Group
    {
        Head,
        Body,
        LeftArm,
        RightArm,
        LeftLeg,
        RightLeg,
        kGroups
    };
    struct Case
    {
        ZombiePart part;
        Group group;
    };
    const auto healths = [this] {
        return std::array<int32_t, kGroups>{z->curHeadHP, z->curBodyHP, z->curLArmHP,
                                            z->curRArmHP, z->curLLegHP, z->curRLegHP};
    };
    battle.gun->damage = 5;
    for (const Case& c :
         {Case{ZombiePart::Head, Head}, Case{ZombiePart::BodyUpper, Body}, Case{ZombiePart::BodyBelow, Body},
          Case{ZombiePart::LeftArmUpper, LeftArm}, Case{ZombiePart::LeftArmBelow, LeftArm},
          Case{ZombiePart::RightArmUpper, RightArm}, Case{ZombiePart::RightArmBelow, RightArm},
          Case{ZombiePart::LeftLegUpper, LeftLeg}, Case{ZombiePart::LeftLegBelow, LeftLeg},
          Case{ZombiePart::RightLegUpper, RightLeg}, Case{ZombiePart::RightLegBelow, RightLeg}}) {
        SetHP(1000, 40, 100, 30, 31, 35, 36);
        const std::array<int32_t, kGroups> before = healths();
        ZombiePartDetectOnHit* zone = Part(c.part);
        ASSERT_NE(zone, nullptr) << static_cast<int>(c.part);
        zone->BeHit(zone->transform()->position(), kForward, false);
        battle.Step(2); // the hit lands on the next frame
        const std::array<int32_t, kGroups> after = healths();
        for (int g = 0; g < kGroups; ++g) {
            if (g == c.group) {
                EXPECT_EQ(after[g], before[g] - 5) << "part " << static_cast<int>(c.part) << ", group " << g;
            } else {
                EXPECT_EQ(after[g], before[g]) << "part " << static_cast<int>(c.part) << " hit group " << g;
            }
        }
        EXPECT_LT(z->curTotalHP(), 1000) << static_cast<int>(c.part);
    }
}

TEST_F(ZombieHits, AZombieClimbingInKeepsItsLimbsAtOne)
{
    z->stateManager()->currentState = ZombieState::Appear;
    Hit(100, ZombiePart::RightLegUpper);
    EXPECT_EQ(z->curRLegHP, 1);
    EXPECT_EQ(z->numOfDeadPart, 0);
    EXPECT_EQ(z->curTotalHP(), 0); // the total is not held
}

TEST_F(ZombieHits, ArmourSwallowsWholeHitsUntilItBreaks)
{
    z->protector = std::make_unique<ZombieBase::Protector>(z, 100.0f, 2.0f, true);
    Hit(150, ZombiePart::BodyUpper);
    EXPECT_EQ(z->curBodyHP, 100); // the breaking hit deals nothing
    EXPECT_TRUE(z->protector->IsBroken());
    Hit(30, ZombiePart::BodyUpper);
    EXPECT_EQ(z->curBodyHP, 70);
    // Broken, then regenerating for its cooldown, then protecting again with full armour.
    z->protector->Update(0.0f);
    EXPECT_EQ(z->protector->sm(), ZombieBase::Protector::STATE_REGEN);
    EXPECT_FLOAT_EQ(z->protector->getKooldownPercent(), 1.0f);
    z->protector->Update(1.0f);
    EXPECT_FLOAT_EQ(z->protector->getKooldownPercent(), 0.5f);
    z->protector->Update(1.0f);
    EXPECT_TRUE(z->protector->IsProtected());
    EXPECT_FLOAT_EQ(z->protector->curHp, 100.0f);
}

TEST_F(ZombieHits, ResizingAnEmptyArmourGivesTheNewMaximum)
{
    ZombieBase::Protector armour(z, 0.0f, 1.0f, false);
    armour.setMaxArmor(80.0f);
    EXPECT_FLOAT_EQ(armour.curHp, 80.0f);
    EXPECT_FLOAT_EQ(armour.maxHp, 80.0f);
    ZombieBase::Protector half(z, 100.0f, 1.0f, false);
    half.curHp = 50.0f;
    half.setMaxArmor(30.0f);
    EXPECT_FLOAT_EQ(half.curHp, 15.0f);
}

TEST_F(ZombieHits, AWeakPartMultipliesAndCutsToAWholeNumber)
{
    z->weakpoints.SetWeakPoints(1.5f, {ZombiePart::LeftLegBelow});
    Hit(7, ZombiePart::LeftLegBelow);
    EXPECT_EQ(z->curLLegHP, 35 - 10);
    Hit(7, ZombiePart::RightLegBelow);
    EXPECT_EQ(z->curRLegHP, 35 - 7);
}

// The cash row a head shot adds to the battle's rewards is what the results count and pay: worked
// out in 32 bits, held at the largest value, and never cut to a smaller field.
TEST_F(ZombieHits, HeadShotGoldIsWorkedOutInThirtyTwoBitsAndTheRowShowsWhatIsPaid)
{
    Gameplay* flow = battle.flow;
    BattleConfig row;
    flow->currBattle = &row;
    struct Case
    {
        int32_t bias;
        int32_t plusGold;
        int32_t gold;
    };
    const Case cases[] = {
        {2, 50, 100},
        {1, 65535, 65535},      // the largest 16-bit amount
        {2, 32768, 65536},      // one past it
        {2, 40000, 80000},      // a multiplied reward past it
        {65535, 65535, INT32_MAX}, // the product past 32 bits holds at the largest value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        row.biasReward = c.bias;
        battle.system->headShotPlusGold = c.plusGold;
        flow->totalReward.clear();
        ControlResult::headShots = 0;
        SetHP(100, 40, 100, 30, 30, 35, 35);
        battle.Step(1);
        Hit(1, ZombiePart::Head);
        ASSERT_EQ(flow->totalReward.size(), 1u);
        EXPECT_EQ(flow->totalReward.front().typeGift, eTypeLuckyGift::GameMoney);
        EXPECT_EQ(flow->totalReward.front().number, c.gold);
        EXPECT_EQ(ControlResult::headShots, c.gold);
    }
    flow->currBattle = nullptr;
}

TEST_F(ZombieHits, HeadShotsInARowAndInTheBattleRaiseTheirProperties)
{
    Gameplay* flow = battle.flow;
    ControlResult::headShotContinuously = 0;
    KAchievementManager::properties.clear();
    QuestManager::properties.clear();
    for (int i = 0; i < 3; ++i)
        Hit(1, ZombiePart::Head);
    EXPECT_EQ(KAchievementManager::properties[8], 3);  // the streak
    EXPECT_EQ(KAchievementManager::properties[21], 3); // head shots in the battle
    EXPECT_EQ(QuestManager::properties[38], 3);
    // A body hit ends the streak but not the battle's count.
    Hit(1, ZombiePart::BodyUpper);
    Hit(1, ZombiePart::Head);
    EXPECT_EQ(ControlResult::headShotContinuously, 1);
    EXPECT_EQ(KAchievementManager::properties[8], 3);
    EXPECT_EQ(KAchievementManager::properties[21], 4);
    EXPECT_EQ(flow->CounterHeadShotPerBattle, 4);
}

TEST(ZombieDropPart, ALimbFliesOffAtAFiniteSpeedThatIsNeverNegative)
{
    EXPECT_NEAR(ZombieBase::DropPartSpeed(50, 10.0f), 10.0f * std::log10(500.0f), 1e-4f);
    EXPECT_FLOAT_EQ(ZombieBase::DropPartSpeed(0, 10.0f), 0.0f);      // an empty cell
    EXPECT_FLOAT_EQ(ZombieBase::DropPartSpeed(1, 1000.0f), 0.0f);    // ratio below 1
    EXPECT_TRUE(std::isfinite(ZombieBase::DropPartSpeed(50, 0.0f))); // at the player's feet
    EXPECT_GE(ZombieBase::DropPartSpeed(50, 0.0f), 0.0f);
}

TEST_F(ZombieHits, TwoPelletsOnOneLimbLoseItAndCountItOnce)
{
    QuestManager::counts.clear();
    DailyQuestManager::counts.clear();
    ZombiePartDetectOnHit* forearm = Part(ZombiePart::LeftArmBelow);
    ZombiePartDetectOnHit* upper = Part(ZombiePart::LeftArmUpper);
    ASSERT_NE(forearm, nullptr);
    ASSERT_NE(upper, nullptr);
    battle.gun->damage = 40;
    forearm->BeHit(forearm->transform()->position(), kForward, false);
    forearm->BeHit(forearm->transform()->position(), kForward, false);
    battle.Step(2);
    EXPECT_EQ(z->misspart, ZombiePart::LeftArmBelow);
    EXPECT_EQ(CountOf(static_cast<QuestType>(16)), 1); // ZombieArms
    int armTasks = 0;
    for (const DailyQuestManager::Count& c : DailyQuestManager::counts)
        armTasks += c.questType == 5 ? c.value : 0; // KillZombieArm
    EXPECT_EQ(armTasks, 1);
    // The lost limb's two halves are hit no more, and the body shows the one-armed meshes.
    ASSERT_TRUE(upper->fastCollider);
    EXPECT_FALSE(upper->fastCollider->isActive);
    EXPECT_FALSE(forearm->fastCollider->isActive);
    engine::Transform* oneArmed =
        z->transform()->Find(ZombieModelData::GetMeshName(ZombieModel::Homeless, ModelLOD::Hi, ModelStatus::LeftHand));
    ASSERT_NE(oneArmed, nullptr);
    EXPECT_TRUE(oneArmed->gameObject()->activeSelf());
}

TEST_F(ZombieHits, AHitOnAnImmuneZombieIsRefusedAndChangesNothing)
{
    struct Immune : ZombieWalk
    {
        bool isImmune() const override { return true; }
    };
    engine::GameObject* root = battle.tw.world().CreateObject("Immune");
    auto* immune = root->AddComponent<Immune>();
    engine::GameObject* bone = battle.tw.world().CreateObject("Bone", root->transform());
    auto* head = bone->AddComponent<ZombiePartDetectOnHit>();
    head->part = ZombiePart::Head;
    battle.Step(1);
    immune->curHeadHP = immune->curTotalHP() + 40;
    immune->curBodyHP = 40;
    immune->totalHP = 40;
    immune->curTotalHP(40);
    EXPECT_FALSE(head->BeHit(bone->transform()->position(), kForward, false));
    EXPECT_EQ(immune->curTotalHP(), 40);
}

TEST_F(ZombieHits, AShotThroughTheCapsulesRecordsHeadAndBodyInDistanceOrder)
{
    z->RefreshFastColliders();
    ASSERT_TRUE(z->headCollider);
    const engine::Vector3 head = z->headPart->transform()->position() + engine::Vector3{0.0f, 0.11f, 0.0f};
    std::vector<BulletHit> hits;
    int32_t passed = 0;
    EXPECT_TRUE(
        z->IsBulletHit(head - engine::Vector3{0, 0, 5}, head + engine::Vector3{0, 0, 5}, 0.0f, hits, 3, false, passed));
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(z->isHeadshot);
    EXPECT_EQ(hits.front().hitObject, z->headPart->transform());
    // The head is recorded once: the body test behind it does not land on it again (a shotgun's
    // pellet, which has no per-shot zombie list, would otherwise count two head shots).
    EXPECT_EQ(std::count_if(hits.begin(), hits.end(),
                            [&](const BulletHit& h) { return h.hitObject == z->headPart->transform(); }),
              1);
    for (size_t i = 1; i < hits.size(); ++i)
        EXPECT_LE(hits[i - 1].distance, hits[i].distance);

    // A shot far above the zombie misses every capsule.
    hits.clear();
    passed = 0;
    EXPECT_FALSE(z->IsBulletHit(head + engine::Vector3{0, 3, -5}, head + engine::Vector3{0, 3, 5}, 0.0f, hits, 3, false,
                                passed));
    EXPECT_TRUE(hits.empty());
}
