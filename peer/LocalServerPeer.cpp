/*
 * Runs two HTTPS servers on the loopback address, each listening on its own thread: one for frames
 * and files, one for mail. A handler works out the normal reply body and the route's fault, lets
 * the fault act first, sends the hashed reply if the fault did not settle it, and records the
 * request. Handlers run on server threads, so the scenario, the fault counts and the request list
 * are shared under one mutex. Stopping wakes the handlers waiting in a fault before it stops and
 * joins the servers.
 */
#include "peer/LocalServerPeer.h"

#include <httplib.h>

#include <chrono>
#include <ctime>
#include <thread>

#include <fmt/format.h>

#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "engine/time/Clock.h"
#include "game/server/Fhash.h"
#include "peer/BundleFiles.h"
#include "peer/Certificate.h"
#include "peer/PeerCommands.h"
#include "peer/ProfileCopies.h"
#include "peer/TimeService.h"

namespace peer {

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kBinaryType = "application/octet-stream";
constexpr const char* kHashHeader = "X-Frame-Hash";

// Reads four bytes, highest first: 00 00 00 65 gives 101. Going through uint8_t keeps a byte of
// 0x80 or more from spreading its sign over the others. There is no range check, so the caller
// must know that at + 4 bytes exist.
int32_t ReadInt(const std::string& body, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(body[at + i])); };
    return static_cast<int32_t>((byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3));
}

// The span only borrows the text, which must outlive it.
std::span<const uint8_t> Bytes(const std::string& text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

void Write(FBEncode& reply, const ReplyEntry& entry, const std::string& serverTime)
{
    switch (entry.kind) {
    case ReplyEntry::Kind::Bool:
        reply.addBoolean(entry.key, entry.boolean);
        break;
    case ReplyEntry::Kind::Int:
        reply.addInt(entry.key, static_cast<int32_t>(entry.number));
        break;
    case ReplyEntry::Kind::Long:
        reply.addLong(entry.key, entry.number);
        break;
    case ReplyEntry::Kind::Float:
        reply.addFloat(entry.key, static_cast<float>(entry.real));
        break;
    case ReplyEntry::Kind::Double:
        reply.addDouble(entry.key, entry.real);
        break;
    case ReplyEntry::Kind::String:
        // "$serverTime" stands for the server's own clock text.
        reply.addString(entry.key, entry.text == "$serverTime" ? serverTime : entry.text);
        break;
    case ReplyEntry::Kind::Ints:
        reply.addArrayInt(entry.key, std::span<const int32_t>(entry.ints));
        break;
    case ReplyEntry::Kind::Strings:
        reply.addArrayString(entry.key, entry.texts);
        break;
    case ReplyEntry::Kind::Binary:
        reply.addBinary(entry.key, Bytes(entry.text));
        break;
    // A nested message is filled completely in its own encoder before it is added. The recursion
    // hands the same clock text down, so "$serverTime" works at any depth.
    case ReplyEntry::Kind::Message: {
        FBEncode nested;
        for (const ReplyEntry& inner : entry.entries)
            Write(nested, inner, serverTime);
        reply.addFBEncode(entry.key, nested);
        break;
    }
    }
}

} // namespace

LocalServerPeer::LocalServerPeer() = default;

// Destroying a std::thread that is still joinable ends the program, so the threads are joined here
// before the members go.
LocalServerPeer::~LocalServerPeer()
{
    Stop();
}

// The port is the one Start bound, so the address is of use only after Start has succeeded.
std::string LocalServerPeer::url() const
{
    return fmt::format("https://{}:{}", kLoopback, logicPort_);
}

// Takes the mutex itself, and so does Answer through it. Neither may be called with the mutex
// held, as std::mutex cannot be locked twice by one thread.
int32_t LocalServerPeer::HashKey() const
{
    std::lock_guard lock(mutex_);
    return scenario_.hashKey.value_or(defaultHashKey_);
}

