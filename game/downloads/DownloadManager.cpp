/*
 * Resolves named content bundles from a replaceable source and keeps the ones found, so a later
 * request for the same name gets the same object. Init sets the known names and the source,
 * Download fills the cache, and the progress queries count what is both listed and cached. Names
 * are checked before they become paths, both for bundles and for the assets inside them.
 */
#include "game/downloads/DownloadManager.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"

namespace {

constexpr std::string_view kBundleEnding = ".kxobj";
constexpr std::string_view kBundleFolder = "Bundles";

// A bundle laid out as a folder: each asset a file named after it, with a text ending.
class FolderBundle : public ContentBundle
{
public:
    explicit FolderBundle(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Tries the text endings in order and returns the first file that opens, its bytes unchanged.
    std::optional<std::string> Find(std::string_view fileName) override
    {
        if (!DownloadManager::IsAcceptedBundleName(fileName))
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

} // namespace

DownloadManager& DownloadManager::Instance()
{
    static DownloadManager manager;
    return manager;
}

// Replaces the list and the source but leaves the cache alone; bundles already cached count as
// held if the new list names them. Only Reset empties the cache.
void DownloadManager::Init(std::vector<std::string> list, Source from)
{
    bundleList.clear();
    for (std::string& name : list)
        bundleList.insert(std::move(name));
    source = from ? std::move(from) : Source(&DownloadManager::FromContentFolder);
    initialised = true;
}

void DownloadManager::Reset()
{
    initialised = false;
    bundleList.clear();
    cached.clear();
    source = nullptr;
}

// Counts entries, not distinct names: for {a, a, b} with only a held the answer is 2/3.
float DownloadManager::ProgressOfBundles(const std::vector<std::string>& fileNames) const
{
    if (fileNames.empty())
        return 1.0f;
    size_t held = 0;
    for (const std::string& name : fileNames)
        held += IsBundleCached(name) ? 1 : 0;
    return static_cast<float>(held) / static_cast<float>(fileNames.size());
}

std::string DownloadManager::GetDownloadBundleDetail(const std::vector<std::string>& fileNames) const
{
    std::string detail;
    for (const std::string& name : fileNames)
        if (!IsBundleCached(name))
            detail += (detail.empty() ? "" : ", ") + name;
    return detail;
}

// Being cached is not enough. Download does not consult bundleList, so a bundle fetched without
// being listed still answers false here.
bool DownloadManager::IsBundleCached(std::string_view fileName) const
{
    return initialised && bundleList.contains(fileName) && cached.contains(fileName);
}

engine::Routine DownloadManager::Download(std::shared_ptr<BundleRequest> request)
{
    co_await engine::NextFrame();
    if (!IsAcceptedBundleName(request->fileName)) {
        engine::Log::Warning("bundle name refused: {}", request->fileName);
    } else if (auto held = cached.find(request->fileName); held != cached.end()) {
        request->bundle = held->second;
    } else {
        const Source& from = source ? source : Source(&DownloadManager::FromContentFolder);
        request->bundle = from(request->fileName);
        // Only successes are kept, so a name the source could not supply is asked for again on the
        // next request.
        if (request->bundle)
            cached.insert_or_assign(request->fileName, request->bundle);
    }
    // Set last and on every path, a refused name included; a waiter that sees it can read bundle,
    // where null means failure.
    request->isDone = true;
}

bool DownloadManager::IsAcceptedBundleName(std::string_view fileName)
{
    // Bundle names come from table rows and sprite names; they must not reach outside the
    // bundle store.
    if (fileName.empty() || fileName == "." || fileName == ".." || fileName.find("..") != std::string_view::npos)
        return false;
    for (const char c : fileName) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and be
        // refused as control characters.
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20)
            return false;
    }
    return true;
}

std::shared_ptr<ContentBundle> DownloadManager::FromContentFolder(std::string_view fileName)
{
    if (!IsAcceptedBundleName(fileName))
        return nullptr;
    std::string_view name = fileName;
    if (name.ends_with(kBundleEnding))
        name.remove_suffix(kBundleEnding.size());
    // The bare name ".kxobj" is empty by now and would otherwise resolve to the "Bundles" folder
    // itself.
    if (name.empty())
        return nullptr;
    const std::filesystem::path folder = engine::Resources::ContentRoot() / kBundleFolder / std::string(name);
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return nullptr;
    return std::make_shared<FolderBundle>(folder);
}
