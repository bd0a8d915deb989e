#include "engine/net/FrameLockedTransport.h"

#include "engine/net/CurlMultiTransport.h"

#include <algorithm>
#include <chrono>

namespace engine {

FrameLockedTransport::FrameLockedTransport(CurlMultiTransport& network, int frames, double maxWaitSeconds)
    : network_(network), frames_(std::max(frames, 1)), maxWaitSeconds_(std::max(maxWaitSeconds, 0.0))
{}

FrameLockedTransport::~FrameLockedTransport()
{
    for (Held& held : held_)
        if (!held.copy->done)
            network_.Cancel(*held.copy);
}

void FrameLockedTransport::Start(HttpTransfer& transfer)
{
    auto copy = std::make_unique<HttpTransfer>();
    copy->request = transfer.request;
    copy->certificateAuthorityFile = transfer.certificateAuthorityFile;
    copy->maxReplyBytes = transfer.maxReplyBytes;
    copy->timeLimitSeconds = transfer.timeLimitSeconds;
    copy->plainHttp = transfer.plainHttp;
    copy->uploadTotal = transfer.uploadTotal;
    network_.Start(*copy);
    const double budget =
        transfer.timeLimitSeconds > 0.0 ? std::min(maxWaitSeconds_, transfer.timeLimitSeconds) : maxWaitSeconds_;
    Held held{&transfer, std::move(copy), polls_ + frames_, budget};
    if (held.copy->done) {
        // Refused before anything was sent: the caller learns it at once, as from the network.
        HandOver(held);
        return;
    }
    held_.push_back(std::move(held));
}

void FrameLockedTransport::Cancel(HttpTransfer& transfer)
{
    auto it = std::find_if(held_.begin(), held_.end(), [&](const Held& held) { return held.caller == &transfer; });
    if (it == held_.end())
        return;
    if (!it->copy->done)
        network_.Cancel(*it->copy);
    held_.erase(it);
}

void FrameLockedTransport::HandOver(Held& held)
{
    HttpTransfer& from = *held.copy;
    HttpTransfer& to = *held.caller;
    to.statusCode = from.statusCode;
    to.responseHeaders = std::move(from.responseHeaders);
    to.body = std::move(from.body);
    to.uploadedBytes = from.uploadedBytes;
    to.uploadTotal = from.uploadTotal;
    to.downloadedBytes = from.downloadedBytes;
    to.downloadTotal = from.downloadTotal;
    to.error = std::move(from.error);
    to.started = true;
    to.done = true;
}

void FrameLockedTransport::Poll()
{
    ++polls_;
    network_.Poll();
    if (held_.empty())
        return;
    // The answers owed on this frame, waited for when the peer is slower than the frames, each
    // while its own wait lasts: the wait spent on one frame is gone for the next.
    auto owedPending = [&] {
        return std::any_of(held_.begin(), held_.end(), [&](const Held& held) {
            return held.due <= polls_ && !held.copy->done && held.waitLeft > 0.0;
        });
    };
    auto last = std::chrono::steady_clock::now();
    while (owedPending()) {
        network_.WaitForActivity(5);
        network_.Poll();
        const auto now = std::chrono::steady_clock::now();
        const double waited = std::chrono::duration<double>(now - last).count();
        last = now;
        for (Held& held : held_)
            if (held.due <= polls_ && !held.copy->done)
                held.waitLeft -= waited;
    }
    std::vector<Held> kept;
    kept.reserve(held_.size());
    std::vector<Held> ready;
    for (Held& held : held_)
        (held.due <= polls_ && held.copy->done ? ready : kept).push_back(std::move(held));
    held_ = std::move(kept);
    // Handed over after the list is settled: nothing the caller does from here reaches it this poll.
    for (Held& held : ready)
        HandOver(held);
}

} // namespace engine
