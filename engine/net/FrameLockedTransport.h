#pragma once

#include "engine/net/HttpTransport.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class CurlMultiTransport;

// The real network, with every answer handed over on a fixed frame: a transfer is done exactly
// `frames` polls after it started, however fast the peer answered. On that frame (and the ones
// after it) the poll waits for an answer still on its way, but for one request never longer in
// all than `maxWaitSeconds` of real time, nor than the request's own time limit: a silent server
// costs that much once, not on every frame until the request's time-out. An answer later than
// that is handed over when it comes (or the request fails at its limit). A headless run with
// fixed frames uses it, so that a seeded run plays the same frames on a loaded machine as on an
// idle one.
class FrameLockedTransport final : public HttpTransport
{
public:
    FrameLockedTransport(CurlMultiTransport& network, int frames, double maxWaitSeconds = 2.0);
    ~FrameLockedTransport() override;
    FrameLockedTransport(const FrameLockedTransport&) = delete;
    FrameLockedTransport& operator=(const FrameLockedTransport&) = delete;

    void Start(HttpTransfer& transfer) override;
    void Cancel(HttpTransfer& transfer) override;
    void Poll() override;

    std::size_t heldCount() const { return held_.size(); }

private:
    struct Held
    {
        HttpTransfer* caller = nullptr;
        // What the network fills in; copied to the caller's transfer on its frame.
        std::unique_ptr<HttpTransfer> copy;
        int64_t due = 0;
        // Real time the poll may still spend waiting for this answer.
        double waitLeft = 0.0;
    };
    void HandOver(Held& held);

    CurlMultiTransport& network_;
    int frames_;
    double maxWaitSeconds_;
    int64_t polls_ = 0;
    std::vector<Held> held_; // in the order started
};

} // namespace engine
