#include "game/analytics/DeltaDNAABTestMng.h"

#include "game/data/ConfigManager.h"
#include "game/profile/ProfileText.h"
#include "game/profile/UserData.h"

DeltaDNAABTestMng::DeltaDNAABTestMng()
{
    campaigns.push_back({"RankingSystem",
                         {"_configZombie", "_configQuest", "_configUpgradeItem", "_configBattle", "_configItem",
                          "_configEndlessMissionBiasHealth", "_configEndlessReward", "_configABTestRankSystem"},
                         &ConfigManager::ResetRankingSystemConst});
    campaigns.push_back({"StarterPack",
                         {"_configRecommendPack_Starter_FUser", "_configRecommendPack_Starter_PUser",
                          "_configRecommendPackItem_Starter_FUser", "_configRecommendPackItem_Starter_PUser",
                          "_configRecommend_Starter_FUser", "_configRecommend_Starter_PUser", "_configPromoRule_FUser",
                          "_configPromoRule_PUser"},
                         &ConfigManager::ResetStarterPackConst});
}

const DeltaDNAABTestMng& DeltaDNAABTestMng::Default()
{
    static const DeltaDNAABTestMng manager;
    return manager;
}

void DeltaDNAABTestMng::StartCheck() const
{
    ConfigManager& config = ConfigManager::instance();
    for (const DNAABTestCampaign& campaign : campaigns)
        config.UnLoadConfigsInList(campaign.ConfigVarNames);
}

void DeltaDNAABTestMng::InitABTestDataDefault(UserData& data) const
{
    std::map<std::string, std::string> fresh;
    for (const DNAABTestCampaign& campaign : campaigns)
        fresh.emplace(campaign.CampaignName, std::string());
    data.abTestingInfo = std::move(fresh);
}

void DeltaDNAABTestMng::SetVariant(UserData& data, std::string_view campaignName, std::string_view variant)
{
    std::string name = ProfileText::StripSeparators(campaignName);
    if (name.empty())
        return;
    data.abTestingInfo[std::move(name)] = ProfileText::StripSeparators(variant);
}
