/*
 * Checks and sends HTTP requests through a transport, then advances them once per frame until each
 * is answered, fails, times out or is aborted. Send refuses bad addresses and headers on the spot,
 * then hands the transport a reference to the transfer inside a shared operation. The active list
 * keeps that operation alive while the transport may still write to it, even if the caller drops
 * its handle. The flag inTransport_ records whether the transport still holds the transfer, and
 * Finish cancels only while it is set. Update works in a fixed order: stop aborted requests, poll,
 * check time limits, drop what is done.
 */
#include "engine/net/HttpClient.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cctype>
#include <chrono>

namespace engine {

namespace {

// Not owned: whoever installs a client keeps it alive, and the client's destructor clears this
// pointer if it still names that client.
HttpClient* g_current = nullptr;

// A header name is an HTTP token; a value may not break the line it is sent on.
bool ValidHeader(const HttpHeader& header)
{
    static constexpr std::string_view tokenPunctuation = "!#$%&'*+-.^_`|~";
    if (header.first.empty())
        return false;
    // Unsigned char matters here: isalnum is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    for (unsigned char c : header.first) {
        if (!std::isalnum(c) && tokenPunctuation.find(static_cast<char>(c)) == std::string_view::npos)
            return false;
    }
    // The explicit length of 3 keeps the NUL in the search set; without it the view would end at
    // the NUL and look only for CR and LF. An empty value passes.
    return header.second.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

} // namespace

std::string AddressForLog(std::string_view url)
{
    const std::size_t cut = url.find_first_of("?#");
    std::string shown(url.substr(0, cut));
    if (cut != std::string_view::npos)
        shown += "?...";
    return shown;
}

std::string_view HttpMethodName(HttpMethod method)
{
    switch (method) {
    case HttpMethod::Get:
        return "GET";
    case HttpMethod::Post:
        return "POST";
    case HttpMethod::Put:
        return "PUT";
    case HttpMethod::Delete:
        return "DELETE";
    case HttpMethod::Head:
        return "HEAD";
    case HttpMethod::Patch:
        return "PATCH";
    }
    return "GET";
}

std::optional<std::string> HttpOperation::GetResponseHeader(std::string_view name) const
{
    const auto sameName = [name](const HttpHeader& header) {
        // The four-iterator form of equal also compares lengths, so "Content" does not match
        // "Content-Type".
        return std::equal(header.first.begin(), header.first.end(), name.begin(), name.end(),
                          [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
    };
    auto it = std::find_if(transfer_.responseHeaders.begin(), transfer_.responseHeaders.end(), sameName);
    if (it == transfer_.responseHeaders.end())
        return std::nullopt;
    return it->second;
}

float HttpOperation::uploadProgress() const
{
    // A 404 counts as complete here, since only a transport failure sets the error. A failed
    // request falls through and keeps the share it had reached.
    if (isDone() && !isNetworkError())
        return 1.0f;
    if (transfer_.uploadTotal == 0)
        return transfer_.started ? 1.0f : 0.0f;
    return std::min(1.0f, static_cast<float>(static_cast<double>(transfer_.uploadedBytes) /
                                             static_cast<double>(transfer_.uploadTotal)));
}

float HttpOperation::downloadProgress() const
{
    if (isDone() && !isNetworkError())
        return 1.0f;
    if (transfer_.downloadTotal == 0)
        return 0.0f;
    return std::min(1.0f, static_cast<float>(static_cast<double>(transfer_.downloadedBytes) /
                                             static_cast<double>(transfer_.downloadTotal)));
}

// Only marks the operation. inTransport_ stays set, so the first pass of the next Update, or
// AbortAll, still cancels the transfer.
void HttpOperation::Abort()
{
    if (transfer_.done)
        return;
    transfer_.done = true;
    transfer_.error = std::string(kHttpErrorAborted);
}

HttpClient::HttpClient(HttpTransport& transport, HttpClientSettings settings) : transport_(transport)
{
    SetSettings(std::move(settings));
}

HttpClient::~HttpClient()
{
    // The transport holds pointers into the operations, so they are cancelled before the list lets
    // go of them. The transport must therefore outlive the client.
    AbortAll();
    if (g_current == this)
        g_current = nullptr;
}

HttpClient* HttpClient::Current()
{
    return g_current;
}

void HttpClient::SetCurrent(HttpClient* client)
{
    g_current = client;
}

void HttpClient::SetSettings(HttpClientSettings settings)
{
    // The list is rebuilt from nothing, so prefixes from earlier settings do not linger. The loop
    // has to run before settings is moved from.
    allowList_.Clear();
    for (const std::string& prefix : settings.allowedAddressPrefixes) {
        if (!allowList_.Add(prefix))
            Log::Warning("http: ignoring allowed address \"{}\": not an http(s) address", prefix);
    }
    settings_ = std::move(settings);
}

HttpHandle HttpClient::Send(HttpRequest request)
{
    auto operation = std::make_shared<HttpOperation>(std::move(request));
    HttpTransfer& transfer = operation->transfer_;
    const std::string& url = transfer.request.url;

    std::string reason;
    // A refused request comes back already done and never joins the active list, so Update does
    // not see it.
    if (!allowList_.Allows(url, &reason)) {
        transfer.done = true;
        transfer.error = fmt::format("{}: {} ({})", kHttpErrorNotAllowed, AddressForLog(url), reason);
        Log::Warning("http: {}", transfer.error);
        return operation;
    }
    for (const HttpHeader& header : transfer.request.headers) {
        if (!ValidHeader(header)) {
            transfer.done = true;
            transfer.error = fmt::format("Invalid request header \"{}\"", header.first);
            Log::Warning("http: {} for {}", transfer.error, AddressForLog(url));
            return operation;
        }
    }
    transfer.certificateAuthorityFile = settings_.certificateAuthorityFile;
    transfer.maxReplyBytes = settings_.maxReplyBytes;
    // With a default of 60, a request asking for 5 gets 5 and one asking for 0 gets 60. If the
    // default is negative too, the transport is given 0, meaning no limit, and Update skips its
    // own check.
    operation->timeout_ =
        transfer.request.timeoutSeconds > 0.0 ? transfer.request.timeoutSeconds : settings_.defaultTimeoutSeconds;
    transfer.timeLimitSeconds = std::max(0.0, operation->timeout_);
    transfer.plainHttp = transfer.request.plainHttp;
    transfer.uploadTotal = transfer.request.body.size();
    operation->sentAt_ = std::chrono::steady_clock::now();
    operation->inTransport_ = true;
    transport_.Start(transfer);
    if (transfer.done)
        operation->inTransport_ = false; // refused by the transport at once
    else
        active_.push_back(operation);
    return operation;
}

// Leaves done and error to the calling code. A second call does nothing, because the flag is
// cleared.
void HttpClient::Finish(HttpOperation& operation)
{
    if (operation.inTransport_)
        transport_.Cancel(operation.transfer_);
    operation.inTransport_ = false;
}

void HttpClient::Update(double unscaledDeltaSeconds)
{
    // Whatever is done before the transport runs was aborted by its caller since the last
    // update (the transport's own finished transfers never stay in the list): stop those now,
    // so nothing more arrives for them.
    for (const HttpHandle& operation : active_) {
        if (operation->transfer_.done)
            Finish(*operation);
    }
    std::erase_if(active_, [](const HttpHandle& operation) { return operation->transfer_.done; });

    transport_.Poll();

    // A negative frame time counts as zero, so elapsed time never runs backwards.
    const double delta = std::max(0.0, unscaledDeltaSeconds);
    const auto now = std::chrono::steady_clock::now();
    for (const HttpHandle& operation : active_) {
        HttpTransfer& transfer = operation->transfer_;
        // Tested before the time limit, so an answer that arrives in the same update as the limit
        // is kept.
        if (transfer.done) {
            operation->inTransport_ = false;
            continue;
        }
        operation->elapsed_ += delta;
        // Frames may run slower than the clock (a frame-locked run, a stalled device) or faster
        // (a headless run): the limit holds on both, whichever is reached first. The small
        // allowance keeps a sum of frame times (30 x 1/60 s) from missing its half second.
        const double realElapsed = std::chrono::duration<double>(now - operation->sentAt_).count();
        // With a limit of 2 s and frames of 1/60 s that each take 0.1 s of real time, the wall
        // clock ends the request after about 20 frames, when frame time has reached only 0.33 s.
        if (operation->timeout_ > 0.0 &&
            (operation->elapsed_ >= operation->timeout_ - 1e-9 || realElapsed >= operation->timeout_)) {
            // Cancelled before the sweep below, which may release the last handle and free the
            // transfer the transport points to.
            Finish(*operation);
            transfer.done = true;
            transfer.error = std::string(kHttpErrorTimeout);
            Log::Warning("http: {} after {:.1f} s: {}", kHttpErrorTimeout, std::max(operation->elapsed_, realElapsed),
                         AddressForLog(transfer.request.url));
        }
    }
    std::erase_if(active_, [](const HttpHandle& operation) { return operation->transfer_.done; });
}

void HttpClient::AbortAll()
{
    for (const HttpHandle& operation : active_) {
        // Needed even for an operation its caller has aborted, since no later Update will find it
        // once the list is cleared. Abort then leaves its existing error alone.
        Finish(*operation);
        operation->Abort();
    }
    active_.clear();
}

} // namespace engine
