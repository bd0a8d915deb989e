// The content fetched while the splash logos show: the game-constants bundle (7 s at most), then
// the live-operations command and the first bundle, then the event master configs; beside them the
// log configuration. Each is optional: a failed or slow download leaves the built-in data in use.
#include <fmt/format.h>

#include "engine/device/DeviceSettings.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigLocalizeStatic.h"
#include "game/data/ConfigManager.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/server/downloads/Downloads.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/profile/EventStatics.h"
#include "game/server/NetworkInfos.h"
#include "game/events/LazyEventController.h"
#include "game/server/StartupServices.h"
#include "game/ui/KMessageBox.h"

namespace {

// A plain request, or null when the device has no connection or the game has no HTTP client.
engine::HttpHandle PlainRequest(std::string url, double timeoutSeconds)
{
    engine::HttpClient* http = engine::HttpClient::Current();
    // The client is tested before the device, so a missing client ends the call early. Callers
    // take the null handle as a failed download.
    if (!http || !engine::Device::Current().isInternetReachable())
        return nullptr;
    engine::HttpRequest request = engine::HttpRequest::Get(std::move(url));
    request.timeoutSeconds = timeoutSeconds;
    return http->Send(std::move(request));
}

} // namespace

// Gives nullopt when the text cannot be loaded, but an empty text gives one empty line, so a
// returned list always has a first element. The text "5\r\n" yields "5" and then "", because the
// piece after the last newline is kept.
std::optional<std::vector<std::string>> LoadVersion(std::string_view name)
{
    std::optional<std::string> text = engine::Resources::LoadText("Utils/" + std::string(name));
    if (!text)
        return std::nullopt;
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text->find('\n', start);
        std::string line = text->substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

// Every outcome ends in Process4BinaryController, so the later steps of the chain still run when
// this bundle is missing. The routine holds system by reference across frames, so system must
// outlive it.
engine::Routine DownloadBinaryData(KSystem& system)
{
    // The tick count changes from one start to the next, so a cache that goes by the full address
    // cannot answer with an older copy.
    const std::string url =
        fmt::format("{}{}/{}{}?t={}", NetworkInfos::CDN_SERVER(), system.dataControlVersion,
                    NetworkInfos::CDN_FILE_GAME_CONST, NetworkInfos::OBJ_FILE_EXTENSION, engine::Clock::Now().Ticks());
    engine::Log::Info("game constants: {}", engine::AddressForLog(url));
    // The request's own limit only frees the transfer; the frames' time decides.
    engine::HttpHandle request = PlainRequest(url, 2.0 * kBinaryDataTimeout);
    float timer = 0.0f;
    bool timedOut = false;
    // A null request skips the loop. Completion is tested before the limit, so a transfer that
    // finishes in the frame that passes the limit is still used.
    while (request && !request->isDone()) {
        if (timer > kBinaryDataTimeout) {
            timedOut = true;
            request->Abort();
            break;
        }
        co_await engine::NextFrame();
        timer += engine::Time::deltaTime();
    }
    std::shared_ptr<MemoryBundle> bundle;
    // Testing timedOut keeps an aborted transfer out, whatever its handle reports after Abort.
    if (request && !timedOut && request->isDone() && !request->isNetworkError() && !request->isHttpError()) {
        std::string error;
        bundle = BundleFile::Parse(request->text(), error);
        if (!bundle)
            engine::Log::Warning("game constants refused: {}", error);
    }
    if (bundle) {
        BundleUtil::binaryController = bundle;
        BundleUtil::InstallRouter();
        engine::Log::Info("-----> Binary data control load success and process pre-init promotion package! True");
    } else {
        engine::Log::Info("-----> Binary data control unavailable. Used data local instead! Istimeout? ({})",
                          timedOut ? "True" : "False");
    }
    Process4BinaryController(system);
}

// Reached after the download and also directly when a bundle is already held. Without a bundle the
// tables stay as they are, but the server is still asked and the first bundle still follows.
void Process4BinaryController(KSystem& system)
{
    if (BundleUtil::binaryController) {
        ConfigManager& tables = ConfigManager::instance();
        // UnLoad must come before Init, so that the tables are built anew with the bundle in
        // place.
        tables.UnLoad();
        tables.Init();
        EventStatics::LoadConfig(BundleUtil::binaryController.get());
    }
    engine::Log::Info("## BINARY_DATA LOADED/DOWNLOADED!");
    AskServerAtBeginning(system);
    // A first bundle already held is processed within this call; otherwise a routine waits for it
    // and then calls the same function.
    if (!BundleUtil::firstBundle)
        system.StartRoutine(DownloadFirstBundleController(system));
    else
        Process4FirstBundleController(system);
}

engine::Routine DownloadFirstBundleController(KSystem& system)
{
    const std::string file(NetworkInfos::CDN_FILE_FIRST_BUNDLE);
    co_await DownloadManager::Instance().WaitDownload(file);
    // A missing transfer or a non-empty error leaves firstBundle as it was, and the next step runs
    // either way.
    if (std::shared_ptr<BundleTransfer> www = DownloadManager::Instance().GetWWW(file); www && www->error().empty())
        BundleUtil::firstBundle = www->assetBundle();
    Process4FirstBundleController(system);
}

void Process4FirstBundleController(KSystem& system)
{
    if (BundleUtil::firstBundle) {
        BundleUtil::InstallRouter();
        // The gun-skin effects, then the skin and text tables reload from the bundle.
        EventStatics::LoadSomethingPrerequisites();
        ConfigManager& tables = ConfigManager::instance();
        tables.UnloadStaticSelling();
        tables.UnloadConfigList();
    }
    engine::Log::Info("## FIRST_BUNDLE LOADED/DOWNLOADED!");
    // The event configs are handled whether or not the first bundle arrived; configs already held
    // are read again without a download.
    if (!BundleUtil::masterConfigs)
        system.StartRoutine(DownloadEventMasterConfigs());
    else
        BundleUtil::LoadDataFromEventMasterConfigs();
}

// This is the last link of the chain. On failure masterConfigs stays as it was and nothing is
// loaded; the closing log line marks the end of the step, not its success.
engine::Routine DownloadEventMasterConfigs()
{
    const std::string file(NetworkInfos::CDN_FILE_EVENTMASTER_CONFIGS_BUNDLE);
    co_await DownloadManager::Instance().WaitDownload(file);
    if (std::shared_ptr<BundleTransfer> www = DownloadManager::Instance().GetWWW(file); www && www->error().empty()) {
        BundleUtil::masterConfigs = www->assetBundle();
        // The same order as for the other bundles: store the bundle, install the router, then load
        // data.
        BundleUtil::InstallRouter();
        BundleUtil::LoadDataFromEventMasterConfigs();
    }
    engine::Log::Info("MASTER_EVENT_CONFIGS_BUNDLE LOADED/DOWNLOADED!");
}

engine::Routine DownloadLogConfigController(KSystem& system)
{
    engine::HttpHandle request =
        PlainRequest(NetworkInfos::CDN_SERVER() + std::string(NetworkInfos::FILE_LOG_TRACKING_CONTROLLER), 0.0);
    if (request) {
        co_await engine::WaitFor(request);
        if (!request->isNetworkError() && !request->isHttpError())
            ReadLogConfig(system, request->text());
    }
    // Set on every path, including no connection and a failed request: it says that the attempt is
    // over, not that settings were read.
    system.isCompletedDownloadConfigCtrl = true;
}

// Expects two parts around exactly one semicolon. "US,FR;enable" stores US and FR and turns the
// switch on; a text with no semicolon or with two changes nothing.
void ReadLogConfig(KSystem& system, std::string_view text)
{
    if (text.empty())
        return;
    const size_t split = text.find(';');
    if (split == std::string_view::npos || text.find(';', split + 1) != std::string_view::npos)
        return;
    std::vector<std::string> countries;
    std::string_view list = text.substr(0, split);
    // The last piece has no comma after it, so substr takes the rest of the list. An empty list
    // still gives one empty entry.
    while (true) {
        const size_t comma = list.find(',');
        countries.emplace_back(list.substr(0, comma));
        if (comma == std::string_view::npos)
            break;
        list.remove_prefix(comma + 1);
    }
    system.deltaDNATrackingCountries = std::move(countries);
    // The match is exact, so "Enable" or a trailing newline does not count. Other words leave the
    // switch at its earlier value; nothing here turns it off.
    if (text.substr(split + 1) == "enable")
        system.enableDNALogTrackingCtrl = true;
}

// The first line of the version text becomes a path segment of the constants' address. Without a
// readable version text the bundle chain is not started, while the log configuration is fetched
// regardless.
void StartStartupDownloads(KSystem& system)
{
    if (std::optional<std::vector<std::string>> version = LoadVersion("version"); version && !version->empty()) {
        system.dataControlVersion = version->front();
        engine::Log::Info("Starting to load binary control from cloud [version : {}]", system.dataControlVersion);
        if (!BundleUtil::binaryController)
            system.StartRoutine(DownloadBinaryData(system));
        else
            Process4BinaryController(system);
    }
    system.StartRoutine(DownloadLogConfigController(system));
}

void ApplyConfigLogHandler()
{
    // The analytics set-up reads the country list and the switch where it needs them.
}

// ---- the content-download state ------------------------------------------------------------------------

bool NeedStartUpEventDownload(const KSystem& system)
{
    // Once a run, on the splash before the player has chosen anything, and only for an event the
    // server switched on whose bundle is neither held nor cached; the download manager must know
    // the file (its index is loaded), and the device must reach the network.
    if (system.isStartUpEventDownloadAsked || system.isClickPlay || !system.goSuperMenu ||
        system.IsOnLanguageChooseState ||
        system.checkingLoadDataState != SubCheckLoadDataState::CHECKLOADDATA_STATE_NONE)
        return false;
    if (KMessageBox* box = KMessageBox::instance(); box && box->isShowing)
        return false;
    if (!LazyEventController::isValidEventTime() || BundleUtil::abBundles || HasEventBundle(system))
        return false;
    DownloadManager& manager = DownloadManager::Instance();
    // The index is searched only once it has loaded, and its keys are bundle names without their
    // suffix.
    return manager.ConfigLoaded() &&
           manager.buildStatesDict.contains(manager.stripBundleSuffix(GetUrlEventBundle(system))) &&
           engine::Device::Current().isInternetReachable();
}

// The buttons and texts are set before the routine starts, so the download begins with its screen
// already prepared.
void EnterDownloadCDN(KSystem& system)
{
    StartStateDownloadEventData(system);
    LocalizeStaticText(system);
    system.StartRoutine(DownloadEventBundleData(system));
}

void StartStateDownloadEventData(KSystem& system)
{
    if (!system.goSuperMenu)
        return;
    auto set = [&system](SplashScreenButtonControl which, bool active) {
        const auto index = static_cast<size_t>(which);
        // A button list that is too short, or a button that no longer exists, is passed over, so a
        // partly filled splash screen still switches its other buttons.
        if (index < system.splashScreenControlButtons.size())
            if (engine::GameObject* button = system.splashScreenControlButtons[index].Get())
                button->SetActive(active);
    };
    set(SplashScreenButtonControl::CHECKSTATUS, false);
    set(SplashScreenButtonControl::PLAY, false);
    set(SplashScreenButtonControl::LANG, false);
    set(SplashScreenButtonControl::DOWNLOAD, true);
}

void LocalizeStaticText(KSystem& system)
{
    ConfigLocalizeStatic* table = ConfigManager::instance().configLocalizeStatic();
    auto translate = [&](const std::string& text) {
        // Without the table the source text itself is shown.
        return table ? table->GetCurLocalizeText(text, true, system.GetCurrentLangFromUserInfo()) : text;
    };
    std::vector<std::string> texts;
    for (const std::string& text : EventStatics::staticTextLoadings)
        texts.push_back(translate(text));
    // The new list replaces the old one whole, so running this again does not pile up duplicates.
    system.staticLoadingCDNTextLocalize = std::move(texts);
    system.downloadExtraDataLabel = translate("Downloading extra data");
}

void DownloadCDNComplete(KSystem& system)
{
    if (system.isLoadCloudBefore) {
        // The callback keeps a reference to system, so system must live until the policy step has
        // called it. The timeout reset at the end of the function does not depend on the callback
        // having run.
        system.ShowGDPRPolicy([&system] {
            system.SwitchStateEnterGameNormal(true);
            system.enterGameStatus = DNAStatusSaveLoadWhenEntered::LOAD_SUCCESS;
            system.SwitchState(GameState::GAME_STATE_LOADING_MAP);
            system.CallEnterGameTrigger();
        });
    } else {
        system.SwitchState(GameState::GAME_STATE_CHECK_SAVEGAME);
        system.SwitchStateEnterGameNormal(false);
    }
    EventStatics::checkingStatusTimeoutExtra = 0;
}
