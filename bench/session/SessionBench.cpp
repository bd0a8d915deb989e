// The unattended session as the program plays it: a new player's start-up, the tutorial and ten
// battles, run as fast as the frames go, measured as a multiple of the time it simulates, with
// the process's peak memory; and
// the battle's whole frame step (zombies, the HUD, the automatic player's shots and their effects)
// with twenty zombies up, topped up through the battle's own spawn step since no wave holds as
// many at once, short and long; and the start-up to the world map, fresh and returning.
#include <benchmark/benchmark.h>

#include "app/Boot.h"
#include "bench/AllocationCount.h"
#include "app/FrontEnd.h"
#include "app/Program.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsStats.h"
#include "engine/pool/SpawnPool.h"

#include "game/battle/GPWave.h"
#include "game/battle/Gameplay.h"
#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/player/hud/MainUIController.h"
#include "game/player/GunInfos.h"
#include "game/player/MainUIEvent.h"
#include "game/tutorial/AutoPlay.h"
#include "platform/movie/MoviePlayer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Runs frames of a fixed length until the session ends (or the cap).
class TimingFrontEnd final : public app::FrontEnd
{
public:
    TimingFrontEnd(int64_t frames, double frameSeconds) : frames_(frames), frameSeconds_(frameSeconds) {}

    const char* name() const override { return "bench"; }
    std::optional<double> NextFrame(double) override
    {
        if (played_ >= frames_)
            return std::nullopt;
        ++played_;
        return frameSeconds_;
    }
    void CollectInput(double, app::FrameInput&) override {}
    void EndFrame() override {}

private:
    int64_t frames_;
    double frameSeconds_;
    int64_t played_ = 0;
};

struct Folder
{
    Folder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "sp-bench-session-XXXXXX").string();
        path = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~Folder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

// A seeded session of the given battles on a fresh folder, printing only errors.
app::ProgramOptions SessionOptions(int64_t frames, double frameSeconds, int32_t battles, const Folder& folder)
{
    app::ProgramOptions options;
    options.frames = frames;
    options.frameSeconds = frameSeconds;
    options.seed = 7;
    options.battles = battles;
    options.dataDir = folder.path.string();
    options.logLevel = engine::LogLevel::Error;
    // The game's own frames are measured, not the sockets: no embedded server, nothing sent.
    options.offline = true;
    return options;
}

void BM_WholeSession(benchmark::State& state)
{
    constexpr double kFrame = 1.0 / 60.0;
    double simulated = 0.0, wall = 0.0;
    for (auto _ : state) {
        Folder folder;
        app::ProgramOptions options = SessionOptions(60 * 60 * 60, kFrame, 10, folder); // an hour at most
        platform::HeadlessMoviePlayer films;
        platform::ScopedMoviePlayer useFilms(films);
        std::FILE* out = std::fopen("/dev/null", "w");
        auto front = std::make_unique<TimingFrontEnd>(options.frames, kFrame);
        int64_t frames = 0;
        app::Program program(std::move(options), out, out);
        program.SetBoot([&frames](app::EngineContext& context) {
            app::BootGame(context);
            context.frameEnded.push_back([&frames] { ++frames; });
        });
        const auto start = Clock::now();
        if (program.Run(std::move(front)) != 0)
            state.SkipWithError("the session did not finish");
        wall += std::chrono::duration<double>(Clock::now() - start).count();
        simulated += static_cast<double>(frames) * kFrame;
        std::fclose(out);
    }
    state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
    state.counters["times_real_time"] = wall > 0.0 ? simulated / wall : 0.0;
    // The process's peak resident memory: the session runs first, so its peak is the session's.
    rusage usage{};
    if (::getrusage(RUSAGE_SELF, &usage) == 0)
        state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_WholeSession)->Unit(benchmark::kSecond)->Iterations(1);

