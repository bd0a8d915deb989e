// The timed-event and crossbow mini-event app events, and the video-offer, challenge, social,
// survey and account events.
#include <cctype>
#include <cstdio>
#include <string>

#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/analytics/TrackingCommon.h"
#include "game/analytics/TrackingManager.h"
#include "game/battle/Gameplay.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/core/MissionType.h"
#include "game/data/ConfigBattle.h"
#include "game/events/EventGunTrial.h"
#include "game/map/Missions.h"
#include "game/profile/EventStatics.h"
#include "game/profile/MiniEventStoreData.h"
#include "game/profile/Unlocks.h"
#include "game/services/GuiWatchVideo2.h"

using tracking::Common;
using tracking::EmptySlot;

namespace {

// Collects parameters for event, video-offer, challenge, social, survey and account reports and
// hands each list to tracking::Social under an FBEvent id. Helpers in the unnamed namespace build
// the recurring runs of fields from tracking::Common and the EventStatics globals, and the public
// methods add their own fields. Player and event state is sampled during the call, so where a call
// sits in the game flow decides which values are sent. Without a KSystem the crate and milestone
// reports are dropped, while the helpers fall back to 0 or a default word. The mini-game end
// report also keeps a battle counter in the settings store.
const std::vector<std::string_view> kStandardRun = {
    "UserRank", "NRUABType", "NRUNewMissionBalanceABType", "UserVersion",
    "UserGolds", "UserCash", "PaidTimes", "Playing Minutes"};

// Takes the identity from the caller's arguments, so a report can name an event other than the one
// EventStatics holds now. StaticsIdentity is the counterpart that reads the globals.
void Identity(AnalyticsParams& p, const std::string& name, int32_t code, int32_t form, int32_t minigameId)
{
    p.insert(p.end(), {{"EventName", name}, {"EventCode", code}, {"EventForm", form}, {"MinigameId", minigameId}});
}

// Adds no MinigameId and describes whichever event the EventStatics globals hold during the call,
// so they must already be set when a crate or quest report is made.
void StaticsIdentity(AnalyticsParams& p)
{
    p.insert(p.end(), {{"EventName", EventStatics::currentEventLogName},
                       {"EventCode", EventStatics::currentEventCodeNumer},
                       {"EventForm", EventStatics::Form}});
}

// The gun and skin come from the monkey-event globals, not from the event named in the report.
// Without a KSystem the result is 0, which looks the same as a real count of 0.
int32_t SkinPiece()
{
    const KSystem* system = tracking::System();
    return system ? GetCurrentSkinPiece(*system, EventStatics::monkeyEventGunName, EventStatics::monkeyEventSkinId) : 0;
}

// curuserData may yield null, and then the report carries 0 instead of being dropped.
// TicketBuyTime follows the same rule.
int32_t Ticket()
{
    const MiniEventStoreData* data = EventGunTrial::curuserData();
    return data ? data->ticket : 0;
}

int32_t TicketBuyTime()
{
    const MiniEventStoreData* data = EventGunTrial::curuserData();
    return data ? data->buytime : 0;
}

// The player, the event id and the standard run every mini-event report carries.
AnalyticsParams MiniEvent(const std::string& name, int32_t code, int32_t form, int32_t minigameId)
{
    AnalyticsParams p;
    Identity(p, name, code, form, minigameId);
    Common(p, {"UserID"});
    // EventId is the global log name while EventName came from the argument, so the two differ
    // when the caller reports an event other than the current one.
    p.emplace_back("EventId", EventStatics::currentEventLogName);
    Common(p, kStandardRun);
    return p;
}

// Gives the whole days since the event start, or -1 when the flag is false, which keeps "not won"
// apart from a win on the first day. The part day is dropped: 2 days and 5 hours give 2, and 23
// hours give 0.
int32_t DaysSinceEventStart(bool flag)
{
    if (!flag)
        return -1;
    const engine::TimeSpan span = engine::Clock::Now() - EventStatics::s_mStartEventTime;
    return static_cast<int32_t>(span.Ticks() / engine::TimeSpan::TicksPerDay);
}

// Passes values from 0 to limit and turns others into 0; it does not clamp to the limit. The
// unsigned cast covers both ends with one comparison: with a limit of 60, -5 becomes 4294967291
// and gives 0, 60 passes, and 61 gives 0.
int32_t Within(int32_t value, uint32_t limit)
{
    return static_cast<uint32_t>(value) <= limit ? value : 0;
}

AnalyticsParams FullGroup()
{
    AnalyticsParams p;
    Common(p,
           {"UserRank", "NRUABType", "NRUNewMissionBalanceABType", "UserVersion", "UserGolds", "UserCash", "PaidTimes",
            "Playing Minutes", "CurBattleIDs", "GunSlot1", "GunSlot2"},
           EmptySlot::NONE);
    return p;
}

// Holds no battle ids or gun slots, unlike FullGroup. The list is shared, so a field added to
// kStandardRun also appears in the mini-event and purchase reports.
AnalyticsParams ShortGroup()
{
    AnalyticsParams p;
    Common(p, kStandardRun);
    return p;
}

// Common is called in pieces because the offer's own fields sit between the player fields.
AnalyticsParams VideoOffer(const std::string& abType)
{
    const KSystem* system = tracking::System();
    AnalyticsParams p;
    Common(p, {"UserRank"});
    p.emplace_back("ABType", abType);
    Common(p, {"UserVersion", "UserGolds", "UserCash", "PaidTimes", "Playing Minutes"});
    p.emplace_back("MaxBattleID", system ? GetHighestMissionID(*system) : 0);
    Common(p, {"GunSlot1", "GunSlot2"}, EmptySlot::NONE);
    // These statics are read anew for each offer report, so they must be set before the offer is
    // reported as shown and stay unchanged until the click or ignore if the reports are to agree.
    p.insert(p.end(), {{"GoldRewardValue", GuiWatchVideo2::goldValue},
                       {"BaseCashRewardValue", GuiWatchVideo2::cashBaseValue},
                       {"Mission2Trigger", GuiWatchVideo2::maxMissionIDToShowOffer}});
    return p;
}

// A missing KSystem counts as MissionType::None, which falls through to "Normal" together with the
// other mission types not named here.
void CaptureBattle(AnalyticsParams& p)
{
    const KSystem* system = tracking::System();
    const MissionType kind = system ? system->missiontype : MissionType::None;
    p.emplace_back("MissionType", kind == MissionType::Endless     ? "Endless"
                                  : kind == MissionType::Trial     ? "Trial"
                                  : kind == MissionType::Challenge ? "Challenge"
                                                                   : "Normal");
    const Gameplay* battle = Gameplay::Find();
    // Without a battle or its config row, BattleID and BattleDiff are left out altogether rather
    // than sent as 0, so whoever reads the event must accept their absence.
    if (const BattleConfig* row = battle ? battle->GetBattleConfig() : nullptr) {
        p.emplace_back("BattleID", row->battleInfoID);
        p.emplace_back("BattleDiff", row->difficultInfo);
    }
}

} // namespace

