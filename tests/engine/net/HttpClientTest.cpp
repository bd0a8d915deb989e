#include "engine/net/HttpClient.h"
#include "engine/net/ScriptedHttpTransport.h"

#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kServer = "http://game.example.com:8000/";
constexpr const char* kBundle = "https://cdn.example.com/StaticCDN/FirstBundle.kxobj";

class HttpClientTest : public ::testing::Test
{
protected:
    HttpClientSettings Settings()
    {
        HttpClientSettings settings;
        settings.allowedAddressPrefixes = {"http://game.example.com:8000/", "https://cdn.example.com/StaticCDN/"};
        settings.defaultTimeoutSeconds = 15.0;
        return settings;
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            client.Update(kFrame);
    }
    ScopedLogCapture quiet;
    ScriptedHttpTransport transport;
    HttpClient client{transport, Settings()};
};

TEST_F(HttpClientTest, ScriptedReplyArrivesAfterItsDelayInFrames)
{
    ScriptedHttpTransport::Reply reply = ScriptedHttpTransport::Reply::Text("0123456789", 200, 4);
    reply.headers = {{"Content-Type", "application/octet-stream"}};
    transport.AddReply(kBundle, reply);

    HttpRequest request = HttpRequest::Post(kServer, std::string_view("frame"));
    request.url = kBundle;
    request.headers = {{"ContentType", "application/x-www-form-urlencoded"}, {"Method", "POST"}};
    HttpHandle handle = client.Send(request);
    ASSERT_FALSE(handle->isDone());
    EXPECT_EQ(handle->downloadProgress(), 0.0f);
    EXPECT_EQ(handle->uploadProgress(), 0.0f);

    // Delay 4: running through the first four polls, with progress moving evenly.
    std::vector<float> progress;
    for (int frame = 0; frame < 4; ++frame) {
        client.Update(kFrame);
        ASSERT_FALSE(handle->isDone()) << frame;
        progress.push_back(handle->downloadProgress());
        EXPECT_EQ(handle->uploadProgress(), 1.0f);
    }
    EXPECT_EQ(progress, (std::vector<float>{0.2f, 0.4f, 0.6f, 0.8f}));
    client.Update(kFrame);
    ASSERT_TRUE(handle->isDone());
    EXPECT_EQ(handle->error(), "");
    EXPECT_FALSE(handle->isNetworkError());
    EXPECT_FALSE(handle->isHttpError());
    EXPECT_EQ(handle->responseCode(), 200);
    EXPECT_EQ(handle->text(), "0123456789");
    EXPECT_EQ(handle->downloadProgress(), 1.0f);
    EXPECT_EQ(handle->progress(), 1.0f);
    EXPECT_EQ(handle->GetResponseHeader("content-type"), "application/octet-stream");
    EXPECT_EQ(handle->GetResponseHeader("Missing"), std::nullopt);
    EXPECT_EQ(client.activeCount(), 0u);

    // The request reached the transport exactly as the game built it.
    ASSERT_EQ(transport.sent().size(), 1u);
    EXPECT_EQ(transport.sent()[0].method, HttpMethod::Post);
    EXPECT_EQ(transport.sent()[0].headers, request.headers);
    EXPECT_EQ(transport.sent()[0].body, request.body);
}

TEST_F(HttpClientTest, RepliesQueuePerAddressAndTheLastOneRepeats)
{
    transport.AddReply(kServer, ScriptedHttpTransport::Reply::Text("first"));
    transport.AddReply(kServer, ScriptedHttpTransport::Reply::Text("second", 404));
    HttpHandle a = client.Send(HttpRequest::Get(kServer));
    HttpHandle b = client.Send(HttpRequest::Get(kServer));
    HttpHandle c = client.Send(HttpRequest::Get(kServer));
    Frames(1);
    EXPECT_EQ(a->text(), "first");
    EXPECT_EQ(b->text(), "second");
    EXPECT_EQ(c->text(), "second");
    // A 404 is an answer, not a transport failure.
    EXPECT_TRUE(c->isHttpError());
    EXPECT_FALSE(c->isNetworkError());
    EXPECT_EQ(c->responseCode(), 404);
}

TEST_F(HttpClientTest, FailuresCarryTheirErrorAndNoStatus)
{
    transport.AddReply(kServer, ScriptedHttpTransport::Reply::Failure("Couldn't connect to server", 2));
    HttpHandle failed = client.Send(HttpRequest::Get(kServer));
    HttpHandle unscripted = client.Send(HttpRequest::Get("https://cdn.example.com/StaticCDN/none"));
    Frames(2);
    EXPECT_FALSE(failed->isDone());
    EXPECT_TRUE(unscripted->isDone());
    EXPECT_NE(unscripted->error().find("No scripted reply"), std::string::npos);
    Frames(1);
    ASSERT_TRUE(failed->isDone());
    EXPECT_EQ(failed->error(), "Couldn't connect to server");
    EXPECT_TRUE(failed->isNetworkError());
    EXPECT_FALSE(failed->isHttpError());
    EXPECT_EQ(failed->responseCode(), 0);
    EXPECT_TRUE(failed->bytes().empty());
    EXPECT_LT(failed->downloadProgress(), 1.0f);
}

