// The battle, gun-trial, endless and daily-task app events.
#include <string>

#include "game/analytics/TrackingCommon.h"
#include "game/analytics/TrackingManager.h"
#include "game/battle/Gameplay.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigBattle.h"
#include "game/player/GunController.h"
#include "game/player/PlayerController.h"
#include "game/profile/BoostItems.h"

using tracking::Common;
using tracking::EmptySlot;

namespace {

// The value limits compare as unsigned numbers: a negative input is out of range.
int32_t Within(int32_t value, uint32_t limit)
{
    // Out of range gives 0, not the nearest limit. With a limit of 100, the value 100 stays 100
    // but 101 becomes 0, and -1 turns into 4294967295 as an unsigned number and so also becomes 0.
    return static_cast<uint32_t>(value) <= limit ? value : 0;
}

// Yields 0 both when the gun was never changed and when there is no player or gun to ask, so a 0
// doesn't prove that a battle was running.
int32_t ChangeGunCounter(const KSystem& system)
{
    const PlayerController* player = system.player.Get();
    const GunController* gun = player ? player->gun.Get() : nullptr;
    return gun ? gun->inBattleChangeGunCounter : 0;
}

// Builds the list shared by the two start events. BattleType is left out altogether when there is
// no system, while LogEndBattle then sends the name of MissionType::None.
AnalyticsParams BattleStartParams()
{
    AnalyticsParams p;
    Common(p, {"NetworkStatus", "UserId", "UserRank", "NRUABType", "NRUNewMissionBalanceABType", "UserVersion"});
    if (const KSystem* system = tracking::System())
        p.emplace_back("BattleType", tracking::MissionTypeName(system->missiontype));
    Common(p, {"GunSlot1", "GunSlot2"}, EmptySlot::Omit);
    return p;
}

} // namespace

void TrackingManager::LogStartBattle()
{
    tracking::Social(FBEvent::START_BATTLE_INFOS, BattleStartParams());
}

void TrackingManager::LogStartGameplay()
{
    tracking::Social(FBEvent::START_GAMEPLAY, BattleStartParams());
}

// Turns the result into the status text and gathers the battle's data for LogEndBattle. It has to
// run while the Gameplay object still exists: without it, or without its configuration row, the
// battle id and the difficulty are both reported as 0.
void TrackingManager::EndMission(BattleResult result)
{
    const char* status = nullptr;
    switch (result) {
    case BattleResult::WON:
        status = "MissionCompleted";
        break;
    case BattleResult::LOST:
        status = "MissionFailed";
        break;
    case BattleResult::CANCELLED:
        status = "MissionCancelled";
        break;
    }
    // A value outside the three cases leaves status null, and no event is sent.
    if (!status)
        return;
    const Gameplay* battle = Gameplay::Find();
    const BattleConfig* row = battle ? battle->GetBattleConfig() : nullptr;
    LogEndBattle(status, Hub().userId, row ? row->battleInfoID : 0, row ? row->difficultInfo : 0);
}

// Reads the hub's counters for grenades, aid kits and revives but doesn't reset them, so they must
// still hold this battle's numbers when it is called.
void TrackingManager::LogEndBattle(const std::string& battleStatus, const std::string& userId, int32_t battleId,
                                   int32_t battleDiff)
{
    const KSystem* system = tracking::System();
    const TrackingManager& hub = Hub();
    AnalyticsParams p;
    Common(p, {"NetworkStatus"});
    // The common fields are fetched in two calls around this line, so that the user id comes from
    // the argument and still keeps its place in the list.
    p.emplace_back("UserId", userId);
    Common(p, {"UserRank", "NRUABType", "NRUNewMissionBalanceABType", "UserVersion"});
    p.emplace_back("BattleId", battleId);
    p.emplace_back("BattleType", tracking::MissionTypeName(system ? system->missiontype : MissionType::None));
    p.emplace_back("BattleDifficulty", KUtil::getMissionDifficulty(battleDiff));
    p.emplace_back("BattleResult", battleStatus);
    p.emplace_back("GrenadeUsed", hub.timesOfUsingGrenade);
    p.emplace_back("AiKitUsed", hub.timesOfUsingAidKit);
    p.emplace_back("ReviveCounter", hub.timesOfRevive);
    // Uses the item's enum value as an index into curBoostItemUsed and reports 1 or 0, with 0 also
    // standing for "no system". A new item needs a slot in that array before it can be asked for
    // here.
    auto boost = [system](BoostItems b) -> int32_t {
        return system && system->curBoostItemUsed[static_cast<size_t>(b)] ? 1 : 0;
    };
    p.emplace_back("BoosterFireRate", boost(BoostItems::IncreaseFireSpeed30));
    p.emplace_back("BoosterCritical", boost(BoostItems::DoubleFatalRate));
    p.emplace_back("BoosterDamage", boost(BoostItems::IncreaseDamage50));
    p.emplace_back("BoosterDoubleCash", boost(BoostItems::DoubleGold));
    p.emplace_back("BoosterInfinityBullets", boost(BoostItems::NoLimitBullet));
    p.emplace_back("BoosterNoReloead", boost(BoostItems::NeverReload));
    p.emplace_back("BoosterUnbreakable", boost(BoostItems::NeverRepair));
    bool trialNoReload = false;
    if (system) {
        const auto& reasons = system->userData.inventoryBoostItemTrialReason;
        const auto found = reasons.find(static_cast<int32_t>(BoostItems::NeverReload));
        // True only if a trial reason is recorded for NeverReload and that reason is BoostTrial.
        // Searching with find leaves the profile's map as it is, where operator[] would add a
        // missing key.
        trialNoReload =
            found != reasons.end() && found->second == static_cast<int32_t>(eBoostTrialReason::BoostTrial);
    }
    p.emplace_back("IsBoosterNoReloeadOnTrial", trialNoReload);
    Common(p, {"GunSlot1", "GunSlot2"}, EmptySlot::Omit);
    p.emplace_back("InBattleChangeGunCounter", system ? ChangeGunCounter(*system) : 0);
    tracking::Social(FBEvent::END_BATTLE_INFOS, std::move(p));
}

