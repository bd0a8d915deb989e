// The timed event's bundles: the event bundle and the crossbow mini-event's multi-event bundle,
// fetched from the world map or taken from the cache by the boot loading, and the mini-event's
// weekly configuration bundles.
#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/profile/EventStatics.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/server/downloads/Downloads.h"
#include "game/events/EventGunTrial.h"
#include "game/events/LazyEventController.h"
#include "game/profile/EventStatics.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/PopupController.h"

namespace {

// kSuffixAt is the length of this name without its extension, so the two must change together.
constexpr std::string_view kEventBundle = "EventBundles.kxobj";
// The suffix of an event's own bundle goes after "EventBundles".
constexpr size_t kSuffixAt = 12;

// The loaded bundle of a finished download of `file`, or null.
std::shared_ptr<ContentBundle> Finished(std::string_view file)
{
    // Null covers a missing transfer and one that ended in an error. The callers then keep
    // whatever bundle they already held.
    std::shared_ptr<BundleTransfer> www = DownloadManager::Instance().GetWWW(file);
    if (!www || !www->error().empty())
        return nullptr;
    return www->assetBundle();
}

} // namespace

// A suffix of "_A" gives "EventBundles_A.kxobj"; an empty one leaves the plain name. The download,
// the cache check and the button's progress all use this name, so they must see the same suffix.
std::string GetUrlEventBundle(const KSystem& system)
{
    std::string name(kEventBundle);
    if (!system.userData.lazyEventCDNSuffix.empty())
        name.insert(kSuffixAt, system.userData.lazyEventCDNSuffix);
    return name;
}

bool HasEventBundle(const KSystem& system)
{
    // A bundle held in memory settles the question without asking the cache.
    return system.eventBundle || DownloadManager::Instance().IsBundleCached(GetUrlEventBundle(system));
}

bool HasMonkeyEventBundle(const KSystem& system)
{
    return system.multiEventBundle || DownloadManager::Instance().IsBundleCached(kMultiEventBundle);
}

// ---- the world map's downloads --------------------------------------------------------------------

void DownloadEventInWorldMap(KSystem& system)
{
    system.StartRoutine(DownloadEventBundleData(system));
}

// Fetches the event bundle and directs loading to it, but loads no atlas: the map button does that
// in DownloadEventDone once it sees the download full. The system is used again after the wait, so
// it must outlive the routine, which runs on it.
engine::Routine DownloadEventBundleData(KSystem& system)
{
    system.downloadCDNCurrentProcess = 0;
    const std::string file = GetUrlEventBundle(system);
    co_await DownloadManager::Instance().WaitDownload(file);
    if (std::shared_ptr<ContentBundle> bundle = Finished(file)) {
        // Both places share ownership of the bundle: BundleUtil serves loading from it, and the
        // system's copy answers HasEventBundle.
        BundleUtil::abBundles = bundle;
        system.eventBundle = bundle;
    }
    // Tests the bundle held, not this download's outcome: if the fetch fails while an earlier
    // bundle is held, loading from bundles stays on.
    if (!BundleUtil::abBundles) {
        BundleUtil::requestLoadFromBundles = false;
    } else {
        BundleUtil::requestLoadFromBundles = true;
        BundleUtil::InstallRouter();
        EventStatics::LoadConfigResourceAffects(BundleUtil::abBundles.get());
    }
}

void DownloadMonkeyEventInWorldMap(KSystem& system)
{
    system.StartRoutine(DownloadMultiEventBundleData(system));
}

// The mini-event's counterpart of DownloadEventBundleData, with its own bundle and its own flag,
// so either event can be present without the other.
engine::Routine DownloadMultiEventBundleData(KSystem& system)
{
    system.downloadCDNCurrentProcess = 0;
    co_await DownloadManager::Instance().WaitDownload(std::string(kMultiEventBundle));
    if (std::shared_ptr<ContentBundle> bundle = Finished(kMultiEventBundle)) {
        BundleUtil::multiEventBundles = bundle;
        system.multiEventBundle = bundle;
    }
    // As above, the flag follows the bundle held, so a failed fetch turns it off only when there
    // is no earlier bundle.
    BundleUtil::requestLoadFromMultiEventBundles = BundleUtil::multiEventBundles != nullptr;
    if (BundleUtil::multiEventBundles)
        BundleUtil::InstallRouter();
}

// ---- the boot loading ------------------------------------------------------------------------------

void LoadEventBundle(KSystem& system)
{
    // A bundle already held is put to use within this call; otherwise a routine fetches it first.
    // Both ways end in ProcessEventBundleData.
    if (BundleUtil::abBundles) {
        ProcessEventBundleData(system);
        return;
    }
    system.StartRoutine(LoadEventBundleData(system));
}

engine::Routine LoadEventBundleData(KSystem& system)
{
    const std::string file = GetUrlEventBundle(system);
    co_await DownloadManager::Instance().WaitDownload(file);
    if (std::shared_ptr<ContentBundle> bundle = Finished(file)) {
        BundleUtil::abBundles = bundle;
        system.eventBundle = bundle;
    }
    // Called after a failure too; it returns at once when no bundle is held, which leaves the flag
    // and the router as they were.
    ProcessEventBundleData(system);
}

