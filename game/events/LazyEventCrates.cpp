// The box event's crates and their rolls, and the rank event's milestone claims and grants.
#include <algorithm>

#include "engine/random/Random.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigLazyEvent2Reward.h"
#include "game/data/ConfigLazyEventCtrler.h"
#include "game/data/ConfigLazyEventRewardTypePct.h"
#include "game/data/ConfigLazyEventRewardValuePct.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/events/LazyEventController.h"
#include "game/profile/BoostItems.h"
#include "game/profile/Boosts.h"
#include "game/profile/Currencies.h"
#include "game/profile/Unlocks.h"

namespace {

using L = LazyEventController;

// The crate's row: the first row is the silver crate, the second the golden one.
const LazyEventDataCrtlerRecord* CrateRow(int32_t crate)
{
    // Both enum values are tested before the cast to size_t below. A negative or unknown crate
    // number therefore ends here as nullptr instead of turning into a huge index.
    if (crate != static_cast<int32_t>(LazyEventCrate::CHEAP) && crate != static_cast<int32_t>(LazyEventCrate::EPIC))
        return nullptr;
    const ConfigLazyEventCtrler* table = L::dataEventController();
    // The table may hold fewer rows than there are crates. With one row, crate 1 gives 1 <= 1 and
    // the result is nullptr rather than a read past the end.
    if (!table || table->Records().size() <= static_cast<size_t>(crate))
        return nullptr;
    return &table->Records()[static_cast<size_t>(crate)];
}

// Points at the user data held inside KSystem, so the caller owns nothing. It is null while there
// is no KSystem instance, which is why callers test it first.
UserData* Profile()
{
    KSystem* system = KSystem::instance();
    return system ? &system->userData : nullptr;
}

} // namespace

std::string LazyEventReward::DebugStr() const
{
    return "R:" + LazyEventRewardName(rewardId) + ";V:" + std::to_string(amount);
}

// ---- crates ---------------------------------------------------------------------------------

int32_t LazyEventController::GetTokensCost(int32_t crate)
{
    // A cost of -1 means that the crate has no row. Test for it before comparing with a balance,
    // because every balance of zero or more would pass as enough.
    const LazyEventDataCrtlerRecord* row = CrateRow(crate);
    return row ? row->tokensNeed : -1;
}

int32_t LazyEventController::GetMaxTimeOpenToGetBigWin(int32_t crate)
{
    // A missing row also gives -1, so a caller cannot tell an unknown crate from one whose
    // configured cycle is -1. Either way there is no big win to count towards.
    const LazyEventDataCrtlerRecord* row = CrateRow(crate);
    return row ? row->bigWinInloop : -1;
}

std::string LazyEventController::GetCrateName(int32_t crate)
{
    const LazyEventDataCrtlerRecord* row = CrateRow(crate);
    return row ? row->name : std::string();
}

bool LazyEventController::isRoundBigWin(int32_t crate, int32_t counter)
{
    return isRoundBigWin_WithCounter(crate, counter) != 0;
}

int32_t LazyEventController::isRoundBigWin_WithCounter(int32_t crate, int32_t counter)
{
    const LazyEventDataCrtlerRecord* row = CrateRow(crate);
    // The cycle is a count of openings: 0 or less (the shipped golden crate's -1) has no big-win
    // opening at all, rather than one at every opening.
    if (!row || counter <= 0 || row->bigWinInloop <= 0 || counter % row->bigWinInloop != 0)
        return 0;
    // Tells which big win this opening is, not just that it is one. With a cycle of 10, counter 20
    // gives 2, while counter 25 has already left with 0 because 25 % 10 is 5.
    return counter / row->bigWinInloop;
}

