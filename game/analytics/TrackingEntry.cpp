// The game-entry and diagnostic app events, and the download and game-time events.
#include <exception>
#include <string>

#include "engine/time/Time.h"
#include "game/analytics/TrackingCommon.h"
#include "game/analytics/TrackingManager.h"
#include "game/battle/Gameplay.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/core/MissionType.h"
#include "game/data/ConfigBattle.h"
#include "game/profile/FacebookFriendList.h"

using tracking::Common;

namespace {

float GameTime()
{
    return engine::Time::time();
}

// The player's value of the "WMVideoAdsOffer" campaign, "default-on" without one.
std::string GetStatusVideoAdsOfferFromDeltaDNA(const KSystem& system)
{
    const auto found = system.userData.abTestingInfo.find("WMVideoAdsOffer");
    return found != system.userData.abTestingInfo.end() ? found->second : "default-on";
}

} // namespace

// Reports the mission, battle and gun at the moment of a forced kill. Each part is optional:
// without a running battle or its row the two battle parameters are left out, and the rest is
// still sent.
void TrackingManager::LogFBForceKillZomebie()
{
    const KSystem* system = tracking::System();
    AnalyticsParams p;
    Common(p, {"UserLevel"});
    // Just Endless and Trial keep their names. Sniper, Challenge, None and the other kinds are
    // reported as "Normal", which differs from tracking::MissionTypeName.
    const MissionType kind = system ? system->missiontype : MissionType::None;
    p.emplace_back("MissionType", kind == MissionType::Endless ? "Endless"
                                  : kind == MissionType::Trial ? "Trial"
                                                               : "Normal");
    const Gameplay* battle = Gameplay::Find();
    if (const BattleConfig* row = battle ? battle->GetBattleConfig() : nullptr) {
        p.emplace_back("BattleID", row->battleInfoID);
        p.emplace_back("BattleDiff", row->difficultInfo);
    }
    Common(p, {"CrtGun"});
    tracking::Social(FBEvent::FORCE_KILL_ZOMBIE, std::move(p));
}

void TrackingManager::LogFBInviteFBFriends(int32_t numfriendInvited)
{
    const KSystem* system = tracking::System();
    AnalyticsParams p;
    Common(p, {"UserLevel"});
    const char* status = "NotReceiveYet";
    // The reward for 10 friends is tested first, because a player may hold both flags and the
    // higher step is the one to report.
    if (system && system->userData.IsGetRewards10FriendsFB)
        status = "GoldFor10Friends";
    else if (system && system->userData.IsGetRewards5FriendsFB)
        status = "GoldFor5Friends";
    p.emplace_back("RewardStatus", std::string(status));
    // The list may not exist yet, in which case the counter is 0, the same as for an empty list.
    const int32_t friends =
        system && system->userData.friendlist ? system->userData.friendlist->CountMyFriendList() : 0;
    p.emplace_back("FriendListCounter", friends);
    tracking::Social(FBEvent::RECEIVE_GOLD, std::move(p), static_cast<float>(numfriendInvited));
}

void TrackingManager::LogFBBoostItemProblem(const std::string& desc)
{
    // The text goes to the debug log before the event is built, so it can be read there whatever
    // happens to the event.
    CDebug::LogR(desc);
    AnalyticsParams p;
    Common(p, {"UserID"});
    p.emplace_back("Flow", desc);
    tracking::Social(FBEvent::BOOSTITEM_DEBUGGING, std::move(p));
}

void TrackingManager::BoostItemMonitor(const std::string& action, const std::string& boostname,
                                       const std::string& reason)
{
    CDebug::LogR("##BoostMonitor: action " + action + "; name = " + boostname + "; reason = " + reason);
    AnalyticsParams p;
    Common(p, {"UserID"});
    p.emplace_back("Action", action);
    p.emplace_back("BoostName", boostname);
    p.emplace_back("Reason", reason);
    tracking::Social(FBEvent::BOOSTITEM_MONITOR, std::move(p));
}

// Standard exceptions raised while building or sending the event are logged and go no further, so
// a reporting failure does not interrupt the registration that calls this. The same holds for
// EnterGameTrigger.
void TrackingManager::NewRegisterUser()
{
    try {
        CDebug::LogR("##NewRegisterUser: ");
        AnalyticsParams p;
        Common(p, {"NRUABType", "NRUNewMissionBalanceABType", "UserVersion"});
        tracking::Social(FBEvent::REGISTERUSER_STARTSESSION, std::move(p));
    } catch (const std::exception& e) {
        CDebug::LogError(std::string("Error : ") + e.what());
    }
}

