// The crossbow battles' targets: hits and destruction, the way they come up, move, blink and
// leave, the bullseye's rings and the rewards drawn for a ring.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "game/data/ConfigCrossbowMission.h"
#include "game/data/ConfigManager.h"
#include "game/data/CrossbowBullseyeRewardInfo.h"
#include "game/event_modes/TargetObject.h"
#include "game/player/GunController.h"
#include "game/player/PlayerController.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

// Takes single targets through their life in a test world and checks the state they end up in.
// Target instantiates a prefab and feeds it a mission row through SetUp; Active then brings it up,
// hits or passing time move its status on, and t.Run supplies that time. The list of destroyed
// objects and the ConfigManager instance are shared between tests, so the fixture empties the list
// on the way in and clears both on the way out.
class CrossbowTargetsTest : public ::testing::Test
{
protected:
    CrossbowTargetsTest()
    {
        t.system->isGameStarted = true;
        TargetObject::destroyobject.clear();
    }
    ~CrossbowTargetsTest() override
    {
        ConfigManager::instance().configCrossbowBullseyeRewardInfo(nullptr);
        TargetObject::destroyobject.clear();
        // The destructor body runs before the members are destroyed, so t.system is still there to
        // be reset.
        t.system->player = {};
    }
    // A target from a shipped template, set up from a row standing at `at` and moving to `to`.
    TargetObject* Target(const char* name, int32_t hp, float duration, engine::Vector3 at = {},
                         engine::Vector3 to = {}, float speed = 0.0f)
    {
        auto source = engine::Template::Load(std::string("Prefab/Item/") + name);
        EXPECT_NE(source, nullptr);
        engine::GameObject* go = engine::Instantiate(source);
        TargetObject* target = go->GetComponent<TargetObject>();
        ConfigCrossbowMissionRecord row;
        // The score and the destroyed count both hang on this id, which is why the tests ask
        // GetNumofObjectDestroyed for 2.
        row.ObjectId = 2;
        row.HP = hp;
        row.Duration = duration;
        row.Scale = 1.0f;
        row.PosX = at.x, row.PosY = at.y, row.PosZ = at.z;
        row.TargetX = to.x, row.TargetY = to.y, row.TargetZ = to.z;
        row.Speed = speed;
        target->SetUp(row);
        return target;
    }
    void Bullseye(const char* rows)
    {
        ConfigManager::instance().configCrossbowBullseyeRewardInfo()->LoadFromString(rows);
    }

    KSystemTestWorld t;
    engine::RandomStream stream;
    // Members are built in declaration order and destroyed in reverse, so the stream has to stand
    // above the override that takes it: it then exists for as long as the override does.
    engine::ScopedRandomOverride randomOverride{stream};
};

using State = TargetObject::ObjectState;

} // namespace

TEST_F(CrossbowTargetsTest, ATargetFallsAtItsLastHitPointAndScoresOnce)
{
    // With three hit points two hits leave it Active; the third brings hp to 0, sets Hit and adds
    // one to the count.
    TargetObject* target = Target("Target_Metal", 3, 10.0f);
    EXPECT_FALSE(target->gameObject()->activeSelf()); // set up hidden
    EXPECT_EQ(target->score, 25);                      // the object row of id 2
    target->Active();
    EXPECT_EQ(target->status, State::Active);
    target->Behit({});
    target->Behit({});
    EXPECT_EQ(target->status, State::Active);
    EXPECT_EQ(TargetObject::GetNumofObjectDestroyed(2), 0);
    target->Behit({});
    EXPECT_EQ(target->status, State::Hit);
    EXPECT_EQ(TargetObject::GetNumofObjectDestroyed(2), 1);
    // An arrow still in flight changes nothing.
    target->Behit({});
    EXPECT_EQ(target->hp, 0);
    EXPECT_EQ(TargetObject::GetNumofObjectDestroyed(2), 1);
    // Knocked over, it lies for five seconds, then goes.
    t.Run(4.9);
    EXPECT_EQ(target->status, State::Hit);
    // 4.9 and 0.2 seconds make 5.1, so the two checks stand on either side of the five-second
    // mark.
    t.Run(0.2);
    EXPECT_EQ(target->status, State::Done);
    EXPECT_FALSE(target->gameObject()->activeSelf());
}

