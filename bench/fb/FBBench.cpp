// FBEncode/FBDecode on a profile-sized message (220 top-level keys of ints, longs, floats,
// booleans, texts, arrays, nested records, arrays of records and byte strings), against protobuf
// encoding and decoding the same content. At the end the FB/protobuf ratios of the median times are printed.
// The same comparison on the real, full profile blob is in bench/profile (profile_bench).
//
//     bench_fb [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/fb/MedianRatios.h"
#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "game/profile/FBEncodeable.h"

#ifdef SP_BENCH_PROTOBUF
#include "Profile.pb.h"
#endif

namespace {

// The key numbers tie the two methods together: each field is written and read under the same key
// and with the same type, so a change to one method needs the same change in the other. SetGun and
// GetGun carry the same seven fields for protobuf and must follow as well, or the two formats no
// longer encode equal content.
struct Gun : FBEncodeable
{
    int32_t id = 0, level = 0, ammo = 0, durability = 0;
    int64_t boughtAt = 0;
    std::string skin;
    std::vector<int32_t> upgrades;

    void encodeTo(FBEncode& en) const override
    {
        en.addInt(1, id);
        en.addInt(2, level);
        en.addInt(3, ammo);
        en.addInt(4, durability);
        en.addLong(5, boughtAt);
        en.addString(6, skin);
        en.addArrayInt(7, upgrades);
    }
    void decodeFrom(const FBDecode& de) override
    {
        id = de.getInt(1, 0);
        level = de.getInt(2, 0);
        ammo = de.getInt(3, 0);
        durability = de.getInt(4, 0);
        boughtAt = de.getLong(5);
        skin = de.getString(6, "");
        // A null result leaves `upgrades` as it was, while the other fields are assigned on every
        // call. This matters when a Gun is decoded into again, as BM_FB_DecodeAndRead does through
        // its kept profile.
        if (auto* v = de.getArrayInt(7))
            upgrades = *v;
    }
};

struct Mission : FBEncodeable
{
    int32_t id = 0, stars = 0;
    bool done = false;
    int64_t playedAt = 0;

