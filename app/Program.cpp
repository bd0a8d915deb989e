#include "app/Program.h"

#include "app/Boot.h"
#include "app/CountryLookUp.h"
#include "app/DataFolder.h"
#include "app/Presentation.h"
#include "app/ScreenCheck.h"
#include "app/WindowFrontEnd.h"

#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "engine/kvstore/SqliteKeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/net/CurlMultiTransport.h"
#include "engine/net/FrameLockedTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"
#include "engine/random/SystemRandom.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Clock.h"
#include "engine/ui/UICamera.h"
#include "game/analytics/AnalyticsFile.h"
#include "game/core/KSystem.h"
#include "game/dev/FastLogin.h"
#include "game/events/LazyEventController.h"
#include "game/server/Fhash.h"
#include "game/server/NetworkInfos.h"
#include "game/server/ServerConfigManager.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/store/PaymentController.h"
#include "game/tutorial/KTutorialManager.h"
#include "peer/LocalServerPeer.h"
#include "platform/ads/AdMediation.h"
#include "platform/games/GamesService.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/notifications/PushService.h"
#include "platform/social/SocialClient.h"
#include "platform/store/Store.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <cstdlib>
#include <optional>
#include <random>
#include <utility>
#include <sys/utsname.h>

namespace app {

namespace {

// The file of the player's saved settings inside the data folder.
constexpr const char* kSettingsFile = "settings.db";
// The file of the installation's games-service account inside the data folder.
constexpr const char* kGamesAccountFile = "games-account";
// With fixed frames, a server's answer is handed to the game this many frames after it asked.
constexpr int kAnswerFrames = 2;

// Seeds every generator of the engine from one number, so a run can be repeated exactly.
void SeedEverything(uint64_t seed)
{
    engine::Random::Current().Seed(seed);
    engine::SystemRandom::Shared().Seed(seed ^ 0xA5A5A5A5A5A5A5A5ull);
    engine::SetGeneratorSeedBase(seed);
}

// Puts things back the way they were when the run ends, whichever way it ends.
struct ServicesInstalled
{
    ~ServicesInstalled()
    {
        engine::HttpClient::SetCurrent(nullptr);
        engine::KeyValueStore::SetCurrent(nullptr);
    }
};

// What the game server told the run (its addresses, live settings and clock, the event it
// serves) lives in the game's process-wide settings. A run puts them back as it found them when it
// ends, so the next run in the same process (the tests play many) starts from the shipped ones,
// as a new start of the program does.
class ServerStateKept
{
public:
    ServerStateKept()
        : hosts_{NetworkInfos::SERVER_LOGIC_DOMAIN_FINAL, NetworkInfos::SERVER_LOGIC_PORT_FINAL,
                 NetworkInfos::SERVER_MAIL_DOMAIN_FINAL,  NetworkInfos::SERVER_MAIL_PORT_FINAL,
                 NetworkInfos::CDN_HOST,                  NetworkInfos::APPLICATION_ID,
                 NetworkInfos::URL_SHORTENER_HOST,        NetworkInfos::URL_SHORTENER_KEY,
                 NetworkInfos::URL_SHORTENER_PAGE,        NetworkInfos::DATETIME_3RDPARTY_WEBSERVICE,
                 NetworkInfos::DATETIME_3RDPARTY_KEY,     NetworkInfos::TEXTURE_SERVER}
    {}
    ~ServerStateKept()
    {
        std::string* const hosts[] = {&NetworkInfos::SERVER_LOGIC_DOMAIN_FINAL, &NetworkInfos::SERVER_LOGIC_PORT_FINAL,
                                      &NetworkInfos::SERVER_MAIL_DOMAIN_FINAL,  &NetworkInfos::SERVER_MAIL_PORT_FINAL,
                                      &NetworkInfos::CDN_HOST,                  &NetworkInfos::APPLICATION_ID,
                                      &NetworkInfos::URL_SHORTENER_HOST,        &NetworkInfos::URL_SHORTENER_KEY,
                                      &NetworkInfos::URL_SHORTENER_PAGE,        &NetworkInfos::DATETIME_3RDPARTY_WEBSERVICE,
                                      &NetworkInfos::DATETIME_3RDPARTY_KEY,     &NetworkInfos::TEXTURE_SERVER};
        for (size_t i = 0; i < std::size(hosts); ++i)
            *hosts[i] = std::move(hosts_[i]);
        ServerConfigManager::ResetSettings();
        ServerConfigManager::ResetServerTime();
        // The served event's definition goes with them: the next run reads its own, or none.
        LazyEventController::ForgetServedEvent();
    }
    ServerStateKept(const ServerStateKept&) = delete;
    ServerStateKept& operator=(const ServerStateKept&) = delete;

private:
    std::string hosts_[12];
};

// The game's once-a-run flags start again with each run, as in a new start of the program, and are
// put back so when it ends: a game played before in the same process (a test's) may have left its
// tutorial running (which hides the map's event buttons) or its first map's offers shown; its event
// bundle taken into use would stop this run's start-up from fetching its own.
void StartTheRunsFlags()
{
    KTutorialManager::ResetRun();
    BundleUtil::Clear();
    KSystem::after_initscene = false;
    KSystem::showPromoPackCurSection = false;
    KSystem::showNotiForPromoPack = true;
}

// Reports the scenes that were loaded or unloaded since the last look.
class SceneWatch
{
public:
    explicit SceneWatch(engine::World& world) : world_(world) { Look(nullptr); }

