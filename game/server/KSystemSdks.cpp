// The services and data started once the splash logos begin: the version of the downloadable
// data, the game-constants bundle, the live-operations command and the start-up network check.
#include <string>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/server/downloads/Downloads.h"
#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "game/server/FirebaseABTestMng.h"
#include "game/server/HttpClient.h"
#include "game/server/KXCmd.h"
#include "game/server/NetworkCheck.h"
#include "game/server/ServerConfigManager.h"
#include "game/server/ServerTime.h"
#include "game/server/StartupServices.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

// Request keys of the start-up command.
constexpr int32_t kKeyAsk = 7;
constexpr int32_t kKeyPlatform = 5;

} // namespace

void init_sdks(KSystem& system)
{
    AppsFlyerManager::Init();
    // The start-up downloads (game/server/downloads/KSystemStartupDownloads.cpp): the game-constants
    // bundle, then the start-up command and the first bundle, then the event master configs; the
    // log configuration beside them.
    StartStartupDownloads(system);
    system.StartRoutine(CheckInternetConnection(system));
    // The remote-configuration campaigns, when the service's dependency check finds it available.
    if (platform::RemoteConfig::Current().IsAvailable())
        if (FirebaseABTestMng* campaigns = FirebaseABTestMng::instance()) {
            system.firebaseABTestManager = engine::Ref<engine::GameObject>(campaigns->gameObject());
            campaigns->InitAndStartCheck();
        }
    system.sdksStarted = true;
}

void AskServerAtBeginning(KSystem& /*system*/)
{
    // The live settings and the server clock start now, from the device, until the server answers.
    ServerConfigManager::instance();
    HttpClient* server = HttpClient::instance();
    if (!server)
        return;
    FBEncode message;
    message.addInt(kKeyAsk, 1);
    message.addString(kKeyPlatform, KUtil::CurrentPlatformToString());
    server->SendCmd(KXCmd::KX_CMD_CHECK_SERVER_CONFIG, message.toByteArray(),
                    [](int32_t code, const std::vector<uint8_t>& reply) {
                        KSystem* system = KSystem::instance();
                        if (code != HttpClient::CODE_SUCCESS) {
                            // No settings: the defaults stay, and the time comes from the public time service.
                            if (system) {
                                system->placeToAsk3rdService = "StartGame";
                                system->beginTimeToAsk3rdService = engine::Time::time();
                                system->StartRoutine(GetDateTimeFrom3rdPartyWebService(*system, true));
                            }
                            return;
                        }
                        FBDecode decoded;
                        if (!decoded.decode(std::span<const uint8_t>(reply)))
                            return;
                        if (ServerConfigManager* settings = ServerConfigManager::instance())
                            settings->InitData(decoded);
                        engine::Log::Info("game server: server time {}", ServerConfigManager::servertime);
                    });
}
