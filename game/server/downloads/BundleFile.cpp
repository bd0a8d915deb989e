/*
 * Turns bundle files into bundles held in memory and back. Parse works front to back through
 * magic, manifest length, manifest and data, and gives up at the first broken rule with a null
 * result and a reason in error. What passes becomes a MemoryBundle with its own copies of the
 * assets, so the file's bytes may go once Parse returns. IsSafeName is the name rule that the
 * index and the cache apply too.
 */
#include "game/server/downloads/BundleFile.h"

#include <cstdint>

#include <nlohmann/json.hpp>

std::optional<std::string> MemoryBundle::Find(std::string_view fileName)
{
    auto it = assets_.find(fileName);
    if (it == assets_.end())
        return std::nullopt;
    return it->second;
}

std::vector<std::string> MemoryBundle::AssetNames() const
{
    std::vector<std::string> names;
    names.reserve(assets_.size());
    // The names come out in the map's sorted order, not in the order of the file.
    for (const auto& [name, bytes] : assets_)
        names.push_back(name);
    return names;
}

bool BundleFile::IsSafeName(std::string_view name)
{
    if (name.empty() || name.size() > 128 || name == "." || name == "..")
        return false;
    for (const char c : name) {
        // Slashes, backslashes and colons fall outside the set, so a name stays a single path
        // component.
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '.' || c == '-';
        if (!plain)
            return false;
    }
    return true;
}

std::shared_ptr<MemoryBundle> BundleFile::Parse(std::string_view bytes, std::string& error)
{
    // Twelve bytes, 8 of magic and 4 of length. The size test must come first: it keeps the later
    // bytes.size() - head from wrapping around.
    const size_t head = kMagic.size() + 4;
    if (bytes.size() < head || bytes.substr(0, kMagic.size()) != kMagic) {
        error = "not a bundle file";
        return nullptr;
    }
    uint32_t length = 0;
    // The cast keeps bytes above 127 from turning negative where char is signed. The bytes 00 00
    // 01 2C give 300.
    for (size_t i = 0; i < 4; ++i)
        length = (length << 8) | static_cast<uint8_t>(bytes[kMagic.size() + i]);
    if (length > bytes.size() - head) {
        error = "manifest longer than the file";
        return nullptr;
    }
    const nlohmann::json manifest = nlohmann::json::parse(bytes.substr(head, length), nullptr, false);
    if (!manifest.is_object() || !manifest.contains("name") || !manifest["name"].is_string() ||
        !manifest.contains("assets") || !manifest["assets"].is_array()) {
        error = "unreadable manifest";
        return nullptr;
    }
    const std::string name = manifest["name"].get<std::string>();
    if (!IsSafeName(name)) {
        error = "bundle name refused";
        return nullptr;
    }
    std::string_view data = bytes.substr(head + length);
    std::map<std::string, std::string, std::less<>> assets;
    for (const nlohmann::json& entry : manifest["assets"]) {
        // Only unsigned whole numbers count as sizes; -1 or 1.5 refuses the file.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("size") ||
            !entry["size"].is_number_unsigned()) {
            error = "unreadable asset entry";
            return nullptr;
        }
        const std::string asset = entry["name"].get<std::string>();
        const uint64_t size = entry["size"].get<uint64_t>();
        if (!IsSafeName(asset)) {
            error = "asset name refused";
            return nullptr;
        }
        if (size > data.size()) {
            error = "asset " + asset + " runs past the end";
            return nullptr;
        }
        if (!assets.emplace(asset, std::string(data.substr(0, size))).second) {
            error = "asset " + asset + " twice";
            return nullptr;
        }
        // With 10 data bytes and sizes 4 and 6, data shrinks to 6 and then to 0. Sizes 4 and 5
        // would leave one byte, which the check after the loop refuses.
        data.remove_prefix(size);
    }
    if (!data.empty()) {
        error = "bytes after the last asset";
        return nullptr;
    }
    return std::make_shared<MemoryBundle>(name, std::move(assets));
}

std::string BundleFile::Write(std::string_view name, const std::vector<std::pair<std::string, std::string>>& assets)
{
    nlohmann::json manifest = {{"name", name}, {"assets", nlohmann::json::array()}};
    std::string data;
    for (const auto& [asset, bytes] : assets) {
        manifest["assets"].push_back({{"name", asset}, {"size", bytes.size()}});
        data += bytes;
    }
    const std::string text = manifest.dump();
    std::string out(kMagic);
    const auto length = static_cast<uint32_t>(text.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((length >> shift) & 0xFF));
    return out + text + data;
}
