// The rules that push an offer at the player: the promo trigger after battles and the special
// cash pack of the strongest gun owned.
#include <algorithm>

#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommend.h"
#include "game/offers/Offers.h"
#include "game/player/GunInfos.h"

namespace {

// Excluded when the cash offer is chosen, so owning this gun does not raise the result.
constexpr int32_t kCrossbow = 18;

// The last position of the strength order whose gun the player owns (position 1 when none).
int32_t StrongestPosition(const UserData& data, const std::vector<int32_t>& excluded)
{
    // The scan does not stop at the first match; each later owned gun overwrites the position.
    // With guns owned at positions 2, 5 and 7 and the one at 7 excluded, the result is 5.
    const std::vector<int32_t>& order = GunInfos::mapGunIds();
    int32_t position = 1;
    for (size_t i = 0; i < order.size(); ++i)
        if (data.inventory.contains(order[i]) &&
            std::find(excluded.begin(), excluded.end(), order[i]) == excluded.end())
            position = static_cast<int32_t>(i);
    return position;
}

} // namespace

void UpdateBattleResultForPromoTrigger(KSystem& system, int32_t level, int32_t result)
{
    (void)level;
    // A result of 0 ends the streak but still triggers immediately. Nothing in this function
    // clears _triggered.
    if (result == 0) {
        system._winInRow = 0;
        system._triggered = true;
        return;
    }
    // Restarting the count at the second win makes four wins in a row trigger on the second and
    // the fourth.
    if (++system._winInRow >= 2) {
        system._triggered = true;
        system._winInRow = 0;
    }
}

bool IsSpecialCashPackVisible(const KSystem& system)
{
    const int64_t opened = system.userData.lastTimeOpenSpecialCashPack;
    // Zero marks that no pack has been opened; ResetHistorySpecialCashPack writes the same value.
    if (opened == 0)
        return false;
    const int64_t life = ConfigManager::instance().specialCashPackTimelife * engine::TimeSpan::TicksPerSecond;
    // The comparison is strict: with a lifetime of 3600 seconds the pack shows at 3599 and is gone
    // at exactly 3600.
    return engine::Clock::Now().Ticks() - opened < life;
}

std::vector<RecommendPackID> GetSpecialCashPackFromUserData(const KSystem& system)
{
    if (system.userData.curIdSpecialCashPackByGun >= 1 && IsSpecialCashPackVisible(system))
        return {{system.userData.curIdSpecialCashPackByGun, OfferType::SPEICAL_CASH}};
    return {};
}

void ResetHistorySpecialCashPack(KSystem& system)
{
    system.userData.lastTimeOpenSpecialCashPack = 0;
    system.userData.curIdSpecialCashPackByGun = -1;
}

int32_t GetStrongestGunIdInStock(const KSystem& system, const std::vector<int32_t>& excludedIds)
{
    const std::vector<int32_t>& order = GunInfos::mapGunIds();
    const int32_t position = StrongestPosition(system.userData, excludedIds);
    // Position 1, the answer when nothing is owned, lies past the end of an order with fewer than
    // two guns; gun id 1 is returned then.
    return static_cast<size_t>(position) < order.size() ? order[static_cast<size_t>(position)] : 1;
}

int32_t GetCashOfferTypeForStrongestGunInStock(const KSystem& system)
{
    const int32_t position = StrongestPosition(system.userData, {kCrossbow});
    // Positions are turned into offer numbers from 1 up. If offers begin at position 6, then 5
    // gives 0 (no offer), 6 gives 1 and 8 gives 3.
    return position < GunInfos::idGunBeginHaveSpecialCashOffer ? 0
                                                                : position - (GunInfos::idGunBeginHaveSpecialCashOffer - 1);
}

std::vector<RecommendPackID> GetSpecialCashPackFullForCheat()
{
    std::vector<RecommendPackID> list;
    // The ids are row positions counted from 0, listed without regard to guns owned or time left.
    if (const ConfigRecommend* offers = ConfigManager::instance().configSuggestionCash())
        for (size_t p = 0; p < offers->GetAllConfig().size(); ++p)
            list.push_back({static_cast<int32_t>(p), OfferType::SPEICAL_CASH});
    return list;
}
