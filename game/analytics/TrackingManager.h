#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

struct InfoArmor;
struct UpgradeWeaponRecord;
enum class PriceType : int32_t;

// The analytics manager of the splash scene. Every sender is write-only: what it sends goes to
// AnalyticsLog (game/analytics/AnalyticsLog.h).
class TrackingManager : public engine::Component
{
public:
    void StartSceneLoading() { ++sceneLoadsStarted; }
    void EndSceneLoading() { ++sceneLoadsEnded; }
    void EnterGameTrigger() { ++enterGames; }
    void NewRegisterUser() {}
    void LogStartGameplay() {}
    void SetUserId(const std::string& id) { userId = id; }
    std::string userId;

    // --- dialogs: what the options, rank-up and feedback dialogs report
    void LogFBDeleteAccount(bool serverDeleted) { deletedAccounts.push_back(serverDeleted); }
    void LogFBReceiveGold(int gold, int source) { goldReceived.push_back({gold, source}); }
    void LogFBSurveySniper(const std::vector<int>& scores, const std::string& comment)
    {
        sniperSurveys.push_back({scores, comment});
    }
    void RecommendationFollowed(const std::string&, const std::string&, const std::string&) {}
    std::vector<bool> deletedAccounts;
    std::vector<std::pair<int, int>> goldReceived;
    std::vector<std::pair<std::vector<int>, std::string>> sniperSurveys;
    // --- end dialogs

    // --- profile reports: currencies, ammunition, armour, boosts and downloads
    // Where a "Receive gold" report says the gold came from.
    enum class GoldReceivedSource : int32_t
    {
        RECALL_USER = 500,
    };
    // The gold-spend event; the caller's success flag (KSystem::isSpentGoldSuccess) is cleared
    // once reported, so a later failed spend cannot pass for this one.
    static void SpentGold(const std::string& spentGroup, const std::string& spentName, int32_t spentValue);
    // The analytics platform's earn and spend events ("GOLD" or "CASH"); a spend passes its
    // negative value. Skipped while the platform's app handle is not held (KSystem::fibaseInst).
    static void LogFirebase_ReceiveVirtualCurrency(const std::string& type, int32_t value);
    static void LogFirebase_SpendVirtualCurrency(const std::string& type, int32_t value);
    static void LogFirebase_PressBuyGoldWhenShopGun(const std::string& gunName);
    // The shop's gun screen notes the gun it suggested gold for; failed gold spends count it.
    static inline std::string suggestGoldPackFromShopGunName;
    static inline int32_t suggestGoldPackCounter = 0;
    // Running totals of bullets bought and purchases, by gun id.
    static void AmmoPurchased(const UpgradeWeaponRecord& record, int32_t clipSize);
    static inline std::map<int32_t, int32_t> bulletsBought, ammoPurchases;
    static void ArmorUpgraded(const InfoArmor& armor, int32_t price, PriceType priceType);
    static void ArmorRepaired(int32_t oldDurability, const InfoArmor& armor, int32_t price, PriceType priceType);
    // The boost-monitor event; the user is the games-service id when set, else the device id.
    static void BoostItemMonitor(const std::string& action, const std::string& boostname, const std::string& reason);
    static void LogFBBoostItemProblem(const std::string& text);
    // The start of a content download, once per name.
    static void LogFBGameTimeBeginDownloadCDN(const std::string& objDownloadName);
    static inline std::map<std::string, int64_t> downloadStartTimes;
    // Its end: "DownloadCDNDone" or "DownloadCDNFailed" with the seconds since the start.
    static void LogFBGameTimeEndDownloadCDN(const std::string& objDownloadName, bool success);
    // The social-analytics "Receive gold" event with the player's level and the source's name.
    static void LogFBReceiveGold(GoldReceivedSource from, int32_t value);
    // The social-analytics stop event of a quit (FBEvent::STOP_EVENT).
    static void SendStopEvent();
    // --- end profile reports

    // --- battle: revives and the lost battle (TrackingBattle.cpp)
    enum class BattleResult : int32_t
    {
        WIN = 0,
        LOST = 1,
    };
    static void ReviveIncrease();
    static void RevivePurchased();
    static void EndMission(BattleResult result);
    // How an endless battle went on ("PayGolds", "WatchVideoAds"), at which wave, after how many.
    static void LogFBEndlessReborn(const std::string& how, int32_t wave, int32_t rebornCount);
    static void LogGA_LoseBattle(const std::string& mapName, int32_t battleId);
    static void LogFBEndGuntrialBattle(int32_t result, int32_t battleId, const std::string& gunPicture);
    // The running battle is a gun trial.
    static bool isMissionGunTrain();
    // --- end battle

    int sceneLoadsStarted = 0;
    int sceneLoadsEnded = 0;
    int enterGames = 0;
};

// Attribution events.
class AppsflyerEventTracking
{
public:
    static void TrackEventEnterGame(int32_t level);
    static void TrackEventLoginFB();
    static void TrackEventRatingGame(int32_t star, int32_t maxstar);
    static void TrackEventPressBuyGoldWhenShopGun(const std::string& gunName);
};

struct FBEvent
{
    static constexpr const char* STOP_EVENT = "Stop game";
};
