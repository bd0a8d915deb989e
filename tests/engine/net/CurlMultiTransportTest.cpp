/*
 * Runs HttpClient and its transports over real sockets against small servers on the loopback
 * interface, each with a thread of its own. A request goes from the client to the transport, and
 * nothing moves on until the test calls Update, or Poll on a bare transport. FrameLockedTransport
 * wraps the curl transport and holds each answer back until a set poll. Tests create the server
 * first, then the transport, then the client, so that they are destroyed in the opposite order.
 * Time limits are measured on the real clock, with slack for slow machines.
 */
#include "engine/net/CurlMultiTransport.h"
#include "engine/net/FrameLockedTransport.h"
#include "engine/net/HttpClient.h"

#include "engine/log/Log.h"
#include "tests/engine/net/SilentServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

// A one-shot HTTP server on the loopback interface: it takes one request, records it and
// answers with a fixed reply. Nothing leaves the machine.
class LoopbackServer
{
public:
    // `delay`: how long the server thinks before it answers.
    explicit LoopbackServer(std::string reply, std::chrono::milliseconds delay = {})
        : reply_(std::move(reply)), delay_(delay)
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port, which getsockname reads back, so tests running
        // side by side do not clash.
        address.sin_port = 0;
        socklen_t length = sizeof(address);
        // On any failure port_ stays 0 and no thread starts; the tests assert a port other than 0
        // before they use the server.
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(listener_, 1) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        // The socket is listening before the thread starts, so a client that connects ahead of
        // accept() waits in the backlog instead of being refused.
        thread_ = std::thread([this] { Serve(); });
    }
    // The shutdown wakes a thread still sitting in accept() because no client came; without it the
    // join would hang. The socket is closed only after the join, so that the thread never uses a
    // descriptor number that has been given out again.
    ~LoopbackServer()
    {
        ::shutdown(listener_, SHUT_RDWR);
        if (thread_.joinable())
            thread_.join();
        ::close(listener_);
    }
    int port() const { return port_; }
    // The request as received; read it only after the reply arrived.
    const std::string& received() const { return received_; }

private:
    // Reads until the whole request is in, then sleeps and replies. The size to wait for is
    // unknown until the blank line arrives; then it is the headers, the 4 bytes of the blank line
    // and the body. With "Content-Length: 9" that is end + 4 + 9; without the header the body
    // counts as 0.
    void Serve()
    {
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0)
            return;
        char buffer[4096];
        // npos is larger than any real size, so the loop keeps reading until the end of the
        // headers sets the true figure.
        std::size_t expected = std::string::npos;
        while (received_.size() < expected) {
            const ssize_t count = ::recv(connection, buffer, sizeof(buffer), 0);
            if (count <= 0)
                break;
            received_.append(buffer, static_cast<std::size_t>(count));
            const auto end = received_.find("\r\n\r\n");
            if (end != std::string::npos && expected == std::string::npos) {
                std::size_t body = 0;
                // A match beyond the headers' end would be body text and is not counted. The name
                // with its colon and space is 16 characters, and stoul stops at the carriage
                // return after the digits.
                if (auto at = received_.find("Content-Length: "); at != std::string::npos && at < end)
                    body = std::stoul(received_.substr(at + 16));
                expected = end + 4 + body;
            }
        }
        std::this_thread::sleep_for(delay_);
        ::send(connection, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        ::close(connection);
    }

    std::string reply_;
    std::chrono::milliseconds delay_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    // Filled by the server thread without a lock; its last append comes before the reply is sent.
    std::string received_;
};

