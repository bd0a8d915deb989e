#include "game/core/KSystem.h"

#include "DeveloperBuild.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/Scene.h"
#include "engine/device/DeviceSettings.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/CDebug.h"
#include "game/core/DataPlayerDefault.h"
#include "game/core/KUtil.h"
#include "game/core/LoadingManager.h"
#include "game/data/BuildConfig.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigQuestMission.h"
#include "game/dev/FastLogin.h"
#include "game/enemies/AnimationLoader.h"
#include "game/offers/RecommendPackMng.h"
#include "game/player/PlayerController.h"
#include "game/profile/KSystemSaveKeys.h"
#include "game/profile/PlayerDefaults.h"
#include "game/profile/ProfileSave.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/server/KClient.h"
#include "game/server/ServerProfileCopy.h"
#include "game/services/AdsManager.h"
#include "game/services/AutoDetectCountry.h"
#include "game/services/FacebookEventManager.h"
#include "game/services/GPGSHelper.h"
#include "game/services/GPGSManager.h"
#include "game/services/LocalNotificationManager.h"
#include "game/tutorial/AutoPlay.h"

const char* GameStateName(GameState state)
{
    switch (state) {
    case GameState::GAME_STATE_NONE:
        return "GAME_STATE_NONE";
    case GameState::GAME_STATE_SPLASH:
        return "GAME_STATE_SPLASH";
    case GameState::GAME_STATE_CHECK_REQUIREMENT:
        return "GAME_STATE_CHECK_REQUIREMENT";
    case GameState::GAME_STATE_CHECK_SAVEGAME:
        return "GAME_STATE_CHECK_SAVEGAME";
    case GameState::GAME_STATE_LOADING_MAP:
        return "GAME_STATE_LOADING_MAP";
    case GameState::GAME_STATE_MAP:
        return "GAME_STATE_MAP";
    case GameState::GAME_STATE_LOADING_SENCE:
        return "GAME_STATE_LOADING_SENCE";
    case GameState::GAME_STATE_FASTLOGIN:
        return "GAME_STATE_FASTLOGIN";
    case GameState::GAME_STATE_ACTION_PHRASE:
        return "GAME_STATE_ACTION_PHRASE";
    case GameState::GAME_STATE_IGM:
        return "GAME_STATE_IGM";
    case GameState::GAME_STATE_DOWNLOAD_CDN:
        return "GAME_STATE_DOWNLOAD_CDN";
    }
    return "GAME_STATE_UNKNOWN";
}

const char* SceneIDName(SceneID id)
{
    static constexpr const char* kNames[] = {
        "Map",     "Splash",   "Hospital",  "Bridge",          "Prison", "Subway_Station", "City_Corner", "Slum",
        "ARMap01", "RailRoad", "ChinaTown", "ChinaTownView_2", "Biolab", "Harbour",        "End"};
    const int index = static_cast<int>(id);
    return index >= 0 && index < 15 ? kNames[index] : "Unknown";
}

namespace {
// The shared random source is seeded from the run's seed, in place of the clock's low bits.
constexpr uint64_t kRandomSalt = 0x4B53'5953'0001ull;
} // namespace

KSystem::KSystem() : random(engine::RunSeed(kRandomSalt) & 0xFFFF), gPGSManager(std::make_unique<GPGSManager>())
{
    // What the splash menu's buttons send.
    RegisterMessage<KSystem>("SuperMenuPlay", &KSystem::SuperMenuPlay);
    RegisterMessage<KSystem>("ChooseLangClick", &KSystem::ChooseLangClick);
    RegisterMessage("LoadFromCloud", [this](const engine::MessageArg&) { LoadFromCloud(*this); });
    RegisterMessage("SaveToCloud", [this](const engine::MessageArg&) { SaveToCloud(*this); });
    for (int32_t i = 0; i < 16; ++i)
        RegisterMessage("LangClick" + std::to_string(i), [this, i](const engine::MessageArg&) { LangClickIndex(i); });
}

KSystem::~KSystem() = default;

// ---- creation -------------------------------------------------------------------------------

// The loading manager of the splash scene. The creation step runs while that scene is being
// built, before it counts as loaded, so its own objects are searched first; one is made only
// when neither the scene nor the loaded scenes hold one.
LoadingManager* KSystem::FindLoadingManager() const
{
    if (engine::Scene* own = gameObject()->scene()) {
        for (engine::GameObject* root : own->GetRootGameObjects()) {
            if (LoadingManager* found = root->GetComponentInChildren<LoadingManager>(true))
                return found;
        }
    }
    return LoadingManager::instance();
}

