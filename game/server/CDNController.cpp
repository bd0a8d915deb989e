/*
 * Keeps a disk cache of pictures fetched from a content server and puts them in place of textures
 * on the renderers in the world. Downloading a pack compares the server's list of names and
 * version times with the cached files and fetches those that differ. Updating textures is a
 * separate pass that reads just the disk, so newly fetched pictures show after the next pass.
 * CachedFile names the files for both. The server address is set on the first frame and must be
 * there before a pack is asked for.
 */
#include "game/server/CDNController.h"

#include <charconv>
#include <chrono>
#include <fstream>
#include <set>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/time/DateTime.h"
#include "game/server/NetworkInfos.h"
#include "game/server/SafeName.h"

SP_REGISTER_COMPONENT(CDNController, "CDNController");

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCachedEnding = "@kx1.png";
// Textures whose name does not start with this are left alone by the texture pass.
constexpr std::string_view kReplaceableMark = "CDN@";

// Carriage returns count as blanks because ReadRecords splits at '\n' alone; otherwise a line
// ending in "\r\n" would leave a '\r' on the version time, and the row would be dropped as no
// number.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The version time (seconds from 0001-01-01 UTC) as the file system's time.
fs::file_time_type VersionTime(int64_t seconds)
{
    // Takes off the seconds between year 1 and 1970, so a list time of 62135596860 becomes 60
    // seconds after the Unix epoch.
    const int64_t unixSeconds = seconds - engine::DateTime::UnixEpochTicks / engine::TimeSpan::TicksPerSecond;
    const std::chrono::sys_seconds system{std::chrono::seconds(unixSeconds)};
    return std::chrono::file_clock::from_sys(system);
}

// Gives null when there is no HTTP client; Failed counts that as a failure and ErrorOf words it as
// "no connection", so callers need no case of their own beyond not waiting on null.
engine::HttpHandle Fetch(const std::string& url)
{
    engine::HttpClient* http = engine::HttpClient::Current();
    return http ? http->Send(engine::HttpRequest::Get(url)) : nullptr;
}

bool Failed(const engine::HttpHandle& request)
{
    return !request || request->isNetworkError() || request->isHttpError();
}

// Meant for a request that Failed has refused: without a network error it prints the response
// code, whatever it is.
std::string ErrorOf(const engine::HttpHandle& request)
{
    if (!request)
        return "no connection";
    return request->isNetworkError() ? request->error() : fmt::format("HTTP {}", request->responseCode());
}

// The last part of a resource path: the texture's name.
std::string_view TextureName(std::string_view path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

void CDNController::OnCreated()
{
    engine::DontDestroyOnLoad(gameObject());
    textureUpdating = false;
    packDownloading.clear();
}

void CDNController::OnFirstFrame()
{
    // A setting, or the content server's folder KX1: never a fixed address of its own.
    serverUrl = !NetworkInfos::TEXTURE_SERVER.empty() ? NetworkInfos::TEXTURE_SERVER : NetworkInfos::CdnRoot() + "KX1/";
    // File names are appended directly to the address, so it has to end in a slash. An empty
    // address stays empty.
    if (!serverUrl.empty() && serverUrl.back() != '/')
        serverUrl += '/';
}

// Checks a copy in which each '@' has become '_', so "CDN@shop" is tested as "CDN_shop". A name
// that is just "@" or "_" is refused, as is one with two '@' in a row.
bool CDNController::IsSafeFileName(std::string_view name)
{
    // The replaceable pictures' names carry an "@" ("CDN@..."), harmless in a file name; every
    // other character follows the common rule.
    std::string plain(name);
    for (char& c : plain)
        if (c == '@')
            c = '_';
    return IsSafeNamePart(plain) && plain != "_" && name.find("@@") == std::string_view::npos;
}

// The one way from a picture's name to a path on disk. Names from the server's list and from
// materials both pass the name check here before a file is touched; nullopt means a refused name
// or no data folder.
std::optional<fs::path> CDNController::CachedFile(std::string_view name)
{
    const std::string& folder = engine::Device::Current().persistentDataPath;
    if (folder.empty() || !IsSafeFileName(name))
        return std::nullopt;
    return fs::path(folder) / (std::string(name) + std::string(kCachedEnding));
}

// Reads "name,value" lines in order and keeps repeated names. A line must have exactly one comma
// and a first field that is not blank; the second may be empty. "shop, 12" gives "shop" and "12",
// while "a,b,c" is skipped.
std::vector<std::pair<std::string, std::string>> CDNController::ReadRecords(std::string_view text)
{
    std::vector<std::pair<std::string, std::string>> rows;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos || line.find(',', comma + 1) != std::string_view::npos)
            continue;
        const std::string_view first = Trim(line.substr(0, comma));
        const std::string_view second = Trim(line.substr(comma + 1));
        if (!first.empty())
            rows.emplace_back(std::string(first), std::string(second));
    }
    return rows;
}