// Gives one key per event name, code and minigame: "Halloween" with code 3 and minigame 7 makes
// "Halloween_3_7". A name of 64 characters still passes, 65 does not. Changing the format would
// leave the stored counts behind under their old keys, and counting would restart at 1.
std::optional<std::string> TrackingManager::EventBattleCounterKey(const std::string& eventName, int32_t eventCode,
                                                                  int32_t minigameId)
{
    // The name comes with the downloaded event: only a short name of letters, digits and "_-."
    // makes a key of the settings store.
    if (eventName.empty() || eventName.size() > 64)
        return std::nullopt;
    // isalnum needs a value in the unsigned char range, and a plain char can be negative, hence
    // the cast. Rejecting bad characters instead of replacing them keeps two different names from
    // sharing one key.
    for (const char c : eventName)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
            return std::nullopt;
    return eventName + "_" + std::to_string(eventCode) + "_" + std::to_string(minigameId);
}

// Sends nothing without a KSystem, since the token balance and box counters are read straight from
// it. The identity comes from EventStatics, so call this while the crate's event is still the
// current one.
void TrackingManager::LazyEvent_OpenCrate(LazyEventCrate crate, int32_t pumpkinCost, int32_t goldReceive,
                                          bool haveRewardIsMagnum, bool haveRewardIsAS50)
{
    const KSystem* system = tracking::System();
    if (!system)
        return;
    const UserData& u = system->userData;
    AnalyticsParams p;
    StaticsIdentity(p);
    Common(p, {"UserID", "UserLevel", "NRUABType", "NRUNewMissionBalanceABType", "UserVersion", "UserGolds",
               "UserCash"});
    // The balance and box counters include this crate only if the caller has already updated them.
    // The day counters are -1 for a reward that did not come: a Magnum won 3 days in, with no
    // AS50, gives 3 and -1.
    p.insert(p.end(), {{"PumpkinsRemain", system->lazyEventTokens()},
                       {"OpenCrateNormalCounter", u.SilverBoxOpened},
                       {"OpenCrateEpicCounter", u.GoldenBoxOpened},
                       {"IsPayingUserEvent", u.isLazyEventPaidUser},
                       {"CrateType", crate == LazyEventCrate::EPIC ? "EPIC" : "CHEAP"},
                       {"PumpkinsCost", pumpkinCost},
                       {"RewardGoldReceived", goldReceive},
                       {"RewardWithMagnum", haveRewardIsMagnum},
                       {"MagnumReceiveDayCounter", DaysSinceEventStart(haveRewardIsMagnum)},
                       {"RewardWithAS50", haveRewardIsAS50},
                       {"AS50ReceiveDayCounter", DaysSinceEventStart(haveRewardIsAS50)}});
    tracking::Social(FBEvent::LAZY_EVENT_OPEN_BOX, std::move(p));
    CDebug::LogR("##EventHalloween; sent success!");
}

