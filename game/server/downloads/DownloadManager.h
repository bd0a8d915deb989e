#pragma once

// The one road of every content-bundle download (a scene component on the persistent object
// "Download Manager").
//
// On its first frame the manager fixes the bundle root (the content server's "StaticCDN/" and
// the event data folder), fetches the bundle index "BM.data" (kept in the bundle cache by a
// stored version, "BMDataVersion", so a start without network reads the index of the last start
// that had one) and becomes ready. Requests queue behind their parent bundles, by priority; at
// most `downloadThreadsCount` transfers run at once, a failed one is tried again up to
// `downloadRetryTime` times, and one whose size or SHA-256 digest is not the index's is refused and
// fetched once more only. Bundles are kept in the versioned cache on disk
// (<data folder>/BundleCache) and served from it while the index's version stands. Finished
// downloads stay in memory until disposed.
//
// Without the engine's HTTP client (a run with no network facility) bundles come from the packed
// output folder under the content root (content/CDN/StaticCDN/...), as `downloadFromOutput` asks.
// Tests may script the source and the index with `Init`.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "game/server/downloads/BundleFile.h"
#include "game/server/downloads/BundleIndex.h"
#include "game/server/downloads/BundleTransfer.h"

// One bundle request of the older callers; filled in when `Download` ends.
struct BundleRequest
{
    std::string fileName;
    bool isDone = false;
    std::shared_ptr<ContentBundle> bundle; // null when the bundle could not be had
};

class DownloadManager : public engine::Component
{
public:
    using Source = ScriptedBundleSource::Source;

    // One download.
    struct WWWRequest
    {
        std::string requestString;
        std::string url;
        int32_t triedTimes = 0;
        int32_t priority = -1;
        std::optional<BundleData> bundleData;
        std::optional<BundleBuildState> bundleBuildState;
        std::shared_ptr<BundleTransfer> www;

        // Starts (or starts again) the transfer.
        void CreatWWW(DownloadManager& manager);
    };

    DownloadManager();
    ~DownloadManager() override;

    // The manager; made on the persistent object "Download Manager" of the current world on first
    // use. When the last index load failed, the load starts again.
    static DownloadManager& Instance();

    void OnFirstFrame() override;
    void FrameUpdate() override;

    // --- the request queue
    engine::Routine WaitDownload(std::string file, int32_t priority = -1);
    void StartDownload(const std::string& file, int32_t priority = -1);
    std::shared_ptr<BundleTransfer> GetWWW(std::string_view file);
    std::optional<std::string> GetError(std::string_view file) const;
    bool IsUrlRequested(std::string_view file) const;
    bool IsDownloadBundle(std::string_view file) const;
    bool IsBundleCached(std::string_view file) const;
    void StopDownload(std::string_view file);
    void DisposeWWW(std::string_view file);
    void StopAll();
    // Byte progress over the bundles and their parents, 0 to 1; sets the detail text and
    // KSystem.downloadCDNCurrentProcess.
    float ProgressOfBundles(const std::vector<std::string>& files, bool resumeSupport);
    std::string GetDownloadBundleDetail() const { return bundleDownloadDetail; }
    bool ConfigLoaded() const { return bundlesLoaded && statesLoaded && settingsLoaded; }
    std::optional<std::vector<BundleData>> BuiltBundles() const;
    std::optional<std::vector<BundleBuildState>> BuildStates() const;

    // --- the index and addresses
    void initRootUrl();
    std::string formatUrl(std::string_view file) const;
    static bool isAbsoluteUrl(std::string_view text);
    bool isBundleUrl(std::string_view address) const;
    std::string stripBundleSuffix(std::string_view file) const;
    // The parent chain, root first; a chain that comes back to a name it passed stops there.
    std::optional<std::vector<std::string>> getDependList(std::string_view bundleName) const;
    static BuildPlatform getRuntimePlatform() { return BuildPlatform::Standalones; }
    static void SetManualUrl(std::string url);

    // The older callers' forms: a request answered when its download ends, the share of the named
    // bundles held, and the names still awaited.
    engine::Routine Download(std::shared_ptr<BundleRequest> request);
    float ProgressOfBundles(const std::vector<std::string>& files) const;
    std::string GetDownloadBundleDetail(const std::vector<std::string>& files) const;

    // Scripts the manager (tests): the index is the listed bundle files (any file when empty), each
    // at version 1, the source answers a frame later; ready at once.
    void Init(std::vector<std::string> bundleList, Source source = {});
    // Back to not ready with nothing held or queued (tests).
    void Reset();
    bool isInitialised() const { return ConfigLoaded(); }

    // Bundle file names callers may ask for: plain names only (BundleFile::IsSafeName).
    static bool IsAcceptedBundleName(std::string_view fileName);
    // A scripted source's helper: the folder "Bundles/<name without .kxobj>" under the content root.
    static std::shared_ptr<ContentBundle> FromContentFolder(std::string_view fileName);

    // The event data folder of the bundle root; an event definition may name another (plain names
    // only). Read when the index load begins.
    static inline std::string dynamicEventDataRootFolder = "EventData_v07";
    static bool SetEventDataRootFolder(std::string_view folder);
    // The key of the stored index version.
    static constexpr std::string_view kVersionKey = "BMDataVersion";

    // --- fields
    std::string bundleDownloadDetail;
    bool isFailToLoadOrDownloadBMData = false;
    std::vector<BundleData> bundles;
    std::vector<BundleBuildState> buildStates;
    BundleIndexSettings bmConfiger;
    BundleAddressSettings bmUrl;
    std::string downloadRootUrl;
    BuildPlatform curPlatform = BuildPlatform::Standalones;
    std::map<std::string, BundleData, std::less<>> bundleDict;
    std::map<std::string, BundleBuildState, std::less<>> buildStatesDict;
    std::map<std::string, WWWRequest, std::less<>> processingRequest;
    std::map<std::string, WWWRequest, std::less<>> succeedRequest;
    std::map<std::string, WWWRequest, std::less<>> failedRequest;
    std::vector<WWWRequest> waitingRequests;
    std::vector<WWWRequest> requestedBeforeInit;

    static inline std::string manualUrl;
    static inline bool IsInitFailed = false;

    IBundleSource& source() { return *source_; }

private:
    engine::Routine LoadIndex();
    void download(WWWRequest request);
    void addRequestToWaitingList(WWWRequest request);
    bool IsWaiting(std::string_view url) const;
    bool ParentsFinished(const WWWRequest& request) const;
    void ResetState();

    static inline DownloadManager* instance = nullptr;
    std::unique_ptr<IBundleSource> source_;
    bool scripted_ = false;
    bool acceptAny_ = false;
    bool loading_ = false;
    bool bundlesLoaded = false;
    bool statesLoaded = false;
    bool settingsLoaded = false;
};
