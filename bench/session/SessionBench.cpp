// The unattended session as the program plays it: a new player's start-up, the tutorial and ten
// battles, run as fast as the frames go, measured as a multiple of the time it simulates; and
// the battle's frame step (zombies, the HUD, the shots and effects) timed on the frames of those
// battles in which at least twenty zombies were up.
#include <benchmark/benchmark.h>

#include "app/Boot.h"
#include "app/FrontEnd.h"
#include "app/Program.h"

#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/enemies/ZombiePoolManager.h"
#include "platform/movie/MoviePlayer.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Runs frames of a fixed length until the session ends (or the cap), timing each frame's step.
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
        start_ = Clock::now();
        return frameSeconds_;
    }
    void CollectInput(double, app::FrameInput&) override {}
    void EndFrame() override
    {
        const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
        KSystem* system = KSystem::instance();
        ZombiePoolManager* pool = system ? ZombiePoolManager::Current() : nullptr;
        if (system && pool && system->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE &&
            pool->NumOfActiveZombie() >= 20) {
            crowdFrames += 1;
            crowdSeconds += seconds;
        }
    }

    int64_t crowdFrames = 0;
    double crowdSeconds = 0.0;

private:
    int64_t frames_;
    double frameSeconds_;
    int64_t played_ = 0;
    Clock::time_point start_;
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

void BM_WholeSession(benchmark::State& state)
{
    constexpr double kFrame = 1.0 / 60.0;
    double simulated = 0.0, wall = 0.0;
    int64_t crowdFrames = 0;
    double crowdSeconds = 0.0;
    for (auto _ : state) {
        Folder folder;
        app::ProgramOptions options;
        options.frames = 60 * 60 * 60; // an hour of play at most
        options.frameSeconds = kFrame;
        options.seed = 7;
        options.battles = 10;
        options.dataDir = folder.path.string();
        options.logLevel = engine::LogLevel::Error;
        platform::HeadlessMoviePlayer films;
        platform::ScopedMoviePlayer useFilms(films);
        std::FILE* out = std::fopen("/dev/null", "w");
        auto front = std::make_unique<TimingFrontEnd>(options.frames, kFrame);
        TimingFrontEnd* timing = front.get();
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
        crowdFrames += timing->crowdFrames;
        crowdSeconds += timing->crowdSeconds;
        std::fclose(out);
    }
    state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
    state.counters["times_real_time"] = wall > 0.0 ? simulated / wall : 0.0;
    state.counters["crowd_frames"] = static_cast<double>(crowdFrames);
    state.counters["crowd_frame_ms"] = crowdFrames > 0 ? crowdSeconds * 1000.0 / static_cast<double>(crowdFrames) : 0.0;
}
BENCHMARK(BM_WholeSession)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
