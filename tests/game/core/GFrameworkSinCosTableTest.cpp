#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "game/core/GFrameworkMathfEx.h"
#include "game/core/GFrameworkSinCosTable.h"

namespace {

using GFramework::MathfEx;
using GFramework::SinCosTable;

// The entry an angle must land on, worked out in integers from the same single-precision
// product: directly below 2^62, and above that (where every float is a whole number m * 2^k)
// as (m * (2^k mod 3600)) mod 3600.
int RefIndex(float radians)
{
    const float x = radians * SinCosTable::TABLE_CONSTANT;
    int64_t i;
    if (std::fabs(x) < 4.6e18f) {
        i = static_cast<int64_t>(x) % SinCosTable::TABLE_SIZE;
    } else {
        int exponent = 0;
        const float mantissa = std::frexp(std::fabs(x), &exponent); // |x| = mantissa * 2^exponent
        const auto m = static_cast<int64_t>(std::ldexp(mantissa, 24));
        int64_t pow2 = 1;
        for (int k = 0; k < exponent - 24; ++k)
            pow2 = pow2 * 2 % SinCosTable::TABLE_SIZE;
        i = m % SinCosTable::TABLE_SIZE * pow2 % SinCosTable::TABLE_SIZE;
        if (x < 0)
            i = -i;
    }
    if (i < 0)
        i += SinCosTable::TABLE_SIZE;
    return static_cast<int>(i);
}

TEST(GFrameworkSinCosTable, EntriesOnTheGrid)
{
    EXPECT_EQ(SinCosTable::sinTable()[0], 0.0f);
    EXPECT_EQ(SinCosTable::cosTable()[0], 1.0f);
    EXPECT_NEAR(SinCosTable::sinTable()[900], 1.0f, 1e-6f);
    EXPECT_NEAR(SinCosTable::cosTable()[1800], -1.0f, 1e-6f);
    EXPECT_EQ(SinCosTable::Index(-0.0001f), 0);
    EXPECT_EQ(SinCosTable::Sin(-0.0001f), 0.0f);
    EXPECT_EQ(SinCosTable::Index(-0.01f), 3595);
    EXPECT_EQ(SinCosTable::Index(MathfEx::TWO_PI), 0) << "the single-precision product is exactly 3600";
    EXPECT_EQ(SinCosTable::Index(MathfEx::HALF_PI), 900);
    EXPECT_EQ(SinCosTable::Index(0.00174f), 0) << "truncated, not rounded";
    EXPECT_EQ(SinCosTable::Index(0.00175f), 1);
}

TEST(GFrameworkSinCosTable, SweepMatchesTheLibraryWithinTheGrid)
{
    // One grid step is 0.1 degree (0.00175 rad): truncation costs at most that much angle, and
    // the table's accumulated angle drifts by up to about 0.00025 rad more near the end of a turn.
    const double tolerance = 0.0021;
    double worst = 0;
    for (int i = -200000; i <= 200000; ++i) {
        const float r = static_cast<float>(i) * 0.0001237f;
        const double s = std::sin(static_cast<double>(r));
        const double c = std::cos(static_cast<double>(r));
        worst = std::max({worst, std::fabs(SinCosTable::Sin(r) - s), std::fabs(SinCosTable::Cos(r) - c)});
    }
    EXPECT_LT(worst, tolerance);
}

TEST(GFrameworkSinCosTable, HugeAndNegativeAnglesFoldIntoOneTurn)
{
    const float angles[] = {-1.0f, -7.5f, -1000.0f, 3.7e6f, -3.7e6f, 3.74806e6f, 1e7f,
                            -2e7f, 1e10f, -3e12f,   1e20f,  -1e30f,  5.0e35f,    16777216.0f};
    for (float r : angles) {
        SCOPED_TRACE(r);
        const int ref = RefIndex(r);
        EXPECT_EQ(SinCosTable::Index(r), ref);
        EXPECT_EQ(SinCosTable::Sin(r), SinCosTable::sinTable()[static_cast<std::size_t>(ref)]);
        EXPECT_EQ(SinCosTable::Cos(r), SinCosTable::cosTable()[static_cast<std::size_t>(ref)]);
    }
    // Angles with no place on the circle.
    for (float r : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN(), FLT_MAX, -FLT_MAX}) {
        EXPECT_EQ(SinCosTable::Index(r), 0);
    }
    // Whole turns away land near the same entry.
    for (int k = -50; k <= 50; ++k) {
        const float r = 1.0f + static_cast<float>(k) * MathfEx::TWO_PI;
        EXPECT_EQ(SinCosTable::Index(r), RefIndex(r));
        EXPECT_NEAR(SinCosTable::Sin(r), SinCosTable::Sin(1.0f), 0.01f);
    }
}

} // namespace
