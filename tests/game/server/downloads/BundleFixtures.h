#pragma once

// A content server's folder written by the test: bundle files of the game's own form and the
// index "BM.data" with each file's size and SHA-256 digest, as tools/pack_bundles.py writes them.

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/server/downloads/BundleFile.h"
#include "game/server/downloads/BundleTransfer.h"

struct PackedFolder
{
    // <root>/StaticCDN/EventData_v07 holds the files.
    std::filesystem::path root;
    nlohmann::json bundles = nlohmann::json::array();
    nlohmann::json states = nlohmann::json::array();
    nlohmann::json settings = {{"bundleSuffix", "kxobj"}, {"downloadRetryTime", 2}, {"downloadThreadsCount", 1}};

    std::filesystem::path Folder() const { return root / "StaticCDN" / "EventData_v07"; }

    static void WriteFile(const std::filesystem::path& file, const std::string& bytes)
    {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    // Writes the bundle and lists it; `digestOf` (when given) is what the index claims instead.
    std::string Put(const std::string& name, std::vector<std::pair<std::string, std::string>> assets,
                    const std::string& parent = "", int version = 3, const std::string& digestOf = "")
    {
        const std::string bytes = BundleFile::Write(name, assets);
        WriteFile(Folder() / (name + ".kxobj"), bytes);
        bundles.push_back({{"name", name}, {"parent", parent}, {"priority", 0}});
        states.push_back({{"bundleName", name},
                          {"version", version},
                          {"size", static_cast<int64_t>(digestOf.empty() ? bytes.size() : digestOf.size())},
                          {"sha256", Sha256Hex(digestOf.empty() ? bytes : digestOf)}});
        return bytes;
    }

    void WriteIndex() const
    {
        WriteFile(Folder() / "BM.data",
                  BundleFile::Write("BM", {{"BundleData", bundles.dump()},
                                           {"BuildStates", states.dump()},
                                           {"BMConfiger", settings.dump()}}));
    }
};
