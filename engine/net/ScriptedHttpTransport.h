#pragma once

#include "engine/net/HttpTransport.h"

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A transport for tests: answers from a script, by address, frame by frame. Nothing leaves the
// process.
//
// Each address has a queue of replies; a request takes the next one, and the last one stays
// for later requests to the same address. A request to an address without replies fails
// ("No scripted reply for ...").
class ScriptedHttpTransport final : public HttpTransport
{
public:
    struct Reply
    {
        int statusCode = 200;
        std::vector<uint8_t> body;
        std::vector<HttpHeader> headers;
        // Polls the request stays running before it finishes: with 0 it is done at the first
        // poll after it was sent, with 3 at the fourth. Download progress moves evenly over them.
        int delayFrames = 0;
        // Non-empty: the transfer fails with this error instead of answering.
        std::string error;
        // Never answers: only the client's time-out (or an abort) ends the request.
        bool hang = false;
        // Announce the body size, so download progress is known while it runs.
        bool announceSize = true;

        static Reply Text(std::string_view text, int statusCode = 200, int delayFrames = 0);
        static Reply Failure(std::string error, int delayFrames = 0);
        static Reply Hang();
    };

    void AddReply(std::string url, Reply reply);
    // Replaces every reply waiting for the address with this one.
    void SetReply(std::string url, Reply reply);

    void Start(HttpTransfer& transfer) override;
    void Cancel(HttpTransfer& transfer) override;
    void Poll() override;

    // Every request that reached the transport, in order.
    const std::vector<HttpRequest>& sent() const { return sent_; }
    std::size_t runningCount() const { return running_.size(); }
    std::size_t cancelledCount() const { return cancelled_; }

private:
    struct Running
    {
        HttpTransfer* transfer;
        Reply reply;
        int polls = 0;
        bool finished = false;
    };

    std::map<std::string, std::deque<Reply>, std::less<>> replies_;
    std::vector<Running> running_;
    std::vector<HttpRequest> sent_;
    std::size_t cancelled_ = 0;
};

} // namespace engine