void KSystem::OnCreated()
{
    after_initscene = true;
    // The developer tools live only in developer builds; nothing may leave them on in another.
    if constexpr (kDeveloperTools) {
        if (DeveloperOptions::useCheat)
            isUseCheat = true;
    } else {
        isUseCheat = false;
        isAccountAllowCheat = false;
    }
    if (DeltaDNATrackingManager* dna = deltaDNATrackingManager.Get())
        dna->Init();
    paymentStore = ePaymentStore::GoogleStore;
    CheckSystemInfo();
    gameCurState(GameState::GAME_STATE_SPLASH);
    gameNextState = GameState::GAME_STATE_SPLASH;
    curBoostItemUsed.fill(false);
    InitDataPlayerDefault();

    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    if (isLoadData) {
        isDataLoadOK = LoadGameLocal();
        // A new player's profile lives only in memory until it is first written: until then
        // every start finds no "SessionId" and is a first start again, intro film included. The
        // new profile counts as a change, so the first guarded save (the first trip to the
        // background at the latest) registers the player.
        if (!store.HasKey("SessionId"))
            isGameResourceChanged = true;
        if (userData.sessionId == 0 && userData.newUserVersion == 0) {
            userData.newUserVersion = DataPlayerDefault::CUR_NEW_USER_VERSION;
            store.SetInt("NewUserVersion", userData.newUserVersion);
        }
        if (userData.firstStartTime == 0) {
            int64_t now = engine::Clock::Now().Ticks();
            // An existing player without the stamp is dated back so the challenge mode, which
            // opens some days after the first start, is not locked away from them again.
            if (userData.sessionId != 0)
                now -= static_cast<int64_t>(DataPlayerDefault::CHALLENGEMODE_UNLOCK_NUMOFDAY) *
                       engine::TimeSpan::TicksPerDay;
            userData.firstStartTime = now;
            store.SetString("FirstStartTime", std::to_string(now));
        }
    } else {
        isDataLoadOK = true;
        userData.newUserVersion = DataPlayerDefault::CUR_NEW_USER_VERSION;
    }

    // The rank-up popup announces only what opens in this run.
    gunsToAnnounce.clear();
    animLoader = std::make_unique<AnimationLoader>();

    if (LoadingManager* loading = FindLoadingManager()) {
        loadingStartSub_ = loading->LoadingSceneStart.Subscribe([this] {
            if (TrackingManager* tracking = trackingManager.Get())
                tracking->StartSceneLoading();
        });
        loadingEndSub_ = loading->LoadingSceneEnd.Subscribe([this] { EndSceneLoading(); });
    }

    realTimeStartPlayingGame = engine::Time::realtimeSinceStartup();
    playingSession += 1;
}

void KSystem::OnFirstFrame()
{
    had_init_system = false;
    gameNextState = GameState::GAME_STATE_CHECK_REQUIREMENT;
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    IsNewRegisterUser = !store.HasKey("SessionId") || store.GetInt("SessionId", -1) < 0;
    const engine::DeviceSettings& device = engine::Device::Current();
    orginalAspect = device.screenHeight > 0
                        ? static_cast<float>(device.screenWidth) / static_cast<float>(device.screenHeight)
                        : 0.0f;
    if (AutoDetectCountry* country = AutoDetectCountry::instance())
        country->StartGetCountryCode();
    InitFirebase();
    // What the start-up load found wrong: the splash scene's screens exist from this frame on.
    ShowProfileLoadNotice(*this);
#if SP_DEVELOPER_TOOLS
    // A developer build may jump straight into a battle scene (a start without a FastLogin is a
    // normal one, as one made empty would be).
    if (const FastLogin* login = engine::FindObjectOfType<FastLogin>(true); login && login->Requested())
        gameNextState = GameState::GAME_STATE_FASTLOGIN;
#endif
}

void KSystem::init_system()
{
    // Immersive mode (API level above 18) has no meaning headless.
    ConfigManager& config = ConfigManager::instance();
    ConfigQuestMission* quests = config.configQuestMission();
    if (!quests)
        config.Init();
    quests = config.configQuestMission();
    isMaxRank = !quests || quests->GetMissionRecord(userData.levelQuestMission + 1) == nullptr;
    LoadStaticBuildConfigs();
    if (RecommendPackMng* packs = recommendPackManager.Get())
        packs->Init();
    // The advertising id has no source headless: the request answers at once with none.
    advertisingId = "";
    CDebug::Log("advertising id: none");
    had_init_system = true;
}

