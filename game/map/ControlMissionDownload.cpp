// The scene bundles of the endless and sniper pages: whether they are ready, their download and
// its progress, and the network watch while one runs.
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/map/ControlMission.h"
#include "game/profile/PlayerDefaults.h"
#include "game/server/NetworkCheck.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/PopupController.h"

namespace {

// An empty reference is skipped, so the page switches below can run on a panel where some of these
// objects are not set.
void Show(const engine::Ref<engine::GameObject>& object, bool on)
{
    if (engine::GameObject* go = object.Get())
        go->SetActive(on);
}

// Switches the widget's whole GameObject, not just the widget. It is a template so that labels and
// buttons go through the same null check.
template <typename W> void ShowWidget(const engine::Ref<W>& widget, bool on)
{
    if (W* w = widget.Get())
        w->gameObject()->SetActive(on);
}

void Clear(const engine::Ref<engine::UILabel>& label)
{
    if (engine::UILabel* l = label.Get())
        l->text("");
}

// Queues the message with the popup controller instead of opening it here. The callback captures
// only the text id and looks up the GuiManager and the strings when it runs, so it holds no
// pointer to the panel while it waits.
void Notice(int32_t textId)
{
    if (PopupController* popups = PopupController::Instance())
        popups->Push(
            [textId](const PopupController::Parameters&) {
                if (GuiManager* gui = GuiManager::Existing())
                    gui->kMessageBox()->Show(KMessageType::OKBtnOnly, KUtil::GetString(5178), KUtil::GetString(textId),
                                             [] { KMessageBox::HideExisting(); });
            },
            PopupController::POPUP_NAME::UPLOADFAIL, PopupController::POPUP_TYPE::MESSAGEBOX,
            PopupController::DISPLAY_TYPE::ANYWHERE);
}

// Both sources must agree: either one reporting no network is enough to refuse a download click.
bool Online(const KSystem& system)
{
    return HasInternetStatus() && system.isNetworkAvailable();
}

} // namespace

// Puts all five sniper download widgets in one state. BattleSniperCDNMode passes true and then
// hides what its case does not need; the endless page passes false to clear them away.
void ControlMission::ActiveSniperCDN_UI(bool isActive)
{
    Show(downloadDescriptionSniper, isActive);
    Show(progressDownloadSniper, isActive);
    ShowWidget(progressDownloadValueSniper, isActive);
    ShowWidget(progressDownloadSizeDetailSniper, isActive);
    ShowWidget(btnDownloadSniper, isActive);
}

void ControlMission::ActiveEndlessCDN_UI(bool isActive)
{
    Show(downloadDescriptionEndless, isActive);
    Show(progressDownloadEndless, isActive);
    ShowWidget(progressDownloadValueEndless, isActive);
    ShowWidget(progressDownloadSizeDetailEndless, isActive);
    ShowWidget(btnDownloadEndless, isActive);
}

// Lays out the endless page for one of two cases. With the bundle downloaded, the rewards show and
// the start button waits until the scene is in memory; without it, the rewards and start button
// give way to the download button, or to the progress display if an endless fetch is already
// running.
void ControlMission::BattleEndlessCDNMode(bool isDownloaded)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    ActiveSniperCDN_UI(false);
    ActiveEndlessCDN_UI(true);
    Clear(progressDownloadValueEndless);
    Clear(progressDownloadSizeDetailEndless);
    if (isDownloaded) {
        Show(downloadDescriptionEndless, false);
        ShowWidget(btnDownloadEndless, false);
        Show(progressDownloadEndless, false);
        currentSceneNameOnDownloadFocus = "Railroad";
        // Only the presence of the key counts, not its value. The map is static, so a scene loaded
        // by an earlier panel in the same run needs no second load.
        const bool inRam = cdnSceneInRam.contains("Railroad");
        // While the scene is not in memory the start button stays hidden; the cache load started
        // below shows it again through SceneDownloadEnded.
        ShowWidget(btnStart, inRam);
        if (!inRam)
            StartRoutine(LoadOrDownloadScene("Railroad", true));
        Show(goRewardEndless, true);
        Show(goEndlessHighScore, true);
        Show(separator, true);
        return;
    }
    // A running fetch counts only if it was marked for this page. During a sniper fetch the
    // endless page still offers its download button, and clicking it while online brings up notice
    // 5574.
    const bool following =
        system->isSceneDownloading && system->crtMapDownloading == static_cast<int32_t>(CDNDownloadMap::ENDLESS);
    Show(downloadDescriptionEndless, true);
    Show(progressDownloadEndless, following);
    ShowWidget(btnDownloadEndless, !following);
    if (following)
        StartRoutine(LoadOrDownloadScene(currentSceneOnDownloading, false));
    ShowWidget(btnStart, false);
    Show(goRewardEndless, false);
    Show(goEndlessHighScore, false);
    Show(separator, false);
}

