#pragma once

#include "engine/net/HttpTransport.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class CurlMultiTransport;

// The real network, with every answer handed over on a fixed frame: a transfer is done exactly
// `frames` polls after it started, however fast the peer answered. On that frame the poll waits
// for an answer still on its way (up to `maxWaitSeconds` of real time; one later than that is
// handed over when it comes). A headless run with fixed frames uses it, so that a seeded run
// plays the same frames on a loaded machine as on an idle one.
class FrameLockedTransport final : public HttpTransport
{
public:
    FrameLockedTransport(CurlMultiTransport& network, int frames, double maxWaitSeconds = 10.0);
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
    };
    void HandOver(Held& held);

    CurlMultiTransport& network_;
    int frames_;
    double maxWaitSeconds_;
    int64_t polls_ = 0;
    std::vector<Held> held_; // in the order started
};

} // namespace engine
