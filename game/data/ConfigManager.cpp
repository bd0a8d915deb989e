/*
 * Runs the start-up, drop and reload steps of the table registry and copies a few table rows into
 * game-wide constants. The constructor fills the map from asset names to slot fields, which
 * UnloadConfigList later checks against a downloaded bundle. Most unload methods hand field names
 * to UnLoadConfigsInList, and the next accessor call fills a dropped slot again. The special-offer
 * slots are public and have no accessor, so they are reset and loaded here by explicit paths.
 * Constants are copies: after a table is dropped they keep their old values until the matching
 * method runs again.
 */
#include "game/data/ConfigManager.h"

#include <algorithm>

#include "game/core/CDebug.h"
#include "game/core/KDefine.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigLoader.h"
#include "game/server/downloads/BundleFile.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/events/GunTrainManager.h"
#include "game/events/LazyEventController.h"
#include "game/server/ServerConfigManager.h"

// The table classes of every slot.
#include "game/data/ConfigABTestRankSystem.h"
#include "game/data/ConfigAchievement.h"
#include "game/data/ConfigBasicGamePack.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigBehaviorTrigger.h"
#include "game/data/ConfigBossOnMapByLevel.h"
#include "game/data/ConfigChallengeMission.h"
#include "game/data/ConfigChallengeMode.h"
#include "game/data/ConfigCombo.h"
#include "game/data/ConfigConvertToConsumableItem.h"
#include "game/data/ConfigCrossbowMission.h"
#include "game/data/ConfigCrossbowObject.h"
#include "game/data/ConfigCrossbowZombieScore.h"
#include "game/data/ConfigCurrency.h"
#include "game/data/ConfigDailyBonus.h"
#include "game/data/ConfigDailyQuest.h"
#include "game/data/ConfigDefaultIcon.h"
#include "game/data/ConfigEff.h"
#include "game/data/ConfigEndlessReward.h"
#include "game/data/ConfigEndlessRewardRandom.h"
#include "game/data/ConfigEnvironmentPosition.h"
#include "game/data/ConfigEquipment.h"
#include "game/data/ConfigEventGunTrialItemRequired.h"
#include "game/data/ConfigEventGunTrialReward.h"
#include "game/data/ConfigEventQuest.h"
#include "game/data/ConfigFirstPurchaseItem.h"
#include "game/data/ConfigForm3GachaBox.h"
#include "game/data/ConfigForm3GachaReward.h"
#include "game/data/ConfigGiftReward.h"
#include "game/data/ConfigGiftRoute.h"
#include "game/data/ConfigGiftRouteReward.h"
#include "game/data/ConfigGunTrainBattle.h"
#include "game/data/ConfigGunTrainMission.h"
#include "game/data/ConfigGunTrainMissionDetail.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigIconOnMapUI.h"
#include "game/data/ConfigInfoZB.h"
#include "game/data/ConfigKey.h"
#include "game/data/ConfigLevelUp.h"
#include "game/data/ConfigLimitAds.h"
#include "game/data/ConfigLoadingTip.h"
#include "game/data/ConfigLocalizeStatic.h"
#include "game/data/ConfigLuckyMissionGift.h"
#include "game/data/ConfigMission.h"
#include "game/data/ConfigMissionARBiasHealth.h"
#include "game/data/ConfigMissionEndlessBiasHealth.h"
#include "game/data/ConfigMoneyHeadShot.h"
#include "game/data/ConfigNotification.h"
#include "game/data/ConfigParam.h"
#include "game/data/ConfigPiggyBankInfo.h"
#include "game/data/ConfigPlayerArmor.h"
#include "game/data/ConfigPlayerPosition.h"
#include "game/data/ConfigPosition.h"
#include "game/data/ConfigPromoRule.h"
#include "game/data/ConfigQuest.h"
#include "game/data/ConfigQuestMission.h"
#include "game/data/ConfigQuestType.h"
#include "game/data/ConfigRankIcon.h"
#include "game/data/ConfigRateCompetency.h"
#include "game/data/ConfigRateGroupZombie.h"
#include "game/data/ConfigRecommend.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/data/ConfigRecommendPackItem.h"
#include "game/data/ConfigResourceString.h"
#include "game/data/ConfigSceneRotate.h"
#include "game/data/ConfigSkillSpAb.h"
#include "game/data/ConfigSkillSpAbEff.h"
#include "game/data/ConfigSkinForSale.h"
#include "game/data/ConfigSwitchDirection.h"
#include "game/data/ConfigTimingGiftBonusRule.h"
#include "game/data/ConfigTimingGiftFreeTime.h"
#include "game/data/ConfigTimingGiftItem.h"
#include "game/data/ConfigTriggerMission.h"
#include "game/data/ConfigTriggerRank.h"
#include "game/data/ConfigTutorial.h"
#include "game/data/ConfigUpgradeArmor.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/data/ConfigUpgradeWeaponLoopInfi.h"
#include "game/data/ConfigVictim.h"
#include "game/data/ConfigVictimOnMap.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponAnim.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/data/ConfigWeaponSkinConvert.h"
#include "game/data/ConfigWeaponSniper.h"
#include "game/data/ConfigWeaponUpgradeEffect.h"
#include "game/data/ConfigZombie.h"
#include "game/data/ConfigZombieBehavior.h"
#include "game/data/ConfigZombieTargetPos.h"
#include "game/data/CrossbowBullseyeRewardInfo.h"

