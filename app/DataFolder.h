#pragma once

#include <filesystem>
#include <string>

namespace app {

// The folder of the player's saved data: `requested` when given, else $XDG_DATA_HOME/standpoint
// (an XDG_DATA_HOME that is not an absolute path is ignored, as the XDG rules say), else
// $HOME/.local/share/standpoint. False with `error` when there is no home to put it in.
bool ResolveDataFolder(const std::string& requested, const char* xdgDataHome, const char* home,
                       std::filesystem::path& out, std::string& error);

// Creates the folder (and its parents) when missing. False with `error` when it cannot be
// created or is not a folder.
bool EnsureFolder(const std::filesystem::path& folder, std::string& error);

} // namespace app
