/*
 * Checks what follows from a change of rank, skulls, XP or the win flag on the central game
 * object. The fixture builds the object in a world over an in-memory store and counts four of its
 * change events, so a test can tell a value that was merely stored from one that was announced.
 * The game state decides which happens for a rank: before the map it is stored, from the map
 * loading on it also has consequences and an event.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigMoneyHeadShot.h"
#include "game/data/ConfigQuestMission.h"
#include "game/profile/Rank.h"

namespace {

class KSystemRankTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        subs.push_back(system->LevelChange.Subscribe([this] { ++levelEvents; }));
        subs.push_back(system->CurrSkullChange.Subscribe([this] { ++skullEvents; }));
        subs.push_back(system->EXPChange.Subscribe([this] { ++expEvents; }));
        subs.push_back(system->XPChange.Subscribe([this] { ++xpEvents; }));
    }

    // The order of these members matters: the store and its override exist before the world and
    // outlast it, and the subscriptions go before the object they listen to.
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    KSystem* system = nullptr;
    std::vector<engine::Subscription> subs;
    int levelEvents = 0, skullEvents = 0, expEvents = 0, xpEvents = 0;
};

// The state is set through the field, past its setter. The level is already 6 from the second row
// on, yet the map rows still count one event, so the event does not depend on the value changing.
// The head-shot gold is set in all the rows.
TEST_F(KSystemRankTest, RankConsequencesOnlyFromTheMapOn)
{
    const ConfigMoneyHeadShot* headShot = ConfigManager::instance().configMoneyHeadShot();
    ASSERT_NE(headShot, nullptr);
    struct Case
    {
        GameState state;
        int32_t userVersion;
        int events;
    };
    const Case cases[] = {
        {GameState::GAME_STATE_NONE, 9, 0},         {static_cast<GameState>(3), 9, 0},
        {GameState::GAME_STATE_DOWNLOAD_CDN, 9, 0}, {GameState::GAME_STATE_LOADING_MAP, 9, 1},
        {GameState::GAME_STATE_LOADING_MAP, 7, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        levelEvents = 0;
        system->_gamecurstate = c.state;
        system->userData.newUserVersion = c.userVersion;
        system->headShotPlusGold = 0;
        system->level(6);
        EXPECT_EQ(system->userData.level, 6);
        EXPECT_EQ(levelEvents, c.events);
        // Versions up to 7 get a flat 10. Above that the table's value is cut to 8 bits, so 300
        // would be expected as 44.
        const uint16_t expected = c.userVersion <= 7 ? uint16_t{10} : static_cast<uint8_t>(headShot->GetGoldAtCombo(6));
        EXPECT_EQ(system->headShotPlusGold, expected);
    }
}

TEST_F(KSystemRankTest, QuestLevelCarriesTheRankAndSkullsRaiseTheirEvents)
{
    system->levelQuestMission(12);
    EXPECT_EQ(system->level(), 12);
    EXPECT_EQ(system->levelQuestMission(), 12);

    // With the third argument true the skulls count but EXPChange stays silent. The second call
    // adds to the first: 5 + 2 = 7.
    UpdateSkull(*system, 5, true);
    EXPECT_EQ(system->currSkull(), 5);
    EXPECT_EQ(skullEvents, 1);
    EXPECT_EQ(expEvents, 0);
    UpdateSkull(*system, 2);
    EXPECT_EQ(system->currSkull(), 7);
    EXPECT_EQ(expEvents, 1);
    EXPECT_FALSE(system->isGameResourceChanged); // the caller saves

    system->XP(40);
    EXPECT_EQ(system->XP(), 40);
    EXPECT_EQ(xpEvents, 1);
}

TEST_F(KSystemRankTest, CanLevelUpWithExactlyTheSkullsAsked)
{
    ConfigQuestMission* quests = ConfigManager::instance().configQuestMission();
    ASSERT_NE(quests, nullptr);
    const QuestMissionRecord* row = quests->GetMissionRecord(1);
    ASSERT_NE(row, nullptr);
    system->userData.levelQuestMission = 1;
    system->userData.currSkull = row->numberOfSkull - 1;
    EXPECT_FALSE(CanLevelUp(*system));
    system->userData.currSkull = row->numberOfSkull;
    EXPECT_TRUE(CanLevelUp(*system));
    // The skulls still meet the first quest's demand, so the refusal comes from the quest that is
    // not in the table.
    system->userData.levelQuestMission = 1000000; // past the last rank quest
    EXPECT_FALSE(CanLevelUp(*system));
}

TEST_F(KSystemRankTest, WinningHoldsThePauseButton)
{
    system->IsWin(false);
    EXPECT_FALSE(system->isHoldPauseButton);
    system->IsWin(true);
    EXPECT_TRUE(system->IsWin());
    EXPECT_TRUE(system->isHoldPauseButton);
}

TEST_F(KSystemRankTest, ARankReachedOnTheMapGrantsArmourAndListsItsGunsBeforeTheEvent)
{
    // The sizes are taken inside the event, which proves that the grants came first. Were no event
    // raised, the 99 would fail the check for one armour.
    size_t armoursAtEvent = 99, gunsAtEvent = 99;
    auto s = system->LevelChange.Subscribe([&] {
        armoursAtEvent = system->userData.armor.size();
        gunsAtEvent = system->gunsToAnnounce.size();
    });
    system->_gamecurstate = GameState::GAME_STATE_MAP;
    system->level(5);
    EXPECT_EQ(armoursAtEvent, 1u);
    EXPECT_GE(gunsAtEvent, 1u); // XM1014 opens at rank 5
    // At start-up the same rank is only stored.
    system->userData.armor.clear();
    system->gunsToAnnounce.clear();
    system->_gamecurstate = GameState::GAME_STATE_SPLASH;
    system->level(5);
    EXPECT_TRUE(system->userData.armor.empty());
    EXPECT_TRUE(system->gunsToAnnounce.empty());
}

} // namespace
