/*
 * Sends game commands, JSON requests and feedback mails, and hands each outcome to the caller's
 * callback. SendCmd and StartJson mark the send, post the body and start a routine that waits for
 * the request, judges it through FailureOf and answers. FrameUpdate drains two queues, the kept
 * mails and the pushed commands. A mail that fails goes from SendMail to KeepMail and back through
 * FrameUpdate until it succeeds.
 */
#include "game/server/HttpClient.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/device/DeviceSettings.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/core/CDebug.h"
#include "game/server/Fhash.h"
#include "game/server/NetworkInfos.h"

namespace {

// Writes the top byte first, whatever the device's own byte order: 258 becomes 0, 0, 1, 2. The
// unsigned copy makes the shifts well defined for negative values.
void PutInt(std::vector<uint8_t>& out, int32_t value)
{
    const auto bits = static_cast<uint32_t>(value);
    out.push_back(static_cast<uint8_t>(bits >> 24));
    out.push_back(static_cast<uint8_t>(bits >> 16));
    out.push_back(static_cast<uint8_t>(bits >> 8));
    out.push_back(static_cast<uint8_t>(bits));
}

// Sends through the program's HTTP client; a request that cannot even start fails as a transport
// error would.
engine::HttpHandle Post(std::string url, std::vector<uint8_t> body,
                        std::vector<std::pair<std::string, std::string>> headers, float timeoutSeconds)
{
    engine::HttpRequest request = engine::HttpRequest::Post(std::move(url), std::move(body));
    request.headers = std::move(headers);
    request.timeoutSeconds = timeoutSeconds;
    // Without a client the handle is null; the routines turn that into "no HTTP client" and answer
    // CODE_ERROR.
    if (engine::HttpClient* http = engine::HttpClient::Current())
        return http->Send(std::move(request));
    return nullptr;
}

} // namespace

std::string HttpClient::GetRequestAPI(std::string_view host, std::string_view port, std::string_view api)
{
    // Only https: the frames carry the player's profile and account id.
    std::string url = fmt::format("https://{}:{}", host, port);
    // The slash is added here, so api comes without a leading one; an empty api adds nothing.
    if (!api.empty())
        url += fmt::format("/{}", api);
    return url;
}

bool HttpClient::isInternetReachable()
{
    return engine::Device::Current().isInternetReachable();
}

std::vector<uint8_t> HttpClient::BuildFrame(int32_t cmdId, const std::optional<std::vector<uint8_t>>& data)
{
    std::vector<uint8_t> frame;
    // Eight bytes for the two integers: a payload of 3 bytes gives a frame of 11.
    frame.reserve(8 + (data ? data->size() : 0));
    PutInt(frame, cmdId);
    // The hash covers the payload alone, not the command id. Absent data writes a plain 0, while
    // present but empty data still goes through the hash.
    PutInt(frame, data ? Fhash::hash(*data) : 0);
    if (data)
        frame.insert(frame.end(), data->begin(), data->end());
    return frame;
}

void HttpClient::OnCreated()
{
    if (!instance_)
        instance_ = this;
}

void HttpClient::OnDestroyed()
{
    // Only the registered client clears the pointer, so destroying a second one leaves the first
    // in use.
    if (instance_ == this)
        instance_ = nullptr;
}

void HttpClient::MarkSend()
{
    elapsedTimeDataPOST = engine::Time::time();
    isRequestingDataPOST = true;
}

void HttpClient::SendCmd(int32_t cmdId, std::optional<std::vector<uint8_t>> data, Answer response)
{
    if (!isInternetReachable()) {
        CDebug::Log(fmt::format("Send to server = {}: no internet", cmdId));
        if (response)
            response(CODE_NO_INTERNET, {});
        return;
    }
    // Marked after the internet check, so a command that is never sent does not raise the waiting
    // state.
    MarkSend();
    CDebug::Log(fmt::format("Send to server = {}", cmdId));
    // The header names are the ones the server has always been sent.
    engine::HttpHandle request = Post(
        GetRequestAPI(NetworkInfos::SERVER_LOGIC_DOMAIN_FINAL, NetworkInfos::SERVER_LOGIC_PORT_FINAL, ""),
        BuildFrame(cmdId, data), {{"ContentType", "application/x-www-form-urlencoded"}, {"Method", "POST"}}, waitTime);
    StartRoutine(_RequestDataPOSTResponseBinary(std::move(request), cmdId, std::move(response)));
}

// Nothing is checked or sent here; a missing connection is reported later, when FrameUpdate passes
// the command to SendCmd.
void HttpClient::PushCmd(int32_t cmdId, std::optional<std::vector<uint8_t>> data, Answer response)
{
    poolCmds.push_back({cmdId, std::move(data), std::move(response)});
}

