#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/time/DateTime.h"
#include "game/core/SingletonMono.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/events/MonkeyEventSegment.h"

class FBDecode;

// The layout of the server popup, read from the popup bundle's text "staticconfigs".
struct SpecialPopupRules
{
    struct XYWH
    {
        int32_t x = 0;
        int32_t y = 0;
        int32_t width = 0;
        int32_t height = 0;
        bool operator==(const XYWH&) const = default;
    };

    SpecialPopupRules() = default;
    // Reads the rules of a popup bundle (none: nothing read, isInited stays false).
    explicit SpecialPopupRules(const std::shared_ptr<ContentBundle>& bundle);
    // Reads the rules from the text of "staticconfigs" (a JSON object).
    static SpecialPopupRules FromText(std::string_view json);
    // "x;y;w;h" (quotes removed): exactly four whole numbers, else none.
    static std::optional<XYWH> getXYWH(std::string_view text);

    std::optional<XYWH> bannerInfo;
    int32_t titleStringID = -1;
    std::optional<XYWH> titleStringInfo;
    engine::Color titleStringColor = engine::Color::white();
    int32_t desStringID = -1;
    std::optional<XYWH> desStringInfo;
    engine::Color desStringColor = engine::Color::white();
    int32_t buttonStringID = -1;
    int32_t maxTimeDisplayPerDay = -1;
    bool isInited = false;
};

// The live-operations settings the game server's start-up reply (command 101) gives, with the
// server clock (game/server/ServerClock.h reads it). One component, found or made on first use and
// kept across scene loads; the settings themselves live as long as the process, so they are
// class-wide and readable before the component exists (the defaults are those of a game that
// never heard from its server).
class ServerConfigManager : public SingletonMono<ServerConfigManager>
{
public:
    void OnCreated() override;

    // Applies a decoded reply of command 101, key by key in a fixed order; a missing key leaves its
    // setting as it was. Without the server time (key 4), or at a date or number text that does
    // not read, the reading stops there and what was read before stays.
    void InitData(const FBDecode& reply);

    // --- server time (the clock's state; ServerClock answers the questions)
    static inline std::string servertime;
    static inline engine::DateTime currentServerTime{};
    static inline bool HaveServerTime = false;
    // The server time when it was taken, as a file time (100-ns ticks since 1601-01-01 UTC), and
    // the real time since start-up at that moment; 0 until a server answered.
    static inline int64_t lServerTimeFromStartUp = 0;
    static inline double fTimeFromGetServerTime = 0.0;
    // The server clock now, as a file time: the time taken plus the whole seconds of real time
    // since. Before any answer, the device's clock.
    static int64_t lServerTime();
    // Takes a time text: with a format ("yyyy/MM/dd HH:mm:ss") exactly so (double quotes at both
    // ends stripped); without one by the general reading (dashes or slashes, an optional UTC
    // offset). The text is the server's wall clock (UTC+7) unless it carries an offset. False, with
    // the clock untouched, when it does not read.
    static bool GetServerTimeOnly(std::string_view data, std::optional<std::string_view> format);
    // Back to a game that never started its clock (tests).
    static void ResetServerTime();
    // The server clock now in ticks since 0001-01-01 UTC (ad timers, stored stamps).
    static int64_t ServerTicksNow();
    // --- end server time

    // --- revive, ads and blood
    static inline bool IsShowReviveVideoAds = true;
    static inline int32_t limitReviveVideoFreeUser = 3;
    static inline int32_t limitReviveVideoPayUser = 1;
    // The waits (seconds) before each casino spin video of a run: the n-th video waits entry n,
    // the last entry from then on (reply key 54).
    static inline std::vector<int32_t> adsCasinoRules = {0, 0, 0, 60, 180, 1800};
    // The free-gold table of the map's free-gold video: pairs of a share in percent and the gold
    // it pays (reply key 60).
    static inline std::vector<int32_t> freeGoldAdsRule = {100, 1};
    static inline bool isReSpawnUsingGrenades = false;
    static inline int32_t battleRespawnPrice = 10;
    static inline int32_t battleRespawnIncreaseDelta = 10;
    static inline int32_t battleRespawnMax = 100;
    static inline float respawnTimeImmortal = 8.0f;
    // Hit effects on zombies take the alien blood colour; on the player only with the second flag.
    static inline bool IsAlienBlood = true;
    static inline bool IsPlayerBeHitAlienBlood = false;

    // --- the current event (its window is the server's wall clock)
    static inline bool isSpecEventValid = false;
    static inline engine::DateTime startSpecEvent{};
    static inline engine::DateTime endSpecEvent{};
    static inline int32_t eventEquipmentPackId = -1;
    static inline std::string lazyEventForCountries;
    static inline std::optional<std::vector<std::string>> lazyEventSegmentInfos;
    static inline int64_t specEventSkinPackSaleOffRemainTimeInMilliseconds = -1;
    static inline engine::DateTime beginSpecEventSkinPackSaleOffTimer{};
    static inline engine::DateTime eventWillStart{};