// Cuts as many characters as root has without comparing them, so path should begin with root. With
// root "Assets/" the path "Assets/UI/big icon.png" becomes "UI_big_icon". A dot in first place is
// not taken as the start of an ending.
std::string CDNController::GetResourceName(std::string path, std::string_view root)
{
    if (!root.empty() && path.size() >= root.size())
        path.erase(0, root.size());
    const std::size_t dot = path.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        path.erase(dot);
    for (char& c : path)
        if (c == '/' || c == ' ')
            c = '_';
    return path;
}

void CDNController::LoadInfos()
{
    // The last argument turns exceptions off: malformed text leaves a discarded JSON value in
    // jsonInfo instead of throwing.
    if (buildInfo)
        jsonInfo = nlohmann::json::parse(*buildInfo, nullptr, false);
}

void CDNController::downloadPack(const std::string& pack)
{
    if (packDownloading.contains(pack))
        return;
    // The entry is made before the routine starts, since its presence is what turns away a second
    // call for the same pack.
    packDownloading[pack] = 0.0f;
    StartRoutine(DownloadPackRoutine(pack));
}

// A pack with no entry reads as 1, whether it is finished, was given up or was never asked for; a
// full value alone does not prove that its files are on disk.
float CDNController::getDownloadingProgress(const std::string& pack) const
{
    auto it = packDownloading.find(pack);
    return it == packDownloading.end() ? 1.0f : it->second;
}

void CDNController::updateTextures()
{
    if (!textureUpdating)
        StartRoutine(UpdateTexturesRoutine());
}

