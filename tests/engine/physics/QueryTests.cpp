#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsStats.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace engine;

// A row of targets along +z from the origin: a box on layer 8 whose front face is at z 4.5, a
// trigger box at z 6.5..7.5 on layer 9, a sphere on layer 10 (front at z 9) and a capsule
// lying along x at z 12 (front at z 11.5), each centred on the z axis.
class QueryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        box = Make<BoxCollider>("Box", {0, 0, 5}, 8);
        trigger = Make<BoxCollider>("Trigger", {0, 0, 7}, 9);
        trigger->isTrigger(true);
        sphere = Make<SphereCollider>("Sphere", {0, 0, 10}, 10);
        sphere->radius(1.0f);
        capsule = Make<CapsuleCollider>("Capsule", {0, 0, 12}, 11);
        capsule->direction(0);
        capsule->height(3.0f);
        Physics::SyncTransforms();
    }

    template <typename T> T* Make(const char* name, const Vector3& position, int layer)
    {
        GameObject* go = world.CreateObject(name);
        go->transform()->position(position);
        go->layer(layer);
        return go->AddComponent<T>();
    }

    static constexpr Vector3 kForward{0, 0, 1};
    World world;
    BoxCollider* box = nullptr;
    BoxCollider* trigger = nullptr;
    SphereCollider* sphere = nullptr;
    CapsuleCollider* capsule = nullptr;
};

TEST_F(QueryTest, RaycastFindsTheNearestHitWithPointNormalAndDistance)
{
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_EQ(hit.gameObject(), box->gameObject());
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // The direction need not be a unit vector; the distance limit is in world units.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, kForward * 7.0f, hit, 4.6f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kForward, hit, 4.4f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, -kForward, hit));
}

TEST_F(QueryTest, RaycastAllIsOrderedByDistanceAndHonoursMasksAndTriggers)
{
    struct Case
    {
        const char* what;
        int32_t mask;
        QueryTriggerInteraction triggers;
        std::vector<float> distances;
    };
    const Case cases[] = {
        {"everything", Physics::AllLayers, QueryTriggerInteraction::Collide, {4.5f, 6.5f, 9.0f, 11.5f}},
        {"triggers ignored", Physics::AllLayers, QueryTriggerInteraction::Ignore, {4.5f, 9.0f, 11.5f}},
        {"global setting hits triggers",
         Physics::AllLayers,
         QueryTriggerInteraction::UseGlobal,
         {4.5f, 6.5f, 9.0f, 11.5f}},
        {"box and capsule layers", (1 << 8) | (1 << 11), QueryTriggerInteraction::Collide, {4.5f, 11.5f}},
        {"no layer", 0, QueryTriggerInteraction::Collide, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto hits = Physics::RaycastAll({0, 0, 0}, kForward, 100.0f, c.mask, c.triggers);
        ASSERT_EQ(hits.size(), c.distances.size());
        for (size_t i = 0; i < hits.size(); ++i)
            EXPECT_NEAR(hits[i].distance, c.distances[i], 1e-3f) << i;
    }
    Physics::queriesHitTriggers(false);
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, kForward, 100.0f, Physics::AllLayers).size(), 3u);
}

TEST_F(QueryTest, SphereCastAllTouchesEarlierThanTheRayAndReportsOverlapsAtTheStart)
{
    auto hits =
        Physics::SphereCastAll({0, 0, 0}, 0.5f, kForward, 100.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, box);
    EXPECT_NEAR(hits[0].distance, 4.0f, 1e-2f);
    EXPECT_EQ(hits[1].collider, sphere);
    EXPECT_NEAR(hits[1].distance, 8.5f, 1e-2f);
    EXPECT_EQ(hits[2].collider, capsule);
    EXPECT_NEAR(hits[2].distance, 11.0f, 1e-2f);

    // Passing beside the sphere's centre: it is met where the two spheres' surfaces touch.
    hits = Physics::SphereCastAll({0, 1.2f, 6}, 0.5f, kForward, 10.0f, 1 << 10);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 4.0f - std::sqrt(1.5f * 1.5f - 1.2f * 1.2f), 1e-2f);

    // Starting inside the box: distance 0, point zero, normal against the direction.
    hits = Physics::SphereCastAll({0, 0, 5}, 0.25f, kForward, 3.0f, 1 << 8);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].point, Vector3::zero());
    EXPECT_NEAR(hits[0].normal.z, -1.0f, 1e-5f);
}

