#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/net/HttpOperation.h"
#include "engine/routine/Routine.h"

// Outcomes of the profile's load and save on the server copy.
struct SaveLoadResultCode
{
    static constexpr int32_t SUCCESS = 1;
    static constexpr int32_t EMPTY = -1;
    static constexpr int32_t EXCEPTION = -2;
    static constexpr int32_t FAILED = -3;
};

// An endpoint of two texts. Nothing uses it.
struct ServerHost
{
    ServerHost(std::string h, std::string p) : host(std::move(h)), port(std::move(p)) {}
    std::string host;
    std::string port;
};

// The game's one client of its own game server (a scene component on the central object; the first
// one created is the instance every caller sends through).
//
// A command is framed (command id, payload hash, payload), posted over HTTPS to the game server's
// root and watched once per frame; its callback is called exactly once with a result code:
//   1   the server answered; the reply bytes (an FB message the caller decodes),
//   901 the device reports no internet: nothing is sent and the callback runs inside SendCmd,
//   902 the request failed (no connection, a refused frame, an HTTP error status, a cut or
//       oversized reply, a reply whose hash does not match) or timed out (waitTime seconds of
//       real time since that request's own send).
// The feedback mail and the JSON requests answer with the same codes and a parsed JSON node.
class HttpClient : public engine::Component
{
public:
    using Answer = std::function<void(int32_t code, const std::vector<uint8_t>& reply)>;
    // The node is null unless the code is 1 and the reply was JSON.
    using JsonAnswer = std::function<void(int32_t code, const nlohmann::json* node)>;

    static constexpr int32_t CODE_SUCCESS = 1;
    static constexpr int32_t CODE_NO_INTERNET = 901;
    static constexpr int32_t CODE_ERROR = 902;
    // The reply header that carries the hash of the reply's body, when the server sends one.
    static constexpr std::string_view REPLY_HASH_HEADER = "X-Frame-Hash";

    // A queued command.
    struct CommandObj
    {
        int32_t cmdId = 0;
        std::optional<std::vector<uint8_t>> data;
        Answer response;
    };

    // The registered client; null before one is created (and after it goes).
    static HttpClient* instance() { return instance_; }

    // Seconds of real time a request may take.
    float waitTime = 15.0f;
    // Game-clock time of the latest send, and whether any request is running (for the screens
    // that show a waiting sign); each request's own time-out is its own.
    float elapsedTimeDataPOST = 0.0f;
    bool isRequestingDataPOST = false;
    bool routineIsRunning = false;
    std::vector<CommandObj> poolCmds;

    // Sends one command. `data` null: the frame is the id and four zero bytes.
    void SendCmd(int32_t cmdId, std::optional<std::vector<uint8_t>> data, Answer response);
    // Queues one; the frame step sends at most one queued command per frame.
    void PushCmd(int32_t cmdId, std::optional<std::vector<uint8_t>> data, Answer response);
    // Posts the feedback mail (a text body) to the mail receiver's port. A mail that cannot go
    // (no internet, no answer, an error) is kept and sent again while the game runs, one at a
    // time, after a delay that doubles from kRetryFirstSeconds up to kRetryMaxSeconds; its
    // answer (code 1) comes once, when it went. Kept mails last as long as the client.
    void RequestSentEmail(const std::string& body, JsonAnswer response = {});
    void RequestDataPOSTResponseJson(const std::string& host, const std::string& port, const std::string& api,
                                     const std::map<std::string, std::string>& header, const std::string& body,
                                     JsonAnswer response = {});
    void RequestPOSTPaymentResponseJson(const std::string& host, const std::string& port, const std::string& api,
                                        const std::map<std::string, std::string>& header, const std::string& body,
                                        JsonAnswer response = {});
    // The URL-shortener request: only logs its outcome (never the address, which carries the key).
    void RequestGGAPI();

    // "https://host:port" or "https://host:port/api".
    static std::string GetRequestAPI(std::string_view host, std::string_view port, std::string_view api);
    static bool isInternetReachable();
    // The frame of a command: id and hash big-endian, then the payload as it is.
    static std::vector<uint8_t> BuildFrame(int32_t cmdId, const std::optional<std::vector<uint8_t>>& data);

    void OnCreated() override;
    void OnDestroyed() override;
    void FrameUpdate() override;

    static constexpr float kRetryFirstSeconds = 5.0f;
    static constexpr float kRetryMaxSeconds = 300.0f;
    struct PendingMail
    {
        std::string body;
        JsonAnswer response;
    };
    // Mails waiting to be sent again, and when the first of them goes (unscaled time).
    std::vector<PendingMail> pendingMails;
    float mailRetryAt = 0.0f;
    float mailRetryDelay = 0.0f;
    bool mailInFlight = false;

    // What came back, for the log and the developer panel.
    int32_t answeredCount = 0;
    int32_t failedCount = 0;
    int32_t timedOutCount = 0;

private:
    engine::Routine _RequestDataPOSTResponseBinary(engine::HttpHandle request, int32_t cmdId, Answer response);
    engine::Routine _RequestDataPOSTResponseJson(engine::HttpHandle request, std::string what, JsonAnswer response);
    // The payment requests' twin of the JSON routine (the same steps).
    engine::Routine _RequestPOSTPaymentResponseJson(engine::HttpHandle request, std::string what, JsonAnswer response);
    void StartJson(const std::string& url, std::vector<std::pair<std::string, std::string>> headers,
                   const std::string& body, std::string what, JsonAnswer response, bool payment = false);
    void MarkSend();
    void SendMail(PendingMail mail);
    void KeepMail(PendingMail mail);
    // The failure of a finished request, or empty when it answered.
    std::string FailureOf(const engine::HttpOperation& request) const;

    static inline HttpClient* instance_ = nullptr;
};