    // --- the mini events
    static inline std::vector<MonkeyEventSegment> listMonkeyEventSegments;
    static inline bool isMonkeyEventValid = false;
    static inline bool isMiniGame1Visible = false, isMiniGame2Visible = false, isMiniGame3Visible = false,
                       isMiniGame4Visible = false;
    static inline engine::DateTime timeToStartMinigame1{}, timeToStartMinigame2{}, timeToStartMinigame3{},
        timeToStartMinigame4{};
    static inline engine::DateTime timeToEndMinigame1{}, timeToEndMinigame2{}, timeToEndMinigame3{},
        timeToEndMinigame4{};
    static inline int32_t miniGame1SellingType = -1, miniGame2SellingType = -1, miniGame3SellingType = -1,
                          miniGame4SellingType = -1;
    // Mini game N's four settings (N from 1 to 4), for the code that walks them in order.
    // Week n's flag, window (timeToStartMinigame<n>, timeToEndMinigame<n>) and selling type.
    struct MiniGame
    {
        bool& visible;
        engine::DateTime& timeToStartMinigame;
        engine::DateTime& timeToEndMinigame;
        int32_t& sellingType;
    };
    static MiniGame MiniGameAt(int32_t n);

    // --- special offers (their purchase flags are saved with the profile)
    static inline bool hasSpecialOfferFromServer = false;
    static inline int32_t specialOfferForm = -1;
    static inline int32_t specialOfferPackId = 0;
    static inline std::string currentSpecialOfferCode;
    static inline int32_t currentSpecialOfferCodeNumber = 0;
    static inline std::optional<std::string> countriesForOffer;
    static inline bool isSplitUserSegment = false;
    static inline int64_t specialOfferRemainTimeInMilliseconds = 0;
    static inline engine::DateTime beginSpecialOfferTimer{};
    static inline bool hasSpecialOfferForm2FromServer = false;
    static inline int32_t specialOfferForm2PackId = 0;
    static inline std::string currentSpecialOfferForm2Code;
    static inline int32_t currentSpecialOfferForm2CodeNumber = 0;
    static inline std::optional<std::string> countriesForForm2Offer;
    static inline int64_t specialOfferForm2RemainTimeInMilliseconds = 0;
    static inline engine::DateTime beginSpecialOfferForm2Timer{};
    // --- the static selling window and the server popup
    static inline bool hasStaticSellingFromServer = false;
    static inline std::string countries4StaticSelling;
    static inline int64_t staticSellingRemainTimeInMilliseconds = 0;
    static inline engine::DateTime beginStaticSellingTimer{};
    static inline bool hasSpecialPopupFromServer = false;
    static inline std::optional<std::string> countriesForPopup;
    static inline int64_t specialPopupRemainTimeInMilliseconds = 0;
    static inline engine::DateTime beginSpecialPopupTimer{};
    static inline std::string popupActionLink;
    // The popup bundle (holding "dynamicPopup" and its pictures), and its layout rules.
    static inline std::shared_ptr<ContentBundle> popupImageAtlas;
    static inline std::optional<SpecialPopupRules> popupImageRules;

    // --- windows: the begin time plus the length, minus the device's time now (ticks); negative
    // once over.
    static int64_t GetRemainTicksOfCurrentSpecialOffers();
    static int64_t GetRemainTicksOfCurrentSpecialOffersForm2();
    static int64_t GetRemainTicksOfCurrentStaticSelling();
    static int64_t GetRemainTicksOfCurrentSpecialPopup();
    // -1 while no sale length came or it is not positive.
    static int64_t GetRemainTicksOfCurrentEventSkinPackOffers();
    static bool isSpecEventSkinPackSaleOff() { return GetRemainTicksOfCurrentEventSkinPackOffers() > 0; }
    // The selling type of each open mini game, 1 to 4, each followed by ";"; empty unless valid.
    static std::string GetSellingTypeOfCurrentMinigame();
    static bool hasSpecialPopupAndReadyToShow() { return hasSpecialPopupFromServer && popupImageAtlas != nullptr; }

    // --- who the settings are for
    // A Windows desktop or Windows Store device (the "WP" platform lists).
    static bool isWPPlatform();
    static bool IsValidPlatform(const std::optional<std::string>& list);
    static bool IsValidCountries(const std::optional<std::string>& list);
    static bool IsValidPaymentSegment(const std::optional<std::string>& segment);
    static bool IsValidRegisterUser(const std::optional<std::string>& segment);
    // "countries*payment*register*suffix": exactly four fields, the first three valid for this
    // player; the suffix only when valid (else empty).
    static bool IsValidSegment(std::string_view rule, std::string& suffix);
    // Applies the country and segment rules, when the player enters the game.
    static void ValidateAllPackages();
    static void ValidateEventFinalRound();
    static void ValidateSpecialOfferFinalRound();
    static void ValidateStaticSellingFinalRound();
    static void ValidateSpecialPopupFinalRound();
    static bool IsValidCountriesForSpecialPopup() { return IsValidCountries(countriesForPopup); }
    static bool IsValidCountriesForSpeicalOffer() { return IsValidCountries(countriesForOffer); }
    static void CheckingHistorySavePoint();

    // Fetches the popup bundle and reads its pictures and rules.
    engine::Routine DownloadPopupImage();

    // Back to the settings of a game that never heard from its server (tests).
    static void ResetSettings();
};
