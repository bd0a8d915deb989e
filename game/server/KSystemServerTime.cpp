// The server clock's answers: command 100 on resume, the public time service when the game server
// is silent, the start-up steps of the first answer and the developer load test of command 101.
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/routine/Routine.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/map/EndlessRewards.h"
#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "game/profile/PlayerDefaults.h"
#include "game/server/HttpClient.h"
#include "game/server/KXCmd.h"
#include "game/server/NetworkInfos.h"
#include "game/server/ServerClock.h"
#include "game/server/ServerConfigManager.h"
#include "game/server/ServerTime.h"

namespace {

// The two commands return their time text under different keys: the resume command under 3, the
// start-up command under 4.
constexpr int32_t kKeyResumeTime = 3;
constexpr int32_t kKeyStartUpTime = 4;
constexpr std::string_view kServerDateFormat = "yyyy/MM/dd HH:mm:ss";
// The time service answers for the zone asked: the server's own, so its text is the server's
// wall clock and reads as one.
constexpr std::string_view kServerZone = "Asia/Bangkok";
constexpr double kTimeServiceSeconds = 60.0;
constexpr int64_t kTicksPerDay = engine::TimeSpan::TicksPerDay;

// The time service's answer as the server's wall-clock text, or the reason it is not one.
std::optional<std::string> FormattedServerTime(std::string_view body, std::string& error)
{
    // With exceptions turned off, malformed JSON gives a discarded value, which is not an object
    // and so ends in the format error below.
    const nlohmann::json root = nlohmann::json::parse(body, nullptr, false);
    auto formatted = root.is_object() ? root.find("formatted") : root.end();
    if (!root.is_object() || formatted == root.end() || !formatted->is_string()) {
        error = "ResponseInvalidFormat";
        return std::nullopt;
    }
    std::string text = formatted->get<std::string>();
    // An answer for another zone is moved to the server's.
    auto offset = root.find("gmtOffset");
    // Without a whole-number gmtOffset the text is taken as it stands, as the server's own wall
    // clock.
    if (offset != root.end() && offset->is_number_integer()) {
        const int64_t seconds = offset->get<int64_t>();
        if (seconds != ServerClock::kServerUtcOffsetTicks / engine::TimeSpan::TicksPerSecond) {
            const std::optional<int64_t> utc = ServerClock::ParseUtcTicks(text);
            if (!utc) {
                error = "ResponseInvalidFormat";
                return std::nullopt;
            }
            // Subtracting the answer's offset and adding the server's moves the text between
            // zones. With the server at +07:00 and a gmtOffset of 3600, the shift is 25200 - 3600
            // = 21600 seconds, so 10:00:00 becomes 16:00:00.
            const engine::DateTime moment(*utc + ServerClock::kServerUtcOffsetTicks -
                                              seconds * engine::TimeSpan::TicksPerSecond,
                                          engine::DateTimeKind::Local);
            text = fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", moment.Year(), moment.Month(), moment.Day(),
                               moment.Hour(), moment.Minute(), moment.Second());
        }
    }
    return text;
}

} // namespace

// Refreshes the server clock on resume. The public time service is asked only when the request
// fails or its reply cannot be decoded.
void GetServerTimeOnly(KSystem& /*system*/)
{
    HttpClient* server = HttpClient::instance();
    if (!server)
        return;
    server->SendCmd(KXCmd::KX_CMD_GET_SERVER_TIME, std::nullopt, [](int32_t code, const std::vector<uint8_t>& reply) {
        FBDecode decoded;
        if (code == HttpClient::CODE_SUCCESS && decoded.decode(std::span<const uint8_t>(reply))) {
            const std::string text = decoded.getString(kKeyResumeTime, "");
            // A decoded reply with unreadable text only gives a warning; it does not lead to the
            // time service.
            if (!ServerConfigManager::GetServerTimeOnly(text, kServerDateFormat))
                engine::Log::Warning("server time: \"{}\" does not read; the clock keeps its time", text);
            return;
        }
        KSystem* system = KSystem::instance();
        if (!system)
            return;
        // The place and the start time must be set before the routine starts, because its closing
        // report reads both from the system.
        system->placeToAsk3rdService = "OnGameResume";
        system->beginTimeToAsk3rdService = engine::Time::time();
        // `false` leaves out InitWithServerTime, so a resume corrects the clock without repeating
        // the start-up steps.
        system->StartRoutine(GetDateTimeFrom3rdPartyWebService(*system, false));
    });
}

