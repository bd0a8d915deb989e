#pragma once

// The content-bundle layer as the game reaches it. There is no content delivery network on
// this build: bundles are resolved from a local source (by default folders under "Bundles/" of
// the content root, one per bundle; tests install a source of their own). A request still
// completes on a later frame, as a download would, so callers are written for waiting.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"

// A loaded bundle answers its text assets by file name.
using ContentBundle = engine::IResourceProvider;

// One bundle request; filled in when the download routine ends.
struct BundleRequest
{
    std::string fileName;
    bool isDone = false;
    std::shared_ptr<ContentBundle> bundle; // null when the bundle could not be had
};

class DownloadManager
{
public:
    // The bundle of that file name ("SkinAK47Gold.kxobj"), or null when the source has none.
    using Source = std::function<std::shared_ptr<ContentBundle>(std::string_view fileName)>;

    static DownloadManager& Instance();

    // Starts the bundle layer with the bundles it knows and where they come from (no source:
    // the content folders).
    void Init(std::vector<std::string> bundleList, Source source = {});
    // Back to not started, nothing cached (tests).
    void Reset();
    bool isInitialised() const { return initialised; }

    // The named bundle is in the bundle list and already held; false before Init.
    bool IsBundleCached(std::string_view fileName) const;
    // The share of the named bundles already held, 0 to 1 (1 when none is named): the skin views'
    // download indicators fill with it.
    float ProgressOfBundles(const std::vector<std::string>& fileNames) const;
    // The line under a download indicator: the names still awaited, or empty.
    std::string GetDownloadBundleDetail(const std::vector<std::string>& fileNames) const;

    // Waits a frame, then answers the request from the held bundles or the source.
    engine::Routine Download(std::shared_ptr<BundleRequest> request);

    // Bundle file names that can be asked for: no folders, no "..", no control characters.
    static bool IsAcceptedBundleName(std::string_view fileName);
    // The default source: the folder "Bundles/<name without .kxobj>" under the content root.
    static std::shared_ptr<ContentBundle> FromContentFolder(std::string_view fileName);

private:
    bool initialised = false;
    std::set<std::string, std::less<>> bundleList;
    std::map<std::string, std::shared_ptr<ContentBundle>, std::less<>> cached;
    Source source;
};
