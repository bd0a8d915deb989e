// The content check: every table the game reads loads from content/ without an error, so
// broken data never ships.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigChallengeMission.h"
#include "game/data/ConfigChallengeMode.h"
#include "game/data/ConfigConvertToConsumableItem.h"
#include "game/data/ConfigCrossbowMission.h"
#include "game/data/ConfigGunTrainBattle.h"
#include "game/data/ConfigGunTrainMission.h"
#include "game/data/ConfigGunTrainMissionDetail.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigLazyEvent2ItemRequired.h"
#include "game/data/ConfigLazyEvent2Reward.h"
#include "game/data/ConfigLazyEvent4BattlePass.h"
#include "game/data/ConfigLazyEvent4Gachas.h"
#include "game/data/ConfigLazyEvent4Packs.h"
#include "game/data/ConfigLazyEventBossChallengeBiasHealth.h"
#include "game/data/ConfigLazyEventBossChallengeReward.h"
#include "game/data/ConfigLazyEventCtrler.h"
#include "game/data/ConfigLazyEventFrankensteinSkin.h"
#include "game/data/ConfigLazyEventRewardTypePct.h"
#include "game/data/ConfigLazyEventRewardValuePct.h"
#include "game/data/ConfigLazyEventZombieEquip.h"
#include "game/data/ConfigLazyEventZombieEquipDetail.h"
#include "game/data/ConfigLazyEventZombieSkin.h"
#include "game/data/ConfigLoader.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommend.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/data/ConfigRecommendPackItem.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/IConfigDataTable.h"

namespace {

// The registry is one shared instance, so every test unloads its slots on the way in and on the
// way out. A table that an earlier test left loaded would otherwise answer for the file on disk.
class ContentCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Resources::Reset();
        ConfigManager::instance().UnloadAllSlots();
    }
    // GoogleTest also runs this when a test body has stopped at an ASSERT, so a failed test leaves
    // no loaded slots behind.
    void TearDown() override { ConfigManager::instance().UnloadAllSlots(); }
};

// The checks shared by the registry test and the event test. A null table ends only this helper,
// since an ASSERT returns from the function it stands in, and the caller goes on to its next
// table.
void ExpectLoaded(const IConfigDataTable* table, const std::string& what)
{
    ASSERT_NE(table, nullptr) << what;
    EXPECT_TRUE(table->isLoaded()) << what << ": " << table->lastError();
    EXPECT_FALSE(table->isFailed()) << what << ": " << table->lastError();
    // The two flags say nothing about content, so a file that yields no rows has to be caught by
    // its count.
    EXPECT_GT(table->count(), 0) << what << " has no rows";
}

// Loads one table outside the registry into a slot of its own. The local pointer owns the table
// and frees it on return, so nothing carries over to the next call. T has to derive from
// IConfigDataTable for the check to accept it.
template <class T> void ExpectEventTableLoads(const std::string& path)
{
    std::unique_ptr<T> slot;
    // If the loader leaves the slot empty, the null check in ExpectLoaded reports it under this
    // path.
    ConfigLoader::LoadDataConfig(slot, {path});
    ExpectLoaded(slot.get(), path);
}

// Tables whose built-in file is not shipped on purpose: the downloaded copy of the texts exists
// only in a content bundle, and the tutorial rows are written with the tutorial.
const std::set<std::string_view> kNotShipped = {
    "_configResourceString_CDN",
    "_configTutorial",
    "_configTutorial2",
    "_configTutorialSniper",
};

} // namespace

// Walks the registry's own slot list rather than a list kept here, so a newly registered slot is
// tested without a change to this test.
TEST_F(ContentCheck, EverySlotOfTheRegistryLoads)
{
    ConfigManager& registry = ConfigManager::instance();
    int checked = 0;
    for (const ConfigManager::SlotInfo& slot : ConfigManager::SlotList()) {
        if (slot.paths.empty() || kNotShipped.count(slot.field))
            continue; // bound to no file, or not shipped
        // A slot that names a file but has no class to read it is a failure, recorded without
        // stopping so that one run lists all such slots.
        if (slot.kind == ConfigManager::SlotKind::Pending) {
            ADD_FAILURE() << "slot " << slot.field << " (" << slot.table << ") has no table class";
            continue;
        }
        const std::vector<IConfigDataTable*> tables = registry.LoadSlot(slot.field);
        // The loop below uses one index for both lists, so their sizes must agree first. A
        // mismatch ends the whole test here.
        ASSERT_EQ(tables.size(), slot.paths.size()) << slot.field;
        for (std::size_t i = 0; i < tables.size(); ++i)
            ExpectLoaded(tables[i], std::string(slot.field) + " from " + std::string(slot.paths[i]));
        // Counts slots, not tables: a slot bound to three files adds one.
        ++checked;
    }
    // Without a floor, an empty or mostly skipped slot list would pass with nothing tested. 150
    // checked slots still fail, 151 pass.
    EXPECT_GT(checked, 150);
}