    void Look(const EngineContext* context)
    {
        for (const Seen& seen : seen_) {
            if (context && (!seen.scene || !seen.scene->isLoaded()))
                context->Report(fmt::format("scene {} unloaded", seen.description));
        }
        std::erase_if(seen_, [](const Seen& seen) { return !seen.scene || !seen.scene->isLoaded(); });
        world_.loadedScenes(loaded_);
        for (engine::Scene* scene : loaded_) {
            if (scene->isPersistent())
                continue;
            const engine::Ref<engine::Scene> ref(scene);
            if (std::any_of(seen_.begin(), seen_.end(), [&](const Seen& seen) { return seen.scene == ref; }))
                continue;
            seen_.push_back({ref, fmt::format("{} \"{}\"", scene->buildIndex(), scene->name())});
            if (context)
                context->Report(fmt::format("scene {} loaded", seen_.back().description));
        }
    }

private:
    struct Seen
    {
        engine::Ref<engine::Scene> scene;
        std::string description;
    };
    engine::World& world_;
    std::vector<Seen> seen_;
    std::vector<engine::Scene*> loaded_; // kept so that a frame's look allocates nothing
};

} // namespace

void EngineContext::Report(std::string_view line) const
{
    fmt::print(out, "{}\n", line);
    std::fflush(out);
}

Program::Program(ProgramOptions options, std::FILE* out, std::FILE* err)
    : options_(std::move(options)), out_(out), err_(err)
{}

int Program::Fail(int status, std::string_view message)
{
    fmt::print(err_, "standpoint: {}\n", PrintableText(message));
    return status;
}

namespace {

// The phone services that keep what they know on the device: the games service's achievements
// and scores, the store's paid and unfinished transactions, the notification plug-in's schedule (delivered to the desktop where it has a
// notification service, else to the log and a file), and the social network's answers: those of
// content/Social/Scenarios/ named as the server's scenario when there is one, else the default's.
void InstallDeviceServices(const std::filesystem::path& dataFolder, const std::string& serverScenario,
                           std::string_view savedAccount, const std::string& services)
{
    platform::HeadlessGamesService& games = platform::GamesService::Headless();
    games.Open((dataFolder / "games-service.json").string());
    // The installation's own games account, kept in the data folder (a saved game from before it
    // was kept there goes on under the account it was signed in with).
    std::string accountError;
    games.script.accountId = platform::KeptGamesAccount(dataFolder / kGamesAccountFile, savedAccount, accountError);
    if (!accountError.empty())
        engine::Log::Warning("games service: {}", accountError);
    if (std::optional<std::string> text = engine::Resources::LoadText("Social/GamesService")) {
        const nlohmann::json settings = nlohmann::json::parse(*text, nullptr, false);
        if (settings.is_object())
            games.SetSigningKey(settings.value("signingKey", ""));
    }
    // The stand-in store has no price list of its own: the price-template products (one per US
    // amount; a pack's crossed-out former price is shown in the local text of its amount's template)
    // are priced at their amounts, and every other product shows the price its table gives.
    platform::HeadlessStore& store = platform::Store::Headless();
    store.Open((dataFolder / "store.json").string());
    store.script.defaultPrice.reset();
    for (const auto& [usd, templateId] : PaymentController::templatePrice()) {
        platform::StoreProductInfo info;
        info.priceText = fmt::format("${:.2f}", usd);
        info.price = usd;
        info.currencyCode = "USD";
        store.script.products[PaymentController::FullId(templateId)] = info;
    }
    platform::HeadlessLocalNotifications& notifications = platform::LocalNotifications::Headless();
    notifications.Open((dataFolder / "notifications.json").string());
    notifications.SetDeliveryLog((dataFolder / "notifications-delivered.log").string());
    notifications.UseDesktopWhenAvailable();
    std::string error;
    std::string social = "Social/Scenarios/" + serverScenario;
    std::optional<std::string> text = engine::Resources::LoadText(social);
    if (!text) {
        social = "Social/Scenarios/default";
        text = engine::Resources::LoadText(social);
    }
    platform::HeadlessSocialClient& network = platform::SocialClient::Headless();
    if (text && !network.LoadScenario(*text, &error))
        engine::Log::Warning("social: {}: {}", social, error);

    // How the three answer this run: a reliable one after a network's round trip, a slow one late,
    // an unreliable one late and failing at first.
    platform::HeadlessPushService& push = platform::PushService::Headless();
    const double delay = services == "slow" ? 4.0 : services == "unreliable" ? 1.5 : 0.4;
    network.SetAnswerDelay(delay);
    games.SetAnswerDelay(delay);
    push.SetAnswerDelay(delay);
    games.script.signInTurns.clear();
    push.idFailures = 0;
    if (services == "unreliable") {
        for (const char* kind : {"login", "share", "appRequest"}) {
            std::vector<std::string>& turns = network.turns[kind];
            turns.insert(turns.begin(), "error");
        }
        games.script.signInTurns = {platform::HeadlessGamesService::SignIn::Refuse};
        push.idFailures = 2;
    }
}

} // namespace

int Program::Run(std::unique_ptr<FrontEnd> frontEnd)
{
    const auto started = std::chrono::steady_clock::now();
    // The run's log level holds until it ends, however it ends: a program run inside another
    // (the tests) hands back the level it found.
    struct LogLevelKept
    {
        engine::LogLevel before = engine::Log::Threshold();
        ~LogLevelKept() { engine::Log::SetThreshold(before); }
    } logLevelKept;
    engine::Log::SetThreshold(options_.logLevel);
    // So do the device's settings (its screen, data folder, connection), which the run and the
    // game it plays set for themselves: the next run starts on the device the first one found.
    struct DeviceKept
    {
        engine::DeviceSettings before = engine::Device::Current();
        ~DeviceKept() { engine::Device::Current() = before; }
    } deviceKept;
    // The developer tools' switch, which the boot sets from the options, likewise.
    struct DeveloperToolsKept
    {
        bool before = DeveloperOptions::useCheat;
        ~DeveloperToolsKept() { DeveloperOptions::useCheat = before; }
    } developerToolsKept;
    const ServerStateKept serverStateKept;
    StartTheRunsFlags();

    std::string error;
    std::filesystem::path dataFolder;
    if (!ResolveDataFolder(options_.dataDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), dataFolder, error) ||
        !EnsureFolder(dataFolder, error))
        return Fail(kExitBadArguments, error);

