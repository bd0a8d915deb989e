/*
 * Runs HTTP transfers through one curl multi handle without blocking the frame. Start configures
 * an easy handle and adds it, Poll drives the transfers and completes those that have ended, and
 * the callbacks write body, headers and progress straight into the caller's HttpTransfer. That
 * object is held by pointer, so it must stay alive until it is done or cancelled. Errors are
 * reported in its error and done fields.
 */
#include "engine/net/CurlMultiTransport.h"

#include "engine/log/Log.h"
#include "engine/net/AddressAllowList.h"
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace engine {

namespace {

void GlobalInit()
{
    // curl's global setup should run once per process, however many transports are made.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

} // namespace

// State of one running transfer. curl keeps its address for the callbacks and as private data, so
// it lives on the heap and must not move.
struct CurlMultiTransport::Easy
{
    HttpTransfer* transfer = nullptr;
    CURL* handle = nullptr;
    curl_slist* headers = nullptr;
    // curl writes here during the transfer, so the buffer has to last as long as the handle.
    char errorText[CURL_ERROR_SIZE] = {};
    // Tells a stop at the size cap from other write errors, since curl reports the same code for
    // both.
    bool tooLarge = false;

    ~Easy()
    {
        // The handle refers to the header list, so it is cleaned up before the list is freed.
        if (handle)
            curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user)
    {
        auto* self = static_cast<Easy*>(user);
        const size_t bytes = size * count;
        const uint64_t cap = self->transfer->maxReplyBytes;
        // A cap of 0 means no limit. With a cap of 100 and 90 bytes held, a block of 20 is refused
        // whole, not cut to fit.
        if (cap > 0 && self->transfer->body.size() + bytes > cap) {
            // Returning less than was handed over makes curl stop the transfer with a write error.
            self->tooLarge = true;
            return 0;
        }
        self->transfer->body.insert(self->transfer->body.end(), data, data + bytes);
        self->transfer->downloadedBytes = self->transfer->body.size();
        return bytes;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user)
    {
        auto* self = static_cast<Easy*>(user);
        const size_t bytes = size * count;
        std::string_view line(data, bytes);
        // curl calls this once per header line, status lines included.
        if (line.starts_with("HTTP/")) {
            // A new response (after a 100 Continue, say): its headers replace the earlier ones.
            self->transfer->responseHeaders.clear();
        } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
            // Splits at the first colon, so a value such as a URL keeps its own colons. The blank
            // line that ends the headers has none and is passed over.
            self->transfer->responseHeaders.emplace_back(std::string(Trim(line.substr(0, colon))),
                                                         std::string(Trim(line.substr(colon + 1))));
        }
        return bytes;
    }

    static int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
                          curl_off_t uploaded)
    {
        auto* self = static_cast<Easy*>(user);
        HttpTransfer& transfer = *self->transfer;
        transfer.started = true;
        transfer.downloadTotal = static_cast<uint64_t>(std::max<curl_off_t>(0, downloadTotal));
        // OnBody counts unpacked bytes while curl's figure can be the compressed size, so the
        // larger is kept and progress does not run backwards.
        transfer.downloadedBytes = std::max<uint64_t>(transfer.downloadedBytes, static_cast<uint64_t>(downloaded));
        if (uploadTotal > 0)
            transfer.uploadTotal = static_cast<uint64_t>(uploadTotal);
        transfer.uploadedBytes = static_cast<uint64_t>(std::max<curl_off_t>(0, uploaded));
        // Any other value would make curl abort the transfer.
        return 0;
    }
};

CurlMultiTransport::CurlMultiTransport()
{
    GlobalInit();
    multi_ = curl_multi_init();
    if (!multi_)
        Log::Error("http: cannot start the transport (curl_multi_init failed)");
}

