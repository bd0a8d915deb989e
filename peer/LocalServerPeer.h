#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "peer/PeerStore.h"
#include "peer/Scenario.h"

namespace httplib {
class SSLServer;
struct Request;
struct Response;
} // namespace httplib

namespace engine {
class IClockSource;
} // namespace engine

namespace peer {

struct PeerOptions
{
    // Where the certificate, its key and the store are kept (made when missing; the certificate
    // and key again when they no longer serve).
    std::filesystem::path dataFolder;
    // The scenario file's text; empty: the peer's own answers for everything.
    std::string scenarioText;
    // The loopback ports of the game server (frames, the status file and plain files) and of the
    // mail receiver; 0: a free one each.
    int logicPort = 0;
    int mailPort = 0;
    // The game's hash key, used unless the scenario names another.
    int32_t hashKey = 0;
    // Keep the store in memory only (tests that want nothing left behind).
    bool memoryStore = false;
    // The content server's files: GET /StaticCDN/<folder>/<file> is answered from
    // <bundleFolder>/StaticCDN/<folder>/<file> (peer/BundleFiles.cpp); empty: the content root's CDN/.
    std::filesystem::path bundleFolder;
    // The key the games service signs its account tokens with; empty: the game's own setting
    // (content/Social/GamesService.json).
    std::string accountKey;
    // The clock the server tells its time by (kept alive by the caller while the peer runs; read
    // on the server's threads); null: the machine's. A program that simulates its own wall clock
    // gives it, so that its server lives in the same time as the game.
    const engine::IClockSource* clock = nullptr;
};

// A small HTTPS game server on the loopback address that speaks the game's frames: it checks each
// frame's hash (refusing a bad frame with 400), decodes its payload with the game's own reader,
// answers every command from the command table or the scenario, keeps what it must keep in
// SQLite, serves the status file and plain files, takes the feedback mail on its own port, and
// plays the scenario's faults (delay, hang, fail, bad reply hash, cut or oversized reply).
class LocalServerPeer
{
public:
    LocalServerPeer();
    ~LocalServerPeer();
    LocalServerPeer(const LocalServerPeer&) = delete;
    LocalServerPeer& operator=(const LocalServerPeer&) = delete;

    // Makes the certificate, opens the store, binds both ports and starts serving; false with
    // `error` otherwise (nothing left running).
    bool Start(const PeerOptions& options, std::string& error);
    // Releases hanging answers, stops both servers and waits for them. Safe to call twice.
    void Stop();

    bool running() const { return running_; }
    int logicPort() const { return logicPort_; }
    int mailPort() const { return mailPort_; }
    // "https://127.0.0.1:<logic port>"
    std::string url() const;
    // The certificate a client must trust (its own authority).
    const std::filesystem::path& certificateFile() const { return certificateFile_; }
    PeerStore& store() { return store_; }

    // Replaces the scenario (for the requests that come from now on).
    void SetScenario(Scenario scenario);

    // One request as the peer saw it.
    struct Seen
    {
        std::string route;   // "101", "mail", "status", a file path
        int32_t command = 0; // 0 for routes that are no command
        int status = 0;      // the HTTP status answered (0: hung, never answered)
        std::string note;    // why it was refused, or the fault played
    };
    std::vector<Seen> requests() const;
    // Told of every request as it is answered (on a server thread); set before Start.
    std::function<void(const Seen&)> onRequest;

private:
    void Install();
    void OnFrame(const httplib::Request& request, httplib::Response& response);
    void OnMail(const httplib::Request& request, httplib::Response& response);
    void OnFile(const httplib::Request& request, httplib::Response& response, const std::string& route);
    // The public time service's stand-in (route "timeService"), in peer/TimeService.cpp.
    void OnTimeService(const httplib::Request& request, httplib::Response& response);
    // Plays the route's fault, if it has one for this request; true when the answer is settled.
    bool PlayFault(const std::string& route, const Fault& fault, const std::string& body, const std::string& type,
                   httplib::Response& response, std::string& note);
    void Answer(httplib::Response& response, std::string body, const std::string& type, bool badHash);
    void Record(Seen seen);
    int32_t HashKey() const;
    std::string ServerTimeText() const;

    std::unique_ptr<httplib::SSLServer> logic_;
    std::unique_ptr<httplib::SSLServer> mail_;
    std::thread logicThread_;
    std::thread mailThread_;
    int logicPort_ = 0;
    int mailPort_ = 0;
    bool running_ = false;
    int32_t defaultHashKey_ = 0;
    std::string accountKey_;
    const engine::IClockSource* clock_ = nullptr;
    std::filesystem::path certificateFile_;
    std::filesystem::path keyFile_;
    std::filesystem::path bundleFolder_;
    PeerStore store_;

    mutable std::mutex mutex_;
    Scenario scenario_;
    std::map<std::string, int> faultUses_;
    std::vector<Seen> seen_;
    std::condition_variable released_;
    std::atomic<bool> stopping_{false};
};

} // namespace peer
