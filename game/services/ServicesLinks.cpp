// Links the results screens to the ad manager, the achievement tracker and the local
// notifications: the win and consolation videos, the consolation rule, the achievements the
// results count and report, and the casino's free-spin reminder.
#include <string_view>

#include "game/core/KSystem.h"
#include "game/progress/KAchievementManager.h"
#include "game/results/ControlResult.h"
#include "game/results/ControlTimingGift.h"
#include "game/results/ResultsNeighbours.h"
#include "game/services/AdsManager.h"
#include "game/services/LocalNotificationManager.h"

namespace {

using State = AdsManager::MEDIATION_STATE;
using Type = AdsManager::MEDIATION_TYPE;

// The achievement types the results screen counts by name.
std::optional<AchievementType> AchievementByName(std::string_view name)
{
    static constexpr std::pair<std::string_view, AchievementType> kNames[] = {
        {"KillBoss", AchievementType::KillBoss},
        {"WinSeriesFullHP", AchievementType::WinSeriesFullHP},
        {"KillZBSeriesNoReload", AchievementType::KillZBSeriesNoReload},
        {"WinBattle0amTo1am", AchievementType::WinBattle0amTo1am},
        {"BehitCount", AchievementType::BehitCount},
    };
    for (const auto& [text, type] : kNames)
        if (text == name)
            return type;
    return std::nullopt;
}

[[maybe_unused]] const bool linked = [] {
    ResultsNeighbours& results = ResultsNeighbours::instance();
    if (!results.canShowLoseRewardVideo)
        results.canShowLoseRewardVideo = [] {
            AdsManager* ads = AdsManager::Existing();
            return ads && ads->CanShowLoseBattleBonusVideo();
        };
    // The results' video button: the win placement's multiplied rewards or the consolation.
    if (!results.showRewardedVideo)
        results.showRewardedVideo = [](const std::string& placement) {
            AdsManager* ads = AdsManager::Existing();
            if (!ads)
                return;
            const State state = placement == "WINGAME" ? State::WINGAME : State::FAILEDBATTLE;
            if (ads->Show(AdsManager::MediationStateToTag(state), Type::REWARDED_VIDEO))
                ads->SetState(state);
        };
    if (!ControlResult::isRewardedVideoReady)
        ControlResult::isRewardedVideoReady = [](bool win) {
            AdsManager* ads = AdsManager::Existing();
            return ads && ads->IsVideoAdsAvailable(Type::REWARDED_VIDEO, win ? State::WINGAME : State::FAILEDBATTLE);
        };
    if (!results.achievementCounter)
        results.achievementCounter = [](std::string_view name, int32_t value, bool report) {
            const std::optional<AchievementType> type = AchievementByName(name);
            if (!type)
                return;
            if (report)
                KAchievementManager::CheckProperty(*type, value);
            else
                KAchievementManager::_Counter(*type, value);
        };
    if (!results.submitAchievement)
        results.submitAchievement = [] { KAchievementManager::SubmitAchievement(); };
    if (!results.reportAchievementHeadShot)
        results.reportAchievementHeadShot = &KAchievementManager::ReportAchievementHeadShot;
    if (!results.reportAchievementKillZombies)
        results.reportAchievementKillZombies = &KAchievementManager::ReportAchievementKillZombies;

    if (!ControlTimingGift::pushNotificationCasino)
        ControlTimingGift::pushNotificationCasino = [](int32_t seconds) {
            if (LocalNotificationManager* notifications = LocalNotificationManager::Existing())
                notifications->PushNotificationCasino(seconds);
        };
    return true;
}();

} // namespace