// Picks the crate's two percentage tables and leaves the rolling to GetRewardsByCrate. The result
// is nullopt for an unknown crate, for a missing table and for a roll in which no reward type
// dropped, so callers cannot tell these apart.
std::optional<std::vector<LazyEventReward>> LazyEventController::GetRewards(int32_t crate, int32_t counter,
                                                                            bool isFreeUser, bool ownFarmSkin,
                                                                            bool ownPaySkin)
{
    if (!CrateRow(crate))
        return std::nullopt;
    // CrateRow has let through only CHEAP and EPIC, so anything that is not CHEAP is the epic
    // crate here.
    const bool epic = crate != static_cast<int32_t>(LazyEventCrate::CHEAP);
    const ConfigLazyEventRewardTypePct* types =
        epic ? dataEventEpicCrate_DropRewardPercent() : dataEventNormalCrate_DropRewardPercent();
    const ConfigLazyEventRewardValuePct* values =
        epic ? dataEventEpicCrate_DropValuePercent() : dataEventNormalCrate_DropValuePercent();
    return GetRewardsByCrate(types, values, isRoundBigWin_WithCounter(crate, counter), isFreeUser, ownFarmSkin,
                             ownPaySkin);
}

// Rolls in two stages: first each type row decides on its own whether it drops, then each dropped
// type picks one amount from the value table. Several types can therefore drop from a single
// opening.
std::optional<std::vector<LazyEventReward>>
LazyEventController::GetRewardsByCrate(const ConfigLazyEventRewardTypePct* types,
                                       const ConfigLazyEventRewardValuePct* values, int32_t bigWin, bool isFreeUser,
                                       bool ownFarmSkin, bool ownPaySkin)
{
    if (!types || !values)
        return std::nullopt;
    // Only zero or non-zero matters from here on. The ordinal of the big win does not change the
    // odds or the amounts.
    const bool big = bigWin != 0;
    std::vector<int32_t> kinds;
    for (const LazyEventDataPercentRewardTypeRecord& row : types->Records()) {
        // The skin rows, plain or naming a skin, are left out once the player owns that skin.
        const int32_t kind = row.rewardId >= 1000 ? row.rewardId / 10000 * 100 : row.rewardId;
        // The reduced kind serves the ownership tests only. An id of 20305 becomes 20305 / 10000 *
        // 100 = 200, while the full id is what gets stored and later looked up in the value table.
        if (kind == static_cast<int32_t>(LazyEventRewardEnum::FARM_SKIN) && ownFarmSkin)
            continue;
        if (kind == static_cast<int32_t>(LazyEventRewardEnum::PAY_SKIN) && ownPaySkin)
            continue;
        // Each row has a base and a plus percentage for every mix of big win or normal and free or
        // paid user. These two values are the pair for the current mix.
        const int32_t first = big ? (isFreeUser ? row.percentDropBigWin_freeUser : row.percentDropBigWin_paidUser)
                                  : (isFreeUser ? row.percentDrop_freeUser : row.percentDrop_paidUser);
        const int32_t second = big ? (isFreeUser ? row.percentDropBigWin_freeUser_plus
                                                 : row.percentDropBigWin_paidUser_plus)
                                   : (isFreeUser ? row.percentDrop_freeUser_plus : row.percentDrop_paidUser_plus);
        // Both numbers are drawn before either is tested, so a row that is not skipped always
        // takes two values from the generator.
        const int32_t a = engine::Random::Range(0, 100);
        const int32_t b = engine::Random::Range(0, 100);
        // Both rolls must pass, so the two percentages multiply. With first = 50 and second = 50,
        // rolls of 30 and 70 fail on the second test. A percentage of 0 keeps the row from
        // dropping.
        if (a < first && b < second)
            kinds.push_back(row.rewardId);
    }
    if (kinds.empty())
        return std::nullopt;
    std::vector<LazyEventReward> rewards;
    for (int32_t kind : kinds) {
        // One roll is shared by all value rows of this type, because the rows split a single range
        // between them. A new roll for each row would distort their shares.
        const int32_t r = engine::Random::Range(0, 100);
        int32_t sum = 0;
        for (const LazyEventDataPercentRewardValueRecord& row : values->Records()) {
            if (row.rewardId != kind)
                continue;
            // The running sum turns the shares into consecutive bands. For shares of 30 and 20 the
            // bands end at 30 and 50, so a roll of 45 misses the first row and takes the second.
            // Row order decides which band belongs to which amount.
            sum += big ? (isFreeUser ? row.pctDropBigWin4FreeUser : row.pctDropBigWin4PaidUser)
                       : (isFreeUser ? row.pctDropNormal4FreeUser : row.pctDropNormal4PaidUser);
            if (r < sum) {
                rewards.emplace_back(kind, big ? row.valueDropBigWin : row.valueDropNormal, "");
                // Without this break the later rows would match too, since the sum keeps growing,
                // and the type would be awarded several times.
                break;
            }
        }
    }
    // A type whose shares add up to no more than the roll contributes nothing, as does a type
    // without value rows. The list can therefore be present yet empty, which differs from nullopt.
    return rewards;
}

