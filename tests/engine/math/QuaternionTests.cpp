/*
 * Pins the conventions of the rotation and vector types: Euler read-back, turning order,
 * handedness, and what the helpers do at their edges. One rotation can have several Euler triples,
 * so rotations are compared as quaternions or by the axis they turn, and angles modulo 360.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "tests/engine/math/ExpectNear.h"

using namespace engine;

namespace {

// Same angle modulo 360.
void ExpectSameAngles(const Vector3& a, const Vector3& b, float tol = 2e-3f)
{
    // DeltaAngle takes the short way round, so 359.999 against 0 differs by about 0.001, where a
    // plain subtraction would give almost 360.
    EXPECT_NEAR(Mathf::DeltaAngle(a.x, b.x), 0.0f, tol) << a.x << " vs " << b.x;
    EXPECT_NEAR(Mathf::DeltaAngle(a.y, b.y), 0.0f, tol) << a.y << " vs " << b.y;
    EXPECT_NEAR(Mathf::DeltaAngle(a.z, b.z), 0.0f, tol) << a.z << " vs " << b.z;
}

} // namespace

TEST(Quaternion, EulerRoundTripsReadBackInRange)
{
    // {input, expected read-back}: the read-back is in [0, 360) and x in [0, 90] or [270, 360).
    struct Case
    {
        Vector3 in;
        Vector3 out;
    };
    // Past 90 about x, (x, y, z) is the same rotation as (180 - x, y + 180, z + 180): 100 reads
    // back as 80, 180, 180. At x = 270 it is y + z that is defined, so 30 and 20 give y 50 with z
    // 0.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 0, 0}, {30, 0, 0}},
        {{0, 45, 0}, {0, 45, 0}},
        {{0, 0, 60}, {0, 0, 60}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{45, 135, 225}, {45, 135, 225}},
        {{80, 359, 1}, {80, 359, 1}},
        {{0, 720, 0}, {0, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{100, 0, 0}, {80, 180, 180}}, // x past 90 reads back flipped: the same
                                       // rotation
        {{180, 0, 0}, {0, 180, 180}},
        {{90, 30, 0}, {90, 30, 0}},  // gimbal lock: z folds into y
        {{90, 30, 20}, {90, 10, 0}}, // x = 90: y - z is what is defined
        {{270, 30, 20}, {270, 50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.in.x << "," << c.in.y << "," << c.in.z);
        const Quaternion q = Quaternion::Euler(c.in);
        const Vector3 e = q.eulerAngles();
        // The range needs its own check: ExpectSameAngles would take -10 for 350.
        for (float v : {e.x, e.y, e.z}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 360.0f);
        }
        ExpectSameAngles(e, c.out);
        EXPECT_TRUE(Approximately(Quaternion::Euler(e), q)) << e.x << "," << e.y << "," << e.z;
    }
}

TEST(Quaternion, EulerOrderIsZThenXThenY)
{
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // The rightmost factor acts on a vector first: 30 about z, then 10 about x, then 20 about y.
    const Quaternion composed = Quaternion::AngleAxis(20, Vector3::up()) * Quaternion::AngleAxis(10, Vector3::right()) *
                                Quaternion::AngleAxis(30, Vector3::forward());
    EXPECT_TRUE(Approximately(q, composed));
    // Left-handed, y up: a positive turn about y takes forward to the right.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    // A positive turn about x pitches forward down.
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
}

TEST(Quaternion, LookRotationSlerpInverse)
{
    const Vector3 dir = Vector3(1, 1, 1).normalized();
    const Quaternion look = Quaternion::LookRotation(dir);
    ExpectNear(look * Vector3::forward(), dir);
    EXPECT_NEAR(Vector3::Dot(look * Vector3::right(), Vector3::up()), 0.0f, 1e-5f); // stays level
    // Looking straight up leaves no level right axis to derive from forward and up, yet forward
    // must still land on the target.
    ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
    EXPECT_TRUE(Approximately(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));

    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 350, 0);
    // The shorter arc: halfway between 10 and 350 degrees is 0, not 180.
    ExpectSameAngles(Quaternion::Slerp(a, b, 0.5f).eulerAngles(), {0, 0, 0});
    EXPECT_TRUE(Approximately(Quaternion::Slerp(a, b, 7.0f), b)); // clamped
    EXPECT_TRUE(Approximately(Quaternion::Inverse(look) * look, Quaternion::identity()));
    EXPECT_NEAR(Quaternion::Angle(a, b), 20.0f, 1e-3f);
    // Opposite vectors share no single turning axis, so only where forward ends up is checked, not
    // the quaternion.
    ExpectNear(Quaternion::FromToRotation(Vector3::forward(), Vector3::back()) * Vector3::forward(), Vector3::back());
    // From 10 the short way to 350 runs down through 0, so a step of 5 gives 5, not 15.
    EXPECT_TRUE(Approximately(Quaternion::RotateTowards(a, b, 5.0f), Quaternion::Euler(0, 5, 0)));
}

TEST(Mathf, ScalarHelpers)
{
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 540), 180);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
    // An empty range would divide by zero; it gives 0 instead.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 7), 0);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    // Only 1 is left to go, so the step of 3 stops at the target.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
    // 4 runs to 3 and comes 1 back: 2.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-8f));
    // Rounding is half to even; conversions saturate.
    const std::pair<float, int> rounds[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}};
    for (auto [v, r] : rounds)
        EXPECT_EQ(Mathf::RoundToInt(v), r) << v;
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
    // Casting a float outside int's range is undefined in C++, so these values and NaN must be
    // caught before the cast.
    EXPECT_EQ(Mathf::FloorToInt(1e20f), INT32_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT32_MIN);
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
}

TEST(Vector3, Helpers)
{
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward(), Vector3::right()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 4), {4, 0, 0});
    // Direction and length are blended apart: halfway between lengths 1 and 3 is 2, at 45 degrees.
    ExpectNear(Vector3::Slerp(Vector3::forward(), Vector3::right() * 3.0f, 0.5f), Vector3(1, 0, 1).normalized() * 2.0f);
    ExpectNear(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::up()), {1, 0, 3});
    const Vector3 sum = Vector3(1, 2, 3) + glm::vec3(1, 1, 1) * 2.0f; // glm results mix in
    EXPECT_EQ(sum, Vector3(3, 4, 5));
}