    void encodeTo(FBEncode& en) const override
    {
        en.addInt(1, id);
        en.addInt(2, stars);
        en.addBoolean(3, done);
        en.addLong(4, playedAt);
    }
    void decodeFrom(const FBDecode& de) override
    {
        id = de.getInt(1, 0);
        stars = de.getInt(2, 0);
        done = de.getBoolean(3, false);
        playedAt = de.getLong(4);
    }
};

// The plain values that both formats encode from and read back into, grouped by type. MakeProfile
// sets the length of each list from the matching count constant.
struct ProfileData
{
    std::vector<int32_t> ints;
    std::vector<int64_t> longs;
    std::vector<float> floats;
    std::vector<uint8_t> bools; // not vector<bool>: the codecs read single values
    std::vector<std::string> texts;
    std::vector<std::vector<int32_t>> intArrays;
    std::vector<std::vector<int64_t>> longArrays;
    std::vector<std::vector<float>> floatArrays;
    std::vector<std::vector<std::string>> textArrays;
    std::vector<Gun> guns;
    std::vector<std::vector<Gun>> gunLists;
    std::vector<std::vector<Mission>> missionLists;
    std::vector<std::vector<uint8_t>> blobs;
};

// Makes `out` exactly as long as `items`, then decodes by index. Elements already there are
// decoded over rather than rebuilt, so on repeated reads their strings and arrays can reuse their
// memory. T needs a default constructor and a `decodeFrom`.
template <class T> void ReadList(const std::vector<FBDecode>& items, std::vector<T>& out)
{
    out.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        out[i].decodeFrom(items[i]);
}

#ifdef SP_BENCH_PROTOBUF
void SetGun(benchfb::Gun& p, const Gun& g)
{
    p.set_id(g.id);
    p.set_level(g.level);
    p.set_ammo(g.ammo);
    p.set_durability(g.durability);
    p.set_boughtat(g.boughtAt);
    p.set_skin(g.skin);
    // Assign replaces the whole list, so a message that already held upgrades does not end up with
    // both sets.
    p.mutable_upgrades()->Assign(g.upgrades.begin(), g.upgrades.end());
}
void GetGun(const benchfb::Gun& p, Gun& g)
{
    g.id = p.id();
    g.level = p.level();
    g.ammo = p.ammo();
    g.durability = p.durability();
    g.boughtAt = p.boughtat();
    g.skin = p.skin();
    g.upgrades.assign(p.upgrades().begin(), p.upgrades().end());
}
void SetMission(benchfb::Mission& p, const Mission& m)
{
    p.set_id(m.id);
    p.set_stars(m.stars);
    p.set_done(m.done);
    p.set_playedat(m.playedAt);
}
void GetMission(const benchfb::Mission& p, Mission& m)
{
    m.id = p.id();
    m.stars = p.stars();
    m.done = p.done();
    m.playedAt = p.playedat();
}
#endif

#include "ProfileCodec.inc"

// Every value comes from one generator with a fixed seed, in a fixed order, so each run encodes
// the same profile. Adding, removing or moving a draw changes all the values after it, and with
// them the encoded sizes and times, which then no longer compare with earlier results.
ProfileData MakeProfile()
{
    std::mt19937 rng(2014);
    // Gives 0 to n - 1, so small(4) yields 0 to 3. n must be above zero, since it is the divisor.
    auto small = [&](int n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
    auto text = [&](int minLen, int maxLen) {
        // Both length limits are inclusive: text(4, 12) adds small(9), which is 0 to 8, to 4.
        std::string s(static_cast<std::size_t>(minLen + small(maxLen - minLen + 1)), ' ');
        for (char& c : s)
            c = static_cast<char>('a' + small(26));
        return s;
    };
    // Ticks of the local clock (100 ns since year 1), as the profile keeps its time stamps.
    auto ticks = [&] { return int64_t{635000000000000000} + static_cast<int64_t>(rng()) * 1000; };
    auto gun = [&] {
        Gun g;
        g.id = small(60);
        g.level = small(20);
        g.ammo = small(2000);
        g.durability = small(100);
        g.boughtAt = ticks();
        g.skin = text(4, 12);
        g.upgrades.resize(static_cast<std::size_t>(3 + small(5)));
        for (auto& u : g.upgrades)
            u = small(10);
        return g;
    };

    ProfileData d;
    // The test for negatives comes first: i = 9 gives -100 to -1 although it is also a multiple of
    // 3. Otherwise i = 6 gives a value up to 999999 and i = 7 one up to 99, which mixes short and
    // long numbers.
    for (std::size_t i = 0; i < INT_COUNT; ++i) // currencies, counters, flags, a few negatives
        d.ints.push_back(i % 10 == 9 ? -small(100) - 1 : (i % 3 ? small(100) : small(1000000)));
    // Odd positions get tick values of about 6.4e17, even ones values from 1.6e9 to just under
    // 1.7e9, so the list mixes two very different magnitudes.
    for (std::size_t i = 0; i < LONG_COUNT; ++i)
        d.longs.push_back(i % 2 ? ticks() : int64_t{1600000000} + small(100000000));
    for (std::size_t i = 0; i < FLOAT_COUNT; ++i)
        d.floats.push_back(static_cast<float>(small(10000)) / 100.0f);
    for (std::size_t i = 0; i < BOOL_COUNT; ++i)
        d.bools.push_back(static_cast<uint8_t>(small(2)));
    for (std::size_t i = 0; i < TEXT_COUNT; ++i)
        d.texts.push_back(text(6, 40));
    for (std::size_t i = 0; i < INTS_COUNT; ++i) {
        // Constructs the inner list in place with 5 to 44 zeros, which the loop below then
        // overwrites.
        d.intArrays.emplace_back(static_cast<std::size_t>(5 + small(40)));
        for (auto& v : d.intArrays.back())
            v = small(5000);
    }
    for (std::size_t i = 0; i < LONGS_COUNT; ++i) {
        d.longArrays.emplace_back(static_cast<std::size_t>(5 + small(20)));
        for (auto& v : d.longArrays.back())
            v = ticks();
    }
    for (std::size_t i = 0; i < FLOATS_COUNT; ++i) {
        d.floatArrays.emplace_back(static_cast<std::size_t>(5 + small(20)));
        for (auto& v : d.floatArrays.back())
            v = static_cast<float>(small(1000)) / 10.0f;
    }
    for (std::size_t i = 0; i < TEXTS_COUNT; ++i) {
        d.textArrays.emplace_back();
        // `n` is drawn once, in the loop's initialiser. Drawing it in the condition would pick a
        // new limit on every pass and use up further random numbers.
        for (int j = 0, n = 3 + small(15); j < n; ++j)
            d.textArrays.back().push_back(text(3, 20));
    }
    for (std::size_t i = 0; i < GUN_COUNT; ++i)
        d.guns.push_back(gun());
    for (std::size_t i = 0; i < GUNS_COUNT; ++i) {
        d.gunLists.emplace_back();
        for (int j = 0; j < 30; ++j)
            d.gunLists.back().push_back(gun());
    }
    for (std::size_t i = 0; i < MISSIONS_COUNT; ++i) {
        d.missionLists.emplace_back();
        for (int j = 0; j < 60; ++j) {
            Mission m;
            m.id = j + 1;
            m.stars = small(4);
            m.done = small(2) == 1;
            m.playedAt = ticks();
            d.missionLists.back().push_back(m);
        }
    }
    for (std::size_t i = 0; i < BLOB_COUNT; ++i) { // a collection carried as a nested message's bytes
        // The inner message, with keys 1 to 40, is encoded here while the profile is being built,
        // so the timed encoders receive finished bytes.
        FBEncode inner;
        for (int j = 0; j < 40; ++j)
            inner.addInt(j + 1, small(100000));
        d.blobs.push_back(inner.toByteArray());
    }
    return d;
}

// Built on the first call and shared from then on. The benchmarks make that call before their
// timed loop, so generating the data is not counted, and both formats start from the same values.
const ProfileData& Profile()
{
    static const ProfileData profile = MakeProfile();
    return profile;
}

std::vector<uint8_t> FBBytes()
{
    FBEncode en;
    EncodeFB(en, Profile());
    return en.toByteArray();
}

// Each pass uses a new encoder, so its construction and destruction are counted along with the
// encoding and the final byte array. BM_Proto_Encode likewise starts from an empty message and
// includes filling it, which keeps the two comparable.
void BM_FB_Encode(benchmark::State& state)
{
    const ProfileData& d = Profile();
    std::size_t bytes = 0;
    for (auto _ : state) {
        FBEncode en;
        EncodeFB(en, d);
        std::vector<uint8_t> out = en.toByteArray();
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_FB_Encode);

// Times the decoder alone: no values are copied out into a ProfileData. BM_FB_DecodeAndRead adds
// that step, so the difference between the two is roughly the cost of the reads.
void BM_FB_Decode(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = FBBytes();
    for (auto _ : state) {
        FBDecode de;
        if (!de.decode(bytes))
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(de.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_FB_Decode);

void BM_FB_DecodeAndRead(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = FBBytes();
    ProfileData d = Profile(); // sized like the profile; the reads overwrite it
    for (auto _ : state) {
        FBDecode de;
        if (!de.decode(bytes))
            state.SkipWithError("decode failed");
        DecodeFB(de, d);
        benchmark::DoNotOptimize(d.ints.data());
    }
}
BENCHMARK(BM_FB_DecodeAndRead);

#ifdef SP_BENCH_PROTOBUF
std::string ProtoBytes()
{
    benchfb::Profile p;
    FillProto(p, Profile());
    return p.SerializeAsString();
}

// FillProto is inside the timed loop because the FB side also starts from the plain ProfileData,
// not from a message that is already filled.
void BM_Proto_Encode(benchmark::State& state)
{
    const ProfileData& d = Profile();
    std::size_t bytes = 0;
    for (auto _ : state) {
        benchfb::Profile p;
        FillProto(p, d);
        std::string out = p.SerializeAsString();
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Proto_Encode);

void BM_Proto_Decode(benchmark::State& state)
{
    const std::string bytes = ProtoBytes();
    for (auto _ : state) {
        // A new message on each pass: a reused one would keep memory from the previous parse and
        // make later passes cheaper, while the FB benchmark creates its decoder anew.
        benchfb::Profile p;
        if (!p.ParseFromString(bytes))
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(p.int_0());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Proto_Decode);

void BM_Proto_DecodeAndRead(benchmark::State& state)
{
    const std::string bytes = ProtoBytes();
    // Kept across passes like its FB counterpart, so both reads write into storage that already
    // has the right size.
    ProfileData d = Profile();
    for (auto _ : state) {
        benchfb::Profile p;
        if (!p.ParseFromString(bytes))
            state.SkipWithError("parse failed");
        ReadProto(p, d);
        benchmark::DoNotOptimize(d.ints.data());
    }
}
BENCHMARK(BM_Proto_DecodeAndRead);
#endif

} // namespace

// A main of its own, because the ratios can be printed only after all benchmarks have run and need
// the reporter that collected their times.
int main(int argc, char** argv)
{
    // Must come first: it removes the library's own flags from argc and argv, so the check below
    // sees only what is left over.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bench_ratio::MedianReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The names must equal the benchmark functions' names, by which the reporter files its times.
    // A ratio below 1 means FB is faster: 200 ns against 400 ns prints 0.50. If either side did
    // not run, because of the filter or a build without SP_BENCH_PROTOBUF, that line is left out.
    reporter.PrintRatio("FB/protobuf encode", "BM_FB_Encode", "BM_Proto_Encode");
    reporter.PrintRatio("FB/protobuf decode", "BM_FB_Decode", "BM_Proto_Decode");
    reporter.PrintRatio("FB/protobuf decode and read", "BM_FB_DecodeAndRead", "BM_Proto_DecodeAndRead");
    return 0;
}
