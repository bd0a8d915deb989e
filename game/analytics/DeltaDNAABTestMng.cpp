/*
 * Holds the fixed campaign table and keeps a player's abTestingInfo in step with it.
 * InitABTestDataDefault gives a profile empty values, SetVariant can store a variant, and
 * StartCheck turns what is still empty into defaults and unloads the tables the campaigns name.
 * The manager itself holds no player state, so one const instance can serve every profile.
 */
#include "game/analytics/DeltaDNAABTestMng.h"

#include "game/core/Current.h"
#include "game/profile/UserData.h"
#include "game/data/ConfigManager.h"
#include "game/profile/ProfileText.h"
#include "game/profile/UserData.h"

// Each entry is filled by position, in the field order of DNAABTestCampaign. The first four fields
// are all strings, so swapping two would still compile. CampaignName is also the key in the
// player's map: after a rename the stored value is no longer found and the player gets the
// default.
DeltaDNAABTestMng::DeltaDNAABTestMng()
{
    campaigns.push_back({"Set Ranking System Type",
                         "RankingSystem",
                         "rankingSystemType",
                         "C",
                         {"ConfigZombie", "ConfigQuest", "ConfigUpgradeWeapon", "ConfigBattleUpBurningTown",
                          "ConfigWeapon_4.15", "ConfigMissionEndlessBiasHealth", "ConfigMissionEndlessReward",
                          "ConfigABTestRankSystem_4.12"},
                         {"_configZombie", "_configQuest", "_configUpgradeItem", "_configBattle", "_configItem",
                          "_configEndlessMissionBiasHealth", "_configEndlessReward", "_configABTestRankSystem"},
                         &ConfigManager::ResetRankingSystemConst,
                         {}});
    campaigns.push_back({"Set Start Pack Type",
                         "StarterPack",
                         "starterPackType",
                         "J",
                         {"ConfigPromoV2FUserPacks", "ConfigPromoV2PUserPacks", "ConfigPromoV2FUserPacksItems",
                          "ConfigPromoV2PUserPacksItems", "ConfigPromoV2FUser", "ConfigPromoV2PUser",
                          "ConfigRomoRuleFUser", "ConfigRomoRulePUser"},
                         {"_configRecommendPack_Starter_FUser", "_configRecommendPack_Starter_PUser",
                          "_configRecommendPackItem_Starter_FUser", "_configRecommendPackItem_Starter_PUser",
                          "_configRecommend_Starter_FUser", "_configRecommend_Starter_PUser", "_configPromoRule_FUser",
                          "_configPromoRule_PUser"},
                         &ConfigManager::ResetStarterPackConst,
                         {}});
    // This campaign has no reset function, so ResetSetting must be tested for null before it is
    // called.
    campaigns.push_back({"Set Item Price Type",
                         "ItemPrice",
                         "itemPriceType",
                         "A",
                         {"ConfigItem", "ConfigItemPacks", "ConfigItemPacksItems"},
                         {"_configSupportItem", "_configSupportItemPack", "_configSupportItemPackItem"},
                         nullptr,
                         {}});
    campaigns.push_back({"Set Piggy Bank Type",
                         "PiggyBank",
                         "piggyBankType",
                         "A",
                         {"ConfigPiggyBankInfo", "ConfigPiggyBank", "ConfigPiggyBankPacks", "ConfigPiggyBankPacksItems"},
                         {"_configPiggyBankInfo", "_configPiggyBank", "_configPiggyBankPack", "_configPiggyBankPackItem"},
                         nullptr,
                         {}});
    // The last two campaigns are plain switches without tables: StartCheck sets their value and
    // passes an empty list to the unload.
    campaigns.push_back(
        {"Set Challenge Status", "ChallengeMode", "challengeStatus", "off", {}, {}, nullptr, {}});
    campaigns.push_back(
        {"Set Popup Ads Offer Status", "WMVideoAdsOffer", "wmVideoAdsStatus", "on", {}, {}, nullptr, {}});
}

const DeltaDNAABTestMng& DeltaDNAABTestMng::Default()
{
    // Built on the first call and shared from then on; the language makes this initialisation safe
    // between threads.
    static const DeltaDNAABTestMng manager;
    return manager;
}

void DeltaDNAABTestMng::StartCheck(UserData& data) const
{
    ConfigManager& config = ConfigManager::instance();
    for (const DNAABTestCampaign& campaign : campaigns) {
        // operator[] adds an empty string for a missing campaign, so missing and empty take the
        // same path. The reference writes straight into the profile: a missing "RankingSystem"
        // becomes "C", a stored "B" stays.
        std::string& value = data.abTestingInfo[campaign.CampaignName];
        if (value.empty())
            value = campaign.DefaultValue;
        // Runs for every campaign, also when its value did not change.
        config.UnLoadConfigsInList(campaign.ConfigVarNames);
    }
}

// Without a current profile nothing happens, and the tables stay loaded too.
void DeltaDNAABTestMng::StartCheck() const
{
    if (UserData* profile = Profile())
        StartCheck(*profile);
}

void DeltaDNAABTestMng::InitABTestDataDefault(UserData& data) const
{
    std::map<std::string, std::string> fresh;
    for (const DNAABTestCampaign& campaign : campaigns)
        fresh.emplace(campaign.CampaignName, std::string());
    // The whole map is replaced, so earlier variants and names that no campaign has are dropped.
    data.abTestingInfo = std::move(fresh);
}

// The name is not compared with the campaign table, so an unknown one is stored as well. A name
// left empty by the stripping is ignored, but an empty variant is stored and becomes the default
// at the next StartCheck.
void DeltaDNAABTestMng::SetVariant(UserData& data, std::string_view campaignName, std::string_view variant)
{
    std::string name = ProfileText::StripSeparators(campaignName);
    if (name.empty())
        return;
    data.abTestingInfo[std::move(name)] = ProfileText::StripSeparators(variant);
}
