#include "game/services/AdsManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/analytics/AnalyticsLog.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigLimitAds.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigTutorial.h"
#include "game/player/ReviveUI.h"
#include "game/player/ReviveUIController.h"
#include "game/results/ControlResult.h"
#include "game/results/ControlTimingGift.h"
#include "game/server/ServerConfigManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/UIResultControl.h"
#include "platform/ads/RewardedVideo.h"

namespace {

ReviveUI* ReviveDialog()
{
    GuiManager* gui = GuiManager::Existing();
    ReviveUIController* controller = gui ? gui->reviveUIController.Get() : nullptr;
    return controller ? controller->reviveUI.Get() : nullptr;
}

ControlTimingGift* Casino()
{
    GuiManager* gui = GuiManager::Existing();
    TimingGiftController* controller = gui ? gui->timingGiftController.Get() : nullptr;
    if (ControlTimingGift* casino = controller ? controller->controlTimingGift.Get() : nullptr)
        return casino;
    return engine::FindObjectOfType<ControlTimingGift>(true);
}

ControlResult* Results()
{
    GuiManager* gui = GuiManager::Existing();
    UIResultControl* screen = gui ? gui->uiResultControl.Get() : nullptr;
    if (screen)
        if (auto* view = dynamic_cast<ControlResult*>(screen->GetControlResult()))
            return view;
    return engine::FindObjectOfType<ControlResult>(true);
}

int32_t ParseInt(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

AdsRule::AdsRule(const std::string& rules)
{
    Init();
    const size_t split = rules.find(';');
    if (split == std::string::npos)
        return;
    const std::string_view first(rules.data(), split);
    std::string_view rest(rules);
    rest.remove_prefix(split + 1);
    COEFFICIENT = ParseInt(rest.substr(0, rest.find(';')));
    size_t start = 0;
    while (start <= first.size()) {
        const size_t comma = first.find(',', start);
        const size_t end = comma == std::string_view::npos ? first.size() : comma;
        times.push_back(ParseInt(first.substr(start, end - start)));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
}

void AdsRule::Init()
{
    times.clear();
    COEFFICIENT = 1;
}

std::string AdsRule::PrintMe(const std::string& suffix) const
{
    std::string text = suffix;
    for (int32_t t : times)
        text += std::to_string(t) + ",";
    text += "|" + std::to_string(COEFFICIENT);
    engine::Log::Info("{}", text);
    return text;
}

AdsManager* AdsManager::Existing()
{
    if (KSystem* system = KSystem::instance())
        if (AdsManager* ads = system->adsManager.Get())
            return ads;
    return engine::FindObjectOfType<AdsManager>();
}

void AdsManager::Init()
{
    ++inits;
    if (isInit)
        return;
    isInit = true;
    state = MEDIATION_STATE::NONE;
    mediationType = MEDIATION_TYPE::NONE;
    timer = 0.0f;
    intersSessionTime = 0.0f;
    battleLose = 0;
    isShowInterstitial = false;
    isWinBattle = false;
    amountOfSession = 0;
    KSystem* system = KSystem::instance();
    amountOfDay = system ? system->userData.intersAmountOfDay : 0;
    if (system)
        if (ConfigTutorial* tutorial = ConfigManager::instance().configTutorial())
            isFirstTimeEnjoyGame = system->userData.tutorialStep < tutorial->GetEndTuto();
    timefromlastlosebattle = engine::Time::unscaledTime();
    timeoflosebattle = 0;
}

std::string AdsManager::MediationStateToTag(MEDIATION_STATE value)
{
    const char* tag = nullptr;
    switch (value) {
    case MEDIATION_STATE::SPIN:
        tag = "POST-SPIN";
        break;
    case MEDIATION_STATE::RESPAWN:
        tag = "POST-RESPAWN";
        break;
    case MEDIATION_STATE::WINGAME:
        tag = "POST-VICTORY";
        break;
    case MEDIATION_STATE::WORLDMAP:
        tag = "POST-WORLDMAP";
        break;
    case MEDIATION_STATE::INTERSTITIAL_WP:
        tag = "POST-INTERSTITIAL-WORLDMAP";
        break;
    case MEDIATION_STATE::FAILEDBATTLE:
        tag = "POST-FAILED_BATTLE";
        break;
    case MEDIATION_STATE::NONE:
        return {};
    }
    KSystem* system = KSystem::instance();
    return std::string(tag) + (!system || system->IsFreeUser() ? "-FREE-USER" : "-PAY-USER");
}

const char* AdsManager::StateName(MEDIATION_STATE value)
{
    switch (value) {
    case MEDIATION_STATE::SPIN:
        return "SPIN";
    case MEDIATION_STATE::RESPAWN:
        return "RESPAWN";
    case MEDIATION_STATE::WINGAME:
        return "WINGAME";
    case MEDIATION_STATE::WORLDMAP:
        return "WORLDMAP";
    case MEDIATION_STATE::INTERSTITIAL_WP:
        return "INTERSTITIAL_WP";
    case MEDIATION_STATE::FAILEDBATTLE:
        return "FAILEDBATTLE";
    case MEDIATION_STATE::NONE:
        break;
    }
    return "NONE";
}

const char* AdsManager::ServiceName(MEDIATION_SERVICE)
{
    return "UNKNOWN";
}

int32_t AdsManager::GetLimitAds(LIMITADS id) const
{
    const ConfigLimitAds* table = ConfigManager::instance().configLimitAds();
    return table ? table->GetLimitAdsByID(static_cast<int32_t>(id)) : 0;
}

bool AdsManager::IsVideoAdsAvailable(MEDIATION_TYPE type, MEDIATION_STATE placement) const
{
    if (type != MEDIATION_TYPE::REWARDED_VIDEO)
        return false;
    KSystem* system = KSystem::instance();
    if (!system || system->userData.curIndexMission <= 2)
        return false;
    if (!platform::RewardedVideo::Current().IsAvailable(MediationStateToTag(placement)))
        return false;
    return IsLimitAds(placement);
}

bool AdsManager::IsLimitAds(MEDIATION_STATE placement) const
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return false;
    const VideoAdsInfo& counts = system->userData.dicVideoAdsInfo;
    const bool free = system->IsFreeUser();
    const auto limit = [this](int32_t id) { return GetLimitAds(static_cast<LIMITADS>(id)); };
    switch (placement) {
    case MEDIATION_STATE::SPIN:
        return counts.adsSpin < limit(free ? 8 : 9) &&
               timeSpin >= static_cast<float>(GetTimeDelaySpin(numOfDelaySpinTime));
    case MEDIATION_STATE::RESPAWN: {
        if (!ServerConfigManager::IsShowReviveVideoAds)
            return false;
        const int32_t cap =
            free ? ServerConfigManager::limitReviveVideoFreeUser : ServerConfigManager::limitReviveVideoPayUser;
        return counts.adsReSpawn < cap;
    }
    case MEDIATION_STATE::WINGAME:
        return counts.adsDoubReward < limit(free ? 14 : 15);
    case MEDIATION_STATE::WORLDMAP:
        return counts.adsWorldMap < limit(free ? 11 : 12);
    case MEDIATION_STATE::FAILEDBATTLE:
        return counts.adsFailedBattle < limit(free ? 20 : 21);
    case MEDIATION_STATE::NONE:
    case MEDIATION_STATE::INTERSTITIAL_WP:
        break;
    }
    return false;
}

int32_t AdsManager::GetTimeDelaySpin(int32_t n)
{
    const std::vector<int32_t>& rules = ServerConfigManager::adsCasinoRules;
    if (rules.empty())
        return 0;
    const size_t index = std::min(static_cast<size_t>(std::max(n, 0)), rules.size() - 1);
    return rules[index];
}

void AdsManager::Fetch(MEDIATION_TYPE type, MEDIATION_STATE placement)
{
    // At most one fetch a second reaches the network: the map and the HUD ask every frame.
    if (!isInit || timer < 1.0f || !KSystem::HasInternetStatus())
        return;
    if (KSystem* system = KSystem::instance(); !system || !system->isNetworkAvailable())
        return;
    timer = 0.0f;
    if (type == MEDIATION_TYPE::REWARDED_VIDEO)
        platform::RewardedVideo::Current().Fetch(MediationStateToTag(placement));
}

bool AdsManager::Show(const std::string& tag, MEDIATION_TYPE type)
{
    mediationType = type;
    if (type == MEDIATION_TYPE::INTERSTITIAL) {
        // No interstitial network is linked: the request counts toward the caps and starts the
        // pause all the same, as a failed show does.
        amountOfDay = amountOfDay < INT32_MAX ? amountOfDay + 1 : amountOfDay;
        if (KSystem* system = KSystem::instance())
            system->userData.intersAmountOfDay = amountOfDay;
        amountOfSession = amountOfSession < INT32_MAX ? amountOfSession + 1 : amountOfSession;
        intersSessionTime = static_cast<float>(GetLimitAds(LIMITADS::INTERS_ADS_TIME_PER_SESSION));
        return false;
    }
    if (type != MEDIATION_TYPE::REWARDED_VIDEO)
        return false;
    engine::Ref<AdsManager> self(this);
    return platform::RewardedVideo::Current().Show(tag, [self](platform::RewardedVideoResult result) {
        if (AdsManager* ads = self.Get())
            ads->OnRewardedVideoDone(result == platform::RewardedVideoResult::Completed);
    });
}

void AdsManager::FrameUpdate()
{
    const float d = engine::Time::deltaTime();
    intersSessionTime = std::max(intersSessionTime - d, 0.0f);
    timer += d;
    timeSpin += d;
    platform::RewardedVideo::Current().Step();
}

void AdsManager::OnRewardedVideoDone(bool completed)
{
    const MEDIATION_STATE placement = state;
    if (completed) {
        OnVideoFinished(placement);
        return;
    }
    // A video closed before its end grants and counts nothing; the screen that offered it takes
    // its offer back.
    state = MEDIATION_STATE::NONE;
    if (placement == MEDIATION_STATE::RESPAWN) {
        if (ReviveUI* dialog = ReviveDialog())
            dialog->VideoFailed();
    } else if (placement == MEDIATION_STATE::SPIN) {
        ControlTimingGift::isRunVideoSpin = false;
        if (ControlTimingGift* casino = Casino()) {
            casino->isWatchVideoForSpin = false;
            casino->CheckVideoSpin();
        }
    }
}

// ---------------------------------------------------------------- after a battle

void AdsManager::OnFailedBattle()
{
    if (timeoflosebattle < INT32_MAX)
        ++timeoflosebattle;
}

bool AdsManager::CanShowLoseBattleBonusVideo()
{
    const float now = engine::Time::unscaledTime();
    const bool enoughLosses = timeoflosebattle >= SHOW_ADS_FAILED_BATTLE_N_TIME;
    const bool longEnough = now > timefromlastlosebattle + static_cast<float>(SHOW_ADS_FAILED_BATTLE_N_MINS) * 60.0f;
    if (!enoughLosses && !longEnough)
        return false;
    timeoflosebattle = 0;
    timefromlastlosebattle = now;
    return true;
}

int32_t AdsManager::GetRewardConefficient()
{
    KSystem* system = KSystem::instance();
    const int64_t now = ServerConfigManager::ServerTicksNow();
    if (!system || system->userData.TimeDetectUserViewAds < 1) {
        if (system)
            system->userData.TimeDetectUserViewAds = now;
        adsRewardConefficient = 2;
        return adsRewardConefficient;
    }
    const double seconds = static_cast<double>(now - system->userData.TimeDetectUserViewAds) / 1.0e7;
    const int32_t elapsed = seconds >= 2147483647.0    ? INT32_MAX
                            : seconds <= -2147483648.0 ? INT32_MIN
                                                       : static_cast<int32_t>(std::trunc(seconds));
    engine::Log::Info("ads reward: {} s since the last video", elapsed);
    adsRewardConefficient = GetAdsReward_COEFFICIENT(elapsed, 2);
    return adsRewardConefficient;
}

int32_t AdsManager::GetAdsReward_COEFFICIENT(int32_t time, int32_t defaultV)
{
    if (!adsRewardRules)
        return defaultV;
    int32_t result = defaultV;
    for (const AdsRule& rule : *adsRewardRules) {
        if (rule.times.empty())
            continue;
        const int32_t index = engine::Random::Range(0, static_cast<int32_t>(rule.times.size()));
        if (rule.times[static_cast<size_t>(index)] <= time)
            result = rule.COEFFICIENT;
    }
    return result;
}

void AdsManager::RequestShowStaticInterstitialBannerAds(int32_t crtCompleteMission, float waitTime)
{
    (void)crtCompleteMission;
    if (isWinBattle) {
        isIntersSessionBattleLose = false;
        battleLose = 0;
    } else {
        battleLose = battleLose < INT32_MAX ? battleLose + 1 : battleLose;
        if (battleLose > 1)
            isIntersSessionBattleLose = true;
    }
    if (IsAvaiInterstitialAds())
        StartRoutine(TryShowingInterstitialAds(waitTime, "After3Missions"));
}

bool AdsManager::IsAvaiInterstitialAds() const
{
    const KSystem* system = KSystem::instance();
    if (!system || !system->IsFreeUser())
        return false;
    if (system->userData.curLevelBossMission <= 1 && isFirstTimeEnjoyGame)
        return false;
    if (amountOfDay >= GetLimitAds(LIMITADS::INTERS_ADS_AMOUNT_PER_DAY) ||
        amountOfSession >= GetLimitAds(LIMITADS::INTERS_ADS_AMOUNT_PER_SESSION))
        return false;
    return intersSessionTime <= 0.0f && !isIntersSessionBattleLose;
}

engine::Routine AdsManager::TryShowingInterstitialAds(float waitTime, std::string triggerType)
{
    co_await engine::WaitSeconds(waitTime);
    ShowStaticInterstitialAd(triggerType);
}

bool AdsManager::ShowStaticInterstitialAd(const std::string& triggerType)
{
    AnalyticsLog::Send("social", "InterstitialAds", {{"trigger", triggerType}});
    AnalyticsLog::Send("analytics", "ads_view", {{"ads_trigger", triggerType}, {"ads_type", "INTERSTITIAL"}});
    return Show(MediationStateToTag(MEDIATION_STATE::INTERSTITIAL_WP), MEDIATION_TYPE::INTERSTITIAL);
}

// ---------------------------------------------------------------- finished videos

void AdsManager::OnVideoFinished(MEDIATION_STATE placement, MEDIATION_SERVICE service)
{
    KSystem* system = KSystem::instance();
    if (system) {
        system->adsWatchedCounter = system->adsWatchedCounter < INT32_MAX ? system->adsWatchedCounter + 1 : INT32_MAX;
        system->needDelayAudioAfterCompleteAds = true;
        system->timeoutDelayAudioAfterAds = engine::Time::time() + 3.0f;
    }
    OnVideoFinishedState(placement);
    LogSend(placement, service);
}

void AdsManager::OnVideoFinishedState(MEDIATION_STATE placement)
{
    Fetch(MEDIATION_TYPE::REWARDED_VIDEO, placement);
    KSystem* system = KSystem::instance();
    VideoAdsInfo* counts = system ? &system->userData.dicVideoAdsInfo : nullptr;
    const auto bump = [](int32_t& value) { value = value < INT32_MAX ? value + 1 : value; };
    switch (placement) {
    case MEDIATION_STATE::SPIN:
        if (counts) {
            if (ControlTimingGift* casino = Casino())
                casino->SetVideoSpin();
            bump(counts->adsSpin);
            bump(counts->viewAdsCount);
            timeSpin = 0.0f;
            bump(numOfDelaySpinTime);
        }
        break;
    case MEDIATION_STATE::RESPAWN:
        if (ReviveUI* dialog = ReviveDialog())
            dialog->ReSpawn(ServerConfigManager::isReSpawnUsingGrenades, true);
        if (counts) {
            bump(counts->adsReSpawn);
            bump(counts->viewAdsCount);
        }
        break;
    case MEDIATION_STATE::WINGAME:
        if (counts) {
            bump(counts->adsDoubReward);
            bump(counts->viewAdsCount);
            if (ControlResult* results = Results())
                results->StartRoutine(results->DoubleReward());
            system->isWatchAdsDoubleReward = true;
        }
        break;
    case MEDIATION_STATE::FAILEDBATTLE:
        if (counts) {
            bump(counts->adsFailedBattle);
            bump(counts->viewAdsCount);
            if (ControlResult* results = Results())
                results->StartRoutine(results->GiveRewardVideoAdsFailedBattle());
        }
        break;
    case MEDIATION_STATE::WORLDMAP:
        if (counts) {
            bump(counts->adsWorldMap);
            bump(counts->viewAdsCount);
        }
        break;
    case MEDIATION_STATE::NONE:
    case MEDIATION_STATE::INTERSTITIAL_WP:
        break;
    }
    if (system)
        system->userData.TimeDetectUserViewAds = ServerConfigManager::ServerTicksNow();
}

void AdsManager::LogSend(MEDIATION_STATE placement, MEDIATION_SERVICE service)
{
    const std::string provider = ServiceName(service);
    if (placement == MEDIATION_STATE::RESPAWN) {
        TrackingHeyzapAds("RewardVideo", "ReSpawn", "Battle", 1, provider, "ReSpawn", -1.0);
    } else if (placement == MEDIATION_STATE::WINGAME || placement == MEDIATION_STATE::FAILEDBATTLE) {
        const ControlResult* results = Results();
        TrackingHeyzapAds("RewardVideo", placement == MEDIATION_STATE::WINGAME ? "WinGame" : "FailedBattle", "Battle",
                          1, provider, "DoubleRewards", results ? results->convertRewardToRealMoney : 0.0);
    }
    trackingAdProvider = provider;
    AnalyticsLog::Send("attribution", "af_watch_video_ads",
                       {{"placement", StateName(placement)}, {"network", provider}});
    AnalyticsLog::Send("analytics", "ads_view",
                       {{"ads_trigger", StateName(placement)}, {"ads_type", "REWARDED_VIDEO"}});
}

void AdsManager::TrackingHeyzapAds(const std::string& format, const std::string& feature, const std::string& placement,
                                   int32_t rewardValue, const std::string& adProvider,
                                   const std::string& customRewardType, double forceConvertedValue)
{
    int32_t amount = 0;
    int32_t divisor = 1;
    double forced = forceConvertedValue;
    if (forceConvertedValue == -1.0) {
        amount = rewardValue;
        divisor = customRewardType == "ReSpawn" || customRewardType == "DoubleRewards" ? 10 : 1;
    }
    TrackingManager::TrackingAds(format, feature, placement, customRewardType, amount, divisor, adProvider, forced);
}
