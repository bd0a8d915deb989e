#pragma once

#include "engine/net/HttpRequest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One transfer as a transport sees it: the request to send, and the answer the transport fills
// in as it arrives. Owned by the client's operation; a transport keeps a pointer to it from
// Start until it marks it done or is told to Cancel it.
struct HttpTransfer
{
    HttpRequest request;
    // Set by the client from its settings before the transfer starts.
    std::string certificateAuthorityFile; // empty: the system's authorities
    uint64_t maxReplyBytes = 0;           // 0: no cap; a longer body fails with "Reply too large"
    // Seconds of real time the whole transfer may take (connecting, waiting for the first byte,
    // reading); past it the transport fails it with "Request timeout". 0: no limit of its own.
    double timeLimitSeconds = 0.0;
    // The caller named a plain-http address on purpose; otherwise only https is spoken.
    bool plainHttp = false;

    // Filled in by the transport.
    int statusCode = 0;
    std::vector<HttpHeader> responseHeaders;
    std::vector<uint8_t> body;
    uint64_t uploadedBytes = 0;
    uint64_t uploadTotal = 0; // 0 when unknown or nothing to send
    uint64_t downloadedBytes = 0;
    uint64_t downloadTotal = 0; // 0 when unknown
    bool started = false;       // the transport has begun sending
    bool done = false;          // finished, with or without `error`
    std::string error;          // a transport failure (no answer); empty otherwise
};

// How requests travel. `Poll` runs once per frame and never blocks: it advances every running
// transfer and marks the finished ones done.
class HttpTransport
{
public:
    virtual ~HttpTransport() = default;

    virtual void Start(HttpTransfer& transfer) = 0;
    // Stops a transfer the transport has not marked done itself (its `done` flag may already be
    // set by the caller's abort); the transport forgets it and never touches it again.
    virtual void Cancel(HttpTransfer& transfer) = 0;
    virtual void Poll() = 0;
};

} // namespace engine