    engine::DeviceSettings& device = engine::Device::Current();
    device.screenWidth = options_.screenWidth;
    device.screenHeight = options_.screenHeight;
    std::vector<ScriptEvent> script;
    if (!options_.inputFile.empty()) {
        std::string text;
        if (!ReadInputScriptFile(options_.inputFile, text, error))
            return Fail(kExitBadArguments, error);
        if (!ParseInputScript(text, ScriptScreen{device.screenWidth, device.screenHeight}, script, error))
            return Fail(kExitBadArguments, fmt::format("{}: {}", options_.inputFile, error));
    }

    // Saves are written on the store's own thread and polled once per frame, so a save costs the
    // frame no disk time.
    engine::SqliteKeyValueStore::Options storeOptions;
    storeOptions.writeInBackground = true;
    engine::StoreOpenResult opened = engine::SqliteKeyValueStore::OpenStore(dataFolder / kSettingsFile, storeOptions);
    if (opened.status == engine::StoreOpenStatus::Failed || !opened.store)
        return Fail(kExitSettingsUnusable, opened.error);
    std::unique_ptr<engine::SqliteKeyValueStore> store = std::move(opened.store);
    std::string settingsNotice;
    if (opened.status == engine::StoreOpenStatus::Recovered) {
        engine::Log::Warning("{}", opened.error);
        settingsNotice =
            fmt::format("Your saved data was damaged. {} saved value{} could be kept and the game goes on "
                        "with them; the damaged file is kept as {}.",
                        opened.rowsCarried, opened.rowsCarried == 1 ? "" : "s", opened.movedAside.filename().string());
    } else if (opened.status == engine::StoreOpenStatus::NewerVersionOnly) {
        engine::Log::Warning("{}", opened.error);
        settingsNotice = "Your saved data comes from a newer version of the game. You can play on it, but nothing "
                         "will be saved.";
    }

