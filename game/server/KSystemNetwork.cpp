// The checks of whether the game's servers can really be reached: the device only says whether a
// network is up, so the game fetches the content server's small status file and looks for "alive".
#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/time/Clock.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/profile/Boosts.h"
#include "game/profile/PlayerDefaults.h"
#include "game/server/NetworkCheck.h"
#include "game/server/NetworkInfos.h"

namespace {

// Seconds a check may take.
constexpr double kCheckSeconds = 10.0;
constexpr std::string_view kAliveWord = "alive";

engine::HttpHandle FetchStatus(std::string url)
{
    // A device without a connection sends nothing: the check fails as it would on the phone.
    engine::HttpClient* http = engine::HttpClient::Current();
    if (!http || !HasInternetStatus())
        return nullptr;
    engine::HttpRequest request = engine::HttpRequest::Get(std::move(url));
    request.timeoutSeconds = kCheckSeconds;
    return http->Send(std::move(request));
}

// The check's verdict: answered (without error and in time) and the text says "alive".
enum class StatusAnswer
{
    Alive,
    NotAlive,
    Failed,
};

StatusAnswer Verdict(const engine::HttpHandle& request)
{
    if (!request || request->isNetworkError() || request->isHttpError())
        return StatusAnswer::Failed;
    return request->text().find(kAliveWord) != std::string_view::npos ? StatusAnswer::Alive : StatusAnswer::NotAlive;
}

const char* VerdictName(StatusAnswer answer)
{
    switch (answer) {
    case StatusAnswer::Alive:
        return "alive";
    case StatusAnswer::NotAlive:
        return "not alive";
    case StatusAnswer::Failed:
        return "unreachable";
    }
    return "unreachable";
}

} // namespace

engine::Routine CheckInternetConnection(KSystem& system)
{
    system.waitForCheckingInternet = true;
    // The time parameter keeps caches on the way from answering an old copy.
    engine::HttpHandle request =
        FetchStatus(fmt::format("{}?t={}", NetworkInfos::CHECKING_ONLINE_INTERNET(), engine::Clock::UtcNow().Ticks()));
    if (request && !request->isDone())
        co_await engine::WaitFor(request);
    const StatusAnswer answer = Verdict(request);
    if (!request)
        engine::Log::Info("network check: the device has no connection");
    else if (request->isNetworkError())
        engine::Log::Info("network check: no answer from the content server ({})", request->error());
    engine::Log::Info("network check: the status file says the servers are {}", VerdictName(answer));
    // A silent or failing server is not a reachable one: only "alive" counts.
    system.isNetworkAvailable(answer == StatusAnswer::Alive);
    if (answer == StatusAnswer::Alive) {
        CheckBackupDataBoostProblem(system);
        HandlePushLogToServer_BoostItemMonitor(system);
    }
    ABTestingManager& groups = system.userData.abTestingManager;
    if (!groups.isInit)
        groups.Init(false);
}

void QuickCheckNetworkShell(KSystem& system, std::function<void(bool)> callback)
{
    system.StartRoutine(QuickCheckNetwork(system, std::move(callback)));
}

engine::Routine QuickCheckNetwork(KSystem& system, std::function<void(bool)> callback)
{
    engine::HttpHandle request = FetchStatus(NetworkInfos::CHECKING_ONLINE_INTERNET());
    if (request && !request->isDone())
        co_await engine::WaitFor(request);
    const bool alive = Verdict(request) == StatusAnswer::Alive;
    CDebug::Log(fmt::format("quick network check: {}", VerdictName(Verdict(request))));
    system.isNetworkAvailable(alive);
    if (callback)
        callback(alive);
}

std::string getNetworkStatus(const KSystem& system)
{
    return std::string(
        DNANetworkStatusName(system.isNetworkAvailable() ? DNANetworkStatus::ONLINE : DNANetworkStatus::OFFLINE));
}