#include "game/data/ConfigDecor.h"
#include "game/data/ConfigOBRandomScene.h"
#include "game/data/ConfigLootBox.h"

ConfigManager& ConfigManager::instance()
{
    // Built on the first call and kept until the program exits; the language guarantees that the
    // construction happens once even when threads race for it.
    static ConfigManager manager;
    return manager;
}

ConfigManager::ConfigManager()
{
    // The downloadable table files, by asset name, and the slot each one fills.
    static constexpr std::pair<const char*, const char*> kDynamic[] = {
        {"ConfigBasicGamePack", "_configBasicGamePack"},
        {"ConfigBoost", "_configSupportBoost"},
        {"ConfigBoostPacks", "_configSupportBoostPack"},
        {"ConfigBoostPacksItems", "_configSupportBoostPackItem"},
        {"ConfigGameMoney", "_configGameMoney"},
        {"ConfigGameMoneyPacks", "_configGameMoneyPack"},
        {"ConfigGameMoneyPacksItems", "_configGameMoneyPackItem"},
        {"ConfigGameMoney_IOS", "_configGameMoney"},
        {"ConfigGameMoneyPacks_IOS", "_configGameMoneyPack"},
        {"ConfigGameMoneyPacksItems_IOS", "_configGameMoneyPackItem"},
        {"ConfigGold", "_configGold"},
        {"ConfigGoldPacks", "_configGoldPack"},
        {"ConfigGoldPacksItems", "_configGoldPackItem"},
        {"ConfigGold_IOS", "_configGold"},
        {"ConfigGoldPacks_IOS", "_configGoldPack"},
        {"ConfigGoldPacksItems_IOS", "_configGoldPackItem"},
        {"ConfigItem", "_configSupportItem"},
        {"ConfigItemPacks", "_configSupportItemPack"},
        {"ConfigItemPacksItems", "_configSupportItemPackItem"},
        {"ConfigSuggestionCash", "_configSuggestionCash"},
        {"ConfigSuggestionCashPacks", "_configSuggestionCashPack"},
        {"ConfigSuggestionCashPacksItems", "_configSuggestionCashPackItem"},
        {"ConfigPermanent4_15", "_configRecommend_Permanent"},
        {"ConfigPermanentPacks4_15", "_configRecommendPack_Permanent"},
        {"ConfigPermanentPacksItems4_15", "_configRecommendPackItem_Permanent"},
        {"ConfigPiggyBank", "_configPiggyBank"},
        {"ConfigPiggyBankPacks", "_configPiggyBankPack"},
        {"ConfigPiggyBankPacksItems", "_configPiggyBankPackItem"},
        {"ConfigWeapon_4.15", "_configItem"},
    };
    // Several assets may name the same slot: ConfigGold and ConfigGold_IOS both lead to
    // _configGold. The asset name is the unique key, and emplace would keep the first entry if one
    // were listed twice. The map remembers insertion order, so walks over it follow the list
    // above.
    for (const auto& [asset, field] : kDynamic)
        dicConfigDynamic.emplace(asset, field);
}

// Defined here and not in the header because the header only forward-declares the table classes,
// and unique_ptr needs the complete class to delete its table.
ConfigManager::~ConfigManager() = default;