// ---- rank milestones ------------------------------------------------------------------------

std::vector<ConfigLazyEvent2RewardsRecord> LazyEventController::GetRewardRank(int32_t rankId)
{
    // The rows are copied out, so the caller may keep them without depending on the table. A
    // missing table and a rank without rewards both give an empty list.
    std::vector<ConfigLazyEvent2RewardsRecord> rows;
    if (const ConfigLazyEvent2Reward* table = dataEvent2Reward())
        for (const ConfigLazyEvent2RewardsRecord* row : table->GetRecordByRank(rankId))
            rows.push_back(*row);
    return rows;
}

bool LazyEventController::IsClaimRewardRank(int32_t rankId)
{
    // Without a profile the answer is false, so false alone does not mean that a claim can be
    // recorded. SetClaimRewardRank reports that case.
    const UserData* u = Profile();
    return u && std::find(u->claimRankRewardEvent2.begin(), u->claimRankRewardEvent2.end(), rankId) !=
                    u->claimRankRewardEvent2.end();
}

// Records the claim but grants nothing; the rewards come from GiveRewardEvent. True means that the
// rank was newly added, while false covers both a missing profile and a rank claimed before.
bool LazyEventController::SetClaimRewardRank(int32_t rankId)
{
    UserData* u = Profile();
    if (!u || IsClaimRewardRank(rankId))
        return false;
    // The play event is tracked for the first claim only. The test has to come before push_back,
    // after which the list is no longer empty.
    if (u->claimRankRewardEvent2.empty())
        AppsflyerEventTracking::TrackEventPlayEvent(EventStatics::currentEventCodeName, EventStatics::Form);
    u->claimRankRewardEvent2.push_back(rankId);
    // Called after the rank is stored, so whatever reacts to the change already finds it claimed.
    if (KSystem* system = KSystem::instance())
        system->CallLazyEventTokensChange();
    return true;
}

