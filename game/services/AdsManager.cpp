/*
 * Decides when a video or interstitial may be offered, passes fetches and shows to the mediation
 * adapter, and turns finished videos into rewards, counts and tracking. IsAdsAvailable joins the
 * adapter's readiness with the placement's limit; Show starts an ad, and its outcome arrives
 * through OnVideoFinished, OnVideoNotRewarded or OnInterstitialShown. Counts are kept partly in
 * this object and partly in the player's profile, while the limits come from a configuration
 * table. Init must come first, because Fetch, Show and IsAdsAvailable refuse to work before it,
 * and FrameUpdate must keep running because it drives the waits between ads.
 */
#include "game/services/AdsManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/analytics/AnalyticsLog.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigLimitAds.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigTutorial.h"
#include "game/map/ControlMap2D.h"
#include "game/player/ReviveUI.h"
#include "game/player/ReviveUIController.h"
#include "game/profile/PlayerDefaults.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/results/ControlResult.h"
#include "game/results/ControlTimingGift.h"
#include "game/server/ServerConfigManager.h"
#include "game/services/GuiWatchVideo2.h"
#include "game/services/HeyzapManager.h"
#include "game/services/IronSourceManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/UIResultControl.h"

namespace {

// Gives null when any link from the GUI to the dialog is missing. Unlike the two lookups below it
// does not go on to search the scene, so callers must handle null.
ReviveUI* ReviveDialog()
{
    GuiManager* gui = GuiManager::Existing();
    ReviveUIController* controller = gui ? gui->reviveUIController.Get() : nullptr;
    return controller ? controller->reviveUI.Get() : nullptr;
}

// Takes the linked casino when the GUI has one and searches the scene otherwise; the result can
// still be null.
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
    // The result screen can hold another kind of view, so the cast may give null; the scene is
    // then searched.
    if (screen)
        if (auto* view = dynamic_cast<ControlResult*>(screen->GetControlResult()))
            return view;
    return engine::FindObjectOfType<ControlResult>(true);
}

// Daily tasks the ads count: a video or interstitial that started, and free gold from a video.
constexpr int kDailyPlayVideo = 36;
constexpr int kDailyFreeGold = 45;

// Stops at the largest value, because signed overflow is undefined and a count that wrapped to a
// negative number would pass every "below the limit" test.
void Bump(int32_t& value)
{
    value = value < INT32_MAX ? value + 1 : value;
}