CurlMultiTransport::~CurlMultiTransport()
{
    // Easy handles have to leave the multi handle before it is cleaned up. Remove shortens the
    // list, which ends the loop.
    while (!running_.empty())
        Remove(*running_.back());
    if (multi_)
        curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

// Either the transfer ends up in running_ or it is marked done with an error before this returns,
// so the caller has a result to watch for in both cases.
void CurlMultiTransport::Start(HttpTransfer& transfer)
{
    auto easy = std::make_unique<Easy>();
    easy->transfer = &transfer;
    // Without a multi handle no easy handle is made, and both failures end in the one check below.
    easy->handle = multi_ ? curl_easy_init() : nullptr;
    const auto fail = [&](std::string error) {
        transfer.error = std::move(error);
        transfer.done = true;
    };
    if (!easy->handle) {
        fail("Cannot start the request");
        return;
    }
    AddressAllowList::Address address;
    // An address that does not parse passes this test and is left to curl, which is still limited
    // to https below.
    if (!transfer.plainHttp && AddressAllowList::Parse(transfer.request.url, address) && address.scheme != "https") {
        fail(fmt::format("{}: {} (plain http)", kHttpErrorNotAllowed, AddressForLog(transfer.request.url)));
        Log::Warning("http: {}", transfer.error);
        return;
    }
    CURL* curl = easy->handle;
    const HttpRequest& request = transfer.request;
    // After the first option that fails the rest are skipped, and the one test before the handle
    // is added covers them all.
    bool ok = curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str()) == CURLE_OK;
    // https only, unless the caller named a plain-http address on purpose.
    ok = ok && curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, transfer.plainHttp ? "http,https" : "https") == CURLE_OK;
    // A redirect comes back as an ordinary answer; followed by curl, it would lead to an address
    // the caller has not seen.
    ok = ok && curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK;
    // Keeps curl from using signals for its timeouts, which do not mix with threads.
    ok = ok && curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, easy->errorText) == CURLE_OK;
    // Compressed answers, but not brotli: a server compresses each answer as it goes out, and
    // brotli at its usual (highest) quality costs the server milliseconds for a few kilobytes,
    // which the game then waits out; gzip costs it a tenth of that.
    ok = ok && curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "gzip, deflate") == CURLE_OK;
    // Peers and host names are always checked; the settings may name the authorities to trust.
    ok = ok && curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    // The value 2 demands that the certificate names the host.
    ok = ok && curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    if (!transfer.certificateAuthorityFile.empty())
        ok = ok && curl_easy_setopt(curl, CURLOPT_CAINFO, transfer.certificateAuthorityFile.c_str()) == CURLE_OK;
    // This refuses a reply whose announced size is too large; OnBody catches one that announces no
    // size or outgrows it.
    if (transfer.maxReplyBytes > 0)
        ok = ok && curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.maxReplyBytes)) ==
                       CURLE_OK;
    if (transfer.timeLimitSeconds > 0.0) {
        // A server that takes the connection and never answers ends here, on the wall clock,
        // whatever the frames do: the connection, the first byte and the whole transfer all fall
        // inside the one limit.
        const auto limit = static_cast<long>(std::max(1.0, transfer.timeLimitSeconds * 1000.0));
        // The limit is at least 1 ms because curl reads 0 as its default: 0.0004 seconds would
        // otherwise be cut to 0.
        ok = ok && curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limit) == CURLE_OK;
        ok = ok && curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limit) == CURLE_OK;
    }
    ok = ok && curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Easy::OnBody) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_WRITEDATA, easy.get()) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &Easy::OnHeader) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_HEADERDATA, easy.get()) == CURLE_OK;
    // Progress is off by default in curl, and OnProgress would not be called without this.
    ok = ok && curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Easy::OnProgress) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_XFERINFODATA, easy.get()) == CURLE_OK;

    switch (request.method) {
    case HttpMethod::Get:
        ok = ok && curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L) == CURLE_OK;
        break;
    case HttpMethod::Head:
        ok = ok && curl_easy_setopt(curl, CURLOPT_NOBODY, 1L) == CURLE_OK;
        break;
    case HttpMethod::Post:
        ok = ok && curl_easy_setopt(curl, CURLOPT_POST, 1L) == CURLE_OK;
        break;
    case HttpMethod::Put:
    case HttpMethod::Delete:
    case HttpMethod::Patch:
        // Changes the verb alone; a body is attached further down. curl copies the string, so the
        // temporary may go.
        ok = ok && curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, std::string(HttpMethodName(request.method)).c_str()) ==
                       CURLE_OK;
        break;
    }
    // A POST without a body still needs its size set to 0, or curl would try to read the data from
    // its read callback.
    if (!request.body.empty() || request.method == HttpMethod::Post) {
        // The body stays alive in the transfer for as long as curl reads it.
        ok = ok && curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size())) ==
                       CURLE_OK;
        // curl keeps this pointer without copying. The explicit size lets the body contain zero
        // bytes.
        ok = ok && curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data()) == CURLE_OK;
    }
    for (const HttpHeader& header : request.headers) {
        // curl takes "Name:" as an order to drop a header; "Name;" sends it with an empty value.
        const std::string line = header.second.empty() ? header.first + ";" : header.first + ": " + header.second;
        curl_slist* appended = curl_slist_append(easy->headers, line.c_str());
        ok = ok && appended;
        // A failed append returns null and leaves the old list intact, so the old head is kept for
        // the destructor to free.
        if (appended)
            easy->headers = appended;
    }
    // No "Expect: 100-continue" round trip before a body is sent.
    if (curl_slist* appended = curl_slist_append(easy->headers, "Expect:"))
        easy->headers = appended;
    ok = ok && curl_easy_setopt(curl, CURLOPT_HTTPHEADER, easy->headers) == CURLE_OK;
    // Poll gets back from curl's message to this object through the private pointer.
    ok = ok && curl_easy_setopt(curl, CURLOPT_PRIVATE, easy.get()) == CURLE_OK;

    // On failure the unique_ptr frees the handle and headers on return, and nothing is left in
    // running_.
    if (!ok || curl_multi_add_handle(static_cast<CURLM*>(multi_), curl) != CURLM_OK) {
        fail("Cannot start the request");
        return;
    }
    // Moves the owning pointer, not the object, so the addresses given to curl stay valid.
    running_.push_back(std::move(easy));
}