// ---------------------------------------------------------------------------------------------
// Start-up, unloads and reloads

namespace {

constexpr const char* kSpecialOfferFolder = "Config/Recommend/EventPack/";

// With no running system the amount is 0, so the caller below treats the player as a free user.
float PurchasedMoney()
{
    const KSystem* system = KSystem::instance();
    return system ? system->userData.purchasedMoney() : 0.0f;
}

} // namespace

// Loads the tables that have no accessor, then the constants, then the bundle content. The special
// offers come from their plain, unprefixed files here; ReloadSpecialOfferConfigBySchedule may
// later swap them for a prefixed set.
void ConfigManager::Init()
{
    CDebug::Log("Config Manager Init");
    // A repeated Init starts again without the new-user mark that ReloadNRUSpecialConfig sets.
    isReloadedNRUSpecialConfig = false;
    CDebug::Log("ConfigManager.Init: special offers");
    ConfigLoader::LoadDataConfig(configRecommendPack_SpecialOffers,
                                 {"Config/Recommend/EventPack/ConfigSpecialOfferPacks"});
    ConfigLoader::LoadDataConfig(configRecommendPackItem_SpecialOffers,
                                 {"Config/Recommend/EventPack/ConfigSpecialOfferPacksItems"});
    ConfigLoader::LoadDataConfig(configRecommend_SpecialOffers, {"Config/Recommend/EventPack/ConfigSpecialOffer"});
    CDebug::Log("ConfigManager.Init: special offers form 2");
    // Fills the three slots of the second form, which are separate from the three just loaded, so
    // both forms are held side by side.
    LoadSpecialOfferConfigForm2();
    CDebug::Log("ConfigManager.Init: loot boxes");
    ConfigLoader::LoadDataConfig(configLootBox, {"Config/LootBox/LootBox"});
    CDebug::Log("ConfigManager.Init: event data");
    LazyEventController::InitAllDataPackage();
    CDebug::Log("ConfigManager.Init: constants");
    // Goes through an accessor, so it also fills the cash-suggestion slot as a side effect.
    LoadConstSpecialCashPack();
    CDebug::Log("ConfigManager.Init: bundles");
    BundleUtil::LoadConfigForMiniEvent();
    BundleUtil::LoadResourceString();
    // The boot loading's own call (LoadDefaultConfig) is the one that is recorded.
    BundleUtil::LoadEventPackConfig();
    BundleUtil::LoadEventQuestConfig();
    BundleUtil::LoadDecorConfig();
    CDebug::Log("Config Manager Init End");
}

// Copies the lifetime out of the row with id 0. Without such a row the earlier value stays, which
// is 0 on a fresh registry. Dropping the cash-suggestion table does not touch the copy; call this
// again to pick up a newer file.
void ConfigManager::LoadConstSpecialCashPack()
{
    if (const RecommendRecord* row = configSuggestionCash()->GetConfigById(0))
        specialCashPackTimelife = row->lifeTime_;
}

// Translates the asset names found in the first bundle into slot fields and drops those slots, so
// that their next accessor call loads them anew. Nothing is loaded here.
void ConfigManager::UnloadConfigList()
{
    // Without a first bundle there is nothing to replace, and the tables already loaded stay in
    // use.
    ContentBundle* first = BundleUtil::firstBundle.get();
    if (!first)
        return;
    std::vector<std::string> fields;
    // A field can be collected twice: a bundle holding both ConfigGold and ConfigGold_IOS yields
    // _configGold two times. That is harmless, as UnLoadConfigsInList visits each slot once.
    for (const auto& [asset, field] : dicConfigDynamic) {
        if (first->Has(asset))
            fields.push_back(field);
    }
    if (!fields.empty())
        UnLoadConfigsInList(fields);
}

// Mixes two ways of dropping, because UnLoadConfigsInList knows private slots only.
void ConfigManager::UnLoad()
{
    UnLoadConfigsInList({"_configBasicGamePack", "_configRecommend_Permanent", "_configRecommendPack_Permanent",
                         "_configRecommendPackItem_Permanent"});
    // These public slots stay null until some loader such as Init fills them again, so code that
    // reads them after this call must expect null. The slots of the second form are left as they
    // are.
    configRecommend_SpecialOffers.reset();
    configRecommendPack_SpecialOffers.reset();
    configRecommendPackItem_SpecialOffers.reset();
}

