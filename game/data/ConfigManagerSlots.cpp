// The registry's list of slots: their names, files and kinds, and the loads, checks and unloads
// of a slot by its field name.
#include "game/data/ConfigManager.h"

#include <algorithm>

#include "game/core/CDebug.h"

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

namespace {

// The position is the difficulty and must match the indexes of DailyQuestTables: entry 2 is the
// normal table. SlotList also spells out these four entries, so a new difficulty needs a change
// there and in the array size too.
constexpr const char* kDailyQuestPaths[4] = {
    "Config/Quest/ConfigDailyQuest_0Default",
    "Config/Quest/ConfigDailyQuest_1Easy",
    "Config/Quest/ConfigDailyQuest_2Normal",
    "Config/Quest/ConfigDailyQuest_3Hard",
};

} // namespace

// Written by hand because the slot holds an array of four tables and not a single one. The four
// are loaded together on first use and dropped together.
ConfigManager::DailyQuestTables* ConfigManager::configDailyQuest()
{
    if (!_configDailyQuest) {
        _configDailyQuest = std::make_unique<DailyQuestTables>();
        // Each element starts as a null pointer and is filled in place by the loader, so after the
        // loop the index still equals the difficulty.
        for (std::size_t i = 0; i < _configDailyQuest->size(); ++i)
            ConfigLoader::LoadDataConfig((*_configDailyQuest)[i], {kDailyQuestPaths[i]});
    }
    return _configDailyQuest.get();
}

// Builds the table that lets a private slot be emptied, checked or loaded by its field name. The
// lambdas capture nothing, so they convert to the plain function pointers of SlotEntry, and being
// written inside a member they may touch private fields. The registry is passed in as m on each
// call.
const std::vector<ConfigManager::SlotEntry>& ConfigManager::Slots()
{
    static const std::vector<SlotEntry> slots = [] {
        // The macros turn each line of the slot list into one entry. Ordinary slots load through
        // their accessor, so a filled slot is not loaded twice; slots without a file return an
        // empty list.
        std::vector<SlotEntry> list = {
#define SP_CONFIG_SLOT(accessor, field, Table, path)                                                                   \
    {#field, [](ConfigManager& m) { m.field.reset(); }, [](const ConfigManager& m) { return m.field != nullptr; },     \
     [](ConfigManager& m) { return std::vector<IConfigDataTable*>{m.accessor()}; }},
#define SP_CONFIG_SLOT_NOFILE(accessor, field, Table)                                                                  \
    {#field, [](ConfigManager& m) { m.field.reset(); }, [](const ConfigManager& m) { return m.field != nullptr; },     \
     [](ConfigManager&) { return std::vector<IConfigDataTable*>{}; }},
#include "game/data/ConfigSlots.inc"
#undef SP_CONFIG_SLOT
#undef SP_CONFIG_SLOT_NOFILE
        };
        // The daily tasks have no line in the slot list, so their entry is added by hand. Without
        // it, unloading by name and UnloadAllSlots would pass over them.
        list.push_back({"_configDailyQuest", [](ConfigManager& m) { m._configDailyQuest.reset(); },
                        [](const ConfigManager& m) { return m._configDailyQuest != nullptr; },
                        [](ConfigManager& m) {
                            std::vector<IConfigDataTable*> tables;
                            // Calling the accessor first makes sure the array exists, so the
                            // dereference is valid. The result has four pointers in order of
                            // difficulty, where other slots give one.
                            for (auto& table : *m.configDailyQuest())
                                tables.push_back(table.get());
                            return tables;
                        }});
        return list;
    }();
    // Built once and never changed, so the reference stays valid for the whole run. The names are
    // views of string literals, which live just as long.
    return slots;
}

