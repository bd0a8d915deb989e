// The gun-shop app events: a gun gained, a gun upgraded, a gun skin bought from a sale.
#include <string>

#include "game/analytics/TrackingCommon.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/CDebug.h"

namespace {

AnalyticsParams CommonRun()
{
    AnalyticsParams p;
    tracking::Common(p,
                     {"UserRank", "NRUABType", "NRUNewMissionBalanceABType", "UserVersion", "UserGolds", "UserCash",
                      "PaidTimes", "Playing Minutes", "CurBattleIDs", "GunSlot1", "GunSlot2"},
                     tracking::EmptySlot::NONE);
    return p;
}

} // namespace

void TrackingManager::LogFBBuyGun(const std::string& gunName, const std::string& buyFrom, const std::string& buyBy,
                                  int32_t price, bool isTrialGun)
{
    CDebug::LogR("##BuyGun: " + gunName + " from " + buyFrom + " by " + buyBy + " for " + std::to_string(price));
    AnalyticsParams p = CommonRun();
    p.insert(p.end(), {{"GunName", gunName},
                       {"IsTrialGun", isTrialGun},
                       {"BuyFrom", buyFrom},
                       {"BuyBy", buyBy},
                       {"Price", price}});
    tracking::Social(FBEvent::BUY_GUN, std::move(p));
}

void TrackingManager::LogFBUpgradeGun(const std::string& gunName, int32_t upgradePrice, int32_t gunNewLevel)
{
    CDebug::LogR("##UpgradeGun: " + gunName + " to " + std::to_string(gunNewLevel));
    AnalyticsParams p = CommonRun();
    p.insert(p.end(), {{"GunName", gunName}, {"GunLevel", gunNewLevel}, {"UpgradePrice", upgradePrice}});
    tracking::Social(FBEvent::UPGRADE_GUN, std::move(p));
}

void TrackingManager::LogFBSellingSkin(const std::string& skinName, int32_t goldToBuy, const std::string& place,
                                       const std::string& skinType)
{
    CDebug::LogR("##SellingSkin: " + skinName + " at " + place);
    AnalyticsParams p = CommonRun();
    p.insert(p.end(),
             {{"SkinType", skinType}, {"SkinName", skinName}, {"SellingGolds", goldToBuy}, {"Place", place}});
    tracking::Social(FBEvent::EVENT_SELLING_SKIN, std::move(p));
}