// Reads up to the first character that is not part of the number: " 12s" gives 12. Empty,
// unreadable or out-of-range text gives 0, because from_chars then leaves value untouched.
int32_t ParseInt(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

// Reads times, a semicolon, then the coefficient: "60,120;3" gives the times 60 and 120 with
// coefficient 3. Anything after a second semicolon is ignored. Without a semicolon the rule keeps
// the defaults from Init: no times and coefficient 1.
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
    // The test allows start to equal the size, so an empty piece still counts: "60,;3" gives the
    // times 60 and 0, and ";3" gives the single time 0.
    while (start <= first.size()) {
        const size_t comma = first.find(',', start);
        const size_t end = comma == std::string_view::npos ? first.size() : comma;
        times.push_back(ParseInt(first.substr(start, end - start)));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
}

// A rule left in this state has no times, so GetAdsReward_COEFFICIENT passes over it.
void AdsRule::Init()
{
    times.clear();
    COEFFICIENT = 1;
}

// The suffix goes in front of the values: "r:" with the times 60 and 120 and coefficient 3 gives
// "r:60,120,|3".
std::string AdsRule::PrintMe(const std::string& suffix) const
{
    std::string text = suffix;
    for (int32_t t : times)
        text.append(std::to_string(t)).push_back(',');
    text.append(fmt::format("|{}", COEFFICIENT));
    engine::Log::Info("{}", text);
    return text;
}

// Prefers the manager linked to KSystem and searches the scene only without one; the result may be
// null.
AdsManager* AdsManager::Existing()
{
    if (KSystem* system = KSystem::instance())
        if (AdsManager* ads = system->adsManager.Get())
            return ads;
    return engine::FindObjectOfType<AdsManager>();
}

// ---------------------------------------------------------------- start and settings

void AdsManager::Init()
{
    // A second call must stop here, or it would wipe the counts of the running session.
    if (isInit)
        return;
    engine::Log::Info("ads: start");
    mediationState = MEDIATION_STATE::NONE;
    mediationType = MEDIATION_TYPE::NONE;
    // Set before the adapter starts, so a call that comes back during its start is not turned away
    // by the isInit checks.
    isInit = true;
    if (isUsingIRS) {
        if (IronSourceManager* network = irsManager.Get())
            network->Init();
        else
            engine::Log::Warning("ads: no mediation adapter is linked");
    } else if (HeyzapManager* second = hzManager.Get()) {
        second->Init(PUBLISHER_ID);
    }
    // The profile always carries its video counters; nothing to create here.
    timer = 0.0f;
    isFetchAvaiable = false;
    isShowFreeGold = false;
    ResetTimeOfBannerAdsInterstitial();
    interstitialAdsShowedCounter = 0;
    _network = "unknown";
    intersSessionTime = 0.0f;
    KSystem* system = KSystem::instance();
    if (system)
        if (ConfigTutorial* tutorial = ConfigManager::instance().configTutorial())
            isFirstTimeEnjoyGame = system->userData.tutorialStep < tutorial->GetEndTuto();
    battleLose = 0;
    isShowInterstitial = false;
    isWinBattle = false;
    amountOfSession = 0;
    // The day's interstitials come back from the profile, so a restart does not reopen the daily
    // cap; the session count begins at 0.
    amountOfDay = system ? system->userData.intersAmountOfDay : 0;
    // The wait for the lost-battle video starts now, so the time condition cannot be met right
    // after start-up.
    timefromlastlosebattle = engine::Time::unscaledTime();
    timeoflosebattle = 0;
    ResetSession();
    engine::Log::Info("ads: started");
}

void AdsManager::ResetTimeOfBannerAdsInterstitial()
{
    // The last start that reset the banner counters, as local ticks in decimal. A text that
    // does not read back counts as no stamp.
    constexpr const char* kKey = "AdsLoginRememberDay";
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    const int64_t now = engine::Clock::Now().Ticks();
    if (store.HasKey(kKey)) {
        const std::string text = store.GetString(kKey, "");
        int64_t stamp = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stamp);
        // The end pointer is compared as well, because from_chars also reports success for "123x",
        // having stopped at the x.
        if (error == std::errc() && end == text.data() + text.size() && now - stamp <= 0)
            return;
    }
    store.SetInt("showBAdsFreeUserCounter", 0);
    store.SetInt("showBAdsPaidUserCounter", 0);
    store.SetString(kKey, std::to_string(now));
}

// A count restarts here only if its session limit is above 0. Otherwise it runs on across starts,
// and with no limit table nothing is reset, because GetLimitAds then gives 0.
void AdsManager::ResetSession()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    VideoAdsInfo& counts = system->userData.dicVideoAdsInfo;
    if (GetLimitAds(LIMITADS::REWARD_ADS_SESSION_WORLDMAP) > 0)
        counts.adsWorldMap = 0;
    if (GetLimitAds(LIMITADS::REWARD_ADS_SESSION_SPIN) > 0)
        counts.adsSpin = 0;
    if (GetLimitAds(LIMITADS::REWARD_ADS_SESSION_DOUBLE) > 0)
        counts.adsDoubReward = 0;
    if (GetLimitAds(LIMITADS::REWARD_ADS_SESSION_RESPAWN) > 0)
        counts.adsReSpawn = 0;
    if (GetLimitAds(LIMITADS::REWARD_ADS_SESSION_FAILED_BATTLE) > 0)
        counts.adsFailedBattle = 0;
}