void HttpClient::FrameUpdate()
{
    // One mail at a time, and only when its delay is over; unscaled time lets the delay run out
    // while the game clock is stopped.
    if (!pendingMails.empty() && !mailInFlight && engine::Time::unscaledTime() >= mailRetryAt) {
        PendingMail mail = std::move(pendingMails.front());
        // Removed before sending, because KeepMail puts the mail back in front if it cannot go.
        pendingMails.erase(pendingMails.begin());
        SendMail(std::move(mail));
    }
    // The routines lower routineIsRunning while they wait, so a request on its way does not hold
    // the queue back.
    if (poolCmds.empty() || routineIsRunning)
        return;
    // Taken out of the queue before SendCmd: without internet the callback runs inside that call
    // and may push another command, which can move the vector's elements.
    CommandObj next = std::move(poolCmds.front());
    poolCmds.erase(poolCmds.begin());
    SendCmd(next.cmdId, std::move(next.data), std::move(next.response));
}

// Checks the connection first, then the status, then the body, and returns the first failure
// found. A reply without the hash header passes on the first two alone.
std::string HttpClient::FailureOf(const engine::HttpOperation& request) const
{
    if (request.isNetworkError())
        return request.error();
    if (request.isHttpError())
        return fmt::format("status {}", request.responseCode());
    // A server that sends the hash of its reply lets a reply damaged on the way be told apart.
    if (std::optional<std::string> sent = request.GetResponseHeader(REPLY_HASH_HEADER)) {
        int32_t expected = 0;
        const char* end = sent->data() + sent->size();
        const auto parsed = std::from_chars(sent->data(), end, expected);
        // The header must be one signed decimal number and nothing more: "-12" parses, "12x" stops
        // before the end and "" is an error, and both of those fail the reply.
        if (parsed.ec != std::errc() || parsed.ptr != end || expected != Fhash::hash(request.bytes()))
            return "the reply does not match its hash";
    }
    return {};
}

// The arguments are taken by value so that they live in the routine across the wait, after SendCmd
// has returned.
engine::Routine HttpClient::_RequestDataPOSTResponseBinary(engine::HttpHandle request, int32_t cmdId, Answer response)
{
    routineIsRunning = true;
    // A null or already finished request skips the wait and goes straight to the result.
    if (request && !request->isDone()) {
        routineIsRunning = false;
        co_await engine::WaitFor(request);
    }
    routineIsRunning = false;
    isRequestingDataPOST = false;
    const std::string failure = request ? FailureOf(*request) : std::string("no HTTP client");
    if (!failure.empty()) {
        const bool timedOut = request && request->error() == engine::kHttpErrorTimeout;
        // Raises exactly one counter, so a time-out is not also counted as a failure.
        ++(timedOut ? timedOutCount : failedCount);
        if (timedOut)
            engine::Log::Warning("game server: command {} Timeout!", cmdId);
        else
            engine::Log::Warning("game server: command {} Error: {}", cmdId, failure);
        if (response)
            response(CODE_ERROR, {});
        co_return;
    }
    ++answeredCount;
    engine::Log::Info("game server: command {} answered ({} bytes)", cmdId, request->bytes().size());
    if (response)
        response(CODE_SUCCESS, request->bytes());
}

void HttpClient::StartJson(const std::string& url, std::vector<std::pair<std::string, std::string>> headers,
                           const std::string& body, std::string what, JsonAnswer response, bool payment)
{
    MarkSend();
    engine::HttpHandle request =
        Post(url, std::vector<uint8_t>(body.begin(), body.end()), std::move(headers), waitTime);
    // The flag only picks the routine; marking, posting and time limit are the same for both.
    if (payment)
        StartRoutine(_RequestPOSTPaymentResponseJson(std::move(request), std::move(what), std::move(response)));
    else
        StartRoutine(_RequestDataPOSTResponseJson(std::move(request), std::move(what), std::move(response)));
}

engine::Routine HttpClient::_RequestPOSTPaymentResponseJson(engine::HttpHandle request, std::string what,
                                                            JsonAnswer response)
{
    // Not a coroutine itself: it returns the JSON routine, which does the waiting and answering.
    return _RequestDataPOSTResponseJson(std::move(request), std::move(what), std::move(response));
}

engine::Routine HttpClient::_RequestDataPOSTResponseJson(engine::HttpHandle request, std::string what,
                                                         JsonAnswer response)
{
    routineIsRunning = true;
    if (request && !request->isDone()) {
        routineIsRunning = false;
        co_await engine::WaitFor(request);
    }
    routineIsRunning = false;
    isRequestingDataPOST = false;
    const std::string failure = request ? FailureOf(*request) : std::string("no HTTP client");
    if (!failure.empty()) {
        const bool timedOut = request && request->error() == engine::kHttpErrorTimeout;
        ++(timedOut ? timedOutCount : failedCount);
        engine::Log::Warning("game server: {} {}", what, timedOut ? std::string("Timeout!") : "Error: " + failure);
        if (response)
            response(CODE_ERROR, nullptr);
        co_return;
    }
    ++answeredCount;
    engine::Log::Info("game server: {} answered ({} bytes)", what, request->bytes().size());
    // With exceptions turned off, text that is not JSON gives a discarded value instead of
    // throwing. The caller still gets CODE_SUCCESS, with a null node.
    const nlohmann::json node = nlohmann::json::parse(request->text(), nullptr, false);
    // The node belongs to this routine, so the pointer is valid only during the callback; a caller
    // that needs the data later must copy it.
    if (response)
        response(CODE_SUCCESS, node.is_discarded() ? nullptr : &node);
}

