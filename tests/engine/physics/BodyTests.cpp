#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/device/DeviceSettings.h"
#include "engine/log/Log.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsStats.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace engine;

constexpr double kStep = 0.02;

Rigidbody* MakeBall(World& world, const char* name, const Vector3& position, float radius = 0.5f)
{
    GameObject* go = world.CreateObject(name);
    go->transform()->position(position);
    go->AddComponent<SphereCollider>()->radius(radius);
    return go->AddComponent<Rigidbody>();
}

TEST(RigidbodyTest, GravityMovesADynamicBodyAndItsTransform)
{
    World world;
    Rigidbody* falling = MakeBall(world, "Falling", {0, 10, 0});
    Rigidbody* floating = MakeBall(world, "Floating", {5, 10, 0});
    floating->useGravity = false;
    Rigidbody* kinematic = MakeBall(world, "Kinematic", {10, 10, 0});
    kinematic->isKinematic = true;
    for (int i = 0; i < 50; ++i)
        world.Step(kStep);
    EXPECT_NEAR(falling->velocity().y, -9.81f, 0.05f);
    EXPECT_NEAR(falling->transform()->position().y, 10.0f - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(floating->transform()->position().y, 10.0f, 1e-4f);
    EXPECT_NEAR(kinematic->transform()->position().y, 10.0f, 1e-4f);

    // The world's gravity vector applies to bodies that use gravity.
    Physics::gravity({0, 0, 2});
    falling->velocity(Vector3::zero());
    for (int i = 0; i < 50; ++i)
        world.Step(kStep);
    EXPECT_NEAR(falling->velocity().z, 2.0f, 0.02f);
    EXPECT_NEAR(falling->velocity().y, 0.0f, 1e-4f);

    // A dynamic body put somewhere else by its transform is taken there.
    falling->transform()->position({0, 50, 0});
    world.Step(kStep);
    EXPECT_NEAR(falling->transform()->position().y, 50.0f, 0.01f);

    // A kinematic body moved through its Rigidbody.
    kinematic->MovePosition({12, 10, 0});
    kinematic->MoveRotation(Quaternion::Euler(0, 90, 0));
    kinematic->MovePosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    world.Step(kStep);
    EXPECT_NEAR(kinematic->position().x, 12.0f, 1e-4f);
    EXPECT_NEAR(kinematic->rotation().eulerAngles().y, 90.0f, 1e-2f);
}

// A body taken apart gives its place to the next one built: nothing of the first may stay with it.

// Drag slows a body by 1 / (1 + drag x step) each step, from the step after it is set, on a
// body at rest too (asleep, nothing under its root has moved since the last sync).
TEST(RigidbodyTest, DragSlowsABodyFromTheNextStepAlsoOneSetAtRest)
{
    World world;
    const struct
    {
        const char* name;
        float drag;
        bool setAtRest;
    } cases[] = {
        {"no drag", 0.0f, false},
        {"drag 1", 1.0f, false},
        {"drag 4", 4.0f, false},
        {"drag 1 set at rest", 1.0f, true},
    };
    float x = 0.0f;
    for (const auto& c : cases) {
        Rigidbody* ball = MakeBall(world, c.name, {x, 10, 0});
        x += 10.0f;
        ball->useGravity = false;
        if (!c.setAtRest)
            ball->drag = c.drag;
        for (int i = 0; i < 30; ++i)
            world.Step(kStep);
        if (c.setAtRest) {
            ASSERT_TRUE(ball->IsSleeping()) << c.name;
            ball->drag = c.drag;
        }
        ball->velocity({0, 0, 10});
        for (int i = 0; i < 50; ++i)
            world.Step(kStep);
        const float expected = 10.0f * std::pow(1.0f / (1.0f + c.drag * static_cast<float>(kStep)), 50.0f);
        EXPECT_NEAR(ball->velocity().z, expected, expected * 0.02f + 1e-3f) << c.name;
    }
}
TEST(RigidbodyTest, ABodyBuiltWhereAnotherWasTakenApartKeepsOnlyItsOwnSettings)
{
    World world;
    Physics::gravity({0, -9.81f, 0});
    for (int round = 0; round < 3; ++round) {
        // A floating, frozen, kinematic trigger, built and taken apart (the object, then a
        // collider and a body taken off a second one).
        Rigidbody* odd = MakeBall(world, "Odd", {0, 20, 0});
        odd->isKinematic = true;
        odd->useGravity = false;
        odd->freezeRotation = true;
        odd->GetComponent<SphereCollider>()->isTrigger(true);
        Rigidbody* other = MakeBall(world, "Other", {4, 20, 0});
        other->isKinematic = true;
        GameObject* otherObject = other->gameObject();
        world.Step(kStep);
        Component::DestroyImmediate(odd->gameObject());
        Component::DestroyImmediate(otherObject->GetComponent<SphereCollider>());
        Component::DestroyImmediate(other);

        // Then a solid floor without a body and a ball that falls onto it.
        GameObject* floor = world.CreateObject("Floor");
        floor->AddComponent<BoxCollider>()->size({10, 1, 10});
        Rigidbody* ball = MakeBall(world, "Ball", {0, 3, 0});
        EXPECT_EQ(PhysicsStatsOf(world).bodies, 2u) << round;
        for (int i = 0; i < 150; ++i)
            world.Step(kStep);
        EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.05f) << round;
        EXPECT_EQ(PhysicsStatsOf(world).dynamic, 1u) << round;
        Component::DestroyImmediate(floor);
        Component::DestroyImmediate(ball->gameObject());
        Component::DestroyImmediate(otherObject);
        EXPECT_EQ(PhysicsStatsOf(world).bodies, 0u) << round;
    }
}

