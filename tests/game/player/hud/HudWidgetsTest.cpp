// The battle HUD's rules that stand on their own: the rage ring's fill, the radar's arrow, the
// damage numbers' values and labels, the endless milestones and the 360-degree stations.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Core.h"
#include "engine/ui/UISprite.h"
#include "game/core/KUtil.h"
#include "game/player/hud/EndlessProcessUI.h"
#include "game/player/hud/Rada.h"
#include "game/player/hud/ShowDamageController.h"
#include "game/player/MainUIEvent.h"

namespace {

TEST(RageFill, FillsWhenTheDamageReachesTheMaximumLessTheThreshold)
{
    struct Row
    {
        float bonus;
        float damage;
        int32_t maxHP;
        int32_t threshold;
        float fill;
    };
    const Row rows[] = {
        {0.0f, 600.0f, 1000, 400, 1.0f}, // full after maxHP - P of damage
        {0.0f, 300.0f, 1000, 400, 0.5f},
        {0.2f, 480.0f, 1000, 400, 1.0f}, // an endless bonus of 0.2 fills it after 480
        {0.0f, 900.0f, 1000, 0, 0.0f},   // a battle without a threshold never fills it
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.damage);
        EXPECT_NEAR(MainUIEvent::RageFill(row.bonus, row.damage, row.maxHP, row.threshold), row.fill, 1e-5f);
    }
}

TEST(RageFill, AThresholdThatLeavesNoRoomFillsAtTheFirstDamageWithoutDividingByZero)
{
    // A player without hit points (maxHP 0) or a threshold equal to the maximum.
    for (int32_t maxHP : {0, 400, 300}) {
        SCOPED_TRACE(maxHP);
        EXPECT_EQ(MainUIEvent::RageFill(0.0f, 0.0f, maxHP, 400), 0.0f);
        EXPECT_GE(MainUIEvent::RageFill(0.0f, 1.0f, maxHP, 400), 1.0f);
        EXPECT_FALSE(std::isnan(MainUIEvent::RageFill(0.0f, 1.0f, maxHP, 400)));
    }
}

TEST(RadarArrow, IsRedderAndMoreOpaqueTheNearerTheZombie)
{
    const engine::Color near = RadaObjectController::ArrowColor(2.5f, 5.0f);
    EXPECT_FLOAT_EQ(near.r, 1.0f);
    EXPECT_NEAR(near.g, 0.3f, 1e-5f);
    EXPECT_NEAR(near.b, 0.3f, 1e-5f);
    EXPECT_NEAR(near.a, 1.2f, 1e-5f);
    const engine::Color far = RadaObjectController::ArrowColor(2.5f, 250.0f);
    EXPECT_NEAR(far.g, 0.79f, 1e-5f);
    EXPECT_NEAR(far.a, 0.71f, 1e-5f);
}

// The radar's pool copies its own arrow for each zombie; a copy colours and hides its own picture,
// not the original's, so that no copy is left showing upright at the top of the screen.
TEST(RadarArrow, ACopyOfTheArrowTakesItsOwnPicture)
{
    engine::World world;
    engine::GameObject* arrow = world.CreateObject("Arrow");
    auto* indicator = arrow->AddComponent<RadaObjectController>();
    engine::GameObject* picture = world.CreateObject("Image", arrow->transform());
    indicator->image = engine::Ref<engine::UISprite>(picture->AddComponent<engine::UISprite>());
    engine::GameObject* copy = world.Instantiate(*arrow);
    auto* copied = copy->GetComponent<RadaObjectController>();
    ASSERT_NE(copied, nullptr);
    copied->Init(nullptr);
    engine::Transform* own = copy->transform()->Find("Image");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(copied->image.Get(), own->gameObject()->GetComponent<engine::UISprite>());
    EXPECT_EQ(indicator->image.Get(), picture->GetComponent<engine::UISprite>());
}

TEST(RadarArrow, TurnsTowardTheZombieAboutTheViewAxis)
{
    EXPECT_NEAR(RadaObjectController::ArrowAngle(0.0f, 1.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(RadaObjectController::ArrowAngle(1.0f, 0.0f), -90.0f, 1e-4f);
    EXPECT_NEAR(RadaObjectController::ArrowAngle(-1.0f, 0.0f), 90.0f, 1e-4f);
    // x below 0 and y above 0: asin(|x| / sqrt(x^2 + y^2)).
    EXPECT_NEAR(RadaObjectController::ArrowAngle(-0.5f, 0.5f), 45.0f, 1e-4f);
}

TEST(DamageNumber, ShowsTheDamageWithinMinusTenToPlusNinePercent)
{
    EXPECT_EQ(ShowDamageController::Jitter(1234, -10), 1111);
    EXPECT_EQ(ShowDamageController::Jitter(1234, 9), 1345);
    EXPECT_EQ(ShowDamageController::Jitter(1234, 0), 1234);
    // A huge hit does not wrap round.
    EXPECT_EQ(ShowDamageController::Jitter(std::numeric_limits<int32_t>::max(), 9),
              std::numeric_limits<int32_t>::max());
    EXPECT_EQ(KUtil::GetStringDamage(1111), "1.1 k");
    EXPECT_EQ(KUtil::GetStringDamage(1345), "1.3 k");
}

TEST(EndlessPanel, TheMilestoneIsTheNextMultipleOfFive)
{
    EXPECT_EQ(EndlessProcessUI::Milestone(7), 10);
    EXPECT_EQ(EndlessProcessUI::Milestone(10), 10);
    EXPECT_EQ(EndlessProcessUI::Milestone(1), 5);
    EXPECT_EQ(EndlessProcessUI::Milestone(46), 50);
}

TEST(SwitchStations, RepeatedPressesOnTheRoundMapGoThroughTheFourStations)
{
    MainUIEvent hud;
    EXPECT_EQ(hud.Next360Station(0.0f), 235);
    EXPECT_EQ(hud.Next360Station(235.0f), 180);
    EXPECT_EQ(hud.Next360Station(180.0f), 106);
    EXPECT_EQ(hud.Next360Station(106.0f), 0);
    // A view up to 15 degrees past a station counts as that station.
    EXPECT_EQ(hud.Next360Station(10.0f), 235);
    EXPECT_EQ(hud.Next360Station(16.0f), 0);
}

} // namespace
