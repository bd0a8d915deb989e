#pragma once

#include "engine/log/Log.h"

#include <cstdint>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// What the command line asks for.
struct ProgramOptions
{
    int64_t frames = 600;
    // The frame cap of an unattended session run without --frames: ten simulated minutes for the
    // tutorial and as many for each battle.
    static constexpr double kSessionSecondsPerBattle = 600.0;
    static int64_t SessionFrameCap(int32_t battles, double frameSeconds);
    // The frame cap is the session's own (no --frames): a session it ends early has stalled.
    bool sessionCapped = false;
    // --battles was given: a --frames cap that ends the session before they are fought is a
    // session cut short too.
    bool battlesAsked = false;
    double frameSeconds = 1.0 / 60.0;
    std::optional<uint64_t> seed; // none: a fresh seed, printed so the run can be repeated
    std::string dataDir;          // empty: $XDG_DATA_HOME/standpoint or ~/.local/share/standpoint
    std::string inputFile;        // empty: no scripted input
    // Without an input script the automatic player plays a whole session: the start-up, the
    // tutorial and this many battles from the world map (the run ends when the last one's
    // results have brought the player back to the map).
    int32_t battles = 10;
    // Without --battles the run is a first day of play: its ten battles, and then more, up to this
    // many, while it has not yet met a rank-up, a claimed daily task and the day's timed event.
    static constexpr int32_t kFirstDayMostBattles = 16;
    engine::LogLevel logLevel = engine::LogLevel::Info;
    // The outside services (the IP-country look-up) may be reached too; by default the game
    // reaches only its own game server.
    bool online = false;
    // The IP-country look-up is answered on this machine with this country (two capital letters,
    // as a player in that country would be answered) and nothing of it is sent; empty: it goes out
    // with --online, or not at all. The command line's default is the phone's own country.
    std::string ipCountry;
    // The device reports no connection at all: nothing is sent, not even to the game server.
    bool offline = false;
    // The game server ("https://host:port"); empty: a local server peer started inside the
    // program on a free loopback port. The mail receiver is on the same host at `serverMailPort`.
    std::string server;
    std::string serverMailPort = "8001";
    // The certificate authorities (PEM) the game server is checked against; empty: the system's
    // (the embedded peer's own certificate when it runs).
    std::string serverCa;
    // The scenario the embedded server peer answers from (content/Server/Scenarios/<name>).
    std::string serverScenario = "default";
    // How the ad network on this machine answers (a script of the headless mediation: reliable,
    // no-fill, closes-early, fails-to-show, slow, unreliable).
    std::string adNetwork = "reliable";
    // How the social network, the games service and push answer on this machine: reliable (on
    // the next frame, as their scenarios say), slow (each answer after 4 s) or unreliable (after
    // 1.5 s, the first log-in, share, invitation, sign-in and two id requests failing).
    std::string services = "reliable";
    // The unattended session's kind of player (non-payer, small-spender, payer); empty: drawn from
    // the seed, a non-payer most often.
    std::string playerKind;
    // --date: the wall clock starts on that day (10:00 UTC) instead of now, so that the run meets
    // that day's live operations; none: the real date and time.
    std::optional<std::array<int, 3>> startDate; // year, month, day
    // The screen's size in pixels (the device's screen; the window's first size).
    int screenWidth = 1280;
    int screenHeight = 720;
    // Play in an SDL2 window in real time (mouse as touch, Escape as back, sound out) instead of
    // the headless loop; runs until the window is closed unless --frames is given.
    bool window = false;
    // --dt was given: a window then runs frames of exactly that length too (as fast as it can,
    // so that a windowed run repeats exactly, as the window's tests need).
    bool fixedFrameTime = false;
    // Write the screen as a PNG file every so many seconds of the run into a folder (0: never).
    double screenshotSeconds = 0.0;
    std::string screenshotDir;
    // Check each screen once it has settled (see ScreenCheck.h) and print what is wrong on it.
    bool checkScreens = false;
    // Where the analytics events go, one JSON line each: empty for analytics.jsonl in the data
    // folder; `analyticsOff` keeps them in memory only.
    std::string analyticsFile;
    bool analyticsOff = false;
    // A developer build's tools (the options exist only there): the developer panel, the HUD's
    // developer screens and the cheats switched on, and a battle scene to jump straight into at
    // start-up (0: a normal start).
    bool developerTools = false;
    int32_t fastLoginScene = 0;
};

struct CommandLineResult
{
    enum class Action
    {
        Run,
        Exit, // --help: the text is in `message`, exit status 0
        Fail, // a bad argument: the reason is in `message`, exit status 2
    };
    Action action = Action::Run;
    std::string message;
};

// The exit statuses (listed in --help): 0 the run finished; 1 the front-end could not start or
// the last save did not reach the disk (no space...); 2 a bad argument or an unreadable file
// named by one; 3 the settings store cannot be used where it lives (a read-only folder, no
// permission to read or write it); 4 the unattended session's own frame cap, or --frames when
// --battles was given, ended it before its battles were done. 1 also when the unattended
// session's ledger of the wallet did not add up (money moved that the session never printed).
inline constexpr int kExitSaveFailed = 1;
inline constexpr int kExitLedgerMismatch = 1;
inline constexpr int kExitBadArguments = 2;
inline constexpr int kExitSettingsUnusable = 3;
inline constexpr int kExitSessionUnfinished = 4;

CommandLineResult ParseCommandLine(int argc, const char* const* argv, ProgramOptions& options);

// Text from outside (a file name, a script line) as it may be printed to a terminal: control
// bytes other than line breaks and tabs, C1 controls and bytes that are no UTF-8 are shown as
// \xNN, so a bad input cannot move the cursor, ring the bell or recolour the screen.
std::string PrintableText(std::string_view text);

} // namespace app
