// The rules that push an offer at the player: the promo trigger after battles and the special
// cash pack of the strongest gun owned.
#include <algorithm>

#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommend.h"
#include "game/player/GunInfos.h"

namespace {

constexpr int32_t kCrossbow = 18;

// The last position of the strength order whose gun the player owns (position 1 when none).
int32_t StrongestPosition(const UserData& data, const std::vector<int32_t>& excluded)
{
    const std::vector<int32_t>& order = GunInfos::mapGunIds();
    int32_t position = 1;
    for (size_t i = 0; i < order.size(); ++i)
        if (data.inventory.contains(order[i]) &&
            std::find(excluded.begin(), excluded.end(), order[i]) == excluded.end())
            position = static_cast<int32_t>(i);
    return position;
}

} // namespace

void KSystem::UpdateBattleResultForPromoTrigger(int32_t level, int32_t result)
{
    (void)level;
    if (result == 0) {
        _winInRow = 0;
        _triggered = true;
        return;
    }
    if (++_winInRow >= 2) {
        _triggered = true;
        _winInRow = 0;
    }
}

bool KSystem::IsSpecialCashPackVisible() const
{
    const int64_t opened = userData.lastTimeOpenSpecialCashPack;
    if (opened == 0)
        return false;
    const int64_t life = ConfigManager::instance().specialCashPackTimelife * engine::TimeSpan::TicksPerSecond;
    return engine::Clock::Now().Ticks() - opened < life;
}

std::vector<RecommendPackID> KSystem::GetSpecialCashPackFromUserData() const
{
    if (userData.curIdSpecialCashPackByGun >= 1 && IsSpecialCashPackVisible())
        return {{userData.curIdSpecialCashPackByGun, OfferType::SPEICAL_CASH}};
    return {};
}

void KSystem::ResetHistorySpecialCashPack()
{
    userData.lastTimeOpenSpecialCashPack = 0;
    userData.curIdSpecialCashPackByGun = -1;
}

int32_t KSystem::GetStrongestGunIdInStock(const std::vector<int32_t>& excludedIds) const
{
    const std::vector<int32_t>& order = GunInfos::mapGunIds();
    const int32_t position = StrongestPosition(userData, excludedIds);
    return static_cast<size_t>(position) < order.size() ? order[static_cast<size_t>(position)] : 1;
}

int32_t KSystem::GetCashOfferTypeForStrongestGunInStock() const
{
    const int32_t position = StrongestPosition(userData, {kCrossbow});
    return position < GunInfos::idGunBeginHaveSpecialCashOffer ? 0
                                                                : position - (GunInfos::idGunBeginHaveSpecialCashOffer - 1);
}

std::vector<RecommendPackID> KSystem::GetSpecialCashPackFullForCheat() const
{
    std::vector<RecommendPackID> list;
    if (const ConfigRecommend* offers = ConfigManager::instance().configSuggestionCash())
        for (size_t p = 0; p < offers->GetAllConfig().size(); ++p)
            list.push_back({static_cast<int32_t>(p), OfferType::SPEICAL_CASH});
    return list;
}
