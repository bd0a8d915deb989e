#pragma once

#include "engine/math/Vector.h"
#include "engine/random/RandomGenerator.h"

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

// min + (max - min) * t for t in [0, 1], kept inside [min, max] (either order) despite rounding:
// t = 0 gives min and t = 1 gives max exactly.
float InclusiveLerp(float min, float max, double t);

// One stream of the engine's random ranges: integers with an EXCLUSIVE maximum, floats with an
// INCLUSIVE one, and a value in [0, 1] (both ends included).
class RandomStream
{
public:
    explicit RandomStream(uint64_t seed = 0) : generator_(seed) {}

    void Seed(uint64_t seed) { generator_.Seed(seed); }

    // [min, max). max == min gives min. With min > max the range runs the other way: a value
    // in (max, min], so Range(10, 0) gives 1..10.
    int32_t Range(int32_t min, int32_t max);
    // [min, max], either order.
    float Range(float min, float max);
    // [0, 1].
    float Value();

    // A point inside (or on) the sphere / circle of radius 1, evenly spread over its volume /
    // area, and a point on the sphere's surface. Scripted draws give the components in order
    // (each in [-1, 1]; a point beyond radius 1 is pulled back onto it).
    Vector3 InsideUnitSphere();
    Vector2 InsideUnitCircle();
    Vector3 OnUnitSphere();

    // Tests: the next draws return these values, in order (see RandomScript).
    void Script(std::vector<double> values) { script_.Set(std::move(values)); }
    RandomScript& script() { return script_; }

private:
    Vector3 CubePoint();
    Vector2 SquarePoint();

    Xoshiro256 generator_;
    RandomScript script_;
};

// The engine's random ranges, as the game calls them (`Random.Range(0, 10)` is
// `engine::Random::Range(0, 10)`). Every draw goes to the current stream, which tests replace
// with a ScopedRandomOverride to seed or script it.
class Random
{
public:
    static int32_t Range(int32_t min, int32_t max) { return Current().Range(min, max); }
    static float Range(float min, float max) { return Current().Range(min, max); }

    // Mixed argument types pick the same overload the game's own language would: any floating
    // argument makes it a float range, otherwise an integer range.
    template <typename A, typename B>
    requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B> &&
             !(std::is_same_v<A, int32_t> &&
               std::is_same_v<B, int32_t>)&&!(std::is_same_v<A, float> &&
                                              std::is_same_v<B, float>)) static auto Range(A min, B max)
    {
        if constexpr (std::is_floating_point_v<A> || std::is_floating_point_v<B>)
            return Current().Range(static_cast<float>(min), static_cast<float>(max));
        else
            return Current().Range(static_cast<int32_t>(min), static_cast<int32_t>(max));
    }

    static float value() { return Current().Value(); }
    static Vector3 insideUnitSphere() { return Current().InsideUnitSphere(); }
    static Vector2 insideUnitCircle() { return Current().InsideUnitCircle(); }
    static Vector3 onUnitSphere() { return Current().OnUnitSphere(); }
    static void InitState(int32_t seed) { Current().Seed(static_cast<uint32_t>(seed)); }

    static RandomStream& Current();
};

// Makes `stream` the current one for the lifetime of the object, then restores the previous.
class ScopedRandomOverride
{
public:
    explicit ScopedRandomOverride(RandomStream& stream);
    ~ScopedRandomOverride();
    ScopedRandomOverride(const ScopedRandomOverride&) = delete;
    ScopedRandomOverride& operator=(const ScopedRandomOverride&) = delete;

private:
    RandomStream* previous_;
};

} // namespace engine