// Describes the slots without loading or touching a table, and needs no registry instance. Unlike
// Slots(), it also covers the public and pending slots; these have no accessor name or no table
// class, which the kind tells apart.
const std::vector<ConfigManager::SlotInfo>& ConfigManager::SlotList()
{
    static const std::vector<SlotInfo> list = [] {
        std::vector<SlotInfo> slots = {
#define SP_CONFIG_SLOT(accessor, field, Table, path) {#accessor, #field, #Table, {path}, SlotKind::Lazy},
#define SP_CONFIG_SLOT_SETTABLE(accessor, field, Table, path) {#accessor, #field, #Table, {path}, SlotKind::Settable},
#define SP_CONFIG_SLOT_NOFILE(accessor, field, Table) {#accessor, #field, #Table, {}, SlotKind::NoFile},
#define SP_CONFIG_SLOT_PENDING(accessor, field, Table, path) {#accessor, #field, #Table, {path}, SlotKind::Pending},
#include "game/data/ConfigSlots.inc"
#undef SP_CONFIG_SLOT
#undef SP_CONFIG_SLOT_SETTABLE
#undef SP_CONFIG_SLOT_NOFILE
#undef SP_CONFIG_SLOT_PENDING
#define SP_CONFIG_PUBLIC_SLOT(field, Table, ...) {"", #field, #Table, {__VA_ARGS__}, SlotKind::Public},
#define SP_CONFIG_PUBLIC_PENDING(field, Table, ...) {"", #field, #Table, {__VA_ARGS__}, SlotKind::Pending},
#include "game/data/ConfigPublicSlots.inc"
#undef SP_CONFIG_PUBLIC_SLOT
#undef SP_CONFIG_PUBLIC_PENDING
        };
        // The only entry with four paths for four tables. For a public slot, several paths are
        // passed to the loader together for a single table.
        slots.push_back({"configDailyQuest",
                         "_configDailyQuest",
                         "ConfigDailyQuest",
                         {kDailyQuestPaths[0], kDailyQuestPaths[1], kDailyQuestPaths[2], kDailyQuestPaths[3]},
                         SlotKind::Lazy});
        // An empty path stands for no file (the NOFILE expansion above passes none, a public
        // slot without paths passes an empty list).
        for (SlotInfo& slot : slots)
            std::erase_if(slot.paths, [](std::string_view path) { return path.empty(); });
        return slots;
    }();
    return list;
}

// Looks through the private slots first and then the public ones. The returned pointers are not
// owned by the caller and become invalid when the slot is emptied.
std::vector<IConfigDataTable*> ConfigManager::LoadSlot(std::string_view field)
{
    // A private slot goes through its accessor, so asking for one that is already filled just
    // returns the table it holds.
    for (const SlotEntry& slot : Slots()) {
        if (slot.field == field)
            return slot.load(*this);
    }
// Expands to one comparison per public slot, with the field's own name as the text to match.
// Unlike the private slots, a match calls the loader even if the slot is filled. A slot without
// paths is left alone and gives an empty list, as only other code can fill it.
#define SP_CONFIG_PUBLIC_SLOT(name, Table, ...)                                                                        \
    if (field == #name) {                                                                                              \
        const std::vector<std::string> paths = {__VA_ARGS__};                                                          \
        if (paths.empty())                                                                                             \
            return {};                                                                                                 \
        ConfigLoader::LoadDataConfig(name, paths);                                                                     \
        return {name.get()};                                                                                           \
    }
#include "game/data/ConfigPublicSlots.inc"
#undef SP_CONFIG_PUBLIC_SLOT
    return {};
}

// Walks the slots and not the given names, so slots are emptied in registry order whatever the
// order of the list. Names of public slots match nothing here; those have to be reset directly, as
// UnLoad does.
void ConfigManager::UnLoadConfigsInList(const std::vector<std::string>& configList)
{
    CDebug::LogC("Reset configs in list:");
    for (const SlotEntry& slot : Slots()) {
        for (const std::string& name : configList) {
            if (name == slot.field) {
                CDebug::LogC(std::string("---reset:").append(slot.field));
                // Deletes the table at once, so pointers handed out earlier by the accessor must
                // no longer be used. An empty slot is logged and reset as well, with no effect.
                slot.empty(*this);
                // One match is enough. With _configGold listed twice, the slot is still reset and
                // logged a single time.
                break;
            }
        }
    }
}

// Only looks and never loads, so it can be used to test whether an unload worked. Filled means
// that a table object exists, not that it has rows: a table whose file did not load counts too.
bool ConfigManager::IsSlotFilled(std::string_view field) const
{
    for (const SlotEntry& slot : Slots()) {
        if (slot.field == field)
            return slot.filled(*this);
    }
// Public slots are not in Slots(), so they get their own chain of comparisons by field name.
#define SP_CONFIG_PUBLIC_SLOT(name, Table, ...)                                                                        \
    if (field == #name)                                                                                                \
        return name != nullptr;
#include "game/data/ConfigPublicSlots.inc"
#undef SP_CONFIG_PUBLIC_SLOT
    return false;
}

// Clears tables only. The flags, specialCashPackTimelife, dicConfigDynamic and the constants in
// KDefine keep their values, so a restart also needs Init and the constant resets.
void ConfigManager::UnloadAllSlots()
{
    for (const SlotEntry& slot : Slots())
        slot.empty(*this);
// Private slots come back at the next accessor call, but these have no accessor and stay null
// until Init or the bundle layer fills them.
#define SP_CONFIG_PUBLIC_SLOT(name, Table, ...) name.reset();
#include "game/data/ConfigPublicSlots.inc"
#undef SP_CONFIG_PUBLIC_SLOT
}