// Notes where its body is at each fixed step's PhysicsUpdate.
struct StepLog : Component
{
    std::vector<float> seen;
    void PhysicsUpdate() override { seen.push_back(transform()->position().x); }
};

TEST(RigidbodyTest, OneSimulationStepFollowsEachFixedStepsPhysicsUpdate)
{
    World world;
    {
        DeviceSettings medium;
        medium.performanceLevel = PerformanceLevel::Medium;
        ScopedDeviceOverride device(medium);
        Physics::ApplyDeviceFixedStep();
    }
    EXPECT_DOUBLE_EQ(world.clock().FixedDeltaTime(), 0.03);
    EXPECT_DOUBLE_EQ(Physics::FixedStepFor(PerformanceLevel::High), 0.02);
    EXPECT_DOUBLE_EQ(Physics::FixedStepFor(PerformanceLevel::Low), 0.03);
    Rigidbody* body = MakeBall(world, "Body", {0, 0, 0});
    body->useGravity = false;
    body->velocity({1, 0, 0});
    auto* log = body->gameObject()->AddComponent<StepLog>();
    world.Step(0.03); // starts the log; the body moves on its own
    log->seen.clear();
    world.Step(0.06); // two fixed steps
    ASSERT_EQ(log->seen.size(), 2u);
    EXPECT_NEAR(log->seen[0], 0.03f, 1e-4f);
    EXPECT_NEAR(log->seen[1], 0.06f, 1e-4f);
    EXPECT_NEAR(body->transform()->position().x, 0.09f, 1e-4f);
}

TEST(RigidbodyTest, ForceModesAndFrozenRotation)
{
    World world;
    Physics::gravity(Vector3::zero());
    struct Case
    {
        ForceMode mode;
        float mass;
        float expected; // velocity after one step of a push of 10 along x
    };
    const Case cases[] = {
        {ForceMode::Force, 2.0f, 10.0f / 2.0f * static_cast<float>(kStep)},
        {ForceMode::Acceleration, 2.0f, 10.0f * static_cast<float>(kStep)},
        {ForceMode::Impulse, 2.0f, 5.0f},
        {ForceMode::VelocityChange, 2.0f, 10.0f},
    };
    for (const Case& c : cases) {
        Rigidbody* body = MakeBall(world, "Body", {0, 0, 0});
        body->mass = c.mass;
        world.Step(kStep); // the mass is taken at the step
        body->AddForce({10, 0, 0}, c.mode);
        world.Step(kStep);
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-3f) << static_cast<int>(c.mode);
        world.DestroyImmediate(body->gameObject());
    }
    // A push off the centre turns a body, unless its rotation is frozen.
    Rigidbody* free = MakeBall(world, "Free", {0, 0, 0});
    Rigidbody* frozen = MakeBall(world, "Frozen", {5, 0, 0});
    frozen->freezeRotation = true;
    world.Step(kStep);
    free->AddForceAtPosition({0, 0, 10}, {1, 0, 0}, ForceMode::Impulse);
    frozen->AddForceAtPosition({0, 0, 10}, {6, 0, 0}, ForceMode::Impulse);
    world.Step(kStep);
    EXPECT_GT(free->angularVelocity().magnitude(), 1.0f);
    EXPECT_NEAR(frozen->angularVelocity().magnitude(), 0.0f, 1e-5f);
    EXPECT_NEAR(frozen->velocity().z, 10.0f, 1e-3f);
}