void KSystem::InitDataPlayerDefault()
{
    lastRealTimeFreeSpin.assign(3, 0.0f);
    InitDataPlayerDefaultProfile(*this);
}

// The profile's stored keys are read and written in game/profile/KSystemSaveKeys.cpp.
bool KSystem::LoadGameLocal()
{
    return LoadGameLocalKeys(*this);
}

bool KSystem::SaveGameLocal()
{
    return SaveGameLocalKeys(*this);
}

// ---- build version --------------------------------------------------------------------------

void KSystem::LoadStaticBuildConfigs()
{
    BuildConfig build;
    build.LoadConfig();
    const ConfigStore& store = build.currentConfigStore();
    buildVersionStr = store.bundleVersion;
    buildVersion = VersionToInt(buildVersionStr);
    // A debug build may open the developer shortcuts; a release build never does, whatever
    // arrives later.
    if (kDeveloperTools && store.isDebug)
        isUseCheat = true;
    if (!store.idFanpapeFacebook.empty())
        idFanpapeFacebook = store.idFanpapeFacebook;
}

int32_t KSystem::VersionToInt(std::string_view version)
{
    std::string digits;
    for (char c : version) {
        if (c == '.')
            continue;
        if (c < '0' || c > '9')
            return 0;
        digits.push_back(c);
    }
    int32_t value = 0;
    if (digits.empty() || std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc())
        return 0;
    return value;
}

