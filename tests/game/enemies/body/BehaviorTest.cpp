/*
 * Checks how a zombie works through a script of action ids, and how slowing, burning and a worn
 * hat change its speed, hit points and damage. The fixture registers a provider that answers with
 * small tables from memory, puts one zombie in a new world and sets its numbers by hand. The tests
 * then call the zombie directly or step the world, and read its public fields. Providers and
 * configuration slots outlive a single test, so SetUp and TearDown both reset them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigEquipment.h"
#include "game/data/ConfigManager.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/player/hud/ShowDamageController.h"
#include "game/ui/GuiManager.h"
#include "tests/game/enemies/body/BodyFixture.h"

namespace {

// The behaviour tables of these tests.
class BehaviorTables : public engine::IResourceProvider
{
public:
    // Matches the bare table name and answers tab-separated text with a header row; for another
    // name, nullopt says that this provider has nothing. The rows refer to one another: action 11
    // names trigger 1, which is the condition with parameter 3, and the places A, B and C. The Z
    // of action 13 matches no place.
    std::optional<std::string> Find(std::string_view fileName) override
    {
        if (fileName == "ZombieBehavior")
            return "Id\tBehavior\tTarget\tParam\tEndAction\tChangeBehaviorTrigger\n"
                   "10\t4\tSpot\t0\t0\t\n"
                   "11\t2\tA|B|C\t2.5\t0\t1\n"
                   "12\t1\tA\t0\t0\t2\n"
                   "13\t2\tA|Z\t0\t0\t\n"
                   "14\t1\tA\t0\t1\t\n";
        if (fileName == "ZombieChangeBehaviorCondition")
            return "Id\tCondition\tParam\n1\t1\t3\n2\t4\t50\n";
        if (fileName == "ZombieTargetPositionOnMap")
            return "Id\tName\tPosX\tPosY\tPosZ\tRadius\n1\tSpot\t3\t5\t4\t1\n2\tA\t1\t0\t1\t0.5\n"
                   "3\tB\t2\t0\t2\t0.5\n4\tC\t3\t0\t3\t0.5\n";
        if (fileName == "ConfigEquipment")
            return "EquipmentId\tEquipmentType\tSourceName\tHp\tDamage\n1\t1\tHelmet_Nurse\t40\t3\n";
        return std::nullopt;
    }
};

// Replaces two effects by a record of them: Teleport keeps the position asked for without moving
// the object, and Idle counts its calls.
class ScriptedZombie : public BodyZombie
{
public:
    std::vector<engine::Vector3> teleports;
    int idles = 0;
    void Teleport(engine::Vector3 pos) override { teleports.push_back(pos); }
    void Idle() override { ++idles; }
};

class BehaviorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Resources::AddProvider(tables);
        // Emptied once the provider is in, so that tables asked for from here on are looked up
        // with these rows present.
        ConfigManager::instance().UnloadAllSlots();
        engine::GameObject* go = world.CreateObject("Zombie");
        zombie = go->AddComponent<ScriptedZombie>();
        // The state after initialisation is set by hand, with round numbers that keep results easy
        // to follow: half of 1000 hit points is 500, and a speed of 2.0 slowed to 0.02 of itself
        // is 0.04.
        zombie->initZombieState = InitState::INIT_END;
        zombie->totalHP = zombie->_curTotalHP = 1000;
        zombie->curHeadHP = zombie->curBodyHP = 100;
        zombie->originalSpeed = zombie->moveSpeed = 2.0f;
    }
    void TearDown() override
    {
        // The next test registers tables of its own, so neither this provider nor rows read
        // through it may stay behind.
        engine::Resources::RemoveProvider(tables.get());
        ConfigManager::instance().UnloadAllSlots();
    }

    std::shared_ptr<BehaviorTables> tables = std::make_shared<BehaviorTables>();
    engine::World world;
    ScriptedZombie* zombie = nullptr;
};

TEST_F(BehaviorTest, ATeleportLandsOnTheGroundDiscAndTheLoopWalksItsPlacesInTurn)
{
    // A part that is no number is dropped, and the others keep their order.
    zombie->SetAction("10;x;11");
    EXPECT_EQ(zombie->listActionId, (std::vector<int32_t>{10, 11}));
    zombie->ApplyNextBehavior();
    // Both run in one call: the zombie is moved, then walks.
    ASSERT_EQ(zombie->teleports.size(), 1u);
    const engine::Vector3 at = zombie->teleports.front();
    EXPECT_FLOAT_EQ(at.y, 5.0f); // the disc lies on x and z; the height is the place's
    // Spot is at (3, 5, 4) with radius 1, so the squared distance on x and z is at most 1; the
    // 1e-5 allows for float rounding.
    EXPECT_LE((at.x - 3.0f) * (at.x - 3.0f) + (at.z - 4.0f) * (at.z - 4.0f), 1.0f + 1e-5f);
    EXPECT_EQ(zombie->curBehavior, ZombieBehavior::Move);
    EXPECT_EQ(zombie->CurTargetPos, (engine::Vector3{1, 0, 1}));
    // A place goes to the back of the loop as soon as it becomes the target: with A as the target,
    // A|B|C reads B, C, A, and MoveNextPos then targets B and leaves C, A, B.
    EXPECT_EQ(zombie->loopPos, (std::vector<std::string>{"B", "C", "A"}));
    // Action 11's Param replaces the speed of 2.0 given in SetUp.
    EXPECT_FLOAT_EQ(zombie->moveSpeed, 2.5f);
    zombie->MoveNextPos();
    EXPECT_EQ(zombie->CurTargetPos, (engine::Vector3{2, 0, 2}));
    EXPECT_EQ(zombie->loopPos, (std::vector<std::string>{"C", "A", "B"}));

    // A loop of one existing place sets no target.
    zombie->CurTargetPos = {9, 9, 9};
    // Z has no row among the places, so only A is left of A|Z. The target 9, 9, 9 is no place of
    // the table and would show any write to it.
    zombie->SetAction("13");
    zombie->ApplyNextBehavior();
    EXPECT_EQ(zombie->loopPos, (std::vector<std::string>{"A"}));
    EXPECT_EQ(zombie->CurTargetPos, (engine::Vector3{9, 9, 9}));
}

TEST_F(BehaviorTest, TimeAndHitPointTriggersMoveTheScriptOn)
{
    zombie->SetAction("11;12;14");
    zombie->ApplyNextBehavior(); // Move, with a 3 s time trigger
    ASSERT_EQ(zombie->curBehavior, ZombieBehavior::Move);
    // 29 steps of 0.1 s make 2.9 s, just short of the trigger; the 0.2 s step then reaches 3.1 s,
    // well clear of rounding in the sum.
    for (int i = 0; i < 29; ++i)
        world.Step(0.1);
    EXPECT_EQ(zombie->curBehavior, ZombieBehavior::Move);
    world.Step(0.2);
    EXPECT_EQ(zombie->curBehavior, ZombieBehavior::Stand); // 12, till half the hit points
    // The trigger's parameter is 50 percent: 501 of 1000 is still above it, while exactly 500
    // already fires.
    zombie->_curTotalHP = 501;
    world.Step(0.1);
    EXPECT_EQ(zombie->curBehavior, ZombieBehavior::Stand);
    zombie->_curTotalHP = 500;
    world.Step(0.1);
    EXPECT_EQ(zombie->curBehavior, ZombieBehavior::Stand); // 14 stands too, with its end action
    // Actions 12 and 14 both stand, so curBehavior cannot tell them apart; the emptied list shows
    // that 14 was taken.
    EXPECT_TRUE(zombie->listActionId.empty());
}

TEST_F(BehaviorTest, SlowMotionAndFreezingDoNotStack)
{
    zombie->SetSlowMotion(0.02f);
    EXPECT_FLOAT_EQ(zombie->moveSpeed, 0.04f);
    // Freezing alone gives 0.02, a hundredth of 2.0, as the end of this test shows. During slow
    // motion neither freezing nor unfreezing may touch the 0.04, and the full speed returns only
    // with ResumeSlowMotion.
    zombie->FreezeZombie();
    EXPECT_FLOAT_EQ(zombie->moveSpeed, 0.04f);
    zombie->UnfreezeZombie();
    EXPECT_FLOAT_EQ(zombie->moveSpeed, 0.04f);
    zombie->ResumeSlowMotion();
    EXPECT_FLOAT_EQ(zombie->moveSpeed, 2.0f);
    zombie->FreezeZombie();
    EXPECT_FLOAT_EQ(zombie->moveSpeed, 0.02f);
    zombie->UnfreezeZombie();
    EXPECT_FLOAT_EQ(zombie->moveSpeed, 2.0f);
}

TEST_F(BehaviorTest, BurningTicksEveryFifthOfASecondForFiveSeconds)
{
    // The HUD's damage numbers, always shown: a number shown sets the numbers' scale.
    KSystem* system = world.CreateObject("KSystem")->AddComponent<KSystem>();
    system->enabled(false);
    system->userData.showDamageType = 2;
    GuiManager* gui = world.CreateObject("GuiManager")->AddComponent<GuiManager>();
    ShowDamageController* numbers = world.CreateObject("ShowDamage")->AddComponent<ShowDamageController>();
    gui->showDamageController = engine::Ref<ShowDamageController>(numbers);
    zombie->beingFire = true;
    zombie->onFireTime = 5.0f;
    zombie->onFireDamage = 10;
    // With no delay left, the first frame already deals damage.
    zombie->onFireTakeDamageDelay = 0.0f;
    // 1/16 s frames: a tick, four frames of counting the 0.2 s down, the next tick.
    int shown = 0;
    // 80 frames of 1/16 s are exactly 5 s, as 0.0625 is exact in binary. Three frames count down
    // only 0.1875 s of the 0.2 s, so it takes a fourth, and a tick comes every fifth frame: 80 / 5
    // = 16 ticks of 10 points, which leaves 840.
    for (int i = 0; i < 80; ++i) {
        // Zeroed before each frame, so that a positive scale afterwards means a number was shown
        // in this very frame.
        numbers->scale = 0.0f;
        world.Step(0.0625);
        shown += numbers->scale > 0.0f ? 1 : 0;
    }
    EXPECT_TRUE(zombie->beingFire);
    EXPECT_EQ(zombie->curTotalHP(), 1000 - 16 * 10);
    EXPECT_EQ(shown, 16);
    // After exactly 5 s the fire still burns, and it goes out in the next frame. One more frame
    // shows that no further damage follows.
    world.Step(0.0625);
    EXPECT_FALSE(zombie->beingFire);
    world.Step(0.0625);
    EXPECT_EQ(zombie->curTotalHP(), 840);
}

// A hat of the equipment table: its own hit points take the hits, then it falls, and its damage
// bonus goes back.
TEST_F(BehaviorTest, AHatAbsorbsHitsThenFallsAndGivesItsBonusBack)
{
    // The pool of items is static, so leftovers of another test would spoil the counts checked at
    // the end.
    ZombieEquipment::ClearItems();
    engine::GameObject* head = world.CreateObject("Head");
    head->transform()->SetParent(zombie->transform(), false);
    auto* equipment = zombie->gameObject()->AddComponent<ZombieEquipment>();
    equipment->Head = head->transform();
    // Set before InitEquipment, which adds the row's bonus of 3 to it and makes it 13. Head must
    // be set by then as well, since the hat is hung from it.
    zombie->damage = 10;
    equipment->InitEquipment(1, 0, 0);
    ASSERT_TRUE(equipment->hasHat());
    Equipment* hat = equipment->HatEquip();
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->curHP, 40);
    EXPECT_EQ(hat->totalHp, 40);
    EXPECT_EQ(zombie->damage, 13);
    engine::GameObject* hatObject = equipment->HatObject();
    EXPECT_EQ(hatObject->transform()->parent(), head->transform());

    equipment->BeHit(25, EquipType::Hat);
    EXPECT_TRUE(equipment->hasHat());
    EXPECT_EQ(hat->curHP, 15);
    // Only 15 points are left after the first hit, so another 25 use up the hat. HatEquip gives
    // null from here on, and the pointer in hat is not read again.
    equipment->BeHit(25, EquipType::Hat);
    EXPECT_FALSE(equipment->hasHat());
    EXPECT_EQ(equipment->HatEquip(), nullptr);
    EXPECT_EQ(zombie->damage, 10);
    EXPECT_EQ(hatObject->transform()->parent(), nullptr); // thrown off
    equipment->BeHit(25, EquipType::Hat);                 // later hits no longer reach it
    EXPECT_EQ(zombie->damage, 10);
    // A Ref turns false once its object is destroyed, which a raw pointer cannot show. It tells
    // the hat resting in the pool, inactive but alive, from the hat destroyed by ClearItems.
    const engine::Ref<engine::GameObject> fallen = hatObject;
    // 70 steps of 1/30 s are about 2.33 s, enough to pass the 2 s.
    for (int i = 0; i < 70; ++i)
        world.Step(1.0 / 30.0);
    // Given back to the items' pool 2 s later, for the next hatted zombie.
    ASSERT_TRUE(fallen);
    EXPECT_FALSE(fallen->activeSelf());
    EXPECT_EQ(ZombieEquipment::ItemsOut(), 0u);
    EXPECT_EQ(ZombieEquipment::ItemsIdle(), 1u);
    ZombieEquipment::ClearItems();
    EXPECT_FALSE(fallen);
}

} // namespace