    // The only seed that does not come from the command line; it is printed so the run can be
    // repeated with --seed.
    const uint64_t seed =
        options_.seed ? *options_.seed : (uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
    SeedEverything(seed);
    options_.seed = seed;

    device.persistentDataPath = dataFolder.string();
    InstallDeviceServices(dataFolder, options_.serverScenario, store->GetString("ggid"), options_.services);
    // The ad network answers from its script before the game starts it.
    platform::AdMediation::Headless().SetScript(*platform::HeadlessAdMediation::NamedScript(options_.adNetwork));

    // Every analytics event of the run, one JSON line each, in the data folder unless the command
    // line names another file or turns the file off.
    std::optional<AnalyticsFile> analyticsFile;
    if (!options_.analyticsOff)
        analyticsFile.emplace(options_.analyticsFile.empty() ? dataFolder / AnalyticsFile::kDefaultName
                                                             : std::filesystem::path(options_.analyticsFile));
    const ScopedAnalyticsFile analyticsInstalled(analyticsFile ? &*analyticsFile : nullptr);

    // A window or screenshots draw the game (and measure its text with the font they draw with).
    Presentation presentation;
    if (!presentation.Open(options_, error))
        return Fail(kExitBadArguments, error);
    if (!frontEnd && options_.window)
        frontEnd = std::make_unique<WindowFrontEnd>(
            *presentation.renderer(), options_.screenWidth, options_.screenHeight, options_.frames,
            options_.fixedFrameTime ? std::optional<double>(options_.frameSeconds) : std::nullopt, std::move(script));
    if (!frontEnd)
        frontEnd = std::make_unique<HeadlessFrontEnd>(options_.frames, options_.frameSeconds, std::move(script));
    if (!frontEnd->Open(error))
        return Fail(1, fmt::format("the {} front-end cannot start: {}", frontEnd->name(), error));
    // A window runs on this desktop: the device says so (the feedback mail names it).
    if (options_.window) {
        device.deviceModel = "Linux desktop (window)";
        utsname system{};
        device.operatingSystem = uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.release) : "Linux";
    }

    // The game server's settings (addresses, the hash key), then the server itself: a local peer
    // on a free loopback port unless --server names one.
    if (std::optional<std::string> text = engine::Resources::LoadText("Server/GameServer");
        !text || !NetworkInfos::LoadSettings(*text))
        engine::Log::Warning("server: Server/GameServer is missing or not a settings file; using the defaults");
    // The wall clock starts at the real date and time and then moves with the frames, so the
    // game's timers see the time the frames simulate, however fast they run. The embedded
    // game server tells its time by it too, so both live in the time the run simulates.
    const engine::SystemClockSource system;
    // --date starts it on another day.
    const engine::DateTime start = options_.startDate ? engine::DateTime::FromCivil((*options_.startDate)[0],
                                                                                    (*options_.startDate)[1],
                                                                                    (*options_.startDate)[2], 10)
                                                      : engine::DateTime(system.UtcNowTicks());
    engine::ManualClockSource wallClock(start, engine::TimeSpan(system.LocalUtcOffsetTicks()));
    peer::LocalServerPeer embeddedPeer;
    std::string serverAuthority = options_.serverCa;
    if (!options_.server.empty()) {
        NetworkInfos::PointAt(options_.server, options_.serverMailPort);
    } else if (!options_.offline) {
        peer::PeerOptions peerOptions;
        peerOptions.dataFolder = dataFolder / "peer";
        peerOptions.hashKey = Fhash::HASH_KEY_COMMAND;
        peerOptions.clock = &wallClock;
        const std::string scenario = "Server/Scenarios/" + options_.serverScenario;
        std::optional<std::string> scenarioText = engine::Resources::LoadText(scenario);
        if (!scenarioText && options_.serverScenario != "default")
            return Fail(kExitBadArguments, fmt::format("--server-scenario: there is no scenario {}", scenario));
        peerOptions.scenarioText = scenarioText.value_or("");
        if (embeddedPeer.Start(peerOptions, error)) {
            NetworkInfos::PointAt(embeddedPeer.url(), std::to_string(embeddedPeer.mailPort()));
            if (serverAuthority.empty())
                serverAuthority = embeddedPeer.certificateFile().string();
        } else {
            // The game plays on without its server, as on a phone without a connection: nothing
            // is sent anywhere else instead.
            engine::Log::Warning("server: the local server peer cannot start ({}); playing offline", error);
            options_.offline = true;
        }
    }