// Plays the session into its first battle and keeps twenty zombies up there: each frame's end
// spawns copies of the current wave's zombies at its spawn points until twenty are active. The
// frames that start with twenty up are timed, until `timed` of them have run.
class CrowdFrontEnd final : public app::FrontEnd
{
public:
    CrowdFrontEnd(int64_t frames, int64_t timed, double frameSeconds)
        : frames_(frames), timed_(timed), frameSeconds_(frameSeconds)
    {}

    const char* name() const override { return "bench"; }
    std::optional<double> NextFrame(double) override
    {
        if (played_ >= frames_ || (timed_ > 0 && timedFrames >= timed_))
            return std::nullopt;
        ++played_;
        counting_ = crowded_;
        start_ = Clock::now();
        allocationsAtStart_ = bench::AllocationsOnThisThread();
        // Counted with the frame: what the probe starts belongs to it.
        if (counting_ && beforeTimedFrame)
            beforeTimedFrame(timedFrames);
        return frameSeconds_;
    }
    void CollectInput(double, app::FrameInput&) override {}
    void EndFrame() override
    {
        const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
        const uint64_t frameAllocations = bench::AllocationsOnThisThread() - allocationsAtStart_;
        if (counting_) {
            timedFrames += 1;
            timedSeconds += seconds;
            samples.push_back(seconds);
            allocations.push_back(static_cast<double>(frameAllocations));
            if (const engine::World* world = engine::World::Current()) {
                const engine::PhysicsStats physics = engine::PhysicsStatsOf(*world);
                bodies.push_back(physics.bodies);
                awake.push_back(physics.awake);
                joints.push_back(physics.joints);
                objects.push_back(world->objectCount());
                size_t copies = 0;
                engine::PoolManager::ForEach([&copies](const engine::SpawnPool& pool) { copies += pool.Size(); });
                pooled.push_back(copies);
                limbs.push_back(ZombiePartModelData::LimbsOut() + ZombiePartModelData::LimbsIdle());
                items.push_back(ZombieEquipment::ItemsOut() + ZombieEquipment::ItemsIdle());
            }
        }
        crowded_ = TopUp();
    }

    // Called before each timed frame with the number of timed frames before it.
    std::function<void(int64_t)> beforeTimedFrame;
    int64_t timedFrames = 0;
    double timedSeconds = 0.0;
    std::vector<double> samples; // in frame order
    // The main thread's allocations in each timed frame (its step, between NextFrame and EndFrame:
    // the top-up spawns that follow are the benchmark's own).
    std::vector<double> allocations;
    // After each timed frame: the physics' collision objects, awake bodies and joints, the
    // objects of the world, the copies the spawn pools hold (out or idle), and the loose limbs
    // and the hats, shields and seasonal items out or waiting in their pools.
    std::vector<size_t> bodies, awake, joints, objects, pooled, limbs, items;
    int32_t spawned() const { return spawned_; }

private:
    static constexpr int32_t kCrowd = 20;

    // Zombies in play: living, or setting themselves up to enter the battle. The pool also holds
    // zombies set up in advance that wait for their wave, and a zombie takes a few frames to set
    // itself up, so counting only the living ones would keep spawning twenty a frame until the
    // first of them lived.
    static int32_t Up(const ZombiePoolManager& pool, int32_t& living)
    {
        int32_t up = 0;
        living = 0;
        for (const engine::Ref<ZombieBase>& z : pool.zombiesSpawned) {
            if (!z || !z->gameObject()->activeInHierarchy())
                continue;
            const bool alive = z->livingState == ZombieLivingState::ZOMBIE_LIVING;
            const bool entering = z->willStartAction && (z->livingState == ZombieLivingState::ZOMBIE_INITIALIZING ||
                                                         z->livingState == ZombieLivingState::ZOMBIE_INITIALIZED);
            up += alive || entering ? 1 : 0;
            living += alive ? 1 : 0;
        }
        return up;
    }