TEST(RigidbodyTest, NonFiniteInputIsIgnoredAndLoggedOnce)
{
    World world;
    std::vector<std::string> lines;
    auto previous = Log::SetSink([&lines](LogLevel, std::string_view text) { lines.emplace_back(text); });
    Rigidbody* body = MakeBall(world, "Body", {0, 0, 0});
    body->useGravity = false;
    body->velocity({1, 0, 0});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    body->AddForce({nan, 0, 0}, ForceMode::Impulse);
    body->velocity({0, std::numeric_limits<float>::infinity(), 0});
    body->AddExplosionForce(10.0f, {nan, 0, 0}, 5.0f);
    world.Step(kStep);
    Log::SetSink(std::move(previous));
    EXPECT_EQ(body->velocity(), Vector3(1, 0, 0));
    EXPECT_EQ(lines.size(), 1u);
}

TEST(RigidbodyTest, ExplosionForceFadesLinearlyToTheRadius)
{
    World world;
    Physics::gravity(Vector3::zero());
    struct Case
    {
        float distance;
        float upwards;
        float expectedSpeed;
    };
    // An impulse of 8 on bodies of mass 1 with radius 4.
    const Case cases[] = {
        {0.0001f, 0.0f, 8.0f}, {1.0f, 0.0f, 6.0f}, {2.0f, 0.0f, 4.0f}, {3.0f, 0.0f, 2.0f},
        {4.0f, 0.0f, 0.0f},    {6.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        Rigidbody* body = MakeBall(world, "Body", {c.distance, 0, 0}, 0.1f);
        world.Step(kStep);
        body->AddExplosionForce(8.0f, Vector3::zero(), 4.0f, c.upwards, ForceMode::Impulse);
        const Vector3 v = body->velocity();
        EXPECT_NEAR(v.magnitude(), c.expectedSpeed, 1e-3f);
        if (c.expectedSpeed > 0.0f) {
            // From the explosion point moved down by the modifier.
            const Vector3 expected = Vector3(c.distance, c.upwards, 0).normalized();
            EXPECT_NEAR(v.normalized().x, expected.x, 1e-3f);
            EXPECT_NEAR(v.normalized().y, expected.y, 1e-3f);
        }
        world.DestroyImmediate(body->gameObject());
    }
}

TEST(RigidbodyTest, SleepAndWakeUp)
{
    World world;
    Rigidbody* body = MakeBall(world, "Body", {0, 5, 0});
    world.Step(kStep);
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    const float height = body->transform()->position().y;
    for (int i = 0; i < 10; ++i)
        world.Step(kStep);
    EXPECT_EQ(body->transform()->position().y, height);
    body->WakeUp();
    EXPECT_FALSE(body->IsSleeping());
    world.Step(kStep);
    EXPECT_LT(body->transform()->position().y, height);
}

// A body that has come to rest sleeps within half a second of resting (not Bullet's two): a body
// lying on the ground stops costing the steps soon after it lands.
TEST(RigidbodyTest, ABodyAtRestSleepsWithinHalfASecond)
{
    World world;
    GameObject* ground = world.CreateObject("Ground");
    ground->transform()->position({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size({20, 1, 20});
    Rigidbody* body = MakeBall(world, "Resting", {0, 0.5f, 0});
    int steps = 0;
    for (; steps < 200 && !body->IsSleeping(); ++steps)
        world.Step(kStep);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_LE(steps, 30); // 0.6 s: resting at once, asleep after 0.4 s of it
    EXPECT_NEAR(body->transform()->position().y, 0.5f, 0.02f);
}

// A dropped limb's box sits 1.6 m above its object's origin (the zombie's feet, where the limb is
// put). The body's centre of mass is the box's middle: the limb falls onto the ground and lies
// there, rather than swinging about a point below the ground and falling through it. A push at
// that centre moves it without turning it; one at the origin turns it too.
TEST(RigidbodyTest, ABodyTurnsAboutTheMiddleOfItsColliders)
{
    World world;
    GameObject* ground = world.CreateObject("Ground");
    ground->transform()->position({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size({20, 1, 20});
    GameObject* limb = world.CreateObject("Head");
    limb->transform()->position({0, 0.1f, 0});
    auto* box = limb->AddComponent<BoxCollider>();
    box->center({0, 1.6f, 0});
    box->size({0.15f, 0.3f, 0.15f});
    Rigidbody* body = limb->AddComponent<Rigidbody>();
    world.Step(kStep);
    const Vector3 center = body->worldCenterOfMass();
    EXPECT_NEAR(center.y, 1.7f, 0.01f);
    EXPECT_NEAR(body->position().y, center.y - 1.6f, 0.01f); // the object's origin, not the centre
    for (int i = 0; i < 200 && !body->IsSleeping(); ++i)
        world.Step(kStep);
    const Vector3 boxAt = limb->transform()->TransformPoint({0, 1.6f, 0});
    EXPECT_GT(boxAt.y, 0.07f);
    EXPECT_LT(boxAt.y, 0.2f); // lying on the ground, at most on end
    EXPECT_TRUE(body->IsSleeping());

    for (const bool atCenter : {true, false}) {
        SCOPED_TRACE(atCenter ? "at the centre of mass" : "at the origin");
        Rigidbody* pushed = MakeBall(world, "Pushed", {atCenter ? 10.0f : 20.0f, 10, 0}, 0.1f);
        pushed->GetComponent<SphereCollider>()->center({0, 1, 0});
        pushed->useGravity = false;
        world.Step(kStep);
        const Vector3 at = atCenter ? pushed->worldCenterOfMass() : pushed->position();
        pushed->AddForceAtPosition({1, 0, 0}, at, ForceMode::Impulse);
        world.Step(kStep);
        if (atCenter)
            EXPECT_NEAR(pushed->angularVelocity().magnitude(), 0.0f, 1e-4f);
        else
            EXPECT_GT(pushed->angularVelocity().magnitude(), 1.0f);
    }
}

// A body with nothing under it (a limb thrown past the ground) falls out of the world: far below,
// it stops and sleeps instead of falling, awake, for the rest of the battle.
TEST(RigidbodyTest, ABodyFallenOutOfTheWorldStopsAndSleeps)
{
    World world;
    Rigidbody* body = MakeBall(world, "Thrown", {0, 5, 0});
    int steps = 0;
    for (; steps < 2000 && !body->IsSleeping(); ++steps)
        world.Step(kStep);
    ASSERT_TRUE(body->IsSleeping());
    const float depth = body->transform()->position().y;
    EXPECT_LT(depth, -1000.0f);
    EXPECT_GT(depth, -1100.0f);
    for (int i = 0; i < 50; ++i)
        world.Step(kStep);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_EQ(body->transform()->position().y, depth);
    EXPECT_EQ(PhysicsStatsOf(world).awake, 0u);
    // Put back in the world (a pooled limb thrown again), it falls again.
    body->transform()->position({0, 5, 0});
    world.Step(kStep);
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_LT(body->transform()->position().y, 5.0f);
}

// Bodies nested in each other, as a ragdoll's bones are, lie on the ground: once still they sleep,
// the deepest too (their transforms read back where the step put them, so nothing wakes them).
TEST(RigidbodyTest, NestedBodiesAtRestFallAsleep)
{
    World world;
    GameObject* ground = world.CreateObject("Ground");
    ground->transform()->position({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size({100, 1, 100});
    std::vector<Rigidbody*> chain;
    Transform* parent = nullptr;
    for (int i = 0; i < 10; ++i) {
        GameObject* go = world.CreateObject("Bone" + std::to_string(i), parent);
        go->transform()->position({static_cast<float>(i) * 1.5f, 0.25f, 0});
        go->transform()->rotation(Quaternion::Euler(0, 17.0f * static_cast<float>(i) + 3.0f, 0));
        go->AddComponent<BoxCollider>()->size({1, 0.5f, 1});
        chain.push_back(go->AddComponent<Rigidbody>());
        parent = go->transform();
    }
    for (int i = 0; i < 400; ++i)
        world.Step(kStep);
    for (size_t i = 0; i < chain.size(); ++i)
        EXPECT_TRUE(chain[i]->IsSleeping()) << "bone " << i;
}

// What rests on a body wakes when that body leaves (destroyed, or its collider switched off), and
// falls: a sleeping body keeps no support that is gone.
TEST(RigidbodyTest, ABodyAsleepOnAnotherWakesAndFallsWhenItLeaves)
{
    for (const bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "switched off");
        World world;
        GameObject* ground = world.CreateObject("Ground");
        ground->transform()->position({0, -5.5f, 0});
        ground->AddComponent<BoxCollider>()->size({20, 1, 20});
        GameObject* shelf = world.CreateObject("Shelf");
        shelf->transform()->position({0, -0.5f, 0});
        auto* board = shelf->AddComponent<BoxCollider>();
        board->size({4, 1, 4});
        Rigidbody* body = MakeBall(world, "Resting", {0, 0.5f, 0});
        for (int i = 0; i < 60 && !body->IsSleeping(); ++i)
            world.Step(kStep);
        ASSERT_TRUE(body->IsSleeping());
        if (destroy)
            world.DestroyImmediate(shelf);
        else
            board->enabled(false);
        for (int i = 0; i < 25; ++i)
            world.Step(kStep);
        EXPECT_FALSE(body->IsSleeping());
        EXPECT_LT(body->transform()->position().y, -0.5f);
    }
}

// A joint between two kinematic bodies holds nothing while neither moves; once one of them is
// made dynamic the joint holds it again.
TEST(CharacterJointTest, AJointBetweenKinematicBodiesHoldsAgainOnceOneMoves)
{
    World world;
    Physics::gravity({0, -9.81f, 0});
    GameObject* top = world.CreateObject("Top");
    top->transform()->position({0, 3, 0});
    top->AddComponent<SphereCollider>()->radius(0.2f);
    Rigidbody* topBody = top->AddComponent<Rigidbody>();
    topBody->isKinematic = true;
    GameObject* hanging = world.CreateObject("Hanging");
    hanging->transform()->position({0, 2, 0});
    hanging->AddComponent<SphereCollider>()->radius(0.2f);
    Rigidbody* hangingBody = hanging->AddComponent<Rigidbody>();
    hangingBody->isKinematic = true;
    auto* joint = hanging->AddComponent<CharacterJoint>();
    joint->connectedBody = topBody;
    joint->anchor = {0, 1, 0};
    for (int i = 0; i < 10; ++i)
        world.Step(kStep);
    EXPECT_EQ(PhysicsStatsOf(world).joints, 1u);
    hangingBody->isKinematic = false;
    for (int i = 0; i < 50; ++i)
        world.Step(kStep);
    EXPECT_NEAR(Vector3::Distance(hanging->transform()->position(), {0, 2, 0}), 0.0f, 0.05f);
}

// Records the contact call-backs its object gets, and can destroy or disable on a call.
struct ContactLog : Component, CollisionEvents
{
    std::vector<std::string>* log = nullptr;
    enum class OnEnter
    {
        Nothing,
        DestroyImmediately,
        DestroyOther,
        DisableCollider,
    } onEnter = OnEnter::Nothing;

    void Note(const char* what, const Collider& other) { log->push_back(name() + " " + what + " " + other.name()); }
    void OnContactEnter(Collider& other) override
    {
        Note("enter", other);
        React(other);
    }
    void OnContactStay(Collider& other) override { Note("stay", other); }
    void OnContactExit(Collider& other) override { Note("exit", other); }
    void OnCollide(const Collision& c) override
    {
        Note("collide", *c.collider);
        React(*c.collider);
    }
    void OnCollideStay(const Collision& c) override { Note("collide-stay", *c.collider); }
    void OnCollideExit(const Collision& c) override { Note("collide-exit", *c.collider); }
    void React(Collider& other)
    {
        if (onEnter == OnEnter::DestroyImmediately)
            DestroyImmediate(gameObject());
        else if (onEnter == OnEnter::DestroyOther)
            DestroyImmediate(other.gameObject());
        else if (onEnter == OnEnter::DisableCollider)
            GetComponent<Collider>()->enabled(false);
    }
};

class ContactTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Physics::gravity(Vector3::zero());
        GameObject* zone = world.CreateObject("Zone");
        zone->transform()->position({0, 0, 5});
        zone->AddComponent<BoxCollider>()->isTrigger(true);
        zoneLog = zone->AddComponent<ContactLog>();
        zoneLog->log = &log;
        GameObject* mover = world.CreateObject("Mover");
        mover->AddComponent<SphereCollider>();
        moverBody = mover->AddComponent<Rigidbody>();
        moverBody->isKinematic = true;
        moverLog = mover->AddComponent<ContactLog>();
        moverLog->log = &log;
    }
    // Moves the mover to z and runs one fixed step.
    void StepAt(float z)
    {
        if (moverBody)
            moverBody->transform()->position({0, 0, z});
        world.Step(kStep);
    }

    std::vector<std::string> Heard(const std::string& who) const
    {
        std::vector<std::string> lines;
        for (const std::string& line : log) {
            if (line.starts_with(who + " "))
                lines.push_back(line);
        }
        return lines;
    }

    World world;
    std::vector<std::string> log;
    ContactLog* zoneLog = nullptr;
    ContactLog* moverLog = nullptr;
    Rigidbody* moverBody = nullptr;
};

TEST_F(ContactTest, TriggerEnterStayExitReachBothObjectsAcrossSteps)
{
    StepAt(0);
    EXPECT_TRUE(log.empty());
    StepAt(4.2f);
    StepAt(5.0f);
    StepAt(9.0f);
    StepAt(12.0f);
    // Each pair's two sides hear in no fixed order.
    EXPECT_EQ(Heard("Zone"), (std::vector<std::string>{"Zone enter Mover", "Zone stay Mover", "Zone exit Mover"}));
    EXPECT_EQ(Heard("Mover"), (std::vector<std::string>{"Mover enter Zone", "Mover stay Zone", "Mover exit Zone"}));
}

// A kinematic body left standing rests between steps: it stays in the zone, a moving body
// still strikes it, and moving it again is heard.
TEST_F(ContactTest, AKinematicBodyLeftStandingIsStillMetAndHeardWhenMovedAgain)
{
    StepAt(5.0f);
    for (int i = 0; i < 30; ++i)
        world.Step(kStep);
    GameObject* ball = world.CreateObject("Ball");
    ball->transform()->position({0, 0, 8});
    ball->AddComponent<SphereCollider>();
    auto* ballBody = ball->AddComponent<Rigidbody>();
    ballBody->velocity({0, 0, -5});
    for (int i = 0; i < 50; ++i)
        world.Step(kStep);
    EXPECT_GT(ball->transform()->position().z, 5.9f); // stopped by the mover, not passed through
    EXPECT_EQ(Heard("Zone").back(), "Zone stay Mover");
    log.clear();
    ball->SetActive(false);
    StepAt(12.0f);
    for (int i = 0; i < 30; ++i)
        world.Step(kStep);
    StepAt(5.0f); // back into the zone after resting outside it
    EXPECT_EQ(Heard("Zone"), (std::vector<std::string>{"Zone exit Mover", "Zone enter Mover"}));
}

TEST_F(ContactTest, AHandlerThatDestroysItsObjectStopsDeliveryAtOnce)
{
    zoneLog->onEnter = ContactLog::OnEnter::DestroyImmediately;
    StepAt(0);
    StepAt(5.0f);
    StepAt(5.0f);
    StepAt(12.0f);
    // The zone went in its own handler: the mover hears nothing more of it, then or later.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "Zone enter Mover");
    EXPECT_LE(log.size(), 2u);
}

TEST_F(ContactTest, AHandlerThatDestroysOrDisablesTheOtherSide)
{
    zoneLog->onEnter = ContactLog::OnEnter::DestroyOther;
    StepAt(0);
    StepAt(5.0f);
    moverBody = nullptr;
    StepAt(5.0f);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "Zone enter Mover");
    EXPECT_LE(log.size(), 2u);

    log.clear();
    GameObject* second = world.CreateObject("Second");
    second->transform()->position({0, 0, 5});
    second->AddComponent<SphereCollider>();
    second->AddComponent<Rigidbody>()->isKinematic = true;
    auto* secondLog = second->AddComponent<ContactLog>();
    secondLog->log = &log;
    secondLog->onEnter = ContactLog::OnEnter::DisableCollider;
    zoneLog->onEnter = ContactLog::OnEnter::Nothing;
    world.Step(kStep);
    world.Step(kStep);
    // The second disables its collider in its own handler, and nothing follows.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "Second enter Zone");
    EXPECT_LE(log.size(), 2u);
}

TEST(ContactAttachedTest, ChildCollidersBelongToTheirParentsBody)
{
    World world;
    std::vector<std::string> log;
    // A walker: a kinematic body on the root, its trigger volume on a child object.
    GameObject* walker = world.CreateObject("Walker");
    walker->AddComponent<Rigidbody>()->isKinematic = true;
    walker->AddComponent<ContactLog>()->log = &log;
    GameObject* sense = world.CreateObject("Sense", walker->transform());
    auto* volume = sense->AddComponent<SphereCollider>();
    volume->isTrigger(true);
    sense->AddComponent<ContactLog>()->log = &log;
    EXPECT_EQ(volume->attachedRigidbody(), walker->GetComponent<Rigidbody>());
    // Its own capsule touches the volume: parts of one body never meet.
    walker->AddComponent<CapsuleCollider>();
    // A fence: a static box, no body.
    GameObject* fence = world.CreateObject("Fence");
    fence->transform()->position({0, 0, 3});
    fence->AddComponent<BoxCollider>();
    world.Step(kStep);
    EXPECT_TRUE(log.empty());
    walker->transform()->position({0, 0, 2});
    world.Step(kStep);
    // The volume's object and the body's object both hear it.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Sense enter Fence"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Walker enter Fence"), 1);

    // Without the parent's body the volume is a static trigger: the contact ends (told to the
    // volume alone, which no longer belongs to a body), and static meets static never.
    log.clear();
    world.DestroyImmediate(walker->GetComponent<Rigidbody>());
    EXPECT_EQ(volume->attachedRigidbody(), nullptr);
    world.Step(kStep);
    walker->transform()->position({0, 0, 10});
    world.Step(kStep);
    walker->transform()->position({0, 0, 2});
    world.Step(kStep);
    EXPECT_EQ(log, std::vector<std::string>{"Sense exit Fence"});
}

TEST(CollisionTest, ContactsGoingOnReachListenersAddedWhileTheyLast)
{
    World world;
    // A cart whose deck is on a child: the deck belongs to the cart's body, whose object hears
    // the deck's contacts too.
    GameObject* cart = world.CreateObject("Cart");
    cart->AddComponent<Rigidbody>()->isKinematic = true;
    GameObject* deck = world.CreateObject("Deck", cart->transform());
    deck->AddComponent<BoxCollider>()->size({10, 1, 10});
    Rigidbody* ball = MakeBall(world, "Ball", {0, 1.2f, 0});
    // It lands and rests with no one listening.
    for (int i = 0; i < 25; ++i)
        world.Step(kStep);
    std::vector<std::string> log;

    auto* ballLog = ball->gameObject()->AddComponent<ContactLog>();
    ballLog->log = &log;
    world.Step(kStep);
    EXPECT_EQ(log, std::vector<std::string>{"Ball collide-stay Deck"});

    world.DestroyImmediate(ballLog);
    cart->AddComponent<ContactLog>()->log = &log;
    log.clear();
    world.Step(kStep);
    EXPECT_EQ(log, std::vector<std::string>{"Cart collide-stay Ball"});

    // Thrown up off the deck, the contact ends, and the cart hears that too.
    ball->velocity({0, 20, 0});
    log.clear();
    for (int i = 0; i < 5; ++i)
        world.Step(kStep);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Cart collide-exit Ball"), 1);
}

TEST(CollisionTest, ASolidContactCallsOnCollideOnceThenStayThenExit)
{
    World world;
    GameObject* floor = world.CreateObject("Floor");
    floor->AddComponent<BoxCollider>()->size({10, 1, 10});
    std::vector<std::string> log;
    floor->AddComponent<ContactLog>()->log = &log;
    Rigidbody* ball = MakeBall(world, "Ball", {0, 1.2f, 0});
    ball->gameObject()->AddComponent<ContactLog>()->log = &log;
    for (int i = 0; i < 25; ++i)
        world.Step(kStep);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Ball collide Floor"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Floor collide Ball"), 1);
    EXPECT_GT(std::count(log.begin(), log.end(), "Ball collide-stay Floor"), 10);
    // The ball rests on the floor's top.
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.05f);
    ball->velocity({0, 20, 0});
    ball->useGravity = false;
    for (int i = 0; i < 5; ++i)
        world.Step(kStep);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Ball collide-exit Floor"), 1);

    // Layers that ignore each other never meet.
    log.clear();
    floor->layer(12);
    ball->gameObject()->layer(13);
    Physics::IgnoreLayerCollision(12, 13);
    ball->transform()->position({0, 1.2f, 0});
    ball->velocity(Vector3::zero());
    ball->useGravity = true;
    for (int i = 0; i < 25; ++i)
        world.Step(kStep);
    EXPECT_TRUE(log.empty());
    EXPECT_LT(ball->transform()->position().y, 0.0f);
}

