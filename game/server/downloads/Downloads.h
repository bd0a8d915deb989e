#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"

class KSystem;
namespace engine {
class IResourceProvider;
}

// The downloads' operations on the central object (KSystemStartupDownloads.cpp,
// KSystemEventBundles.cpp, KSystemSkinDownloads.cpp): the content fetched at start-up, the
// content-download state, the timed event's bundles and the event's pictures. Routines that run
// on the system are started on it (KSystem::StartRoutine).

// Seconds the game-constants request may take, counted in frame time.
inline constexpr float kBinaryDataTimeout = 7.0f;
// The start-up chain of init_sdks: the game-constants bundle (when the version resource
// names its folder), then the live settings and the first bundle, then the event master
// configs; the log configuration beside them. Each is optional.
void StartStartupDownloads(KSystem& system);
// The lines of the built-in text "Utils/<name>" ("\r\n" or "\n", empty lines kept), or nothing.
std::optional<std::vector<std::string>> LoadVersion(std::string_view name);
engine::Routine DownloadBinaryData(KSystem& system);
void Process4BinaryController(KSystem& system);
engine::Routine DownloadFirstBundleController(KSystem& system);
void Process4FirstBundleController(KSystem& system);
engine::Routine DownloadEventMasterConfigs();
engine::Routine DownloadLogConfigController(KSystem& system);
// "VN,US;enable": the countries, then the switch (KSystem::deltaDNATrackingCountries,
// enableDNALogTrackingCtrl); any other form changes nothing.
void ReadLogConfig(KSystem& system, std::string_view text);
void ApplyConfigLogHandler();

// The content-download state: entered from the splash when the live settings switch on an
// event whose bundle the device does not hold (once a run); the splash shows its progress
// group (DownloadCDNProgress) and the event bundle downloads behind it.
void EnterDownloadCDN(KSystem& system);
// Whether the splash should fetch the live event's bundle now.
bool NeedStartUpEventDownload(const KSystem& system);
void StartStateDownloadEventData(KSystem& system);
void LocalizeStaticText(KSystem& system);
void DownloadCDNComplete(KSystem& system);

// "EventBundles.kxobj", with userData.lazyEventCDNSuffix after "EventBundles" when set.
std::string GetUrlEventBundle(const KSystem& system);
// Whether the bundle is held in memory (KSystem::eventBundle, multiEventBundle) or in the
// download cache.
bool HasEventBundle(const KSystem& system);
bool HasMonkeyEventBundle(const KSystem& system);
// The world map's downloads (the event download button).
void DownloadEventInWorldMap(KSystem& system);
engine::Routine DownloadEventBundleData(KSystem& system);
void DownloadMonkeyEventInWorldMap(KSystem& system);
engine::Routine DownloadMultiEventBundleData(KSystem& system);
// The boot loading: the bundle held or from the cache (on a later frame), then put to use.
void LoadEventBundle(KSystem& system);
engine::Routine LoadEventBundleData(KSystem& system);
void ProcessEventBundleData(KSystem& system);
void LoadMonkeyEventBundle(KSystem& system);
engine::Routine LoadMultiEventBundleData(KSystem& system);
void ProcessDataMultiEventBundleData(KSystem& system);
// "MonkeyForm<formId><suffix>.kxobj", fetched at most once after a success.
using BundleCallback = std::function<void(std::shared_ptr<engine::IResourceProvider>)>;
void ProcessLoadOrDownloadMonkeyConfig(KSystem& system, int32_t formId, std::string suffix, BundleCallback callback);
engine::Routine LoadOrDownloadMonkeyConfigs(std::string bundleName, BundleCallback callback);
// After `delayTime` seconds, queues the prompt to restart with the loaded bundles, once.
engine::Routine OpenPopupAskRestartGameWhenCompleteLoadBundle(float delayTime);
inline constexpr std::string_view kMultiEventBundle = "EventMultiBundles.kxobj";

// The challenge mode's golden skins, in the order they are asked about.
const std::vector<std::string>& GoldenSkins();
// Every golden skin's bundle is in the bundle cache; stops at the first that is not.
bool IsLoadAllGoldenSkins();
// The current event's two pictures: the map icon and the event screen's item icon.
void DownloadResourceForEvent(KSystem& system, std::string mapIcon, std::string eventItemIcon);
engine::Routine DownloadSprite(std::string strEventIconMap, std::string strEventIcon);