// Asks the public time service and sets the server clock from its answer. The failure branches
// fill `error` instead of returning, so every finished run reaches the single report at the end.
engine::Routine GetDateTimeFrom3rdPartyWebService(KSystem& system, bool callInitFirstTimeWhenSuccess)
{
    bool success = false;
    std::string error;
    engine::HttpClient* http = engine::HttpClient::Current();
    if (!http || NetworkInfos::DATETIME_3RDPARTY_WEBSERVICE.empty() || !HasInternetStatus()) {
        error = "No time service";
    } else {
        engine::HttpRequest request = engine::HttpRequest::Get(
            fmt::format("{}/v2/get-time-zone?key={}&format=json&by=zone&zone={}",
                        NetworkInfos::DATETIME_3RDPARTY_WEBSERVICE, NetworkInfos::DATETIME_3RDPARTY_KEY, kServerZone));
        // The frame-time count below decides the time-out; the transport only guards against a
        // request that outlives it by far.
        request.timeoutSeconds = kTimeServiceSeconds * 4;
        engine::HttpHandle answer = http->Send(std::move(request));
        double waited = 0.0;
        bool timedOut = false;
        // Polls once a frame, testing the total before adding the frame's time. At 0.5 seconds a
        // frame, 120 frames make exactly 60, which still passes; one more makes 60.5 and times
        // out.
        while (answer && !answer->isDone()) {
            if (waited > kTimeServiceSeconds) {
                timedOut = true;
                break;
            }
            waited += engine::Time::deltaTime();
            co_await engine::NextFrame();
        }
        // A missing handle skips the loop above and has to be tested first, because the branches
        // after it use the handle.
        if (!answer) {
            error = "No time service";
        } else if (timedOut) {
            error = "Timeout";
            answer->Abort();
        } else if (answer->isNetworkError() || answer->isHttpError()) {
            error = answer->isNetworkError() ? answer->error() : fmt::format("HTTP {}", answer->responseCode());
        } else if (std::optional<std::string> text = FormattedServerTime(answer->text(), error)) {
            // Reached only with a usable text; otherwise FormattedServerTime has already written
            // its reason into `error`.
            if (ServerConfigManager::GetServerTimeOnly(*text, std::nullopt)) {
                success = true;
                // The clock's text carries no zone, so the server's offset is appended before
                // InitWithServerTime turns it into a UTC moment.
                if (callInitFirstTimeWhenSuccess)
                    InitWithServerTime(system, ServerConfigManager::servertime + "+07:00");
            } else {
                error = "ResponseInvalidFormat";
            }
        }
    }
    TrackingManager::LogFBAskTimeFrom3rdPartyWebService(
        system.placeToAsk3rdService, static_cast<float>(engine::Time::time() - system.beginTimeToAsk3rdService),
        success, error);
}