TEST_F(QueryTest, OverlapSphereAndSingleColliderRay)
{
    auto found = Physics::OverlapSphere({0, 0, 8.2f}, 1.0f, Physics::AllLayers, QueryTriggerInteraction::Collide);
    ASSERT_EQ(found.size(), 2u); // the trigger (to z 7.5) and the sphere (from z 9)
    EXPECT_TRUE((found[0] == trigger && found[1] == sphere) || (found[0] == sphere && found[1] == trigger));
    EXPECT_TRUE(
        Physics::OverlapSphere({0, 0, 8.2f}, 1.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore).size() == 1u);
    EXPECT_TRUE(Physics::OverlapSphere({0, 5, 0}, 1.0f).empty());

    // One collider's own ray sees through everything in front of it.
    RaycastHit hit;
    ASSERT_TRUE(sphere->Raycast({{0, 0, 0}, kForward}, hit, 100.0f));
    EXPECT_EQ(hit.collider, sphere);
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    EXPECT_FALSE(sphere->Raycast({{0, 0, 0}, kForward}, hit, 8.0f));
}

TEST_F(QueryTest, DegenerateQueriesFindNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::zero(), hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {nan, 0, 1}, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, inf, 1}, hit));
    EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, kForward, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kForward, hit, nan));
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, Vector3::zero()).empty());
    EXPECT_TRUE(Physics::SphereCastAll({0, 0, 0}, 0.5f, {0, 0, nan}).empty());
    EXPECT_TRUE(Physics::SphereCastAll({0, 0, 0}, nan, kForward).empty());
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 5}, nan).empty());
    // An infinite distance reaches as far as the scene goes.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit, inf));
}

TEST_F(QueryTest, CollidersFollowTheirTransformScaleLayerAndEnabledFlag)
{
    box->transform()->position({0, 0, 3});
    box->transform()->localScale({1, 1, 2});
    RaycastHit hit;
    // Not seen until the next step or sync...
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
    EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);
    // ...or at once with autoSyncTransforms.
    Physics::autoSyncTransforms(true);
    box->gameObject()->layer(2); // Ignore Raycast: not in the default mask
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
    EXPECT_EQ(hit.collider, trigger);
    trigger->enabled(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
    EXPECT_EQ(hit.collider, sphere);
    sphere->gameObject()->SetActive(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
    EXPECT_EQ(hit.collider, capsule);
    World::Current()->DestroyImmediate(capsule->gameObject());
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kForward, hit));
    // A child collider is posed by its parents.
    GameObject* parent = world.CreateObject("Parent");
    parent->transform()->position({0, 0, 20});
    parent->transform()->localScale({2, 2, 2});
    GameObject* child = world.CreateObject("Child", parent->transform());
    child->transform()->localPosition({0, 0, 1});
    child->AddComponent<SphereCollider>(); // radius 0.5 x 2 at z 22
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
    EXPECT_NEAR(hit.distance, 21.0f, 1e-3f);
}

