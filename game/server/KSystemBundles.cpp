// The timed-event bundles the boot loading takes from the download cache.
#include "engine/routine/Routine.h"
#include "game/core/KSystem.h"
#include "game/downloads/DownloadManager.h"
#include "game/events/LazyEventController.h"

namespace {

constexpr std::string_view kEventBundle = "EventBundles.kxobj";
// The suffix of an event's own bundle goes after "EventBundles".
constexpr size_t kSuffixAt = 12;

engine::Routine LoadBundle(std::string fileName, std::shared_ptr<engine::IResourceProvider>& into)
{
    auto request = std::make_shared<BundleRequest>();
    request->fileName = std::move(fileName);
    co_await DownloadManager::Instance().Download(request);
    if (request->bundle)
        into = request->bundle;
}

} // namespace

std::string KSystem::GetUrlEventBundle() const
{
    std::string name(kEventBundle);
    if (!userData.lazyEventCDNSuffix.empty())
        name.insert(kSuffixAt, userData.lazyEventCDNSuffix);
    return name;
}

bool KSystem::HasEventBundle() const
{
    return eventBundle || DownloadManager::Instance().IsBundleCached(GetUrlEventBundle());
}

bool KSystem::HasMonkeyEventBundle() const
{
    return multiEventBundle || DownloadManager::Instance().IsBundleCached(kMultiEventBundle);
}

namespace {

// The event bundle taken into use: its tables replace those loaded before.
engine::Routine LoadEventBundleAndUse(std::string fileName, std::shared_ptr<engine::IResourceProvider>& into)
{
    co_await LoadBundle(std::move(fileName), into);
    if (into)
        LazyEventController::OnEventBundleInUse();
}

} // namespace

void KSystem::LoadEventBundle()
{
    if (!eventBundle)
        StartRoutine(LoadEventBundleAndUse(GetUrlEventBundle(), eventBundle));
}

void KSystem::LoadMonkeyEventBundle()
{
    if (!multiEventBundle)
        StartRoutine(LoadBundle(std::string(kMultiEventBundle), multiEventBundle));
}
