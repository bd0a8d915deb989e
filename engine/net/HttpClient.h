#pragma once

#include "engine/net/AddressAllowList.h"
#include "engine/net/HttpOperation.h"
#include "engine/net/HttpTransport.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct HttpClientSettings
{
    // The address prefixes the game may contact (see AddressAllowList). Empty: none at all.
    std::vector<std::string> allowedAddressPrefixes;
    // Time-out of a request that names none, in seconds; 0 or less: no limit. It holds on the
    // frame clock and on the wall clock both: whichever reaches it first ends the request.
    double defaultTimeoutSeconds = 60.0;
    // A file of the certificate authorities (PEM) that https servers are checked against, in
    // place of the system's; empty: the system's. Certificates and host names are always checked.
    std::string certificateAuthorityFile{};
    // The most bytes a reply's body may have; a longer one fails with kHttpErrorTooLarge and the
    // transfer stops. 0: no cap.
    uint64_t maxReplyBytes = 0;
};

// The address as a log line may show it: scheme, host, port and path, without the query (where
// keys travel) or fragment.
std::string AddressForLog(std::string_view url);

// Sends the game's HTTP requests through a transport and advances them once per frame.
//
// `Send` never blocks: it hands back a handle that the caller polls (or a routine awaits).
// `Update` runs at the start of every frame with the frame's real (unscaled) time: it polls
// the transport once, ends requests past their time-out (frame time or real time, whichever
// comes first; the transport gets the same limit in real time), and drops finished ones. A
// request to an address the settings do not allow, or with a malformed header, fails inside
// `Send`, with a clear error and without any traffic.
class HttpClient
{
public:
    HttpClient(HttpTransport& transport, HttpClientSettings settings = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpHandle Send(HttpRequest request);
    void Update(double unscaledDeltaSeconds);
    // Aborts every running request.
    void AbortAll();

    // Requests sent and not yet done.
    std::size_t activeCount() const { return active_.size(); }

    const HttpClientSettings& settings() const { return settings_; }
    // Whether a request to `url` would be let through by the settings.
    bool Allows(std::string_view url) const { return allowList_.Allows(url); }
    // New settings apply to requests sent from now on. Prefixes that are not http(s)
    // addresses are ignored with a warning.
    void SetSettings(HttpClientSettings settings);

    // The client the game sends through; null until the program installs one.
    static HttpClient* Current();
    static void SetCurrent(HttpClient* client);

private:
    void Finish(HttpOperation& operation);

    HttpTransport& transport_;
    HttpClientSettings settings_;
    AddressAllowList allowList_;
    std::vector<HttpHandle> active_;
};

// Error texts, for callers and tests that tell failures apart.
inline constexpr std::string_view kHttpErrorTimeout = "Request timeout";
inline constexpr std::string_view kHttpErrorAborted = "Request aborted";
inline constexpr std::string_view kHttpErrorNotAllowed = "Address not allowed";
inline constexpr std::string_view kHttpErrorTooLarge = "Reply too large";

} // namespace engine
