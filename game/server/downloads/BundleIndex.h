#pragma once

// The records of the content server's bundle index ("BM.data", itself a bundle holding the text
// assets "BundleData", "BuildStates" and "BMConfiger", each JSON named by the fields below) and
// of the built-in address settings ("Urls").

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class BuildPlatform
{
    WebPlayer = 0,
    Standalones = 1,
    IOS = 2,
    Android = 3,
    WP8 = 4,
    WebGL = 5,
    WinStoreApp = 6,
};
std::string_view BuildPlatformName(BuildPlatform platform);

struct BundleAddressSettings
{
    std::map<std::string, std::string> downloadUrls;
    std::map<std::string, std::string> outputs;
    BuildPlatform bundleTarget = BuildPlatform::Standalones;
    bool useEditorTarget = false;
    bool downloadFromOutput = false;
    bool offlineCache = false;

    // False, with nothing read, when the text is not a JSON object.
    bool Read(std::string_view json);
};

struct BundleData
{
    std::string name;
    std::vector<std::string> includs;
    std::vector<std::string> dependAssets;
    std::vector<std::string> includeGUIDs;
    std::vector<std::string> dependGUIDs;
    bool sceneBundle = false;
    int32_t priority = 0;
    std::string parent;
    std::vector<std::string> children;
};

struct BundleBuildState
{
    std::string bundleName;
    int32_t version = -1;
    uint32_t crc = 0;
    int64_t size = -1;
    int64_t changeTime = -1;
    std::optional<std::vector<std::string>> lastBuildDependencies;
    // Lower-case hex SHA-256 of the bundle file; empty: not checked.
    std::string sha256;
};

struct BundleIndexSettings
{
    bool compress = true;
    bool deterministicBundle = false;
    std::string bundleSuffix = "assetbundle";
    std::string buildOutputPath;
    bool useCache = true;
    bool useCRC = false;
    int32_t downloadThreadsCount = 1;
    int32_t downloadRetryTime = 2;
    int32_t bmVersion = 0;
};

// The three assets of an index read; entries whose names are not plain (BundleFile::IsSafeName:
// they become file names of the cache) are left out with a log line. False with `error` when an
// asset is missing or is not the JSON it should be.
struct BundleIndexContent
{
    std::vector<BundleData> bundles;
    std::vector<BundleBuildState> buildStates;
    BundleIndexSettings settings;

    bool Read(std::string_view bundleData, std::string_view buildStates, std::string_view configer,
              std::string& error);
};
