#pragma once

// The per-store build settings, read from the XML resource "Version/Build":
//
//     <build>
//       <curstore>GOOGLE</curstore>
//       <store><ID>GOOGLE</ID><bundle_identifier>...</bundle_identifier> ... </store>
//       ...
//     </build>
//
// Any root element name is accepted. Every "store" element holds one child per ConfigStore field
// (split_build, low_res and aab_file may be left out); booleans are "true"/"false" in any letter
// case, numbers decimal. A caller creates a BuildConfig and loads it each time it needs the
// settings. A load always leaves a current store: when the document is missing or wrong, the
// parsing stops where it failed (what was read stays), the current store is GOOGLE's and the
// failure goes to the engine log.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <tsl/ordered_map.h>

namespace pugi {
class xml_document;
}

enum class Store : int32_t
{
    GOOGLE = 0,
    CHINA_ANYSDK = 1,
    KOREA_NIA = 2,
    KOREA_TSTORE = 3,
    AMAZON = 4,
    IOS = 5,
};

// The key of a store in the document and the map: its member name ("GOOGLE").
std::string_view StoreKey(Store store);

// One store's settings.
struct ConfigStore
{
    std::string bundleIdentifier;  // bundle_identifier: application id
    std::string bundleVersion;     // bundle_version: dotted version shown to users
    std::string bundleVersionCode; // bundle_version_code
    std::string buildName;         // apk_name
    std::string buildVersion;      // build_version: build number
    uint32_t deviceFilter = 0;     // device_filter
    bool isDebug = false;          // is_debug
    std::string timeStamp;         // time_stamp
    bool isGoldSpin = false;       // is_goldspin
    bool isRateInStore = false;    // is_rateinstore
    std::string linkRateInStore;   // linkrateinstore
    std::string idFanpapeFacebook; // idfanpapefacebook
    bool isTapjoy = false;         // is_tapjoy: offer wall enabled
    int32_t defaultLanguage = 0;   // defaultlanguage
    bool isChoiseLanguage = false; // ischoiselanguage
    int32_t splitBuild = 0;        // split_build (optional)
    int32_t isLowRes = 0;          // low_res (optional)
    int32_t isAab = 0;             // aab_file (optional)
};

class BuildConfig
{
public:
    static constexpr std::string_view DEFAULT_BUNDLE_IDENTIFER = "com.standpoint.zombieshooter";
    static constexpr std::string_view DEFAULT_BUNDLE_VERSION = "1.0.0";
    static constexpr std::string_view DEFAULT_BUNDLE_VERSION_CODE = "1";
    static constexpr std::string_view DEFAULT_BUILD_NAME = "Korvax";
    static constexpr std::string_view DEFAULT_VERSION = "000";
    static constexpr uint32_t DEFAULT_DEVICE_FILTER = 0;
    static constexpr bool DEFAULT_DEBUG = false;
    static constexpr int32_t DEFAULT_SPLIT_BUILD = 0;
    static constexpr int32_t DEFAULT_LOW_RES = 0;
    static constexpr int32_t DEFAULT_AAB = 0;
    static constexpr std::string_view DEFAULT_TIME_STAMP = "0.0";
    static constexpr std::string_view kResourcePath = "Version/Build";

    // Empty until a load runs.
    BuildConfig() = default;

    // The built-in resource "Version/Build".
    void LoadConfig();
    // A text resource in hand (nothing: missing); `resourceName` names it in the error log.
    void LoadConfig(const std::optional<std::string>& xmlText, std::string_view resourceName);
    // An XML file; a missing file gives the defaults.
    void LoadConfigFile(const std::filesystem::path& filePath);
    // The defaults: one record per store, the current one GOOGLE's.
    void InitData();
    // The text of the root's child element `fieldName`; without one, logs "Field <name> not found!"
    // and leaves `result` as it is.
    static void ReadDataField(const pugi::xml_document& xmlDoc, std::string_view fieldName, std::string& result);

    // The record of this build's store (GOOGLE's record until a load names another).
    const ConfigStore& currentConfigStore() const;
    const std::string& currentStoreKey() const { return currentKey_; }

    tsl::ordered_map<std::string, ConfigStore> dicConfigStore;

private:
    void Parse(std::string_view text, std::string_view name);
    std::string currentKey_;
};