// The identity comes from the arguments, so a milestone can be reported after EventStatics has
// moved to another event, though CurrentEventSkinPiece still follows the globals. Without a
// KSystem the report is dropped.
void TrackingManager::LazyEvent_ClaimMileStones(int32_t milestoneLevel, const std::string& rewardName,
                                                const std::string& rewardNumber, const std::string& currentEventName,
                                                int32_t currentEventCode, int32_t currentEventForm,
                                                int32_t currentEventMinigameId)
{
    const KSystem* system = tracking::System();
    if (!system)
        return;
    AnalyticsParams p;
    Identity(p, currentEventName, currentEventCode, currentEventForm, currentEventMinigameId);
    Common(p, {"UserID", "UserLevel", "NRUABType", "NRUNewMissionBalanceABType", "UserVersion", "UserGolds",
               "UserCash"});
    p.insert(p.end(), {{"TokensRemain", system->lazyEventTokens()},
                       {"IsPayingUserEvent", system->userData.isLazyEventPaidUser},
                       {"MilestoneLevel", milestoneLevel},
                       {"RewardName", rewardName},
                       {"RewardNumber", rewardNumber},
                       {"CurrentEventSkinPiece", SkinPiece()}});
    tracking::Social(FBEvent::LAZY_EVENT_CLAIM_MILESTONE, std::move(p));
    CDebug::LogR("##EventHalloween; sent success!");
}