// The answer is written straight to the adapter and not kept here, so the adapter must be linked
// before this is called.
void AdsManager::SetGDPRConsent(bool b)
{
    if (!isUsingIRS)
        return;
    if (IronSourceManager* network = irsManager.Get())
        network->isUserConsent = b;
}

// While no table is in place GetLimitAds answers 0, and IsLimitAds then closes every placement.
void AdsManager::ResetConfigData()
{
    ConfigManager::instance().configLimitAds(nullptr);
}

// Clears the day's counts without asking the session limits, unlike ResetSession. The total
// viewAdsCount and the session's interstitial count run on.
void AdsManager::ReSetNewDay()
{
    if (KSystem* system = KSystem::instance()) {
        VideoAdsInfo& counts = system->userData.dicVideoAdsInfo;
        counts.adsWorldMap = 0;
        counts.adsSpin = 0;
        counts.adsDoubReward = 0;
        counts.adsFailedBattle = 0;
        counts.viewAdsWorldMapCount = 0;
    }
    // The revive count restarts only with a run; the profile's copy of the day's interstitials
    // waits for the next request.
    amountOfDay = 0;
}

// The interstitial pause counts down and stops at 0, which IsAvaiInterstitialAds takes as over.
// The other two count up: timer spaces the fetches, and timeSpin measures the wait for the next
// casino video.
void AdsManager::FrameUpdate()
{
    const float d = engine::Time::deltaTime();
    intersSessionTime = std::max(intersSessionTime - d, 0.0f);
    timer += d;
    timeSpin += d;
}

// ---------------------------------------------------------------- questions

