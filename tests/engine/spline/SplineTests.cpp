#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Core.h"
#include "engine/spline/Spline.h"

namespace {

using namespace engine;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(SplineTest, PointsOnALineGiveAStraightPathMeasuredByDistance)
{
    World world;
    Spline* spline = world.CreateObject("Path")->AddComponent<Spline>();
    // Unevenly spaced: t still goes by distance.
    spline->SetPoints({{{0, 0, 0}, {}}, {{2, 0, 0}, {}}, {{10, 0, 0}, {}}});
    EXPECT_NEAR(spline->Length(), 10.0f, 1e-3f);
    for (const float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.9f, 1.0f})
        ExpectNear(spline->GetPosition(t), {10.0f * t, 0, 0}, 1e-3f);
    ExpectNear(spline->GetPosition(-1.0f), {0, 0, 0}, 1e-6f);
    ExpectNear(spline->GetPosition(2.0f), {10, 0, 0}, 1e-4f);
    ExpectNear(spline->GetTangent(0.3f), {1, 0, 0}, 1e-3f);
}

// The path follows its points wherever they come from: a node, a child or a given point moved
// after the path was measured, or one more of them, is measured again.
TEST(SplineTest, MovedPointsAreMeasuredAgainFromNodesChildrenOrGivenPoints)
{
    World world;
    Spline* byNodes = world.CreateObject("Nodes")->AddComponent<Spline>();
    Transform* a = world.CreateObject("A")->transform();
    Transform* b = world.CreateObject("B")->transform();
    b->position({4, 0, 0});
    byNodes->nodes = {a, b};
    EXPECT_NEAR(byNodes->Length(), 4.0f, 1e-3f);
    b->position({6, 0, 0});
    EXPECT_NEAR(byNodes->Length(), 6.0f, 1e-3f);
    Transform* c = world.CreateObject("C")->transform();
    c->position({6, 0, 3});
    byNodes->nodes.push_back(c);
    EXPECT_NEAR(byNodes->Length(), 9.0f, 0.2f);
    byNodes->nodes.pop_back();
    EXPECT_NEAR(byNodes->Length(), 6.0f, 1e-3f);

    GameObject* parent = world.CreateObject("Children");
    Spline* byChildren = parent->AddComponent<Spline>();
    world.CreateObject("First", parent->transform());
    Transform* second = world.CreateObject("Second", parent->transform())->transform();
    second->position({0, 2, 0});
    EXPECT_NEAR(byChildren->Length(), 2.0f, 1e-3f);
    second->position({0, 5, 0});
    EXPECT_NEAR(byChildren->Length(), 5.0f, 1e-3f);

    Spline* given = world.CreateObject("Given")->AddComponent<Spline>();
    given->SetPoints({{{0, 0, 0}, {}}, {{0, 0, 3}, {}}});
    EXPECT_NEAR(given->Length(), 3.0f, 1e-3f);
    given->SetPoints({{{0, 0, 0}, {}}, {{0, 0, 7}, {}}});
    EXPECT_NEAR(given->Length(), 7.0f, 1e-3f);
}

TEST(SplineTest, ASymmetricCornerHasItsMidpointAtTheCornerAndPassesItsPoints)
{
    World world;
    GameObject* path = world.CreateObject("Path");
    // The points as child objects, as a scene gives them.
    const Vector3 points[] = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    for (const Vector3& p : points)
        world.CreateObject("Node", path->transform())->transform()->position(p);
    Spline* spline = path->AddComponent<Spline>();
    ASSERT_EQ(spline->pointCount(), 3);
    // The path is its own mirror image about the corner, so half its length is at the corner.
    ExpectNear(spline->GetPosition(0.5f), {10, 0, 0}, 0.02f);
    ExpectNear(spline->GetPosition(0.0f), {0, 0, 0}, 1e-4f);
    ExpectNear(spline->GetPosition(1.0f), {10, 0, 10}, 1e-3f);
    // It bends outwards round the corner: longer than the two legs, shorter than a 20% detour.
    EXPECT_GT(spline->Length(), 20.0f);
    EXPECT_LT(spline->Length(), 24.0f);
    // Moving a node changes the path at the next question.
    path->transform()->GetChild(2)->position({10, 0, 20});
    EXPECT_GT(spline->Length(), 30.0f);
}

TEST(SplineTest, OrientationTurnsFromPointToPoint)
{
    World world;
    Spline* spline = world.CreateObject("Path")->AddComponent<Spline>();
    spline->SetPoints({{{0, 0, 0}, Quaternion::Euler(0, 0, 0)}, {{0, 0, 10}, Quaternion::Euler(0, 90, 0)}});
    EXPECT_NEAR(spline->GetOrientation(0.5f).eulerAngles().y, 45.0f, 0.5f);
    EXPECT_NEAR(spline->GetOrientation(1.0f).eulerAngles().y, 90.0f, 0.01f);
}

TEST(SplineTest, AFollowerMovesAtItsSpeedAndWraps)
{
    World world;
    Spline* spline = world.CreateObject("Path")->AddComponent<Spline>();
    spline->SetPoints({{{0, 0, 0}, {}}, {{10, 0, 0}, {}}});
    GameObject* rider = world.CreateObject("Rider");
    auto* follower = rider->AddComponent<SplineFollower>();
    follower->spline = spline;
    follower->speed = 2.0f;
    for (int i = 0; i < 10; ++i)
        world.Step(0.25);
    EXPECT_NEAR(rider->transform()->position().x, 5.0f, 1e-3f);
    for (int i = 0; i < 20; ++i)
        world.Step(0.25);
    EXPECT_TRUE(follower->finished());
    EXPECT_NEAR(rider->transform()->position().x, 10.0f, 1e-3f);

    follower->wrapMode = SplineFollower::WrapMode::PingPong;
    follower->distance(8.0f);
    for (int i = 0; i < 8; ++i) // 2 more to the end, 2 back
        world.Step(0.25);
    EXPECT_NEAR(rider->transform()->position().x, 8.0f, 1e-3f);
    follower->wrapMode = SplineFollower::WrapMode::Loop;
    follower->distance(9.0f);
    for (int i = 0; i < 4; ++i)
        world.Step(0.25);
    EXPECT_NEAR(rider->transform()->position().x, 1.0f, 1e-3f);
}

} // namespace