void TrackingManager::LogFBLazyEventPurchase(LazyEventPackage package, int32_t pumpkinReceive, float realPrice,
                                             const std::string& currentEventName, int32_t currentEventCode,
                                             int32_t currentEventForm, int32_t currentEventMinigameId)
{
    // Indexed by the numeric value of LazyEventPackage, so the order must match the enum: 0 is
    // sent as PileOfTokens and 11 as Glove. An enum value inserted in the middle needs its name at
    // the same place here, or the later packages get the wrong label.
    static constexpr const char* kPackages[] = {"PileOfTokens",   "BagOfTokens",    "SkinPack1", "SkinPack2",
                                                "SkinPackOffer1", "SkinPackOffer2", "X2Token",   "GunPiece",
                                                "EventPoint",     "GachaTicket",    "BullseyeTicket", "Glove"};
    const auto index = static_cast<size_t>(package);
    AnalyticsParams p;
    Identity(p, currentEventName, currentEventCode, currentEventForm, currentEventMinigameId);
    Common(p, {"UserID"});
    Common(p, kStandardRun);
    // A value past the 12 names is sent as an empty LazyPackage. A negative one ends there too,
    // because it is huge as a size_t.
    p.insert(p.end(), {{"LazyPackage", index < std::size(kPackages) ? kPackages[index] : ""},
                       {"TokensReceived", pumpkinReceive},
                       {"RealPrice", realPrice},
                       {"CurrentEventSkinPiece", SkinPiece()}});
    tracking::Social(FBEvent::LAZY_EVENT_PURCHASE, std::move(p), realPrice);
}

void TrackingManager::LogFBLazyEventQuestComplete(int32_t questID, int32_t objId, int32_t rewardPumpkins,
                                                  int32_t numQuestFinished)
{
    // A reward outside 0 to 60 counts as 0, while InputPumpkins keeps the number as passed. An
    // input of 45 gives 45 in both fields; 100 gives InputPumpkins 100, PumpkinsReceive 0 and an
    // event value of 0.
    const int32_t received = Within(rewardPumpkins, 60);
    AnalyticsParams p;
    StaticsIdentity(p);
    Common(p, {"UserId", "UserRank", "UserValue", "NRUABType", "NRUNewMissionBalanceABType", "UserVersion",
               "PaidTimes", "UserType"});
    p.insert(p.end(), {{"InputPumpkins", rewardPumpkins},
                       {"PumpkinsReceive", received},
                       {"QuestId", questID},
                       {"QuestObjId", objId},
                       {"NumQuestFinish", numQuestFinished}});
    tracking::Social(FBEvent::LAZY_EVENT_QUESTCOMPLETED, std::move(p), static_cast<float>(received));
}

void TrackingManager::LogFBLazyEventQuestGetBigReward(int32_t pumpkinsReceived, int32_t numQuestFinished)
{
    // The event quests' big reward (EventQuestManager's 15), whatever the caller passes.
    constexpr int32_t kBigReward = 15;
    AnalyticsParams p;
    StaticsIdentity(p);
    Common(p, {"UserId", "UserRank", "UserValue", "NRUABType", "NRUNewMissionBalanceABType", "UserVersion",
               "PaidTimes", "UserType"});
    // The caller's number appears only in InputPumpkinsReward: a call with 30 sends 30 there, but
    // RewardPumpkins 15 and an event value of 15.
    p.insert(p.end(), {{"InputPumpkinsReward", pumpkinsReceived},
                       {"RewardPumpkins", kBigReward},
                       {"NumQuestFinish", numQuestFinished}});
    tracking::Social(FBEvent::LAZY_EVENT_QUEST_BIG_REWARDS, std::move(p), static_cast<float>(kBigReward));
}

// The view, go-to-minigame and start-battle reports send the same fields in the same order and
// differ only in the FBEvent id. Change the three together to keep these steps comparable.
void TrackingManager::LogFBLazyEventViewUI(const std::string& currentEventName, int32_t currentEventCode,
                                           int32_t currentEventForm, int32_t currentEventMinigameId)
{
    AnalyticsParams p = MiniEvent(currentEventName, currentEventCode, currentEventForm, currentEventMinigameId);
    p.insert(p.end(), {{"CurrentEventSkinPiece", SkinPiece()}, {"CurrentTicket", Ticket()}, {"TicketBuyTime", TicketBuyTime()}});
    tracking::Social(FBEvent::LAZY_EVENT_VIEW_UI, std::move(p));
}

