#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "game/core/GFrameworkMathfEx.h"

namespace {

using GFramework::MathfEx;
using glm::vec3;

// Reference in double precision, with plain arithmetic (glm is slow in unoptimised test builds).
struct P
{
    double x, y, z;
};
P operator-(const P& a, const P& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
P operator+(const P& a, const P& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
P operator*(double s, const P& a)
{
    return {s * a.x, s * a.y, s * a.z};
}
double Dot(const P& a, const P& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
P D(const vec3& v)
{
    return {v.x, v.y, v.z};
}

double RefSqrPointSegment(const P& p, const P& a, const P& b)
{
    const P ab = b - a;
    const double len2 = Dot(ab, ab);
    const double t = len2 > 0 ? std::clamp(Dot(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    const P d = p - (a + t * ab);
    return Dot(d, d);
}

// For a fixed point on the first segment the nearest point of the second is a clamped
// projection, and the remaining distance is convex along the first segment, so a ternary search
// over it finds the minimum.
double RefSqrSegmentSegment(const P& s1, const P& e1, const P& s2, const P& e2)
{
    auto at = [&](double s) { return RefSqrPointSegment(s1 + s * (e1 - s1), s2, e2); };
    double lo = 0, hi = 1;
    for (int i = 0; i < 100; ++i) {
        const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (at(m1) < at(m2))
            hi = m2;
        else
            lo = m1;
    }
    return std::min({at(lo), at(0.0), at(1.0)});
}

TEST(GFrameworkMathfEx, PointToSegmentCases)
{
    int closest = 0;
    const vec3 p1(0, 0, 0), p2(10, 0, 0);
    EXPECT_FLOAT_EQ(MathfEx::SqrDistancePointToSegment(vec3(12, 3, 0), p1, p2, closest), 4.0f + 9.0f);
    EXPECT_EQ(closest, 2) << "beyond P2";
    EXPECT_FLOAT_EQ(MathfEx::SqrDistancePointToSegment(vec3(0, 5, 0), p1, p2, closest), 25.0f);
    EXPECT_EQ(closest, 1) << "level with P1";
    EXPECT_FLOAT_EQ(MathfEx::SqrDistancePointToSegment(vec3(-3, 0, 4), p1, p2, closest), 25.0f);
    EXPECT_EQ(closest, 1);
    EXPECT_FLOAT_EQ(MathfEx::SqrDistancePointToSegment(vec3(4, 2, -1), p1, p2, closest), 5.0f);
    EXPECT_EQ(closest, 4);
    EXPECT_FLOAT_EQ(MathfEx::SqrDistancePointToSegment(vec3(10, 2, 0), p1, p2, closest), 4.0f);
    EXPECT_EQ(closest, 2) << "level with P2";
    EXPECT_FLOAT_EQ(MathfEx::SqrDistancePointToSegment(vec3(1, 1, 1), vec3(2, 2, 2), vec3(2, 2, 2), closest), 3.0f);
    EXPECT_EQ(closest, 1) << "a point-like segment";
}

TEST(GFrameworkMathfEx, SegmentToSegmentCases)
{
    vec3 c1, c2;
    // Crossing: distance 0, both closest points at the crossing.
    EXPECT_FLOAT_EQ(
        MathfEx::SqrDistanceSegmentToSegment(vec3(-1, 0, 0), vec3(1, 0, 0), vec3(0, -1, 0), vec3(0, 1, 0), c1, c2),
        0.0f);
    EXPECT_EQ(c1, vec3(0, 0, 0));
    EXPECT_EQ(c2, vec3(0, 0, 0));
    // Parallel and overlapping: the first segment's start, the second clamped onto it.
    EXPECT_FLOAT_EQ(
        MathfEx::SqrDistanceSegmentToSegment(vec3(0, 0, 0), vec3(10, 0, 0), vec3(-2, 1, 0), vec3(8, 1, 0), c1, c2),
        1.0f);
    EXPECT_EQ(c1, vec3(0, 0, 0));
    EXPECT_EQ(c2, vec3(0, 1, 0));
    // Parallel, apart along their line.
    EXPECT_FLOAT_EQ(
        MathfEx::SqrDistanceSegmentToSegment(vec3(0, 0, 0), vec3(1, 0, 0), vec3(4, 0, 2), vec3(6, 0, 2), c1, c2),
        9.0f + 4.0f);
    EXPECT_EQ(c1, vec3(1, 0, 0));
    EXPECT_EQ(c2, vec3(4, 0, 2));
    // Skew: the closest points are inside both.
    EXPECT_FLOAT_EQ(
        MathfEx::SqrDistanceSegmentToSegment(vec3(-1, 0, 0), vec3(1, 0, 0), vec3(0, -1, 3), vec3(0, 1, 3), c1, c2),
        9.0f);
    EXPECT_EQ(c1, vec3(0, 0, 0));
    EXPECT_EQ(c2, vec3(0, 0, 3));
    // The second segment a point beside the middle of the first: the distance to the first
    // segment, not to its start.
    EXPECT_FLOAT_EQ(
        MathfEx::SqrDistanceSegmentToSegment(vec3(0, 0, 0), vec3(10, 0, 0), vec3(5, 3, 0), vec3(5, 3, 0), c1, c2),
        9.0f);
    EXPECT_EQ(c1, vec3(5, 0, 0));
    EXPECT_EQ(c2, vec3(5, 3, 0));
    EXPECT_FLOAT_EQ(
        MathfEx::SqrDistanceSegmentToSegment(vec3(0, 0, 0), vec3(10, 0, 0), vec3(12, 1, 0), vec3(12, 1, 0), c1, c2),
        5.0f);
    EXPECT_EQ(c1, vec3(10, 0, 0));
    // The first segment a point: the distance to the second.
    EXPECT_FLOAT_EQ(
        MathfEx::SqrDistanceSegmentToSegment(vec3(5, 3, 0), vec3(5, 3, 0), vec3(0, 0, 0), vec3(10, 0, 0), c1, c2),
        9.0f);
    EXPECT_EQ(c2, vec3(5, 0, 0));
    // Both segments points.
    EXPECT_FLOAT_EQ(
        MathfEx::SqrDistanceSegmentToSegment(vec3(1, 2, 3), vec3(1, 2, 3), vec3(1, 2, 5), vec3(1, 2, 5), c1, c2), 4.0f);
    EXPECT_EQ(c1, vec3(1, 2, 3));
    EXPECT_EQ(c2, vec3(1, 2, 5));
}

TEST(GFrameworkMathfEx, RandomSegmentsMatchTheReference)
{
    std::mt19937 rng(1121);
    std::uniform_real_distribution<float> coord(-10.0f, 10.0f);
    auto rnd = [&] { return vec3(coord(rng), coord(rng), coord(rng)); };
    for (int i = 0; i < 10000; ++i) {
        const vec3 s1 = rnd(), e1 = rnd(), s2 = rnd();
        // Every fourth pair nearly parallel, every tenth with a point-like segment.
        vec3 e2 = rnd();
        if (i % 4 == 0)
            e2 = s2 + (e1 - s1) * 0.7f + vec3(coord(rng), coord(rng), coord(rng)) * 1e-4f;
        if (i % 10 == 0)
            e2 = s2;
        vec3 c1, c2;
        const float got = MathfEx::SqrDistanceSegmentToSegment(s1, e1, s2, e2, c1, c2);
        const double ref = RefSqrSegmentSegment(D(s1), D(e1), D(s2), D(e2));
        const double tolerance = 2e-3 + 1e-4 * ref;
        if (i % 4 != 0 || i % 10 == 0) {
            ASSERT_NEAR(got, ref, tolerance) << "pair " << i;
        } else {
            // Nearly parallel pairs are ill-conditioned in single precision (a c - b b cancels),
            // so the two closest points may slide apart along the lines by a little: the result
            // is then a little too far, never closer than the truth.
            ASSERT_GE(got, ref - 1e-3 * (1.0 + ref)) << "pair " << i;
            ASSERT_LE(got, ref + 3e-2 * (1.0 + ref)) << "pair " << i;
        }
        // The closest points lie on their segments and are as far apart as reported.
        ASSERT_NEAR(RefSqrPointSegment(D(c1), D(s1), D(e1)), 0.0, 1e-6);
        ASSERT_NEAR(RefSqrPointSegment(D(c2), D(s2), D(e2)), 0.0, 1e-6);
        ASSERT_NEAR(Dot(D(c1) - D(c2), D(c1) - D(c2)), got, 2e-3 + 1e-4 * got);

        int closest = 0;
        const float gotPoint = MathfEx::SqrDistancePointToSegment(s2, s1, e1, closest);
        ASSERT_NEAR(gotPoint, RefSqrPointSegment(D(s2), D(s1), D(e1)), 1e-3 + 1e-5 * gotPoint);
        ASSERT_TRUE(closest == 1 || closest == 2 || closest == 4);
    }
}

TEST(GFrameworkMathfEx, ApproxIsStrict)
{
    EXPECT_FALSE(MathfEx::Approx(1.0f, 1.0f, 0.0f));
    EXPECT_TRUE(MathfEx::Approx(1.0f, 1.05f, 0.1f));
    EXPECT_FALSE(MathfEx::Approx(1.0f, 1.5f, 0.5f));
    EXPECT_TRUE(MathfEx::Approx(-1.0f, -1.2f, 0.25f));
    EXPECT_FALSE(MathfEx::Approx(vec3(1, 2, 3), vec3(1, 2, 3), 0.0f));
    EXPECT_TRUE(MathfEx::Approx(vec3(0, 0, 0), vec3(0.3f, 0.4f, 0), 0.51f));
    EXPECT_FALSE(MathfEx::Approx(vec3(0, 0, 0), vec3(3, 4, 0), 5.0f));
}

} // namespace
