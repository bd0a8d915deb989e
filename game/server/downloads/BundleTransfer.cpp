/*
 * Fetches bundles from an on-disk cache, a local folder or the network, with a scripted source
 * beside them that serves ready-made bundles. A source's Start hands back a transfer, which
 * settles in Poll through Succeed or Fail, so nothing is reported until it is polled. Fetched
 * bytes pass Accept, which holds them against the index and parses them if a bundle is wanted,
 * before they are cached or handed on. The HTTP and scripted transfers keep references to the
 * cache and the source, which must outlive them.
 */
#include "game/server/downloads/BundleTransfer.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"

namespace fs = std::filesystem;

std::string Sha256Hex(std::string_view bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The empty string returned on failure equals no digest of the index, so Mismatch then refuses
    // the bytes.
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        return {};
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i)
        hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

namespace {

std::optional<std::string> ReadWhole(const fs::path& file)
{
    // An empty file gives an empty string; nullopt is kept for a file that cannot be opened or
    // read.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

// Whether the bytes are those the index describes; the reason otherwise.
std::optional<std::string> Mismatch(std::string_view bytes, const std::optional<BundleBuildState>& check)
{
    if (!check)
        return std::nullopt;
    // A negative size, such as the default -1, is not checked. Size goes before digest because it
    // is cheap: a cut-off file is refused without hashing.
    if (check->size >= 0 && static_cast<uint64_t>(check->size) != bytes.size())
        return fmt::format("size {} is not the index's {}", bytes.size(), check->size);
    if (!check->sha256.empty() && Sha256Hex(bytes) != check->sha256)
        return std::string("digest is not the index's");
    return std::nullopt;
}

// Bytes that arrived: checked against the index, loaded as a bundle when one is asked for.
struct Arrival
{
    std::string error;
    // Set when the bytes disagree with the index, not when a bundle fails to parse.
    bool integrity = false;
    std::shared_ptr<ContentBundle> bundle;
};
Arrival Accept(std::string_view bytes, const TransferAsk& ask)
{
    Arrival arrival;
    if (auto mismatch = Mismatch(bytes, ask.check)) {
        arrival.error = "Refused: " + *mismatch;
        arrival.integrity = true;
        return arrival;
    }
    if (ask.isBundle) {
        std::string error;
        arrival.bundle = BundleFile::Parse(bytes, error);
        if (!arrival.bundle)
            arrival.error = "Refused: " + error;
    }
    return arrival;
}

// A transfer settled when it starts (from the cache or a local folder): it reports on its first poll.
class ReadyTransfer : public BundleTransfer
{
public:
    ReadyTransfer(std::string bytes, Arrival arrival) : bytes_(std::move(bytes)), arrival_(std::move(arrival)) {}
    explicit ReadyTransfer(std::string error) { arrival_.error = std::move(error); }
    void Poll() override
    {
        // Both branches below move the members out, so a second run would report emptied values.
        if (isDone())
            return;
        if (arrival_.error.empty())
            Succeed(std::move(bytes_), std::move(arrival_.bundle));
        else
            Fail(std::move(arrival_.error), arrival_.integrity);
    }

private:
    std::string bytes_;
    Arrival arrival_;
};

class HttpBundleTransfer : public BundleTransfer
{
public:
    HttpBundleTransfer(engine::HttpHandle handle, TransferAsk ask, BundleCache& cache)
        : handle_(std::move(handle)), ask_(std::move(ask)), cache_(cache)
    {
    }
    void Poll() override
    {
        // Stop empties the handle, so a stopped transfer stays silent: Poll then neither succeeds
        // nor fails it.
        if (isDone() || !handle_)
            return;
        progress_ = handle_->downloadProgress();
        if (!handle_->isDone())
            return;
        const engine::HttpHandle handle = std::move(handle_);
        if (handle->isNetworkError()) {
            Fail(handle->error());
            return;
        }
        if (handle->isHttpError()) {
            Fail(fmt::format("HTTP {}", handle->responseCode()));
            return;
        }
        std::string bytes(handle->text());
        Arrival arrival = Accept(bytes, ask_);
        if (!arrival.error.empty()) {
            Fail(std::move(arrival.error), arrival.integrity);
            return;
        }
        // Only accepted bytes get here. A failed write is logged and the transfer still succeeds.
        // The write must come before Succeed, which takes the bytes away.
        if (!ask_.cacheName.empty()) {
            std::string error;
            if (!cache_.Write(ask_.cacheName, ask_.version, bytes, error))
                engine::Log::Warning("bundle cache: {} not kept: {}", ask_.cacheName, error);
        }
        Succeed(std::move(bytes), std::move(arrival.bundle));
    }
    void Stop() override
    {
        if (handle_)
            handle_->Abort();
        handle_.reset();
    }

private:
    engine::HttpHandle handle_;
    TransferAsk ask_;
    BundleCache& cache_;
};

class ScriptedTransfer : public BundleTransfer
{
public:
    ScriptedTransfer(ScriptedBundleSource& source, TransferAsk ask) : source_(source), ask_(std::move(ask)) {}
    void Poll() override
    {
        if (isDone())
            return;
        // Asks for what follows the last slash: "bundles/Glove.kxobj" gives "Glove.kxobj", and a
        // url without a slash is used whole.
        const size_t slash = ask_.url.rfind('/');
        const std::string file = slash == std::string::npos ? ask_.url : ask_.url.substr(slash + 1);
        std::shared_ptr<ContentBundle> bundle = source_.Ask(file);
        if (!bundle) {
            Fail("Not found: " + file);
            return;
        }
        if (!ask_.cacheName.empty())
            source_.Held(ask_.cacheName);
        Succeed({}, std::move(bundle));
    }

private:
    ScriptedBundleSource& source_;
    TransferAsk ask_;
};

} // namespace

void BundleTransfer::Succeed(std::string bytes, std::shared_ptr<ContentBundle> bundle)
{
    done_ = true;
    error_.clear();
    bytes_ = std::move(bytes);
    bundle_ = std::move(bundle);
    progress_ = 1.0f;
}

void BundleTransfer::Fail(std::string error, bool integrity)
{
    done_ = true;
    // A failure carries some text even when the caller gave none, so it can be told from success
    // by its error.
    error_ = error.empty() ? std::string("Unknown error") : std::move(error);
    integrityFailed_ = integrity;
}

// ---- the cache --------------------------------------------------------------------------------

std::optional<fs::path> BundleCache::PathOf(std::string_view name, int32_t version) const
{
    // An empty root means there is no cache: lookups miss and Write reports "no cache folder".
    if (root_.empty() || !BundleFile::IsSafeName(name))
        return std::nullopt;
    const fs::path root = root_.lexically_normal();
    // Root "cache", name "Glove" and version 3 give "cache/Glove/3.kxobj". Each bundle has its own
    // folder, which Write relies on when it clears out other versions.
    fs::path file = (root / std::string(name) / fmt::format("{}.kxobj", version)).lexically_normal();
    // The name is plain, so the file stays under the root; checked all the same.
    const auto [end, unused] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    // The comparison goes by whole path components, so "cache2" does not pass for "cache".
    if (end != root.end())
        return std::nullopt;
    return file;
}

bool BundleCache::Has(std::string_view name, int32_t version) const
{
    const auto file = PathOf(name, version);
    std::error_code ec;
    // Looks only for the file; Read may still find its contents unfit and drop it.
    return file && fs::is_regular_file(*file, ec);
}

std::optional<std::string> BundleCache::Read(std::string_view name, int32_t version, const BundleBuildState* check)
{
    const auto file = PathOf(name, version);
    if (!file)
        return std::nullopt;
    std::optional<std::string> bytes = ReadWhole(*file);
    if (!bytes)
        return std::nullopt;
    std::optional<std::string> problem;
    if (check)
        problem = Mismatch(*bytes, *check);
    std::string error;
    // The parse is only a test here and its bundle is thrown away. It runs without an index record
    // too, so a cached file must be in bundle form.
    if (!problem && !BundleFile::Parse(*bytes, error))
        problem = error;
    // With the file removed the lookup counts as a miss, and NetworkBundleSource::Start goes on to
    // fetch the bundle again unless the ask is cacheOnly.
    if (problem) {
        engine::Log::Warning("bundle cache: dropped {} version {}: {}", name, version, *problem);
        std::error_code ec;
        fs::remove(*file, ec);
        return std::nullopt;
    }
    return bytes;
}

bool BundleCache::Write(std::string_view name, int32_t version, std::string_view bytes, std::string& error)
{
    const auto file = PathOf(name, version);
    if (!file) {
        error = root_.empty() ? "no cache folder" : "name refused";
        return false;
    }
    std::error_code ec;
    fs::create_directories(file->parent_path(), ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // The bytes go to a file beside the final one, which is then renamed, so the final name does
    // not show a half-written bundle. The process id keeps two processes from sharing a temporary.
    fs::path temporary = *file;
    temporary += fmt::format(".part-{}", ::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Without the flush, a full disk could go unnoticed in the stream's buffer until after the
        // check.
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temporary, ec);
            error = "the bundle could not be written";
            return false;
        }
    }
    // The stream was closed by the end of its block. The rename replaces an existing file of the
    // same version.
    fs::rename(temporary, *file, ec);
    if (ec) {
        error = ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    // Older versions of the bundle are of no more use.
    for (const fs::directory_entry& entry : fs::directory_iterator(file->parent_path(), ec)) {
        // After version 4 is written, 3.kxobj goes, as do leftover temporaries. A removal that
        // fails is passed over, since the new file is in place.
        if (entry.path() != *file)
            fs::remove(entry.path(), ec);
    }
    return true;
}

// ---- the sources --------------------------------------------------------------------------------

std::shared_ptr<BundleTransfer> NetworkBundleSource::Start(const TransferAsk& ask)
{
    if (!ask.cacheName.empty()) {
        const BundleBuildState* check = ask.check ? &*ask.check : nullptr;
        if (std::optional<std::string> bytes = cache_.Read(ask.cacheName, ask.version, check)) {
            Arrival arrival = Accept(*bytes, ask);
            return std::make_shared<ReadyTransfer>(std::move(*bytes), std::move(arrival));
        }
    }
    // Stands after the cache lookup and before both ways of fetching, so a cacheOnly ask reads
    // nothing but the cache.
    if (ask.cacheOnly)
        return std::make_shared<ReadyTransfer>(std::string("Not in the cache"));
    constexpr std::string_view kFile = "file://";
    if (ask.url.starts_with(kFile)) {
        std::optional<std::string> bytes = ReadWhole(fs::path(ask.url.substr(kFile.size())));
        if (!bytes)
            return std::make_shared<ReadyTransfer>("No such file: " + ask.url);
        Arrival arrival = Accept(*bytes, ask);
        if (arrival.error.empty() && !ask.cacheName.empty()) {
            std::string error;
            if (!cache_.Write(ask.cacheName, ask.version, *bytes, error))
                engine::Log::Warning("bundle cache: {} not kept: {}", ask.cacheName, error);
        }
        return std::make_shared<ReadyTransfer>(std::move(*bytes), std::move(arrival));
    }
    engine::HttpClient* http = engine::HttpClient::Current();
    // A fetch that cannot start also comes back as a transfer, so callers meet this error where
    // they meet the others, on polling.
    if (!http)
        return std::make_shared<ReadyTransfer>(std::string("No network client"));
    return std::make_shared<HttpBundleTransfer>(http->Send(engine::HttpRequest::Get(ask.url)), ask, cache_);
}

std::shared_ptr<BundleTransfer> ScriptedBundleSource::Start(const TransferAsk& ask)
{
    return std::make_shared<ScriptedTransfer>(*this, ask);
}

bool ScriptedBundleSource::IsCached(std::string_view name, int32_t) const
{
    // The version is ignored: a name that is held counts as cached for any version.
    return held_.contains(name);
}
