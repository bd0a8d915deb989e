// standpoint-peer: the local game server on its own, for tests and for pointing a game at it
// (standpoint --server https://127.0.0.1:<port> --server-ca <folder>/peer-certificate.pem).
#include <csignal>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "game/server/Fhash.h"
#include "game/server/NetworkInfos.h"
#include "peer/LocalServerPeer.h"
#include "platform/store/ReceiptSigning.h"

#include "SourcePaths.h"

namespace {

// The handler only sets this flag, because locking or printing is not allowed in a signal handler;
// main polls it and does the actual shutdown.
volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int)
{
    g_stop = 1;
}

// Reads the whole file as raw bytes, with no newline conversion. False means it could not be
// opened, and text is then unchanged; an empty file counts as read.
bool ReadFile(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"The Standpoint game's local server peer (HTTPS on the loopback address)"};
    std::string dataDir = "peer-data";
    std::string scenarioFile;
    std::string settingsFile = std::string(SP_CONTENT_DIR) + "/Server/GameServer.json";
    int port = 8000;
    int mailPort = 8001;
    app.add_option("--data-dir", dataDir, "Folder of the certificate, its key and the store");
    app.add_option("--scenario", scenarioFile, "Scenario file (JSON) of the answers");
    app.add_option("--settings", settingsFile, "The game's server settings (the hash key)");
    app.add_option("--port", port, "Port of the game server (0: a free one)")->check(CLI::Range(0, 65535));
    app.add_option("--mail-port", mailPort, "Port of the mail receiver (0: a free one)")->check(CLI::Range(0, 65535));
    std::vector<std::string> storeKeys;
    app.add_option("--store-key", storeKeys,
                   "A store's public key file (store-key.pub in a game's data folder): receipts it signed are "
                   "taken; may be given more than once")
        ->type_name("FILE");
    // The macro returns from main on a bad option and also after --help, so nothing below runs
    // then.
    CLI11_PARSE(app, argc, argv);
    for (const std::string& file : storeKeys) {
        std::string key;
        if (!ReadFile(file, key)) {
            fmt::print(stderr, "standpoint-peer: cannot read {}\n", file);
            return 2;
        }
        // A key file usually ends in a newline, which would make 65 characters and fail the length
        // check below.
        while (!key.empty() && (key.back() == '\n' || key.back() == '\r' || key.back() == ' '))
            key.pop_back();
        // Exactly 64 lowercase hex digits are accepted; capitals are refused. One bad file ends
        // the program before the server starts.
        if (key.size() != 64 || key.find_first_not_of("0123456789abcdef") != std::string::npos) {
            fmt::print(stderr, "standpoint-peer: {} is not a store's public key\n", file);
            return 2;
        }
        platform::TrustReceiptKey(key);
    }

    std::string settings;
    // An unreadable settings file is passed over and the settings stay as they were; only a file
    // that was read but does not load ends the program.
    if (ReadFile(settingsFile, settings) && !NetworkInfos::LoadSettings(settings)) {
        fmt::print(stderr, "standpoint-peer: {} is not a settings file\n", settingsFile);
        return 2;
    }
    peer::PeerOptions options;
    options.dataFolder = dataDir;
    options.logicPort = port;
    options.mailPort = mailPort;
    options.hashKey = Fhash::HASH_KEY_COMMAND;
    // Unlike the settings, a scenario that was named but cannot be read is an error. Without the
    // option the scenario text keeps its default.
    if (!scenarioFile.empty() && !ReadFile(scenarioFile, options.scenarioText)) {
        fmt::print(stderr, "standpoint-peer: cannot read {}\n", scenarioFile);
        return 2;
    }
    peer::LocalServerPeer server;
    std::mutex printing;
    // Set before Start so that the first request is reported too. The lock keeps each line and its
    // flush together when callbacks overlap. Route timeService with status 200 and note "zone UTC"
    // prints as "timeService -> 200 (zone UTC)".
    server.onRequest = [&printing](const peer::LocalServerPeer::Seen& seen) {
        std::lock_guard lock(printing);
        fmt::print("{} -> {}{}\n", seen.route, seen.status, seen.note.empty() ? "" : " (" + seen.note + ")");
        std::fflush(stdout);
    };
    std::string error;
    // Exit code 1 means the server did not start; 2 is used above for unusable input files.
    if (!server.Start(options, error)) {
        fmt::print(stderr, "standpoint-peer: {}\n", error);
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // The address and mail port come from the server, not the options, since port 0 asks for a
    // free one.
    fmt::print("standpoint-peer: serving {} (mail on port {}), certificate {}\n", server.url(), server.mailPort(),
               server.certificateFile().string());
    std::fflush(stdout);
    // A stop signal is noticed within about 100 milliseconds, and Stop then runs on the main
    // thread.
    while (!g_stop)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    return 0;
}
