#pragma once

// The content server's bundle files (the bundle index "BM.data" and the ".kxobj" bundles that
// tools/pack_bundles.py writes), served by the peer from a folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace peer {

// The content root's CDN/ folder.
std::filesystem::path DefaultBundleFolder();

// The bytes of `/StaticCDN/<folder>/<file>` under `root`, or nothing: any other path, a piece
// that is not a plain name ([A-Za-z0-9_.-]) or a file that is not there.
std::optional<std::string> ReadBundleFile(const std::filesystem::path& root, std::string_view requestPath);

} // namespace peer
