/*
 * Runs the download screen frame by frame: `FrameUpdate` reads the manager's progress for the
 * event bundle, fills the widgets and calls `DownloadCDNComplete` once the file is settled. Past
 * the time limit `OnStall` asks the player, whose answer comes back through `KeepWaiting` or
 * `GiveUp`. The `completed` flag is shared by the normal end and by giving up, so the end is
 * handed on once per showing.
 */
#include "game/server/downloads/DownloadCDNProgress.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/core/KSystem.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/server/downloads/Downloads.h"
#include "game/profile/EventStatics.h"
#include "game/ui/KMessageBox.h"
#include "game/core/KUtil.h"
#include "game/server/downloads/BundleUtil.h"

// The stall count is not cleared here, so a stall in an earlier showing of this object still
// counts.
void DownloadCDNProgress::OnEnabled()
{
    shownTime = 0.0f;
    completed = false;
}

void DownloadCDNProgress::FrameUpdate()
{
    KSystem* system = KSystem::instance();
    if (!system || completed || system->gameCurState() != GameState::GAME_STATE_DOWNLOAD_CDN)
        return;
    shownTime += engine::Time::unscaledDeltaTime();
    DownloadManager& manager = DownloadManager::Instance();
    const std::string file = GetUrlEventBundle(*system);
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
        // Set before the hand-over, so further frames and a late answer to the stall question find
        // the screen finished.
        completed = true;
        DownloadCDNComplete(*system);
        return;
    }
    const float limit = static_cast<float>(EventStatics::realDownloadingTimeout +
                                           EventStatics::checkingStatusTimeoutExtraRealDownloading);
    if (!waitingStallAnswer && shownTime > limit)
        OnStall();
}

void DownloadCDNProgress::OnStall()
{
    waitingStallAnswer = true;
    ++stallCount;
    KMessageBox* box = KMessageBox::instance();
    // The count was raised just above: the first stall makes it 1 and asks, the second makes it 2
    // and gives up. Without a message box there is nobody to ask.
    if (stallCount > 1 || !box) {
        GiveUp();
        return;
    }
    // The callbacks hold a reference that is checked on use, since the box can outlive this
    // component.
    engine::Ref<DownloadCDNProgress> self(this);
    box->Show(
        KMessageType::Question, KUtil::GetString(5178), KUtil::GetString(5562),
        [self] {
            if (DownloadCDNProgress* screen = self.Get())
                screen->KeepWaiting();
        },
        [self] {
            if (DownloadCDNProgress* screen = self.Get())
                screen->GiveUp();
        });
}

void DownloadCDNProgress::KeepWaiting()
{
    // shownTime is not reset, so the new limit is realDownloadingTimeout plus 60 seconds, counted
    // from when the screen was enabled.
    EventStatics::checkingStatusTimeoutExtraRealDownloading = 60;
    waitingStallAnswer = false;
    KMessageBox::HideExisting();
}

void DownloadCDNProgress::GiveUp()
{
    KMessageBox::HideExisting();
    // The download may have ended while the question was open; its bundle then stays in use.
    if (completed)
        return;
    completed = true;
    // Cleared before the hand-over, so whatever runs next already sees IsLoadFromBundle() as
    // false.
    BundleUtil::requestLoadFromBundles = false;
    if (KSystem* system = KSystem::instance())
        DownloadCDNComplete(*system);
}

SP_REGISTER_COMPONENT(DownloadCDNProgress, "DownloadCDNProgress", engine::Field("bar", &DownloadCDNProgress::bar),
                      engine::Field("lbTitle", &DownloadCDNProgress::lbTitle),
                      engine::Field("lbDetail", &DownloadCDNProgress::lbDetail),
                      engine::Field("lbDescription", &DownloadCDNProgress::lbDescription));