void TrackingManager::LogFBLazyEventGotoMiniGame(const std::string& currentEventName, int32_t currentEventCode,
                                                 int32_t currentEventForm, int32_t currentEventMinigameId)
{
    AnalyticsParams p = MiniEvent(currentEventName, currentEventCode, currentEventForm, currentEventMinigameId);
    p.insert(p.end(), {{"CurrentEventSkinPiece", SkinPiece()}, {"CurrentTicket", Ticket()}, {"TicketBuyTime", TicketBuyTime()}});
    tracking::Social(FBEvent::LAZY_EVENT_GOTO_MINIGAME, std::move(p));
}

void TrackingManager::LogFBLazyEventStartMiniGameBattle(const std::string& currentEventName, int32_t currentEventCode,
                                                        int32_t currentEventForm, int32_t currentEventMinigameId)
{
    AnalyticsParams p = MiniEvent(currentEventName, currentEventCode, currentEventForm, currentEventMinigameId);
    p.insert(p.end(), {{"CurrentEventSkinPiece", SkinPiece()}, {"CurrentTicket", Ticket()}, {"TicketBuyTime", TicketBuyTime()}});
    tracking::Social(FBEvent::LAZY_EVENT_START_MINIGAME_BATTLE, std::move(p));
}

// Call this once per finished battle, since each call with a usable name raises the stored count.
// The list is put together here instead of in MiniEvent because EventBattleCounter goes between
// the identity and UserID.
void TrackingManager::LogFBLazyEventEndMiniGameBattle(const std::string& currentEventName, int32_t currentEventCode,
                                                      int32_t currentEventForm, int32_t currentEventMinigameId,
                                                      int32_t totalPointReceive)
{
    int32_t count = 0;
    // The count is raised and stored before the report is built, so it includes this battle. A key
    // not yet in the store counts as 0, which makes the first battle send 1.
    if (const std::optional<std::string> key =
            EventBattleCounterKey(currentEventName, currentEventCode, currentEventMinigameId)) {
        engine::KeyValueStore& store = engine::KeyValueStore::Current();
        count = (store.HasKey(*key) ? store.GetInt(*key) : 0) + 1;
        store.SetInt(*key, count);
    } else {
        // A rejected name does not stop the report, which goes out with EventBattleCounter 0. The
        // logged name is cut to 64 characters because a name may have been rejected for its
        // length.
        engine::Log::Warning("analytics: the event name \"{}\" makes no counter key; its battles are not counted",
                             currentEventName.size() > 64 ? currentEventName.substr(0, 64) + "..." : currentEventName);
    }
    AnalyticsParams p;
    Identity(p, currentEventName, currentEventCode, currentEventForm, currentEventMinigameId);
    p.emplace_back("EventBattleCounter", count);
    Common(p, {"UserID"});
    p.emplace_back("EventId", EventStatics::currentEventLogName);
    Common(p, kStandardRun);
    p.insert(p.end(), {{"TotalEventPointReceive", totalPointReceive},
                       {"CurrentEventSkinPiece", SkinPiece()},
                       {"CurrentTicket", Ticket()},
                       {"TicketBuyTime", TicketBuyTime()}});
    tracking::Social(FBEvent::LAZY_EVENT_END_MINIGAME_BATTLE, std::move(p));
}

// Serves successful and failed purchases alike. CurrentTicket is read during the call, so it
// includes ticketReceive only if the caller has already credited the tickets.
void TrackingManager::LogFBLazyEventBuyTicket(const std::string& currentEventName, int32_t currentEventCode,
                                              int32_t currentEventForm, int32_t currentEventMinigameId,
                                              int32_t spentGolds, int32_t ticketReceive, bool buyTicketSuccess,
                                              const std::string& failReason)
{
    AnalyticsParams p = MiniEvent(currentEventName, currentEventCode, currentEventForm, currentEventMinigameId);
    p.insert(p.end(), {{"CurrentEventSkinPiece", SkinPiece()},
                       {"CurrentTicket", Ticket()},
                       {"TicketBuyTime", TicketBuyTime()},
                       {"SpentGolds", spentGolds},
                       {"TicketReceive", ticketReceive},
                       {"BuySuccess", buyTicketSuccess},
                       {"BuyFailReason", failReason}});
    tracking::Social(FBEvent::LAZY_EVENT_BUY_TICKET, std::move(p));
}