std::string LocalServerPeer::ServerTimeText() const
{
    {
        // A time fixed by the scenario is returned as it is written, with no zone shift.
        std::lock_guard lock(mutex_);
        if (!scenario_.serverTime.empty())
            return scenario_.serverTime;
    }
    // The server's texts are in its own zone, UTC+7.
    const std::time_t utc = clock_ ? static_cast<std::time_t>((clock_->UtcNowTicks() - engine::DateTime::UnixEpochTicks) /
                                                              engine::TimeSpan::TicksPerSecond)
                                   : std::time(nullptr);
    // The shift is added by hand and the sum formatted as if it were UTC, so the machine's own
    // zone plays no part: 20:30:00 UTC becomes 03:30:00 of the next day. gmtime_r fills a local
    // struct, which lets several server threads do this at once.
    const std::time_t now = utc + 7 * 3600;
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof(text), "%Y/%m/%d %H:%M:%S", &parts);
    return text;
}

void LocalServerPeer::SetScenario(Scenario scenario)
{
    std::lock_guard lock(mutex_);
    scenario_ = std::move(scenario);
    // Counts start again with the new scenario, so a fault limited to two plays gets both even on
    // a route whose earlier fault was used up.
    faultUses_.clear();
}

std::vector<LocalServerPeer::Seen> LocalServerPeer::requests() const
{
    std::lock_guard lock(mutex_);
    return seen_;
}

void LocalServerPeer::Record(Seen seen)
{
    // The callback runs before the mutex is taken, so it may call requests() or SetScenario
    // without locking itself out. The request it is told of is not in the list yet at that point.
    if (onRequest)
        onRequest(seen);
    std::lock_guard lock(mutex_);
    seen_.push_back(std::move(seen));
}

bool LocalServerPeer::Start(const PeerOptions& options, std::string& error)
{
    // A running peer is stopped first, because the members set below are read by server threads
    // without a lock.
    Stop();
    Scenario scenario;
    // The text is parsed into a local first, so a scenario that does not parse leaves the current
    // one in place. An empty text keeps a default Scenario.
    if (!options.scenarioText.empty() && !Scenario::Parse(options.scenarioText, scenario, error))
        return false;
    SetScenario(std::move(scenario));
    defaultHashKey_ = options.hashKey;
    bundleFolder_ = options.bundleFolder.empty() ? DefaultBundleFolder() : options.bundleFolder;
    clock_ = options.clock;
    accountKey_ = options.accountKey.empty() ? DefaultAccountKey() : options.accountKey;
    certificateFile_ = options.dataFolder / "peer-certificate.pem";
    keyFile_ = options.dataFolder / "peer-key.pem";
    if (!KeepOrMakeSelfSignedCertificate(certificateFile_, keyFile_, error))
        return false;
    // ":memory:" is SQLite's name for a database that lives only as long as its connection.
    if (!store_.Open(options.memoryStore ? ":memory:" : (options.dataFolder / "peer.db").string(), error))
        return false;

    logic_ = std::make_unique<httplib::SSLServer>(certificateFile_.c_str(), keyFile_.c_str());
    mail_ = std::make_unique<httplib::SSLServer>(certificateFile_.c_str(), keyFile_.c_str());
    // A certificate or key that the TLS library will not load shows up here, not in the
    // constructor.
    if (!logic_->is_valid() || !mail_->is_valid()) {
        error = "the peer's certificate cannot be used";
        logic_.reset();
        mail_.reset();
        return false;
    }
    // Answers go out at once: with Nagle's algorithm the body of a reply, written after its
    // headers, would wait for the client's delayed acknowledgement (40 ms on Linux) each time.
    logic_->set_tcp_nodelay(true);
    mail_->set_tcp_nodelay(true);
    // Handlers and size limits must be in place before the threads begin to listen.
    Install();
    // Port 0 lets the system choose and stores the chosen number, or a negative one on failure; a
    // wanted port such as 8443 is stored as given. The ports are therefore known before any thread
    // starts.
    const auto bind = [&](httplib::SSLServer& server, int wanted, int& port) {
        if (wanted == 0) {
            port = server.bind_to_any_port(kLoopback);
            return port > 0;
        }
        port = wanted;
        return server.bind_to_port(kLoopback, wanted);
    };
    if (!bind(*logic_, options.logicPort, logicPort_) || !bind(*mail_, options.mailPort, mailPort_)) {
        error = fmt::format("the peer cannot listen on {} (port {} or {} is taken)", kLoopback, options.logicPort,
                            options.mailPort);
        logic_.reset();
        mail_.reset();
        return false;
    }
    // An earlier Stop left this flag set. If it stayed so, delays and hangs would end at once and
    // requests would be recorded with status 0.
    stopping_ = false;
    logicThread_ = std::thread([this] { logic_->listen_after_bind(); });
    mailThread_ = std::thread([this] { mail_->listen_after_bind(); });
    running_ = true;
    return true;
}

