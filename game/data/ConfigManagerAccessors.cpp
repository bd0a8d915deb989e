// The registry's lazily filled slots: each accessor loads its table on first use. Kept apart from
// the rest of the registry, as the table classes' loads are most of what its build compiles.
#include "game/data/ConfigManager.h"

#include "game/core/KSystem.h"
#include "game/services/TapjoyKey.h"

#include "game/data/ConfigLoader.h"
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

// Body of an ordinary accessor. The load runs only while the slot is empty, so a table that loaded
// without its file is not tried again until the slot is dropped. The registry keeps ownership: the
// returned pointer is valid until that slot is emptied, so fetch it again after an unload and do
// not store it for long. The check and the load are not locked, so first use must not happen on
// two threads at once.
#define SP_CONFIG_SLOT(accessor, field, Table, path)                                                                   \
    Table* ConfigManager::accessor()                                                                                   \
    {                                                                                                                  \
        if (!field)                                                                                                    \
            ConfigLoader::LoadDataConfig(field, {path});                                                               \
        return field.get();                                                                                            \
    }
// Adds an overload taking nullptr to the ordinary accessor. For a slot with accessor X, X() loads
// and returns the table, while X(nullptr) empties the slot, so the next X() loads it again.
#define SP_CONFIG_SLOT_SETTABLE(accessor, field, Table, path)                                                          \
    SP_CONFIG_SLOT(accessor, field, Table, path)                                                                       \
    void ConfigManager::accessor(std::nullptr_t)                                                                       \
    {                                                                                                                  \
        field.reset();                                                                                                 \
    }
// Like the ordinary accessor, but calls a member function after the load. The hook runs once per
// load and not on each call; dropping the slot makes it run again with the next load. The slot is
// filled before the hook starts, so a hook that asks for the same table through this accessor gets
// it and does not start a second load.
#define SP_CONFIG_SLOT_HOOKED(accessor, field, Table, path, hook)                                                      \
    Table* ConfigManager::accessor()                                                                                   \
    {                                                                                                                  \
        if (!field) {                                                                                                  \
            ConfigLoader::LoadDataConfig(field, {path});                                                               \
            hook();                                                                                                    \
        }                                                                                                              \
        return field.get();                                                                                            \
    }
// There is no file to load, so this returns whatever the slot holds, which is null as long as
// nothing has filled it. Callers have to check the result, unlike with the loading accessors.
#define SP_CONFIG_SLOT_NOFILE(accessor, field, Table)                                                                  \
    Table* ConfigManager::accessor()                                                                                   \
    {                                                                                                                  \
        return field.get();                                                                                            \
    }
#include "game/data/ConfigSlots.inc"
#undef SP_CONFIG_SLOT
#undef SP_CONFIG_SLOT_SETTABLE
#undef SP_CONFIG_SLOT_HOOKED
#undef SP_CONFIG_SLOT_NOFILE

// Takes no arguments and is a member, which is the form the hooked accessor needs for its hook
// call. It passes on to TapjoyKey, which reads its parameters at that point.
void ConfigManager::TapjoyKeyLoaded()
{
    TapjoyKey::LoadParam();
}

namespace {

// userData.userType: 0 for a free player, else paying.
bool IsPayingUser()
{
    // Before the system exists the player counts as free, so an early call to a starter accessor
    // loads the free-user table.
    const KSystem* system = KSystem::instance();
    return system && system->userData.userType != 0;
}

} // namespace

// The user type is read on each call, so a player who becomes paying gets the other table at the
// next call without any unload. The table loaded earlier stays in its own slot, and both kinds can
// be held at once.
ConfigRecommendPack* ConfigManager::configRecommendPack_Starter()
{
    return IsPayingUser() ? configRecommendPack_Starter_PUser() : configRecommendPack_Starter_FUser();
}

// Uses the same test as the packs above. Items and packs belong together, so a change to the test
// has to apply to all the starter accessors, or a pack of one user kind would be matched with
// items of the other.
ConfigRecommendPackItem* ConfigManager::configRecommendPackItem_Starter()
{
    return IsPayingUser() ? configRecommendPackItem_Starter_PUser() : configRecommendPackItem_Starter_FUser();
}

// Keep no pointer from here across a change of userData.userType: it would still be valid, but
// would point at the offers of the former user kind.
ConfigRecommend* ConfigManager::configRecommend_Starter()
{
    return IsPayingUser() ? configRecommend_Starter_PUser() : configRecommend_Starter_FUser();
}

// ResetStarterPackConst takes the first row of this table to set the recommendation kind, so the
// user type has to be known before that method runs. If the type changes later, the method must
// run again.
ConfigPromoRule* ConfigManager::configPromoRule()
{
    return IsPayingUser() ? configPromoRule_PUser() : configPromoRule_FUser();
}

