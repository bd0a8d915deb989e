/*
 * Answers requests from replies queued per address, without any network, and counts time in polls.
 * Start picks the reply and records the request; Poll then plays the reply into the caller's
 * transfer step by step until it is done. The transport keeps only a pointer to that transfer, so
 * the transfer must stay alive until it is done or cancelled.
 */
#include "engine/net/ScriptedHttpTransport.h"

#include "engine/net/HttpClient.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

ScriptedHttpTransport::Reply ScriptedHttpTransport::Reply::Text(std::string_view text, int statusCode, int delayFrames)
{
    Reply reply;
    reply.statusCode = statusCode;
    reply.body.assign(text.begin(), text.end());
    reply.delayFrames = delayFrames;
    return reply;
}

ScriptedHttpTransport::Reply ScriptedHttpTransport::Reply::Failure(std::string error, int delayFrames)
{
    Reply reply;
    reply.statusCode = 0;
    reply.error = std::move(error);
    reply.delayFrames = delayFrames;
    return reply;
}

ScriptedHttpTransport::Reply ScriptedHttpTransport::Reply::Hang()
{
    Reply reply;
    reply.hang = true;
    return reply;
}

void ScriptedHttpTransport::AddReply(std::string url, Reply reply)
{
    replies_[std::move(url)].push_back(std::move(reply));
}

// Replaces whatever was still queued for the address, where AddReply appends to it.
void ScriptedHttpTransport::SetReply(std::string url, Reply reply)
{
    std::deque<Reply>& queue = replies_[std::move(url)];
    queue.clear();
    queue.push_back(std::move(reply));
}

void ScriptedHttpTransport::Start(HttpTransfer& transfer)
{
    sent_.push_back(transfer.request);
    Reply reply;
    auto it = replies_.find(transfer.request.url);
    if (it == replies_.end() || it->second.empty()) {
        // An address without a script still counts as sent, and its failure arrives through Poll,
        // not from Start.
        reply = Reply::Failure(fmt::format("No scripted reply for {}", transfer.request.url));
    } else {
        reply = it->second.front();
        // The last reply stays and repeats: with A and B queued, the first request gets A and
        // every later one gets B.
        if (it->second.size() > 1)
            it->second.pop_front();
    }
    running_.push_back({&transfer, std::move(reply), 0});
}

void ScriptedHttpTransport::Cancel(HttpTransfer& transfer)
{
    const auto before = running_.size();
    std::erase_if(running_, [&](const Running& running) { return running.transfer == &transfer; });
    // Counts only transfers that were still running, so cancelling an unknown one adds nothing.
    cancelled_ += before - running_.size();
}

void ScriptedHttpTransport::Poll()
{
    for (Running& running : running_) {
        HttpTransfer& transfer = *running.transfer;
        const Reply& reply = running.reply;
        ++running.polls;
        transfer.started = true;
        transfer.uploadedBytes = transfer.uploadTotal;
        // A hanging reply has started and uploaded everything but never finishes; only Cancel
        // removes it.
        if (reply.hang)
            continue;
        // A delay of 3 gives a total of 4: a 100-byte body reports 25, 50 and 75 bytes, then
        // completes on the fourth poll. A delay of 0 or less completes on the first.
        const int total = std::max(0, reply.delayFrames) + 1;
        if (reply.announceSize && reply.error.empty())
            transfer.downloadTotal = reply.body.size();
        if (running.polls < total) {
            if (reply.error.empty())
                transfer.downloadedBytes =
                    reply.body.size() * static_cast<std::size_t>(running.polls) / static_cast<std::size_t>(total);
            continue;
        }
        if (!reply.error.empty()) {
            transfer.error = reply.error;
        } else if (transfer.maxReplyBytes > 0 && reply.body.size() > transfer.maxReplyBytes) {
            // The status code, headers and body stay unset, so the caller sees a transport failure
            // and no partial answer.
            transfer.error = std::string(kHttpErrorTooLarge);
        } else {
            transfer.statusCode = reply.statusCode;
            transfer.responseHeaders = reply.headers;
            transfer.body = reply.body;
            transfer.downloadedBytes = reply.body.size();
        }
        transfer.done = true;
        running.finished = true;
    }
    // Removed after the loop, because erasing inside it would invalidate the iteration.
    std::erase_if(running_, [](const Running& running) { return running.finished; });
}

} // namespace engine