void LocalServerPeer::Stop()
{
    // True only after a complete Start, so a second call, or one after a failed Start, does not
    // touch the null servers.
    if (!running_)
        return;
    {
        // The flag changes under the mutex so that a handler cannot test it, find it false and
        // then miss the notification before it begins to wait.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    released_.notify_all();
    // A server asked to stop before its thread began listening would listen for ever: wait
    // (briefly) until both listen, then stop them.
    for (int i = 0; i < 500 && !(logic_->is_running() && mail_->is_running()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    logic_->stop();
    mail_->stop();
    if (logicThread_.joinable())
        logicThread_.join();
    if (mailThread_.joinable())
        mailThread_.join();
    // The threads reach the servers through these pointers, so they are cleared only after both
    // joins.
    logic_.reset();
    mail_.reset();
    running_ = false;
}

void LocalServerPeer::Install()
{
    // A frame is small; a larger body is refused before it is read whole.
    uint64_t maxFrame = 0;
    {
        // The limit is copied once, at Start; a later SetScenario does not change it for the
        // running server.
        std::lock_guard lock(mutex_);
        maxFrame = scenario_.maxFrameBytes;
    }
    logic_->set_payload_max_length(static_cast<std::size_t>(maxFrame));
    // 1 << 20 is 1,048,576 bytes, the largest mail accepted.
    mail_->set_payload_max_length(1u << 20);
    logic_->Post("/",
                 [this](const httplib::Request& request, httplib::Response& response) { OnFrame(request, response); });
    // The public time service's stand-in answers on the same host, before the plain files.
    logic_->Get(std::string(kTimeServicePath), [this](const httplib::Request& request, httplib::Response& response) {
        OnTimeService(request, response);
    });
    // This pattern matches every path, and httplib tries handlers in the order they were
    // registered, so a GET route added after it would never be reached.
    logic_->Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        OnFile(request, response, request.path == "/kxstatus.kxobj" ? "status" : request.path);
    });
    mail_->Post("/",
                [this](const httplib::Request& request, httplib::Response& response) { OnMail(request, response); });
}

// The hash is taken over the body before the body is moved into the response, and sent as signed
// decimal text. The XOR flips 16 fixed bits, so the bad hash always differs from the right one: 0
// becomes 1515870810.
void LocalServerPeer::Answer(httplib::Response& response, std::string body, const std::string& type, bool badHash)
{
    const int32_t hash = Fhash::hash(Bytes(body), HashKey());
    response.set_header(kHashHeader, std::to_string(badHash ? hash ^ 0x5A5A5A5A : hash));
    response.status = 200;
    response.set_content(std::move(body), type.c_str());
}

// False means the caller still has to send the normal reply, either because no fault applied or
// because it was only a delay. True means the response is already filled in.
bool LocalServerPeer::PlayFault(const std::string& route, const Fault& fault, const std::string& body,
                                const std::string& type, httplib::Response& response, std::string& note)
{
    if (fault.kind == Fault::Kind::None)
        return false;
    {
        std::lock_guard lock(mutex_);
        // A route seen for the first time starts at 0. With times = 2 the uses 0 and 1 play the
        // fault and the third request passes; a negative value never runs out. The lock ends with
        // this block because the delay and hang cases lock the same mutex again.
        int& uses = faultUses_[route];
        if (fault.times >= 0 && uses >= fault.times)
            return false;
        ++uses;
    }
    switch (fault.kind) {
    case Fault::Kind::None:
        return false;
    case Fault::Kind::Delay: {
        note = fmt::format("delayed {} ms", fault.milliseconds);
        std::unique_lock lock(mutex_);
        // Waiting gives the mutex up, so other requests go on meanwhile. Stop cuts the delay
        // short, and the normal reply follows in both cases.
        released_.wait_for(lock, std::chrono::milliseconds(fault.milliseconds), [this] { return stopping_.load(); });
        return false;
    }
    case Fault::Kind::Hang: {
        note = "hung";
        std::unique_lock lock(mutex_);
        // There is no time limit: only Stop ends this wait, and the handler occupies its server
        // thread until then.
        released_.wait(lock, [this] { return stopping_.load(); });
        // Nothing useful goes back: the client has given up (or the peer is stopping).
        response.status = 503;
        return true;
    }
    case Fault::Kind::Fail:
        note = fmt::format("failed with {}", fault.status);
        response.status = fault.status;
        return true;
    case Fault::Kind::BadHash:
        note = "bad reply hash";
        Answer(response, body, type, true);
        return true;
    case Fault::Kind::Cut: {
        note = "cut short";
        // httplib calls the provider after this function has returned, so the lambda shares
        // ownership of a copy. An empty body is replaced by 64 zero bytes to have something to
        // cut: 64 are announced and 32 sent.
        auto whole = std::make_shared<std::string>(body.empty() ? std::string(64, '\0') : body);
        response.status = 200;
        response.set_content_provider(whole->size(), type.c_str(),
                                      [whole](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(whole->data(), whole->size() / 2);
                                          return false; // the connection closes with the rest unsent
                                      });
        return true;
    }
    case Fault::Kind::Oversize:
        note = fmt::format("oversized ({} bytes)", fault.bytes);
        // The hash matches the oversized body, so size is the only thing wrong with the reply.
        Answer(response, std::string(static_cast<std::size_t>(fault.bytes), '\x01'), type, false);
        return true;
    }
    return false;
}

void LocalServerPeer::OnFrame(const httplib::Request& request, httplib::Response& response)
{
    Seen seen;
    const std::string& body = request.body;
    // Sets the response and its record together; the caller must return straight after it, or the
    // request would be recorded twice.
    const auto refuse = [&](std::string why) {
        response.status = 400;
        seen.status = 400;
        seen.note = std::move(why);
        Record(seen);
    };
    if (body.size() < 8) {
        seen.route = "frame";
        refuse("a frame is at least 8 bytes");
        return;
    }
    // A frame is the command in bytes 0 to 3, the payload's hash in bytes 4 to 7, then the
    // payload.
    seen.command = ReadInt(body, 0);
    seen.route = std::to_string(seen.command);
    const int32_t hash = ReadInt(body, 4);
    const std::string payload = body.substr(8);
    // A frame without payload carries four zero bytes; a present payload, even empty, its hash.
    const bool noPayload = payload.empty() && hash == 0;
    if (!noPayload && hash != Fhash::hash(Bytes(payload), HashKey())) {
        refuse("bad hash");
        return;
    }
    FBDecode decoded;
    // An empty payload is not decoded, so the handler then sees a message without entries.
    if (!payload.empty() && !decoded.decode(Bytes(payload))) {
        refuse("the payload is not a message");
        return;
    }
    const CommandEntry* command = FindCommand(seen.command);
    std::optional<std::vector<ReplyEntry>> fixed;
    Fault fault;
    // The scenario as its calendar answers on the server's day.
    const std::string serverTime = ServerTimeText();
    Scenario scenario;
    {
        std::lock_guard lock(mutex_);
        // At gives this request its own scenario, so the handler runs without the lock and a
        // SetScenario meanwhile does not disturb it. The clock text is fetched before locking
        // because ServerTimeText takes the same mutex.
        scenario = scenario_.At(serverTime);
    }
    if (const Route* route = scenario.Find(seen.route)) {
        fixed = route->reply;
        fault = route->fault;
    }
    // A reply in the scenario is enough to answer an id the table lacks; a route with only a fault
    // is not.
    if (!command && !fixed) {
        refuse("unknown command");
        return;
    }
    FBEncode reply;
    if (fixed) {
        for (const ReplyEntry& entry : *fixed)
            Write(reply, entry, serverTime);
    } else {
        CommandContext context{scenario, store_, serverTime, accountKey_, {}};
        if (!command->handler(decoded, reply, context)) {
            refuse(context.refusal.empty() ? "refused by the command" : context.refusal);
            return;
        }
    }
    const std::vector<uint8_t> bytes = reply.toByteArray();
    const std::string replyBody(bytes.begin(), bytes.end());
    // The command has already run, so what it stored stays stored even when the fault withholds or
    // spoils the reply. A client that tries again meets that changed state.
    if (!PlayFault(seen.route, fault, replyBody, kBinaryType, response, seen.note))
        Answer(response, replyBody, kBinaryType, false);
    // A request that ends while the peer is stopping is recorded with 0, whatever status the
    // response holds.
    seen.status = stopping_ ? 0 : response.status;
    Record(seen);
}

void LocalServerPeer::OnMail(const httplib::Request& request, httplib::Response& response)
{
    Seen seen;
    seen.route = "mail";
    Fault fault;
    {
        std::lock_guard lock(mutex_);
        if (const Route* route = scenario_.Find("mail"))
            fault = route->fault;
    }
    const std::string reply = R"({"result":1})";
    // Mail is stored only if the fault leaves the answer open: a failed, hung or cut request keeps
    // nothing, a delayed one is stored after the wait.
    if (!PlayFault("mail", fault, reply, "application/json", response, seen.note)) {
        if (store_.AddMail(request.body)) {
            Answer(response, reply, "application/json", false);
        } else {
            response.status = 500;
            seen.note = "the mail could not be kept";
        }
    }
    seen.status = stopping_ ? 0 : response.status;
    Record(seen);
}

// The first source that knows the route wins: the status text, the scenario's own files, the
// calendar period's bundle, the scenario's bundle, then the bundle folder itself.
void LocalServerPeer::OnFile(const httplib::Request&, httplib::Response& response, const std::string& route)
{
    Seen seen;
    seen.route = route;
    std::optional<std::string> body;
    Fault fault;
    const std::string serverTime = ServerTimeText();
    {
        std::lock_guard lock(mutex_);
        // The calendar's period hands out its own event definition.
        const CalendarPeriod* period = scenario_.PeriodAt(serverTime);
        // Points into the scenario, so the lock is held until the file has been read.
        const std::string* periodFile = nullptr;
        if (period)
            if (auto it = period->bundleFiles.find(route); it != period->bundleFiles.end())
                periodFile = &it->second;
        if (route == "status") {
            body = scenario_.status;
        } else if (auto it = scenario_.files.find(route); it != scenario_.files.end()) {
            body = it->second;
        } else if (periodFile) {
            // If the file named by the period cannot be read, the later sources are not tried and
            // the request ends as 404.
            body = ReadBundleFile(bundleFolder_, *periodFile);
        } else if (auto other = scenario_.bundleFiles.find(route); other != scenario_.bundleFiles.end()) {
            body = ReadBundleFile(bundleFolder_, other->second);
        } else {
            body = ReadBundleFile(bundleFolder_, route);
        }
        if (const Route* found = scenario_.Find(route))
            fault = found->fault;
    }
    // A missing file is answered before any fault is considered, so it does not use up one of the
    // fault's plays.
    if (!body) {
        response.status = 404;
        seen.status = 404;
        seen.note = "no such file";
        Record(seen);
        return;
    }
    if (!PlayFault(route, fault, *body, "text/plain", response, seen.note))
        Answer(response, *body, "text/plain", false);
    seen.status = stopping_ ? 0 : response.status;
    Record(seen);
}

} // namespace peer