void ProcessEventBundleData(KSystem& system)
{
    if (!BundleUtil::abBundles)
        return;
    // Needed when the bundle was already in BundleUtil and no routine ran to hand it to the
    // system.
    system.eventBundle = BundleUtil::abBundles;
    BundleUtil::requestLoadFromBundles = true;
    BundleUtil::InstallRouter();
    EventStatics::LoadConfigResourceAffects(BundleUtil::abBundles.get());
    BundleUtil::LoadUIEventAtlas();
    BundleUtil::LoadGloveDefault();
    BundleUtil::LoadDefaultConfig();
    EventStatics::LoadConfigResourceAffects(BundleUtil::abBundles.get());
    // The event's tables come from the bundle now: the event takes them up.
    LazyEventController::OnEventBundleInUse();
}

void LoadMonkeyEventBundle(KSystem& system)
{
    if (BundleUtil::multiEventBundles) {
        ProcessDataMultiEventBundleData(system);
        return;
    }
    system.StartRoutine(LoadMultiEventBundleData(system));
}

// Same course as LoadEventBundleData: a failed fetch keeps the earlier bundle, and the processing
// step decides whether there is anything to use.
engine::Routine LoadMultiEventBundleData(KSystem& system)
{
    co_await DownloadManager::Instance().WaitDownload(std::string(kMultiEventBundle));
    if (std::shared_ptr<ContentBundle> bundle = Finished(kMultiEventBundle)) {
        BundleUtil::multiEventBundles = bundle;
        system.multiEventBundle = bundle;
    }
    ProcessDataMultiEventBundleData(system);
}

void ProcessDataMultiEventBundleData(KSystem& system)
{
    if (!BundleUtil::multiEventBundles)
        return;
    system.multiEventBundle = BundleUtil::multiEventBundles;
    BundleUtil::requestLoadFromMultiEventBundles = true;
    BundleUtil::InstallRouter();
    BundleUtil::LoadUIMonkeyEventAtlas();
    // The screen may not exist yet at boot; if it does, its sprites are set again now that the
    // atlas is loaded.
    if (EventGunTrial* screen = EventGunTrial::Existing())
            screen->InitSprite();
}

// ---- the mini-event's configuration bundles ----------------------------------------------------------

void ProcessLoadOrDownloadMonkeyConfig(KSystem& system, int32_t formId, std::string suffix, BundleCallback callback)
{
    // Only forms 1 to 4 have a bundle; for any other number the callback is never called.
    if (formId < 1 || formId > 4)
        return;
    // Form 2 with the suffix "_b" gives "MonkeyForm2_b.kxobj". A file already marked as loaded
    // also returns without the callback, so the caller must keep what the first call delivered.
    const std::string file = fmt::format("MonkeyForm{}{}.kxobj", formId, suffix);
    if (BundleUtil::IsAssetBundleLoaded(file))
        return;
    system.StartRoutine(LoadOrDownloadMonkeyConfigs(file, std::move(callback)));
}

// The name and the callback are taken by value because the routine goes on after its caller has
// returned; references could dangle across the wait.
engine::Routine LoadOrDownloadMonkeyConfigs(std::string bundleName, BundleCallback callback)
{
    DownloadManager& manager = DownloadManager::Instance();
    co_await manager.WaitDownload(bundleName);
    std::shared_ptr<BundleTransfer> www = manager.GetWWW(bundleName);
    // A failed download is not marked as loaded and the callback is not called, so a later request
    // tries again.
    if (!www || !www->error().empty())
        co_return;
    std::shared_ptr<ContentBundle> bundle = www->assetBundle();
    if (callback)
        callback(bundle);
    BundleUtil::MarkAssetBundleIsLoaded(bundleName);
}

// ---- the restart prompt --------------------------------------------------------------------------------

engine::Routine OpenPopupAskRestartGameWhenCompleteLoadBundle(float delayTime)
{
    co_await engine::WaitSeconds(delayTime);
    // One prompt: it waits in the queue until the screens let it open.
    PopupController* popups = PopupController::Instance();
    // Checked after the wait, not before: if two routines wait at once, the first queues the
    // prompt and the second finds it there.
    if (!popups || popups->HavePopup(PopupController::POPUP_NAME::RESTART_WHEN_COMPLETE_CDN))
        co_return;
    popups->Push(
        [](const PopupController::Parameters&) {
            if (GuiManager* gui = GuiManager::Existing())
                gui->kMessageBox()->Show(KMessageType::OKBtnOnly, KUtil::GetString(5178), KUtil::GetString(5524), [] {
                    // The box is closed before the quit begins; if the system is gone by then, the
                    // tap only closes the box.
                    KMessageBox::HideExisting();
                    if (KSystem* system = KSystem::instance())
                        system->DoPreApplicationQuit();
                });
        },
        PopupController::POPUP_NAME::RESTART_WHEN_COMPLETE_CDN, PopupController::POPUP_TYPE_MESSAGEBOX,
        PopupController::DISPLAY_TYPE_ANYWHERE);
}