    // Declared so that they go in the reverse order: the world first (its objects may still
    // use the settings and the HTTP client while they are destroyed), the services after it.
    ServicesInstalled installed;
    engine::KeyValueStore::SetCurrent(store.get());
    engine::CurlMultiTransport curl;
    // Frames of a fixed length take their answers on fixed frames too: a seeded run then plays
    // the same, whatever the load on the machine and however fast the servers answer.
    engine::FrameLockedTransport frameLocked(curl, kAnswerFrames);
    const bool fixedFrames = !options_.window || options_.fixedFrameTime;
    engine::HttpTransport& network = fixedFrames ? static_cast<engine::HttpTransport&>(frameLocked) : curl;
    // --ip-country: the country look-up is answered here, on the frame a frame-locked answer comes.
    std::optional<CountryLookUpAnswer> countryAnswer;
    if (!options_.ipCountry.empty())
        countryAnswer.emplace(network, options_.ipCountry, kAnswerFrames);
    engine::HttpTransport& transport = countryAnswer ? static_cast<engine::HttpTransport&>(*countryAnswer) : network;
    // The addresses the game may contact come from the game's settings at boot.
    engine::HttpClient http(transport);
    engine::HttpClient::SetCurrent(&http);

    engine::World world(&wallClock);
    // The fixed step follows the device's performance level, as on the phone.
    engine::Physics::ApplyDeviceFixedStep();
    // The numbered scenes of the build list ("Scenes/SceneList" in the content).
    engine::SceneLoader sceneLoader(world);

    EngineContext context{options_, dataFolder, world,          sceneLoader, *store, http, device,
                          stdout,   {},         settingsNotice, false,       false,  {},   {},
                          false,    0.0};
    context.out = out_;
    context.started = started;
    context.serverCertificateAuthority = serverAuthority;
    if (const ScreenWatch* watch = presentation.screenWatch())
        context.screensUnread = [watch] { return watch->Unread() ? watch->shownSet() : int64_t{0}; };
    if (!settingsNotice.empty())
        context.Report(fmt::format("settings: {}", settingsNotice));
    context.Report(fmt::format("standpoint: {} run, seed {}, data folder {}", frontEnd->name(), seed,
                               PrintableText(dataFolder.string())));
    if (options_.offline)
        context.Report("server: none (the device is offline)");
    else if (embeddedPeer.running())
        context.Report(fmt::format("server: local server peer at {} (mail on port {})", embeddedPeer.url(),
                                   embeddedPeer.mailPort()));
    else
        context.Report(fmt::format("server: {}", NetworkInfos::LogicRoot()));

    // Step 1 of every frame: the HTTP answers that came in, then the taps on objects by name
    // (after the frame's input is taken, as a real touch would be).
    FrameInput input{world.inputQueue(), {}, {}};
    world.AddHook(engine::World::Phase::FrameStart, [&] {
        http.Update(world.clock().UnscaledDeltaTime());
        for (const FrameInput::NamedTap& tap : input.tapsByName) {
            if (engine::UICamera::TapObject(tap.name))
                context.Report(fmt::format("input {}", tap.description));
            else
                context.Report(
                    fmt::format("input {}: nothing to tap (no such active object, or it is covered)", tap.description));
        }
        input.tapsByName.clear();
    });

