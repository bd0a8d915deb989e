/*
 * Checks the text-related config tables by loading them and asking their lookups for known rows.
 * Fixture tables are read under a content root set for the test, small ones are built in place,
 * and the last test goes through ConfigManager to the tables the game ships. A table has to be
 * loaded before a lookup is made, and the test on loading tips also depends on the order of its
 * calls, because GetRecord remembers what it has shown.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "game/data/ConfigKey.h"
#include "game/data/ConfigLoadingTip.h"
#include "game/data/ConfigLocalizeStatic.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigParam.h"
#include "game/data/ConfigResourceString.h"
#include "game/data/ConfigTutorial.h"
#include "SourcePaths.h"

TEST(TextTables, ResourceStringsByIdAndByEnglishText)
{
    engine::ScopedContentRoot root(SP_FIXTURES_DIR "/data/texts");
    ConfigResourceString strings;
    strings.LoadFromAssetPath("Config/ConfigResourceString");
    ASSERT_TRUE(strings.isLoaded());
    EXPECT_EQ(strings.GetConfigByID(2)->English, "PLAY");
    // Lookup by English text ignores case, so "Play" and "play" both find the row stored as
    // "PLAY". It compares whole texts: "Pla" finds nothing, and neither does an empty text.
    EXPECT_EQ(strings.GetConfigByTextE("Play")->id, 2);
    EXPECT_EQ(strings.GetConfigByTextE("play")->id, 2);
    EXPECT_EQ(strings.GetConfigByTextE(""), nullptr);
    EXPECT_EQ(strings.GetConfigByTextE("Pla"), nullptr);
    EXPECT_EQ(strings.GetConfigByID(99), nullptr);
    EXPECT_EQ(strings.GetConfigByID(1)->strKey, "hello-english");
}

TEST(TextTables, LoadingTipsShowEachTipOnceThenDrawByWeight)
{
    ConfigLoadingTip tips;
    std::string text = "ID\tPercent\tGunId\n";
    for (int id = 1; id <= 20; ++id)
        text += std::to_string(id) + "\t5\t" + std::to_string(id == 4 ? 7 : 0) + "\n";
    tips.LoadFromString(text);
    EXPECT_EQ(tips.sumPercent, 100);

    std::vector<int> shown;
    // The first 19 calls go through the tips in table order, whatever the draw value 50 says. Tip
    // 16 is left out because its row is kept for the AR case.
    for (int i = 0; i < 19; ++i)
        shown.push_back(tips.GetRecord(LoadingTipBattle::Normal, 50)->ID);
    std::vector<int> expected;
    for (int id = 1; id <= 20; ++id) {
        if (id != 16)
            expected.push_back(id);
    }
    EXPECT_EQ(shown, expected);
    // Every tip shown: weighted picks by the running sum of Percent.
    EXPECT_EQ(tips.GetRecord(LoadingTipBattle::Normal, 0)->ID, 1);
    // The pick is the first tip whose running sum reaches the draw: 5 is reached by tip 1, 6 needs
    // the sum 10 of tip 2, 99 the sum 100 of tip 20. A draw of 101 is above the total and finds
    // nothing.
    EXPECT_EQ(tips.GetRecord(LoadingTipBattle::Normal, 5)->ID, 1);
    EXPECT_EQ(tips.GetRecord(LoadingTipBattle::Normal, 6)->ID, 2);
    EXPECT_EQ(tips.GetRecord(LoadingTipBattle::Normal, 99)->ID, 20);
    EXPECT_EQ(tips.GetRecord(LoadingTipBattle::Normal, 101), nullptr);

    EXPECT_EQ(tips.GetRecord(LoadingTipBattle::AR, 0)->ID, 16);
    EXPECT_EQ(tips.GetRecord(LoadingTipBattle::GunTrial, 0, 7)->ID, 4);
    EXPECT_EQ(tips.GetRecord(LoadingTipBattle::GunTrial, 0, 9)->ID, 1);

    // Loading again starts the round of tips over.
    tips.LoadFromString(text);
    EXPECT_TRUE(tips.view.empty());
    // A weighted pick with 50 would give tip 10, whose running sum is 50, so tip 1 shows that the
    // ordered round has begun again.
    EXPECT_EQ(tips.GetRecord(LoadingTipBattle::Normal, 50)->ID, 1);

    ConfigLoadingTip shortTable;
    shortTable.LoadFromString("ID\tPercent\tGunId\n1\t100\t0\n");
    EXPECT_EQ(shortTable.GetRecord(LoadingTipBattle::AR, 0), nullptr); // fewer than 16 rows: no AR tip
}

TEST(TextTables, TutorialSteps)
{
    engine::ScopedContentRoot root(SP_FIXTURES_DIR "/data/texts");
    ConfigTutorial withPhase;
    withPhase.LoadFromAssetPath("Config/Tutorial/WithPhase");
    EXPECT_EQ(withPhase.GetEndTuto(), 13);
    EXPECT_EQ(withPhase.GetEndTutoPhaseONE(), 7);
    EXPECT_EQ(withPhase.stepEndPhase1, 7);
    EXPECT_EQ(withPhase.GetConfigByIdControl(12)->step, 2);
    EXPECT_EQ(withPhase.GetConfigByStep(2)->des, "NPC talk");
    EXPECT_EQ(withPhase.GetConfigByStep(3)->image, "");
    EXPECT_EQ(withPhase.GetAllConfig().size(), 12u);
    withPhase.GetMutableConfigByStep(3)->delay = 0;
    EXPECT_EQ(withPhase.GetConfigByStep(3)->delay, 0);

    ConfigTutorial noPhase;
    noPhase.LoadFromAssetPath("Config/Tutorial/NoPhase");
    EXPECT_EQ(noPhase.GetEndTutoPhaseONE(), 13);
    EXPECT_EQ(noPhase.stepEndPhase1, 0); // not remembered: computed again on each call
}

TEST(TextTables, KeyAndParameterTablesSkipComments)
{
    ConfigKey keys;
    keys.LoadFromString("paramId\tname\tkey\n  // remark\n1\tapp\tabc\t\n//\n2\tsecret\t\n");
    EXPECT_EQ(keys.count(), 2);
    EXPECT_EQ(keys.GetValue(1), std::optional<std::string>("abc\t")); // the last column keeps its TABs
    // An empty cell and an unknown id are kept apart: id 2 has a value that is an empty text, id 3
    // has no value at all.
    EXPECT_EQ(keys.GetValue(2), std::optional<std::string>(""));
    EXPECT_EQ(keys.GetValue(3), std::nullopt);

    ConfigParam params;
    params.LoadFromString("paramId\tname\tvalue\n// speeds\n1\twalk\t1.5\n2\trun\t3\n");
    EXPECT_EQ(params.GetValue(1), std::optional<float>(1.5f));
    EXPECT_EQ(params.GetValue(2), std::optional<float>(3.0f));
    EXPECT_EQ(params.GetValue(9), std::nullopt);
}

// The shipped tables are game data: every one loads and holds what the code relies on.
TEST(TextTables, ShippedTables)
{
    // The manager is a shared instance, so its slots are emptied before the checks, to load the
    // tables anew, and again at the end, to leave nothing for other tests.
    ConfigManager& manager = ConfigManager::instance();
    manager.UnloadAllSlots();

    ConfigResourceString* strings = manager.configResourceString();
    ASSERT_TRUE(strings->isLoaded()) << strings->lastError();
    for (int id : {3003, 3004, 5076, 5077, 5080, 5099, 5178, 5222, 5246, 5324, 5327, 5339, 5352, 5519, 5622, 5623, 5624,
                   5625, 5626}) {
        const ResourceStringConfig* row = strings->GetConfigByID(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_FALSE(row->English.empty()) << id;
        EXPECT_FALSE(row->Korean.empty()) << id;
    }

    ConfigLocalizeStatic* labels = manager.configLocalizeStatic();
    ASSERT_TRUE(labels->isLoaded()) << labels->lastError();
    for (const char* label : {"Loading", "ACCEPT", "Downloading extra data"})
        EXPECT_NE(labels->GetConfigByTextE(label), nullptr) << label;

    ConfigLoadingTip* tips = manager.configLoadingTip();
    ASSERT_TRUE(tips->isLoaded()) << tips->lastError();
    EXPECT_GE(tips->count(), 16);
    EXPECT_EQ(tips->GetRecordAt(ConfigLoadingTip::kArTipPosition)->ID, 16);
    // The weighted pick finds nothing for a draw above this total, so the shipped weights have to
    // add up to 100 for draws up to 100 to give a tip.
    EXPECT_EQ(tips->sumPercent, 100);

    ConfigKey* keys = manager.configTapjoyKey();
    ASSERT_TRUE(keys->isLoaded()) << keys->lastError();
    for (int id = 1; id <= 4; ++id)
        EXPECT_EQ(keys->GetValue(id), std::optional<std::string>("")) << "no key value is shipped";

    manager.UnloadAllSlots();
}