std::string AdsManager::MediationStateToTag(MEDIATION_STATE value)
{
    // A new state needs its own case, because tag must not be null when the string is built; NONE
    // leaves early with an empty text.
    const char* tag = nullptr;
    switch (value) {
    case MEDIATION_STATE::SPIN:
        tag = TAG_POST_SPIN;
        break;
    case MEDIATION_STATE::RESPAWN:
        tag = TAG_POST_RESPAWN;
        break;
    case MEDIATION_STATE::WINGAME:
        tag = TAG_POST_VICTORY;
        break;
    case MEDIATION_STATE::WORLDMAP:
        tag = TAG_POST_WORLDMAP;
        break;
    case MEDIATION_STATE::INTERSTITIAL_WP:
        tag = TAG_POST_INTERSTITIAL_WORLDMAP;
        break;
    case MEDIATION_STATE::FAILEDBATTLE:
        tag = TAG_POST_FAILED_BATTLE;
        break;
    case MEDIATION_STATE::NONE:
        return {};
    }
    KSystem* system = KSystem::instance();
    // Without a KSystem the player counts as a free user, as in IsFreeUser.
    return std::string(tag) + (!system || system->IsFreeUser() ? TAG_FREE_USER : TAG_PAY_USER);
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

const char* AdsManager::ServiceName(MEDIATION_SERVICE value)
{
    // Indexed by the numeric value of the service, so the order must follow the enum. A negative
    // value becomes a huge index in the cast and so also gives UNKNOWN.
    static constexpr const char* kNames[] = {
        "UNKNOWN",    "HEYZAP",        "ADCOLONY", "ADMOB", "APPLOVIN", "CHARBOOST", "FACEBOOK_AUDIENCE_NETWORK",
        "HYPRMX",     "INMOBI",        "LEADBOLT", "MDOTM", "UNITYADS", "VUNGLE",    "MOPUB",
        "IRONSOURCE", "FYBER_EXCHANGE"};
    const auto index = static_cast<size_t>(value);
    return index < std::size(kNames) ? kNames[index] : "UNKNOWN";
}

AdsManager::MEDIATION_SERVICE AdsManager::GetNetworkType(const std::string& network)
{
    (void)network;
    return MEDIATION_SERVICE::UNKNOWN;
}

bool AdsManager::IsFreeUser() const
{
    const KSystem* system = KSystem::instance();
    return !system || system->IsFreeUser();
}

// A missing table gives 0, which closes offers rather than opening them, since callers require a
// count below the limit.
int32_t AdsManager::GetLimitAds(LIMITADS id) const
{
    const ConfigLimitAds* table = ConfigManager::instance().configLimitAds();
    return table ? table->GetLimitAdsByID(static_cast<int32_t>(id)) : 0;
}

bool AdsManager::IsVideoAdsAvailable(MEDIATION_TYPE type, MEDIATION_STATE state) const
{
    // IsLimitAds is true while the player is still below the limit, so all three answers must be
    // true.
    return IsMediationAvaiable(type, state) && IsLimitAds(state) && IsPassMission();
}

bool AdsManager::IsAdsAvailable(MEDIATION_TYPE type, MEDIATION_STATE state) const
{
    engine::Log::Info("ads: available {} at {}?", static_cast<int>(type), StateName(state));
    return isInit && IsVideoAdsAvailable(type, state);
}

bool AdsManager::IsMediationAvaiable(MEDIATION_TYPE type, MEDIATION_STATE state) const
{
    if (!isUsingIRS) {
        HeyzapManager* second = hzManager.Get();
        return second && second->IsAdsAvailable(type, state);
    }
    // This adapter is asked by ad type alone, whereas the other one also receives the placement. A
    // missing adapter means no ad.
    IronSourceManager* network = irsManager.Get();
    return network && network->IsAdsAvailable(type);
}

bool AdsManager::IsPassMission() const
{
    const KSystem* system = KSystem::instance();
    // An index of 3 is the first that passes; without a KSystem no video is offered.
    return system && system->userData.curIndexMission > 2;
}

// True means that another video may be watched. With a limit of 5, a count of 4 gives true and a
// count of 5 gives false. Free and paying players have separate limits.
bool AdsManager::IsLimitAds(MEDIATION_STATE state) const
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return false;
    const VideoAdsInfo& counts = system->userData.dicVideoAdsInfo;
    const bool free = system->IsFreeUser();
    const auto limit = [this](LIMITADS freeId, LIMITADS payId, bool isFree) {
        return GetLimitAds(isFree ? freeId : payId);
    };
    switch (state) {
    case MEDIATION_STATE::SPIN:
        // A spin must also have waited long enough since the last earned one, so a free count
        // alone does not open it.
        return counts.adsSpin < limit(LIMITADS::REWARD_ADS_FREE_SPIN, LIMITADS::REWARD_ADS_PAY_SPIN, free) &&
               IsDelaySpinTime();
    case MEDIATION_STATE::RESPAWN:
        // The server's switch can close revive videos whatever the count.
        return ServerConfigManager::IsShowReviveVideoAds &&
               counts.adsReSpawn < limit(LIMITADS::REWARD_ADS_FREE_RESPAWN, LIMITADS::REWARD_ADS_PAY_RESPAWN, free);
    case MEDIATION_STATE::WINGAME:
        return counts.adsDoubReward < limit(LIMITADS::REWARD_ADS_FREE_DOUBLE, LIMITADS::REWARD_ADS_PAY_DOUBLE, free);
    case MEDIATION_STATE::WORLDMAP:
        return counts.adsWorldMap < limit(LIMITADS::REWARD_ADS_FREE_WORLDMAP, LIMITADS::REWARD_ADS_PAY_WORLDMAP, free);
    case MEDIATION_STATE::FAILEDBATTLE:
        return counts.adsFailedBattle <
               limit(LIMITADS::REWARD_ADS_FREE_FAILED_BATTLE, LIMITADS::REWARD_ADS_PAY_FAILED_BATTLE, free);
    case MEDIATION_STATE::NONE:
    // Interstitials always get false here; their caps are checked in IsAvaiInterstitialAds.
    case MEDIATION_STATE::INTERSTITIAL_WP:
        break;
    }
    return false;
}

