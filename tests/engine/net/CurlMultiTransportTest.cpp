#include "engine/net/CurlMultiTransport.h"
#include "engine/net/HttpClient.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace engine {
namespace {

// A one-shot HTTP server on the loopback interface: it takes one request, records it and
// answers with a fixed reply. Nothing leaves the machine.
class LoopbackServer
{
public:
    explicit LoopbackServer(std::string reply) : reply_(std::move(reply))
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof(address);
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(listener_, 1) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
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
    void Serve()
    {
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0)
            return;
        char buffer[4096];
        std::size_t expected = std::string::npos;
        while (received_.size() < expected) {
            const ssize_t count = ::recv(connection, buffer, sizeof(buffer), 0);
            if (count <= 0)
                break;
            received_.append(buffer, static_cast<std::size_t>(count));
            const auto end = received_.find("\r\n\r\n");
            if (end != std::string::npos && expected == std::string::npos) {
                std::size_t body = 0;
                if (auto at = received_.find("Content-Length: "); at != std::string::npos && at < end)
                    body = std::stoul(received_.substr(at + 16));
                expected = end + 4 + body;
            }
        }
        ::send(connection, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        ::close(connection);
    }

    std::string reply_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::string received_;
};

// Polls frame by frame (waiting for socket activity between frames) until the request ends.
void RunUntilDone(HttpClient& client, CurlMultiTransport& transport, const HttpHandle& handle)
{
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

    HttpRequest request = HttpRequest::Post(root, std::string_view("\x01\x02payload"));
    request.headers = {{"ContentType", "application/x-www-form-urlencoded"}, {"Method", "POST"}};
    HttpHandle handle = client.Send(request);
    RunUntilDone(client, transport, handle);

    ASSERT_TRUE(handle->isDone());
    EXPECT_EQ(handle->error(), "");
    EXPECT_EQ(handle->responseCode(), 201);
    EXPECT_EQ(handle->text(), "hello");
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
    HttpClient client(transport, {.allowedAddressPrefixes = {root}});
    HttpHandle handle = client.Send(HttpRequest::Get(root + "start"));
    RunUntilDone(client, transport, handle);
    ASSERT_TRUE(handle->isDone());
    EXPECT_EQ(handle->error(), "");
    EXPECT_EQ(handle->responseCode(), 302);
    EXPECT_EQ(handle->GetResponseHeader("Location"), "http://elsewhere.example/");
}

TEST(CurlMultiTransport, RefusedConnectionIsATransportError)
{
    int port = 0;
    {
        LoopbackServer closed("");
        port = closed.port();
    } // nothing listens there any more
    ScopedLogCapture quiet;
    CurlMultiTransport transport;
    const std::string root = fmt::format("http://127.0.0.1:{}/", port);
    HttpClient client(transport, {.allowedAddressPrefixes = {root}});
    HttpHandle handle = client.Send(HttpRequest::Get(root));
    RunUntilDone(client, transport, handle);
    ASSERT_TRUE(handle->isDone());
    EXPECT_TRUE(handle->isNetworkError());
    EXPECT_EQ(handle->responseCode(), 0);
}

} // namespace
} // namespace engine