    // Spawns zombies until twenty are up; true when twenty are.
    bool TopUp()
    {
        KSystem* system = KSystem::instance();
        if (!system || system->gameCurState() != GameState::GAME_STATE_ACTION_PHRASE)
            return false;
        ZombiePoolManager* pool = ZombiePoolManager::Current();
        Gameplay* gameplay = Gameplay::Find();
        GPWave* wave = gameplay ? gameplay->CurrentWave() : nullptr;
        if (!pool || !wave || wave->zombieList.empty())
            return false;
        int32_t living = 0;
        for (int32_t tries = 0; Up(*pool, living) < kCrowd && tries < kCrowd; ++tries) {
            ZombieSpawned z = wave->zombieList[static_cast<size_t>(spawned_) % wave->zombieList.size()];
            z.zombieTrans = {};
            z.zombieBase = {};
            z.spawnImmediately = true;
            z.spawnPointIndex = spawned_;
            ++spawned_;
            gameplay->SpawnZombie(z, -1, nullptr);
        }
        const bool crowded = Up(*pool, living) >= kCrowd;
        if (crowded)
            livingSum += living;
        return crowded;
    }

public:
    int64_t livingSum = 0; // living zombies summed over the timed frames

private:
    int64_t frames_;
    int64_t timed_;
    double frameSeconds_;
    int64_t played_ = 0;
    int32_t spawned_ = 0;
    bool crowded_ = false;
    bool counting_ = false;
    Clock::time_point start_;
    uint64_t allocationsAtStart_ = 0;
};

// The program owns (and ends) the front end it runs: the crowd's figures stay with the
// benchmark, which hands the program this stand-in.
class Borrowed final : public app::FrontEnd
{
public:
    explicit Borrowed(app::FrontEnd& inner) : inner_(inner) {}
    const char* name() const override { return inner_.name(); }
    bool Open(std::string& error) override { return inner_.Open(error); }
    std::optional<double> NextFrame(double timeSoFar) override { return inner_.NextFrame(timeSoFar); }
    void CollectInput(double frameStartTime, app::FrameInput& input) override
    {
        inner_.CollectInput(frameStartTime, input);
    }
    void EndFrame() override { inner_.EndFrame(); }
    void Close() override { inner_.Close(); }

private:
    app::FrontEnd& inner_;
};

double Quantile(std::vector<double> v, size_t percent)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[std::min(v.size() - 1, v.size() * percent / 100)];
}

double Mean(const std::vector<double>& v)
{
    double sum = 0.0;
    for (double x : v)
        sum += x;
    return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
}

void BM_BattleFrameTwentyZombies(benchmark::State& state)
{
    constexpr double kFrame = 1.0 / 60.0;
    constexpr int64_t kTimed = 1200; // twenty seconds of the crowded battle
    int64_t timedFrames = 0, livingSum = 0, spawned = 0;
    double timedSeconds = 0.0;
    std::vector<double> samples, allocations;
    for (auto _ : state) {
        Folder folder;
        app::ProgramOptions options = SessionOptions(60 * 60 * 20, kFrame, 1, folder);
        platform::HeadlessMoviePlayer films;
        platform::ScopedMoviePlayer useFilms(films);
        std::FILE* out = std::fopen("/dev/null", "w");
        auto front = std::make_unique<CrowdFrontEnd>(options.frames, kTimed, kFrame);
        CrowdFrontEnd* crowd = front.get();
        app::Program program(std::move(options), out, out);
        program.SetBoot([](app::EngineContext& context) { app::BootGame(context); });
        program.Run(std::make_unique<Borrowed>(*crowd));
        timedFrames += crowd->timedFrames;
        timedSeconds += crowd->timedSeconds;
        livingSum += crowd->livingSum;
        spawned += crowd->spawned();
        samples.insert(samples.end(), crowd->samples.begin(), crowd->samples.end());
        allocations.insert(allocations.end(), crowd->allocations.begin(), crowd->allocations.end());
        std::fclose(out);
    }
    if (timedFrames == 0) {
        state.SkipWithError("no frame had twenty zombies up");
        return;
    }
    std::sort(samples.begin(), samples.end());
    state.counters["crowd_frames"] = static_cast<double>(timedFrames);
    state.counters["living"] = static_cast<double>(livingSum) / static_cast<double>(timedFrames);
    state.counters["spawned"] = static_cast<double>(spawned);
    state.counters["frame_ms"] = timedSeconds * 1000.0 / static_cast<double>(timedFrames);
    state.counters["median_ms"] = samples[samples.size() / 2] * 1000.0;
    state.counters["p95_ms"] = samples[samples.size() * 95 / 100] * 1000.0;
    state.counters["allocs_per_frame"] = Mean(allocations);
    state.counters["allocs_median"] = Quantile(allocations, 50);
}
BENCHMARK(BM_BattleFrameTwentyZombies)->Unit(benchmark::kSecond)->Iterations(1);

