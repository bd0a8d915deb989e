#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

// One reward-multiplier rule of the live-operations settings: "t1,t2,...;k". When the seconds since
// the player's last rewarded video reach one of the times (drawn at random among them), the
// win-screen video multiplies the battle's rewards by k.
struct AdsRule
{
    AdsRule() = default;
    explicit AdsRule(const std::string& rules);
    void Init();
    std::string PrintMe(const std::string& suffix) const;

    std::vector<int32_t> times;
    int32_t COEFFICIENT = 1;
};

class HeyzapManager;
class IronSourceManager;

// The game's rules for ads: when an interstitial or a rewarded video may be shown, caps by
// placement from the ad-limit table (one value for players who never paid, one for paying
// players), the win-screen multiplier from the live rules, and the grant of a finished rewarded
// video by the placement its caller stored. Started once, when the player enters the game; the
// network behind it is the first mediation adapter (the second one has no network).
class AdsManager : public engine::Component
{
public:
    enum class MEDIATION_TYPE : int32_t
    {
        NONE = 0,
        INTERSTITIAL = 1,
        VIDEO = 2,
        REWARDED_VIDEO = 3,
    };
    enum class MEDIATION_STATE : int32_t
    {
        NONE = 0,
        SPIN = 1,
        RESPAWN = 2,
        WINGAME = 3,
        WORLDMAP = 4,
        INTERSTITIAL_WP = 5,
        FAILEDBATTLE = 6,
    };
    // The ad network that served a video, for analytics; this game only ever has UNKNOWN.
    enum class MEDIATION_SERVICE : int32_t
    {
        UNKNOWN = 0,
        HEYZAP = 1,
        ADCOLONY = 2,
        ADMOB = 3,
        APPLOVIN = 4,
        CHARBOOST = 5,
        FACEBOOK_AUDIENCE_NETWORK = 6,
        HYPRMX = 7,
        INMOBI = 8,
        LEADBOLT = 9,
        MDOTM = 10,
        UNITYADS = 11,
        VUNGLE = 12,
        MOPUB = 13,
        IRONSOURCE = 14,
        FYBER_EXCHANGE = 15,
    };
    // Ids of the ad-limit table (Config/Ads/ConfigLimitAds). Ids 4 to 7 are in the table but no
    // rule reads them.
    enum class LIMITADS : int32_t
    {
        INTERS_ADS_TIME_PER_SESSION = 1,
        INTERS_ADS_AMOUNT_PER_DAY = 2,
        INTERS_ADS_AMOUNT_PER_SESSION = 3,
        INTERS_ADS_AMOUNT_BATTLE_WIN = 4,
        INTERS_ADS_AMOUNT_BATTLE_WIN_INTIME = 5,
        INTERS_ADS_AMOUNT_BATTLE_LOSE = 6,
        INTERS_ADS_AMOUNT_BATTLE_LOSE_INTIME = 7,
        REWARD_ADS_FREE_SPIN = 8,
        REWARD_ADS_PAY_SPIN = 9,
        REWARD_ADS_SESSION_SPIN = 10,
        REWARD_ADS_FREE_WORLDMAP = 11,
        REWARD_ADS_PAY_WORLDMAP = 12,
        REWARD_ADS_SESSION_WORLDMAP = 13,
        REWARD_ADS_FREE_DOUBLE = 14,
        REWARD_ADS_PAY_DOUBLE = 15,
        REWARD_ADS_SESSION_DOUBLE = 16,
        REWARD_ADS_FREE_RESPAWN = 17,
        REWARD_ADS_PAY_RESPAWN = 18,
        REWARD_ADS_SESSION_RESPAWN = 19,
        REWARD_ADS_FREE_FAILED_BATTLE = 20,
        REWARD_ADS_PAY_FAILED_BATTLE = 21,
        REWARD_ADS_SESSION_FAILED_BATTLE = 22,
    };

    // The second network's publisher id (a build setting).
    static const std::string PUBLISHER_ID;
    static constexpr const char* TAG_POST_WORLDMAP = "POST-WORLDMAP";
    static constexpr const char* TAG_POST_SPIN = "POST-SPIN";
    static constexpr const char* TAG_POST_RESPAWN = "POST-RESPAWN";
    static constexpr const char* TAG_POST_VICTORY = "POST-VICTORY";
    static constexpr const char* TAG_POST_INTERSTITIAL_WORLDMAP = "POST-INTERSTITIAL-WORLDMAP";
    static constexpr const char* TAG_POST_FAILED_BATTLE = "POST-FAILED_BATTLE";
    static constexpr const char* TAG_FREE_USER = "-FREE-USER";
    static constexpr const char* TAG_PAY_USER = "-PAY-USER";

    // The consolation video after a lost normal mission: offered again after this many losses or
    // minutes; the percent chance of the battle's gold and the percent of its cash it pays. The
    // server-configuration reply replaces them (keys 55 to 58).
    static inline int32_t SHOW_ADS_FAILED_BATTLE_N_TIME = 2;
    static inline int32_t SHOW_ADS_FAILED_BATTLE_N_MINS = 3;
    static inline int32_t SHOW_ADS_FAILED_BATTLE_RATE_OF_GOLD = 33;
    static inline int32_t SHOW_ADS_FAILED_BATTLE_RATE_OF_CASH = 75;
    // The live-operations reward-multiplier rules (reply keys 51 and 52); none: no rules.
    static inline std::optional<std::vector<AdsRule>> adsRewardRules;