TEST_F(CrossbowTargetsTest, AStandingTargetBlinksForItsLastTwoSecondsAndLeavesWhenItsTimeIsUp)
{
    TargetObject* target = Target("Target_Wood", 1, 5.0f);
    target->Active();
    engine::GameObject* body = target->goObject.Get();
    ASSERT_NE(body, nullptr);
    // With a duration of 5 the last two seconds start at 3.0, so 2.9 is just before the blinking.
    t.Run(2.9);
    EXPECT_TRUE(body->activeSelf());
    bool blinked = false;
    // The body goes off and on, so a single reading could fall in a visible moment; the loop looks
    // after each frame and remembers whether it was ever off.
    for (int i = 0; i < 20 && target->status == State::Active; ++i) {
        t.Frame();
        blinked = blinked || !body->activeSelf();
    }
    EXPECT_TRUE(blinked);
    t.Run(2.5);
    EXPECT_EQ(target->status, State::Done);
    EXPECT_TRUE(body->activeSelf()); // shown again as it leaves
}

TEST_F(CrossbowTargetsTest, AMovingTargetLeavesOnlyAtTheEndOfItsLeg)
{
    // Four units at one unit a second, for one second: it leaves on arriving at the far point.
    TargetObject* target = Target("Target_Wood", 1, 1.0f, {0, 0, 10}, {4, 0, 10}, 1.0f);
    target->Active();
    // The duration of 1 second is over by now, but the target is only about halfway, near x = 2,
    // and has to finish its leg first.
    t.Run(2.0);
    EXPECT_EQ(target->status, State::Active);
    t.Run(2.2);
    EXPECT_NE(target->status, State::Active);
    EXPECT_NEAR(target->transform()->position().x, 4.0f, 0.11f);
}

TEST_F(CrossbowTargetsTest, ARotatingTargetStandsUpInHalfASecond)
{
    TargetObject* target = Target("Target_Wood", 1, 10.0f);
    // Has to be set before Active, which starts the appearance: the status is Appear straight
    // after that call.
    target->appeartype = TargetObject::AppearType::Rotate;
    target->Active();
    EXPECT_EQ(target->status, State::Appear);
    t.Run(0.4);
    EXPECT_EQ(target->status, State::Appear);
    t.Run(0.2);
    EXPECT_EQ(target->status, State::Active);
    target->ForceHide();
    t.Run(0.6);
    EXPECT_EQ(target->status, State::Done);
}

TEST_F(CrossbowTargetsTest, TheRingIsTheFirstMarkFartherFromTheCentre)
{
    TargetObject* target = Target("Target_Bullseye", 9999, 10.0f);
    // Puts the marks at 0.1, 0.2, 0.3 and so on, so the expected rings don't depend on the
    // prefab's own layout.
    for (size_t i = 0; i < target->marks.size(); ++i)
        target->marks[i]->localPosition(engine::Vector3{0.1f * static_cast<float>(i + 1), 0.0f, 0.0f});
    using C = TargetObject::ColorIndex;
    struct Case
    {
        float x, y;
        C ring;
    };
    // The mark must be strictly farther out than the hit: 0.05 is inside the first mark and gives
    // Yellow, while 0.2 lies exactly on the second and passes on to the third, Blue. Depth doesn't
    // count: with z = 0.3 included, the first hit would be about 0.304 away and come out Green.
    for (const Case c : {Case{0.05f, 0.0f, C::Yellow}, Case{0.25f, 0.0f, C::Blue}, Case{0.2f, 0.0f, C::Blue},
                         Case{0.0f, 0.35f, C::Green}, Case{0.45f, 0.0f, C::White}})
        EXPECT_EQ(target->RingOf(engine::Vector3{c.x, c.y, 0.3f}), c.ring) << c.x << " " << c.y;
}

