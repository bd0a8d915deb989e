#pragma once

#include "engine/net/HttpTransport.h"

#include <memory>
#include <vector>

namespace engine {

// The real transport: libcurl's multi interface, advanced by `Poll` once per frame with
// curl_multi_perform, which never waits for the network.
//
// Only https is spoken (plain http too when the caller asks for it on purpose), redirects are
// NOT followed (a redirect could lead outside the allowed addresses; the 3xx answer is handed
// to the caller), and the address sent is the one the client checked. A transfer with a time
// limit is ended by curl on the wall clock (connection, first byte and whole transfer), so a
// silent server fails it as "Request timeout" however slowly or quickly the frames run.
class CurlMultiTransport final : public HttpTransport
{
public:
    CurlMultiTransport();
    ~CurlMultiTransport() override;
    CurlMultiTransport(const CurlMultiTransport&) = delete;
    CurlMultiTransport& operator=(const CurlMultiTransport&) = delete;

    void Start(HttpTransfer& transfer) override;
    void Cancel(HttpTransfer& transfer) override;
    void Poll() override;

    std::size_t runningCount() const { return running_.size(); }

    // Waits up to `milliseconds` for network activity on the running transfers; at once when none
    // runs. A playing frame never calls it; a frame-locked run does, on the frame an answer is owed.
    void WaitForActivity(int milliseconds);
    void WaitForActivityForTesting(int milliseconds) { WaitForActivity(milliseconds); }

    // Closes the connections curl keeps open for reuse once their transfers ended; the next
    // transfer connects afresh. Nothing is closed while a transfer runs. A server stopped while
    // its client still holds an idle connection waits for that connection to time out.
    void CloseIdleConnections();

private:
    struct Easy;
    void Remove(Easy& easy);

    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Easy>> running_;
};

} // namespace engine
