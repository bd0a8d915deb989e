/*
 * Turns the program's arguments into ProgramOptions in two passes and holds the text that --help
 * prints after the options. In the first pass CLI11 stores the plain options straight into
 * ProgramOptions and leaves most of the numeric ones as text; in the second, ParseCommandLine
 * reads and checks those texts and returns at the first refusal. The order of the second pass
 * matters where one option depends on another: the session's frame cap needs the battles and the
 * frame time read before it. SessionFrameCap works out that cap, and PrintableText makes text from
 * the command line fit to be quoted in a message.
 */
#include "app/CommandLine.h"

#include "DeveloperBuild.h"

#include "app/CountryLookUp.h"
#include "engine/net/AddressAllowList.h"
#include "platform/ads/AdMediation.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace app {

namespace {

// An https address with a host, as the game server must have.
bool ServerAddressOk(const std::string& url)
{
    engine::AddressAllowList::Address address;
    // The address's fields are read only once Parse has filled them, so the order of these tests
    // has to stay. An address that parses with the scheme http is still refused here.
    return engine::AddressAllowList::Parse(url, address) && address.scheme == "https" && !address.host.empty();
}

// A raw string, so its line breaks and indentation reach the terminal as they stand here. The
// numbers in it (1280x720, 10 and 16 battles, ten minutes, the exit statuses) are typed by hand
// and do not follow the constants: a change of a default has to be repeated here. The help of
// --battles, by contrast, is formatted from the values themselves.
constexpr const char* kInputHelp =
    R"(Input script (--input FILE), one event per line, times in seconds of simulated time:
  0.5 tap 640 360        tap the screen at pixel (640, 360), (0, 0) at the bottom left
  1.0 key Escape         press a key (Escape is the phone's back key)
  2.0 tap-name BtnPlay   tap the object named BtnPlay
Blank lines and text after '#' are ignored; times may not go backwards; taps lie on the
screen of --size (1280x720 by default); a script holds at most 4 MiB.
Without --input the program plays a whole session unattended: it taps Play on the splash menu
and accepts the data-policy notice, then the game's automatic player (both of its switches on)
plays the tutorial and --battles N battles from the world map, through their results and back
(without --battles, a first day of play: 10 battles, and more, up to 16, until it has met a
rank-up, a claimed daily task and the day's timed event). It prints one line per state change,
scene load and screen shown, one line per wave (number, zombies left, health), one per battle
(mission, kind, waves, kills, head-shot kills, head-shot hits, outcome, rewards granted, what
the player used), one per grant and spend
outside the results (what, amount, balance after), the totals, and a ledger of cash, gold and
diamonds: what the session started with, earned and spent by kind, and what the profile holds,
with an error line when they do not add up; the session's player chooses among every kind of
mission the map offers, uses abilities, grenades and aid kits, swaps guns, pauses, stops shooting
in some battles, takes or declines the revive, leaves a battle that stands still from the pause
screen, watches or turns down the results' video offer, and looks into four of the map's
screens between battles; on a terminal a progress line comes every few
seconds; the run ends when the last battle's results have brought the player back to
the map, or after ten simulated minutes for the tutorial and for each battle unless --frames
gives another cap; a session that its own cap, or --frames after --battles, ends early says so
and exits with status 4. The
progress is saved as a phone saves it, so a second run with the same --data-dir goes on as a
returning player.

Playing in a window (--window): the left mouse button is the finger (press, drag, release),
Escape is the phone's back key, and closing the window ends the game as a phone's home-and-kill
does (it saves first). Sound plays through the default output. Frames last the real time
between them; with --dt they last exactly that (as fast as they can be drawn), and an --input
script plays in the window as it does headless.

Exit status:
  0  the run finished
  1  the front-end could not start, the settings could not be saved at the end (no space...),
     or the unattended session's ledger did not add up (money moved without a line)
  2  a bad argument, or a file or folder named by one that cannot be read or used
  3  the settings store cannot be used in the data folder (read-only folder, no permission)
  4  the unattended session's own cap, or --frames when --battles was given, ended it
     before its battles were done
A damaged settings store is moved aside to a dated name and its readable values carried into a
new one; a store from a newer version of the game is played on and never written.)";

} // namespace

// The number of frames that covers the tutorial and each battle at kSessionSecondsPerBattle
// apiece. The frame time must be above 0, which the reading of --dt sees to. At 600 seconds a
// battle, 10 battles and a frame of 0.5 s give 600 * 11 = 6600 s, so 13200 frames.
int64_t ProgramOptions::SessionFrameCap(int32_t battles, double frameSeconds)
{
    // The added 1 is the tutorial's share. A negative count is taken as 0, which still leaves the
    // tutorial its time.
    const double seconds = kSessionSecondsPerBattle * (static_cast<double>(std::max(battles, 0)) + 1.0);
    // Rounded up, so that a last part of a frame is not cut from the time allowed.
    const double frames = std::ceil(seconds / frameSeconds);
    // A very small frame time can give more frames than an int64_t holds, and casting such a
    // double is undefined. The limit of 9.0e18 lies a little below INT64_MAX (about 9.22e18), so
    // each value that reaches the cast fits.
    return frames >= 9.0e18 ? INT64_MAX : static_cast<int64_t>(frames);
}

// The options come in holding their defaults, and an option that is not given mostly leaves its
// default alone; frames and ipCountry are the ones that may still be set from the other options.
// On Fail the options can already hold part of the command line, a refused value included, because
// the parser writes to some fields before they are checked here.
CommandLineResult ParseCommandLine(int argc, const char* const* argv, ProgramOptions& options)
{
    CLI::App cli("Standpoint: runs the game headless with a fixed frame time, or in a window with --window, and "
                 "prints what changes.",
                 "standpoint");
    // CLI11 prints the footer after the list of options, so the script format and the exit
    // statuses end the --help text.
    cli.footer(kInputHelp);

    // These take the arguments as typed until the checks below have read them. For all but the
    // date, an empty text counts as the option not being given.
    std::string frameText, dtText, seedText, levelText, battlesText, dateText;
    // The default in the help is the value the options hold on entry, so it follows a change of
    // ProgramOptions by itself.
    cli.add_option("--frames", frameText, fmt::format("Frames to run (default {})", options.frames))->type_name("N");
    cli.add_option("--dt", dtText, "Fixed frame time in seconds (default 1/60)")->type_name("SECONDS");
    cli.add_option("--seed", seedText, "Seed of every random draw (default: a fresh one, printed)")->type_name("N");
    cli.add_option("--data-dir", options.dataDir,
                   "Folder of the saved settings (default $XDG_DATA_HOME/standpoint, else ~/.local/share/standpoint)")
        ->type_name("DIR");
    cli.add_option("--input", options.inputFile, "Script of taps and keys to play (format below)")->type_name("FILE");
    cli.add_option("--battles", battlesText,
                   fmt::format("Battles the unattended session plays without --input (default: a first day of play, {} "
                               "battles, and up to {} until it has met a rank-up, a claimed daily task and the day's "
                               "timed event)",
                               options.battles, ProgramOptions::kFirstDayMostBattles))
        ->type_name("N");
    cli.add_option("--log-level", levelText, "debug, info, warning, error or off (default info)")->type_name("LEVEL");
    std::string sizeText;
    std::vector<std::string> screenshotArgs;
    cli.add_flag("--window", options.window,
                 "Play in a window in real time: the mouse is the finger, Escape the back key, closing the window "
                 "quits (runs until closed unless --frames is given)");
    cli.add_option("--size", sizeText, "Screen size in pixels, landscape from 4:3 to 12:5 (default 1280x720)")
        ->type_name("WxH");
    // One use takes both values, the interval and then the folder, and the parser refuses a lone
    // one. The first is still text at this point and is read as a number below.
    cli.add_option("--screenshot-every", screenshotArgs,
                   "Write the screen as a PNG file every SECONDS of the run into DIR (also headless)")
        ->expected(2)
        ->type_name("SECONDS DIR");
    cli.add_flag("--check-screens", options.checkScreens,
                 "Check every screen once it has settled (pictures there, text inside its box and apart, "
                 "widgets on the screen, buttons reachable, dialogs dimming) and print each fault");
    cli.add_flag("--online", options.online,
                 "Let the game reach outside services too (the IP-country look-up); by default it talks only to "
                 "its game server");
    cli.add_option("--ip-country", options.ipCountry,
                   "Answer the IP-country look-up on this machine with this country (two capital letters, such as "
                   "VN); nothing of it is sent. By default it is answered with the phone's own country, US (that "
                   "of its English locale), unless --online or --offline is given; none leaves it unanswered")
        ->type_name("CODE");
    cli.add_flag("--offline", options.offline, "The device has no connection: the game sends nothing at all");
    std::string analyticsText;
    cli.add_option("--analytics", analyticsText,
                   "File the analytics events are appended to, one JSON line each (default analytics.jsonl in "
                   "the data folder), or off")
        ->type_name("FILE|off");
    cli.add_option("--server", options.server,
                   "The game server to talk to (https://host:port); default: a local server peer started inside "
                   "the program on a free loopback port")
        ->type_name("URL");
    cli.add_option("--server-mail-port", options.serverMailPort,
                   "Port of the game server's mail receiver on the same host (default 8001)")
        ->type_name("PORT");
    cli.add_option("--server-ca", options.serverCa,
                   "Certificate authorities (PEM) to check the game server against (default: the system's)")
        ->type_name("FILE");
    cli.add_option("--server-scenario", options.serverScenario,
                   "What the embedded server peer answers: a scenario of content/Server/Scenarios (default: "
                   "default; live-event switches the timed event on, battle-pass a battle-pass event)")
        ->type_name("NAME");
    cli.add_option("--date", dateText,
                   "Start the run on that day (YYYY-MM-DD, 10:00 UTC) instead of now: the game and its server "
                   "meet that day's live operations")
        ->type_name("DATE");
    cli.add_option("--player-kind", options.playerKind,
                   "The unattended session's player: non-payer, small-spender or payer (default: drawn from the "
                   "seed, a non-payer most often)")
        ->type_name("KIND");
    cli.add_option("--services", options.services,
                   "How the social network, the games service and push answer: reliable (each answer after "
                   "0.4 s), slow (after 4 s) or unreliable (late, and failing now and then) (default reliable)")
        ->type_name("NAME");
    // The names come from kScriptNames here and in the refusal further down, so the help and the
    // message list the same ones.
    cli.add_option("--ad-network", options.adNetwork,
                   fmt::format("How the ad network on this machine answers: {} (default reliable; unreliable "
                               "varies from one ad to the next)",
                               platform::HeadlessAdMediation::kScriptNames))
        ->type_name("NAME");
#if SP_DEVELOPER_TOOLS
    // A release build has neither option: it refuses them as it refuses any unknown one.
    cli.add_flag("--developer-tools", options.developerTools,
                 "Switch the developer tools on: the world map's developer panel, the battle's developer screens "
                 "and the cheats (developer builds only)");
    // Declared under the same condition as the second developer block below, which reads it: the
    // two conditions have to change together or a build without the tools stops compiling.
    std::string fastLoginText;
    cli.add_option("--fast-login", fastLoginText,
                   "Start straight in the battle scene with this build index, past the splash and the world map "
                   "(developer builds only)")
        ->type_name("SCENE");
#endif

    try {
        // Fills the bound variables and throws for --help as well as for a bad argument, so
        // neither gets past the handlers below.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so it has to be caught first; the other way round,
        // --help would end as a failure. The text is returned rather than printed, which leaves
        // the output to the caller.
        return {CommandLineResult::Action::Exit, cli.help()};
    } catch (const CLI::ParseError& error) {
        return {CommandLineResult::Action::Fail, fmt::format("{}\nRun with --help for the options.", error.what())};
    }

    // Only builds the result: each use has to return it, or the reading would go on with a refused
    // value. The closing line is the same as for the parser's own errors.
    const auto fail = [](std::string message) {
        return CommandLineResult{CommandLineResult::Action::Fail,
                                 fmt::format("{}\nRun with --help for the options.", message)};
    };
    // Numbers are read here with from_chars rather than by the parser, so that "10x", "-0",
    // "nan" or a value out of range is refused with a message that says what was expected.
    if (!sizeText.empty()) {
        // The split is at the first x. "1280x720" gives 1280 and 720; "1280x720x2" is refused
        // because the height's reading stops at the second x, short of the end, and "x720" because
        // the width is empty.
        const std::size_t x = sizeText.find('x');
        int w = 0, h = 0;
        const char* begin = sizeText.data();
        const char* end = begin + sizeText.size();
        bool ok = x != std::string::npos;
        if (ok) {
            const auto [wEnd, wError] = std::from_chars(begin, begin + x, w);
            const auto [hEnd, hError] = std::from_chars(begin + x + 1, end, h);
            ok = wError == std::errc() && wEnd == begin + x && hError == std::errc() && hEnd == end;
        }
        // The bounds also keep the products of the shape test below small: 12 * 8192 is 98304, far
        // inside an int.
        if (!ok || w < 64 || h < 64 || w > 8192 || h > 8192)
            return fail(fmt::format("--size: \"{}\" is not WIDTHxHEIGHT in pixels (each 64 to 8192)", sizeText));
        // The game holds the phone sideways: its screens are laid out for landscape screens from
        // a 4:3 tablet to the widest phones (21:9, or a 2560 x 1080 panel's 64:27): the world map's
        // picture is 1734 wide over the 720 of the interface's height, so that a shape wider than
        // 12:5 shows the map with bare bands beside it. A portrait size is most likely the two
        // numbers given the other way round.
        if (3 * w < 4 * h || 5 * w > 12 * h)
            return fail(fmt::format("--size: {}x{} is not a landscape phone or tablet screen: its width must be 4:3 "
                                    "to 12:5 of its height{}",
                                    w, h, h > w ? fmt::format("; did you mean {}x{}?", h, w) : std::string()));
        // Reached only when both the range and the shape hold. The shape is compared in whole
        // numbers, so the limits themselves pass exactly: 1024x768 gives 3072 on both sides of the
        // 4:3 test. 720x1280 gives 2160 against 5120 and is refused with the swapped size as a
        // hint.
        options.screenWidth = w;
        options.screenHeight = h;
    }
    if (!screenshotArgs.empty()) {
        const std::string& secondsText = screenshotArgs[0];
        double seconds = 0.0;
        const auto [end, error] = std::from_chars(secondsText.data(), secondsText.data() + secondsText.size(), seconds);
        // The isfinite test is needed besides the bounds: from_chars reads "nan" as a number, and
        // a NaN compares false with both limits, so it would slip between them.
        if (error != std::errc() || end != secondsText.data() + secondsText.size() || !std::isfinite(seconds) ||
            seconds < 0.01 || seconds > 86400.0)
            return fail(
                fmt::format("--screenshot-every: \"{}\" is not a time in seconds (0.01 to 86400)", secondsText));
        if (screenshotArgs.size() < 2 || screenshotArgs[1].empty())
            return fail("--screenshot-every: the folder name is empty");
        options.screenshotSeconds = seconds;
        options.screenshotDir = screenshotArgs[1];
    }
    if (!options.server.empty() && !ServerAddressOk(options.server))
        return fail(
            fmt::format("--server: \"{}\" is not an https address with a host (https://host:port)", options.server));
    // Tested on each run, the default included. Neither '/' nor '.' is in the set, so a name
    // cannot hold a path: "../other" is refused, "battle-pass" passes.
    if (options.serverScenario.empty() ||
        options.serverScenario.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") !=
            std::string::npos)
        return fail(fmt::format("--server-scenario: \"{}\" is not a scenario name (letters, digits, _ and -)",
                                options.serverScenario));
    if (cli.count("--date")) {
        int year = 0, month = 0, day = 0;
        const bool shaped = dateText.size() == 10 && dateText[4] == '-' && dateText[7] == '-' &&
                            std::all_of(dateText.begin(), dateText.end(),
                                        [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
        if (shaped) {
            year = std::stoi(dateText.substr(0, 4));
            month = std::stoi(dateText.substr(5, 2));
            day = std::stoi(dateText.substr(8, 2));
        }
        // February has 29 here, and the leap year test below takes the day away in common years.
        static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        // By the Gregorian rule 2024 and 2000 are leap years, 2023 and 2100 are not.
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        // The month's range is tested before kDays is indexed with it; moving the day's test
        // forward could read outside the table. 2023-02-29 passes the table's 29 and is then
        // refused by the last condition.
        if (!shaped || year < 2011 || month < 1 || month > 12 || day < 1 || day > kDays[month - 1] ||
            (month == 2 && day == 29 && !leap))
            return fail(fmt::format("--date: \"{}\" is not a day from 2011 on (YYYY-MM-DD)", PrintableText(dateText)));
        options.startDate = std::array<int, 3>{year, month, day};
    }
    // An empty kind is let through: it stands for the option not given, when the kind is drawn
    // from the seed.
    if (!options.playerKind.empty() && options.playerKind != "non-payer" && options.playerKind != "small-spender" &&
        options.playerKind != "payer")
        return fail(fmt::format("--player-kind: \"{}\" is not one of non-payer, small-spender, payer",
                                PrintableText(options.playerKind)));
    // Unlike the player's kind, this has a default name, so an empty text is refused like any
    // unknown one.
    if (options.services != "reliable" && options.services != "slow" && options.services != "unreliable")
        return fail(fmt::format("--services: \"{}\" is not one of reliable, slow, unreliable",
                                PrintableText(options.services)));
    if (!platform::HeadlessAdMediation::NamedScript(options.adNetwork))
        return fail(fmt::format("--ad-network: \"{}\" is not one of {}", PrintableText(options.adNetwork),
                                platform::HeadlessAdMediation::kScriptNames));
    {
        // The number is read only to check it; the option itself stays text. The block runs
        // whether or not the option was given, and its braces keep the names end and error from
        // clashing with those of other checks.
        int port = 0;
        const std::string& text = options.serverMailPort;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
        if (error != std::errc() || end != text.data() + text.size() || port < 1 || port > 65535)
            return fail(fmt::format("--server-mail-port: \"{}\" is not a port (1 to 65535)", text));
    }
    // The count, not the text, tells whether the option was given, so an empty name is refused
    // instead of quietly falling back to the default file.
    if (cli.count("--analytics")) {
        if (analyticsText.empty())
            return fail("--analytics: the file name is empty (give a file, or off)");
        // Only the exact word switches the events off; a file of that name can still be given as
        // ./off.
        if (analyticsText == "off")
            options.analyticsOff = true;
        else
            options.analyticsFile = analyticsText;
    }
    // Comes before the country is settled, so the branches below never meet both switches at once.
    if (options.offline && options.online)
        return fail("--offline and --online ask for opposite things");
    // "none" is taken out before the country code test, which would refuse it. It leaves the
    // country empty, and BootGame then does not add the look-up's address to the allowed ones
    // unless --online does. With --online or --offline and no --ip-country, the field keeps the
    // value it came in with.
    if (cli.count("--ip-country") && options.ipCountry == "none")
        options.ipCountry.clear();
    else if (cli.count("--ip-country") && !IsCountryCode(options.ipCountry))
        return fail(fmt::format("--ip-country: \"{}\" is not a country code (two capital letters, such as VN)",
                                PrintableText(options.ipCountry)));
    // A phone's look-up finds the country it is in: the stand-in phone's is that of its locale.
    else if (!cli.count("--ip-country") && !options.online && !options.offline)
        options.ipCountry = std::string(kPhoneCountry);
#if SP_DEVELOPER_TOOLS
    if (cli.count("--fast-login")) {
        // from_chars leaves the variable as it was when it finds no number, so the start value of
        // -1 is itself outside the accepted range.
        int32_t scene = -1;
        const char* end = fastLoginText.data() + fastLoginText.size();
        auto [ptr, ec] = std::from_chars(fastLoginText.data(), end, scene);
        if (fastLoginText.empty() || ec != std::errc() || ptr != end || scene < 0 || scene > 13)
            return fail(fmt::format("--fast-login: \"{}\" is not a scene's build index (0 to 13)", fastLoginText));
        options.fastLoginScene = scene;
    }
#endif
    // A window runs until it is closed, unless a frame count is given.
    if (options.window && frameText.empty())
        options.frames = INT64_MAX;
    if (!battlesText.empty()) {
        int32_t battles = -1;
        const auto [end, error] = std::from_chars(battlesText.data(), battlesText.data() + battlesText.size(), battles);
        if (error != std::errc() || end != battlesText.data() + battlesText.size() || battles < 1 || battles > 100000)
            return fail(fmt::format("--battles: \"{}\" is not a whole number from 1 to 100000", battlesText));
        // BootGame reads the two together: with the count asked for, it is both the session's goal
        // and its upper limit, while without it the default count is the goal and
        // kFirstDayMostBattles the limit.
        options.battles = battles;
        options.battlesAsked = true;
    }
    if (!frameText.empty()) {
        int64_t frames = -1;
        const auto [end, error] = std::from_chars(frameText.data(), frameText.data() + frameText.size(), frames);
        if (error != std::errc() || end != frameText.data() + frameText.size() || frames < 0)
            return fail(fmt::format("--frames: \"{}\" is not a whole number of 0 or more", frameText));
        // Replaces the endless count of a window set above, which is why it comes later. A count
        // given here also keeps the session's cap below from being worked out. 0 is accepted.
        options.frames = frames;
    }
    if (!dtText.empty()) {
        double seconds = 0.0;
        // The whole text has to be one decimal number: the help names the default as 1/60, but
        // "1/60" as an argument is refused, as the reading stops at the slash. 0.5 is taken.
        const auto [end, error] = std::from_chars(dtText.data(), dtText.data() + dtText.size(), seconds);
        if (error != std::errc() || end != dtText.data() + dtText.size() || !std::isfinite(seconds) || seconds <= 0.0 ||
            seconds > 10.0)
            return fail(fmt::format("--dt: \"{}\" is not a frame time in seconds (more than 0, at most 10)", dtText));
        options.frameSeconds = seconds;
        // Tells a frame time that was asked for from the default one, which can have the same
        // value. By the help text, a window's frames last the real time between them unless --dt
        // is given.
        options.fixedFrameTime = true;
    }
    // The unattended session runs until its battles are done, within a cap of ten simulated
    // minutes for the tutorial and for each battle, so a session that stalls still ends.
    if (!options.window && frameText.empty() && !cli.count("--input")) {
        // Uses the battles and the frame time, so it has to stay after both are read. Without
        // --battles the cap allows for the largest first day, since the session may go on to that
        // many.
        options.frames = ProgramOptions::SessionFrameCap(
            options.battlesAsked ? options.battles : ProgramOptions::kFirstDayMostBattles, options.frameSeconds);
        // Marks the frame count as the session's own cap, as opposed to one given with --frames.
        options.sessionCapped = true;
    }
    if (!seedText.empty()) {
        uint64_t seed = 0;
        // Read as unsigned, so a minus sign is refused, and a number above UINT64_MAX comes back
        // as an error instead of wrapping round.
        const auto [end, error] = std::from_chars(seedText.data(), seedText.data() + seedText.size(), seed);
        if (error != std::errc() || end != seedText.data() + seedText.size())
            return fail(fmt::format("--seed: \"{}\" is not a whole number from 0 to {}", seedText, UINT64_MAX));
        // 0 is a seed like any other. Without the option the field stays unset, which is how a
        // fresh seed can be told from a chosen one.
        options.seed = seed;
    }
    if (!levelText.empty() && !engine::ParseLogLevel(levelText, options.logLevel))
        return fail(fmt::format("--log-level: \"{}\" is not one of debug, info, warning, error, off", levelText));
    if (cli.count("--data-dir") && options.dataDir.empty())
        return fail("--data-dir: the folder name is empty");
    // BootGame takes an empty file name as no script and would start the unattended session, so an
    // empty name given on purpose is refused here.
    if (cli.count("--input") && options.inputFile.empty())
        return fail("--input: the file name is empty");
    return {};
}

// Copies the text with control characters and bytes that are not valid UTF-8 written as \x and two
// hex digits, so that quoting an argument cannot send control codes to the terminal. Line breaks
// and tabs stay. A backslash is not escaped, so the result is for reading and cannot be turned
// back into the original bytes.
std::string PrintableText(std::string_view text)
{
    std::string out;
    // Only a starting size: an escaped byte takes four characters, and the string grows when there
    // are some.
    out.reserve(text.size());
    const auto escape = [&out](unsigned char byte) { out += fmt::format("\\x{:02x}", byte); };
    // The step is left to the body, as it differs by case: one byte for ASCII or a bad byte, the
    // whole length for a valid sequence. Each path moves on, so the loop ends.
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            if ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7f)
                escape(byte);
            else
                out += static_cast<char>(byte);
            ++i;
            continue;
        }
        // A UTF-8 sequence: its length from the lead byte, each follower 10xxxxxx, no overlong
        // form, no surrogate, nothing past U+10FFFF.
        const std::size_t length = byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : byte >= 0xc0 ? 2 : 0;
        // Keeps the lead byte's payload bits: three, four or five for a length of four, three or
        // two. For length 0, a follower without a lead, the value is never used, as valid is false
        // from the start.
        uint32_t code = length == 4 ? byte & 0x07u : length == 3 ? byte & 0x0fu : byte & 0x1fu;
        // The length test keeps a sequence cut off by the end of the text from being read past it:
        // the loop below touches no follower unless all of them are there.
        bool valid = length != 0 && byte <= 0xf4 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xc0) == 0x80;
            // Each follower adds six bits. For c3 a9 the lead gives 3, and 3 * 64 + 0x29 makes
            // 0xe9, the letter é.
            code = (code << 6) | (next & 0x3fu);
        }
        // The smallest code that needs each length, indexed by the length. c0 af decodes to 0x2f,
        // below the 0x80 of two bytes, so this longer spelling of a slash is refused.
        static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && code >= kSmallest[length] && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
        if (!valid) {
            // Only the first byte is given up, and the next round looks at the following one
            // afresh. In c3 41 the c3 is escaped and the A survives; in c0 af both bytes end up
            // escaped, the second as a follower without a lead.
            escape(byte);
            ++i;
            continue;
        }
        // Codes below 0x80 cannot get here, so this catches exactly U+0080 to U+009F. They are
        // valid UTF-8, but a terminal may obey them: U+009B can open a control sequence as ESC [
        // does. c2 9b comes out as \xc2\x9b.
        if (code <= 0x9f) { // a C1 control
            for (std::size_t k = 0; k < length; ++k)
                escape(static_cast<unsigned char>(text[i + k]));
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return out;
}

} // namespace app
