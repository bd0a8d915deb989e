/*
 * Checks the random number classes: the seeded stream, the static access to a current stream, and
 * a second generator with its own range rules. Three things are tested throughout: the bounds of
 * each range, the replay of equal seeds, and scripts that replace draws with listed values. A
 * script is consumed in call order by integer and floating-point calls alike, so the order of
 * calls matters in those tests. Scoped overrides swap the shared generator until their block ends.
 */
#include "engine/random/Random.h"
#include "engine/random/SystemRandom.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <vector>

namespace engine {
namespace {

// Enough draws that missing one value out of ten, the widest range counted below, is practically
// impossible.
constexpr int kDraws = 20000;

TEST(RandomStream, IntegerRangesExcludeTheMaximumAndReachEveryOtherValue)
{
    // The last two fields are the smallest and largest results allowed, both inclusive. The
    // reversed row 10, 0 allows 1 to 10, so ten distinct values must turn up; the empty range 7, 7
    // gives its bound.
    struct Case
    {
        int32_t min, max, lowest, highest;
    };
    const Case cases[] = {
        {0, 10, 0, 9}, {-3, 2, -3, 1}, {5, 6, 5, 5}, {10, 0, 1, 10}, // reversed: (max, min]
        {7, 7, 7, 7},
    };
    RandomStream stream(123);
    for (const Case& c : cases) {
        std::set<int32_t> seen;
        for (int i = 0; i < kDraws; ++i) {
            const int32_t value = stream.Range(c.min, c.max);
            ASSERT_GE(value, c.lowest) << c.min << ".." << c.max;
            ASSERT_LE(value, c.highest) << c.min << ".." << c.max;
            seen.insert(value);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.highest - c.lowest + 1)) << c.min << ".." << c.max;
    }
}

TEST(RandomStream, ExtremeIntegerRangesDoNotOverflow)
{
    RandomStream stream(9);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The width of this range is 2^32 - 1, which doesn't fit a signed 32-bit integer, so a
        // plain max - min would overflow.
        const int32_t value = stream.Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(value, INT32_MAX);
        negative |= value < 0;
        positive |= value > 0;
    }
    EXPECT_TRUE(negative && positive);
    // Ranges with a single possible result at either end of the type. The reversed one excludes
    // INT32_MIN and leaves just INT32_MIN + 1.
    EXPECT_EQ(stream.Range(INT32_MAX - 1, INT32_MAX), INT32_MAX - 1);
    EXPECT_EQ(stream.Range(INT32_MIN + 1, INT32_MIN), INT32_MIN + 1);
}