// A shape's settings set after its body was built count from the next sync, each change in
// turn (the rays leave triggers out); one set and set back before the sync leaves the shape as
// it was.
TEST_F(QueryTest, ShapeSettingsSetAfterTheBodyWasBuiltCountFromTheNextSync)
{
    const Vector3 down{0, -1, 0};
    const Vector3 aboveCapsule{0, 5, 12};
    struct Step
    {
        const char* what;
        std::function<void()> change;
        Vector3 origin;
        Vector3 direction;
        float distance;
    };
    const Step steps[] = {
        {"box longer",
         [&] {
             box->size({1, 1, 3});
         },
         {0, 0, 0},
         kForward,
         3.5f},
        {"box centre back",
         [&] {
             box->center({0, 0, -1});
         },
         {0, 0, 0},
         kForward,
         2.5f},
        {"box set and set back",
         [&] {
             box->size({1, 1, 9}), box->size({1, 1, 3});
         },
         {0, 0, 0},
         kForward,
         2.5f},
        {"box as it was",
         [&] {
             box->size({1, 1, 1}), box->center({});
         },
         {0, 0, 0},
         kForward,
         4.5f},
        {"box a trigger", [&] { box->isTrigger(true); }, {0, 0, 0}, kForward, 9.0f},
        {"capsule thicker", [&] { capsule->radius(1.0f); }, aboveCapsule, down, 4.0f},
        {"capsule upright", [&] { capsule->direction(1); }, aboveCapsule, down, 3.5f},
        {"capsule taller", [&] { capsule->height(5.0f); }, aboveCapsule, down, 2.5f},
        {"sphere larger", [&] { sphere->radius(2.0f); }, {0, 0, 6}, kForward, 2.0f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        Physics::SyncTransforms();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(step.origin, step.direction, hit, Physics::kInfinity,
                                     Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
        EXPECT_NEAR(hit.distance, step.distance, 1e-3f);
    }
}

// Between two frames' steps a setting, its collider's enabled flag, its object's being there
// and its parent's pose change in several orders, and the next frame's queries see each change.
// A setting or a pose waits for the step; an object or collider that comes or goes counts at once.
TEST_F(QueryTest, WhatChangesBetweenStepsIsSeenByTheNextFramesQueries)
{
    world.Step(0.02);
    GameObject* parent = world.CreateObject("Parent");
    parent->transform()->position({0, 0, 20});
    auto* leaf = world.CreateObject("Leaf", parent->transform())->AddComponent<SphereCollider>(); // 19.5 to 20.5
    world.Step(0.02);
    const auto nearest = [] {
        RaycastHit hit;
        const bool found = Physics::Raycast({0, 0, 0}, kForward, hit, Physics::kInfinity, Physics::DefaultRaycastLayers,
                                            QueryTriggerInteraction::Ignore);
        return found ? hit.distance : -1.0f;
    };
    struct Case
    {
        const char* what;
        std::function<void()> change;
        bool waitsForTheStep;
        float distance; // of the nearest solid hit along +z
    };
    const Case cases[] = {
        {"a setting",
         [&] {
             box->size({1, 1, 3});
         },
         true, 3.5f},
        {"a setting, then the collider disabled",
         [&] {
             box->center({0, 0, -1}), box->enabled(false);
         },
         false, 9.0f},
        {"enabled again with the setting made before", [&] { box->enabled(true); }, false, 2.5f},
        {"off, set, and on again", [&] { box->enabled(false), box->center({}), box->enabled(true); }, false, 3.5f},
        {"its object away, set, and back",
         [&] {
             box->gameObject()->SetActive(false);
             box->size({1, 1, 1});
             box->gameObject()->SetActive(true);
         },
         false, 4.5f},
        {"set, then destroyed",
         [&] {
             box->size({1, 1, 5}), world.DestroyImmediate(box->gameObject());
         },
         false, 9.0f},
        {"the sphere enlarged", [&] { sphere->radius(2.0f); }, true, 8.0f},
        {"the sphere and the capsule away",
         [&] { sphere->gameObject()->SetActive(false), capsule->gameObject()->SetActive(false); }, false, 19.5f},
        {"a setting of a child and its parent's move",
         [&] {
             leaf->radius(1.0f);
             parent->transform()->position({0, 0, 15});
         },
         true, 14.0f},
        {"the parent alone",
         [&] {
             parent->transform()->position({0, 0, 18});
         },
         true, 17.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float before = nearest();
        c.change();
        EXPECT_NEAR(nearest(), c.waitsForTheStep ? before : c.distance, 1e-3f);
        world.Step(0.02);
        EXPECT_NEAR(nearest(), c.distance, 1e-3f);
    }
    // An overlap follows a setting as the rays do.
    const auto overlapsSphere = [&] {
        const auto found = Physics::OverlapSphere({0, 0, 8.5f}, 0.1f, Physics::AllLayers);
        return std::find(found.begin(), found.end(), sphere) != found.end();
    };
    sphere->gameObject()->SetActive(true);
    sphere->radius(0.5f);
    world.Step(0.02);
    EXPECT_FALSE(overlapsSphere());
    sphere->radius(1.6f);
    EXPECT_FALSE(overlapsSphere());
    world.Step(0.02);
    EXPECT_TRUE(overlapsSphere());
}

// A collider waits on its physics' list of changes once however many of its settings change,
// and only a different value puts it there.
TEST_F(QueryTest, AColliderChangedTwiceBeforeASyncWaitsForItOnce)
{
    const auto waiting = [&] { return PhysicsStatsOf(world).changed; };
    EXPECT_EQ(waiting(), 0u);
    box->size({1, 1, 1});
    box->isTrigger(false);
    EXPECT_EQ(waiting(), 0u);
    box->size({1, 1, 3});
    box->size({1, 1, 5});
    box->center({0, 0, 1});
    EXPECT_EQ(waiting(), 1u);
    capsule->radius(0.4f);
    box->enabled(false);
    box->enabled(true);
    box->isTrigger(true);
    EXPECT_EQ(waiting(), 2u);
    Physics::SyncTransforms();
    EXPECT_EQ(waiting(), 0u);
    // Taken off, it waits again at its next change.
    box->isTrigger(false);
    EXPECT_EQ(waiting(), 1u);
    RaycastHit hit;
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f); // centred at z 6, 5 long
}

TEST_F(QueryTest, AColliderFollowsEveryChangeUpItsChainAtTheNextSync)
{
    // Away from the row: a ray along +x at height 50 meets a ball of radius 0.5 on a leaf one unit
    // along its parent's x.
    GameObject* grand = world.CreateObject("Grand");
    grand->transform()->position({20, 50, 0});
    GameObject* parent = world.CreateObject("Parent", grand->transform());
    GameObject* leaf = world.CreateObject("Leaf", parent->transform());
    leaf->transform()->localPosition({1, 0, 0});
    leaf->AddComponent<SphereCollider>();
    GameObject* other = world.CreateObject("Other");
    other->transform()->position({60, 50, 0});
    const struct
    {
        const char* change;
        std::function<void()> apply;
        float distance;
    } cases[] = {
        {"as made", [] {}, 20.5f},
        {"the root moves",
         [&] {
             grand->transform()->position({30, 50, 0});
         },
         30.5f},
        {"nothing changes", [] {}, 30.5f},
        {"the parent turns", [&] { parent->transform()->localRotation(Quaternion::Euler(0, 180, 0)); }, 28.5f},
        {"the root is scaled",
         [&] {
             grand->transform()->localScale({2, 2, 2});
         },
         27.0f},
        {"the leaf takes another parent", [&] { leaf->transform()->SetParent(other->transform(), false); }, 60.5f},
        {"its old root moves",
         [&] {
             grand->transform()->position({0, 50, 0});
         },
         60.5f},
        {"its new root moves",
         [&] {
             other->transform()->position({40, 50, 0});
         },
         40.5f},
    };
    for (const auto& c : cases) {
        c.apply();
        Physics::SyncTransforms();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 50, 0}, {1, 0, 0}, hit)) << c.change;
        EXPECT_EQ(hit.collider, leaf->GetComponent<SphereCollider>()) << c.change;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.change;
    }
}

