// The shipped rows of the weapon, armour, skin, battle, zombie and map tables: every table loads,
// and the rows that name each other agree (guns, levels, wave sets, zombies, positions, scenes).

#include "engine/resources/Resources.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigBehaviorTrigger.h"
#include "game/data/ConfigBossOnMapByLevel.h"
#include "game/data/ConfigDefaultIcon.h"
#include "game/data/ConfigEff.h"
#include "game/data/ConfigEnvironmentPosition.h"
#include "game/data/ConfigEquipment.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigIconOnMapUI.h"
#include "game/data/ConfigInfoZB.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigMission.h"
#include "game/data/ConfigMissionARBiasHealth.h"
#include "game/data/ConfigMissionEndlessBiasHealth.h"
#include "game/data/ConfigPlayerArmor.h"
#include "game/data/ConfigPlayerPosition.h"
#include "game/data/ConfigPosition.h"
#include "game/data/ConfigSceneRotate.h"
#include "game/data/ConfigSkillSpAb.h"
#include "game/data/ConfigSkillSpAbEff.h"
#include "game/data/ConfigSkinForSale.h"
#include "game/data/ConfigSwitchDirection.h"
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

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// The registry is one object for the whole process, so tables loaded by another test would still
// be there. Unloading all slots before and after makes a test start from unloaded tables and leave
// none behind.
class ShippedRows : public ::testing::Test
{
protected:
    ShippedRows() { ConfigManager::instance().UnloadAllSlots(); }
    ~ShippedRows() override { ConfigManager::instance().UnloadAllSlots(); }

    // ASSERT_NE leaves only this function when the table is null, which protects the calls below
    // it and lets the caller go on to the next table. The accessor name is added to the messages
    // because the failures of all tables would otherwise point at the same lines.
    static void ExpectLoaded(const IConfigDataTable* table, const char* accessor)
    {
        ASSERT_NE(table, nullptr) << accessor;
        EXPECT_FALSE(table->isFailed()) << accessor << ": " << table->lastError();
        EXPECT_TRUE(table->isLoaded()) << accessor;
        EXPECT_GT(table->count(), 0) << accessor;
    }

    ConfigManager& registry = ConfigManager::instance();
};

TEST_F(ShippedRows, EveryTableLoads)
{
// The argument is used twice, as the call and, through #accessor, as the text shown on failure, so
// the two cannot drift apart.
#define SP_EXPECT_LOADED(accessor) ExpectLoaded(registry.accessor(), #accessor)
    SP_EXPECT_LOADED(configItem);
    SP_EXPECT_LOADED(configItemSniper);
    SP_EXPECT_LOADED(configUpgradeItem);
    SP_EXPECT_LOADED(configUpgradeWeaponLoopInfi);
    SP_EXPECT_LOADED(configWeaponAnim);
    SP_EXPECT_LOADED(configItemUpgradeEffect);
    SP_EXPECT_LOADED(configSkillSpAb);
    SP_EXPECT_LOADED(configSkillSpAbEff);
    SP_EXPECT_LOADED(configEff);
    SP_EXPECT_LOADED(configPlayerArmor);
    SP_EXPECT_LOADED(configUpgradeArmor);
    SP_EXPECT_LOADED(configItemSkin);
    SP_EXPECT_LOADED(configItemSkinConvert);
    SP_EXPECT_LOADED(configHandSkin);
    SP_EXPECT_LOADED(configSkinForSale);
    SP_EXPECT_LOADED(configBattle);
    SP_EXPECT_LOADED(configBattleCaseB);
    SP_EXPECT_LOADED(configBattleSniper);
    SP_EXPECT_LOADED(configBattleChallengeMode);
    SP_EXPECT_LOADED(configBattleCrossbowTrialTarget);
    SP_EXPECT_LOADED(configBattleCrossbowTrialZombie);
    SP_EXPECT_LOADED(configBattleCrossbowTrialBullseye);
    SP_EXPECT_LOADED(configMission);
    SP_EXPECT_LOADED(configMissionV2);
    SP_EXPECT_LOADED(configMissionSniper);
    SP_EXPECT_LOADED(configEndlessMission);
    SP_EXPECT_LOADED(configARMission);
    SP_EXPECT_LOADED(configMissionCrossbowTrialZombie);
    SP_EXPECT_LOADED(configEndlessMissionBiasHealth);
    SP_EXPECT_LOADED(configARMissionBiasHealth);
    SP_EXPECT_LOADED(configZombie);
    SP_EXPECT_LOADED(configEquipment);
    SP_EXPECT_LOADED(configZombieBehavior);
    SP_EXPECT_LOADED(configBehaviorTrigger);
    SP_EXPECT_LOADED(configZombieTargetPos);
    SP_EXPECT_LOADED(configVictim);
    SP_EXPECT_LOADED(configInfoZB);
    SP_EXPECT_LOADED(configPosition);
    SP_EXPECT_LOADED(configPlayerPos);
    SP_EXPECT_LOADED(configEnvironmentPosition);
    SP_EXPECT_LOADED(configVictimOnMap);
    SP_EXPECT_LOADED(configIconOnMapUI);
    SP_EXPECT_LOADED(configDefaultIcon);
    SP_EXPECT_LOADED(configBossOnMapByLevel);
    SP_EXPECT_LOADED(configSceneRotate);
    SP_EXPECT_LOADED(configSwitchDirection);
#undef SP_EXPECT_LOADED
    // These two accessors are expected to answer null, so code that uses them has to allow for a
    // table that is not there.
    EXPECT_EQ(registry.configRateGroupZombie(), nullptr);
    EXPECT_EQ(registry.configRateCompetency(), nullptr);
}