// Sniper counterpart of BattleEndlessCDNMode. The scene is not fixed here, so
// currentSceneNameOnDownloadFocus must be set before the call; with an empty focus no cache load
// is started.
void ControlMission::BattleSniperCDNMode(bool isDownloaded)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    ActiveEndlessCDN_UI(false);
    ActiveSniperCDN_UI(true);
    Clear(progressDownloadValueSniper);
    Clear(progressDownloadSizeDetailSniper);
    if (isDownloaded) {
        Show(downloadDescriptionSniper, false);
        ShowWidget(btnDownloadSniper, false);
        Show(progressDownloadSniper, false);
        const bool inRam = cdnSceneInRam.contains(currentSceneNameOnDownloadFocus);
        ShowWidget(btnStart, inRam);
        if (!inRam && !currentSceneNameOnDownloadFocus.empty())
            StartRoutine(LoadOrDownloadScene(currentSceneNameOnDownloadFocus, true));
        Show(goRecommend, true);
        Show(goReward, true);
        Show(separator, true);
        return;
    }
    const bool following =
        system->isSceneDownloading && system->crtMapDownloading == static_cast<int32_t>(CDNDownloadMap::SNIPER);
    Show(downloadDescriptionSniper, true);
    Show(progressDownloadSniper, following);
    ShowWidget(btnDownloadSniper, !following);
    if (following)
        StartRoutine(LoadOrDownloadScene(currentSceneOnDownloading, false));
    ShowWidget(btnStart, false);
    Show(goRecommend, false);
    Show(goReward, false);
    Show(separator, false);
}

void ControlMission::OnDownloadEndlessClick()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    if (!Online(*system)) {
        Notice(5230);
        return;
    }
    // The mark lives in KSystem and covers both pages, so only one download can be started by
    // click at a time.
    if (system->isSceneDownloading) {
        Notice(5574);
        return;
    }
    // The fetch is marked as running before it starts: a fetch that ends at once (a bundle the
    // server does not list) clears the marks itself, and none may be set again after it.
    ShowWidget(btnDownloadEndless, false);
    system->isSceneDownloading = true;
    // A nonzero stamp turns on the network watch in PhysicsUpdate and starts its first five-second
    // interval; SceneDownloadEnded sets it back to zero.
    timeToRetryCheckingNetwork = engine::Time::time();
    system->crtMapDownloading = static_cast<int32_t>(CDNDownloadMap::ENDLESS);
    Show(progressDownloadEndless, true);
    if (system->missiontype == MissionType::Endless) {
        system->downloadCDNCurrentProcess = 0;
        currentSceneNameOnDownloadFocus = currentSceneOnDownloading = "Railroad";
        engine::Log::Info("Begin download ENDLESS_BUNDLE");
        StartRoutine(LoadOrDownloadScene("Railroad", false));
    }
}

void ControlMission::OnDownloadSniperClick()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    if (!Online(*system)) {
        Notice(5230);
        return;
    }
    if (system->isSceneDownloading) {
        Notice(5574);
        return;
    }
    // Without a focus there is no scene bundle to fetch, so nothing is marked as downloading.
    if (system->missiontype != MissionType::Sniper || currentSceneNameOnDownloadFocus.empty())
        return;
    system->downloadCDNCurrentProcess = 0;
    // The focus can change while the fetch runs, for example when the endless page sets it to
    // "Railroad". This copy keeps the name that FrameUpdate polls and that the network watch
    // fetches again.
    currentSceneOnDownloading = currentSceneNameOnDownloadFocus;
    engine::Log::Info("Begin download SNIPER_BUNDLE");
    ShowWidget(btnDownloadSniper, false);
    system->isSceneDownloading = true;
    timeToRetryCheckingNetwork = engine::Time::time();
    system->crtMapDownloading = static_cast<int32_t>(CDNDownloadMap::SNIPER);
    Show(progressDownloadSniper, true);
    StartRoutine(LoadOrDownloadScene(currentSceneOnDownloading, false));
}