// Runs the steps that need a real date: the first refresh moment of the endless rewards and the
// count of days played. Unreadable text changes nothing.
void InitWithServerTime(KSystem& system, const std::string& text)
{
    const std::optional<int64_t> utc = ServerClock::ParseUtcTicks(text);
    if (!utc) {
        engine::Log::Warning("server time: \"{}\" does not read; the daily clock waits", text);
        return;
    }
    // The moment is moved to the device's local time, and the ticks stored below are in that form.
    // 08:00:00+07:00 is 01:00 UTC, which reads 03:00 on a device at +02:00.
    const engine::DateTime realDateTime(*utc + engine::Clock::LocalUtcOffset().Ticks(), engine::DateTimeKind::Local);
    // The endless rewards waited for a server date to set their refresh moment.
    if (!system.userData.FirstTimeShowUnlockEndless && system.userData.TimeServerRefreshRewardEndless == 0) {
        UpdateRealTimeToRefreshRewardsEndless(system, realDateTime.Ticks(), true);
        engine::KeyValueStore::Current().SetString("TimeServerRefreshRewardEndless",
                                                   std::to_string(system.userData.TimeServerRefreshRewardEndless));
    }
    // 0 means that no start has been recorded. The first readable server date fills it, and later
    // calls keep it as the base for the day count.
    if (system.serverTimeStartPlayingGame == 0)
        system.serverTimeStartPlayingGame = realDateTime.Ticks();
    // Integer division counts full 24-hour spans since the start, not calendar days: the first
    // call gives 0, 23 hours still give 0, and 36 hours give 1.
    system.playingTimeInDay =
        static_cast<int32_t>((realDateTime.Ticks() - system.serverTimeStartPlayingGame) / kTicksPerDay);
    CDebug::Log(fmt::format("server date {}, day {} of play", realDateTime.ToString(), system.playingTimeInDay));
}

// Adds the time passed since the server time was taken. If it was taken at 40 seconds after
// start-up and 100 have now passed, the result is the taken time plus 60 seconds in ticks. The
// time since start-up is used here, not the device's wall clock.
int64_t RealServerTimeTicks(const KSystem& /*system*/)
{
    return ServerClock::TakenLocalTicks() +
           static_cast<int64_t>(engine::Time::realtimeSinceStartupAsDouble() * engine::TimeSpan::TicksPerSecond) -
           static_cast<int64_t>(static_cast<double>(ServerClock::TakenAtRealtime()) * engine::TimeSpan::TicksPerSecond);
}

// Arms the load test: requests are numbered from 1 and the text collected by an earlier run is
// dropped. UpdateAskingTime does the sending.
void TestAskingTime(KSystem& system)
{
    system.beginSendCmd = true;
    system.beginSendCmdInLoop = true;
    system.counter = 1;
    system.sb.clear();
}

// Meant to be called repeatedly, it alternates between two phases: send one request, then wait
// until sendCmdTime before the next number. It stops once the counter passes maxRequest.
void UpdateAskingTime(KSystem& system)
{
    if (!system.beginSendCmd || system.counter > KSystem::maxRequest)
        return;
    if (system.beginSendCmdInLoop) {
        system.beginSendCmdInLoop = false;
        // The next send time is set before the client is looked up, so the pacing and the counter
        // go on even when there is no client to send with.
        system.sendCmdTime = engine::Time::time() + KSystem::deltaTime;
        HttpClient* server = HttpClient::instance();
        if (!server)
            return;
        FBEncode message;
        message.addInt(7, 1);
        // Copied for the lambda, since the counter may have moved on by the time the reply
        // arrives.
        const int32_t number = system.counter;
        server->SendCmd(KXCmd::KX_CMD_CHECK_SERVER_CONFIG, message.toByteArray(),
                        [number](int32_t code, const std::vector<uint8_t>& reply) {
                            KSystem* system = KSystem::instance();
                            if (!system)
                                return;
                            FBDecode decoded;
                            if (code == HttpClient::CODE_SUCCESS && decoded.decode(std::span<const uint8_t>(reply)))
                                system->sb +=
                                    fmt::format("[{}] --> {}\n", number, decoded.getString(kKeyStartUpTime, ""));
                            else
                                system->sb += fmt::format("================Oooops {}", number);
                            // The collected text is logged when the reply with the last number
                            // arrives, whether or not earlier ones are still pending.
                            if (number == KSystem::maxRequest)
                                engine::Log::Info("{}", system->sb);
                        });
        return;
    }
    // Only the phase and the counter change here; the next request goes out on the following call.
    if (engine::Time::time() >= system.sendCmdTime) {
        system.beginSendCmdInLoop = true;
        ++system.counter;
    }
}