TEST_F(HttpClientTest, TimeOutEndsARequestOnTheFrameClockAndStopsTheTransfer)
{
    transport.AddReply(kServer, ScriptedHttpTransport::Reply::Hang());
    HttpRequest request = HttpRequest::Get(kServer);
    request.timeoutSeconds = 0.5;
    HttpHandle own = client.Send(request);
    HttpHandle byDefault = client.Send(HttpRequest::Get(kServer)); // the settings' 15 s

    // 0.5 s at 1/60 s per frame: still running after 29 frames, timed out at the 30th.
    Frames(29);
    EXPECT_FALSE(own->isDone());
    Frames(1);
    ASSERT_TRUE(own->isDone());
    EXPECT_EQ(own->error(), kHttpErrorTimeout);
    EXPECT_NEAR(own->elapsedSeconds(), 0.5, 1e-9);
    EXPECT_EQ(transport.cancelledCount(), 1u);
    EXPECT_EQ(transport.runningCount(), 1u);

    // A long frame (the game was in the background) counts in full.
    client.Update(20.0);
    EXPECT_EQ(byDefault->error(), kHttpErrorTimeout);
    EXPECT_EQ(transport.runningCount(), 0u);
    EXPECT_EQ(client.activeCount(), 0u);
}

// Frames that barely move (a frame-locked run, a device that stalls) still end a request on the
// wall clock, and the transport is handed the same limit.
TEST_F(HttpClientTest, TimeOutAlsoHoldsOnTheWallClock)
{
    transport.AddReply(kServer, ScriptedHttpTransport::Reply::Hang());
    HttpRequest request = HttpRequest::Get(kServer);
    request.timeoutSeconds = 0.2;
    HttpHandle handle = client.Send(request);
    client.Update(0.0);
    EXPECT_FALSE(handle->isDone());
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    client.Update(0.0);
    ASSERT_TRUE(handle->isDone());
    EXPECT_EQ(handle->error(), kHttpErrorTimeout);
    EXPECT_EQ(handle->elapsedSeconds(), 0.0) << "no frame time passed";
    EXPECT_EQ(transport.runningCount(), 0u);
}

TEST_F(HttpClientTest, AbortEndsAtOnceAndNothingMoreArrives)
{
    transport.AddReply(kServer, ScriptedHttpTransport::Reply::Text("late", 200, 3));
    HttpHandle handle = client.Send(HttpRequest::Get(kServer));
    Frames(1);
    handle->Abort();
    EXPECT_TRUE(handle->isDone());
    EXPECT_EQ(handle->error(), kHttpErrorAborted);
    Frames(5);
    EXPECT_EQ(handle->error(), kHttpErrorAborted);
    EXPECT_EQ(handle->responseCode(), 0);
    EXPECT_TRUE(handle->bytes().empty());
    EXPECT_EQ(transport.cancelledCount(), 1u);

    // Dropping a handle is fine: the client keeps the operation until it is done.
    transport.AddReply(kBundle, ScriptedHttpTransport::Reply::Text("x", 200, 1));
    client.Send(HttpRequest::Get(kBundle));
    Frames(3);
    EXPECT_EQ(client.activeCount(), 0u);

    HttpHandle pending = client.Send(HttpRequest::Get(kServer));
    client.AbortAll();
    EXPECT_EQ(pending->error(), kHttpErrorAborted);
    EXPECT_EQ(transport.runningCount(), 0u);
}

TEST_F(HttpClientTest, AddressesOutsideTheSettingsFailAtOnceWithoutTraffic)
{
    const char* refused[] = {
        "http://game.example.com/",                    // another port
        "https://game.example.com:8000/",              // another scheme
        "http://game.example.com.evil.net:8000/",      // a longer host
        "http://game.example.com:8000@evil.net:8000/", // the allowed host as a user name
        "https://cdn.example.com/StaticCDNX/file",     // not at a segment boundary
        "https://cdn.example.com/StaticCDN/../admin",  // climbs out of the prefix
        "https://cdn.example.com/StaticCDN/%2e%2e/admin",
        "https://cdn.example.com/Other/file",
        "file:///etc/passwd",
        "ftp://cdn.example.com/StaticCDN/x",
        "not an address",
        "",
    };
    for (const char* url : refused) {
        HttpHandle handle = client.Send(HttpRequest::Get(url));
        ASSERT_TRUE(handle->isDone()) << url;
        EXPECT_TRUE(handle->error().starts_with(kHttpErrorNotAllowed)) << url << ": " << handle->error();
        EXPECT_TRUE(handle->isNetworkError());
    }
    EXPECT_TRUE(transport.sent().empty());
    EXPECT_EQ(client.activeCount(), 0u);

    const char* allowed[] = {
        "http://game.example.com:8000/",
        "http://GAME.example.com:8000",
        "https://cdn.example.com:443/StaticCDN/a/b.kxobj?v=3",
        "https://cdn.example.com/StaticCDN/sub/../FirstBundle.kxobj",
    };
    for (const char* url : allowed) {
        HttpHandle handle = client.Send(HttpRequest::Get(url));
        EXPECT_FALSE(handle->isDone()) << url << ": " << handle->error();
    }
    EXPECT_EQ(transport.sent().size(), std::size(allowed));

    // With no prefixes at all, nothing may be contacted; prefixes that are not http(s)
    // addresses allow nothing either.
    client.SetSettings({});
    EXPECT_TRUE(client.Send(HttpRequest::Get(kServer))->isDone());
    client.SetSettings({.allowedAddressPrefixes = {"game.example.com", "ftp://cdn.example.com/"}});
    EXPECT_TRUE(client.Send(HttpRequest::Get(kServer))->isDone());
    EXPECT_TRUE(client.Send(HttpRequest::Get("ftp://cdn.example.com/x"))->isDone());
    EXPECT_TRUE(quiet.Contains("ignoring allowed address \"ftp://cdn.example.com/\""));
}