// A long battle as above: 20 000 frames with twenty zombies up. The first and the last 2 000
// frames are compared (median and 95th percentile: a battle must not slow down as it goes on),
// and the physics' collision objects and the world's objects are followed over the whole battle
// (bounded: what a battle makes goes back to its pools or away).
void BM_LongBattleTwentyZombies(benchmark::State& state)
{
    constexpr double kFrame = 1.0 / 60.0;
    constexpr int64_t kTimed = 20000;
    constexpr size_t kWindow = 2000;
    for (auto _ : state) {
        Folder folder;
        app::ProgramOptions options = SessionOptions(kTimed * 3, kFrame, 1, folder);
        platform::HeadlessMoviePlayer films;
        platform::ScopedMoviePlayer useFilms(films);
        std::FILE* out = std::fopen("/dev/null", "w");
        auto front = std::make_unique<CrowdFrontEnd>(options.frames, kTimed, kFrame);
        CrowdFrontEnd* crowd = front.get();
        app::Program program(std::move(options), out, out);
        program.SetBoot([](app::EngineContext& context) { app::BootGame(context); });
        program.Run(std::make_unique<Borrowed>(*crowd));
        std::fclose(out);
        const std::vector<double>& t = crowd->samples;
        if (t.size() < 2 * kWindow) {
            state.SkipWithError("the battle did not keep twenty zombies up long enough");
            return;
        }
        const std::vector<double> first(t.begin(), t.begin() + kWindow), last(t.end() - kWindow, t.end());
        state.counters["crowd_frames"] = static_cast<double>(t.size());
        state.counters["first_median_ms"] = Quantile(first, 50) * 1000.0;
        state.counters["first_p95_ms"] = Quantile(first, 95) * 1000.0;
        state.counters["last_median_ms"] = Quantile(last, 50) * 1000.0;
        state.counters["last_p95_ms"] = Quantile(last, 95) * 1000.0;
        state.counters["p95_ms"] = Quantile(t, 95) * 1000.0;
        state.counters["median_ms"] = Quantile(t, 50) * 1000.0;
        // The medians of every 2 000 frames, lowest and highest: the battle's waves come and go (a
        // span with bodies falling costs more than a quiet one), which moves the first and last
        // spans' medians as much as anything the battle gathers over time.
        double lowest = 0.0, highest = 0.0;
        for (size_t w = 0; w + kWindow <= t.size(); w += kWindow) {
            const double median = Quantile(std::vector<double>(t.begin() + w, t.begin() + w + kWindow), 50) * 1000.0;
            lowest = w == 0 ? median : std::min(lowest, median);
            highest = std::max(highest, median);
        }
        state.counters["span_median_low_ms"] = lowest;
        state.counters["span_median_high_ms"] = highest;
        // Allocations on the main thread in a timed frame: the mean, its median, the last 2 000.
        const std::vector<double>& a = crowd->allocations;
        state.counters["allocs_per_frame"] = Mean(a);
        state.counters["allocs_median"] = Quantile(a, 50);
        state.counters["allocs_last"] = Mean(std::vector<double>(a.end() - kWindow, a.end()));
        const auto span = [&](const std::vector<size_t>& v, const char* name) {
            if (v.empty())
                return;
            state.counters[std::string(name) + "_first"] = static_cast<double>(v.front());
            // Halfway: a count that grows no more in the second half is bounded (copies kept by
            // pools up to the most the battle needed at once), one that does is not.
            state.counters[std::string(name) + "_mid"] = static_cast<double>(v[v.size() / 2]);
            state.counters[std::string(name) + "_max"] = static_cast<double>(*std::max_element(v.begin(), v.end()));
            state.counters[std::string(name) + "_last"] = static_cast<double>(v.back());
        };
        // The awake bodies after a frame, on average over the first and the last 2 000: a span
        // with more of them falling or settling costs more.
        if (crowd->awake.size() >= 2 * kWindow) {
            const auto mean = [&](size_t from) {
                double sum = 0.0;
                for (size_t n = from; n < from + kWindow; ++n)
                    sum += static_cast<double>(crowd->awake[n]);
                return sum / static_cast<double>(kWindow);
            };
            state.counters["awake_first_mean"] = mean(0);
            state.counters["awake_last_mean"] = mean(crowd->awake.size() - kWindow);
        }
        span(crowd->bodies, "bodies");
        span(crowd->awake, "awake");
        span(crowd->joints, "joints");
        span(crowd->objects, "objects");
        span(crowd->pooled, "pooled");
        span(crowd->limbs, "limbs");
        span(crowd->items, "items");
    }
}
BENCHMARK(BM_LongBattleTwentyZombies)->Unit(benchmark::kSecond)->Iterations(1);

