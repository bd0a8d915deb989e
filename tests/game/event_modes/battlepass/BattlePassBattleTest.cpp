// Tokens from a real battle: a mission started from the map with the battle pass running, fought
// to its results by the automatic player; the tokens the results grant climb the board when the
// player leaves for the map, and the screen opens on the new tier.
#include <gtest/gtest.h>

#include "game/battle/Gameplay.h"
#include "game/profile/EventStatics.h"
#include "game/results/ControlResult.h"
#include "game/tutorial/AutoPlay.h"
#include "tests/game/event_modes/battlepass/BattlePassMap.h"
#include "tests/game/map/MapBattle.h"

namespace {

using BattlePassBattleTest = MapBattleOn<BattlePassMap>;

} // namespace

TEST_F(BattlePassBattleTest, TheTokensABattleBringsClimbTheTiersOnTheWayBackToTheMap)
{
    ClearPopups();
    UserData& u = system->userData;
    u.lazyEventTokens = 0;
    // The killed zombies drop no tokens of their own here: a roll always lands on 0 tokens.
    EventStatics::KILL_ZOMBIE_TOKEN_DROP_RATE = std::vector<int32_t>{100, 0};
    ASSERT_NO_FATAL_FAILURE(StartFirstMission());
    ASSERT_NO_FATAL_FAILURE(LoadSelectedBattle());
    Gameplay* battle = Gameplay::Find();
    ASSERT_NE(battle, nullptr);
    // The event tokens the battle's drops gather (a boss's drop adds its row to the battle's
    // rewards the same way): 400 tokens.
    ConfigLuckyMissionGiftRecord tokens;
    tokens.typeGift = eTypeLuckyGift::Event;
    tokens.number = 400;
    battle->totalReward.push_back(tokens);

    system->autoPlay()->isAutoPlayBattle = true;
    ControlResult* results = nullptr;
    ASSERT_TRUE(PlayUntil(
        [&] {
            results = engine::FindObjectOfType<ControlResult>(false);
            return results && results->rewardsGranted;
        },
        9000));
    // The results grant the tokens; the board is climbed as the player leaves for the map.
    EXPECT_GE(u.lazyEventTokens, 400);
    system->autoPlay()->isAutoPlayBattle = false;
    // The player leaves with the results' quit button.
    ASSERT_TRUE(PlayUntil([&] { return results->goBtnQuit && results->goBtnQuit->activeInHierarchy(); }, 1500));
    if (!engine::UICamera::Tap(results->goBtnQuit.Get()))
        results->Close();
    ASSERT_TRUE(PlayUntil([&] { return system->gameCurState() == GameState::GAME_STATE_MAP; }, 3000));
    // The shipped board: tier 1 costs nothing, tier 2 100 tokens and tier 3 250.
    EXPECT_EQ(u.battlePassTier, 3);
    EXPECT_EQ(u.lazyEventTokens, 50);
    ASSERT_TRUE(StepUntil([&] { return !LoadingManager::instance()->currentLoading; }, 900));
    Step(12);
    BattlePassEvent* screen = OpenFromMap();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->lbTier->text(), "TIER 3");
    EventStatics::KILL_ZOMBIE_TOKEN_DROP_RATE.reset();
}

TEST_F(BattlePassBattleTest, KilledZombiesDropTheEventsTokensAndTheResultsGrantThem)
{
    ClearPopups();
    UserData& u = system->userData;
    u.lazyEventTokens = 0;
    // Every kill drops 5 tokens.
    EventStatics::KILL_ZOMBIE_TOKEN_DROP_RATE = std::vector<int32_t>{100, 5};
    ASSERT_NO_FATAL_FAILURE(StartFirstMission());
    ASSERT_NO_FATAL_FAILURE(LoadSelectedBattle());
    system->autoPlay()->isAutoPlayBattle = true;
    ControlResult* results = nullptr;
    ASSERT_TRUE(PlayUntil(
        [&] {
            results = engine::FindObjectOfType<ControlResult>(false);
            return results && results->rewardsGranted;
        },
        9000));
    system->autoPlay()->isAutoPlayBattle = false;
    EventStatics::KILL_ZOMBIE_TOKEN_DROP_RATE.reset();
    int32_t dropped = 0;
    for (const ConfigLuckyMissionGiftRecord& row : Gameplay::Find()->totalReward)
        if (row.typeGift == eTypeLuckyGift::Event)
            dropped += row.number;
    EXPECT_GT(dropped, 0);
    EXPECT_EQ(dropped % 5, 0);
    EXPECT_EQ(u.lazyEventTokens, dropped);
}
