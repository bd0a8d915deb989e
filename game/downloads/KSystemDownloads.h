#pragma once

// The central object's download operations: the start-up downloads, the timed event's bundles and
// the event pictures. They act on the central object they are given (its bundle fields, routines
// and progress counter); the state they add lives here.
//
// Entry points for other subsystems:
// - the event download button and the world map: EventBundleDownloads::DownloadEventInWorldMap and
//   DownloadMonkeyEventInWorldMap, then DownloadManager::ProgressOfBundles over
//   KSystem::GetUrlEventBundle() (or "EventMultiBundles.kxobj") for the bar;
// - the mini-event's segments: EventBundleDownloads::ProcessLoadOrDownloadMonkeyConfig.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"

class KSystem;

struct StartupDownloads
{
    // Seconds the game-constants request may take, counted in frame time.
    static constexpr float kBinaryDataTimeout = 7.0f;

    // Starts the chain from the splash logos (KSystem::init_sdks).
    static void Start(KSystem& system);
    // The lines of the built-in text "Utils/<name>" ("\r\n" or "\n", empty lines kept), or nothing.
    static std::optional<std::vector<std::string>> LoadVersion(std::string_view name);
    static engine::Routine DownloadBinaryData(KSystem& system);
    static void Process4BinaryController(KSystem& system);
    static engine::Routine DownloadFirstBundleController(KSystem& system);
    static void Process4FirstBundleController(KSystem& system);
    static engine::Routine DownloadEventMasterConfigs(KSystem& system);
    static engine::Routine DownloadLogConfigController();
    // "VN,US;enable": the countries, then the switch; any other form changes nothing.
    static void ReadLogConfig(std::string_view text);
    static void ApplyConfigLogHandler();
    // The content-download state's entry: the splash shows its progress group (DownloadCDNProgress)
    // and the event bundle downloads behind it.
    static void EnterDownloadCDN(KSystem& system);
    // The content-download state's operations.
    static void StartStateDownloadEventData(KSystem& system);
    static void LocalizeStaticText(KSystem& system);
    static void DownloadCDNComplete(KSystem& system);

    static inline std::vector<std::string> deltaDNATrackingCountries;
    static inline bool enableDNALogTrackingCtrl = false;
    static inline bool isCompletedDownloadConfigCtrl = false;
};

struct EventBundleDownloads
{
    using BundleCallback = std::function<void(std::shared_ptr<engine::IResourceProvider>)>;

    static void DownloadEventInWorldMap(KSystem& system);
    static engine::Routine DownloadEventBundleData(KSystem& system);
    static void DownloadMonkeyEventInWorldMap(KSystem& system);
    static engine::Routine DownloadMultiEventBundleData(KSystem& system);
    static engine::Routine LoadEventBundleData(KSystem& system);
    static void ProcessEventBundleData(KSystem& system);
    static engine::Routine LoadMultiEventBundleData(KSystem& system);
    static void ProcessDataMultiEventBundleData(KSystem& system);
    // "MonkeyForm<formId><suffix>.kxobj", fetched at most once after a success.
    static void ProcessLoadOrDownloadMonkeyConfig(KSystem& system, int32_t formId, std::string suffix,
                                                  BundleCallback callback);
    static engine::Routine LoadOrDownloadMonkeyConfigs(std::string bundleName, BundleCallback callback);
    // After `delayTime` seconds, queues the prompt to restart with the loaded bundles, once.
    static engine::Routine OpenPopupAskRestartGameWhenCompleteLoadBundle(float delayTime);
};

struct SkinDownloads
{
    // The challenge mode's golden skins, in the order they are asked about.
    static const std::vector<std::string>& GoldenSkins();
    // Every golden skin's bundle is in the bundle cache; stops at the first that is not.
    static bool IsLoadAllGoldenSkins();
    static void DownloadResourceForEvent(KSystem& system, std::string mapIcon, std::string eventItemIcon);
    static engine::Routine DownloadSprite(std::string strEventIconMap, std::string strEventIcon);
    // The event pictures last fetched (their bytes), for the map icon and the event screen.
    static inline std::optional<std::string> eventMapIconPicture;
    static inline std::optional<std::string> eventItemIconPicture;
};