void TrackingManager::LogFBLazyEventOpenLootbox(const std::string& currentEventName, int32_t currentEventCode,
                                                int32_t currentEventForm, int32_t currentEventMinigameId,
                                                const std::string& lootboxType, int32_t zombieRequired)
{
    AnalyticsParams p = MiniEvent(currentEventName, currentEventCode, currentEventForm, currentEventMinigameId);
    p.insert(p.end(), {{"LootboxType", lootboxType},
                       {"ZombieRequired", zombieRequired},
                       {"CurrentEventSkinPiece", SkinPiece()},
                       {"CurrentTicket", Ticket()}});
    tracking::Social(FBEvent::LAZY_EVENT_OPEN_LOOT_BOX, std::move(p));
}

// CurrentTicket is the only event balance sent here; calling before or after the balance changes
// gives a different number.
void TrackingManager::LogFBLazyEventBulleyesShotTarget(const std::string& currentEventName, int32_t currentEventCode,
                                                       int32_t currentEventForm, int32_t currentEventMinigameId,
                                                       const std::string& colorOfTargetToShot)
{
    AnalyticsParams p = MiniEvent(currentEventName, currentEventCode, currentEventForm, currentEventMinigameId);
    p.insert(p.end(), {{"ColorOfTargetCircle", colorOfTargetToShot}, {"CurrentTicket", Ticket()}});
    tracking::Social(FBEvent::LAZY_EVENT_SHOT_TARGET, std::move(p));
}

// Shared by the weekly and crossbow token reports, which differ in the event type and in where
// their identity comes from. EventType leads the list and there is no MinigameId, so Identity is
// not used.
void TrackingManager::LogFBLazyEventReceiveTokens(const std::string& currentEventType,
                                                  const std::string& currentEventName, int32_t currentEventCode,
                                                  int32_t currentEventForm, int32_t tokenReceived,
                                                  TOKEN_RECEIVESOURCE receiveSource)
{
    AnalyticsParams p{{"EventType", currentEventType},
                      {"EventName", currentEventName},
                      {"EventCode", currentEventCode},
                      {"EventForm", currentEventForm}};
    Common(p, {"UserID", "UserRank", "UserVersion", "UserGolds", "UserCash", "PaidTimes", "Playing Minutes"});
    // IsServerTime tells the reader of the event whether TokenReceivedTime rests on server time,
    // so the two belong together.
    p.insert(p.end(), {{"TokenReceived", tokenReceived},
                       {"TokenReceivedFrom", Name(receiveSource)},
                       {"IsServerTime", IsTimeFromServer()},
                       {"TokenReceivedTime", GetNow()}});
    tracking::Social(FBEvent::LAZY_EVENT_RECEIVE_TOKENS, std::move(p));
}

void TrackingManager::LogFBWeeklyEventReceiveTokens(int32_t tokenAmount, TOKEN_RECEIVESOURCE source)
{
    LogFBLazyEventReceiveTokens("WEEKLY_EVENT", EventStatics::currentEventLogName, EventStatics::currentEventCodeNumer,
                                EventStatics::Form, tokenAmount, source);
}

// Uses the monkey-event name and code, which are separate from the fields the weekly report reads.
// miniGameId is sent in the EventForm field.
void TrackingManager::LogFBCrossbowEventReceiveTokens(int32_t miniGameId, int32_t tokenAmount,
                                                      TOKEN_RECEIVESOURCE source)
{
    LogFBLazyEventReceiveTokens("CROSSBOW_EVENT", EventStatics::currentMonkeyEventLogName,
                                EventStatics::currentMonkeyEventCodeNumer, miniGameId, tokenAmount, source);
}