// Grants each row and gathers the tracking data on the way, then reports once at the end. It does
// not look at the claimed ranks, so a second call with the same rows grants them again; the caller
// must settle the claim first.
void LazyEventController::GiveRewardEvent(const std::vector<ConfigLazyEvent2RewardsRecord>& rows, int32_t level)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    ConfigWeapon* weapons = ConfigManager::instance().configItem();
    ConfigHandSkin* hands = ConfigManager::instance().configHandSkin();
    std::string names;
    std::string numbers;
    DeltaDNATrackingMng::Rewards packages;
    const auto package = [&packages](const std::string& name, const std::string& type, int32_t amount) {
        packages.push_back({DNAPackageType::ITEM, name, type, amount});
    };
    // Shared by the rows that name a skin and by the plain skin ids. An unknown gun leaves before
    // the unlock, so it produces no message and no package either.
    const auto skin = [&](int32_t gunId, int32_t skinIndex) {
        const ItemConfig* gun = weapons ? weapons->GetConfigByID(gunId) : nullptr;
        if (!gun)
            return;
        UnlockGunByEvent(*system, gunId, skinIndex);
        ShowEventRewardMessages({EventReward(0, static_cast<int32_t>(LazyEventRewardEnum::PAY_SKIN), 1, gunId,
                                             skinIndex)});
        package("Skin_" + gun->picName + "_" + EventStatics::currentEventCodeName, "PREMIUM", 1);
    };
    for (const ConfigLazyEvent2RewardsRecord& row : rows) {
        const int32_t id = row.RewardId;
        const int32_t n = row.Number;
        // Names and numbers list the rows as configured, before it is known whether a grant
        // succeeds. Amounts of 50 and 2 give "50;2;", with both strings in the same order.
        names += LazyEventRewardName(id) + ";";
        numbers += std::to_string(n) + ";";
        int32_t kind = 0, item = 0, index = 0;
        // Ids from 1000 up carry their item inside the id and are split by GetRewardDetail.
        // Smaller ids are plain enum values for the switch below.
        if (id >= 1000) {
            if (!GetRewardDetail(id, kind, item, index))
                continue;
            // The row's number is not used for skins: one row unlocks one skin. Skin parts, kind
            // 400, do pass it on as their amount.
            if (kind == 100 || kind == 200) {
                skin(item, index);
            } else if (kind == 300) {
                const HandSkinRecord* glove = hands ? hands->GetIDSkinRecords(item) : nullptr;
                if (!glove)
                    continue;
                UnlockGlove(*system, item);
                ShowEventRewardMessages({EventReward(id, static_cast<int32_t>(LazyEventRewardEnum::GLOVE), 1, item, 0)});
                package("Glove_" + glove->picName + "_" + EventStatics::currentEventCodeName, "PREMIUM", 1);
            } else if (kind == 400) {
                AddSkinPart(*system, item, 0, n, false);
            }
            continue;
        }
        switch (static_cast<LazyEventRewardEnum>(id)) {
        case LazyEventRewardEnum::CASH:
            AddGameMoney(*system, n, -1);
            TrackingManager::LogGA_SourceCash(n, TrackingManager::GAGameLocation::EVENT);
            package("GAME_CASH", "GRIND", n);
            break;
        case LazyEventRewardEnum::GOLD:
            AddPayMoney(*system, n);
            TrackingManager::LogGA_SourceGold(n, TrackingManager::GAGameLocation::EVENT);
            package("GOLD", "GRIND", n);
            break;
        case LazyEventRewardEnum::ITEM_GRENADE:
            UpdateGrenades(*system, n);
            TrackingManager::LogGA_BuyItem(TrackingManager::GAVirtualCurrency::OTHER, 0, "Grenades", n,
                                           TrackingManager::GAGameLocation::EVENT);
            package("Grenades", "PREMIUM", n);
            break;
        case LazyEventRewardEnum::ITEM_AIDKIT:
            UpdateAidKit(*system, n);
            TrackingManager::LogGA_BuyItem(TrackingManager::GAVirtualCurrency::OTHER, 0, "AidKit", n,
                                           TrackingManager::GAGameLocation::EVENT);
            package("AidKit", "PREMIUM", n);
            break;
        case LazyEventRewardEnum::FARM_SKIN:
        case LazyEventRewardEnum::PAY_SKIN: {
            const bool farm = id == static_cast<int32_t>(LazyEventRewardEnum::FARM_SKIN);
            // A plain skin id names no gun, so the gun comes from the current event's settings by
            // name, and the skin index from the matching farm or pay setting.
            const ItemConfig* gun =
                weapons ? weapons->GetConfigByName(farm ? EventStatics::eventFarmGun : EventStatics::eventPayGun)
                        : nullptr;
            if (gun)
                skin(gun->idItem, farm ? EventStatics::eventFarmSkinId : EventStatics::eventPaySkinId);
            break;
        }
        default:
            // Every id without a case of its own is tried as a boost. None means that the id maps
            // to no boost, and then nothing is granted or logged for it.
            if (const BoostItems boost = BoostOfLazyEventReward(id); boost != BoostItems::None) {
                AddBoostItems(*system, boost, n);
                const std::string name = LazyEventRewardName(id);
                TrackingManager::LogGA_BuyItem(TrackingManager::GAVirtualCurrency::OTHER, 0, name, n,
                                               TrackingManager::GAGameLocation::EVENT);
                package(name, "PREMIUM", n);
            }
            // A plain GLOVE or GUN_PIECE id names no item: nothing to grant.
            break;
        }
    }
    // Runs once per call, after all rows, because the strings must be complete. It is sent even if
    // no row led to a grant.
    TrackingManager::LazyEvent_ClaimMileStones(level, names, numbers, EventStatics::currentEventLogName,
                                               EventStatics::currentEventCodeNumer, EventStatics::Form, -1);
    DeltaDNATrackingMng::Transaction_BuySomethings(DNATransactionBuy::EVENT_CLAIM_MILESTONE, system->level(), "FORM2",
                                                   packages, {}, -1);
    system->isGameResourceChanged = true;
}
