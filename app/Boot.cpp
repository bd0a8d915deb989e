#include "app/Boot.h"
#include "app/CountryLookUp.h"

#include "DeveloperBuild.h"

#include "app/FirstTimePlayer.h"
#include "app/Program.h"
#include "app/Session.h"
#include "app/SessionOvernight.h"
#include "app/SessionSettings.h"
#include "app/SessionSocial.h"

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/core/LoadingManager.h"
#include "game/core/UILoadingController.h"
#include "game/dev/FastLogin.h"
#include "game/profile/ProfileSave.h"
#include "game/server/NetworkInfos.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>

namespace app {

namespace {

// The outside services the game may talk to with --online: the IP-country look-up of the start-up.
const std::vector<std::string> kOutsideAddresses = {std::string(kCountryLookUpAddress)};
// The largest reply the game takes (a profile copy is well below it).
constexpr uint64_t kMaxReplyBytes = 8u << 20;

// What the program watches while the game runs, to print what a player would see change.
struct GameWatch
{
    engine::Subscription screens;
    std::vector<engine::World::HookId> hooks;
    std::optional<GameState> state;
    bool splashMenu = false;
    bool languageChooser = false;
    bool loadingScreen = false;
    bool settingsNoticeShown = false;
    bool mapReadyTold = false;
    FirstTimePlayer firstPlayer;
    std::unique_ptr<UnattendedSession> session;
    std::chrono::steady_clock::time_point progressShown;
};

std::unique_ptr<GameWatch>& Watch()
{
    static std::unique_ptr<GameWatch> watch;
    return watch;
}

bool Shown(const engine::Ref<engine::GameObject>& object)
{
    return object && object->activeInHierarchy();
}

// One line per change of a shown thing (and nothing while it stays as it is).
void ReportShown(const EngineContext& context, bool& was, bool now, std::string_view what)
{
    if (was != now)
        context.Report(fmt::format("screen {}: {}", now ? "shown" : "hidden", what));
    was = now;
}

void LookAtTheGame(const EngineContext& context, GameWatch& watch)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    if (!watch.state || *watch.state != system->gameCurState()) {
        watch.state = system->gameCurState();
        context.Report(fmt::format("state {}", GameStateName(*watch.state)));
    }
    ReportShown(context, watch.splashMenu, Shown(system->goSuperMenu), "splash menu");
    ReportShown(context, watch.languageChooser, Shown(system->goLangChoose), "language chooser");
    LoadingManager* loading = LoadingManager::IsInstanceValid() ? LoadingManager::instance() : nullptr;
    if (loading) {
        UILoadingController* panel = loading->progressPanel.Get();
        ReportShown(context, watch.loadingScreen, panel && panel->gameObject()->activeInHierarchy(), "loading");
    }
    // The first frame of the world map that takes the player's taps: the map state with its
    // loading done. The real time it took from the program's start is told once.
    if (!watch.mapReadyTold && *watch.state == GameState::GAME_STATE_MAP &&
        (!loading || (!loading->currentLoading && loading->IsFinished()))) {
        watch.mapReadyTold = true;
        const auto took = std::chrono::steady_clock::now() - context.started;
        context.Report(fmt::format("map ready in {} ms",
                                   std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
    }
}

// On a terminal, a long session says every few seconds how far it has come.
void ReportProgress(const EngineContext& context, GameWatch& watch)
{
    constexpr auto kEvery = std::chrono::seconds(5);
    const auto now = std::chrono::steady_clock::now();
    if (now - watch.progressShown < kEvery || !::isatty(::fileno(context.out)))
        return;
    watch.progressShown = now;
    const UnattendedSession& session = *watch.session;
    context.Report(fmt::format("progress: battle {} of {}, simulated {:.0f} s",
                               std::min(session.battlesFought() + 1, session.battlesWanted()), session.battlesWanted(),
                               context.world.clock().UnscaledTime()));
}

} // namespace

void BootGame(EngineContext& context)
{
    // The game's settings: the addresses it may contact. By default those of its own game server
    // (the embedded peer on the loopback address); the outside services only with --online, and
    // nothing at all with --offline.
    engine::HttpClientSettings http = context.http.settings();
    http.allowedAddressPrefixes = {NetworkInfos::LogicRoot(), NetworkInfos::MailRoot(), NetworkInfos::CdnRoot()};
    if (context.options.online)
        http.allowedAddressPrefixes.insert(http.allowedAddressPrefixes.end(), kOutsideAddresses.begin(),
                                           kOutsideAddresses.end());
    else if (!context.options.ipCountry.empty())
        http.allowedAddressPrefixes.push_back(std::string(kCountryLookUpAddress)); // answered by the program
    http.certificateAuthorityFile = context.serverCertificateAuthority;
    http.maxReplyBytes = kMaxReplyBytes;
    context.http.SetSettings(http);
    context.device.internetReachability = context.options.offline ? engine::InternetReachability::NotReachable
                                                                  : engine::InternetReachability::ViaLocalArea;

    // A cold start, also when one process boots the game more than once (the program's tests).
    KSystem::after_initscene = false;

    Watch() = std::make_unique<GameWatch>();
    GameWatch& watch = *Watch();
    // One line each: a message box's caption may run over several lines.
    watch.screens = GuiManager::Report().Subscribe([&context](const std::string& line) {
        std::string flat = line;
        std::replace(flat.begin(), flat.end(), '\n', ' ');
        context.Report(flat);
    });
    context.frameEnded.push_back([&context, &watch] { LookAtTheGame(context, watch); });
    // What the program found of the settings store is told once the game can show a message.
    context.frameEnded.push_back([&context, &watch] {
        if (watch.settingsNoticeShown || context.settingsNotice.empty() || !KSystem::instance())
            return;
        watch.settingsNoticeShown = true;
        if (KMessageBox* box = KMessageBox::instance())
            box->Show(
                KMessageType::OKBtnOnly, KUtil::GetString("Saved data", false),
                KUtil::GetString(context.settingsNotice, false), [] { KMessageBox::HideExisting(); }, {}, false, "");
    });
    context.saveFailed = [](const engine::SaveResult& result) {
        if (KSystem* system = KSystem::instance())
            OnProfileSaveFailed(*system, result);
    };
    if (context.options.inputFile.empty()) {
        // No script: the front-end plays the start-up road as a first-time player would, then
        // the game's automatic player plays the tutorial and the session's battles.
        watch.hooks.push_back(context.world.AddHook(engine::World::Phase::FrameStart, [&context, &watch] {
            watch.firstPlayer.Act([&context](const std::string& pressed) { context.Report("input " + pressed); });
        }));
        watch.session = std::make_unique<UnattendedSession>(
            context.options.battles, context.options.seed.value_or(0), context.options.playerKind,
            context.options.battlesAsked ? context.options.battles : ProgramOptions::kFirstDayMostBattles);
        if (context.screensUnread)
            watch.session->ReadScreensFirst(context.screensUnread);
        PlanSettingsLooks(context.options.serverScenario, context.options.services);
        PlanSocialLooks(context.options.serverScenario, context.options.services);
        watch.progressShown = std::chrono::steady_clock::now();
        context.frameEnded.push_back([&context, &watch] {
            if (watch.session->Look([&context](const std::string& line) { context.Report(line); })) {
                context.endRun = true;
                context.ledgerMismatch = watch.session->ledgerMismatch();
            }
            context.timeAway = TakeTimeAway();
            ReportProgress(context, watch);
        });
    }

    // Then the first scene of the build list comes up, as on the phone: scene 0, whose boot
    // component shows the logo and loads the splash scene (1), which holds the game's central
    // object and starts everything else.
    engine::SceneLoader& scenes = context.scenes;
#if SP_DEVELOPER_TOOLS
    // What the start-up scene would set in a developer build of the phone's game.
    DeveloperOptions::useCheat = context.options.developerTools;
    if (context.options.fastLoginScene != 0) {
        engine::GameObject* holder = context.world.CreateObject("FastLogin");
        holder->AddComponent<FastLogin>()->sceneID = static_cast<SceneID>(context.options.fastLoginScene);
        context.world.KeepAcrossLoads(holder);
    }
#endif
    if (scenes.sceneCountInBuildSettings() == 0) {
        engine::Log::Info("boot: the build list has no scenes; running an empty world");
        return;
    }
    if (!scenes.LoadScene(0))
        engine::Log::Error("boot: the first scene ({}) could not be loaded", scenes.GetSceneNameByBuildIndex(0));
}

void ShutDownGame(EngineContext& context)
{
    if (std::unique_ptr<GameWatch>& watch = Watch()) {
        if (watch->session &&
            watch->session->ReportUnfinished([&context](const std::string& line) { context.Report(line); }))
            context.sessionUnfinished = true;
        for (engine::World::HookId id : watch->hooks)
            context.world.RemoveHook(id);
        watch.reset();
    }
    context.frameEnded.clear();
    context.saveFailed = nullptr;
}

} // namespace app