// Bodies under one parent (zombies under their pool) are looked at by branch: each follows its
// own branch's changes, the shared parent's, and a move from one branch to another.
TEST_F(QueryTest, BodiesUnderOneParentFollowTheirBranchAndTheParent)
{
    // Rays along +x at heights 50 and 60 meet the balls of radius 0.5 on the zombies' bones.
    GameObject* pool = world.CreateObject("Pool");
    GameObject* zombieA = world.CreateObject("ZombieA", pool->transform());
    zombieA->transform()->position({20, 50, 0});
    GameObject* boneA = world.CreateObject("BoneA", zombieA->transform());
    boneA->transform()->localPosition({1, 0, 0});
    boneA->AddComponent<SphereCollider>();
    GameObject* zombieB = world.CreateObject("ZombieB", pool->transform());
    zombieB->transform()->position({20, 60, 0});
    GameObject* boneB = world.CreateObject("BoneB", zombieB->transform());
    boneB->transform()->localPosition({1, 0, 0});
    boneB->AddComponent<SphereCollider>();
    constexpr float kNone = -1.0f;
    const struct
    {
        const char* change;
        std::function<void()> apply;
        float atHeight50, atHeight60;
    } cases[] = {
        {"as made", [] {}, 20.5f, 20.5f},
        {"one zombie moves", [&] { zombieA->transform()->position({30, 50, 0}); }, 30.5f, 20.5f},
        {"the other's bone moves", [&] { boneB->transform()->localPosition({2, 0, 0}); }, 30.5f, 21.5f},
        {"nothing changes", [] {}, 30.5f, 21.5f},
        {"the pool moves", [&] { pool->transform()->position({5, 0, 0}); }, 35.5f, 26.5f},
        {"a bone goes to the other zombie", [&] { boneA->transform()->SetParent(zombieB->transform(), false); },
         kNone, 25.5f},
        {"nothing changes again", [] {}, kNone, 25.5f},
        {"its new zombie moves", [&] { zombieB->transform()->position({10, 60, 0}); }, kNone, 10.5f},
        {"its old zombie moves", [&] { zombieA->transform()->position({0, 70, 0}); }, kNone, 10.5f},
        {"the pool turns", [&] { pool->transform()->rotation(Quaternion::Euler(0, 180, 0)); }, kNone, kNone},
    };
    for (const auto& c : cases) {
        c.apply();
        Physics::SyncTransforms();
        for (const auto& [height, distance] : {std::pair{50.0f, c.atHeight50}, std::pair{60.0f, c.atHeight60}}) {
            RaycastHit hit;
            const bool found = Physics::Raycast({0, height, 0}, {1, 0, 0}, hit);
            EXPECT_EQ(found, distance != kNone) << c.change << " at " << height;
            if (found && distance != kNone) {
                EXPECT_NEAR(hit.distance, distance, 1e-3f) << c.change << " at " << height;
            }
        }
    }
}