// The name is taken by value because the routine outlives the call: callers pass
// currentSceneOnDownloading, which SceneDownloadEnded clears. For "Railroad" the request asks for
// "Railroad.kxobj". The flag does not change the request, only what SceneDownloadEnded does
// afterwards.
engine::Routine ControlMission::LoadOrDownloadScene(std::string sceneName, bool isLoadFromCache)
{
    auto request = std::make_shared<BundleRequest>();
    request->fileName = sceneName + ".kxobj";
    StartRoutine(DownloadManager::Instance().Download(request));
    // A fetch refused at once has ended before the wait: the routine goes on without waiting.
    // The wait looks at the request through a plain pointer: the routine's own copy keeps it.
    const BundleRequest* pending = request.get();
    if (!pending->isDone)
        co_await engine::WaitUntil([pending] { return pending->isDone; });
    // isDone says only that the request has ended; the bundle pointer tells success from failure.
    const bool arrived = request->bundle != nullptr;
    SceneDownloadEnded(sceneName, isLoadFromCache, arrived);
    if (arrived) {
        co_await engine::NextFrame();
        engine::Log::Info("TEST Load scene bundle based on scene bundle finished.");
    }
}

// Clears the download marks first, whatever the outcome, so that a new download click is not
// refused. Success then updates the page, while failure leads to a retry question or an offline
// notice.
void ControlMission::SceneDownloadEnded(const std::string& sceneName, bool isLoadFromCache, bool arrived)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    system->isSceneDownloading = false;
    timeToRetryCheckingNetwork = 0.0f;
    system->crtMapDownloading = static_cast<int32_t>(CDNDownloadMap::NONE);
    // sceneName refers to the routine's own copy, so clearing this member does not empty it.
    currentSceneOnDownloading.clear();
    if (arrived) {
        // This decides only the wording of the log line; the page to refresh is chosen below from
        // missiontype.
        const bool sniper = currentSceneNameOnDownloadFocus == "VUR_ChinaTown" ||
                            currentSceneNameOnDownloadFocus == "VUR_ChinaTown_Cam02";
        engine::Log::Info("End download {}", sniper ? "SNIPER_BUNDLE" : "ENDLESS_BUNDLE");
        // Must come before the page is laid out again: the mode methods look the scene up here,
        // and without the entry they would hide the start button and start a cache load.
        cdnSceneInRam.emplace(sceneName, true);
        if (isLoadFromCache) {
            // When a mode method asked for this load, it has already laid out the page, and only
            // the start button is still missing.
            ShowWidget(btnStart, true);
        } else {
            if (system->missiontype == MissionType::Sniper) {
                // With the pattern "Mission {0}" and id 7, the label reads "Mission 7 : " followed
                // by the battle description.
                if (engine::UILabel* label = descript.Get())
                    label->text(KUtil::FormatComposite(KUtil::GetString("Mission {0}", false),
                                                       {std::to_string(missionSniperIdMark)}) +
                                " : " + missionSniperBattleDes);
                BattleSniperCDNMode(true);
            } else if (system->missiontype == MissionType::Endless) {
                BattleEndlessCDNMode(true);
            }
            // Cleared only after the refresh, because BattleSniperCDNMode reads the focus to find
            // its scene.
            currentSceneNameOnDownloadFocus.clear();
        }
        return;
    }
    // The request failed: the player is told whether to retry or that the device is offline.
    engine::Ref<ControlMission> self(this);
    // Serves both as the refusal of the retry question and as the OK of the offline notice. The
    // answer may come much later, so the panel is looked up again through the reference, and the
    // box is closed even if the panel is gone.
    auto decline = [self] {
        if (ControlMission* panel = self.Get()) {
            ShowWidget(panel->btnStart, false);
            KSystem* s = KSystem::instance();
            if (s && s->missiontype == MissionType::Endless)
                Show(panel->downloadDescriptionEndless, false);
            if (s && s->missiontype == MissionType::Sniper)
                Show(panel->downloadDescriptionSniper, false);
        }
        KMessageBox::HideExisting();
    };
    // Whether the servers answer at all decides between the retry question and the offline notice.
    StartRoutine(QuickCheckNetwork(*system, [self, decline](bool reachable) {
        GuiManager* gui = GuiManager::Existing();
        if (!gui)
            return;
        if (reachable) {
            gui->kMessageBox()->Show(
                KMessageType::Question, KUtil::GetString(5178), KUtil::GetString(5525),
                [self] {
                    if (ControlMission* panel = self.Get()) {
                        // A failed fetch leaves the focus set, so the scene can still be named
                        // here. The retry runs in cache mode, so its success just shows the start
                        // button.
                        panel->StartRoutine(panel->LoadOrDownloadScene(panel->currentSceneNameOnDownloadFocus, true));
                        ShowWidget(panel->btnStart, false);
                    }
                    KMessageBox::HideExisting();
                },
                decline);
        } else {
            gui->kMessageBox()->Show(KMessageType::OKBtnOnly, KUtil::GetString(5178), KUtil::GetString(5230), decline);
        }
    }));
}

