#pragma once

#include "engine/net/HttpTransport.h"
#include "engine/routine/AsyncOperation.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class HttpClient;

// A request on its way: what the caller polls once per frame, or awaits from a routine with
// `co_await engine::WaitFor(handle)`. Everything here changes only inside HttpClient::Update,
// at the start of a frame (and in Abort).
class HttpOperation final : public IAsyncOperation
{
public:
    explicit HttpOperation(HttpRequest request) { transfer_.request = std::move(request); }

    // Finished: answered, failed, timed out or aborted.
    bool isDone() const override { return transfer_.done; }
    // Why no answer came (transport failure, time-out, address not allowed, aborted); empty
    // when the server answered, whatever its status code.
    const std::string& error() const { return transfer_.error; }
    bool isNetworkError() const { return !transfer_.error.empty(); }
    // The server answered with a status of 400 or more.
    bool isHttpError() const { return transfer_.error.empty() && transfer_.statusCode >= 400; }
    // The HTTP status code; 0 until (and unless) the server answers.
    int responseCode() const { return transfer_.statusCode; }

    const std::vector<uint8_t>& bytes() const { return transfer_.body; }
    std::string_view text() const
    {
        return {reinterpret_cast<const char*>(transfer_.body.data()), transfer_.body.size()};
    }
    const std::vector<HttpHeader>& responseHeaders() const { return transfer_.responseHeaders; }
    // The first response header of that name, compared without regard to case.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;

    // 0 to 1. Without a known size a transfer reads 0 until it is done; a successful one reads 1.
    float uploadProgress() const;
    float downloadProgress() const;
    uint64_t downloadedBytes() const { return transfer_.downloadedBytes; }
    // The share of the whole operation that is done, for a routine or a progress bar.
    float progress() const override { return isDone() ? 1.0f : downloadProgress(); }

    const HttpRequest& request() const { return transfer_.request; }
    // Seconds of frame time since it was sent.
    double elapsedSeconds() const { return elapsed_; }

    // Gives the request up: it is done at once with the error "Request aborted", and the
    // transfer stops at the client's next update. Nothing happens once it is done.
    void Abort();

private:
    friend class HttpClient;

    HttpTransfer transfer_;
    double elapsed_ = 0.0; // frame time
    std::chrono::steady_clock::time_point sentAt_{};
    double timeout_ = 0.0;
    bool inTransport_ = false;
};

// The caller's handle. Shared with the client until the operation is done, so a caller may
// drop it at any time.
using HttpHandle = std::shared_ptr<HttpOperation>;

} // namespace engine