// Besides reporting, this marks the hub as being in a gun trial; LogFBEndGuntrialBattle clears the
// mark. Skipping either call leaves isGunTrainMission with a stale value.
void TrackingManager::LogFBEnterGuntrialBattle(int32_t battleID, const std::string& gunName)
{
    AnalyticsParams p;
    Common(p, {"UserId", "UserRank"});
    p.emplace_back("BattleId", battleID);
    p.emplace_back("GunName", gunName);
    Common(p, {"UserValue", "PaidTimes", "UserType"});
    tracking::Social(FBEvent::ENTER_GUNTRIAL, std::move(p));
    Hub().isGunTrainMission = true;
}

// The result is sent as the text Name gives for it, not with the status words of EndMission, so
// BattleResult can differ in wording between the trial and the ordinary end event.
void TrackingManager::LogFBEndGuntrialBattle(BattleResult result, int32_t battleID, const std::string& gunName)
{
    TrackingManager& hub = Hub();
    AnalyticsParams p;
    Common(p, {"UserId", "UserRank", "UserValue", "PaidTimes", "UserType"});
    p.emplace_back("BattleId", battleID);
    p.emplace_back("GunName", gunName);
    p.emplace_back("GrenadeUsed", hub.timesOfUsingGrenade);
    p.emplace_back("AiKitUsed", hub.timesOfUsingAidKit);
    p.emplace_back("BattleResult", Name(result));
    tracking::Social(FBEvent::END_GUNTRIAL, std::move(p));
    hub.isGunTrainMission = false;
}

void TrackingManager::LogFBBuyGuntrial(const std::string& gunName, int32_t goldPrice, int32_t minuteRemainSaleoff)
{
    // A price of 4500 is sent as SaleoffPrice 4500 and summed as 4500. A price of 7000 gives 0 for
    // both, while InputPrice still shows 7000, so an excluded price can be recognised.
    const int32_t saleoff = Within(goldPrice, 6000);
    AnalyticsParams p;
    Common(p, {"UserId", "UserRank", "UserValue", "PaidTimes", "UserType", "NRUABType",
               "NRUNewMissionBalanceABType", "UserVersion"});
    p.emplace_back("GunName", gunName);
    p.emplace_back("SaleoffPrice", saleoff);
    p.emplace_back("InputPrice", goldPrice);
    p.emplace_back("RemainMinuteSaleoff", minuteRemainSaleoff);
    tracking::Social(FBEvent::BUY_GUNTRIAL, std::move(p), static_cast<float>(saleoff));
}

// Sends the two boosts as 1 or 0. Empty gun slots are requested with EmptySlot::NA, while the
// battle events use EmptySlot::Omit.
void TrackingManager::LogFBStartMissionEndless(int32_t playPerDay, bool hasBoostNoReload, bool hasNoLitmitBullet)
{
    AnalyticsParams p;
    Common(p, {"GunSlot1", "GunSlot2"}, EmptySlot::NA);
    Common(p, {"UserLevel", "UserValue", "PaidTimes"});
    p.emplace_back("PlayPerDay", playPerDay);
    p.emplace_back("HasBoostNoReload", hasBoostNoReload ? 1 : 0);
    p.emplace_back("HasBoostNoLimitBullet", hasNoLitmitBullet ? 1 : 0);
    tracking::Social(FBEvent::MISSION_ENDLESS_START, std::move(p));
}