void ControlMission::FrameUpdate()
{
    KSystem* system = KSystem::instance();
    if (!system || !system->isSceneDownloading || currentSceneOnDownloading.empty())
        return;
    // The local bundle source answers whole bundles: a running fetch is either not begun or done.
    percentDownload = DownloadManager::Instance().IsBundleCached(currentSceneOnDownloading + ".kxobj") ? 100.0f : 0.0f;
    const std::string percent = std::to_string(static_cast<int32_t>(percentDownload)) + " %";
    if (system->crtMapDownloading == static_cast<int32_t>(CDNDownloadMap::ENDLESS)) {
        if (engine::UILabel* label = progressDownloadValueEndless.Get())
            label->text(percent);
        Clear(progressDownloadValueSniper);
        Clear(progressDownloadSizeDetailSniper);
    } else if (system->crtMapDownloading == static_cast<int32_t>(CDNDownloadMap::SNIPER)) {
        if (engine::UILabel* label = progressDownloadValueSniper.Get())
            label->text(percent);
        Clear(progressDownloadValueEndless);
        Clear(progressDownloadSizeDetailEndless);
    }
}

// Watches the network during a download, at most once every five seconds. A stamp of zero means
// the watch is off.
void ControlMission::PhysicsUpdate()
{
    KSystem* system = KSystem::instance();
    if (!system || !system->isSceneDownloading || timeToRetryCheckingNetwork == 0.0f)
        return;
    const float now = engine::Time::time();
    // With a stamp of 12.0, a step at 16.5 returns here, while one at 17.0 runs the check and
    // becomes the new stamp.
    if (now - timeToRetryCheckingNetwork < 5.0f)
        return;
    // Stamped before the check starts, so the physics steps that follow do not each launch another
    // one while the answer is pending.
    timeToRetryCheckingNetwork = now;
    const bool connected = HasInternetStatus();
    // A provisional value, replaced by the servers' answer when the callback runs.
    isNetworkOnDownloadingSignalOk = connected;
    engine::Ref<ControlMission> self(this);
    QuickCheckNetworkShell(*system, [self, connected](bool reachable) {
        ControlMission* panel = self.Get();
        if (!panel)
            return;
        panel->isNetworkOnDownloadingSignalOk = reachable;
        // connected is the state from when the check began. If there was a connection then, the
        // fetch is left alone; if there was none but the servers now answer, the network has
        // returned and the fetch is started again.
        if (connected) {
            if (!reachable)
                engine::Log::Info("Retry connection fail");
            return;
        }
        if (reachable) {
            panel->StartRoutine(panel->LoadOrDownloadScene(panel->currentSceneOnDownloading, false));
            return;
        }
        // Counts only checks that found no connection and no answer. At five seconds apart, the
        // fifth falls about 25 seconds into an offline download; the notice then returns with each
        // further failure until OK resets the count.
        if (++panel->retryDownloadingCounter >= 5)
            if (GuiManager* gui = GuiManager::Existing())
                gui->kMessageBox()->Show(KMessageType::OKBtnOnly, KUtil::GetString(5178), KUtil::GetString(5230),
                                         [self] {
                                             if (ControlMission* p = self.Get())
                                                 p->retryDownloadingCounter = 0;
                                             KMessageBox::HideExisting();
                                         });
    });
}