// What one hit on a living zombie's trunk and one kill allocate on the main thread, in the crowded
// battle above once it has warmed up: the bot fights for twenty seconds (the pools then hold what
// a battle needs), then holds its fire and the zombies stand still. Probes follow, each a span of
// frames that starts with a hit through the HUD's own bullet hit (the trunk's hit points raised
// so that it does not kill) or a kill (the trunk left one point), beside a quiet span of as many
// frames before it: a probe's figure is its span's allocations less the quiet span's, the
// counters the medians over the probes. A hit's span covers its end-of-frame routines, a kill's
// the fall, the ragdoll and its settling.
class HitProbe
{
public:
    static constexpr int64_t kWarmUp = 1200;
    static constexpr int64_t kSettle = 120;
    static constexpr int64_t kHitSpan = 4;
    static constexpr int64_t kKillSpan = 150;
    static constexpr int kProbes = 12;

    static int64_t HitsStart() { return kWarmUp + kSettle; }
    static int64_t KillsStart() { return HitsStart() + kProbes * 2 * kHitSpan; }
    static int64_t End() { return KillsStart() + kProbes * 2 * kKillSpan; }

    void BeforeFrame(int64_t frame)
    {
        if (frame < kWarmUp)
            return;
        if (frame == kWarmUp) {
            if (KSystem* system = KSystem::instance())
                system->autoPlay()->isAutoPlayBattle = false;
            if (MainUIEvent* hud = MainUIController::RunningHud())
                hud->SimulateFireButtonFressed(false);
        }
        StandStill();
        if (frame >= HitsStart() && frame < KillsStart()) {
            const int64_t at = frame - HitsStart();
            if (at % (2 * kHitSpan) == kHitSpan)
                hitsMade += Hit(false) ? 1 : 0;
        } else if (frame >= KillsStart() && frame < End()) {
            const int64_t at = frame - KillsStart();
            if (at % (2 * kKillSpan) == kKillSpan)
                killsMade += Hit(true) ? 1 : 0;
        }
    }