// Destroys the Easy, so the reference passed in must not be used afterwards.
void CurlMultiTransport::Remove(Easy& easy)
{
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy.handle);
    std::erase_if(running_, [&](const std::unique_ptr<Easy>& item) { return item.get() == &easy; });
}

// Stops the callbacks into the transfer, after which the caller may destroy it. Neither done nor
// error is set, and a transfer that is not running is ignored.
void CurlMultiTransport::Cancel(HttpTransfer& transfer)
{
    auto it = std::find_if(running_.begin(), running_.end(),
                           [&](const std::unique_ptr<Easy>& easy) { return easy->transfer == &transfer; });
    if (it != running_.end())
        Remove(**it);
}

void CurlMultiTransport::Poll()
{
    if (!multi_ || running_.empty())
        return;
    auto* multi = static_cast<CURLM*>(multi_);
    int stillRunning = 0;
    // Does what can be done without waiting; the callbacks run inside this call, on the caller's
    // thread.
    curl_multi_perform(multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        Easy* easy = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&easy));
        if (!easy)
            continue;
        HttpTransfer& transfer = *easy->transfer;
        // Copied out because the message is no longer valid once Remove takes the handle away.
        const CURLcode result = message->data.result;
        // Means an HTTP answer arrived, whatever its status: a 404 gives statusCode 404 and no
        // error.
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(easy->handle, CURLINFO_RESPONSE_CODE, &status);
            transfer.statusCode = static_cast<int>(status);
        } else if (result == CURLE_OPERATION_TIMEDOUT) {
            transfer.error = std::string(kHttpErrorTimeout);
            // A partial body is dropped, so it cannot be taken for a whole reply.
            transfer.body.clear();
        } else if (easy->tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            transfer.error = std::string(kHttpErrorTooLarge);
            transfer.body.clear();
        } else {
            // curl does not fill the buffer for each failure, so the general text for the code
            // stands in.
            transfer.error = easy->errorText[0] ? easy->errorText : curl_easy_strerror(result);
        }
        // Set here as well for a transfer that ended before any progress was reported.
        transfer.started = true;
        transfer.done = true;
        Remove(*easy);
    }
}

void CurlMultiTransport::CloseIdleConnections()
{
    // Running transfers are attached to the multi handle, so it is replaced only when there are
    // none.
    if (!multi_ || !running_.empty())
        return;
    // The kept connections belong to the multi handle: a new handle starts without them.
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    multi_ = curl_multi_init();
    // With multi_ null the other methods do nothing, and Start fails each transfer it is given.
    if (!multi_)
        Log::Error("http: cannot start the transport again (curl_multi_init failed)");
}

// Sleeps until a connection has something to do or the time is up. It moves no data itself; a Poll
// has to follow.
void CurlMultiTransport::WaitForActivity(int milliseconds)
{
    // Without a running transfer there is nothing to wait for (curl would sleep the whole time).
    if (multi_ && !running_.empty())
        curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, milliseconds, nullptr);
}

} // namespace engine