void TrackingManager::LogFBWMVideoOfferShowing()
{
    const KSystem* system = tracking::System();
    // Stays "no_ab_test" both without a KSystem and when the player has no WMVideoAdsOffer entry.
    std::string ab = "no_ab_test";
    if (system) {
        const auto found = system->userData.abTestingInfo.find("WMVideoAdsOffer");
        if (found != system->userData.abTestingInfo.end())
            ab = found->second;
    }
    tracking::Social(FBEvent::EVENT_WM_VIDEO_SHOWING, VideoOffer(ab));
}

// Sends the fixed group "on" without reading abTestingInfo, as the ignored report does too.
void TrackingManager::LogFBWMVideoOfferClicked()
{
    tracking::Social(FBEvent::EVENT_WM_VIDEO_CLICKED, VideoOffer("on"));
}

void TrackingManager::LogFBWMVideoOfferIgnored()
{
    tracking::Social(FBEvent::EVENT_WM_VIDEO_IGNORED, VideoOffer("on"));
}

void TrackingManager::LogFBChallengeModeStartBattle(const std::string& battleDifficulty,
                                                    const std::string& whatGunBattle, int32_t freeTurnRemain,
                                                    int32_t playedCounterPerDay, int32_t curGunPieces)
{
    AnalyticsParams p = FullGroup();
    p.insert(p.end(), {{"challengeDifficulty", battleDifficulty},
                       {"challengeGun", whatGunBattle},
                       {"freeTurnRemain", freeTurnRemain},
                       {"playedCounterPerDay", playedCounterPerDay},
                       {"curGunPieces", curGunPieces}});
    // Runs after FullGroup has collected its values, so the report describes the state before the
    // reset. Collecting them afterwards could change what is sent.
    ResetTrackingVariable();
    tracking::Social(FBEvent::EVENT_CHALLENGE_START_BATTLE, std::move(p));
}

void TrackingManager::LogFBChallengeModeEndBattle(const std::string& battleDifficulty, const std::string& whatGunBattle,
                                                  const std::string& battleResult, int32_t battleId)
{
    // The grenade, aid-kit and revive counts are read from the hub as they stand now. Report the
    // end of a battle before they are reset or counted up for the next one.
    const TrackingManager& hub = Hub();
    AnalyticsParams p = FullGroup();
    p.insert(p.end(), {{"challengeDifficulty", battleDifficulty},
                       {"challengeGun", whatGunBattle},
                       {"battleResult", battleResult},
                       {"battleId", battleId},
                       {"GrenadeUsed", hub.timesOfUsingGrenade},
                       {"AiKitUsed", hub.timesOfUsingAidKit},
                       {"ReviveCounter", hub.timesOfRevive}});
    tracking::Social(FBEvent::EVENT_CHALLENGE_END_BATTLE, std::move(p));
}

void TrackingManager::LogFBChallengeModeClaimGun(const std::string& whatNameOfGun)
{
    AnalyticsParams p = FullGroup();
    p.emplace_back("GunClaimed", whatNameOfGun);
    tracking::Social(FBEvent::EVENT_CHALLENGE_CLAIM_GUN, std::move(p));
}

void TrackingManager::LogFBChallengeBuyTurn(int32_t playedCounterPerDay, int32_t boughtThisPerDay)
{
    AnalyticsParams p = FullGroup();
    // Both counters go out as passed, so the caller decides whether the turn just bought is
    // included.
    p.insert(p.end(), {{"playedCounterPerDay", playedCounterPerDay}, {"boughtThisPerDay", boughtThisPerDay}});
    tracking::Social(FBEvent::EVENT_CHALLENGE_BUY_TURN, std::move(p));
}

// Still sent without a KSystem, with a score of 0, whereas the crate and milestone reports are
// dropped in that case.
void TrackingManager::LogFBEventHalloweenFrankensteinClaimReward(int32_t recordID)
{
    const KSystem* system = tracking::System();
    AnalyticsParams p = FullGroup();
    p.insert(p.end(), {{"RecordRewardId", recordID},
                       {"UserFrankScore", system ? system->userData.lazyEventFrankensteinScore : 0}});
    tracking::Social(FBEvent::EVENT_FRANK_CLAIM_REWARD, std::move(p));
}