void TrackingManager::EnterGameTrigger()
{
    try {
        CDebug::LogR("##Entergame: ");
        const KSystem* system = tracking::System();
        // The totals below are read straight from the central object, so without one no event is
        // sent at all. The simpler senders still send theirs in that case, merely without the
        // common parameters.
        if (!system)
            return;
        AnalyticsParams p;
        // The common parameters come in two groups so that the video-offer value keeps its place
        // between them.
        Common(p, {"NetworkStatus", "UserID", "UserLevel", "NRUABType", "NRUNewMissionBalanceABType"});
        p.emplace_back("WMVideoAdsOfferFromDeltaDNA", GetStatusVideoAdsOfferFromDeltaDNA(*system));
        Common(p, {"UserVersion", "UserValue", "PaidTimes"});
        p.emplace_back("TotalGoldReceived", system->trk_totalGolds);
        p.emplace_back("TotalCashesReceived", system->trk_totalCashes);
        p.emplace_back("TotalGrenadesReceived", system->trk_totalGrenades);
        p.emplace_back("TotalAidKitReceived", system->trk_totalAidKits);
        p.emplace_back("TotalEndlessPlayedCounter", system->trk_totalEndlessPlayedCounter);
        p.emplace_back("TotalChallengePlayedCounter", system->trk_totalChallengePlayedCounter);
        p.emplace_back("TotalMainMissionPlayedCounter", system->trk_totalMainMissionPlayedCounter);
        p.emplace_back("TotalSessionPerDay", system->trk_totalSessionPerDay);
        p.emplace_back("TotalGrenadesUsed", system->trk_totalGrenadesUsed);
        p.emplace_back("TotalAidKitUsed", system->trk_totalAidKitUsed);
        p.emplace_back("TotalSkipQuest", system->trk_totalSkipQuest);
        p.emplace_back("TotalCompletedDailyQuest", system->trk_totalCompletedDailyQuest);
        p.emplace_back("TotalRebornCounter", system->trk_totalRebornCounter);
        // Seconds on the engine's game clock, the same clock the download events use.
        p.emplace_back("TimeFromStart", GameTime());
        tracking::Social(FBEvent::ENTER_GAME, std::move(p));
    } catch (const std::exception& e) {
        CDebug::LogError(std::string("Error : ") + e.what());
    }
}

// Sends on every call and keeps no record of earlier ones, so limiting it to the first visit is up
// to the caller.
void TrackingManager::LogFBGameTimeFirstTimeWorldMap()
{
    tracking::Social(FBEvent::GAMETIME_FIRST_TIME_WORLDMAP, AnalyticsParams{{"TimeFromStart", GameTime()}});
}

// Stores the start time in the hub for the matching end event. The clock is read once, so
// BeginTime and the stored start are the same number. A second call overwrites the start, and the
// next DeltaTime counts from there.
void TrackingManager::LogFBGameTimeBeginDownloadGameData()
{
    const float now = GameTime();
    Hub().timeStartToDownload = now;
    tracking::Social(FBEvent::GAMETIME_BEGIN_DOWNLOAD_GAMEDATA, AnalyticsParams{{"BeginTime", now}});
}

void TrackingManager::LogFBGameTimeEndDownloadGameData(bool isError, const std::string& errorMsg)
{
    const float now = GameTime();
    tracking::Social(FBEvent::GAMETIME_END_DOWNLOAD_GAMEDATA,
                     AnalyticsParams{{"EndTime", now},
                                     {"DeltaTime", now - Hub().timeStartToDownload},
                                     {"IsError", isError ? "Error" : "Success"},
                                     {"ErrorMsg", errorMsg}});
}

// Start times are kept per object name, so several downloads can overlap without mixing up their
// durations.
void TrackingManager::LogFBGameTimeBeginDownloadCDN(const std::string& objDownloadName)
{
    const float now = GameTime();
    // try_emplace leaves an existing entry alone. A second begin for a name still in progress
    // therefore sends nothing and keeps the first start time.
    if (!Hub().timeStartDownloadCDNs.try_emplace(objDownloadName, now).second)
        return;
    tracking::Social(FBEvent::GAMETIME_BEGIN_DOWNLOAD_CDN,
                     AnalyticsParams{{"BeginTime", now}, {"ObjDownload", objDownloadName}});
}

// Sends only for a name with a recorded begin. Since the entry is removed, a repeated end is
// ignored, and the same object can be begun and timed afresh later.
void TrackingManager::LogFBGameTimeEndDownloadCDN(const std::string& objDownloadName, bool isError,
                                                  const std::string& errorMsg)
{
    auto& started = Hub().timeStartDownloadCDNs;
    const auto start = started.find(objDownloadName);
    if (start == started.end())
        return;
    const float now = GameTime();
    // The start is copied out first, because erasing the entry invalidates the iterator.
    const float begun = start->second;
    started.erase(start);
    tracking::Social(FBEvent::GAMETIME_END_DOWNLOAD_CDN, AnalyticsParams{{"EndTime", now},
                                                                         {"ObjDownload", objDownloadName},
                                                                         {"DeltaTime", now - begun},
                                                                         {"IsError", isError ? "Error" : "Success"},
                                                                         {"ErrorMsg", errorMsg}});
}

// The waiting time is measured by the caller and passed through unchanged. IsSuccess is sent as a
// boolean, whereas the download events use the texts "Error" and "Success".
void TrackingManager::LogFBAskTimeFrom3rdPartyWebService(const std::string& place, float deltaTimeWaitToAsk,
                                                         bool isSuccess, const std::string& error)
{
    tracking::Social(FBEvent::GAMETIME_ASK_TIME_FROM_3RD_SERVICE, AnalyticsParams{{"PlaceToAsk", place},
                                                                                  {"DeltaTimeToAsk", deltaTimeWaitToAsk},
                                                                                  {"IsSuccess", isSuccess},
                                                                                  {"ErrorMsg", error}});
}
