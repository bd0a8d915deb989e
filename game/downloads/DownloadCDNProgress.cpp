/*
 * Drives the content-download screen: while the game is in its download state, each frame reads
 * the event bundle's progress from DownloadManager into the bar and labels, then looks for an end.
 * Enabling the component rearms it; once an end is seen, the completed flag stops further updates
 * and StartupDownloads is told a single time.
 */
#include "game/downloads/DownloadCDNProgress.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/core/KSystem.h"
#include "game/downloads/DownloadManager.h"
#include "game/downloads/KSystemDownloads.h"

void DownloadCDNProgress::OnEnabled()
{
    shownTime = 0.0f;
    completed = false;
}

void DownloadCDNProgress::FrameUpdate()
{
    KSystem* system = KSystem::instance();
    // Until the download state is entered nothing is counted, so shownTime measures only time
    // spent in that state.
    if (!system || completed || system->gameCurState() != GameState::GAME_STATE_DOWNLOAD_CDN)
        return;
    // Unscaled time keeps the description advancing even when the game's time scale is zero.
    shownTime += engine::Time::unscaledDeltaTime();
    DownloadManager& manager = DownloadManager::Instance();
    const std::string file = system->GetUrlEventBundle();
    const float share = manager.ProgressOfBundles({file}, false);
    if (engine::UIProgressBar* b = bar.Get())
        b->value(share);
    if (engine::UILabel* detail = lbDetail.Get())
        detail->text(manager.GetDownloadBundleDetail());
    if (engine::UILabel* title = lbTitle.Get(); title && !system->downloadExtraDataLabel.empty())
        title->text(system->downloadExtraDataLabel);
    if (engine::UILabel* description = lbDescription.Get())
        description->text(system->GetDescriptionDownloadFake(shownTime));
    // Over once the manager holds an answer for the file (or has none to give).
    const bool ended = manager.ConfigLoaded() && !manager.IsDownloadBundle(file) &&
                       (manager.GetWWW(file) || manager.GetError(file) || !manager.IsUrlRequested(file));
    if (ended) {
        // Set before the call, so later frames stop at the guard above even if the game state has
        // not changed yet.
        completed = true;
        StartupDownloads::DownloadCDNComplete(*system);
    }
}

SP_REGISTER_COMPONENT(DownloadCDNProgress, "DownloadCDNProgress", engine::Field("bar", &DownloadCDNProgress::bar),
                      engine::Field("lbTitle", &DownloadCDNProgress::lbTitle),
                      engine::Field("lbDetail", &DownloadCDNProgress::lbDetail),
                      engine::Field("lbDescription", &DownloadCDNProgress::lbDescription));
