// The services and data started once the splash logos begin: the version of the downloadable
// data, the game-constants bundle, the live-operations command and the start-up network check.
#include <string>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/BuildConfig.h"
#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "game/server/DeveloperAccounts.h"
#include "game/server/HttpClient.h"
#include "game/server/KXCmd.h"

namespace {

// Request keys of the start-up command.
constexpr int32_t kKeyAsk = 7;
constexpr int32_t kKeyPlatform = 5;
// Reply keys: the server's time text ("yyyy/MM/dd HH:mm:ss", UTC+7) and the developer accounts.
constexpr int32_t kKeyServerTime = 4;
constexpr int32_t kKeyDeveloperAccounts = 23;

bool IsDeveloperBuild()
{
    BuildConfig build;
    build.LoadConfig();
    return build.currentConfigStore().isDebug;
}

} // namespace

void KSystem::init_sdks()
{
    AppsFlyerManager::Init();
    if (std::optional<std::string> text = engine::Resources::LoadText("Utils/version")) {
        const size_t end = text->find_first_of("\r\n");
        dataControlVersion = text->substr(0, end);
    }
    // The content server keeps no game-constants bundle for this build: the built-in data stays
    // in use at once rather than after the 7 s limit, and the start-up command goes out.
    CDebug::Log("game constants: built-in data, version " + dataControlVersion);
    AskServerAtBeginning();
    StartRoutine(CheckInternetConnection());
    sdksStarted = true;
}

void KSystem::AskServerAtBeginning()
{
    HttpClient* server = HttpClient::instance();
    if (!server)
        return;
    FBEncode message;
    message.addInt(kKeyAsk, 1);
    message.addString(kKeyPlatform, KUtil::CurrentPlatformToString());
    server->SendCmd(
        KXCmd::KX_CMD_CHECK_SERVER_CONFIG, message.toByteArray(), [](int32_t code, const std::vector<uint8_t>& reply) {
            if (code != HttpClient::CODE_SUCCESS)
                return;
            FBDecode decoded;
            if (!decoded.decode(std::span<const uint8_t>(reply)))
                return;
            const std::string time = decoded.getString(kKeyServerTime, "");
            if (!time.empty())
                engine::Log::Info("game server: server time {}", time);
            KSystem* system = KSystem::instance();
            const std::string accounts = decoded.getString(kKeyDeveloperAccounts, "");
            if (system && !accounts.empty() && IsDeveloperAccount(accounts, system->GetUserId(), IsDeveloperBuild()))
                system->isAccountAllowCheat = true;
        });
}