// The servers here speak plain HTTP, which the client refuses unless the request carries this
// flag.
HttpRequest PlainGet(std::string url)
{
    HttpRequest request = HttpRequest::Get(std::move(url));
    request.plainHttp = true;
    return request;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Polls frame by frame (waiting for socket activity between frames) until the request ends.
void RunUntilDone(HttpClient& client, CurlMultiTransport& transport, const HttpHandle& handle)
{
    // At most 500 frames of up to 20 ms each, about 10 s: a stuck request ends the loop and fails
    // the caller's isDone() check instead of hanging the run. Update gets 0.0, so no frame time
    // passes and only the real clock can time a request out.
    for (int frame = 0; frame < 500 && !handle->isDone(); ++frame) {
        client.Update(0.0);
        if (!handle->isDone())
            transport.WaitForActivityForTesting(20);
    }
}

TEST(CurlMultiTransport, PostsTheRequestAsBuiltAndReadsTheAnswer)
{
    LoopbackServer server(
        "HTTP/1.1 201 Created\r\nContent-Length: 5\r\nX-Reply: yes\r\nConnection: close\r\n\r\nhello");
    ASSERT_NE(server.port(), 0);
    CurlMultiTransport transport;
    const std::string root = fmt::format("http://127.0.0.1:{}/", server.port());
    HttpClient client(transport, {.allowedAddressPrefixes = {root}, .defaultTimeoutSeconds = 0.0});

    // The body is 9 bytes, 2 control characters and 7 letters, which is the Content-Length
    // expected below. It has to go out as raw bytes.
    HttpRequest request = HttpRequest::Post(root, std::string_view("\x01\x02payload"));
    request.plainHttp = true;
    // These are not the standard header names; they must be sent exactly as spelled, next to
    // curl's own request line and length.
    request.headers = {{"ContentType", "application/x-www-form-urlencoded"}, {"Method", "POST"}};
    HttpHandle handle = client.Send(request);
    RunUntilDone(client, transport, handle);

    ASSERT_TRUE(handle->isDone());
    EXPECT_EQ(handle->error(), "");
    EXPECT_EQ(handle->responseCode(), 201);
    EXPECT_EQ(handle->text(), "hello");
    // The server sent "X-Reply": looking up a header ignores case.
    EXPECT_EQ(handle->GetResponseHeader("x-reply"), "yes");
    EXPECT_EQ(handle->downloadProgress(), 1.0f);
    EXPECT_EQ(transport.runningCount(), 0u);

    const std::string& sent = server.received();
    EXPECT_TRUE(sent.starts_with("POST / HTTP/1.1\r\n")) << sent;
    EXPECT_NE(sent.find("\r\nContentType: application/x-www-form-urlencoded\r\n"), std::string::npos) << sent;
    EXPECT_NE(sent.find("\r\nMethod: POST\r\n"), std::string::npos) << sent;
    EXPECT_NE(sent.find("\r\nContent-Length: 9\r\n"), std::string::npos) << sent;
    EXPECT_TRUE(sent.ends_with("\r\n\r\n\x01\x02payload")) << sent;
}

TEST(CurlMultiTransport, RedirectsAreHandedBackNotFollowed)
{
    LoopbackServer server(
        "HTTP/1.1 302 Found\r\nLocation: http://elsewhere.example/\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    ASSERT_NE(server.port(), 0);
    CurlMultiTransport transport;
    const std::string root = fmt::format("http://127.0.0.1:{}/", server.port());
    // Only the server's own address is allowed. Following the redirect would lead to a host
    // outside the list, so the caller gets the 302 and its Location and decides.
    HttpClient client(transport, {.allowedAddressPrefixes = {root}});
    HttpHandle handle = client.Send(PlainGet(root + "start"));
    RunUntilDone(client, transport, handle);
    ASSERT_TRUE(handle->isDone());
    // A redirect is an answer like any other, so it leaves no error.
    EXPECT_EQ(handle->error(), "");
    EXPECT_EQ(handle->responseCode(), 302);
    EXPECT_EQ(handle->GetResponseHeader("Location"), "http://elsewhere.example/");
}

TEST(CurlMultiTransport, RefusedConnectionIsATransportError)
{
    int port = 0;
    {
        // This server only serves to find a free port; its destructor gives the port up without a
        // client ever having connected.
        LoopbackServer closed("");
        port = closed.port();
    } // nothing listens there any more
    // Takes up the log lines that the expected failure may write.
    ScopedLogCapture quiet;
    CurlMultiTransport transport;
    const std::string root = fmt::format("http://127.0.0.1:{}/", port);
    HttpClient client(transport, {.allowedAddressPrefixes = {root}});
    HttpHandle handle = client.Send(PlainGet(root));
    RunUntilDone(client, transport, handle);
    ASSERT_TRUE(handle->isDone());
    EXPECT_TRUE(handle->isNetworkError());
    // Code 0 means that no HTTP answer came at all.
    EXPECT_EQ(handle->responseCode(), 0);
}

// A server that takes the connection and never answers (plain, or never finishing the TLS
// handshake) fails the request on the wall clock, even when no frame time passes at all.
TEST(CurlMultiTransport, SilentServerFailsAtTheRealTimeLimit)
{
    test_net::SilentServer server;
    ASSERT_NE(server.port(), 0);
    ScopedLogCapture quiet;
    for (const char* scheme : {"http", "https"}) {
        SCOPED_TRACE(scheme);
        CurlMultiTransport transport;
        const std::string root = fmt::format("{}://127.0.0.1:{}/", scheme, server.port());
        HttpClient client(transport, {.allowedAddressPrefixes = {root}, .defaultTimeoutSeconds = 0.5});
        const auto start = std::chrono::steady_clock::now();
        HttpHandle handle = client.Send(PlainGet(root));
        RunUntilDone(client, transport, handle);
        ASSERT_TRUE(handle->isDone());
        EXPECT_EQ(handle->error(), kHttpErrorTimeout);
        // The lower bound shows that the request really waited for its 0.5 s limit and did not
        // fail early for another reason.
        EXPECT_GE(SecondsSince(start), 0.45);
        EXPECT_LT(SecondsSince(start), 2.0);
        // Timing out must also take the transfer out of the transport, not just mark the handle.
        EXPECT_EQ(transport.runningCount(), 0u);
    }
}

// The transport alone (no client watching the clock) ends the transfer at its limit.
TEST(CurlMultiTransport, TransferWithATimeLimitEndsOnItsOwn)
{
    test_net::SilentServer server;
    ASSERT_NE(server.port(), 0);
    CurlMultiTransport transport;
    // The transport reports into this very object, since done and error are read from it below, so
    // it has to live until the transfer ends.
    HttpTransfer transfer;
    transfer.request = PlainGet(fmt::format("http://127.0.0.1:{}/", server.port()));
    transfer.plainHttp = true;
    transfer.timeLimitSeconds = 0.3;
    const auto start = std::chrono::steady_clock::now();
    transport.Start(transfer);
    // With no client there is no Update, so the test polls by hand. The 5 s guard turns a limit
    // that never fires into a failed assert.
    while (!transfer.done && SecondsSince(start) < 5.0) {
        transport.WaitForActivityForTesting(20);
        transport.Poll();
    }
    ASSERT_TRUE(transfer.done);
    EXPECT_EQ(transfer.error, kHttpErrorTimeout);
    EXPECT_LT(SecondsSince(start), 1.5);
}

TEST(CurlMultiTransport, PlainHttpOnlyWhenTheCallerMeansIt)
{
    LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    ASSERT_NE(server.port(), 0);
    ScopedLogCapture quiet;
    CurlMultiTransport transport;
    const std::string root = fmt::format("http://127.0.0.1:{}/", server.port());
    HttpClient client(transport, {.allowedAddressPrefixes = {root}});
    // The address is on the allowed list, so the missing plainHttp flag is the only thing that can
    // refuse it.
    HttpHandle refused = client.Send(HttpRequest::Get(root));
    // No Update has run yet: the refusal is made inside Send.
    ASSERT_TRUE(refused->isDone()) << "refused before anything is sent";
    EXPECT_TRUE(refused->error().starts_with(kHttpErrorNotAllowed)) << refused->error();
    EXPECT_EQ(transport.runningCount(), 0u);
    // The server takes a single connection, so this request gets its answer only if the refused
    // one never connected.
    HttpHandle meant = client.Send(PlainGet(root));
    RunUntilDone(client, transport, meant);
    EXPECT_EQ(meant->error(), "");
    EXPECT_EQ(meant->text(), "ok");
}

// A server that answers every request on a connection and keeps the connection open, as a
// keep-alive server does: it counts the connections it took and notes each one the client closed.
class KeepAliveServer
{
public:
    KeepAliveServer()
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(listener_, 4) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    // stop_ is set first so that a thread busy with an open connection sees it at its next poll,
    // while the shutdown wakes one waiting in accept(). Both are needed, as the thread may be in
    // either place.
    ~KeepAliveServer()
    {
        stop_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        if (thread_.joinable())
            thread_.join();
        ::close(listener_);
    }
    int port() const { return port_; }
    int connections() const { return connections_; }
    int closedByClient() const { return closed_; }

private:
    // Serves one connection at a time: the next is accepted only after the client has closed the
    // current one. A request ends at its blank line and no body is read, so this server suits
    // requests without one.
    void Serve()
    {
        while (!stop_) {
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0)
                return;
            ++connections_;
            std::string received;
            char buffer[4096];
            while (!stop_) {
                // Waiting 20 ms at a time lets the thread look at stop_ while a kept connection is
                // idle; a blocking recv would hold up the destructor's join.
                pollfd wait{connection, POLLIN, 0};
                if (::poll(&wait, 1, 20) == 0)
                    continue;
                const ssize_t count = ::recv(connection, buffer, sizeof(buffer), 0);
                // 0 is the client's orderly close and a negative count a failed connection; both
                // are counted as closed.
                if (count <= 0) {
                    ++closed_;
                    break;
                }
                received.append(buffer, static_cast<std::size_t>(count));
                if (received.find("\r\n\r\n") != std::string::npos) {
                    received.clear();
                    const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
                    ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
                }
            }
            ::close(connection);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    // These are atomic because the test reads the counters and sets the flag while the server
    // thread is running.
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::atomic<int> closed_{0};
    std::thread thread_;
};

// With no transfer running there is nothing to wait for; the connection of a finished transfer
// stays open for the next one until the transport is asked to close its idle connections, and
// the transfer after that connects afresh.
TEST(CurlMultiTransport, IdleConnectionsAreKeptUntilClosedAndNothingRunningMeansNoWait)
{
    KeepAliveServer server;
    ASSERT_NE(server.port(), 0);
    CurlMultiTransport transport;
    const std::string root = fmt::format("http://127.0.0.1:{}/", server.port());
    HttpClient client(transport, {.allowedAddressPrefixes = {root}});
    HttpHandle first = client.Send(PlainGet(root));
    RunUntilDone(client, transport, first);
    ASSERT_EQ(first->text(), "ok");

    const auto start = std::chrono::steady_clock::now();
    // The idle connection is still open but must not count as something to wait for: 3000 ms are
    // offered and less than 1 s may pass.
    transport.WaitForActivityForTesting(3000);
    EXPECT_LT(SecondsSince(start), 1.0);

    HttpHandle reused = client.Send(PlainGet(root));
    RunUntilDone(client, transport, reused);
    ASSERT_EQ(reused->text(), "ok");
    // Two answers over one connection show that the second request reused the first one's.
    EXPECT_EQ(server.connections(), 1);
    EXPECT_EQ(server.closedByClient(), 0);

    transport.CloseIdleConnections();
    const auto asked = std::chrono::steady_clock::now();
    // The server notices the close on its own thread, a little after the call returns, so the test
    // waits for the count, for 3 s at most.
    while (server.closedByClient() == 0 && SecondsSince(asked) < 3.0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(server.closedByClient(), 1);
    HttpHandle afresh = client.Send(PlainGet(root));
    RunUntilDone(client, transport, afresh);
    EXPECT_EQ(afresh->text(), "ok");
    EXPECT_EQ(server.connections(), 2);
}

// The frame an answer arrives on is the same whether the peer answers at once or takes longer
// than the frames: the third poll after the request, and never sooner.
TEST(FrameLockedTransport, HandsEachAnswerOverOnItsFrameHoweverFastThePeerAnswered)
{
    const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    // With 0 ms the answer is in long before its frame and has to be held. With 300 ms it is still
    // missing after the two sleeps of 100 ms, so the third Update has to wait for it.
    for (const auto delay : {std::chrono::milliseconds(0), std::chrono::milliseconds(300)}) {
        SCOPED_TRACE(delay.count());
        LoopbackServer server(reply, delay);
        ASSERT_NE(server.port(), 0);
        CurlMultiTransport network;
        FrameLockedTransport transport(network, 3);
        const std::string root = fmt::format("http://127.0.0.1:{}/", server.port());
        HttpClient client(transport, {.allowedAddressPrefixes = {root}, .defaultTimeoutSeconds = 0.0});
        HttpHandle handle = client.Send(PlainGet(root + "a"));
        for (int poll = 1; poll <= 2; ++poll) {
            // However long the frame lasts, the answer already in stays held.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            client.Update(0.0);
            EXPECT_FALSE(handle->isDone()) << "poll " << poll;
        }
        client.Update(0.0);
        ASSERT_TRUE(handle->isDone());
        EXPECT_EQ(handle->error(), "");
        EXPECT_EQ(handle->responseCode(), 200);
        EXPECT_EQ(handle->text(), "ok");
        EXPECT_EQ(transport.heldCount(), 0u);
    }
}

// A silent server costs the frame lock its wait once, not on every frame after the answer is
// owed: the frames go on, and the request still fails at its own limit.
TEST(FrameLockedTransport, SilentServerHoldsTheFramesOnlyForTheWaitOfOneRequest)
{
    test_net::SilentServer server;
    ASSERT_NE(server.port(), 0);
    ScopedLogCapture quiet;
    const std::string root = fmt::format("http://127.0.0.1:{}/", server.port());
    {
        // The wait (0.2 s) is shorter than the request's limit: twenty frames after it take
        // about that long in all, not twenty waits.
        CurlMultiTransport network;
        FrameLockedTransport transport(network, 1, 0.2);
        HttpClient client(transport, {.allowedAddressPrefixes = {root}, .defaultTimeoutSeconds = 30.0});
        HttpHandle handle = client.Send(PlainGet(root));
        const auto start = std::chrono::steady_clock::now();
        // Waiting 0.2 s on each of the 20 frames would take about 4 s; the 1 s bound leaves room
        // for one such wait. The frames add up to a third of a second, far below the request's 30
        // s limit.
        for (int frame = 0; frame < 20; ++frame)
            client.Update(1.0 / 60.0);
        EXPECT_FALSE(handle->isDone());
        EXPECT_LT(SecondsSince(start), 1.0);
    }
    {
        // The request's limit (0.5 s) is shorter than the lock's wait (10 s): it ends at its limit.
        CurlMultiTransport network;
        FrameLockedTransport transport(network, 2, 10.0);
        HttpClient client(transport, {.allowedAddressPrefixes = {root}, .defaultTimeoutSeconds = 0.5});
        HttpHandle handle = client.Send(PlainGet(root));
        const auto start = std::chrono::steady_clock::now();
        // The answer is owed on the second poll, where the lock could wait for 10 s; the request's
        // limit of 0.5 s has to cut that wait short.
        for (int frame = 0; frame < 200 && !handle->isDone(); ++frame)
            client.Update(0.0);
        ASSERT_TRUE(handle->isDone());
        EXPECT_EQ(handle->error(), kHttpErrorTimeout);
        EXPECT_LT(SecondsSince(start), 2.0);
        EXPECT_EQ(network.runningCount(), 0u);
    }
}

TEST(FrameLockedTransport, AnAbortedRequestGetsNothingAndAFailureStaysOnItsFrame)
{
    LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    ASSERT_NE(server.port(), 0);
    CurlMultiTransport network;
    FrameLockedTransport transport(network, 2);
    const std::string root = fmt::format("http://127.0.0.1:{}/", server.port());
    // The second address is port 1 on this machine, where no server is expected, so connecting is
    // refused at once.
    HttpClient client(transport, {.allowedAddressPrefixes = {root, "http://127.0.0.1:1/"}, .defaultTimeoutSeconds = 0.0});
    HttpHandle aborted = client.Send(PlainGet(root));
    HttpHandle refused = client.Send(PlainGet("http://127.0.0.1:1/"));
    // Aborted before the first poll: whatever the server sends must not show up in the handle on
    // either frame.
    aborted->Abort();
    client.Update(0.0);
    EXPECT_EQ(aborted->responseCode(), 0);
    EXPECT_FALSE(refused->isDone()) << "a refused connection is a failure of the network, owed on its frame";
    // This is the second poll, the frame on which the lock of 2 hands over answers and failures
    // alike.
    client.Update(0.0);
    ASSERT_TRUE(refused->isDone());
    EXPECT_NE(refused->error(), "");
    EXPECT_EQ(aborted->responseCode(), 0);
    EXPECT_EQ(aborted->text(), "");
    // The aborted request must not leave an entry behind in the frame lock or in the transport
    // under it.
    EXPECT_EQ(transport.heldCount(), 0u);
    EXPECT_EQ(network.runningCount(), 0u);
}

} // namespace
} // namespace engine