    // The end of every frame: the saves asked for in it start, and the outcome of one that ended
    // goes to the game (a failure keeps its changes for the next save).
    world.AddHook(engine::World::Phase::EndOfFrame, [&] {
        const std::optional<engine::SaveResult> saved = store->PollSave();
        if (saved && !saved->ok) {
            context.Report(fmt::format("settings: a save failed ({})", engine::StoreFailureName(saved->cause)));
            if (context.saveFailed)
                context.saveFailed(*saved);
        }
    });

    SceneWatch scenes(world);
    if (boot_)
        boot_(context);
    else
        BootGame(context);
    scenes.Look(&context);
    for (const std::function<void()>& watch : context.frameEnded)
        watch();

    int64_t frames = 0;
    bool quit = false;
    while (auto frameSeconds = frontEnd->NextFrame(world.clock().UnscaledTime())) {
        input.played.clear();
        frontEnd->CollectInput(world.clock().UnscaledTime(), input);
        for (const std::string& line : input.played)
            context.Report(fmt::format("input {}", line));
        // The time the phone spent put away passes on the wall clock before the frame. The frames
        // see none of it (the real time since start-up sums their lengths), as a phone's game
        // sees nothing while it waits in the background: its clocks read the date anew.
        wallClock.AdvanceSeconds(*frameSeconds + std::exchange(context.timeAway, 0.0));
        world.Step(*frameSeconds);
        frontEnd->EndFrame();
        ++frames;
        presentation.FrameEnded(world.clock().UnscaledTime(), frames, context);
        scenes.Look(&context);
        for (const std::function<void()>& watch : context.frameEnded)
            watch();
        if (world.quitRequested()) {
            context.Report("the game quit");
            quit = true;
            break;
        }
        if (context.endRun)
            break;
    }

    // A run that reaches its last frame ends as a phone app is ended: it goes to the background
    // first (the game saves what was played there), then quits.
    if (!quit) {
        world.SendAppPause(true);
        world.SendAppQuit();
    }
    ShutDownGame(context);
    StartTheRunsFlags();
    frontEnd->Close();
    context.Report(fmt::format("frames {}, simulated {:.3f} s", frames, world.clock().UnscaledTime()));
    if (auto* headless = dynamic_cast<HeadlessFrontEnd*>(frontEnd.get()); headless && headless->pendingEvents() > 0)
        context.Report(fmt::format("input: {} events after the last frame were not played", headless->pendingEvents()));

    // The settings are saved when the game ends, as the engine always did on quitting; the
    // status waits for every save to reach the disk. A newer version's store is never written.
    // A session cut short by a frame cap did not do what it was asked: its own cap, or --frames
    // when the battles were asked for.
    const bool capReached = frames >= options_.frames;
    const int finished = context.sessionUnfinished && (options_.sessionCapped || (options_.battlesAsked && capReached))
                             ? kExitSessionUnfinished
                         : context.ledgerMismatch ? kExitLedgerMismatch
                                                  : 0;
    if (store->IsReadOnly())
        return finished;
    store->Save();
    const engine::SaveResult saved = store->WaitForSaves();
    if (!saved.ok) {
        const bool unusable =
            saved.cause == engine::StoreFailure::ReadOnlyFolder || saved.cause == engine::StoreFailure::NoPermission;
        return Fail(unusable ? kExitSettingsUnusable : kExitSaveFailed,
                    fmt::format("the settings could not be saved ({}): {}", engine::StoreFailureName(saved.cause),
                                saved.error));
    }
    return finished;
}

int RunMain(int argc, const char* const* argv)
{
    ProgramOptions options;
    const CommandLineResult parsed = ParseCommandLine(argc, argv, options);
    switch (parsed.action) {
    case CommandLineResult::Action::Exit:
        fmt::print("{}", parsed.message);
        return 0;
    case CommandLineResult::Action::Fail:
        fmt::print(stderr, "standpoint: {}\n", PrintableText(parsed.message));
        return kExitBadArguments;
    case CommandLineResult::Action::Run:
        break;
    }
    return Program(std::move(options)).Run();
}

} // namespace app