// Has no user id among its fields; the player is described by level, value and number of payments
// only.
void TrackingManager::LogFBEndlessReborn(const std::string& rebornBy, int32_t currentWave,
                                         int32_t rebornCounterPerMatch)
{
    AnalyticsParams p;
    p.emplace_back("RebornBy", rebornBy);
    p.emplace_back("CrtWave", currentWave);
    Common(p, {"GunSlot1", "GunSlot2"}, EmptySlot::NA);
    Common(p, {"UserLevel", "UserValue", "PaidTimes"});
    p.emplace_back("RebornCounterPerMatch", rebornCounterPerMatch);
    tracking::Social(FBEvent::MISSION_ENDLESS_REBORN, std::move(p));
}

// Sends one event per call and keeps no record of waves already reported, so the caller sets how
// often progress appears.
void TrackingManager::LogFBProgressMissionEndless(int32_t crtWave)
{
    AnalyticsParams p;
    p.emplace_back("CurrentWave", crtWave);
    Common(p, {"CrtGun", "UserLevel", "UserValue", "PaidTimes", "UserType"});
    tracking::Social(FBEvent::MISSION_ENDLESS_PROGRESS, std::move(p));
}

void TrackingManager::LogFBMissionEndlessLuckyGift(int32_t deadWave, int32_t payMoneyReceive,
                                                   int32_t gameMoneyReceive, const std::string& itemReceiveName,
                                                   int32_t itemReceiveValue)
{
    const KSystem* system = tracking::System();
    const int32_t filtered = Within(payMoneyReceive, 100);
    // Both signs are needed for "no gift": an empty name and the value -1. It is then sent as
    // "NoGift" with 0. An empty name with a value of 5 is passed on as it is.
    const bool noGift = itemReceiveName.empty() && itemReceiveValue == -1;
    AnalyticsParams p;
    p.emplace_back("CurrentWave", deadWave);
    p.emplace_back("ChangeGunCounter", system ? ChangeGunCounter(*system) : 0);
    Common(p, {"UserLevel"});
    p.emplace_back("PayMoneyReceiveInput", payMoneyReceive);
    p.emplace_back("PayMoneyReceiveFilter", filtered);
    p.emplace_back("GameMoneyReceive", gameMoneyReceive);
    p.emplace_back("ItemID", noGift ? std::string("NoGift") : itemReceiveName);
    p.emplace_back("ItemValue", noGift ? 0 : itemReceiveValue);
    // The value to sum is the filtered pay money: 50 counts as 50, while 150 counts as 0 and stays
    // visible only in PayMoneyReceiveInput.
    tracking::Social(FBEvent::MISSION_ENDLESS_LUCKYGIFT, std::move(p), static_cast<float>(filtered));
}

void TrackingManager::LogFBDailyQuestComplete(int32_t type, int32_t rewardMoney, int32_t rewardGold,
                                              int32_t numQuestFinished)
{
    // Gold above 200 or below 0 counts as 0 in both RewardGold and the value to sum;
    // InputGoldReward keeps the number as passed. The money reward has no such limit.
    const int32_t gold = Within(rewardGold, 200);
    AnalyticsParams p;
    Common(p, {"UserId", "UserRank", "UserValue", "NRUABType", "NRUNewMissionBalanceABType", "UserVersion",
               "PaidTimes", "UserType"});
    p.emplace_back("InputGoldReward", rewardGold);
    p.emplace_back("RewardGold", gold);
    p.emplace_back("RewardMoney", rewardMoney);
    p.emplace_back("QuestId", type);
    p.emplace_back("NumQuestFinish", numQuestFinished);
    tracking::Social(FBEvent::DAILY_QUEST_COMPLETE, std::move(p), static_cast<float>(gold));
}

void TrackingManager::LogFBDailyQuestGetBigReward(int32_t rewardGold, int32_t numQuestFinished)
{
    // The big reward's gold (DailyQuestManager's 15), whatever the caller passes.
    constexpr int32_t kBigRewardGold = 15;
    AnalyticsParams p;
    Common(p, {"UserId", "UserRank", "UserValue", "NRUABType", "NRUNewMissionBalanceABType", "UserVersion",
               "PaidTimes", "UserType"});
    // If the caller passes 20, InputGoldReward shows 20 while RewardGold and the value to sum stay
    // at 15, so a mismatch between caller and constant shows up in the report.
    p.emplace_back("InputGoldReward", rewardGold);
    p.emplace_back("RewardGold", kBigRewardGold);
    p.emplace_back("NumQuestFinish", numQuestFinished);
    tracking::Social(FBEvent::DAILY_QUEST_GET_BIG_REWARD, std::move(p), static_cast<float>(kBigRewardGold));
}

// Sends no player fields, only the place of the click and the kind of quest, so it needs neither
// the system nor the hub.
void TrackingManager::LogFBUIQuestClick(const std::string& location, bool isMainQuest)
{
    tracking::Social(FBEvent::UI_QUEST_CLICK,
                     AnalyticsParams{{"Location", location}, {"Action", isMainQuest ? "MainQuest" : "DailyQuest"}});
}