    // Per probe: the span's allocations less the quiet span's before it.
    static std::vector<double> Differences(const std::vector<double>& allocations, int64_t start, int64_t span)
    {
        std::vector<double> out;
        for (int i = 0; i < kProbes; ++i) {
            const size_t quiet = static_cast<size_t>(start + i * 2 * span);
            if (quiet + static_cast<size_t>(2 * span) > allocations.size())
                break;
            double before = 0.0, after = 0.0;
            for (size_t f = 0; f < static_cast<size_t>(span); ++f) {
                before += allocations[quiet + f];
                after += allocations[quiet + static_cast<size_t>(span) + f];
            }
            out.push_back(after - before);
        }
        return out;
    }

    int hitsMade = 0;
    int killsMade = 0;

private:
    static void StandStill()
    {
        if (ZombiePoolManager* pool = ZombiePoolManager::Current())
            for (const engine::Ref<ZombieBase>& z : pool->zombiesSpawned)
                // Once per zombie: a speed set again every frame would switch its walk and idle
                // clips every frame, which no battle does.
                if (z && (z->moveSpeed != 0.0f || z->originalSpeed != 0.0f)) {
                    z->SetOriginalSpeed(0.0f);
                    z->SetMoveSpeed(0.0f);
                }
    }

    // The first living zombie's trunk takes a bullet: one that leaves it standing, or its last.
    static bool Hit(bool kill)
    {
        ZombiePoolManager* pool = ZombiePoolManager::Current();
        MainUIEvent* hud = MainUIController::RunningHud();
        if (!pool || !hud)
            return false;
        for (const engine::Ref<ZombieBase>& ref : pool->zombiesSpawned) {
            ZombieBase* z = ref.Get();
            if (!z || !z->gameObject()->activeInHierarchy() || z->livingState != ZombieLivingState::ZOMBIE_LIVING ||
                z->isDead() || z->isImmune())
                continue;
            ZombiePartDetectOnHit* trunk = z->ActiveHitZone(ZombiePart::BodyUpper);
            if (!trunk)
                continue;
            z->curBodyHP = kill ? 1 : 1000000;
            z->curTotalHP(kill ? 1 : 1000000);
            const engine::Vector3 at = trunk->transform()->position();
            const engine::Vector3 from = at + engine::Vector3(0.0f, 0.0f, -5.0f);
            hud->BulletHitZombie(GunType::Normal, trunk->transform(), nullptr, 0, false, at, at, from, 0.0f);
            return kill ? z->isDead() : !z->isDead();
        }
        return false;
    }
};

void BM_HitAndKillAllocations(benchmark::State& state)
{
    constexpr double kFrame = 1.0 / 60.0;
    for (auto _ : state) {
        Folder folder;
        app::ProgramOptions options = SessionOptions(HitProbe::End() * 3, kFrame, 1, folder);
        platform::HeadlessMoviePlayer films;
        platform::ScopedMoviePlayer useFilms(films);
        std::FILE* out = std::fopen("/dev/null", "w");
        auto front = std::make_unique<CrowdFrontEnd>(options.frames, HitProbe::End(), kFrame);
        CrowdFrontEnd* crowd = front.get();
        HitProbe probe;
        crowd->beforeTimedFrame = [&probe](int64_t frame) { probe.BeforeFrame(frame); };
        app::Program program(std::move(options), out, out);
        program.SetBoot([](app::EngineContext& context) { app::BootGame(context); });
        program.Run(std::make_unique<Borrowed>(*crowd));
        std::fclose(out);
        const std::vector<double> hits =
            HitProbe::Differences(crowd->allocations, HitProbe::HitsStart(), HitProbe::kHitSpan);
        const std::vector<double> kills =
            HitProbe::Differences(crowd->allocations, HitProbe::KillsStart(), HitProbe::kKillSpan);
        if (probe.hitsMade < HitProbe::kProbes || probe.killsMade < HitProbe::kProbes || hits.empty() ||
            kills.empty()) {
            state.SkipWithError("the battle did not last through every hit and kill");
            return;
        }
        state.counters["allocs_per_hit"] = Quantile(hits, 50);
        state.counters["allocs_per_kill"] = Quantile(kills, 50);
        // The quiet frames' own allocations, beside the differences they were taken from.
        state.counters["allocs_quiet_frame"] = Quantile(std::vector<double>(crowd->allocations.begin() +
                                                                                HitProbe::HitsStart(),
                                                                            crowd->allocations.end()),
                                                        50);
    }
}
BENCHMARK(BM_HitAndKillAllocations)->Unit(benchmark::kSecond)->Iterations(1);