    // The live ad manager, when one exists.
    static AdsManager* Existing();

    // --- start, settings, the frame
    void Init();
    void SetGDPRConsent(bool b);
    void ResetConfigData();
    void ReSetNewDay();
    void ResetSession();
    void ResetTimeOfBannerAdsInterstitial();
    void FrameUpdate() override;

    // --- questions
    bool IsVideoAdsAvailable(MEDIATION_TYPE type, MEDIATION_STATE state) const;
    // The same, also asking for a started manager.
    bool IsAdsAvailable(MEDIATION_TYPE type, MEDIATION_STATE state) const;
    bool IsMediationAvaiable(MEDIATION_TYPE type, MEDIATION_STATE state) const;
    // The placement's own cap of videos for free or paying players (and the casino's wait).
    bool IsLimitAds(MEDIATION_STATE state) const;
    bool IsPassMission() const;
    bool IsFreeUser() const;
    int32_t GetLimitAds(LIMITADS id) const;
    static std::string MediationStateToTag(MEDIATION_STATE value);
    static int32_t GetTimeDelaySpin(int32_t n);
    bool IsDelaySpinTime() const;
    bool IsAvaiInterstitialAds() const;
    // The consolation rule: enough lost normal missions or minutes since the last true answer; a
    // true answer starts both counts again.
    bool CanShowLoseBattleBonusVideo();
    // The win-screen multiplier: 2 the first time it is asked (stamping the server clock), else by
    // the live-operations rules from the seconds since the stamp. Stored in adsRewardConefficient.
    int32_t GetRewardConefficient();
    static int32_t GetAdsReward_COEFFICIENT(int32_t time, int32_t defaultV);
    MEDIATION_STATE GetState() const { return mediationState; }
    MEDIATION_TYPE GetType() const { return mediationType; }
    static MEDIATION_SERVICE GetNetworkType(const std::string& network);
    static bool IsChinaMarket() { return false; }
    static const char* StateName(MEDIATION_STATE value);
    static const char* ServiceName(MEDIATION_SERVICE value);

    // --- actions
    void Fetch(MEDIATION_TYPE type, MEDIATION_STATE state);
    // Starts an ad; false when none started.
    bool Show(const std::string& adTag, MEDIATION_TYPE type);
    // The placement the next finished video belongs to; the caller sets it after a true Show.
    void SetState(MEDIATION_STATE state) { mediationState = state; }
    void SetType(MEDIATION_TYPE type) { mediationType = type; }
    // The interstitial a won or lost battle may bring, asked when the quest screen next opens.
    void RequestShowStaticInterstitialBannerAds(int32_t crtCompleteMission, float waitTime);
    engine::Routine TryShowingInterstitialAds(float waitTime, std::string triggerType);
    bool ShowStaticInterstitialAd(const std::string& triggerType);
    void SetIntersSessionBattle(bool isWin);
    // One lost normal mission for the consolation rule.
    void OnFailedBattle();
    // The network confirmed an interstitial's show: it counts toward the day's and run's caps.
    void OnInterstitialShown();
    // A rewarded video that ended with its reward.
    void OnVideoFinished(MEDIATION_STATE state, MEDIATION_SERVICE service = MEDIATION_SERVICE::UNKNOWN);
    void OnVideoFinishedState(MEDIATION_STATE state);
    // A rewarded video the player left before its reward, or that failed to show: nothing is
    // granted, and the screen that offered it takes its offer back.
    void OnVideoNotRewarded();
    void LogSend(MEDIATION_STATE state, MEDIATION_SERVICE service);
    void TrackingHeyzapAds(const std::string& format, const std::string& feature, const std::string& placement,
                           int32_t rewardType, int32_t rewardValue, const std::string& adProvider,
                           const std::string& customRewardType, double forceConvertedValue);
    void ShowPopUp(const std::string& title, const std::string& messg);
    void ShowAll() {}
    void DebugLog() {}

    engine::Ref<HeyzapManager> hzManager;
    engine::Ref<IronSourceManager> irsManager;
    // Every request goes to the first network; the second has none.
    bool isUsingIRS = true;
    MEDIATION_STATE mediationState = MEDIATION_STATE::NONE;
    MEDIATION_TYPE mediationType = MEDIATION_TYPE::NONE;
    // Unscaled seconds since the run started at which the consolation counts last restarted, and
    // the lost normal missions since.
    float timefromlastlosebattle = 0.0f;
    int32_t timeoflosebattle = 0;
    // Lost battles in a row; past one, interstitials wait for a won battle.
    int32_t battleLose = 0;
    bool isIntersSessionBattleLose = false;
    float intersSessionTime = 0.0f;
    int32_t amountOfSession = 0;
    int32_t amountOfDay = 0;
    // Set by the results screen: an interstitial may be asked for when the quest screen opens;
    // whether that battle was won.
    bool isShowInterstitial = false;
    bool isWinBattle = false;
    int32_t adsRewardConefficient = 2;
    float timer = 0.0f;
    bool isFetchAvaiable = false;
    // Reopen the map's free-gold box when the current video finishes.
    bool isShowFreeGold = false;
    bool isFirstTimeEnjoyGame = true;
    int32_t numOfDelaySpinTime = 0;
    std::string trackingAdProvider;
    float timeSpin = 0.0f;
    int32_t interstitialAdsShowedCounter = 0;
    std::string _network;
    bool isInit = false;
};
