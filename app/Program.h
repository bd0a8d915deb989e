#pragma once

#include "app/CommandLine.h"
#include "app/FrontEnd.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class HttpClient;
class KeyValueStore;
class SceneLoader;
class World;
struct DeviceSettings;
struct SaveResult;
} // namespace engine

namespace app {

// What the game's boot and the frame loop work with while the program runs.
struct EngineContext
{
    const ProgramOptions& options;
    std::filesystem::path dataFolder;
    engine::World& world;
    engine::SceneLoader& scenes;
    engine::KeyValueStore& settings;
    engine::HttpClient& http;
    engine::DeviceSettings& device;

    // Prints one line of what changed (a scene loaded, a screen opened...) on the output.
    void Report(std::string_view line) const;
    std::FILE* out = stdout;
    // Run after every frame, once the scene changes of the frame have been reported: the game's
    // boot watches what else a player would see change here.
    std::vector<std::function<void()>> frameEnded;
    // What the player is to be told about the settings store when the game is up (it was
    // damaged and rebuilt, or it comes from a newer version); empty when nothing.
    std::string settingsNotice;
    // Set by the game's boot when the run has done its job (the unattended session's last
    // battle is over): the loop stops after this frame and the run ends as a phone app is ended.
    bool endRun = false;
    // Set when the run ended before the unattended session's battles were done.
    bool sessionUnfinished = false;
    // Run with every failed save (they are written in the background and end on a later frame).
    std::function<void(const engine::SaveResult&)> saveFailed;
    // The certificate authorities the game server is checked against (the embedded peer's own
    // certificate, or --server-ca); empty: the system's.
    std::string serverCertificateAuthority;
    // Set when the unattended session's closing ledger did not add up: the run exits with 1.
    bool ledgerMismatch = false;
    // Seconds the phone spends put away before the next frame (the unattended session's night):
    // the wall clock moves on by them before that frame.
    double timeAway = 0.0;
    // When the program started, on the real clock: the boot tells once how long the world map
    // took to come up.
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    // With --check-screens: while a set of screens shows that the check has not read yet, its
    // number (a new one for each set shown in turn); 0 when what shows is read.
    std::function<int64_t()> screensUnread = nullptr;
};

// The program: sets up the engine's services from the options, boots the game, runs the frame
// loop through a front-end and shuts down. One instance per run.
class Program
{
public:
    explicit Program(ProgramOptions options, std::FILE* out = stdout, std::FILE* err = stderr);

    // Runs to the end: 0 when the run finished, kExitBadArguments for an unusable folder or
    // file named by the options, kExitSettingsUnusable when the settings store cannot be opened
    // or written where it is (read-only folder, no permission), kExitSaveFailed when the
    // settings could not be saved at the end, kExitSessionUnfinished when the unattended
    // session's own frame cap ended it before its battles were done.
    // `frontEnd` null: the headless front-end from the options.
    int Run(std::unique_ptr<FrontEnd> frontEnd = nullptr);

    // Replaces the game's boot (BootGame) for this run: tests and tools that start the engine
    // with a world of their own.
    void SetBoot(std::function<void(EngineContext&)> boot) { boot_ = std::move(boot); }

private:
    int Fail(int status, std::string_view message);

    ProgramOptions options_;
    std::function<void(EngineContext&)> boot_;
    std::FILE* out_;
    std::FILE* err_;
};

// Runs the program for a command line; the exit status of the process.
int RunMain(int argc, const char* const* argv);

} // namespace app