// Twist of `body` relative to `base` about the world axis, in degrees.
float TwistDegrees(const Transform& body, const Transform& base, const Vector3& axis)
{
    const Quaternion q = Quaternion::Inverse(base.rotation()) * body.rotation();
    const float along = Vector3::Dot(Vector3(q.x, q.y, q.z), axis);
    float angle = 2.0f * std::atan2(along, q.w) * 180.0f / 3.14159265f;
    if (angle > 180.0f)
        angle -= 360.0f;
    if (angle < -180.0f)
        angle += 360.0f;
    return angle;
}

TEST(CharacterJointTest, ARagdollOfTwoBodiesStaysWithinItsTwistLimits)
{
    World world;
    Physics::gravity(Vector3::zero());
    for (const float spin : {6.0f, -6.0f}) {
        SCOPED_TRACE(spin);
        GameObject* torso = world.CreateObject("Torso");
        auto* torsoCapsule = torso->AddComponent<CapsuleCollider>();
        torsoCapsule->direction(0);
        torsoCapsule->radius(0.2f);
        Rigidbody* torsoBody = torso->AddComponent<Rigidbody>();
        torsoBody->isKinematic = true;

        GameObject* arm = world.CreateObject("Arm");
        arm->transform()->position({1.2f, 0, 0});
        auto* armCapsule = arm->AddComponent<CapsuleCollider>();
        armCapsule->direction(0);
        armCapsule->radius(0.15f);
        armCapsule->height(0.8f);
        Rigidbody* armBody = arm->AddComponent<Rigidbody>();
        auto* joint = arm->AddComponent<CharacterJoint>();
        joint->connectedBody = torsoBody;
        joint->anchor = {-0.6f, 0, 0};
        joint->axis = {1, 0, 0};
        joint->swingAxis = {0, 1, 0};
        joint->lowTwistLimit = -20.0f;
        joint->highTwistLimit = 40.0f;
        joint->enableProjection = true;

        float lowest = 0.0f, highest = 0.0f;
        world.Step(kStep);
        armBody->angularVelocity({spin, 0, 0});
        for (int i = 0; i < 100; ++i) {
            world.Step(kStep);
            const float twist = TwistDegrees(*arm->transform(), *torso->transform(), {1, 0, 0});
            lowest = std::min(lowest, twist);
            highest = std::max(highest, twist);
        }
        if (spin > 0) {
            EXPECT_NEAR(highest, 40.0f, 2.0f);
            EXPECT_GE(lowest, -1.0f);
        } else {
            EXPECT_NEAR(lowest, -20.0f, 2.0f);
            EXPECT_LE(highest, 1.0f);
        }
        // The arm stays at its anchor on the torso.
        EXPECT_NEAR(Vector3::Distance(arm->transform()->position(), {1.2f, 0, 0}), 0.0f, 0.05f);
        world.DestroyImmediate(torso);
        world.DestroyImmediate(arm);
    }
}

} // namespace