TEST_F(CrossbowTargetsTest, ARingDrawsOneRewardPerGroupAndMergesEqualTypes)
{
    // In a cell & separates groups and | the alternatives within one. Row 0 gives MONEY 500 for
    // certain plus either GOLD 10 at rate 30 or GRENADE 2 at rate 70. Row 1 holds MONEY twice,
    // merged to 300. Row 2 has three amounts for two types and yields nothing. Row 3 has a rate of
    // 0, yet its lone alternative is still taken.
    Bullseye("ColorId\tColor\tType\tRate\tAmount\n"
             "0\tYellow\tMONEY&GOLD|GRENADE\t100&30|70\t500&10|2\n"
             "1\tRed\tMONEY&MONEY\t100&100\t100&200\n"
             "2\tBlue\tMONEY&GOLD\t100&100\t5&1&2\n"
             "3\tGreen\tPIECE\t0\t4\n");
    const CrossbowBullseyeRewardInfo* table = ConfigManager::instance().configCrossbowBullseyeRewardInfo();
    auto text = [](const std::vector<CrossbowBullseyeRewardInfoRecordLite>& items) {
        std::string s;
        for (const auto& item : items)
            s += item.Type + " " + std::to_string(item.Amount) + ";";
        return s;
    };
    struct Case
    {
        int32_t ring;
        std::vector<double> draws;
        std::string rewards;
    };
    // Draws are 1 to 100: 30 takes the first alternative, 31 the second.
    for (const Case& c : {Case{0, {30}, "GOLD 10;MONEY 500;"}, Case{0, {31}, "GRENADE 2;MONEY 500;"},
                          Case{1, {}, "MONEY 300;"}, Case{2, {}, ""}, Case{3, {}, "PIECE 4;"}, Case{4, {}, ""}}) {
        // The one scripted draw must reach the GOLD|GRENADE group, so the MONEY group before it,
        // having a single alternative, may not use it up.
        stream.Script(c.draws);
        EXPECT_EQ(text(table->GetItemsById(c.ring)), c.rewards) << c.ring;
    }
}

TEST_F(CrossbowTargetsTest, ABullseyeGivesItsFreeArrowOnceAndIsNeverShotDown)
{
    Bullseye("ColorId\tColor\tType\tRate\tAmount\n4\tWhite\tARROW\t100\t1\n");
    PlayerController* player = t.world.CreateObject("Player")->AddComponent<PlayerController>();
    GunController* gun = t.world.CreateObject("Gun")->AddComponent<GunController>();
    gun->gunID = 18;
    player->gun = gun;
    t.system->player = player;
    TargetObject* target = Target("Target_Bullseye", 1, 10.0f);
    target->Active();
    // Three arrows loaded and none in reserve: the gift empties the loaded count and puts one
    // arrow in the inventory under the gun's id, 18.
    gun->curBullet(3);
    t.system->userData.ammoInventory[18] = 0;
    // Far off the centre: the white ring.
    target->Behit(target->transform()->position() + engine::Vector3{0.59f, 0.0f, 0.0f});
    EXPECT_EQ(target->freeLife, 0);
    EXPECT_EQ(gun->curBullet(), 0);
    EXPECT_EQ(t.system->userData.ammoInventory[18], 1);
    // Puts the counts back, so that a second gift would show; with freeLife at 0 the same hit
    // leaves them at 3 and 0.
    gun->curBullet(3);
    t.system->userData.ammoInventory[18] = 0;
    target->Behit(target->transform()->position() + engine::Vector3{0.59f, 0.0f, 0.0f});
    EXPECT_EQ(gun->curBullet(), 3);
    EXPECT_EQ(t.system->userData.ammoInventory[18], 0);
    EXPECT_EQ(target->status, State::Active);
    // One hit point would not outlast two hits on an ordinary target; here hits take none away.
    EXPECT_EQ(target->hp, 1);
    EXPECT_EQ(TargetObject::GetNumofObjectDestroyed(2), 0);
}