TEST(RandomStream, FloatRangesIncludeBothEnds)
{
    // The lowest and highest raw draws map to exactly 0 and 1, and from there to min and max.
    EXPECT_EQ(Xoshiro256::UnitInclusiveFrom(0), 0.0);
    EXPECT_EQ(Xoshiro256::UnitInclusiveFrom(UINT64_MAX), 1.0);
    // The end value 1 belongs to the very top of the raw range: a draw 2^40 lower must still stay
    // below it.
    EXPECT_LT(Xoshiro256::UnitInclusiveFrom(UINT64_MAX - (1ull << 40)), 1.0);

    // Covers a range across zero, a reversed one, a tiny one, one without width and the unit
    // range. The checks use std::min and std::max because the first bound may be the larger.
    const std::pair<float, float> ranges[] = {{-0.1f, 0.3f}, {2.5f, -1.5f}, {1e-7f, 2e-7f}, {4.0f, 4.0f}, {0.0f, 1.0f}};
    RandomStream stream(77);
    for (auto [min, max] : ranges) {
        EXPECT_EQ(InclusiveLerp(min, max, 0.0), min);
        // Compared exactly, since min + (max - min) * t can miss max by a rounding step even at t
        // = 1.
        EXPECT_EQ(InclusiveLerp(min, max, 1.0), max);
        // A fraction just under 1 must not round to a result beyond the larger bound.
        EXPECT_LE(InclusiveLerp(min, max, 1.0 - 1.0 / 16777215.0), std::max(min, max));
        // Both start at the opposite end, so the first draw replaces them.
        float lowest = std::max(min, max), highest = std::min(min, max);
        for (int i = 0; i < kDraws; ++i) {
            const float value = stream.Range(min, max);
            ASSERT_GE(value, std::min(min, max));
            ASSERT_LE(value, std::max(min, max));
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        // The draws spread over the whole range.
        EXPECT_LE(lowest - std::min(min, max), 0.01f * std::abs(max - min));
        EXPECT_GE(highest - std::max(min, max), -0.01f * std::abs(max - min));
    }
    for (int i = 0; i < kDraws; ++i) {
        const float value = stream.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
    }
}

TEST(RandomStream, SameSeedSameDrawsAndReseedingReplays)
{
    RandomStream a(2024), b(2024), c(2025);
    std::vector<int32_t> first;
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int32_t x = a.Range(0, 1000);
        first.push_back(x);
        EXPECT_EQ(x, b.Range(0, 1000));
        // The compound |= has no short circuit, so c draws on every pass and stays in step with a
        // and b.
        differs |= x != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
    a.Seed(2024);
    for (int32_t x : first)
        EXPECT_EQ(a.Range(0, 1000), x);
}

TEST(RandomStream, ScriptedValuesComeBackInOrderClampedIntoTheRange)
{
    RandomStream stream(1);
    // Integer calls drop the fraction and clamp to the last allowed value: 42 becomes 9, -5
    // becomes 0 and 7.9 becomes 7. Value clamps 2.0 to 1.
    stream.Script({3, 0.25, 42, -5, 0.5, 7.9, 2.0});
    EXPECT_EQ(stream.Range(0, 10), 3);
    EXPECT_FLOAT_EQ(stream.Range(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(stream.Range(0, 10), 9); // the exclusive maximum is never given
    EXPECT_EQ(stream.Range(0, 10), 0);
    EXPECT_FLOAT_EQ(stream.Value(), 0.5f);
    EXPECT_EQ(stream.Range(0, 10), 7);
    EXPECT_FLOAT_EQ(stream.Value(), 1.0f);
    EXPECT_EQ(stream.script().remaining(), 0u);

    // An exhausted script hands over to the seeded generator.
    RandomStream plain(1);
    // Equal first draws also show that the seven scripted values didn't advance the generator
    // behind the script.
    EXPECT_EQ(stream.Range(0, 1000), plain.Range(0, 1000));
}

TEST(RandomStream, PointsInAndOnTheUnitSphereAndCircle)
{
    RandomStream stream(11);
    int octants[8] = {};
    for (int i = 0; i < kDraws; ++i) {
        const Vector3 inside = stream.InsideUnitSphere();
        ASSERT_LE(inside.magnitude(), 1.0f + 1e-6f);
        // Each positive coordinate sets one bit of the index, so a point with x and z above zero
        // and y below counts in octant 1 + 4 = 5.
        ++octants[(inside.x > 0) + 2 * (inside.y > 0) + 4 * (inside.z > 0)];
        ASSERT_NEAR(stream.OnUnitSphere().magnitude(), 1.0f, 1e-5f);
        ASSERT_LE(stream.InsideUnitCircle().magnitude(), 1.0f + 1e-6f);
    }
    // An even spread puts 2500 points in each octant. The allowance of 500 is over ten standard
    // deviations, so it catches a skewed spread without failing by chance.
    for (int count : octants)
        EXPECT_NEAR(count, kDraws / 8, kDraws / 40);

    // Each point takes three values. The first lies inside the sphere and is returned as it is;
    // the second, (1, 1, 1), has length 1.73 and must be shortened to 1.
    stream.Script({0.5, -0.25, 0.0, 1.0, 1.0, 1.0});
    const Vector3 scripted = stream.InsideUnitSphere();
    EXPECT_EQ(scripted, Vector3(0.5f, -0.25f, 0.0f));
    EXPECT_NEAR(stream.InsideUnitSphere().magnitude(), 1.0f, 1e-6f); // pulled back onto the sphere
}

TEST(Random, CurrentStreamCanBeReplacedForATest)
{
    RandomStream scripted;
    scripted.Script({4, 0.75, 1});
    {
        ScopedRandomOverride use(scripted);
        EXPECT_EQ(Random::Range(0, 5), 4);
        EXPECT_FLOAT_EQ(Random::Range(0, 1.0f), 0.75f); // mixed types draw a float range
        EXPECT_EQ(Random::Range(std::size_t{0}, 3), 1);
    }
    EXPECT_NE(&Random::Current(), &scripted);

    RandomStream seeded(5);
    ScopedRandomOverride use(seeded);
    // InitState reseeds whichever stream is current, here the override, so its draws must match
    // those of a fresh stream with seed 5.
    Random::InitState(5);
    RandomStream expected(5);
    EXPECT_EQ(Random::Range(0, 100000), expected.Range(0, 100000));
    EXPECT_EQ(Random::value(), expected.Value());
}

TEST(SystemRandom, RangesExcludeTheirMaximumAndRefusedArgumentsGiveTheLowerBound)
{
    SystemRandom random(31);
    std::set<int32_t> seen;
    for (int i = 0; i < kDraws; ++i) {
        const int32_t n = random.Next(6);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 6);
        seen.insert(n);
        const int32_t ab = random.Next(-2, 3);
        ASSERT_GE(ab, -2);
        ASSERT_LT(ab, 3);
        // The offset keeps both ranges apart in one set: 0 to 5 from the first call and 98 to 102
        // from the second, 6 + 5 = 11 values in all.
        seen.insert(100 + ab);
        const double d = random.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        ASSERT_LT(random.Next(), INT32_MAX);
        ASSERT_GE(random.Next(), 0);
    }
    EXPECT_EQ(seen.size(), 11u);

    // An empty or reversed range raises no error: the one-argument form gives 0 and the
    // two-argument form its first argument.
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(-5), 0);
    EXPECT_EQ(random.Next(7, 7), 7);
    EXPECT_EQ(random.Next(7, 3), 7);
    const int32_t wide = random.Next(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(SystemRandom, SeedsReplayAndScriptsAreReturnedInOrder)
{
    SystemRandom a(-17), b(-17);
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(a.Next(1000), b.Next(1000));

    // Generators made without a seed follow the seed sequence: the same base gives the same ones.
    SetGeneratorSeedBase(99);
    // The order of construction matters, as each generator takes the next seed in the sequence.
    // After the base is set again, firstAgain gets the seed that first had.
    SystemRandom first, second;
    SetGeneratorSeedBase(99);
    SystemRandom firstAgain;
    const int32_t x = first.Next();
    EXPECT_EQ(x, firstAgain.Next());
    EXPECT_NE(x, second.Next());

    // Seeds in place of the clock follow the run's seed and the salt, and leave the sequence alone.
    SetGeneratorSeedBase(99);
    const uint64_t sound = RunSeed(2);
    EXPECT_EQ(RunSeed(2), sound);
    EXPECT_NE(RunSeed(1), sound);
    SystemRandom afterRunSeeds;
    // Equal to x only if the RunSeed calls above took nothing from the sequence.
    EXPECT_EQ(afterRunSeeds.Next(), x);
    SetGeneratorSeedBase(100);
    EXPECT_NE(RunSeed(2), sound);

    SystemRandom scripted(0);
    scripted.Script({5, 0.5, 2, 1.5, 99});
    EXPECT_EQ(scripted.Next(10), 5);
    EXPECT_DOUBLE_EQ(scripted.NextDouble(), 0.5);
    // The scripted 2 is the result itself, not an offset from the lower bound 1.
    EXPECT_EQ(scripted.Next(1, 4), 2);
    EXPECT_LT(scripted.NextDouble(), 1.0);
    EXPECT_EQ(scripted.Next(3), 2);
    {
        ScopedSystemRandomOverride use(scripted);
        // The override refers to this same object, so a script set after it began still reaches
        // Shared().
        scripted.Script({8});
        EXPECT_EQ(SystemRandom::Shared().Next(9), 8);
    }
    EXPECT_NE(&SystemRandom::Shared(), &scripted);
}

} // namespace
} // namespace engine