namespace {

// A heap of balls dropped on a floor, each listening: where they end and what they heard.
struct HeapRun
{
    std::vector<Vector3> rest;
    std::vector<std::string> heard;
};

HeapRun DropAHeap()
{
    World world;
    HeapRun run;
    GameObject* floor = world.CreateObject("Floor");
    floor->AddComponent<BoxCollider>()->size({4, 1, 4});
    std::vector<Rigidbody*> balls;
    for (int i = 0; i < 8; ++i) {
        const std::string name = "Ball" + std::to_string(i);
        Rigidbody* ball = MakeBall(
            world, name.c_str(),
            {0.1f * static_cast<float>(i % 3), 1.0f + 0.9f * static_cast<float>(i), 0.05f * static_cast<float>(i % 2)},
            0.4f);
        ball->gameObject()->AddComponent<ContactLog>()->log = &run.heard;
        balls.push_back(ball);
    }
    for (int i = 0; i < 150; ++i)
        world.Step(kStep);
    for (Rigidbody* ball : balls)
        run.rest.push_back(ball->transform()->position());
    return run;
}

} // namespace

TEST(PhysicsOrderTest, ASimulationPlaysTheSameWhateverWasMadeAndDestroyedBefore)
{
    Physics::gravity({0.0f, -9.81f, 0.0f});
    const HeapRun first = DropAHeap();
    ASSERT_EQ(first.rest.size(), 8u);
    // The balls fell onto each other and spread: the run is worth comparing.
    EXPECT_GT(std::count_if(first.heard.begin(), first.heard.end(),
                            [](const std::string& line) { return line.find("collide Ball") != std::string::npos; }),
              0);

    // Thousands of objects made and destroyed last first: the next ones take their slots, the
    // later made in the lower slots.
    {
        World churn;
        std::vector<GameObject*> made;
        for (int i = 0; i < 3000; ++i)
            made.push_back(churn.CreateObject("Churn"));
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            churn.DestroyImmediate(*it);
    }
    const HeapRun second = DropAHeap();
    ASSERT_EQ(second.rest.size(), first.rest.size());
    for (size_t i = 0; i < first.rest.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(second.rest[i].x, first.rest[i].x);
        EXPECT_EQ(second.rest[i].y, first.rest[i].y);
        EXPECT_EQ(second.rest[i].z, first.rest[i].z);
    }
    EXPECT_EQ(second.heard, first.heard);
}
