/*
 * Checks the program's outer layer from two sides: the pure parts that read arguments, input
 * scripts and the data folder's place, and whole runs of the program in this process. The parser
 * tests call one function with text and compare the result or the start of the error message. The
 * run tests go through a fixture that gives each test a temporary folder, prints into temporary
 * files and returns the text, so most checks are searches in that text. A test may pass its own
 * boot function to look at or change the engine's context while the run is on. Runs of one test
 * that share a data folder see the settings the earlier run saved, and process-wide game state has
 * to be put back by the test that changed it.
 */
#include "app/Program.h"
#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/FrontEnd.h"
#include "app/InputScript.h"

#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "game/core/KSystem.h"
#include "game/dev/FastLogin.h"
#include "game/profile/EventStatics.h"
#include "game/server/NetworkInfos.h"
#include "game/server/ServerConfigManager.h"
#include "game/tutorial/KTutorialManager.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/kvstore/SqliteKeyValueStore.h"
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include "tests/engine/net/SilentServer.h"

#include <chrono>

#include "SourcePaths.h"
#include "peer/LocalServerPeer.h"
#include <cstdio>
#include <filesystem>
#include <unistd.h>
#include <utility>
#include <vector>

namespace app {
namespace {

// Takes the arguments by value because it puts the program's name in front. An empty list
// therefore still reaches the parser as one argument, as a start without options would.
CommandLineResult Parse(std::vector<const char*> args, ProgramOptions& options)
{
    // The parser counts as main does, with the program's name at index 0. Without this entry the
    // first option would sit in the name's place.
    args.insert(args.begin(), "standpoint");
    return ParseCommandLine(static_cast<int>(args.size()), args.data(), options);
}

TEST(CommandLine, ReadsEveryOption)
{
    ProgramOptions options;
    // The seed is 2^64 - 1, the largest unsigned 64-bit number, so a parser that went through a
    // signed or floating type would not give it back. The date is a 29 February in a leap year,
    // which a fixed 28-day check would refuse.
    const auto result = Parse({"--frames", "120", "--dt", "0.02", "--seed", "18446744073709551615", "--data-dir",
                               "saves/x", "--input", "in.txt", "--log-level", "warning", "--ip-country", "VN",
                               "--ad-network", "unreliable", "--date", "2028-02-29", "--player-kind", "small-spender",
                               "--services", "slow"},
                              options);
    ASSERT_EQ(result.action, CommandLineResult::Action::Run) << result.message;
    EXPECT_EQ(options.frames, 120);
    EXPECT_DOUBLE_EQ(options.frameSeconds, 0.02);
    EXPECT_EQ(options.seed, UINT64_MAX);
    EXPECT_EQ(options.dataDir, "saves/x");
    EXPECT_EQ(options.inputFile, "in.txt");
    EXPECT_EQ(options.logLevel, engine::LogLevel::Warning);
    EXPECT_EQ(options.ipCountry, "VN");
    EXPECT_EQ(options.adNetwork, "unreliable");
    EXPECT_EQ(options.startDate, (std::array<int, 3>{2028, 2, 29}));
    EXPECT_EQ(options.playerKind, "small-spender");
    EXPECT_EQ(options.services, "slow");

    ProgramOptions defaults;
    // A second, untouched options object: the values checked on it are the ones a start without
    // arguments gets, free of what the full command line above set.
    ASSERT_EQ(Parse({}, defaults).action, CommandLineResult::Action::Run);
    // An unattended session of a first day's 10 battles, played on up to 16: ten simulated
    // minutes for the tutorial and for each of those 16 battles.
    EXPECT_EQ(defaults.battles, 10);
    EXPECT_EQ(defaults.frames, 17 * 600 * 60);
    EXPECT_FALSE(defaults.startDate.has_value());
    EXPECT_TRUE(defaults.playerKind.empty());
    EXPECT_TRUE(defaults.sessionCapped);
    EXPECT_FALSE(options.sessionCapped); // --frames gave the cap
    // With this frame length the cap above comes to 17 x 600 s x 60 frames a second = 612000
    // frames. The cap is simulated time, so another --dt changes the frame count.
    EXPECT_DOUBLE_EQ(defaults.frameSeconds, 1.0 / 60.0);
    EXPECT_FALSE(defaults.seed.has_value());
    EXPECT_EQ(defaults.ipCountry, "US"); // the phone's own country
    ProgramOptions unanswered, online, offline;
    // The word "none" is the way to ask for no country; an empty argument is refused in the
    // bad-argument cases further down.
    ASSERT_EQ(Parse({"--ip-country", "none"}, unanswered).action, CommandLineResult::Action::Run);
    EXPECT_TRUE(unanswered.ipCountry.empty());
    ASSERT_EQ(Parse({"--online"}, online).action, CommandLineResult::Action::Run);
    EXPECT_TRUE(online.ipCountry.empty()); // the look-up goes out
    ASSERT_EQ(Parse({"--offline"}, offline).action, CommandLineResult::Action::Run);
    EXPECT_TRUE(offline.ipCountry.empty());
    EXPECT_EQ(defaults.adNetwork, "reliable");
    EXPECT_EQ(defaults.services, "reliable");

    ProgramOptions oneBattle;
    ASSERT_EQ(Parse({"--battles", "1", "--dt", "0.1"}, oneBattle).action, CommandLineResult::Action::Run);
    EXPECT_EQ(oneBattle.frames, 12000); // (1 + 1) x 600 s in frames of 0.1 s
    // Giving --battles is remembered apart from the number. An asked count sizes the cap by itself
    // (1 battle gives 2 x 600 s), while the default of 10 leaves room for 16.
    EXPECT_TRUE(oneBattle.battlesAsked);
    EXPECT_FALSE(defaults.battlesAsked);

    // The analytics file: the data folder's by default, another, or none.
    EXPECT_TRUE(defaults.analyticsFile.empty());
    EXPECT_FALSE(defaults.analyticsOff);
    ProgramOptions named;
    ASSERT_EQ(Parse({"--analytics", "run/events.jsonl"}, named).action, CommandLineResult::Action::Run);
    EXPECT_EQ(named.analyticsFile, "run/events.jsonl");
    ProgramOptions off;
    ASSERT_EQ(Parse({"--analytics", "off"}, off).action, CommandLineResult::Action::Run);
    EXPECT_TRUE(off.analyticsOff);
    EXPECT_TRUE(off.analyticsFile.empty());

    ProgramOptions help;
    const auto asked = Parse({"--help"}, help);
    // Help is neither a run nor a failure: the caller gets its own action, with the text to print
    // in the message.
    EXPECT_EQ(asked.action, CommandLineResult::Action::Exit);
    EXPECT_NE(asked.message.find("tap-name BtnPlay"), std::string::npos);
}

// What a message quotes of outside text reaches the terminal without a control byte of its own.
TEST(CommandLine, QuotedOutsideTextShowsItsControlBytesEscaped)
{
    struct Case
    {
        std::string_view text;
        std::string_view shown;
    };
    // Tabs, newlines and whole UTF-8 characters pass as they are; other control bytes become \x
    // and two hex digits. The NUL case needs its length of 12 spelled out, since a plain literal
    // would end at the NUL. C2 9B is well-formed UTF-8 but encodes a control character, so both
    // its bytes are escaped, as are a lone continuation byte, a sequence cut short and an overlong
    // form.
    for (const Case& c : {Case{"plain text, tabs\tand\nlines", "plain text, tabs\tand\nlines"},
                          Case{"\x1b[31mred\x07", "\\x1b[31mred\\x07"},
                          Case{std::string_view("nul\0cr\r del\x7f", 12), "nul\\x00cr\\x0d del\\x7f"},
                          Case{"z\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "z\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
                          Case{"csi \xc2\x9b lone \x9b cut \xe2\x82", "csi \\xc2\\x9b lone \\x9b cut \\xe2\\x82"},
                          Case{"overlong \xc0\xaf", "overlong \\xc0\\xaf"}}) {
        EXPECT_EQ(PrintableText(c.text), c.shown) << c.shown;
    }
}

TEST(CommandLine, BadArgumentsFailWithAMessageNamingTheOption)
{
    // Each row breaks one rule: trailing letters after a number, a sign where none is allowed, a
    // seed beyond 64 bits, a frame length that is zero, negative, infinite or too long, names in
    // the wrong letter case, empty values, an option without its value, and a word that belongs to
    // no option.
    const std::vector<std::vector<const char*>> bad = {
        {"--frames", "ten"},
        {"--frames", "-5"},
        {"--frames", "5x"},
        {"--dt", "0"},
        {"--dt", "-0.1"},
        {"--dt", "inf"},
        {"--dt", "11"},
        {"--seed", "-1"},
        {"--seed", "99999999999999999999"},
        {"--log-level", "Info"},
        {"--data-dir", ""},
        {"--analytics", ""},
        {"--ip-country", "vn"},
        {"--ip-country", "VNM"},
        {"--ip-country", ""},
        {"--ad-network", "flaky"},
        {"--ad-network", ""},
        {"--services", "flaky"},
        {"--services", "Slow"},
        {"--whatever"},
        {"--frames"},
        {"stray"},
    };
    for (const auto& args : bad) {
        ProgramOptions options;
        const auto result = Parse(args, options);
        EXPECT_EQ(result.action, CommandLineResult::Action::Fail) << args[0];
        EXPECT_FALSE(result.message.empty());
        // Only rows with an option and a value must have the option quoted in the message. The
        // single-word rows at the end of the list need just some message.
        if (std::string_view(args[0]).starts_with("--") && args.size() == 2) {
            EXPECT_NE(result.message.find(args[0]), std::string::npos) << result.message;
        }
    }
}

TEST(InputScript, ParsesEventsAndSkipsCommentsAndBlankLines)
{
    std::vector<ScriptEvent> events;
    std::string error;
    // One script packs the forms the parser has to accept: a comment line, a CRLF ending, an empty
    // line, a leading space, a tab between words and a comment after a command. The empty braces
    // leave the screen at its default size.
    ASSERT_TRUE(ParseInputScript("# start\n0.5 tap 640 360\r\n\n 1\tkey Escape # back\n2.0 tap-name BtnPlay\n", {},
                                 events, error))
        << error;
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, ScriptEvent::Kind::Tap);
    EXPECT_DOUBLE_EQ(events[0].time, 0.5);
    EXPECT_EQ(events[0].x, 640.0f);
    EXPECT_EQ(events[0].y, 360.0f);
    EXPECT_EQ(events[0].line, 2);
    EXPECT_EQ(events[1].kind, ScriptEvent::Kind::Key);
    EXPECT_EQ(events[1].name, "Escape");
    EXPECT_EQ(events[1].line, 4);
    EXPECT_EQ(events[2].kind, ScriptEvent::Kind::TapName);
    EXPECT_EQ(events[2].name, "BtnPlay");
    // The description prints the time with three decimals whatever the script wrote, so "0.5"
    // comes back as "0.500". The run's output uses the same form.
    EXPECT_EQ(DescribeScriptEvent(events[0]), "0.500 tap 640 360");
}

TEST(InputScript, BadLinesNameTheirLineNumber)
{
    struct Case
    {
        const char* script;
        // Only the beginning of the message, compared with starts_with, so the wording after it
        // may change without touching the table.
        const char* expected;
    };
    const Case cases[] = {
        {"0.5 tap 1 2\n\n1.0 tapp 10 10\n", "line 3: unknown command \"tapp\""},
        {"x tap 1 2\n", "line 1: \"x\" is not a time"},
        {"-1 tap 1 2\n", "line 1: \"-1\" is not a time"},
        {"nan key Escape\n", "line 1: \"nan\" is not a time"},
        {"1.0 key Escape\n0.5 key Escape\n", "line 2: time 0.5 is before"},
        {"0.5\n", "line 1: a command"},
        {"0.5 tap 1\n", "line 1: tap takes two numbers"},
        {"0.5 tap 1 y\n", "line 1: tap needs two pixel positions"},
        {"0.5 tap -1 2\n", "line 1: tap needs two pixel positions"},
        // Off the 1280x720 screen, or no finite number (1e39 is finite but no float).
        {"0.5 tap 0 0\n0.6 tap 1280 10\n", "line 2: tap needs two pixel positions on the 1280x720 screen"},
        {"0.5 tap 10 720\n", "line 1: tap needs two pixel positions on the 1280x720 screen"},
        {"0.5 tap 1e39 10\n", "line 1: tap needs two pixel positions"},
        {"0.5 tap inf 10\n", "line 1: tap needs two pixel positions"},
        {"0.5 tap 10 nan\n", "line 1: tap needs two pixel positions"},
        {"0.5 key Esc\n", "line 1: unknown key \"Esc\""},
        {"0.5 key\n", "line 1: key takes one key name"},
        {"0.5 tap-name Btn Play\n", "line 1: tap-name takes one object name"},
    };
    for (const Case& c : cases) {
        // Starts with one event so that a parser that cleared or appended before it failed would
        // show up in the size check below.
        std::vector<ScriptEvent> events{ScriptEvent{}};
        std::string error;
        EXPECT_FALSE(ParseInputScript(c.script, {}, events, error)) << c.script;
        EXPECT_TRUE(error.starts_with(c.expected)) << c.script << " -> " << error;
        EXPECT_EQ(events.size(), 1u); // untouched on failure
    }
}

TEST(InputScript, TapsLieOnTheGivenScreen)
{
    std::vector<ScriptEvent> events;
    std::string error;
    // Positions may be fractions and the upper edge is excluded: 1279.5 is on a screen 1280 wide,
    // while 1280 itself is refused in the table above.
    EXPECT_TRUE(ParseInputScript("0.5 tap 1279.5 719\n", {}, events, error)) << error;
    EXPECT_TRUE(ParseInputScript("0.5 tap 2000 1000\n", {2400, 1080}, events, error)) << error;
    // The same tap that fits 2400x1080 fails here because x = 2000 lies past 1920. The message
    // must name the size that was passed in, not the default one.
    EXPECT_FALSE(ParseInputScript("0.5 tap 2000 1000\n", {1920, 1080}, events, error));
    EXPECT_TRUE(error.starts_with("line 1: tap needs two pixel positions on the 1920x1080 screen")) << error;
}

TEST(InputScript, ScriptFilesAreReadUpToALimit)
{
    std::string text, error;
    const std::string fixture = SP_FIXTURES_DIR "/../app/fixtures/input.txt";
    ASSERT_TRUE(ReadInputScriptFile(fixture, text, error)) << error;
    EXPECT_TRUE(text.starts_with("# A short scripted session"));
    // The limit checks below use the fixture's real length, so the file can be edited without
    // changing a number here.
    const std::size_t size = text.size();

    // Exactly at the limit still reads; a byte past it is refused.
    text.clear();
    EXPECT_TRUE(ReadInputScriptFile(fixture, text, error, size)) << error;
    EXPECT_EQ(text.size(), size);
    // A marker value: a refused read must leave the caller's text alone, even though part of the
    // file may have been read by then.
    text = "kept";
    EXPECT_FALSE(ReadInputScriptFile(fixture, text, error, size - 1));
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
    EXPECT_EQ(text, "kept");

    // An endless source ends at the limit instead of filling memory.
    EXPECT_FALSE(ReadInputScriptFile("/dev/zero", text, error));
    // The default limit is 4 x 1024 x 1024 = 4194304 bytes. A device has no length to ask for
    // beforehand, so the limit has to hold while the bytes are being read.
    EXPECT_EQ(error, "cannot read /dev/zero: it is larger than 4194304 bytes, too large for an input script");
}

TEST(DataFolder, OptionThenXdgThenHome)
{
    std::filesystem::path folder;
    std::string error;
    // The arguments are the --data-dir value, XDG_DATA_HOME and HOME, in order of preference. The
    // option's folder is used exactly as given; the two others get the program's own subfolder
    // added.
    ASSERT_TRUE(ResolveDataFolder("/given", "/xdg", "/home/p", folder, error));
    EXPECT_EQ(folder, "/given");
    ASSERT_TRUE(ResolveDataFolder("", "/xdg", "/home/p", folder, error));
    EXPECT_EQ(folder, "/xdg/standpoint");
    // Empty or relative XDG_DATA_HOME is ignored.
    ASSERT_TRUE(ResolveDataFolder("", "relative", "/home/p", folder, error));
    EXPECT_EQ(folder, "/home/p/.local/share/standpoint");
    ASSERT_TRUE(ResolveDataFolder("", "", "/home/p", folder, error));
    EXPECT_EQ(folder, "/home/p/.local/share/standpoint");
    // Null stands for a variable that is not set, as getenv reports it. With nothing to build on
    // the call fails, and the error points the player to the option that helps.
    EXPECT_FALSE(ResolveDataFolder("", nullptr, nullptr, folder, error));
    EXPECT_NE(error.find("--data-dir"), std::string::npos);
}

TEST(HeadlessFrontEnd, RunsItsFramesAndPlaysEventsInTheFrameThatStartsAtTheirTime)
{
    // The first event keeps the defaults of its type apart from the time, which makes it a tap at
    // (0, 0). Times are in ascending order, as the script parser demands.
    std::vector<ScriptEvent> script(4);
    script[0].time = 0.0; // a tap at (0, 0)
    script[1].time = 0.5;
    script[1].kind = ScriptEvent::Kind::Key;
    script[1].key = engine::KeyCode::Escape;
    script[1].name = "Escape";
    script[2].time = 0.5;
    script[2].kind = ScriptEvent::Kind::TapName;
    script[2].name = "BtnPlay";
    script[3].time = 0.5 + 1e-3;
    // 31 frames are numbered 0 to 30, so the last one starts at 30/60 = 0.5 s, exactly when the
    // second and third events are due.
    HeadlessFrontEnd frontEnd(31, 1.0 / 60.0, script);
    engine::InputQueue queue;
    double time = 0.0;
    std::vector<std::pair<int, std::string>> played;
    int frame = 0;
    // The caller owns the time: it asks for the frame's length, collects the input due at the
    // frame's start and only then adds the length. Adding it first would play every event one
    // frame early.
    while (auto dt = frontEnd.NextFrame(time)) {
        // A new input record for each frame, so its two lists hold this frame's events alone. The
        // queue inside is shared by all frames.
        FrameInput input{queue, {}, {}};
        frontEnd.CollectInput(time, input);
        for (const std::string& line : input.played)
            played.emplace_back(frame, line);
        // A tap by name is handed over as a name instead of going through the played lines,
        // because the front end has no scene in which to find the object. That is why the expected
        // list has the bare "BtnPlay".
        for (const auto& tap : input.tapsByName)
            played.emplace_back(frame, tap.name);
        // Emptied on every frame, not only on the one checked: the tap of frame 0 would otherwise
        // still be first in the queue when frame 30 looks for the Escape press.
        const auto events = queue.TakeAll();
        if (frame == 30) {
            ASSERT_FALSE(events.empty());
            EXPECT_EQ(events[0].type, engine::InputEvent::Type::KeyDown);
            EXPECT_EQ(events[0].key, engine::KeyCode::Escape);
        }
        time += *dt;
        ++frame;
    }
    EXPECT_EQ(frame, 31);
    // 0.5 s is the start of frame 30 (30 x 1/60 s, summed); 0.501 s would be due in frame 31,
    // which is not run, so it is left over.
    const std::vector<std::pair<int, std::string>> expected = {
        {0, "0.000 tap 0 0"}, {30, "0.500 key Escape"}, {30, "BtnPlay"}};
    EXPECT_EQ(played, expected);
    EXPECT_EQ(frontEnd.pendingEvents(), 1u);
}

// Gives each test a temporary folder of its own and removes it afterwards. Runs within one test
// can share that folder, which is how a returning player is played.
class ProgramRun : public ::testing::Test
{
protected:
    ProgramRun()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "sp-app-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters in the string itself, so the
        // pattern has to be a modifiable local. If it fails, the folder stays an empty path.
        folder = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~ProgramRun() override
    {
        // The overload with an error code does not throw; an exception leaving a destructor would
        // end the whole test process.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // Runs the program and returns what it printed.
    std::string Run(ProgramOptions options, int& status, std::function<void(EngineContext&)> boot = {})
    {
        // Temporary files vanish when they are closed. Output and errors go to separate files, so
        // the returned text holds all of the output first and then all of the errors, not the
        // order in which they were printed across the two.
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        Program program(std::move(options), out, err);
        // Without a boot function the program keeps its own, which starts the game. Tests that
        // pass one replace it.
        if (boot)
            program.SetBoot(std::move(boot));
        status = program.Run();
        std::string text;
        for (std::FILE* file : {out, err}) {
            // The program left the position at the end of what it wrote. Going back to the start
            // is also what the C library requires between writing and reading the same stream.
            std::rewind(file);
            char buffer[512];
            std::size_t count;
            while ((count = std::fread(buffer, 1, sizeof(buffer), file)) > 0)
                text.append(buffer, count);
            std::fclose(file);
        }
        return text;
    }
    std::filesystem::path folder;
};

TEST_F(ProgramRun, RunsTheFramesCreatesTheDataFolderAndSavesTheSettings)
{
    ProgramOptions options;
    options.frames = 60;
    options.frameSeconds = 0.05;
    options.seed = 7;
    // Neither of the two inner folders exists yet, so the run has to create the whole path and not
    // just its last part.
    options.dataDir = (folder / "nested" / "data").string();
    int status = -1;
    const std::string printed = Run(options, status);
    EXPECT_EQ(status, 0) << printed;
    EXPECT_NE(printed.find("seed 7"), std::string::npos) << printed;
    EXPECT_NE(printed.find("frames 60, simulated 3.000 s"), std::string::npos) << printed;
    EXPECT_TRUE(std::filesystem::exists(folder / "nested" / "data" / "settings.db"));
    // The run's services are gone again afterwards.
    EXPECT_EQ(dynamic_cast<engine::SqliteKeyValueStore*>(&engine::KeyValueStore::Current()), nullptr);
}

TEST_F(ProgramRun, ReportsScenesInputAndAQuitByTheGame)
{
    const auto script = folder / "input.txt";
    {
        std::FILE* file = std::fopen(script.c_str(), "w");
        ASSERT_NE(file, nullptr);
        // The third event never plays: the game quits at 1 s, and that event is the one counted as
        // left over. The second names an object that does not exist, which must be reported
        // without stopping the run.
        std::fputs("0.05 key Escape\n0.1 tap-name Nobody\n5.0 tap 1 1\n", file);
        // Closed before the run starts, because the text may still be in the stream's buffer until
        // then and the program reads the file by its path.
        std::fclose(file);
    }
    ProgramOptions options;
    options.frames = 600;
    options.frameSeconds = 0.05;
    options.seed = 3;
    options.dataDir = folder.string();
    options.inputFile = script.string();
    int status = -1;
    const std::string printed = Run(options, status, [](EngineContext& context) {
        engine::World& world = context.world;
        // The world begins with an untitled scene numbered -1. Replacing it produces the unload
        // and load lines at the top of the expected text.
        world.ReplaceLoadedScenes(world.CreateScene(1, "Splash"));
        // The game quits in its 20th frame (after 1 s).
        world.AddHook(engine::World::Phase::FrameStart, [&world] {
            // Well short of the 600 frames allowed, so the end can only come from the game. The
            // quitting frame still counts: 20 x 0.05 s = 1.000 s.
            if (world.clock().FrameCount() == 20)
                world.Quit();
        });
    });
    EXPECT_EQ(status, 0) << printed;
    // One string with its line breaks, so the four lines must follow each other directly; anything
    // printed between them fails the check.
    const std::string expected = "scene -1 \"Untitled\" unloaded\n"
                                 "scene 1 \"Splash\" loaded\n"
                                 "input 0.050 key Escape\n"
                                 "input 0.100 tap-name Nobody: nothing to tap";
    EXPECT_NE(printed.find(expected), std::string::npos) << printed;
    EXPECT_NE(printed.find("the game quit\nframes 20, simulated 1.000 s\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("input: 1 events after the last frame were not played"), std::string::npos) << printed;
}

// The phone put away between two frames: the wall clock moves on by the time away before the next
// frame; the frames' own clocks (their real time since start-up) see none of it.
TEST_F(ProgramRun, TimeAwayMovesTheWallClockBeforeTheNextFrameAndNotTheFrames)
{
    ProgramOptions options;
    options.frames = 5;
    options.frameSeconds = 0.5;
    options.seed = 1;
    options.offline = true;
    options.dataDir = folder.string();
    constexpr double kAway = 8 * 3600.0;
    std::vector<std::pair<int64_t, double>> seen; // the wall clock's ticks and the real time, after each frame
    int status = -1;
    const std::string printed = Run(options, status, [&seen](EngineContext& context) {
        context.frameEnded.push_back([&context, &seen] {
            seen.emplace_back(engine::Clock::UtcNow().Ticks(), context.world.clock().RealtimeSinceStartup());
            // The first entry is taken after the boot, so the third one is frame 2. The time away
            // set here must show up in the step to the next entry and in no other.
            if (seen.size() == 3)
                context.timeAway = kAway; // after frame 2
        });
    });
    EXPECT_EQ(status, 0) << printed;
    // Stops the test when the count is wrong, since the loop below indexes the entries.
    ASSERT_EQ(seen.size(), 6u) << "once after the boot, then after each of the five frames";
    for (size_t frame = 1; frame < seen.size(); ++frame) {
        SCOPED_TRACE(frame);
        // Entry 3 is the first frame after the absence, so its wall clock step is 28800 + 0.5 s.
        // Every other step is 0.5 s, and the real time moves by 0.5 s throughout.
        const double away = frame == 3 ? kAway : 0.0;
        EXPECT_EQ(seen[frame].first - seen[frame - 1].first,
                  engine::TimeSpan::FromSeconds(0.5 + away).Ticks());
        EXPECT_DOUBLE_EQ(seen[frame].second - seen[frame - 1].second, 0.5);
    }
}

// What one game in the process left behind (a tutorial running, its first map's offers shown,
// the server's time, addresses and settings, the device's screen and connection) is not what the
// next run starts from or what it leaves: a run starts as a new program does and hands back the
// device and the server's settings as it found them.
TEST_F(ProgramRun, ARunStartsFreshOfWhatAGameBeforeItLeftAndPutsBackWhatItSet)
{
    KTutorialManager::isTutorialPlay = true;
    KTutorialManager::isActiveTutorial2 = true;
    KSystem::after_initscene = true;
    KSystem::showNotiForPromoPack = false;
    // A reference to the device the whole process uses, while the next line takes a copy to
    // restore at the end. The width 999 differs from the 1280 asked for, so the run's own value
    // and the one handed back cannot be confused.
    engine::DeviceSettings& device = engine::Device::Current();
    const engine::DeviceSettings before = device;
    device.screenWidth = 999;
    device.internetReachability = engine::InternetReachability::NotReachable;
    const std::string host = NetworkInfos::SERVER_LOGIC_DOMAIN_FINAL;

    ProgramOptions options;
    options.frames = 3;
    options.seed = 1;
    options.screenWidth = 1280;
    options.dataDir = folder.string();
    // Each variable starts at the opposite of what is expected, or at 0, so the checks fail if the
    // boot function never runs.
    bool tutorial = true, initScene = true, promoNotice = false;
    int screenWidth = 0;
    int status = -1;
    // This boot does not start the game, so what it reads is the state the program itself
    // prepared. It then sets values that the checks after the run must find gone.
    const std::string printed = Run(options, status, [&](EngineContext& context) {
        tutorial = KTutorialManager::AnyActive();
        initScene = KSystem::after_initscene;
        promoNotice = KSystem::showNotiForPromoPack;
        screenWidth = context.device.screenWidth;
        // What a served game sets while it plays.
        context.device.internetReachability = engine::InternetReachability::ViaLocalArea;
        ServerConfigManager::HaveServerTime = true;
        ServerConfigManager::battleRespawnPrice = 77;
        EventStatics::Form = 4;
        DeveloperOptions::useCheat = true; // as the boot does for --developer-tools
    });
    EXPECT_EQ(status, 0) << printed;
    EXPECT_FALSE(tutorial);
    EXPECT_FALSE(initScene);
    EXPECT_TRUE(promoNotice);
    EXPECT_EQ(screenWidth, 1280);

    EXPECT_EQ(device.screenWidth, 999) << "the device as the run found it";
    EXPECT_FALSE(DeveloperOptions::useCheat) << "the run's developer tools go with it";
    EXPECT_EQ(device.internetReachability, engine::InternetReachability::NotReachable);
    EXPECT_EQ(NetworkInfos::SERVER_LOGIC_DOMAIN_FINAL, host) << "the embedded peer's address is the run's own";
    EXPECT_FALSE(ServerConfigManager::HaveServerTime);
    EXPECT_EQ(ServerConfigManager::battleRespawnPrice, 10);
    EXPECT_EQ(EventStatics::Form, 1);
    // Undoes what this test set up by hand. The statics belong to the process, so later tests
    // would otherwise begin with the changed device and tutorial flags.
    device = before;
    KTutorialManager::ResetRun();
    KSystem::after_initscene = false;
    KSystem::showNotiForPromoPack = true;
}

// Without a script the program plays a first-time player from the first scene to the world map.
TEST_F(ProgramRun, TheDefaultRunPrintsTheStartUpRoadToTheWorldMap)
{
    ProgramOptions options;
    options.frames = 600;
    options.seed = 5;
    options.dataDir = folder.string();
    int status = -1;
    const std::string printed = Run(options, status);
    ASSERT_EQ(status, 0) << printed;
    const char* road[] = {
        "scene 0 \"Map\" loaded",
        "scene 1 \"Splash\" loaded",
        "state GAME_STATE_SPLASH",
        "state GAME_STATE_CHECK_REQUIREMENT",
        "state GAME_STATE_CHECK_SAVEGAME",
        "screen shown: splash menu",
        "input tap BtnPlay (Play)",
        "message box: DATA POLICY: ",
        "input tap BtnYes (accept the data-policy notice)",
        "state GAME_STATE_LOADING_MAP",
        "screen hidden: splash menu",
        "screen shown: loading",
        "scene 1 \"Splash\" unloaded",
        "scene 0 \"Map\" loaded",
        "state GAME_STATE_MAP",
        "screen hidden: loading",
        "map ready in ",
    };
    // Each search starts just past the previous hit, which proves the order. It also lets a line
    // appear twice in the list: the map scene is loaded at the start and again after the splash,
    // and the second entry must match the later print.
    size_t at = 0;
    for (const char* line : road) {
        const size_t found = printed.find(line, at);
        // Has to stop the test: a failed search gives npos, and npos + 1 wraps to 0, so the next
        // search would start over from the beginning.
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << printed;
        at = found + 1;
    }
    // Each state is printed once, on the frame it is applied.
    EXPECT_EQ(printed.find("state GAME_STATE_MAP"), printed.rfind("state GAME_STATE_MAP"));
    // First and last position are equal when there is a single occurrence. Two failed searches
    // would be equal too, but the loop above has already found the line.
    EXPECT_EQ(printed.find("map ready in "), printed.rfind("map ready in "));

    // A second run is a returning player: no notice, straight through.
    const std::string again = Run(options, status);
    ASSERT_EQ(status, 0) << again;
    EXPECT_EQ(again.find("DATA POLICY"), std::string::npos) << again;
    EXPECT_NE(again.find("state GAME_STATE_MAP"), std::string::npos) << again;

    // A player who put the notice off four times is only offered acceptance, and accepts.
    {
        // The braces end the store's life before the next run opens the same file.
        auto store = engine::SqliteKeyValueStore::Open(folder / "settings.db");
        ASSERT_NE(store, nullptr);
        // Changing this one value is enough to bring the notice back for a player who had already
        // accepted it. The dialog then has a different button, BtnOK in place of BtnYes.
        store->SetInt("GDPRCounter", 5);
        ASSERT_TRUE(store->Save());
    }
    const std::string last = Run(options, status);
    ASSERT_EQ(status, 0) << last;
    const size_t accepted = last.find("input tap BtnOK (accept the data-policy notice)");
    ASSERT_NE(accepted, std::string::npos) << last;
    // Searched from the acceptance onwards, so reaching the map counts only if it came after the
    // button was pressed.
    EXPECT_NE(last.find("state GAME_STATE_MAP", accepted), std::string::npos) << last;
}

TEST_F(ProgramRun, UnusableFilesEndTheRunWithStatus2)
{
    // The data folder is usable here, so the missing script is the only reason for the run to end.
    ProgramOptions missingInput;
    missingInput.dataDir = folder.string();
    missingInput.inputFile = (folder / "none.txt").string();
    int status = -1;
    std::string printed = Run(missingInput, status);
    EXPECT_EQ(status, kExitBadArguments);
    EXPECT_NE(printed.find("cannot read"), std::string::npos) << printed;
}

} // namespace
} // namespace app

namespace app {
namespace {

TEST_F(ProgramRun, TalksToTheGameServerNamedOnTheCommandLineOverCheckedHttps)
{
    peer::LocalServerPeer server;
    peer::PeerOptions peerOptions;
    peerOptions.dataFolder = folder / "peer";
    peerOptions.memoryStore = true;
    peerOptions.hashKey = 1264076849; // content/Server/GameServer.json
    std::string error;
    ASSERT_TRUE(server.Start(peerOptions, error)) << error;

    ProgramOptions options;
    options.frames = 1500;
    options.seed = 4;
    options.dataDir = (folder / "data").string();
    options.server = server.url();
    options.serverMailPort = std::to_string(server.mailPort());
    // The peer's certificate is accepted only because its authority is named here; the second half
    // of the test drops this one setting and expects no answer.
    options.serverCa = server.certificateFile().string();
    int status = -1;
    const std::string printed = Run(options, status);
    EXPECT_EQ(status, 0) << printed;
    EXPECT_NE(printed.find("server: " + server.url() + "/"), std::string::npos) << printed;
    // One successful answer on the route is enough, so retries or failed attempts before it do not
    // matter. The list is what the server itself recorded, not what the program claims to have
    // sent.
    const auto answered = [&](const std::string& route) {
        for (const peer::LocalServerPeer::Seen& seen : server.requests())
            if (seen.route == route && seen.status == 200)
                return true;
        return false;
    };
    EXPECT_TRUE(answered("101"));
    EXPECT_TRUE(answered("status"));
    // No embedded peer ran beside it.
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "peer"));

