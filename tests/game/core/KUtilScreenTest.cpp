/*
 * Checks the KUtil helpers that need a live engine world: snapping a position to screen pixels,
 * and a tween that runs as the world is stepped. Each test builds its own World and the objects
 * the helper looks for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UICamera.h"
#include "game/core/KUtil.h"
#include "game/ui/GuiManager.h"

namespace {

constexpr double kFrame = 1.0 / 30.0;

} // namespace

TEST(KUtilScreenTest, PixelSnapCutsTowardTheOriginInScreenPixelSteps)
{
    engine::World world;
    const engine::Vector3 p(0.123456f, -0.0456789f, 3.5f);
    EXPECT_EQ(KUtil::GetPosPixelPerfect(p), p); // no UI camera: as it is

    auto* camera = world.CreateObject("_UICamera")->AddComponent<engine::UICamera>();
    auto* gui = world.CreateObject("GuiManager")->AddComponent<GuiManager>();
    // The snap finds its camera through GuiManager, so the link is set by hand before the second
    // call.
    gui->_UIcamera = camera;
    const float height = engine::UICamera::screenSize().y;
    ASSERT_GT(height, 0.0f);
    const float step = 1.0f / height;
    // The pixel grid is anchored at the world point of screen pixel (10, 10), not at the world
    // origin.
    const engine::Vector3 origin = camera->ScreenToWorldPoint(engine::Vector2(10.0f, 10.0f));

    const engine::Vector3 snapped = KUtil::GetPosPixelPerfect(p);
    const engine::Vector3 d = p - origin;
    // trunc drops the fraction toward zero on both sides of the origin: 2.7 steps become 2 and
    // -2.7 become -2, where floor would give -3.
    EXPECT_FLOAT_EQ(snapped.x, origin.x + step * std::trunc(d.x / step));
    EXPECT_FLOAT_EQ(snapped.y, origin.y + step * std::trunc(d.y / step));
    EXPECT_FLOAT_EQ(snapped.z, p.z);
    EXPECT_LE(std::abs(snapped.x - origin.x), std::abs(d.x)); // toward the origin, never past p
    EXPECT_LE(std::abs(snapped.y - origin.y), std::abs(d.y));
}

TEST(KUtilScreenTest, ShakeGoesFromTheStartBackToTheCurrentValueOvershootingOnTheWay)
{
    engine::World world;
    engine::GameObject* go = world.CreateObject("Badge");
    go->transform()->localPosition(engine::Vector3(0.0f, 2.0f, 0.0f));
    auto tween = KUtil::Shake(go, 1.0f, "localPosition", engine::Vector3(1.0f, 2.0f, 0.0f), 0.5f);
    ASSERT_TRUE(tween);
    // The start value is applied at once, before the delay runs.
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 1.0f);
    for (int i = 0; i < 12; ++i) // 0.4 s: still waiting out the delay
        world.Step(kFrame);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 1.0f);
    float lowest = 1.0f;
    // Together with the first 12 frames this makes about 1.73 s, enough for the 0.5 s delay and
    // the move.
    for (int i = 0; i < 40; ++i) {
        world.Step(kFrame);
        lowest = std::min(lowest, go->transform()->localPosition().x);
    }
    EXPECT_LT(lowest, 0.0f); // the back-out ease passes the end and settles
    EXPECT_NEAR(go->transform()->localPosition().x, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 2.0f);

    // An unsupported property name or a null object yields an empty tween.
    EXPECT_FALSE(KUtil::Shake(go, 1.0f, "color", engine::Vector3(), 0.0f));
    EXPECT_FALSE(KUtil::Shake(nullptr, 1.0f, "localScale", engine::Vector3(), 0.0f));
}
