// The window's options and the window's end: closing it ends the run as a phone's
// home-and-kill does. The window opens on SDL's dummy driver, so no display is needed.
#include "app/CommandLine.h"
#include "app/Program.h"

#include "engine/core/Core.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

namespace app {
namespace {

// Checks how the command line becomes ProgramOptions, then how a windowed run ends when its window
// is closed. The option tests pass argument lists through Parse and judge the returned action, the
// filled options and the message. The run test fills ProgramOptions by hand and boots a world
// holding a LifeCycleLog and a frame hook. The hook queues SDL's quit event, Run returns, and only
// then are the log, the printed text and the data folder examined.
CommandLineResult Parse(std::vector<const char*> args, ProgramOptions& options)
{
    // The list is a copy, so putting the program name in front leaves the caller's own intact: the
    // loop over bad lists still finds the option in args[0] afterwards.
    args.insert(args.begin(), "standpoint");
    return ParseCommandLine(static_cast<int>(args.size()), args.data(), options);
}

// Writes down the life-cycle calls its object gets, in order.
struct LifeCycleLog : engine::Component
{
    // Borrowed, and used unchecked by both handlers: set it before the first life-cycle call, and
    // let the vector outlive the Program.
    std::vector<std::string>* log = nullptr;
    void OnAppPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
    void OnAppQuit() override { log->push_back("quit"); }
};

TEST(WindowOptions, AreReadAndBadOnesRefused)
{
    ProgramOptions options;
    ASSERT_EQ(Parse({"--window", "--size", "800x480", "--screenshot-every", "2.5", "shots"}, options).action,
              CommandLineResult::Action::Run);
    EXPECT_TRUE(options.window);
    EXPECT_EQ(options.screenWidth, 800);
    EXPECT_EQ(options.screenHeight, 480);
    EXPECT_DOUBLE_EQ(options.screenshotSeconds, 2.5);
    EXPECT_EQ(options.screenshotDir, "shots");
    EXPECT_EQ(options.frames, INT64_MAX); // until the window is closed
    EXPECT_FALSE(options.fixedFrameTime);

    ProgramOptions counted;
    ASSERT_EQ(Parse({"--window", "--frames", "90", "--dt", "0.02"}, counted).action, CommandLineResult::Action::Run);
    EXPECT_EQ(counted.frames, 90);
    EXPECT_TRUE(counted.fixedFrameTime);

    ProgramOptions defaults;
    ASSERT_EQ(Parse({}, defaults).action, CommandLineResult::Action::Run);
    EXPECT_FALSE(defaults.window);
    EXPECT_EQ(defaults.screenWidth, 1280);
    EXPECT_EQ(defaults.screenHeight, 720);
    EXPECT_EQ(defaults.screenshotSeconds, 0.0);

    // Each list starts with the option at fault, because the loop looks for args[0] in the
    // message. "nan" needs its own case: every ordered comparison with it is false, so a plain
    // "not above zero" test written as <= 0 would let it through.
    const std::vector<std::vector<const char*>> bad = {
        {"--size", "1280"},
        {"--size", "1280x"},
        {"--size", "x720"},
        {"--size", "63x720"},
        {"--size", "1280x9000"},
        {"--size", "12a0x720"},
        {"--size", "-1280x720"},
        {"--screenshot-every", "1"},
        {"--screenshot-every", "0", "shots"},
        {"--screenshot-every", "nan", "shots"},
        {"--screenshot-every", "1", ""},
    };
    for (const auto& args : bad) {
        ProgramOptions o;
        const CommandLineResult result = Parse(args, o);
        EXPECT_EQ(result.action, CommandLineResult::Action::Fail) << args[0] << " " << args[1];
        EXPECT_NE(result.message.find(args[0]), std::string::npos) << result.message;
    }
}

TEST(WindowOptions, TheScreenIsALandscapePhoneOrTabletFrom4By3To12By5)
{
    // Both limits are inclusive and one pixel decides: 1199 * 3 = 3597 falls short of 900 * 4 =
    // 3600, while 2401 * 5 = 12005 exceeds 1000 * 12 = 12000.
    const struct
    {
        const char* size;
        bool taken;
    } cases[] = {
        {"1200x900", true},   // a 4:3 tablet
        {"1199x900", false},  // narrower than any
        {"2400x1000", true},  // 12:5, as wide as the world map's picture reaches
        {"2401x1000", false}, // wider than that
        {"900x900", false},
    };
    for (const auto& c : cases) {
        ProgramOptions options;
        const CommandLineResult result = Parse({"--size", c.size}, options);
        EXPECT_EQ(result.action == CommandLineResult::Action::Run, c.taken) << c.size << ": " << result.message;
        // A refusal must be about the shape, not some other complaint about the size.
        if (!c.taken) {
            EXPECT_NE(result.message.find("landscape"), std::string::npos) << result.message;
        }
    }

    ProgramOptions portrait;
    const CommandLineResult turned = Parse({"--size", "720x1280"}, portrait);
    ASSERT_EQ(turned.action, CommandLineResult::Action::Fail);
    EXPECT_NE(turned.message.find("did you mean 1280x720?"), std::string::npos) << turned.message;
}

TEST(WindowRun, ClosingTheWindowSendsTheGameToTheBackgroundThenQuitsIt)
{
    // SDL reads the drivers from the environment when it starts its subsystems, so these come
    // before the Program runs; the 1 replaces a value already set.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("sp_window_close_" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id could already hold settings.db and
    // satisfy the check at the end.
    std::filesystem::remove_all(folder);

    ProgramOptions options;
    options.window = true;
    // Far more than the five frames expected, so reaching this limit cannot pass for the window
    // being closed.
    options.frames = 1000;
    options.frameSeconds = 0.05;
    options.fixedFrameTime = true;
    options.seed = 1;
    options.screenWidth = 320;
    options.screenHeight = 180;
    options.dataDir = folder.string();
    std::vector<std::string> log;
    std::FILE* out = std::tmpfile();
    Program program(options, out, out);
    program.SetBoot([&log](EngineContext& context) {
        engine::World& world = context.world;
        world.CreateObject("Game")->AddComponent<LifeCycleLog>()->log = &log;
        // The player closes the window during the 5th frame.
        world.AddHook(engine::World::Phase::FrameStart, [&world] {
            // Equality rather than >= queues the event for one frame count only.
            if (world.clock().FrameCount() == 5) {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
            }
        });
    });
    EXPECT_EQ(program.Run(), 0);
    // Run wrote through this same stream, so it must be repositioned before reading; only the
    // first 4096 bytes are then looked at.
    std::rewind(out);
    std::string printed(4096, '\0');
    printed.resize(std::fread(printed.data(), 1, printed.size(), out));
    std::fclose(out);

    EXPECT_NE(printed.find("window run"), std::string::npos) << printed;
    // Seen at the start of the next frame: five frames ran, then the game went to the
    // background (where it saves) and quit.
    EXPECT_NE(printed.find("frames 5, simulated 0.250 s"), std::string::npos) << printed;
    // Comparing the whole list also rules out a "resume" in between, a second "quit" or the
    // reverse order.
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "quit"}));
    EXPECT_TRUE(std::filesystem::exists(folder / "settings.db"));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace app