    // Without the authority the server's certificate is not trusted, and nothing is answered.
    peer::LocalServerPeer other;
    // A second peer with its own folder and its own request list, so the answers given to the
    // first run cannot be mistaken for answers to this one.
    peerOptions.dataFolder = folder / "other";
    ASSERT_TRUE(other.Start(peerOptions, error)) << error;
    options.server = other.url();
    options.serverMailPort = std::to_string(other.mailPort());
    options.serverCa.clear();
    options.frames = 600;
    Run(options, status);
    // A server that cannot be trusted is no reason to fail: the game plays on without it and ends
    // normally.
    EXPECT_EQ(status, 0);
    // An empty list passes as well, since a connection refused during the handshake may never
    // become a request.
    for (const peer::LocalServerPeer::Seen& seen : other.requests())
        EXPECT_NE(seen.status, 200) << seen.route;
}

// A server that takes the connections and never answers costs the run each request's wait once:
// the frames go on, and the run takes about as long as one with no connection at all.
TEST_F(ProgramRun, ASilentServerDoesNotHoldTheFrames)
{
    test_net::SilentServer silent;
    ASSERT_NE(silent.port(), 0);
    // Runs the same game with or without the silent server and returns the real seconds it took.
    // The printed text comes back through the reference so that a failed comparison can show it.
    const auto timed = [&](bool offline, std::string& printed) {
        ProgramOptions options;
        options.frames = 600;
        options.seed = 4;
        // Each run gets its own data folder, so both play a first-time player. With a shared one
        // the second would be a returning player and do different work.
        options.dataDir = (folder / (offline ? "offline" : "silent")).string();
        options.offline = offline;
        if (!offline) {
            options.server = fmt::format("https://127.0.0.1:{}", silent.port());
            options.serverMailPort = std::to_string(silent.port());
        }
        int status = -1;
        // The steady clock measures real time and is not moved by changes to the system's date.
        const auto start = std::chrono::steady_clock::now();
        printed = Run(options, status);
        EXPECT_EQ(status, 0) << printed;
        EXPECT_NE(printed.find("frames 600"), std::string::npos) << printed;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::string offlinePrinted, silentPrinted;
    // The offline run comes first and sets the measure for this machine. If it takes 2 s, the
    // silent run must stay under 17 s; on a slower machine the bound grows with it.
    const double offline = timed(true, offlinePrinted);
    const double silentRun = timed(false, silentPrinted);
    // Each owed answer used to hold every frame after it up to 10 s until its time-out.
    EXPECT_LT(silentRun, offline + 15.0) << silentPrinted;
}

TEST(CommandLine, TheServerOptionsAreChecked)
{
    ProgramOptions options;
    ASSERT_EQ(
        Parse({"--server", "https://game.example.com:9000", "--server-mail-port", "9001", "--server-ca", "ca.pem"},
              options)
            .action,
        CommandLineResult::Action::Run);
    EXPECT_EQ(options.server, "https://game.example.com:9000");
    EXPECT_EQ(options.serverMailPort, "9001");
    EXPECT_EQ(options.serverCa, "ca.pem");
    // An unencrypted address, an address without a host, port 0, a port with a letter after it,
    // and two options that contradict each other. Each is parsed into fresh options, so no row
    // depends on the one before.
    for (const std::vector<const char*>& bad :
         std::vector<std::vector<const char*>>{{"--server", "http://game.example.com:9000"},
                                               {"--server", "https://"},
                                               {"--server-mail-port", "0"},
                                               {"--server-mail-port", "9x"},
                                               {"--online", "--offline"}}) {
        ProgramOptions refused;
        EXPECT_EQ(Parse(bad, refused).action, CommandLineResult::Action::Fail) << bad[0] << " " << bad.back();
    }
}

} // namespace
} // namespace app
