#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The analytics names of the network verdict.
enum class DNANetworkStatus
{
    ONLINE = 0,
    OFFLINE = 1,
};
inline std::string_view DNANetworkStatusName(DNANetworkStatus status)
{
    return status == DNANetworkStatus::ONLINE ? "ONLINE" : "OFFLINE";
}

// Where the game's servers are and the content server's file names. The hosts, ports and keys are
// settings (content/Server/GameServer.json, replaced by the program with the embedded peer's
// addresses or --server), never constants of the code.
struct NetworkInfos
{
    // --- settings
    static inline std::string SERVER_LOGIC_DOMAIN_FINAL = "127.0.0.1";
    static inline std::string SERVER_LOGIC_PORT_FINAL = "8000";
    // The feedback mail's receiver: the game server's host, its own port.
    static inline std::string SERVER_MAIL_DOMAIN_FINAL = "127.0.0.1";
    static inline std::string SERVER_MAIL_PORT_FINAL = "8001";
    // The content server's host, with its port when it has one ("cdn.example.com", "127.0.0.1:8000").
    static inline std::string CDN_HOST = "127.0.0.1:8000";
    static inline std::string APPLICATION_ID = "com.standpoint.zombieshooter";
    // The URL shortener's host, API key and the page it shortens (nothing calls it; empty: off).
    static inline std::string URL_SHORTENER_HOST;
    static inline std::string URL_SHORTENER_KEY;
    static inline std::string URL_SHORTENER_PAGE;
    // The public time service's root ("https://host[:port]") and its key (12 upper-case letters and
    // digits); the service answers "/v2/get-time-zone". Empty: no fallback for the server time.
    static inline std::string DATETIME_3RDPARTY_WEBSERVICE;
    static inline std::string DATETIME_3RDPARTY_KEY = "STANDPOINT01";
    // The texture server's root, ending with "/"; empty: the content server's folder KX1.
    static inline std::string TEXTURE_SERVER;
    // --- end settings

    // Root of the static content server: "https://" + host + "/StaticCDN/".
    static std::string CDN_SERVER() { return "https://" + CDN_HOST + "/StaticCDN/"; }
    // The status file at the root of the content-server host.
    static std::string CHECKING_ONLINE_INTERNET() { return "https://" + CDN_HOST + "/kxstatus.kxobj"; }
    static std::string STORE_URL() { return "market://details?id=" + APPLICATION_ID; }
    static std::string GETSOCIAL_AVATAR_DEFAULT()
    {
        return "https://" + CDN_HOST + "/CDNImages/AvatarAndIcons/gameIcon.png";
    }

    static constexpr std::string_view STATUS_FILE = "kxstatus.kxobj";
    static constexpr std::string_view EVENT_ROOT_FOLDER = "EventData";
    static constexpr std::string_view CDN_FILE_FIRST_BUNDLE = "FirstBundle.kxobj";
    static constexpr std::string_view CDN_FILE_EVENT_BUNDLE = "EventBundles.kxobj";
    static constexpr std::string_view CDN_FILE_EVENTMULTI_BUNDLE = "EventMultiBundles.kxobj";
    static constexpr std::string_view CDN_FILE_EVENTMASTER_CONFIGS_BUNDLE = "EventMasterConfig.kxobj";
    static constexpr std::string_view CDN_FILE_GAME_CONST = "gameConst_v2";
    static constexpr std::string_view CDN_FILE_POPUP_IMAGE = "PopupImage.kxobj";
    static constexpr std::string_view OBJ_FILE_EXTENSION = ".kxobj";
    static constexpr std::string_view FILE_LOG_TRACKING_CONTROLLER = "dnaController.kxctrl";
    static constexpr std::string_view CDN_DATA_BUNDLE_ROOT_FOLDER = "BundleData";
    static constexpr std::string_view CDN_WEAPONS_BUNDLE_OUTPUT_FOLDER = "Weapons";
    static constexpr std::string_view CDN_MAP_BUNDLE_OUTPUT_FOLDER = "Maps";
    static constexpr std::string_view CDN_EVENT_BUNDLE_OUTPUT_FOLDER = "EventData_v07";

    // Reads the settings from the text of content/Server/GameServer.json (the hash key included);
    // false, with nothing changed, when the text is not that file's form.
    static bool LoadSettings(std::string_view json);
    // The game server as one address ("https://host:port"): sets the logic host and port and the
    // content host from it, the mail host and the time service's stand-in (served by the same peer); false, with
    // nothing changed, when it is not an https address with a host.
    static bool PointAt(std::string_view serverUrl, std::string_view mailPort);
    // The addresses the engine may contact for the game's servers.
    static std::string LogicRoot();
    static std::string MailRoot();
    static std::string CdnRoot();
};