TEST_F(HttpClientTest, HeadersThatWouldBreakTheRequestAreRefused)
{
    const HttpHeader bad[] = {
        {"X-Id", "1\r\nX-Admin: yes"},
        {"X-Id", std::string("a\0b", 3)},
        {"Bad Name", "v"},
        {"Bad:Name", "v"},
        {"", "v"},
    };
    for (const HttpHeader& header : bad) {
        HttpRequest request = HttpRequest::Get(kServer);
        request.headers = {header};
        HttpHandle handle = client.Send(request);
        ASSERT_TRUE(handle->isDone()) << header.first;
        EXPECT_TRUE(handle->error().starts_with("Invalid request header")) << handle->error();
    }
    EXPECT_TRUE(transport.sent().empty());
}

TEST_F(HttpClientTest, ARoutineAwaitsTheHandle)
{
    transport.AddReply(kServer, ScriptedHttpTransport::Reply::Text("answer", 200, 2));
    FrameClock clock;
    RoutineScheduler scheduler(clock);
    std::string seen;
    int resumedAtFrame = -1;
    int frame = 0;
    auto ask = [&]() -> Routine {
        HttpHandle handle = client.Send(HttpRequest::Get(kServer));
        co_await WaitFor(handle);
        seen = std::string(handle->text());
        resumedAtFrame = frame;
    };
    scheduler.Start(ask(), nullptr);
    // Answers are taken at the start of a frame; the routine continues in that frame's routine phase.
    for (frame = 1; frame <= 5 && resumedAtFrame < 0; ++frame) {
        clock.BeginFrame(kFrame);
        client.Update(kFrame);
        scheduler.ResumeFramePhase();
    }
    EXPECT_EQ(seen, "answer");
    EXPECT_EQ(resumedAtFrame, 3);
}

TEST_F(HttpClientTest, CurrentClientIsClearedWhenItGoes)
{
    {
        HttpClient other(transport, Settings());
        HttpClient::SetCurrent(&other);
        EXPECT_EQ(HttpClient::Current(), &other);
    }
    EXPECT_EQ(HttpClient::Current(), nullptr);
}

TEST_F(HttpClientTest, RepliesOverTheCapFailAndLoggedAddressesLoseTheirKeys)
{
    HttpClientSettings settings = Settings();
    settings.maxReplyBytes = 8;
    client.SetSettings(settings);
    transport.AddReply(kBundle, ScriptedHttpTransport::Reply::Text("123456789"));
    HttpHandle tooLong = client.Send(HttpRequest::Get(kBundle));
    Frames(1);
    ASSERT_TRUE(tooLong->isDone());
    EXPECT_EQ(tooLong->error(), kHttpErrorTooLarge);
    EXPECT_TRUE(tooLong->bytes().empty());
    transport.SetReply(kBundle, ScriptedHttpTransport::Reply::Text("12345678"));
    HttpHandle fits = client.Send(HttpRequest::Get(kBundle));
    Frames(1);
    EXPECT_EQ(fits->text(), "12345678");

    // A key in the query never reaches the log, not even when the request times out.
    transport.AddReply("https://cdn.example.com/StaticCDN/short?key=SECRET123", ScriptedHttpTransport::Reply::Hang());
    HttpRequest hanging = HttpRequest::Get("https://cdn.example.com/StaticCDN/short?key=SECRET123");
    hanging.timeoutSeconds = 0.05;
    HttpHandle handle = client.Send(hanging);
    Frames(10);
    EXPECT_EQ(handle->error(), kHttpErrorTimeout);
    EXPECT_TRUE(quiet.Contains("https://cdn.example.com/StaticCDN/short?..."));
    EXPECT_FALSE(quiet.Contains("SECRET123"));
    EXPECT_EQ(AddressForLog("https://h/p#frag"), "https://h/p?...");
    EXPECT_EQ(AddressForLog("https://h/p"), "https://h/p");
}

} // namespace
} // namespace engine