int KSystem::CompareVersion(std::string_view a, std::string_view b)
{
    auto next = [](std::string_view& text) -> int64_t {
        if (text.empty())
            return 0;
        const size_t dot = text.find('.');
        std::string_view piece = text.substr(0, dot);
        text = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
        int64_t value = 0;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        return ec == std::errc() && end == piece.data() + piece.size() && value >= 0 ? value : 0;
    };
    while (!a.empty() || !b.empty()) {
        const int64_t x = next(a);
        const int64_t y = next(b);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

// ---- services --------------------------------------------------------------------------------

void KSystem::InitFirebase()
{
    // The app-analytics service of this build (game/analytics) depends on nothing the device
    // could lack: its dependency check answers "available" and its events go to the analytics
    // file with the others.
    fibaseInst = true;
    CDebug::Log("analytics platform dependencies: available");
}

void KSystem::Init_Ads()
{
    // A failing ad start must not stop the enter-game work that calls it.
    try {
        if (AdsManager* ads = adsManager.Get())
            ads->Init();
    } catch (const std::exception& e) {
        engine::Log::Error("Init_Ads: {}", e.what());
    }
}

// ---- device ----------------------------------------------------------------------------------

void KSystem::CheckSystemInfo()
{
    switch (engine::Device::Current().performanceLevel) {
    case engine::PerformanceLevel::High:
        supportedLODs = {ModelLOD::Hi, ModelLOD::Med};
        engine::Time::fixedDeltaTime(0.02f);
        break;
    case engine::PerformanceLevel::Medium:
        supportedLODs = {ModelLOD::Med, ModelLOD::Lo};
        engine::Time::fixedDeltaTime(0.03f);
        break;
    case engine::PerformanceLevel::Low:
        supportedLODs = {ModelLOD::Lo};
        engine::Time::fixedDeltaTime(0.03f);
        break;
    }
}

KSystem::PermissionLanguage KSystem::SystemLanguageFromName(std::string_view name)
{
    struct Entry
    {
        std::string_view platform;
        PermissionLanguage language;
    };
    // Plain "Chinese" (neither simplified nor traditional) falls to English, as do the
    // languages the game has no texts for.
    static constexpr Entry kTable[] = {
        {"French", PermissionLanguage::French},
        {"German", PermissionLanguage::German},
        {"Indonesian", PermissionLanguage::Indonesia},
        {"Italian", PermissionLanguage::Italian},
        {"Japanese", PermissionLanguage::Japan},
        {"Korean", PermissionLanguage::Korean},
        {"Portuguese", PermissionLanguage::Brazil},
        {"Russian", PermissionLanguage::Russian},
        {"Spanish", PermissionLanguage::Spanish},
        {"Thai", PermissionLanguage::Thai},
        {"Turkish", PermissionLanguage::Turkish},
        {"Vietnamese", PermissionLanguage::Vietnam},
        {"ChineseSimplified", PermissionLanguage::SChinese},
        {"ChineseTraditional", PermissionLanguage::TChinese},
    };
    for (const Entry& e : kTable) {
        if (e.platform == name)
            return e.language;
    }
    return PermissionLanguage::English;
}

KSystem::PermissionLanguage KSystem::getCrtSystemLanguage() const
{
    return SystemLanguageFromName(engine::Device::Current().systemLanguage);
}

// ---- narrow screens --------------------------------------------------------------------------

float KSystem::scaleGO()
{
    if (isCalScale)
        return _scaleGO;
    const engine::DeviceSettings& device = engine::Device::Current();
    if (device.screenHeight > 0) {
        const float aspect = static_cast<float>(device.screenWidth) / static_cast<float>(device.screenHeight);
        if (aspect < 1.6f)
            _scaleGO = static_cast<float>(device.screenWidth) / 1.6f / static_cast<float>(device.screenHeight);
    }
    isCalScale = true;
    return _scaleGO;
}

void KSystem::OKChangeRes()
{
    engine::DeviceSettings& device = engine::Device::Current();
    if (device.screenHeight <= 0)
        return;
    const float aspect = static_cast<float>(device.screenWidth) / static_cast<float>(device.screenHeight);
    if (aspect >= 1.6f)
        return;
    scaleGO();
    device.screenHeight = static_cast<int32_t>(static_cast<float>(device.screenWidth) / 1.6f);
}

// ---- player ----------------------------------------------------------------------------------

AutoPlay* KSystem::autoPlay()
{
    if (!_autoplay)
        _autoplay = std::make_unique<AutoPlay>();
    return _autoplay.get();
}

// ---- scene data ------------------------------------------------------------------------------

// What the splash scene supplies: the manager links that exist so far, the splash objects and
// the scene settings. The developer switch isUseCheat is no scene setting at all: only a
// developer build turns it on (its build configuration's debug flag or the program's
// --developer-tools), so no scene or template can switch a release game's cheats on.
SP_REGISTER_COMPONENT(
    KSystem, "KSystem", engine::Field("isLoadData", &KSystem::isLoadData),
    engine::Field("isShowFirstPlay", &KSystem::isShowFirstPlay),
    engine::Field("isUsedLogAsDebugging", &KSystem::isUsedLogAsDebugging),
    engine::Field("isDownloadConfig", &KSystem::isDownloadConfig),
    engine::Field("receiveGoldLiked", &KSystem::receiveGoldLiked),
    engine::Field("adsWatchedCounter", &KSystem::adsWatchedCounter), engine::Field("client", &KSystem::client),
    engine::Field("trackingManager", &KSystem::trackingManager),
    engine::Field("dailyQuestManager", &KSystem::dailyQuestManager),
    engine::Field("deltaDNATrackingManager", &KSystem::deltaDNATrackingManager),
    engine::Field("adsManager", &KSystem::adsManager), engine::Field("fyberManager", &KSystem::fyberManager),
    engine::Field("sr_GuiFreeGoldFB", &KSystem::sr_GuiFreeGoldFB),
    engine::Field("recommendPackManager", &KSystem::recommendPackManager),
    engine::Field("notificationManager", &KSystem::notificationManager),
    engine::Field("facebookEventManager", &KSystem::facebookEventManager),
    engine::Field("gamecenterMng", &KSystem::gamecenterMng), engine::Field("paymentObj", &KSystem::paymentObj),
    engine::Field("goSuperMenu", &KSystem::goSuperMenu),
    engine::Field("splashScreenControlButtons", &KSystem::splashScreenControlButtons),
    engine::Field("goLangChoose", &KSystem::goLangChoose), engine::Field("goPopup", &KSystem::goPopup),
    engine::Field("goGameLogo", &KSystem::goGameLogo), engine::Field("btnLoad", &KSystem::btnLoad),
    engine::Field("btnSave", &KSystem::btnSave), engine::Field("lbLang", &KSystem::lbLang),
    engine::Field("langFlag", &KSystem::langFlag), engine::Field("arrLangOB", &KSystem::arrLangOB),
    engine::Field("goOver", &KSystem::goOver), engine::Field("lbAcceptBtn", &KSystem::lbAcceptBtn),
    engine::Field("popupTex", &KSystem::popupTex), engine::Field("lbNotify", &KSystem::lbNotify),
    engine::Field("tweenAlpha", &KSystem::tweenAlpha), engine::Field("sceneManager", &KSystem::sceneManager),
    engine::Field("policyPageURL", &KSystem::policyPageURL));
