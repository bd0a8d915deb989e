// The battle-pass board rules: tokens climbing the tiers, the counts of unclaimed rewards, the
// reward lists of a tier range and of everything pending, the collect-all marking and the grant
// of one slot.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/core/KSystem.h"
#include "game/data/ConfigLazyEvent4BattlePass.h"
#include "game/data/ConfigLazyEvent4Packs.h"
#include "game/events/LazyEventController.h"
#include "game/profile/Currencies.h"
#include "game/profile/EventStatics.h"

namespace {

// The two counters below return 0 under any other EventStatics::Form before they reach the climb,
// so asking for a count then spends no tokens.
constexpr int32_t kBattlePassForm = 4;

bool Contains(const std::vector<int32_t>& list, int32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The free reward and, with the pass, both pass rewards of a row, in that order; ids of -1 left out.
void AppendRewards(std::vector<EventReward>& out, const ConfigLazyEvent4BattlePassRecord& row, bool free, bool pass)
{
    auto add = [&](int32_t id, int32_t amount) {
        if (id != -1)
            out.emplace_back(id, amount);
    };
    if (free)
        add(row.GetRewardFreeId(), row.RewardFreeNum);
    if (pass) {
        add(row.GetRewardPass1Id(), row.RewardPass1Num);
        add(row.GetRewardPass2Id(), row.RewardPass2Num);
    }
}

} // namespace

// Buys tiers one at a time, each paid with that tier's own ItemRequired, until the tokens fall
// short or the board ends. With 25 tokens at tier 0 and costs of 10, 10 and 10, the player ends at
// tier 2 with 5 left. Returns true only if at least one tier was gained.
bool LazyEventController::Form4TokensToTiers()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return false;
    UserData& u = system->userData;
    // A negative saved tier would make the lookup below ask for a row before tier 1.
    u.battlePassTier = std::max(u.battlePassTier, 0);
    const int32_t tiers = static_cast<int32_t>(GetForm4Board().size());
    bool climbed = false;
    while (u.battlePassTier < tiers) {
        // A board whose numbers skip one ends the climb at the gap: the tokens stay.
        const ConfigLazyEvent4BattlePassRecord* next = GetForm4Tier(u.battlePassTier + 1);
        if (!next || system->lazyEventTokens() < next->ItemRequired)
            break;
        ++u.battlePassTier;
        AddLazyEventTokens(*system, -next->ItemRequired, true);
        climbed = true;
    }
    if (climbed)
        system->isGameResourceChanged = true;
    return climbed;
}

// Not a plain read: it climbs first, so tiers the tokens can already pay for are counted. Each
// tier gives at most one for the free claim and one for the pass claim, though the pass side may
// hold two rewards. At tier 3 with free tier 1 claimed and nothing claimed on a paid pass, the
// result is 2 + 3 = 5.
int32_t LazyEventController::NumOfBattlePassRewardAvailable()
{
    KSystem* system = KSystem::instance();
    if (!system || EventStatics::Form != kBattlePassForm)
        return 0;
    Form4TokensToTiers();
    const UserData& u = system->userData;
    int32_t count = 0;
    for (int32_t t = 1; t <= u.battlePassTier; ++t) {
        count += Contains(u.claimFreePass, t) ? 0 : 1;
        if (u.isLazyEventPaidUser)
            count += Contains(u.claimBattlePass, t) ? 0 : 1;
    }
    return count;
}

// Leaves isLazyEventPaidUser out, so a player without the pass gets the number of tiers whose pass
// claim is still open. It also climbs first.
int32_t LazyEventController::NumOfRewardNonFreePassAvailable()
{
    KSystem* system = KSystem::instance();
    if (!system || EventStatics::Form != kBattlePassForm)
        return 0;
    Form4TokensToTiers();
    const UserData& u = system->userData;
    int32_t count = 0;
    for (int32_t t = 1; t <= u.battlePassTier; ++t)
        count += Contains(u.claimBattlePass, t) ? 0 : 1;
    return count;
}

// Both ends of the range count, and neither the tier reached nor the saved claims matter. A range
// with from above to gives an empty list.
std::vector<EventReward> LazyEventController::GetForm4Rewards(int32_t from, int32_t to, bool isPaid)
{
    std::vector<EventReward> out;
    for (const ConfigLazyEvent4BattlePassRecord& row : GetForm4Board())
        if (from <= row.RandId && row.RandId <= to)
            AppendRewards(out, row, true, isPaid);
    return out;
}

// Works from the saved tier without climbing, so tokens not yet turned into tiers add nothing.
// Rows come in board order.
std::vector<EventReward> LazyEventController::GetForm4RewardsAvailable(bool isPaid)
{
    std::vector<EventReward> out;
    const KSystem* system = KSystem::instance();
    if (!system)
        return out;
    const UserData& u = system->userData;
    for (const ConfigLazyEvent4BattlePassRecord& row : GetForm4Board())
        if (row.RandId <= u.battlePassTier)
            AppendRewards(out, row, !Contains(u.claimFreePass, row.RandId),
                          isPaid && !Contains(u.claimBattlePass, row.RandId));
    return out;
}

// Only marks tiers as claimed and grants nothing. Take the list from GetForm4RewardsAvailable
// before this call, since the marks remove those tiers from it. A second call adds no duplicates.
void LazyEventController::Form4ClaimAllRewardAvailable(bool isPaid)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    UserData& u = system->userData;
    for (int32_t t = 1; t <= u.battlePassTier; ++t) {
        if (!Contains(u.claimFreePass, t))
            u.claimFreePass.push_back(t);
        if (isPaid && !Contains(u.claimBattlePass, t))
            u.claimBattlePass.push_back(t);
    }
}

// Grants without looking at the tier or the claims, so the caller must check and mark them. The
// slot numbers match BattlePassRewardSlotEnum; any other number pays nothing.
void LazyEventController::GiveBattlePassReward(const ConfigLazyEvent4BattlePassRecord& row, int32_t slot)
{
    int32_t id = 0;
    int32_t amount = 0;
    switch (slot) {
    case 0:
        id = row.GetRewardFreeId();
        amount = row.RewardFreeNum;
        break;
    case 1:
        id = row.GetRewardPass1Id();
        amount = row.RewardPass1Num;
        break;
    case 2:
        id = row.GetRewardPass2Id();
        amount = row.RewardPass2Num;
        break;
    default:
        return;
    }
    if (id == -1)
        return;
    const EventReward reward(id, amount);
    GiveEventReward({reward}, false);
    if (reward.IsGodenSkin())
        if (KSystem* system = KSystem::instance())
            system->userData.goldenSkinClaimInEvent.push_back(reward.id);
}

// Null means either that the table is not there or that no row has this id, so check before use.
const ConfigLazyEvent4PacksRecord* LazyEventController::GetForm4Pack(int32_t id)
{
    const ConfigLazyEvent4Packs* table = dataEventForm4Packs();
    if (!table)
        return nullptr;
    for (const ConfigLazyEvent4PacksRecord& row : table->Records())
        if (row.Id == id)
            return &row;
    return nullptr;
}
