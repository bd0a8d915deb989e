#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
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

// The ad mediation: started when the player enters the game; told the player's data-policy answer,
// which the first mediation service receives when it starts. Rewarded videos go through the
// platform's rewarded-video network; a finished video of a placement grants that placement's
// reward here, on the main loop.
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
    // The ad network that served a video; this build only ever has UNKNOWN.
    enum class MEDIATION_SERVICE : int32_t
    {
        UNKNOWN = 0,
    };
    // Ids of the ad-limit table (Config/Ads/ConfigLimitAds) this manager reads.
    enum class LIMITADS : int32_t
    {
        INTERS_ADS_TIME_PER_SESSION = 1,
        INTERS_ADS_AMOUNT_PER_DAY = 2,
        INTERS_ADS_AMOUNT_PER_SESSION = 3,
    };

    // The consolation video after a lost normal mission: offered again after this many losses or
    // minutes; the percent chance of the battle's gold and the percent of its cash it pays. The
    // server-configuration reply replaces them (keys 55 to 58).
    static inline int32_t SHOW_ADS_FAILED_BATTLE_N_TIME = 2;
    static inline int32_t SHOW_ADS_FAILED_BATTLE_N_MINS = 3;
    static inline int32_t SHOW_ADS_FAILED_BATTLE_RATE_OF_GOLD = 33;
    static inline int32_t SHOW_ADS_FAILED_BATTLE_RATE_OF_CASH = 75;
    // The live-operations reward-multiplier rules (reply keys 51 and 52); none: no rules.
    static inline std::optional<std::vector<AdsRule>> adsRewardRules;

    // The live mediation, when one exists.
    static AdsManager* Existing();

    // Starts the manager once per run.
    void Init();
    void SetGDPRConsent(bool consent) { gdprConsent = consent; }
    void FrameUpdate() override;

    // A video of that kind is loaded and the placement's rules allow one now (for the respawn
    // placement: the server switch, the respawn-video limit of free or paying players, and a
    // player past the third mission).
    bool IsVideoAdsAvailable(MEDIATION_TYPE type, MEDIATION_STATE state) const;
    void Fetch(MEDIATION_TYPE type, MEDIATION_STATE state);
    // The placement the next finished video belongs to.
    void SetState(MEDIATION_STATE value) { state = value; }
    MEDIATION_STATE GetState() const { return state; }
    // Starts a video; false when none started.
    bool Show(const std::string& tag, MEDIATION_TYPE type);
    static std::string MediationStateToTag(MEDIATION_STATE value);
    static const char* StateName(MEDIATION_STATE value);
    static const char* ServiceName(MEDIATION_SERVICE value);
    int32_t GetLimitAds(LIMITADS id) const;
    // The placement's own cap of videos for free or paying players (and the casino's wait).
    bool IsLimitAds(MEDIATION_STATE state) const;
    static int32_t GetTimeDelaySpin(int32_t n);

    // --- after a battle
    // One lost normal mission for the consolation rule.
    void OnFailedBattle();
    // The consolation rule: enough lost normal missions or minutes since the last true answer; a
    // true answer starts both counts again.
    bool CanShowLoseBattleBonusVideo();
    // The win-screen multiplier: 2 the first time it is asked (stamping the server clock), else by
    // the live-operations rules from the seconds since the stamp. Stored in adsRewardConefficient.
    int32_t GetRewardConefficient();
    static int32_t GetAdsReward_COEFFICIENT(int32_t time, int32_t defaultV);
    // The interstitial a won or lost battle may bring, asked when the quest screen next opens.
    void RequestShowStaticInterstitialBannerAds(int32_t crtCompleteMission, float waitTime);
    bool IsAvaiInterstitialAds() const;
    engine::Routine TryShowingInterstitialAds(float waitTime, std::string triggerType);
    bool ShowStaticInterstitialAd(const std::string& triggerType);

    // --- a rewarded video that ended with its reward
    void OnVideoFinished(MEDIATION_STATE placement, MEDIATION_SERVICE service = MEDIATION_SERVICE::UNKNOWN);
    void OnVideoFinishedState(MEDIATION_STATE placement);
    void LogSend(MEDIATION_STATE placement, MEDIATION_SERVICE service);
    void TrackingHeyzapAds(const std::string& format, const std::string& feature, const std::string& placement,
                           int32_t rewardValue, const std::string& adProvider, const std::string& customRewardType,
                           double forceConvertedValue);

    int inits = 0;
    bool isInit = false;
    // The last data-policy answer handed over; nothing before the first.
    std::optional<bool> gdprConsent;
    MEDIATION_STATE state = MEDIATION_STATE::NONE;
    MEDIATION_TYPE mediationType = MEDIATION_TYPE::NONE;
    // Set by the results screen: an interstitial may be asked for when the quest screen opens;
    // whether that battle was won.
    bool isShowInterstitial = false;
    bool isWinBattle = false;
    int32_t adsRewardConefficient = 2;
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
    bool isFirstTimeEnjoyGame = true;
    float timer = 0.0f;
    float timeSpin = 0.0f;
    int32_t numOfDelaySpinTime = 0;
    std::string trackingAdProvider;

private:
    void OnRewardedVideoDone(bool completed);
};