TEST_F(QueryTest, RotatedBoxesBoxEdgesAndTriangleMeshes)
{
    // A box turned 45 degrees about y shows the ray its vertical edge.
    BoxCollider* turned = Make<BoxCollider>("Turned", {0, 0, 30}, 13);
    turned->transform()->rotation(Quaternion::Euler(0, 45, 0));
    // Ground far below, as two triangles.
    GameObject* ground = world.CreateObject("Ground");
    ground->layer(14);
    ground->transform()->position({0, -2, 0});
    ground->AddComponent<MeshCollider>()->SetTriangles({{-50, 0, -50}, {-50, 0, 50}, {50, 0, 50}, {50, 0, -50}},
                                                       {0, 1, 2, 0, 2, 3});
    Physics::SyncTransforms();

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit, 100.0f, 1 << 13));
    EXPECT_NEAR(hit.distance, 30.0f - std::sqrt(0.5f), 1e-3f);
    ASSERT_TRUE(Physics::Raycast({3, 0, 3}, Vector3::down(), hit, 10.0f, 1 << 14));
    EXPECT_EQ(hit.collider->gameObject(), ground);
    EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    auto hits = Physics::SphereCastAll({3, 0, 3}, 0.5f, Vector3::down(), 10.0f, 1 << 14);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-2f);

    // A sphere passing beside the first box meets its edge (x 0.5, z 4.5): with its centre
    // 0.3 out from the edge sideways, it touches when 0.4 short of it along z.
    hits = Physics::SphereCastAll({0.8f, 0, 0}, 0.5f, kForward, 10.0f, 1 << 8);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 4.1f, 1e-3f);
    EXPECT_NEAR(hits[0].point.x, 0.5f, 1e-3f);
    EXPECT_NEAR(hits[0].point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hits[0].normal.x, 0.6f, 1e-3f);
    EXPECT_NEAR(hits[0].normal.z, -0.8f, 1e-3f);
    // Further out it passes by.
    EXPECT_TRUE(Physics::SphereCastAll({1.01f, 0, 0}, 0.5f, kForward, 10.0f, 1 << 8).empty());
}

TEST(LayerMaskTest, NamesAndMasks)
{
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Zombie"), -1);
    LayerMask::SetLayerName(10, "Zombie");
    LayerMask::SetLayerName(12, "Wall");
    EXPECT_EQ(LayerMask::NameToLayer("Zombie"), 10);
    EXPECT_EQ(LayerMask::LayerToName(12), "Wall");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    EXPECT_EQ(LayerMask::GetMask({"Zombie", "Wall", "Nothing"}), (1 << 10) | (1 << 12));
}

} // namespace