TEST_F(ShippedRows, EveryGunHasItsRows)
{
    // Gun ids run from 1 to 18 with 6 left out, which gives the 17 rows expected below. A new gun
    // needs its id here as well as rows in the tables visited by the loop.
    const int32_t guns[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    ConfigWeapon* items = registry.configItem();
    ConfigUpgradeWeapon* levels = registry.configUpgradeItem();
    EXPECT_EQ(items->count(), 17);
    EXPECT_EQ(items->GetConfigByID(6), nullptr);
    for (int32_t gun : guns) {
        SCOPED_TRACE(gun);
        const ItemConfig* item = items->GetConfigByID(gun);
        ASSERT_NE(item, nullptr);
        // Levels start at 0, so a gun whose last level is 4 has five rows. The loop below asks for
        // each of them, and a gap in the middle fails with the level number in the message.
        const int32_t last = levels->GetMaxLevelByIdConfig(gun);
        EXPECT_GE(last, 4);
        for (int32_t level = 0; level <= last; ++level)
            EXPECT_NE(levels->GetConfigByIdLevel(gun, level), nullptr) << level;
        EXPECT_NE(registry.configUpgradeWeaponLoopInfi()->GetConfigByID(gun), nullptr);
        // A level 25 steps past the last row must still be answered, and with more damage than the
        // last row gives. An answer that merely repeated the last row would fail the second check.
        const UpgradeWeaponRecord* past = levels->GetConfigByIdLevel(gun, last + 25);
        ASSERT_NE(past, nullptr);
        EXPECT_GT(past->damage, levels->GetConfigByIdLevel(gun, last)->damage);
        EXPECT_GT(levels->GetWeaponPower(*levels->GetConfigByIdLevel(gun, 0)), 0.0f);
        const GunConfigRecord* model = registry.configWeaponAnim()->GetConfigGunByID(gun);
        ASSERT_NE(model, nullptr);
        // The sounds are numbers that refer to rows of the effect table. Each must lead to a path
        // with text in it, since an empty one means the number is unknown there or has no file
        // named.
        for (int32_t sound :
             {model->soundShootStart, model->soundShoot, model->soundShootEnd, model->soundReload, model->soundLoad})
            EXPECT_FALSE(registry.configEff()->GetPathByName(sound).empty()) << sound;
        EXPECT_NE(registry.configItemUpgradeEffect()->GetConfigByID(gun), nullptr);
    }
    // The new player's equipped guns: M1911 first, MP5 second; the sniper and crossbow are owned.
    EXPECT_EQ(items->GetConfigByID(2)->isDefault, 2);
    EXPECT_EQ(items->GetConfigByID(1)->isDefault, 3);
    // For these two guns only a value other than 0 is required, while the two equipped ones above
    // need their exact values.
    EXPECT_NE(items->GetConfigByID(17)->isDefault, 0);
    EXPECT_NE(items->GetConfigByID(18)->isDefault, 0);
    EXPECT_FALSE(registry.configSkillSpAb()->GetSpAbDefaultData().empty());
}

TEST_F(ShippedRows, SkinsAndGlovesNameRealGuns)
{
    // A set, because one gun may have several skins: the lower bound of ten counts different guns,
    // not skin rows.
    std::set<std::string> gunsWithSkins;
    for (const WeaponSkinRecord& skin : registry.configItemSkin()->Records()) {
        // picName is the link between the tables: it must match a weapon's name, and together with
        // the skin's index it must find a conversion row too. Renaming a gun in one table alone
        // breaks this.
        EXPECT_NE(registry.configItem()->GetConfigByName(skin.picName), nullptr) << skin.picName;
        EXPECT_NE(registry.configItemSkinConvert()->GetSkinConvertRecord(skin.picName, skin.index), nullptr);
        gunsWithSkins.insert(skin.picName);
    }
    EXPECT_GE(gunsWithSkins.size(), 10u);
    EXPECT_GE(registry.configHandSkin()->count(), 2);
    // One sale row with both a start and an end date is enough; a row with just one of the two
    // does not count as on sale.
    bool onSale = false;
    for (const SkinForSaleRecord& sale : registry.configSkinForSale()->Records()) {
        EXPECT_NE(registry.configItemSkin()->FindSkinRecord(sale.picName, sale.skinIndex), nullptr) << sale.picName;
        onSale = onSale || (sale.datestart && sale.dateend);
    }
    EXPECT_TRUE(onSale);
    EXPECT_NE(registry.configPlayerArmor()->GetConfigPlayerRecordByID(1), nullptr);
    // The shipped armour table must contain a growth row, as levels past its end would otherwise
    // stop improving.
    EXPECT_NE(registry.configUpgradeArmor()->configLoop(), nullptr);
}

// Follows each battle to its wave set and from there to its zombies. The kind and battle id are
// put into the trace because the same checks run for several battle tables. A missing wave set
// ends the walk through that table at once, since the rows could not be read.
void ExpectWaveSetsExist(ConfigBattle* battles, ConfigMission* missions, ConfigMission* secondScheme, const char* kind)
{
    for (const BattleConfig& battle : battles->Records()) {
        SCOPED_TRACE(testing::Message() << kind << " battle " << battle.battleInfoID);
        // The second scheme is used only when the caller has one, the battle asks for it with
        // SpawnV2 equal to 1, and there is no boss. A boss battle with SpawnV2 equal to 1
        // therefore still takes its waves from the first table.
        ConfigMission* table = (secondScheme && battle.SpawnV2 == 1 && battle.bossID == 0) ? secondScheme : missions;
        const ConfigMission::Rows* waves = table->GetConfigByMission(battle.missionID);
        ASSERT_NE(waves, nullptr);
        // Starts out true for a battle without a boss, so the final check matters only when bossID
        // is set. Then at least one row of the wave set must carry that id as its zombie, or the
        // boss would never appear.
        bool bossFound = battle.bossID == 0;
        for (const ConfigMissionRecord* row : *waves) {
            EXPECT_NE(ConfigManager::instance().configZombie()->GetZombieRecord(row->IDZombie), nullptr)
                << row->IDZombie;
            bossFound = bossFound || row->IDZombie == battle.bossID;
        }
        EXPECT_TRUE(bossFound);
    }
}

TEST_F(ShippedRows, BattlesStandOnPositionsAndPlayTheirWaveSets)
{
    // Normal and challenge battles share the same two mission tables. The sniper and crossbow
    // battles have one table of their own each and pass null, which switches the second scheme
    // off.
    ExpectWaveSetsExist(registry.configBattle(), registry.configMission(), registry.configMissionV2(), "normal");
    ExpectWaveSetsExist(registry.configBattleChallengeMode(), registry.configMission(), registry.configMissionV2(),
                        "challenge");
    ExpectWaveSetsExist(registry.configBattleSniper(), registry.configMissionSniper(), nullptr, "sniper");
    ExpectWaveSetsExist(registry.configBattleCrossbowTrialZombie(), registry.configMissionCrossbowTrialZombie(),
                        nullptr, "crossbow");
    for (const BattleConfig& battle : registry.configBattle()->Records()) {
        // The scene is not in the battle row: it comes from the position the battle stands on, so
        // a bad idPosition has to stop the test before idScene is read.
        const PositionConfig* position = registry.configPosition()->GetConfigByID(battle.idPosition);
        ASSERT_NE(position, nullptr) << battle.battleInfoID;
        // Spots are looked up by scene and number together. The scene needs the spot the battle
        // names and also spot 1, whichever one the battle uses.
        EXPECT_NE(registry.configPlayerPos()->GetConfigBySceneId(position->idScene, battle.PlayerPos), nullptr);
        EXPECT_NE(registry.configPlayerPos()->GetConfigBySceneId(position->idScene, 1), nullptr);
        // Scene numbers from 2 to 12 are accepted, both ends included; a battle in a new scene
        // needs this range widened.
        EXPECT_GE(position->idScene, 2);
        EXPECT_LE(position->idScene, 12);
    }
    // Every tier offers easy, medium, hard and bonus battles; the endless and AR modes use battle 1.
    ConfigBattle* battles = registry.configBattle();
    // The empty braces mean that no position is taken yet, so an empty list here says that the
    // tier itself has no such battle.
    for (int32_t tier = 1; tier <= battles->GetMaxDifficultByLevel(); ++tier) {
        for (int32_t cls = 1; cls <= 3; ++cls)
            EXPECT_FALSE(battles->GetListDifficultByLevel(tier, cls, {}).empty()) << tier << "/" << cls;
        EXPECT_FALSE(battles->GetListDifficultByLevelBonus(tier, 0, {}).empty()) << tier;
    }
    EXPECT_NE(battles->GetConfigByID(1), nullptr);
    EXPECT_NE(battles->GetAutoInitBattle(), nullptr);
    // The condition both fetches the row and ends the loop at the first level without one. Levels
    // must therefore follow each other from 1 without a gap for all rows to be visited.
    for (int32_t level = 1;
         const BossOnMapByLevelConfig* boss = registry.configBossOnMapByLevel()->GetConfigByLevel(level); ++level)
        EXPECT_NE(battles->GetConfigByID(boss->battleInfoID)->bossID, 0);
    // A default icon joins two tables: it needs a picture row for its iconID and a place on the
    // map for its idPosition.
    for (const DefaultIconConfig* icon : registry.configDefaultIcon()->GetAllConfig()) {
        EXPECT_NE(registry.configIconOnMapUI()->GetConfigByID(icon->iconID), nullptr);
        EXPECT_NE(registry.configPosition()->GetConfigByID(icon->idPosition), nullptr);
    }
    EXPECT_NE(registry.configIconOnMapUI()->GetRandomIDHard(), 0);
}

TEST_F(ShippedRows, EndlessAndARBlocksCoverEveryWaveTheyDraw)
{
    // Blocks are five waves long: block 1 asks for waves 1 to 5 and block 9 for waves 41 to 45.
    for (int32_t block = 1; block <= 9; ++block) {
        const std::vector<int32_t> sets = registry.configEndlessMission()->GetMissionId(5 * block - 4, 5 * block);
        EXPECT_FALSE(sets.empty()) << block;
        for (int32_t set : sets) {
            const auto& factors = registry.configEndlessMissionBiasHealth()->Records();
            // One factor row for the set is enough. The search goes over Mission, so the position
            // of that row in the table does not matter.
            EXPECT_TRUE(std::any_of(factors.begin(), factors.end(), [set](const auto& row) {
                return row.Mission == set;
            })) << set;
        }
    }
    // Four blocks here, waves 1 to 20.
    for (int32_t block = 1; block <= 4; ++block)
        EXPECT_FALSE(registry.configARMission()->GetMissionId(5 * block - 4, 5 * block).empty()) << block;
    int32_t set = 0;
    // Waves 46 to 50 come after the nine blocks checked above. The answer must still have rows,
    // and they begin at wave 46.
    EXPECT_EQ(registry.configEndlessMission()->GetConfigEndlessMission(46, 50, set).front().Wave, 46);
    for (const ConfigVictimOnMapRecord& victim : registry.configVictimOnMap()->Records())
        EXPECT_NE(registry.configVictim()->GetRecordById(victim.VictimId), nullptr);
    // A behaviour step can name several triggers, and each id must have its own row in the trigger
    // table.
    for (const ConfigZombieBehaviorRecord& step : registry.configZombieBehavior()->Records())
        for (int32_t trigger : step.GetTriggerIds())
            EXPECT_NE(registry.configBehaviorTrigger()->GetRecordById(trigger), nullptr);
}

} // namespace