// The shipped timed event: one event of each form under DataEvents/Configs/ and the boss
// challenge under DataEvents/Frankenstein/.
TEST_F(ContentCheck, TheShippedTimedEventLoads)
{
    ExpectEventTableLoads<ConfigLazyEventCtrler>("DataEvents/Configs/Halloween_Controller");
    // One class can read several files, as here for the normal and epic variants, and each file is
    // loaded and judged by itself.
    ExpectEventTableLoads<ConfigLazyEventRewardTypePct>("DataEvents/Configs/Halloween_PercentNormal");
    ExpectEventTableLoads<ConfigLazyEventRewardTypePct>("DataEvents/Configs/Halloween_PercentEpic");
    ExpectEventTableLoads<ConfigLazyEventRewardValuePct>("DataEvents/Configs/Halloween_ValueNormal");
    ExpectEventTableLoads<ConfigLazyEventRewardValuePct>("DataEvents/Configs/Halloween_ValueEpic");
    ExpectEventTableLoads<ConfigLazyEvent2ItemRequired>("DataEvents/Configs/Winter_Rank");
    ExpectEventTableLoads<ConfigLazyEvent2Reward>("DataEvents/Configs/Winter_Rewards");
    ExpectEventTableLoads<ConfigLazyEvent4BattlePass>("DataEvents/Configs/Spring_Board");
    ExpectEventTableLoads<ConfigLazyEvent4Packs>("DataEvents/Configs/Spring_Packs");
    ExpectEventTableLoads<ConfigLazyEvent4Gachas>("DataEvents/Configs/Spring_Gachas");
    ExpectEventTableLoads<ConfigLazyEventZombieEquip>("DataEvents/Configs/Halloween_ZombieEquip");
    ExpectEventTableLoads<ConfigLazyEventZombieEquipDetail>("DataEvents/Configs/Halloween_ZombieEquipDetail");
    ExpectEventTableLoads<ConfigLazyEventZombieSkin>("DataEvents/Configs/Halloween_ZombieSkin");
    ExpectEventTableLoads<ConfigLazyEventBossChallengeReward>("DataEvents/Frankenstein/Frankenstein_Reward");
    ExpectEventTableLoads<ConfigLazyEventBossChallengeBiasHealth>("DataEvents/Frankenstein/Frankenstein_BiasHealth");
    ExpectEventTableLoads<ConfigLazyEventFrankensteinSkin>("DataEvents/Frankenstein/Frankenstein_Skin");
}

// The rank event's ranks climb as their names do: each needs more tokens than the rank below it
// (the general once needed half the captain's tokens).
TEST_F(ContentCheck, TheRankEventsRanksNeedMoreTokensTheHigherTheirName)
{
    std::unique_ptr<ConfigLazyEvent2ItemRequired> ranks;
    ConfigLoader::LoadDataConfig(ranks, {"DataEvents/Configs/Winter_Rank"});
    ASSERT_NE(ranks, nullptr);
    std::map<std::string, int32_t> needs;
    // Keyed by name, so a repeated name keeps only its last row and leaves the map smaller than
    // the table.
    for (const auto& row : ranks->Records())
        needs[row.RandName] = row.ItemRequired;
    const std::vector<std::string> climb = {"Rookie", "Private", "Captain", "General", "S Elite", "SS Hero",
                                            "SSS Legend"};
    // Seven entries, together with the lookup of each of the seven names below, mean that the
    // table holds exactly these ranks. An added, renamed or missing rank fails.
    ASSERT_EQ(needs.size(), climb.size());
    // Starts at 1 and looks back one step, so the seven ranks give six neighbouring pairs.
    for (size_t i = 1; i < climb.size(); ++i) {
        // Both names are looked up before they are indexed, because operator[] would quietly add a
        // missing name with a need of 0.
        ASSERT_TRUE(needs.contains(climb[i - 1]) && needs.contains(climb[i])) << climb[i];
        // The comparison is strict: two ranks with the same need fail as well.
        EXPECT_LT(needs[climb[i - 1]], needs[climb[i]]) << climb[i - 1] << " and " << climb[i];
    }
}

namespace {

// Scans the rows for the id and stops at the first match. The table must not be null, and one
// without rows gives false.
bool HasBattle(const ConfigBattle* table, int32_t id)
{
    for (const BattleConfig& row : table->Records()) {
        if (row.battleInfoID == id)
            return true;
    }
    return false;
}

} // namespace

// The campaign's map points are told apart by their names: no two battles of the campaign within
// twenty of each other, which the map can show at once, share one (the five later bosses' battles
// were all "Charlie").
TEST_F(ContentCheck, TheCampaignsNearbyBattlesHaveNamesOfTheirOwn)
{
    // Battle id to the text id of its name. Rows with an id of 0 or below are left out, and a
    // repeated id keeps the name of its last row.
    std::map<int32_t, uint8_t> names;
    for (const BattleConfig& row : ConfigManager::instance().configBattle()->Records())
        if (row.battleInfoID > 0)
            names[row.battleInfoID] = row.id_NameIconMap;
    // Guards the pair loop, which would pass without comparing anything if the table were empty.
    ASSERT_GT(names.size(), 20u);
    for (const auto& [battle, name] : names) {
        for (const auto& [other, otherName] : names) {
            // Asking for the larger id takes each pair once and never compares a battle with
            // itself. Battle 5 is compared with 6 to 24, but not with 25.
            if (other > battle && other - battle < 20) {
                EXPECT_NE(name, otherName) << "battles " << battle << " and " << other;
            }
        }
    }
}