// Start-up to the world map, as a player opens the game: the program's set-up, the splash
// scene, the logos, the splash menu's Play and the data-policy notice, the boot loading, until the
// map's state is entered. A fresh install (no data folder yet) and a returning player (the folder
// the first run left) are timed apart, in wall-clock seconds.
class UntilMapFrontEnd final : public app::FrontEnd
{
public:
    const char* name() const override { return "bench"; }
    std::optional<double> NextFrame(double) override
    {
        if (reached || played_ >= 60 * 60)
            return std::nullopt;
        ++played_;
        return 1.0 / 60.0;
    }
    void CollectInput(double, app::FrameInput&) override {}
    void EndFrame() override
    {
        const KSystem* system = KSystem::instance();
        if (!reached && system && system->gameCurState() == GameState::GAME_STATE_MAP) {
            reached = true;
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
        }
    }

    Clock::time_point start;
    bool reached = false;
    double seconds = 0.0;

private:
    int64_t played_ = 0;
};

double BootToMap(const Folder& folder, bool withServer = false)
{
    app::ProgramOptions options = SessionOptions(60 * 60, 1.0 / 60.0, 1, folder);
    // With the local server peer started inside the program, as a player's default run: its
    // certificate, the TLS set-ups and every answer the start-up waits for are timed too.
    options.offline = !withServer;
    platform::HeadlessMoviePlayer films;
    platform::ScopedMoviePlayer useFilms(films);
    std::FILE* out = std::fopen("/dev/null", "w");
    UntilMapFrontEnd front;
    front.start = Clock::now();
    {
        app::Program program(std::move(options), out, out);
        program.SetBoot([](app::EngineContext& context) { app::BootGame(context); });
        program.Run(std::make_unique<Borrowed>(front));
    }
    std::fclose(out);
    return front.reached ? front.seconds : -1.0;
}

void BM_BootToMap(benchmark::State& state)
{
    std::vector<double> fresh, returning;
    for (auto _ : state) {
        Folder folder;
        fresh.push_back(BootToMap(folder));
        returning.push_back(BootToMap(folder));
        if (fresh.back() < 0.0 || returning.back() < 0.0) {
            state.SkipWithError("the start-up did not reach the map");
            return;
        }
    }
    state.counters["fresh_s"] = Quantile(fresh, 50);
    state.counters["returning_s"] = Quantile(returning, 50);
}
BENCHMARK(BM_BootToMap)->Unit(benchmark::kSecond)->Iterations(5);

void BM_BootToMapWithServer(benchmark::State& state)
{
    std::vector<double> fresh, returning;
    for (auto _ : state) {
        Folder folder;
        fresh.push_back(BootToMap(folder, true));
        returning.push_back(BootToMap(folder, true));
        if (fresh.back() < 0.0 || returning.back() < 0.0) {
            state.SkipWithError("the start-up did not reach the map");
            return;
        }
    }
    state.counters["fresh_ms"] = Quantile(fresh, 50) * 1000.0;
    state.counters["returning_ms"] = Quantile(returning, 50) * 1000.0;
}
BENCHMARK(BM_BootToMapWithServer)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
