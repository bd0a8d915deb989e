#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"
#include "game/core/SingletonMono.h"

// Downloads named packs of texture pictures from the texture server into the device's data folder
// (each cached file stamped with the server's version time, so an unchanged file is not fetched
// again) and later swaps them into the textures in use whose names mark them replaceable ("CDN@").
// Every name that becomes a file name (from the pack table, the server's file list or a texture)
// is checked: only letters, digits, "_", ".", "-" and the "@" the replaceable names carry, never a
// name of dots alone, and the file is
// opened by its path under the data folder, never through an address built from a reply.
class CDNController : public SingletonMono<CDNController>
{
public:
    struct CDNPackInfo
    {
        std::string name; // file name without extension
        std::string pack;
    };
    struct CDNData
    {
        std::string name;
        int64_t time = 0; // version time, whole seconds from 0001-01-01 00:00 (UTC)
    };

    void OnCreated() override;
    void OnFirstFrame() override;

    // Starts the pack's download unless it is already downloading.
    void downloadPack(const std::string& pack);
    // The pack's progress (0 to 1) while it downloads; 1 otherwise.
    float getDownloadingProgress(const std::string& pack) const;
    bool isDownloading() const { return !packDownloading.empty(); }
    void updateTextures();
    bool isUpdating() const { return textureUpdating; }
    void LoadInfos();
    static std::string GetResourceName(std::string path, std::string_view root);

    // A name that may become a file name: [A-Za-z0-9_.@-]+, not "." or "..".
    static bool IsSafeFileName(std::string_view name);
    // The cached file of a picture: the data folder, the name and "@kx1.png"; none for an unsafe
    // name or while the data folder is unknown.
    static std::optional<std::filesystem::path> CachedFile(std::string_view name);
    // Two fields per row, separated by a comma (blanks around them dropped); rows that are not two
    // fields are skipped.
    static std::vector<std::pair<std::string, std::string>> ReadRecords(std::string_view text);

    std::string serverUrl;
    std::optional<std::string> buildInfo;
    nlohmann::json jsonInfo;
    bool textureUpdating = false;
    std::optional<std::vector<CDNPackInfo>> packInfo;
    std::optional<std::vector<CDNData>> data;
    std::map<std::string, float> packDownloading;
    static inline const std::array<std::string, 2> TextureProperties = {"_MainTex", "_BumpMap"};

    // Files fetched and written, for the developer's look and tests.
    int32_t filesFetched = 0;

private:
    engine::Routine DownloadPackRoutine(std::string pack);
    engine::Routine UpdateTexturesRoutine();
};