// The shipped rows of the event modes, rewards and offers name guns, gloves, battles, goals and
// layouts that exist.
TEST_F(ContentCheck, ModeRewardAndOfferRowsNameRealRows)
{
    ConfigManager& registry = ConfigManager::instance();
    // The same gun table answers for the challenge, conversion and pack rows below.
    const ConfigWeapon* guns = registry.configItem();
    for (const ConfigChallengeModeRecord& row : registry.configChallengeMode()->Records()) {
        EXPECT_NE(guns->GetConfigByID(row.gunid), nullptr) << "challenge " << row.ID;
        // Battle ids are looked up in the mode's own battle table, so a campaign battle with the
        // same id does not count.
        EXPECT_TRUE(HasBattle(registry.configBattleChallengeMode(), row.battleid)) << "challenge " << row.ID;
        EXPECT_NE(registry.configChallengeMission()->GetConfigByID(row.challengeid), nullptr) << "challenge " << row.ID;
    }
    for (const GunTrainMissionConfig& row : registry.configGunTrainMission()->Records()) {
        // The first detail row of the gun supplies the battle range; later rows for the same gun
        // are not looked at.
        const GunTrainMissionDetailConfig* detail = nullptr;
        for (const GunTrainMissionDetailConfig& candidate : registry.configGunTrainMissionDetail()->Records()) {
            if (candidate.gunId == row.gunId && !detail)
                detail = &candidate;
        }
        // Has to be fatal, since the range is read through this pointer next.
        ASSERT_NE(detail, nullptr) << "trial gun " << row.gunId;
        // Both ends belong to the range: 3 to 5 checks battles 3, 4 and 5.
        for (int32_t battle = detail->battleMin; battle <= detail->battleMax; ++battle)
            EXPECT_TRUE(HasBattle(registry.configGunTrainBattle(), battle)) << "trial battle " << battle;
    }
    // Keeps each trial's battles beside its own layouts, so a layout of the other trial cannot
    // satisfy the lookup.
    struct Layouts
    {
        ConfigBattle* battles;
        ConfigCrossbowMission* layouts;
    };
    for (const Layouts& trial : {Layouts{registry.configBattleCrossbowTrialTarget(), registry.configMissionCrossbowTrialTarget()},
                                 Layouts{registry.configBattleCrossbowTrialBullseye(),
                                         registry.configMissionCrossbowTrialBullseye()}}) {
        for (const BattleConfig& battle : trial.battles->Records())
            EXPECT_FALSE(trial.layouts->GetRecordsByMission(battle.missionID).empty()) << "layout " << battle.missionID;
    }
    for (const ConvertConsumableRecord& row : registry.configConvertToConsumableItem()->Records()) {
        // A converted item may be a gun or a glove, and a match in either table is enough.
        const bool known = guns->GetConfigByName(row.picName) || registry.configHandSkin()->GetConfigByName(row.picName);
        EXPECT_TRUE(known) << row.picName;
    }
    // Guns and gloves sold in packs.
    const std::vector<std::pair<ConfigRecommendPackItem*, const char*>> items = {
        {registry.configRecommendPackItem_Starter_FUser(), "starter"},
        {registry.configRecommendPackItem_Starter_PUser(), "starter paying"},
        {registry.configRecommendPackItem_SpecialOffers00(), "special offer"},
        {registry.configEventEquipmentPackItems(), "event equipment"},
        {registry.configRecommendPackItem_EventSkin(), "event skins"},
    };
    // The row's type decides which table must know the item: guns and their skins are looked up
    // among the weapons, equipment among the hand skins. Rows of other types are passed over.
    for (const auto& [table, family] : items) {
        for (const RecommendPackItemRecord& row : table->Records()) {
            if (row.type == "GUN" || row.type == "SKIN" || row.type == "SKIN_ONLY") {
                EXPECT_NE(guns->GetConfigByName(row.item), nullptr) << family << ": " << row.item;
            }
            if (row.type == "EQUIPMENT") {
                EXPECT_NE(registry.configHandSkin()->GetConfigByName(row.item), nullptr) << family << ": " << row.item;
            }
        }
    }
    // Every pack belongs to an offer of its family.
    ConfigRecommendPack* packs = registry.configRecommendPack_Starter_FUser();
    // A pack points to its offer through promoType, which must be an id in the starter offers
    // table.
    for (const RecommendPackRecord& pack : packs->Records())
        EXPECT_NE(registry.configRecommend_Starter_FUser()->GetConfigById(pack.promoType), nullptr) << pack.index;
}
