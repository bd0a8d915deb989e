#include "game/core/Hook.h"

#include <algorithm>
#include <array>
#include <utility>

namespace hooks {

namespace {

bool counting = false;

std::map<std::string, int64_t, std::less<>>& Calls()
{
    static std::map<std::string, int64_t, std::less<>> calls;
    return calls;
}

// The hooks whose owners are not built yet, by owner. An owner that comes fills its hooks and
// takes its line out of this list.
struct Pending
{
    std::string_view owner;
    std::string_view hook;
};
constexpr std::array kStillToCome = {
    // The shop and the store.
    Pending{"shop", "showShop"},
    Pending{"shop", "openShopAtGun"},
    Pending{"shop", "openSkinViewAt"},
    Pending{"shop", "isGunSale"},
    Pending{"shop", "gunSkinNameId"},
    Pending{"shop", "isSkinEnabled"},
    Pending{"shop", "isOfferSkinOwned"},
    Pending{"shop", "dailySuggestedGun"},
    Pending{"shop", "battleEquipShowMe"},
    Pending{"bank", "openBank"},
    Pending{"bank", "addMoreClickCash"},
    Pending{"bank", "addMoreClickGold"},
    Pending{"bank", "freeGoldSetDisplay"},
    Pending{"bank", "setFreeCashEffect"},
    Pending{"offers", "cashOfferTypeForStrongestGun"},
    Pending{"offers", "isSpecialCashPackVisible"},
    Pending{"offers", "resetHistorySpecialCashPack"},
    Pending{"offers", "showOffers"},
    Pending{"offers", "offerPackTable"},
    Pending{"offers", "playBattlePopup"},
    Pending{"offers", "promoTrigger"},
    Pending{"offers", "endBoostItemTrial"},
    Pending{"offers", "returnEquippedBoost"},
    // KSystem.crtPassedMissionId, which only the offers read.
    Pending{"offers", "setPassedMission"},
    // The timed events and their downloads.
    Pending{"events", "gotoEndlessMission"},
    Pending{"events", "gotoGunTrialMission"},
    Pending{"events", "removeSniperIcon"},
    Pending{"events", "showEventGunTrialWeek"},
    Pending{"events", "gunTrainOnPlayClick"},
    Pending{"events", "removeGunTrialMission"},
    Pending{"events", "showChallengeScreen"},
    Pending{"events", "eventDecorOn"},
    Pending{"events", "loadEventZombieEquipment"},
    Pending{"events", "loadEventZombieSkins"},
    Pending{"events", "isEventBundleDownloading"},
    Pending{"events", "updateFrankRewards"},
    Pending{"events", "dropEventItem"},
    Pending{"events", "eventQuestDestroy"},
    Pending{"events", "haveQuestShotEventObject"},
    Pending{"events", "configEventObjectPos"},
    Pending{"events", "showCrossbowEventOnMap"},
    // The rank quests, daily tasks and achievements.
    Pending{"quests", "questMoveAllOut"},
    Pending{"quests", "showQuestRankTab"},
    Pending{"quests", "rankIconInit"},
    Pending{"quests", "achievementReachRank"},
    Pending{"quests", "dailyQuestUpRank"},
    Pending{"quests", "questCounter"},
    Pending{"quests", "dailyCounter"},
    Pending{"quests", "checkComboProperty"},
    // The battle's achievements by object (a boss killed with a gun id).
    Pending{"quests", "achievementCounter"},
    // The social services and the games service.
    Pending{"social", "setSocialIcons"},
    Pending{"social", "setServiceIcons"},
    Pending{"social", "isGameCenterInitialised"},
    Pending{"social", "showLeaderboard"},
    Pending{"social", "showAchievements"},
    Pending{"social", "showActivities"},
    Pending{"social", "recheckPageLike"},
    Pending{"social", "askSyncDataAtTutorial"},
    Pending{"social", "showFeedbackPopup"},
    Pending{"social", "setOpenningRateAppDialog"},
    // The ads and the rewarded videos.
    Pending{"ads", "adsPauseNotice"},
    Pending{"ads", "resumeWheelVideo"},
    Pending{"ads", "requestOfferWallBalance"},
    Pending{"ads", "showFreeGold"},
    Pending{"ads", "isRewardedVideoAvailableOnMap"},
    Pending{"ads", "fetchRewardedVideo"},
    // The server link and its clock.
    Pending{"server", "serverFileTime"},
    Pending{"server", "hasSpecialPopupFromServer"},
    Pending{"server", "pushNotificationEndless"},
    Pending{"server", "serverRealDateTime"},
    Pending{"server", "serverTimeCheck"},
    Pending{"server", "isConnectingServer"},
    Pending{"server", "refreshServerTime"},
};

} // namespace

void Counting(bool on)
{
    counting = on;
}

bool Counting()
{
    return counting;
}

void NoteEmpty(const char* name)
{
    if (!counting || !name)
        return;
    auto& calls = Calls();
    if (auto it = calls.find(std::string_view(name)); it != calls.end())
        ++it->second;
    else
        calls.emplace(name, 1);
}

const std::map<std::string, int64_t, std::less<>>& EmptyCalls()
{
    return Calls();
}

void ClearEmptyCalls()
{
    Calls().clear();
}

std::string_view OwnerStillToCome(std::string_view name)
{
    const auto* it =
        std::find_if(kStillToCome.begin(), kStillToCome.end(), [name](const Pending& p) { return p.hook == name; });
    return it != kStillToCome.end() ? it->owner : std::string_view{};
}

} // namespace hooks
