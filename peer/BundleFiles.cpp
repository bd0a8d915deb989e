/*
 * Turns a request path into a file below a root folder and reads it whole, giving an empty
 * optional at the first check that fails.
 */
#include "peer/BundleFiles.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/resources/Resources.h"
#include "game/server/downloads/BundleFile.h"

namespace peer {

std::filesystem::path DefaultBundleFolder()
{
    return engine::Resources::ContentRoot() / "CDN";
}

std::optional<std::string> ReadBundleFile(const std::filesystem::path& root, std::string_view requestPath)
{
    constexpr std::string_view kPrefix = "/StaticCDN/";
    if (root.empty() || !requestPath.starts_with(kPrefix))
        return std::nullopt;
    std::string_view rest = requestPath.substr(kPrefix.size());
    // Only the first slash splits: "/StaticCDN/12/BM.data" gives folder "12" and file "BM.data".
    // Further slashes stay in the file part, for the name check to judge.
    const size_t slash = rest.find('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    const std::string_view folder = rest.substr(0, slash);
    const std::string_view file = rest.substr(slash + 1);
    if (!BundleFile::IsSafeName(folder) || !BundleFile::IsSafeName(file))
        return std::nullopt;
    const std::filesystem::path path = root / "StaticCDN" / std::string(folder) / std::string(file);
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace peer