// Drops the offers, packs and pack items together, since the three tables describe one set of
// offers and should come from the same files after a reload.
void ConfigManager::UnloadPermanentPackConfig()
{
    UnLoadConfigsInList(
        {"_configRecommend_Permanent", "_configRecommendPack_Permanent", "_configRecommendPackItem_Permanent"});
}

void ConfigManager::UnloadSkinConfig()
{
    UnLoadConfigsInList({"_configItemSkin", "_configHandSkin"});
}

void ConfigManager::UnloadStaticSelling()
{
    UnLoadConfigsInList({"_configSelling", "_configSellingPack", "_configSellingPackItem"});
}

void ConfigManager::UnLoadDailyBonusConfig()
{
    UnLoadConfigsInList({"_configDailyBonus", "_configConvertToConsumableItem"});
}

// Drops the tables but leaves the KDefine constants taken from the rank table at their old values;
// ResetRankingSystemConst has to run afterwards to refresh them.
void ConfigManager::UnloadRankSystemConfig()
{
    UnLoadConfigsInList({"_configABTestRankSystem", "_configQuest", "_configUpgradeItem", "_configItem",
                         "_configBattle", "_configEndlessMissionBiasHealth", "_configEndlessReward", "_configZombie"});
}

// Both the free-user and the paying-user tables go, so whichever kind the starter accessors pick
// next is loaded anew. KSystem::recommendSystemType keeps its value until ResetStarterPackConst
// runs.
void ConfigManager::UnloadStarterPackConfig()
{
    UnLoadConfigsInList({"_configRecommendPack_Starter_FUser", "_configRecommendPack_Starter_PUser",
                         "_configRecommendPackItem_Starter_FUser", "_configRecommendPackItem_Starter_PUser",
                         "_configRecommend_Starter_FUser", "_configRecommend_Starter_PUser", "_configPromoRule_FUser",
                         "_configPromoRule_PUser"});
}

void ConfigManager::UnloadSupportItemConfig()
{
    UnLoadConfigsInList({"_configSupportItemPackItem", "_configSupportItem", "_configSupportItemPack"});
}

// Chooses a file prefix from the server settings and reloads the first form's three tables with
// it. Each early return comes before the resets, so when no set applies the current tables stay in
// place.
void ConfigManager::ReloadSpecialOfferConfigBySchedule()
{
    if (ServerConfigManager::specialOfferForm != 1)
        return;
    const int32_t packId = ServerConfigManager::specialOfferPackId;
    std::string prefix;
    // A pack id from 1 to 5 names a loop set: id 3 gives the prefix Loop3_ and so the file
    // Config/Recommend/EventPack/Loop3_ConfigSpecialOfferPacks. Other non-zero ids change nothing,
    // and 0 falls through to the split by user segment.
    if (packId != 0) {
        if (packId < 1 || packId > 5)
            return;
        CDebug::LogR(fmt::format("Reload speical offer config for form 1 >>>>>>>>>>>>>>>>>>>> {}", packId));
        prefix = fmt::format("Loop{}_", packId);
    } else {
        if (!ServerConfigManager::isSplitUserSegment)
            return;
        // The split goes by money spent, not by userData.userType as the starter accessors do. A
        // total of 0 picks FreeUser_, while 4.99 picks PaidUser_.
        const bool freeUser = !(PurchasedMoney() > 0);
        CDebug::LogR(fmt::format("{}{}",
                                 freeUser ? "Reload speical offer config form 1 for FreeUser >>>>>>>>>>>>>>>>>>>> "
                                          : "Reload speical offer config form 1 for PaidUser >>>>>>>>>>>>>>>>>>>> ",
                                 packId));
        prefix = freeUser ? "FreeUser_" : "PaidUser_";
    }
    // All three slots are emptied before the first load, so offers of the old set are never held
    // together with packs of the new one. Pointers taken from the old tables are invalid from here
    // on.
    configRecommendPack_SpecialOffers.reset();
    configRecommendPackItem_SpecialOffers.reset();
    configRecommend_SpecialOffers.reset();
    const std::string base = std::string(kSpecialOfferFolder) + prefix;
    ConfigLoader::LoadDataConfig(configRecommendPack_SpecialOffers, {base + "ConfigSpecialOfferPacks"});
    ConfigLoader::LoadDataConfig(configRecommendPackItem_SpecialOffers, {base + "ConfigSpecialOfferPacksItems"});
    ConfigLoader::LoadDataConfig(configRecommend_SpecialOffers, {base + "ConfigSpecialOffer"});
}

