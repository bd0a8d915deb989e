/*
 * Picks the folder for saved data from the request and the two environment values, without
 * touching the disk, and separately makes sure that a folder exists.
 */
#include "app/DataFolder.h"

#include <fmt/format.h>

namespace app {

bool ResolveDataFolder(const std::string& requested, const char* xdgDataHome, const char* home,
                       std::filesystem::path& out, std::string& error)
{
    if (!requested.empty()) {
        out = requested;
        return true;
    }
    // A null, empty or relative value falls through to the home folder: "data" is skipped, "/data"
    // gives /data/standpoint.
    if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute()) {
        out = std::filesystem::path(xdgDataHome) / "standpoint";
        return true;
    }
    if (home && *home) {
        out = std::filesystem::path(home) / ".local" / "share" / "standpoint";
        return true;
    }
    error = "no data folder: neither XDG_DATA_HOME nor HOME is set; give one with --data-dir";
    return false;
}

bool EnsureFolder(const std::filesystem::path& folder, std::string& error)
{
    std::error_code code;
    if (std::filesystem::is_directory(folder, code))
        return true;
    if (std::filesystem::exists(folder, code)) {
        error = fmt::format("the data folder {} exists but is not a folder", folder.string());
        return false;
    }
    // This call sets `code` afresh, so whatever the two checks above left in it does not count.
    std::filesystem::create_directories(folder, code);
    if (code) {
        error = fmt::format("cannot create the data folder {}: {}", folder.string(), code.message());
        return false;
    }
    return true;
}

} // namespace app
