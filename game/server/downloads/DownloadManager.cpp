/*
 * Fetches bundles and other files, parents before children, as an index describes them.
 * `LoadIndex` settles the root address, reads the index and fills the dictionaries;
 * `StartDownload` requests made earlier are parked and pass through `download` afterwards. A
 * request then goes from the waiting list to the running map and on to the succeeded or failed
 * map, moved along by `FrameUpdate`, with its full address as the key throughout. `Init` fills the
 * same state from a list and a function instead of an index. `ResetState` raises a generation
 * count that tells a suspended index routine to quit.
 */
#include "game/server/downloads/DownloadManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "game/core/KSystem.h"
#include "game/server/NetworkInfos.h"

namespace {

constexpr std::string_view kIndexFile = "BM.data";
constexpr std::string_view kBundleFolder = "Bundles";
constexpr std::string_view kFileScheme = "file://";

// A bundle laid out as a folder: each asset a file named after it, with a text ending.
class FolderBundle : public ContentBundle
{
public:
    explicit FolderBundle(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Tries the endings in their listed order and returns the first file that opens. The name is
    // checked first because it becomes part of a path.
    std::optional<std::string> Find(std::string_view fileName) override
    {
        if (!BundleFile::IsSafeName(fileName))
            return std::nullopt;
        for (std::string_view ending : engine::Resources::kTextEndings) {
            const std::filesystem::path file = folder_ / (std::string(fileName) + std::string(ending));
            std::ifstream in(file, std::ios::binary);
            if (!in)
                continue;
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        }
        return std::nullopt;
    }

private:
    std::filesystem::path folder_;
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter: tolower is undefined for negative values, which a plain char
               // can hold.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Returns a reference, so ProgressOfBundles writes straight into the game system's counter.
// Without a system a static of its own takes the value.
int64_t& StoredProgress()
{
    static int64_t without = 0;
    KSystem* system = KSystem::instance();
    return system ? system->downloadCDNCurrentProcess : without;
}

// Empty when the device has no data folder; the cache is then built with an empty root.
std::filesystem::path CacheRoot()
{
    const std::string& data = engine::Device::Current().persistentDataPath;
    return data.empty() ? std::filesystem::path() : std::filesystem::path(data) / "BundleCache";
}

// Raised by ResetState. LoadIndex remembers the value it started with and compares it after each
// wait.
uint64_t g_generation = 0;

} // namespace

DownloadManager::DownloadManager() = default;

// A manager that is not the registered one, such as the detached fallback, must not clear the
// pointer to the one that is.
DownloadManager::~DownloadManager()
{
    if (instance == this)
        instance = nullptr;
}

DownloadManager& DownloadManager::Instance()
{
    if (instance) {
        // A failed index is tried again by the next caller that asks for the manager. The flag is
        // cleared before the routine starts, so the calls that follow do not start a second one.
        if (IsInitFailed && !instance->loading_ && instance->gameObject()) {
            IsInitFailed = false;
            instance->StartRoutine(instance->LoadIndex());
        }
        return *instance;
    }
    if (engine::World* world = engine::World::Current()) {
        if (engine::GameObject* object = world->CreateObject("Download Manager")) {
            world->KeepAcrossLoads(object);
            instance = object->AddComponent<DownloadManager>();
            if (instance)
                return *instance;
        }
    }
    // No world to live in: a manager that is never ready.
    static DownloadManager detached;
    return detached;
}

void DownloadManager::OnFirstFrame()
{
    // Nothing to load when Init has supplied the bundles, or when Instance() or an earlier call
    // has the index under way.
    if (!scripted_ && !ConfigLoaded() && !loading_)
        StartRoutine(LoadIndex());
}

// ---- addresses and names ----------------------------------------------------------------------

bool DownloadManager::SetEventDataRootFolder(std::string_view folder)
{
    // The folder is appended directly to the server address, so it has to be a plain name. A
    // refusal keeps the folder set before; a change takes effect when the root address is next
    // built.
    if (!BundleFile::IsSafeName(folder)) {
        engine::Log::Warning("bundles: refused the event data folder \"{}\"", folder);
        return false;
    }
    dynamicEventDataRootFolder = std::string(folder);
    return true;
}

void DownloadManager::SetManualUrl(std::string url)
{
    if (instance) {
        engine::Log::Warning("Cannot use SetManualUrl after accessed DownloadManager.Instance. Make sure call "
                             "SetManualUrl before access to DownloadManager.Instance.");
        return;
    }
    manualUrl = std::move(url);
}

// A manual address wins over everything, then the local output folder, then the content server
// with the event folder appended.
void DownloadManager::initRootUrl()
{
    bmUrl = BundleAddressSettings{};
    if (std::optional<std::string> text = engine::Resources::LoadText("Urls"))
        bmUrl.Read(*text);
    curPlatform = getRuntimePlatform();
    std::string root;
    if (!manualUrl.empty()) {
        root = manualUrl;
    } else if (bmUrl.downloadFromOutput || !engine::HttpClient::Current()) {
        // No network facility: the packed output folder stands in for the content server.
        auto it = bmUrl.outputs.find(std::string(BuildPlatformName(curPlatform)));
        const std::string folder = it == bmUrl.outputs.end() ? std::string() : it->second;
        // Starts at the content root and goes deeper just for a valid folder, so a platform
        // without an output entry reads from the content root itself.
        std::filesystem::path path = engine::Resources::ContentRoot();
        if (!folder.empty() && engine::Resources::IsValidPath(folder))
            path /= folder;
        root = std::string(kFileScheme) + std::filesystem::absolute(path).lexically_normal().string();
    } else {
        root = NetworkInfos::CDN_SERVER() + dynamicEventDataRootFolder;
    }
    // formatUrl puts its own slash between root and file, so "data//" is cut to "data" here. The
    // size check leaves a lone "/" standing.
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    engine::Log::Info("Download url : {}", engine::AddressForLog(root));
    downloadRootUrl = root;
}

bool DownloadManager::isAbsoluteUrl(std::string_view text)
{
    return text.starts_with("http://") || text.starts_with("https://") || text.starts_with(kFileScheme);
}

// The result is also the key of the request maps and is compared as plain text: two spellings of
// one address count as two downloads.
std::string DownloadManager::formatUrl(std::string_view file) const
{
    if (isAbsoluteUrl(file))
        return std::string(file);
    return downloadRootUrl + "/" + std::string(file);
}

bool DownloadManager::isBundleUrl(std::string_view address) const
{
    // Query and fragment go first, so "AK47_Gold.kxobj?v=2" is judged as "AK47_Gold.kxobj".
    const size_t query = address.find_first_of("?#");
    if (query != std::string_view::npos)
        address = address.substr(0, query);
    const size_t dot = address.rfind('.');
    const size_t slash = address.rfind('/');
    // A dot before the last slash belongs to a folder: "v1.2/readme" has no ending and is no
    // bundle.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return false;
    return EqualsIgnoringCase(address.substr(dot + 1), bmConfiger.bundleSuffix);
}

// The configured suffix has no dot, hence the extra 1: "AK47_Gold.kxobj" has 15 characters, less 5
// and 1 leaves the 9 of "AK47_Gold". A name without the suffix comes back whole.
std::string DownloadManager::stripBundleSuffix(std::string_view file) const
{
    const std::string& suffix = bmConfiger.bundleSuffix;
    if (suffix.empty() || file.find(suffix) == std::string_view::npos || file.size() < suffix.size() + 1)
        return std::string(file);
    return std::string(file.substr(0, file.size() - suffix.size() - 1));
}

bool DownloadManager::IsAcceptedBundleName(std::string_view fileName)
{
    return BundleFile::IsSafeName(fileName);
}

// Walks from the bundle up to its topmost parent and returns the chain topmost first. If A is the
// parent of B and B of C, asking for C collects B, A and returns A, B. Nothing at all means that
// the index is not loaded; an empty list means no parents or an unknown bundle.
std::optional<std::vector<std::string>> DownloadManager::getDependList(std::string_view bundleName) const
{
    if (!ConfigLoaded()) {
        engine::Log::Debug("getDependList() should be call after download manger inited");
        return std::nullopt;
    }
    std::vector<std::string> chain;
    auto it = bundleDict.find(bundleName);
    if (it == bundleDict.end()) {
        if (!acceptAny_)
            engine::Log::Warning("Cannot find parent bundle [{}], Please check your bundle config.", bundleName);
        return chain;
    }
    // Starts with the bundle itself, so a bundle that names itself as parent is caught on the
    // first step.
    std::set<std::string, std::less<>> seen{it->second.name};
    std::string parent = it->second.parent;
    while (!parent.empty()) {
        if (seen.contains(parent)) {
            // A published index whose parents run in a circle would keep the walk going for ever.
            engine::Log::Warning("bundles: the parents of [{}] come back to [{}]; the chain stops there", bundleName,
                                 parent);
            break;
        }
        auto found = bundleDict.find(parent);
        if (found == bundleDict.end()) {
            engine::Log::Warning("Cannot find parent bundle [{}], Please check your bundle config.", parent);
            break;
        }
        // Reached just for parents found in the dictionary, so each name in the chain is a key
        // there. download() relies on this when it calls at() on them.
        seen.insert(parent);
        chain.push_back(parent);
        parent = found->second.parent;
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// ---- the index --------------------------------------------------------------------------------

engine::Routine DownloadManager::LoadIndex()
{
    // Taken before the first wait. If the state is reset meanwhile, the numbers differ and the
    // routine leaves without touching the new state.
    const uint64_t generation = g_generation;
    loading_ = true;
    initRootUrl();
    // A retry after a failure keeps the source it already has.
    if (!source_)
        source_ = std::make_unique<NetworkBundleSource>(CacheRoot());
    const std::string url = formatUrl(kIndexFile);
    engine::Log::Info("Url: {}", engine::AddressForLog(url));
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    const int32_t last = store.GetInt(kVersionKey, 0);
    TransferAsk ask;
    ask.url = url;
    if (bmUrl.offlineCache) {
        ask.cacheName = std::string(kIndexFile);
        // The index is asked for under the number after the last stored one. With 7 stored it asks
        // for 8: success stores 8, failure asks again for 7 from the cache alone.
        ask.version = last + 1;
    }
    std::shared_ptr<BundleTransfer> www = source_->Start(ask);
    do {
        co_await engine::NextFrame();
        // Checked straight after resuming and before the transfer or any member is used, because
        // ResetState drops the source and clears the dictionaries.
        if (generation != g_generation)
            co_return;
        www->Poll();
    } while (!www->isDone());
    if (bmUrl.offlineCache) {
        if (!www->error().empty()) {
            engine::Log::Warning("Cannot load BMData from target url. Try load it from cache. ({})", www->error());
            ask.version = last;
            ask.cacheOnly = true;
            www = source_->Start(ask);
            do {
                co_await engine::NextFrame();
                if (generation != g_generation)
                    co_return;
                www->Poll();
            } while (!www->isDone());
        } else {
            store.SetInt(kVersionKey, last + 1);
            store.Save();
        }
    }
    std::string error = www->error();
    BundleIndexContent content;
    if (error.empty()) {
        // Refers to the transfer's own bundle pointer, which Unload empties, so the three texts
        // are taken out first. All three must be present for the index to count.
        const std::shared_ptr<ContentBundle>& index = www->assetBundle();
        const auto data = index ? index->Find("BundleData") : std::nullopt;
        const auto states = index ? index->Find("BuildStates") : std::nullopt;
        const auto config = index ? index->Find("BMConfiger") : std::nullopt;
        if (!data || !states || !config)
            error = "the index lacks one of its assets";
        else
            content.Read(*data, *states, *config, error);
    }
    www->Unload();
    // Cleared on both outcomes; after a failure Instance() starts a new attempt just when no load
    // is running.
    loading_ = false;
    if (!error.empty()) {
        engine::Log::Warning("Download BMData failed.\nError: {}", error);
        // Parked requests are left in place on failure, so a later successful attempt still serves
        // them.
        IsInitFailed = true;
        isFailToLoadOrDownloadBMData = true;
        co_return;
    }
    bundles = std::move(content.bundles);
    // If the index names a bundle twice, the dictionary keeps the later entry while the list keeps
    // both.
    for (const BundleData& bundle : bundles)
        bundleDict.insert_or_assign(bundle.name, bundle);
    bundlesLoaded = true;
    buildStates = std::move(content.buildStates);
    for (const BundleBuildState& state : buildStates)
        buildStatesDict.insert_or_assign(state.bundleName, state);
    statesLoaded = true;
    bmConfiger = content.settings;
    settingsLoaded = true;
    engine::Log::Info("bundles: index of {} bundles read", bundles.size());
    // Taken out before the loop, so the member is empty while download() runs. The addresses are
    // built now because the root was unknown when the requests were parked.
    std::vector<WWWRequest> parked = std::move(requestedBeforeInit);
    requestedBeforeInit.clear();
    for (WWWRequest& request : parked) {
        request.url = formatUrl(request.requestString);
        download(std::move(request));
    }
}

// ---- the queue --------------------------------------------------------------------------------

void DownloadManager::WWWRequest::CreatWWW(DownloadManager& manager)
{
    // On a retry the previous transfer is stopped and released before a new one takes its place.
    if (www) {
        www->Stop();
        www.reset();
    }
    // Counts starts, the first one included, so the number of retries is this less 1.
    ++triedTimes;
    TransferAsk ask;
    ask.url = url;
    ask.isBundle = bundleData.has_value() || manager.isBundleUrl(url);
    // Size and digest are checked just for files with a build state, and only those can get a
    // cache entry. With the cache switched off the entry name stays empty, which asks for none.
    if (bundleBuildState) {
        ask.check = bundleBuildState;
        if (manager.bmConfiger.useCache) {
            ask.cacheName = bundleBuildState->bundleName;
            ask.version = bundleBuildState->version;
        }
    }
    www = manager.source_->Start(ask);
}

void DownloadManager::download(WWWRequest request)
{
    // A file that is running or finished is not fetched again. Failed ones are not tested here, so
    // a new request tries them afresh; waiting ones are handled when the request is queued.
    if (processingRequest.contains(request.url) || succeedRequest.contains(request.url))
        return;
    if (isBundleUrl(request.url)) {
        const size_t slash = request.requestString.rfind('/');
        const std::string file =
            slash == std::string::npos ? request.requestString : request.requestString.substr(slash + 1);
        const std::string name = stripBundleSuffix(file);
        // A relative request must be a plain name as a whole. An absolute one is judged by its
        // last part, since the rest is address.
        const bool plain = isAbsoluteUrl(request.requestString) ? BundleFile::IsSafeName(file)
                                                                : BundleFile::IsSafeName(request.requestString);
        if (!plain || (!bundleDict.contains(name) && !acceptAny_)) {
            engine::Log::Warning("Cannot download bundle [{}]. It's not in the bundle config.", name);
            return;
        }
        // With no fixed bundle list an unknown name gets an entry of its own at version 1, so the
        // at() call below finds it.
        if (acceptAny_ && !bundleDict.contains(name)) {
            BundleData entry;
            entry.name = name;
            bundleDict.emplace(name, std::move(entry));
            BundleBuildState state;
            state.bundleName = name;
            state.version = 1;
            buildStatesDict.emplace(name, std::move(state));
        }
        // Parents missing from the running and finished maps are queued along with the bundle,
        // each at the priority the index gives it rather than the one asked for the child.
        for (const std::string& parent : getDependList(name).value_or(std::vector<std::string>{})) {
            WWWRequest up;
            up.requestString = parent + "." + bmConfiger.bundleSuffix;
            up.url = formatUrl(up.requestString);
            if (processingRequest.contains(up.url) || succeedRequest.contains(up.url))
                continue;
            up.bundleData = bundleDict.at(parent);
            up.priority = up.bundleData->priority;
            if (auto state = buildStatesDict.find(parent); state != buildStatesDict.end())
                up.bundleBuildState = state->second;
            addRequestToWaitingList(std::move(up));
        }
        request.bundleData = bundleDict.at(name);
        if (auto state = buildStatesDict.find(name); state != buildStatesDict.end())
            request.bundleBuildState = state->second;
        // -1 means that the caller named no priority: a bundle then takes the index's value and
        // any other file takes 0.
        if (request.priority == -1)
            request.priority = request.bundleData->priority;
    } else if (request.priority == -1) {
        request.priority = 0;
    }
    addRequestToWaitingList(std::move(request));
}

void DownloadManager::addRequestToWaitingList(WWWRequest request)
{
    auto same = std::find_if(waitingRequests.begin(), waitingRequests.end(),
                             [&](const WWWRequest& waiting) { return waiting.url == request.url; });
    if (same != waitingRequests.end()) {
        // Asking again at the same priority keeps the place in the list. A different one, higher
        // or lower, removes the old entry and inserts the request anew.
        if (same->priority == request.priority)
            return;
        waitingRequests.erase(same);
    }
    // Keeps the list in falling priority, with equals in order of arrival: into 5, 3, 3, 1 a new 3
    // goes just before the 1.
    auto lower = std::find_if(waitingRequests.begin(), waitingRequests.end(),
                              [&](const WWWRequest& waiting) { return waiting.priority < request.priority; });
    waitingRequests.insert(lower, std::move(request));
}

bool DownloadManager::IsWaiting(std::string_view url) const
{
    return std::any_of(waitingRequests.begin(), waitingRequests.end(),
                       [url](const WWWRequest& waiting) { return waiting.url == url; });
}

bool DownloadManager::ParentsFinished(const WWWRequest& request) const
{
    // Files without bundle data have no parents and are free to start.
    if (!request.bundleData)
        return true;
    // Each parent must be in the succeeded map; one that is merely waiting or running still holds
    // the child back.
    for (const std::string& parent : getDependList(request.bundleData->name).value_or(std::vector<std::string>{}))
        if (!succeedRequest.contains(formatUrl(parent + "." + bmConfiger.bundleSuffix)))
            return false;
    return true;
}

void DownloadManager::FrameUpdate()
{
    if (!ConfigLoaded())
        return;
    // Addresses are collected first and moved after the loop, since taking entries out of the map
    // while walking it would break the walk.
    std::vector<std::string> finished;
    std::vector<std::string> givenUp;
    for (auto& [url, request] : processingRequest) {
        if (!request.www)
            continue;
        request.www->Poll();
        if (!request.www->isDone())
            continue;
        if (!request.www->error().empty()) {
            // A file refused for its size or digest is fetched once more, never more.
            const bool refusedTwice = request.www->integrityFailed() && request.triedTimes >= 2;
            // With a retry setting of 2, failures at tries 1 and 2 start again and the one at try
            // 3 gives up. With a setting of 0 a size or digest refusal still gets its second try,
            // then refusedTwice ends it.
            const bool mayRetry = request.triedTimes - 1 < bmConfiger.downloadRetryTime ||
                                  (request.www->integrityFailed() && request.triedTimes < 2);
            if (mayRetry && !refusedTwice) {
                request.CreatWWW(*this);
            } else {
                engine::Log::Warning("Download {} failed for {} times.\nError: {}", engine::AddressForLog(url),
                                     request.triedTimes, request.www->error());
                givenUp.push_back(url);
            }
        } else {
            finished.push_back(url);
        }
    }
    // Done before new starts, so a finished file frees its slot and counts as a finished parent
    // within the same frame.
    for (const std::string& url : finished) {
        auto node = processingRequest.extract(url);
        succeedRequest.insert_or_assign(url, std::move(node.mapped()));
    }
    for (const std::string& url : givenUp) {
        auto node = processingRequest.extract(url);
        failedRequest.insert(std::move(node));
    }
    // A setting of zero or less still allows one transfer; otherwise nothing would ever start.
    const auto limit = static_cast<size_t>(std::max(1, bmConfiger.downloadThreadsCount));
    // Walking down from the end keeps the remaining indices right when an entry is erased.
    for (size_t i = waitingRequests.size(); i-- > 0;) {
        if (processingRequest.size() >= limit)
            break;
        WWWRequest& request = waitingRequests[i];
        if (!ParentsFinished(request)) {
            // A parent that was given up and is not asked for again would hold the bundle for ever.
            bool parentLost = false;
            // bundleData is set here, because ParentsFinished returns true for requests without
            // it.
            for (const std::string& parent :
                 getDependList(request.bundleData->name).value_or(std::vector<std::string>{})) {
                const std::string parentUrl = formatUrl(parent + "." + bmConfiger.bundleSuffix);
                // A failed parent that is waiting or running again may still succeed, so the child
                // keeps waiting for it.
                if (failedRequest.contains(parentUrl) && !processingRequest.contains(parentUrl) &&
                    !IsWaiting(parentUrl))
                    parentLost = true;
            }
            if (parentLost) {
                engine::Log::Warning("Download {} given up: a parent bundle failed", engine::AddressForLog(request.url));
                // Moved out before the erase, because `request` refers into the vector and would
                // no longer name this entry afterwards.
                WWWRequest lost = std::move(request);
                waitingRequests.erase(waitingRequests.begin() + static_cast<std::ptrdiff_t>(i));
                failedRequest.emplace(lost.url, std::move(lost));
            }
            // A request held back by its parents uses no slot; the loop goes on to others that can
            // start.
            continue;
        }
        WWWRequest started = std::move(request);
        waitingRequests.erase(waitingRequests.begin() + static_cast<std::ptrdiff_t>(i));
        started.CreatWWW(*this);
        // Copied before the move on the next line, which would otherwise empty the key.
        const std::string url = started.url;
        processingRequest.insert_or_assign(url, std::move(started));
    }
}

// ---- the callers' operations --------------------------------------------------------------------

engine::Routine DownloadManager::WaitDownload(std::string file, int32_t priority)
{
    // The file name is a by-value parameter, so the routine owns it across these waits. The
    // address cannot be formed until the index is read.
    while (!ConfigLoaded())
        co_await engine::NextFrame();
    WWWRequest request;
    request.requestString = file;
    request.url = formatUrl(file);
    request.priority = priority;
    const std::string url = request.url;
    download(std::move(request));
    // Ends on success, on failure and at once when download() refused the file, so callers must
    // ask GetWWW or GetError for the outcome.
    while (IsWaiting(url) || processingRequest.contains(url))
        co_await engine::NextFrame();
}

void DownloadManager::StartDownload(const std::string& file, int32_t priority)
{
    WWWRequest request;
    request.requestString = file;
    request.priority = priority;
    if (!ConfigLoaded()) {
        // Before the index is read requests are matched by the name as given; a repeat is dropped
        // and the first one's priority stands.
        const bool parked = std::any_of(requestedBeforeInit.begin(), requestedBeforeInit.end(),
                                        [&](const WWWRequest& held) { return held.requestString == file; });
        if (!parked)
            requestedBeforeInit.push_back(std::move(request));
        return;
    }
    request.url = formatUrl(file);
    download(std::move(request));
}

// Gives finished, successful downloads alone; null covers waiting, running, failed and unknown
// files alike.
std::shared_ptr<BundleTransfer> DownloadManager::GetWWW(std::string_view file)
{
    if (!ConfigLoaded())
        return nullptr;
    auto it = succeedRequest.find(formatUrl(file));
    if (it == succeedRequest.end())
        return nullptr;
    // The parents are held in memory with their own finished downloads, so their assets are
    // there before the child's are read.
    return it->second.www;
}

std::optional<std::string> DownloadManager::GetError(std::string_view file) const
{
    if (!ConfigLoaded())
        return std::nullopt;
    auto it = failedRequest.find(formatUrl(file));
    // A request given up because of a parent never had a transfer, so it has no error text to
    // return.
    if (it == failedRequest.end() || !it->second.www)
        return std::nullopt;
    return it->second.www->error();
}

// Parked requests have no address yet, so before the index is read the raw name is compared;
// afterwards a request in any stage counts, including failed ones.
bool DownloadManager::IsUrlRequested(std::string_view file) const
{
    if (!ConfigLoaded())
        return std::any_of(requestedBeforeInit.begin(), requestedBeforeInit.end(),
                           [file](const WWWRequest& held) { return held.requestString == file; });
    const std::string url = formatUrl(file);
    return IsWaiting(url) || processingRequest.contains(url) || succeedRequest.contains(url) ||
           failedRequest.contains(url);
}

bool DownloadManager::IsDownloadBundle(std::string_view file) const
{
    if (!ConfigLoaded())
        return false;
    const std::string url = formatUrl(file);
    return IsWaiting(url) || processingRequest.contains(url);
}

bool DownloadManager::IsBundleCached(std::string_view file) const
{
    if (!ConfigLoaded()) {
        engine::Log::Debug("Cannot get bundle cache state before initialization finished.");
        return false;
    }
    if (isAbsoluteUrl(file)) {
        engine::Log::Debug("BM cannot cache files downloaded by absolute url.");
        return false;
    }
    const std::string name = stripBundleSuffix(file);
    auto state = buildStatesDict.find(name);
    if (!bundleDict.contains(name) || state == buildStatesDict.end()) {
        engine::Log::Debug("BM cannot cache files out of the bundle list -> {}", name);
        return false;
    }
    // The version comes from the build states, so a file kept at an older version does not count
    // as cached.
    return source_ && source_->IsCached(name, state->second.version);
}

// Affects this file alone: parents queued on its behalf carry on, and finished or failed entries
// stay.
void DownloadManager::StopDownload(std::string_view file)
{
    if (!ConfigLoaded()) {
        std::erase_if(requestedBeforeInit, [file](const WWWRequest& held) { return held.requestString == file; });
        return;
    }
    const std::string url = formatUrl(file);
    std::erase_if(waitingRequests, [&](const WWWRequest& waiting) { return waiting.url == url; });
    if (auto it = processingRequest.find(url); it != processingRequest.end()) {
        if (it->second.www)
            it->second.www->Stop();
        processingRequest.erase(it);
    }
}

void DownloadManager::DisposeWWW(std::string_view file)
{
    // Comes first so that nothing still running can put the file back into the maps cleared below.
    StopDownload(file);
    if (!ConfigLoaded())
        return;
    const std::string url = formatUrl(file);
    for (auto* held : {&succeedRequest, &failedRequest}) {
        if (auto it = held->find(url); it != held->end()) {
            // Unload drops the transfer's share of the bundle; a caller that holds its own shared
            // pointer keeps the bundle alive.
            if (it->second.www)
                it->second.www->Unload();
            held->erase(it);
        }
    }
}

// Finished and failed entries are kept; ResetState clears those itself.
void DownloadManager::StopAll()
{
    requestedBeforeInit.clear();
    waitingRequests.clear();
    for (auto& [url, request] : processingRequest)
        if (request.www)
            request.www->Stop();
    processingRequest.clear();
}

float DownloadManager::ProgressOfBundles(const std::vector<std::string>& files, bool resumeSupport)
{
    if (!ConfigLoaded())
        return 0.0f;
    std::vector<std::string> set;
    auto add = [&set](const std::string& name) {
        // Two files can share a parent; its bytes must be counted once.
        if (std::find(set.begin(), set.end(), name) == set.end())
            set.push_back(name);
    };
    for (const std::string& file : files) {
        if (!isBundleUrl(file)) {
            engine::Log::Debug("ProgressOfBundles only accept bundle files. {} is not a bundle file.", file);
            continue;
        }
        const std::string name = stripBundleSuffix(file);
        add(name);
        for (const std::string& parent : getDependList(name).value_or(std::vector<std::string>{}))
            add(parent);
    }
    int64_t total = 0;
    int64_t done = 0;
    for (const std::string& name : set) {
        auto state = buildStatesDict.find(name);
        if (state == buildStatesDict.end()) {
            engine::Log::Debug("Cannot get progress of [{}]. It's not such bundle in bundle build states list.", name);
            continue;
        }
        // A waiting bundle adds to the total but not to the done count. For example, a
        // 4,000,000-byte bundle at 0.5 with its finished 1,000,000-byte parent gives 3,000,000 of
        // 5,000,000: "3.00MB/5.00MB" and 0.6.
        const int64_t size = std::max<int64_t>(0, state->second.size);
        total += size;
        const std::string url = formatUrl(name + "." + bmConfiger.bundleSuffix);
        if (auto running = processingRequest.find(url); running != processingRequest.end()) {
            const float share = running->second.www ? running->second.www->progress() : 0.0f;
            done += static_cast<int64_t>(share * static_cast<float>(size));
        } else if (succeedRequest.contains(url)) {
            done += size;
        }
    }
    // No known bundle, or sizes all zero: returning here avoids dividing by zero, and the detail
    // text is emptied.
    if (total == 0) {
        bundleDownloadDetail.clear();
        return 0.0f;
    }
    int64_t& stored = StoredProgress();
    // Without resume the stored count follows the done bytes. With it the count does not fall:
    // 3,000,000 stays when a restarted download reports 1,000,000.
    if (!resumeSupport || (done != total && done >= stored))
        stored = done;
    bundleDownloadDetail = fmt::format("{:.2f}MB/{:.2f}MB", static_cast<double>(stored) / 1000000.0,
                                       static_cast<double>(total) / 1000000.0);
    return static_cast<float>(static_cast<double>(stored) / static_cast<double>(total));
}

std::optional<std::vector<BundleData>> DownloadManager::BuiltBundles() const
{
    // An empty optional means that the index is not loaded, which callers can tell from an index
    // that lists nothing.
    if (!ConfigLoaded())
        return std::nullopt;
    return bundles;
}

std::optional<std::vector<BundleBuildState>> DownloadManager::BuildStates() const
{
    if (!ConfigLoaded())
        return std::nullopt;
    return buildStates;
}

// ---- the older callers' forms -------------------------------------------------------------------

engine::Routine DownloadManager::Download(std::shared_ptr<BundleRequest> request)
{
    if (!IsAcceptedBundleName(request->fileName)) {
        engine::Log::Warning("bundle name refused: {}", request->fileName);
        co_await engine::NextFrame();
        // Set on refusal too, so a caller polling the request is not left waiting; its bundle
        // simply was not set.
        request->isDone = true;
        co_return;
    }
    co_await WaitDownload(request->fileName);
    std::shared_ptr<BundleTransfer> www = GetWWW(request->fileName);
    // Filled in before isDone, so whoever sees the request done also sees its final bundle, or
    // null after a failure.
    request->bundle = www && www->error().empty() ? www->assetBundle() : nullptr;
    request->isDone = true;
}

// Counts files held in the cache, not bytes: one of four gives 0.25. An empty list counts as
// complete.
float DownloadManager::ProgressOfBundles(const std::vector<std::string>& files) const
{
    if (files.empty())
        return 1.0f;
    size_t held = 0;
    for (const std::string& name : files)
        held += IsBundleCached(name) ? 1 : 0;
    return static_cast<float>(held) / static_cast<float>(files.size());
}

// Lists the names not yet cached, separated by commas; empty when all of them are.
std::string DownloadManager::GetDownloadBundleDetail(const std::vector<std::string>& files) const
{
    std::string detail;
    for (const std::string& name : files)
        if (!IsBundleCached(name))
            detail += (detail.empty() ? "" : ", ") + name;
    return detail;
}

void DownloadManager::ResetState()
{
    // Must happen here so that an index routine suspended in a wait quits on resuming instead of
    // filling the cleared state.
    ++g_generation;
    StopAll();
    succeedRequest.clear();
    failedRequest.clear();
    bundles.clear();
    buildStates.clear();
    bundleDict.clear();
    buildStatesDict.clear();
    bmConfiger = BundleIndexSettings{};
    bundleDownloadDetail.clear();
    bundlesLoaded = statesLoaded = settingsLoaded = false;
    loading_ = false;
    scripted_ = false;
    acceptAny_ = false;
    isFailToLoadOrDownloadBMData = false;
    IsInitFailed = false;
    source_.reset();
}

void DownloadManager::Init(std::vector<std::string> bundleList, Source from)
{
    // Saved first, because ResetState empties this list through StopAll. The requests are replayed
    // once the new bundle list stands.
    std::vector<WWWRequest> parked = std::move(requestedBeforeInit);
    ResetState();
    scripted_ = true;
    source_ = std::make_unique<ScriptedBundleSource>(from ? std::move(from) : Source(&DownloadManager::FromContentFolder));
    // Set before the loop: ResetState put the settings back to their defaults, and
    // stripBundleSuffix needs the suffix to turn file names into bundle names.
    bmConfiger.bundleSuffix = "kxobj";
    downloadRootUrl = NetworkInfos::CDN_SERVER() + dynamicEventDataRootFolder;
    // An empty list does not mean no bundles: it lets download() accept any plain bundle name and
    // make its entry on demand.
    acceptAny_ = bundleList.empty();
    for (const std::string& file : bundleList) {
        const std::string name = stripBundleSuffix(file);
        BundleData entry;
        entry.name = name;
        bundles.push_back(entry);
        bundleDict.insert_or_assign(name, std::move(entry));
        BundleBuildState state;
        state.bundleName = name;
        state.version = 1;
        buildStates.push_back(state);
        buildStatesDict.insert_or_assign(name, std::move(state));
    }
    bundlesLoaded = statesLoaded = settingsLoaded = true;
    for (WWWRequest& request : parked) {
        request.url = formatUrl(request.requestString);
        download(std::move(request));
    }
}

void DownloadManager::Reset()
{
    ResetState();
}

std::shared_ptr<ContentBundle> DownloadManager::FromContentFolder(std::string_view fileName)
{
    if (!IsAcceptedBundleName(fileName))
        return nullptr;
    std::string_view name = fileName;
    // 6 is the length of ".kxobj", dot included.
    if (name.ends_with(".kxobj"))
        name.remove_suffix(6);
    // A file called just ".kxobj" would otherwise stand for the folder that holds all the bundles.
    if (name.empty())
        return nullptr;
    const std::filesystem::path folder = engine::Resources::ContentRoot() / kBundleFolder / std::string(name);
    // With the error code a file system failure counts as no such folder instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return nullptr;
    return std::make_shared<FolderBundle>(folder);
}