// Shared by Init and ReloadSpecialOfferConfigForm2, which keeps the paths of the second form in
// one place.
void ConfigManager::LoadSpecialOfferConfigForm2()
{
    ConfigLoader::LoadDataConfig(configRecommendPack_SpecialOffersForm2,
                                 {"Config/Recommend/EventPack/Form2ConfigSpecialOfferPacks"});
    ConfigLoader::LoadDataConfig(configRecommendPackItem_SpecialOffersForm2,
                                 {"Config/Recommend/EventPack/Form2ConfigSpecialOfferPacksItems"});
    ConfigLoader::LoadDataConfig(configRecommend_SpecialOffersForm2,
                                 {"Config/Recommend/EventPack/Form2ConfigSpecialOffer"});
}

// Reloads without looking at ServerConfigManager::specialOfferForm, so the decision whether the
// second form applies lies with the caller.
void ConfigManager::ReloadSpecialOfferConfigForm2()
{
    configRecommendPack_SpecialOffersForm2.reset();
    configRecommendPackItem_SpecialOffersForm2.reset();
    configRecommend_SpecialOffersForm2.reset();
    CDebug::LogR("Reload speical offer config for form 2 >>>>>>>>>>>>>>>>>>>> ");
    LoadSpecialOfferConfigForm2();
}

// Puts the new-user files into the ordinary weapon and upgrade slots, so the usual accessors
// return them without knowing the difference. This lasts only while the slots stay filled: once
// one is dropped, for example by UnloadRankSystemConfig, its accessor loads the path listed for
// the slot.
void ConfigManager::ReloadNRUSpecialConfig()
{
    _configItem.reset();
    // Set before the loads, and cleared again by Init only, as far as this class goes.
    isReloadedNRUSpecialConfig = true;
    CDebug::LogR("Reload for new user -------------------> ConfigWeapon");
    ConfigLoader::LoadDataConfig(_configItem, {"Config/NRUSpecial/ConfigWeapon"});
    _configUpgradeItem.reset();
    CDebug::LogR("Reload for new user -------------------> ConfigUpgradeItem");
    ConfigLoader::LoadDataConfig(_configUpgradeItem, {"Config/NRUSpecial/ConfigUpgradeWeapon"});
}

// Copies the first row of the rank table into KDefine. Without a row the constants keep their
// present values.
void ConfigManager::ResetRankingSystemConst()
{
    ConfigABTestRankSystem* table = configABTestRankSystem();
    const ABTestRankSystemRecord* first = table ? table->GetRecordAt(0) : nullptr;
    if (!first)
        return;
    KDefine::MIN_MISSION_UNLOCK_ENLESS_MISSION = first->EndlessRank;
    KDefine::LEVEL_UNLOCK_CHALLENGE_MODE = first->ChallengeRank;
    KDefine::MAX_DAILY_MISSION_SHOW = first->DailyQuestRank;
    KDefine::MAX_GUN_LEVEL = first->MaxGunLevel;
    KDefine::SHOW_GUN_UPGRADING_SUGGESTION_POPUP = first->UpgradeGunPopup;
}

// Derives the kind of recommendation from the first promo rule of the player's user type, then
// refreshes the gun trial. Without a rule the kind stays unchanged, but the gun trial step still
// runs.
void ConfigManager::ResetStarterPackConst()
{
    ConfigPromoRule* rules = configPromoRule();
    if (const ConfigPromoRuleRecord* first = rules ? rules->GetRecordAt(0) : nullptr) {
        // An id of -1 in either field is enough for TYPE2: bought 3 and ignored -1 give TYPE2,
        // while 3 and 4 give TYPE1.
        const bool type2 = first->nextID_Bought == -1 || first->nextID_Ignored == -1;
        KSystem::recommendSystemType = type2 ? RecommendSytem::TYPE2 : RecommendSytem::TYPE1;
    }
    // The starter offer's reset names the gun (or skin) its trial lends.
    GunTrainManager::GetGunTrialInStarterPack();
}