void HttpClient::RequestSentEmail(const std::string& body, JsonAnswer response)
{
    // Behind the mails already waiting or on their way: they go in the order they were written.
    if (!pendingMails.empty() || mailInFlight) {
        pendingMails.push_back({body, std::move(response)});
        return;
    }
    SendMail({body, std::move(response)});
}

void HttpClient::KeepMail(PendingMail mail)
{
    // Successive failures wait 5, 10, 20, 40, 80, 160 and then 300 seconds, as 320 is cut to the
    // maximum. A delay of 0 means the last mail went through, so the series starts again at 5.
    mailRetryDelay = mailRetryDelay > 0.0f ? std::min(mailRetryDelay * 2.0f, kRetryMaxSeconds) : kRetryFirstSeconds;
    mailRetryAt = engine::Time::unscaledTime() + mailRetryDelay;
    engine::Log::Info("game server: the feedback mail is kept and sent again in {:.0f} s", mailRetryDelay);
    // Back in front: the mails go in the order they were written.
    pendingMails.insert(pendingMails.begin(), std::move(mail));
}

void HttpClient::SendMail(PendingMail mail)
{
    if (!isInternetReachable()) {
        KeepMail(std::move(mail));
        return;
    }
    // Raised before the request starts; RequestSentEmail and FrameUpdate read it to keep a second
    // mail from overtaking this one.
    mailInFlight = true;
    // A copy, because the mail is moved into the callback within the same call that passes the
    // body, and the order in which arguments are evaluated is not fixed.
    const std::string body = mail.body;
    // The answer may come after this component is gone; the reference then gives null and the
    // callback does nothing.
    engine::Ref<HttpClient> self(this);
    // The body is plain text fields separated by "#", whatever the header says: the receiver
    // has always been sent this header.
    StartJson(GetRequestAPI(NetworkInfos::SERVER_MAIL_DOMAIN_FINAL, NetworkInfos::SERVER_MAIL_PORT_FINAL, ""),
              {{"ContentType", "application/json"}}, body, "feedback mail",
              [self, mail = std::move(mail)](int32_t code, const nlohmann::json* node) mutable {
                  HttpClient* client = self.Get();
                  if (!client)
                      return;
                  // Lowered before the caller's response runs, so a mail written from inside it
                  // can be sent at once if none is waiting.
                  client->mailInFlight = false;
                  if (code != CODE_SUCCESS) {
                      // The response goes back into the queue with the mail, so the caller hears
                      // nothing of a failed try.
                      client->KeepMail(std::move(mail));
                      return;
                  }
                  client->mailRetryDelay = 0.0f;
                  if (mail.response)
                      mail.response(code, node);
              });
}

void HttpClient::RequestDataPOSTResponseJson(const std::string& host, const std::string& port, const std::string& api,
                                             const std::map<std::string, std::string>& header, const std::string& body,
                                             JsonAnswer response)
{
    // Answered inside this call, before any request or routine exists, so the caller must be ready
    // for the callback at once.
    if (!isInternetReachable()) {
        if (response)
            response(CODE_NO_INTERNET, nullptr);
        return;
    }
    StartJson(GetRequestAPI(host, port, api), {header.begin(), header.end()}, body, "request " + api,
              std::move(response));
}

void HttpClient::RequestPOSTPaymentResponseJson(const std::string& host, const std::string& port,
                                                const std::string& api,
                                                const std::map<std::string, std::string>& header,
                                                const std::string& body, JsonAnswer response)
{
    if (!isInternetReachable()) {
        if (response)
            response(CODE_NO_INTERNET, nullptr);
        return;
    }
    // The last argument selects the payment routine; the text before it is what the log calls this
    // request.
    StartJson(GetRequestAPI(host, port, api), {header.begin(), header.end()}, body, "payment request " + api,
              std::move(response), true);
}

void HttpClient::RequestGGAPI()
{
    // An empty host or key switches the request off without a log line.
    if (!isInternetReachable() || NetworkInfos::URL_SHORTENER_HOST.empty() || NetworkInfos::URL_SHORTENER_KEY.empty())
        return;
    nlohmann::json body = {{"key", NetworkInfos::URL_SHORTENER_KEY}, {"longUrl", NetworkInfos::URL_SHORTENER_PAGE}};
    // The address carries the key: it is never logged (the engine logs addresses without queries).
    const std::string url =
        "https://" + NetworkInfos::URL_SHORTENER_HOST + "/urlshortener/v1/url?key=" + NetworkInfos::URL_SHORTENER_KEY;
    // No callback is passed, and the log uses this label in place of the address.
    StartJson(url, {{"ContentType", "application/json"}}, body.dump(), "URL shortener", {});
}

SP_REGISTER_COMPONENT(HttpClient, "HttpClient", engine::Field("waitTime", &HttpClient::waitTime));