// Gives the wait for the n-th step, with the last rule serving all later steps. With the rules 0,
// 60 and 300, n = 1 gives 60 and n = 7 gives 300. A negative n reads the first rule, and an empty
// list means no wait.
int32_t AdsManager::GetTimeDelaySpin(int32_t n)
{
    const std::vector<int32_t>& rules = ServerConfigManager::adsCasinoRules;
    if (rules.empty())
        return 0;
    const size_t index = std::min(static_cast<size_t>(std::max(n, 0)), rules.size() - 1);
    return rules[index];
}

bool AdsManager::IsDelaySpinTime() const
{
    // Each earned spin video sets timeSpin to 0 and raises numOfDelaySpinTime, so the waits move
    // along the rule list.
    return timeSpin >= static_cast<float>(GetTimeDelaySpin(numOfDelaySpinTime));
}

// ---------------------------------------------------------------- fetch and show

void AdsManager::Fetch(MEDIATION_TYPE type, MEDIATION_STATE state)
{
    // At most one fetch a second reaches the network: the map and the HUD ask every frame.
    if (!isInit || !HasInternetStatus() || timer < 1.0f)
        return;
    if (KSystem* system = KSystem::instance(); !system || !system->isNetworkAvailable())
        return;
    const std::string tag = MediationStateToTag(state);
    if (isUsingIRS) {
        if (IronSourceManager* network = irsManager.Get())
            network->Fetch(type);
    } else if (HeyzapManager* second = hzManager.Get()) {
        second->Fetch(type, tag);
    }
    // Restarted only after all checks have passed, so a call refused for lack of a connection can
    // be tried again in the next frame.
    timer = 0.0f;
}

bool AdsManager::Show(const std::string& adTag, MEDIATION_TYPE type)
{
    (void)adTag; // the first network takes no tag
    engine::Log::Info("ads: show {}", static_cast<int>(type));
    if (!isInit)
        return false;
    isFetchAvaiable = false;
    mediationType = type;
    // The pointer stays null when isUsingIRS is off or no adapter is linked; started then stays
    // false, and neither the daily task nor the pause box below is touched.
    IronSourceManager* network = isUsingIRS ? irsManager.Get() : nullptr;
    bool started = false;
    switch (type) {
    case MEDIATION_TYPE::REWARDED_VIDEO:
        started = network && network->Show(MEDIATION_TYPE::REWARDED_VIDEO);
        break;
    case MEDIATION_TYPE::INTERSTITIAL:
        started = network && network->Show(MEDIATION_TYPE::INTERSTITIAL);
        // The request starts the pause between interstitials whatever came of it; only a show
        // the network confirms counts toward the caps (OnInterstitialShown).
        intersSessionTime = static_cast<float>(GetLimitAds(LIMITADS::INTERS_ADS_TIME_PER_SESSION));
        break;
    case MEDIATION_TYPE::VIDEO:
    case MEDIATION_TYPE::NONE:
        break;
    }
    if (!started)
        return false;
    DailyQuestManager::Counter(kDailyPlayVideo, 1);
    // The box goes up only for an ad that started. After a video, OnVideoFinished or
    // OnVideoNotRewarded takes it down again.
    if (KSystem* system = KSystem::instance())
        system->ShowGamePausedBox();
    return true;
}

void AdsManager::OnInterstitialShown()
{
    Bump(amountOfDay);
    // The day's count is copied to the profile because Init reads it back at the next start; the
    // session count is not kept there.
    if (KSystem* system = KSystem::instance())
        system->userData.intersAmountOfDay = amountOfDay;
    Bump(amountOfSession);
    Bump(interstitialAdsShowedCounter);
}

void AdsManager::ShowPopUp(const std::string& title, const std::string& messg)
{
    // Without a message box nothing is shown. The button looks the box up again when pressed, so
    // the callback holds no pointer that could go stale.
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(KMessageType::OKBtnOnly, title, messg, [] { KMessageBox::HideExisting(); });
}

