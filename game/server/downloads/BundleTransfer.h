#pragma once

// How bundle files reach the download manager: a transfer per file, polled once per frame, from
// a source. `NetworkBundleSource` fetches over the engine's HTTP client (or reads a local output
// folder for "file://" addresses) and keeps what it fetched in the versioned cache on disk;
// `ScriptedBundleSource` answers from a function a frame later, with nothing on disk.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/net/HttpOperation.h"
#include "game/server/downloads/BundleFile.h"
#include "game/server/downloads/BundleIndex.h"

// Lower-case hex SHA-256 of the bytes.
std::string Sha256Hex(std::string_view bytes);

// The bundle files kept between runs: <root>/<bundle name>/<version>.kxobj. A file is written
// beside its place first and then renamed over it, so a cut write never stands as a bundle, and
// read back only when it still parses and, where the index gives them, its size and digest hold.
class BundleCache
{
public:
    explicit BundleCache(std::filesystem::path root = {}) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }
    bool Has(std::string_view name, int32_t version) const;
    // The checked bytes of the file, or nothing (a damaged file is removed).
    std::optional<std::string> Read(std::string_view name, int32_t version, const BundleBuildState* check);
    // Keeps the bytes at that version and drops the older versions; false with `error` when the
    // folder cannot take it (the download itself still counts).
    bool Write(std::string_view name, int32_t version, std::string_view bytes, std::string& error);

private:
    // The file's place under the root; nothing for a name that is not plain.
    std::optional<std::filesystem::path> PathOf(std::string_view name, int32_t version) const;

    std::filesystem::path root_;
};

// What a transfer is asked to fetch.
struct TransferAsk
{
    std::string url;
    // The cache entry ("" for none) and its version.
    std::string cacheName;
    int32_t version = 0;
    // Only the cache may answer (the index of an earlier start, offline).
    bool cacheOnly = false;
    // The file must read as a bundle.
    bool isBundle = true;
    // Size and digest the file must have, when the index gives them.
    std::optional<BundleBuildState> check;
};

// One file on its way (the engine's download object as the manager sees it).
class BundleTransfer
{
public:
    virtual ~BundleTransfer() = default;
    // Advances the transfer; the manager calls it once per frame.
    virtual void Poll() = 0;
    // Gives it up: nothing more arrives.
    virtual void Stop() {}

    bool isDone() const { return done_; }
    // 0 to 1.
    float progress() const { return done_ && error_.empty() ? 1.0f : progress_; }
    // Empty on success.
    const std::string& error() const { return error_; }
    // The bytes arrived but their size or digest is not the index's.
    bool integrityFailed() const { return integrityFailed_; }
    // The loaded bundle (bundle files) and the raw bytes.
    const std::shared_ptr<ContentBundle>& assetBundle() const { return bundle_; }
    const std::string& text() const { return bytes_; }
    // Frees the loaded bundle (the manager's DisposeWWW).
    void Unload()
    {
        bundle_.reset();
        bytes_.clear();
    }

protected:
    void Succeed(std::string bytes, std::shared_ptr<ContentBundle> bundle);
    void Fail(std::string error, bool integrity = false);

    float progress_ = 0.0f;

private:
    bool done_ = false;
    bool integrityFailed_ = false;
    std::string error_;
    std::string bytes_;
    std::shared_ptr<ContentBundle> bundle_;
};

class IBundleSource
{
public:
    virtual ~IBundleSource() = default;
    virtual std::shared_ptr<BundleTransfer> Start(const TransferAsk& ask) = 0;
    // Whether the source can serve that cache entry without fetching.
    virtual bool IsCached(std::string_view name, int32_t version) const = 0;
};

class NetworkBundleSource : public IBundleSource
{
public:
    explicit NetworkBundleSource(std::filesystem::path cacheRoot) : cache_(std::move(cacheRoot)) {}
    std::shared_ptr<BundleTransfer> Start(const TransferAsk& ask) override;
    bool IsCached(std::string_view name, int32_t version) const override { return cache_.Has(name, version); }
    BundleCache& cache() { return cache_; }

private:
    BundleCache cache_;
};

class ScriptedBundleSource : public IBundleSource
{
public:
    // The bundle of a file name ("AK47_Gold.kxobj"), or null.
    using Source = std::function<std::shared_ptr<ContentBundle>(std::string_view fileName)>;
    explicit ScriptedBundleSource(Source source) : source_(std::move(source)) {}
    std::shared_ptr<BundleTransfer> Start(const TransferAsk& ask) override;
    bool IsCached(std::string_view name, int32_t version) const override;
    // Remembers a bundle that arrived.
    void Held(std::string name) { held_.insert(std::move(name)); }
    std::shared_ptr<ContentBundle> Ask(std::string_view fileName) const { return source_ ? source_(fileName) : nullptr; }

private:
    Source source_;
    std::set<std::string, std::less<>> held_;
};