// The pack name is taken by value because the routine runs on over later frames, when the caller's
// string may be gone.
engine::Routine CDNController::DownloadPackRoutine(std::string pack)
{
    // The table of which file belongs to which pack is read once and kept for later packs, even if
    // it came out empty.
    if (!packInfo) {
        packInfo.emplace();
        if (std::optional<std::string> table = engine::Resources::LoadText("Config/CDN"))
            for (auto& [name, owner] : ReadRecords(*table))
                packInfo->push_back({std::move(name), std::move(owner)});
    }
    // The server's list is kept after the first success. A failure leaves it unset, so the next
    // pack asks for it again.
    if (!data) {
        engine::HttpHandle list = Fetch(serverUrl + "data.txt");
        if (list && !list->isDone())
            co_await engine::WaitFor(list);
        if (Failed(list)) {
            engine::Log::Warning("version file error : {}", ErrorOf(list));
        } else {
            data.emplace();
            for (auto& [name, time] : ReadRecords(list->text())) {
                int64_t seconds = 0;
                const auto [end, error] = std::from_chars(time.data(), time.data() + time.size(), seconds);
                // A time that is not wholly a number, or is negative, drops the row, and that file
                // is then not fetched.
                if (error != std::errc() || end != time.data() + time.size() || seconds < 0)
                    continue;
                data->push_back({std::move(name), seconds});
            }
        }
    }
    // As a set, a file listed twice for the pack counts once in the total that progress is
    // measured against.
    std::set<std::string, std::less<>> files;
    for (const CDNPackInfo& row : *packInfo)
        if (row.pack == pack)
            files.insert(row.name);
    if (!data) {
        // Without a list there is nothing to compare; removing the entry lets the pack be asked
        // for again.
        packDownloading.erase(pack);
        co_return;
    }
    int32_t handled = 0;
    for (const CDNData& row : *data) {
        if (!files.contains(row.name))
            continue;
        // Counts refused, current and failed files too, so a file that cannot be fetched does not
        // hold up the progress.
        ++handled;
        const std::optional<fs::path> cached = CachedFile(row.name);
        if (!cached) {
            // A name that cannot be a file name is refused before anything is asked for it.
            engine::Log::Warning("Download error : refused file name \"{}\"", row.name);
        } else {
            const fs::file_time_type version = VersionTime(row.time);
            std::error_code error;
            // The times must be equal, so a cached file that is newer than the listed version is
            // fetched again as well. With the error code argument a file system failure does not
            // throw.
            const bool current = fs::exists(*cached, error) && fs::last_write_time(*cached, error) == version;
            if (!current) {
                engine::HttpHandle picture = Fetch(serverUrl + row.name + ".png");
                if (picture && !picture->isDone())
                    co_await engine::WaitFor(picture);
                if (Failed(picture)) {
                    engine::Log::Warning("Download error : {}", ErrorOf(picture));
                } else {
                    std::ofstream out(*cached, std::ios::binary | std::ios::trunc);
                    out.write(reinterpret_cast<const char*>(picture->bytes().data()),
                              static_cast<std::streamsize>(picture->bytes().size()));
                    out.close();
                    // Tested after close so that a failure while flushing the last bytes is
                    // noticed too.
                    if (out) {
                        // The listed version becomes the file's own time, which is the mark the
                        // check above looks for. Left at the time of writing, the file would be
                        // fetched again on the next download.
                        fs::last_write_time(*cached, version, error);
                        ++filesFetched;
                    } else {
                        engine::Log::Warning("Download error : cannot write {}", cached->filename().string());
                    }
                }
                co_await engine::NextFrame();
            }
        }
        // The divisor is not zero, as a row gets this far only if its name is in files. One of
        // four files handled gives 0.25.
        packDownloading[pack] = static_cast<float>(handled) / static_cast<float>(files.size());
    }
    packDownloading.erase(pack);
}

engine::Routine CDNController::UpdateTexturesRoutine()
{
    textureUpdating = true;
    std::vector<std::pair<engine::Renderer*, std::string>> slots;
    // seen filters repeats while textures keeps the order of discovery, so a picture shared by
    // many renderers is looked up on disk once.
    std::set<std::string, std::less<>> seen;
    std::vector<std::string> textures;
    for (engine::Renderer* renderer : engine::FindObjectsOfType<engine::Renderer>(true)) {
        const std::shared_ptr<const engine::Material> material = renderer->sharedMaterial();
        if (!material)
            continue;
        for (const std::string& property : TextureProperties) {
            if (!material->HasTexture(property))
                continue;
            const std::string& path = material->GetTexture(property);
            if (path.empty())
                continue;
            slots.emplace_back(renderer, property);
            if (seen.insert(path).second)
                textures.push_back(path);
        }
    }
    for (const std::string& path : textures) {
        const std::string_view name = TextureName(path);
        if (name.starts_with(kReplaceableMark)) {
            const std::optional<fs::path> cached = CachedFile(name);
            std::error_code error;
            if (cached && fs::exists(*cached, error)) {
                for (auto& [renderer, property] : slots) {
                    const std::shared_ptr<const engine::Material> shared = renderer->sharedMaterial();
                    // Frames have passed since the slots were collected, so the path is read again
                    // and a slot that now shows another texture is left as it is. The change is
                    // made through material(), not on the shared one.
                    if (shared && shared->GetTexture(property) == path)
                        if (engine::Material* own = renderer->material())
                            own->SetTexture(property, cached->string());
                }
            } else {
                engine::Log::Info("file doens't cached => {}", name);
            }
        }
        // One texture per frame, replaced or not, spreads the disk checks over time.
        co_await engine::NextFrame();
    }
    textureUpdating = false;
}