void TrackingManager::LogFBGetSocialInviteFriends(int32_t numOfInvited)
{
    AnalyticsParams p = ShortGroup();
    p.emplace_back("NumOfInvited", numOfInvited);
    tracking::Social(FBEvent::EVENT_GETSOCIAL_INVITEFRIENDS, std::move(p));
}

void TrackingManager::LogFBGetSocialOpenGameWithInvited(const std::string& provider)
{
    AnalyticsParams p = ShortGroup();
    p.emplace_back("FromProvider", provider);
    tracking::Social(FBEvent::EVENT_GETSOCIAL_OPENGAMEWITHINVITED, std::move(p));
}

// Click and save are separate reports, and each looks up the battle anew. If the battle is gone by
// the time of the save, that report has no BattleID even though the click had one.
void TrackingManager::LogFBGetSocialManualCaptureClick()
{
    AnalyticsParams p = ShortGroup();
    CaptureBattle(p);
    tracking::Social(FBEvent::EVENT_GETSOCIAL_MANUAL_CAPTURE_CLICK, std::move(p));
}

void TrackingManager::LogFBGetSocialManualCaptureSave()
{
    AnalyticsParams p = ShortGroup();
    CaptureBattle(p);
    tracking::Social(FBEvent::EVENT_GETSOCIAL_MANUAL_CAPTURE_SAVE, std::move(p));
}

// The automatic captures name their trigger and skip CaptureBattle, so they carry no MissionType
// or BattleID.
void TrackingManager::LogFBGetSocialAutoCaptureAtTheEnd(const std::string& curTriggerName)
{
    AnalyticsParams p = ShortGroup();
    p.emplace_back("Trigger", curTriggerName);
    tracking::Social(FBEvent::EVENT_GETSOCIAL_AUTO_CAPTURE_AT_THE_END, std::move(p));
}

void TrackingManager::LogFBGetSocialAutoCaptureSave(const std::string& curTriggerName)
{
    AnalyticsParams p = ShortGroup();
    p.emplace_back("Trigger", curTriggerName);
    tracking::Social(FBEvent::EVENT_GETSOCIAL_AUTO_CAPTURE_SAVE, std::move(p));
}

void TrackingManager::LogFBSurveySniper(const std::vector<int>& answerValues, const std::string& comment)
{
    AnalyticsParams p;
    Common(p, {"UserRank", "UserVersion", "UserGolds", "UserCash", "PaidTimes", "Playing Minutes", "CurBattleIDs"});
    for (size_t i = 0; i < answerValues.size(); ++i) {
        char key[32];
        // The index starts at 0 and the keys at 1. The leading zero keeps the keys in order as
        // text up to 99: i = 8 gives Question09 and i = 9 gives Question10. Even a 20-digit number
        // needs only 29 characters with the terminator, so the buffer is large enough.
        std::snprintf(key, sizeof key, i <= 8 ? "Question0%zu" : "Question%zu", i + 1);
        p.emplace_back(key, static_cast<int32_t>(answerValues[i]));
    }
    // With no answers the loop adds nothing, and the comment is still sent.
    p.emplace_back("Comment", comment);
    tracking::Social(FBEvent::EVENT_SURVEY_SNIPER, std::move(p));
}

// The player fields are collected during the call, so it must come before the local data is
// cleared if the report is to describe the deleted account.
void TrackingManager::LogFBDeleteAccount(bool isDeleteCloudData)
{
    AnalyticsParams p;
    Common(p, {"UserID", "UserRank", "UserVersion", "UserGolds", "UserCash", "PaidTimes", "Playing Minutes",
               "CurBattleIDs"});
    p.emplace_back("AccountLocation", isDeleteCloudData ? "LocalAndCloud" : "LocalOnly");
    tracking::Social(FBEvent::EVENT_DELETE_ACCOUNT, std::move(p));
}