void AdsManager::OnVideoNotRewarded()
{
    // Kept before mediationState is cleared, since the branches below choose the screen by it.
    const MEDIATION_STATE placement = mediationState;
    // Nothing is granted or counted; the screen that offered the video takes its offer back, and
    // the soft pause its show put up ends, as it does after an earned video.
    mediationState = MEDIATION_STATE::NONE;
    if (KSystem* system = KSystem::instance())
        system->HideGamePausedBox(false);
    if (placement == MEDIATION_STATE::RESPAWN) {
        if (ReviveUI* dialog = ReviveDialog())
            dialog->VideoFailed();
    } else if (placement == MEDIATION_STATE::SPIN) {
        // This flag is static, so it is cleared even when no casino screen is found.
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
    Bump(timeoflosebattle);
}

// Either enough losses or enough time is sufficient. A true answer restarts both counts, so asking
// uses up the offer: call it only when the video will really be offered.
bool AdsManager::CanShowLoseBattleBonusVideo()
{
    const float now = engine::Time::unscaledTime();
    const bool enoughLosses = timeoflosebattle >= SHOW_ADS_FAILED_BATTLE_N_TIME;
    // The setting is in minutes and the clock in seconds, hence the factor 60.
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
    // With no earlier video on record the coefficient is 2, and the present moment becomes the
    // start for the next measurement.
    if (!system || system->userData.TimeDetectUserViewAds < 1) {
        if (system)
            system->userData.TimeDetectUserViewAds = now;
        adsRewardConefficient = 2;
        return adsRewardConefficient;
    }
    // Ten million ticks make a second, so a difference of 900,000,000 ticks gives 90 seconds.
    const double seconds = static_cast<double>(now - system->userData.TimeDetectUserViewAds) / 1.0e7;
    // The range is checked before the cast, because converting a double that does not fit into an
    // int32_t is undefined. A stamp later than now gives a negative time.
    const int32_t elapsed = seconds >= 2147483647.0    ? INT32_MAX
                            : seconds <= -2147483648.0 ? INT32_MIN
                                                       : static_cast<int32_t>(std::trunc(seconds));
    engine::Log::Info("ads reward: {} s since the last video", elapsed);
    adsRewardConefficient = GetAdsReward_COEFFICIENT(elapsed, 2);
    return adsRewardConefficient;
}

// Each rule draws one of its times at random and matches if that time has passed. The last
// matching rule wins, so the order of the list matters: with "60;3" then "300;5", 120 seconds give
// 3 and 400 seconds give 5. With no match, defaultV is returned.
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

void AdsManager::SetIntersSessionBattle(bool isWin)
{
    if (isWin) {
        isIntersSessionBattleLose = false;
        battleLose = 0;
        return;
    }
    // One loss does not hold interstitials back; the second in a row does, until a win clears both
    // values.
    Bump(battleLose);
    if (battleLose > 1)
        isIntersSessionBattleLose = true;
}

void AdsManager::RequestShowStaticInterstitialBannerAds(int32_t crtCompleteMission, float waitTime)
{
    (void)crtCompleteMission;
    // The battle must be recorded first, because the check below reads the losing-streak flag it
    // sets. isWinBattle therefore has to be up to date before this call. The conditions are tested
    // before the wait and not again after it.
    SetIntersSessionBattle(isWinBattle);
    if (IsAvaiInterstitialAds())
        StartRoutine(TryShowingInterstitialAds(waitTime, "After3Missions"));
}

bool AdsManager::IsAvaiInterstitialAds() const
{
    const KSystem* system = KSystem::instance();
    if (!system || !system->IsFreeUser())
        return false;
    // A player who was still in the tutorial at start-up sees no interstitial until
    // curLevelBossMission has passed 1.
    if (system->userData.curLevelBossMission <= 1 && isFirstTimeEnjoyGame)
        return false;
    // Reaching either cap is enough to refuse. A limit of 0, as with a missing table, refuses at
    // once because 0 >= 0.
    if (amountOfDay >= GetLimitAds(LIMITADS::INTERS_ADS_AMOUNT_PER_DAY) ||
        amountOfSession >= GetLimitAds(LIMITADS::INTERS_ADS_AMOUNT_PER_SESSION))
        return false;
    return intersSessionTime <= 0.0f && !isIntersSessionBattleLose;
}

// triggerType is taken by value because the routine outlives the caller's string; a reference
// would dangle after the wait.
engine::Routine AdsManager::TryShowingInterstitialAds(float waitTime, std::string triggerType)
{
    co_await engine::WaitSeconds(waitTime);
    ShowStaticInterstitialAd(triggerType);
}

bool AdsManager::ShowStaticInterstitialAd(const std::string& triggerType)
{
    // Both events are logged before Show, so they count attempts, including those that start no
    // ad.
    TrackingManager::LogFBTrackingInterstitialAds(triggerType);
    TrackingManager::LogFirebase_AdsView(triggerType, "INTERSTITIAL");
    return Show(MediationStateToTag(MEDIATION_STATE::INTERSTITIAL_WP), MEDIATION_TYPE::INTERSTITIAL);
}

// ---------------------------------------------------------------- finished videos

void AdsManager::OnVideoFinished(MEDIATION_STATE state, MEDIATION_SERVICE service)
{
    KSystem* system = KSystem::instance();
    if (system) {
        Bump(system->adsWatchedCounter);
        // Both fields belong together: the flag asks for the audio delay and the time, 3 seconds
        // from now, ends it.
        system->needDelayAudioAfterCompleteAds = true;
        system->timeoutDelayAudioAfterAds = engine::Time::time() + 3.0f;
    }
    // The reward comes before the tracking, and both before the free-gold screen, whose flag is
    // set inside this call.
    OnVideoFinishedState(state);
    LogSend(state, service);
    if (system)
        system->HideGamePausedBox(false);
    if (isShowFreeGold) {
        GuiManager* gui = GuiManager::Existing();
        if (ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr)
            map->FreeCashOpen();
        // Cleared even when no map was found, so a later video from another placement does not
        // open the free-gold screen.
        isShowFreeGold = false;
    }
}

void AdsManager::OnVideoFinishedState(MEDIATION_STATE state)
{
    // Asks for the next video at once; Fetch may still drop the request if the last one was under
    // a second ago.
    Fetch(MEDIATION_TYPE::REWARDED_VIDEO, state);
    KSystem* system = KSystem::instance();
    // counts is set exactly when system is, so the tests on counts below also cover the uses of
    // system.
    VideoAdsInfo* counts = system ? &system->userData.dicVideoAdsInfo : nullptr;
    switch (state) {
    case MEDIATION_STATE::SPIN:
        if (counts) {
            if (ControlTimingGift* casino = Casino())
                casino->SetVideoSpin();
            Bump(counts->adsSpin);
            Bump(counts->viewAdsCount);
            // Restarts the wait and moves on to the next delay rule, which IsDelaySpinTime then
            // applies.
            timeSpin = 0.0f;
            Bump(numOfDelaySpinTime);
        }
        break;
    case MEDIATION_STATE::RESPAWN: {
        // Only a revive dialog that is there to revive the player counts the video: a video that
        // ends after the battle (the dialog gone or answered) grants and counts nothing.
        ReviveUI* dialog = ReviveDialog();
        if (!dialog || !dialog->isWaitingVideo) {
            engine::Log::Warning("ads: a revive video ended with no revive dialog waiting; nothing is granted");
            break;
        }
        dialog->ReSpawn(ServerConfigManager::isReSpawnUsingGrenades, true);
        if (counts) {
            Bump(counts->adsReSpawn);
            Bump(counts->viewAdsCount);
        }
        break;
    }
    case MEDIATION_STATE::WINGAME:
        if (counts) {
            Bump(counts->adsDoubReward);
            Bump(counts->viewAdsCount);
            // The video has been counted by now, even if no results screen is found to pay out the
            // double reward.
            if (ControlResult* results = Results())
                results->StartRoutine(results->DoubleReward());
            system->isWatchAdsDoubleReward = true;
        }
        break;
    case MEDIATION_STATE::WORLDMAP:
        if (counts) {
            Bump(counts->adsWorldMap);
            Bump(counts->viewAdsCount);
            GuiWatchVideo2::GiveWorldMapFreeGold();
            DailyQuestManager::Counter(kDailyFreeGold, 1);
            // Read by OnVideoFinished after this returns, so the screen opens only once the pause
            // box is hidden.
            isShowFreeGold = true;
        }
        break;
    case MEDIATION_STATE::FAILEDBATTLE:
        if (counts) {
            Bump(counts->adsFailedBattle);
            Bump(counts->viewAdsCount);
            if (ControlResult* results = Results())
                results->StartRoutine(results->GiveRewardVideoAdsFailedBattle());
        }
        break;
    case MEDIATION_STATE::NONE:
    case MEDIATION_STATE::INTERSTITIAL_WP:
        break;
    }
    // Reached from every case, even a revive that was refused; GetRewardConefficient measures its
    // elapsed time from this stamp.
    if (system)
        system->userData.TimeDetectUserViewAds = ServerConfigManager::ServerTicksNow();
}

void AdsManager::LogSend(MEDIATION_STATE state, MEDIATION_SERVICE service)
{
    const std::string provider = ServiceName(service);
    // The detailed event covers revive, win and lost-battle videos; spin and world-map videos send
    // just the general events further down.
    if (state == MEDIATION_STATE::RESPAWN) {
        TrackingHeyzapAds("RewardVideo", "ReSpawn", "Battle", 0, 1, provider, "ReSpawn", -1.0);
    } else if (state == MEDIATION_STATE::WINGAME || state == MEDIATION_STATE::FAILEDBATTLE) {
        const ControlResult* results = Results();
        // Both results placements share the "DoubleRewards" kind and report the money value held
        // by the results screen, or 0 without one.
        TrackingHeyzapAds("RewardVideo", state == MEDIATION_STATE::WINGAME ? "WinGame" : "FailedBattle", "Battle", 0, 1,
                          provider, "DoubleRewards", results ? results->convertRewardToRealMoney : 0.0);
    }
    trackingAdProvider = provider;
    AppsflyerEventTracking::TrackEventWatchVideoAds(StateName(state), static_cast<int32_t>(service));
    AppsflyerEventTracking::TrackEventAdsWatched(static_cast<int32_t>(service));
    TrackingManager::LogFirebase_AdsView(StateName(state), "REWARDED_VIDEO");
}

// A forceConvertedValue of -1.0 means that no fixed value is given. A revive then sends amount 1
// with divisor 10, while a forced value such as 2.5 goes out beside amount 0 and divisor 1.
void AdsManager::TrackingHeyzapAds(const std::string& format, const std::string& feature, const std::string& placement,
                                   int32_t rewardType, int32_t rewardValue, const std::string& adProvider,
                                   const std::string& customRewardType, double forceConvertedValue)
{
    // The reward kind is the world-map offer's (GuiWatchVideo2::Reward); only None (0) comes.
    (void)rewardType;
    double amount = 0.0;
    double divisor = 1.0;
    double forced = forceConvertedValue;
    // The exact comparison works because -1.0 is passed as a literal marker and not calculated.
    if (forceConvertedValue == -1.0) {
        amount = rewardValue;
        divisor = customRewardType == "ReSpawn" || customRewardType == "DoubleRewards" ? 10.0 : 1.0;
    }
    TrackingManager::TrackingAds(format, feature, placement, customRewardType, amount, divisor, adProvider, forced);
}
