/*
 * Checks what a hit costs the player and what can soften, block or follow it: vest, tutorial
 * floor, immortality, a won battle, rage and regeneration. Most tests change the profile, call
 * Init so that player and armour take the change over, then send hits through BeHit and compare
 * health and armour points with worked numbers. Health starts at 100 after each Init.
 */
#include "engine/time/Time.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/tutorial/KTutorialManager.h"
#include "tests/game/player/PlayerBattleWorld.h"

namespace {

using PlayerHit = PlayerBattleWorld;

} // namespace

TEST_F(PlayerHit, TheVestTakesItsShareUntilTheHitThatWouldUseUpTheRest)
{
    // Level 1: 40 % of a hit while the share is below the points left; the breaking hit is
    // taken in full.
    struct Case
    {
        int32_t pointsLeft, hit, hpLost, pointsAfter;
    };
    // A hit of 30 has a share of 12. With 13 points left, 12 is below 13, so the player loses 18
    // and 1 point stays. With exactly 12 left the share is not below the rest, so all 30 reach the
    // player and the vest drops to 0.
    const Case cases[] = {{50, 30, 18, 38}, {10, 30, 30, 0}, {12, 30, 30, 0}, {13, 30, 18, 1}, {0, 30, 30, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointsLeft);
        // The durability must be set before Init, which copies it into currentArmor and refills
        // the health for the next case.
        system->userData.armor[1].durability = c.pointsLeft;
        player->Init();
        ASSERT_EQ(armor->totalArmor, 50);
        ASSERT_EQ(armor->currentArmor, c.pointsLeft);
        player->BeHit(c.hit, ZombieModel::Homeless, nullptr);
        EXPECT_EQ(player->curHP(), 100 - c.hpLost);
        EXPECT_EQ(player->dameTake, c.hpLost);
        EXPECT_EQ(armor->currentArmor, c.pointsAfter);
        // The points are the armour's durability in the profile, so wear carries over.
        EXPECT_EQ(system->userData.armor[1].durability, c.pointsAfter);
    }
}

TEST_F(PlayerHit, ASmallHitOrNoArmourLeavesThePointsAsTheyAre)
{
    system->userData.armor[1] = InfoArmor{2, 30}; // level 2 takes 33 %
    player->Init();
    player->BeHit(2, ZombieModel::Homeless, nullptr); // 66 / 100 truncates to 0
    EXPECT_EQ(player->curHP(), 98);
    EXPECT_EQ(armor->currentArmor, 30);

    // An armour index of 0 means none is worn. The entry under key 1 stays in the profile, and its
    // 30 points must survive the hit.
    system->userData.curArmor = 0;
    player->Init();
    EXPECT_EQ(armor->totalArmor, 0);
    player->BeHit(30, ZombieModel::Homeless, nullptr);
    EXPECT_EQ(player->curHP(), 70);
    EXPECT_EQ(system->userData.armor[1].durability, 30);
}

TEST_F(PlayerHit, TheTutorialFloorKeepsFourTenthsOfTheHealth)
{
    system->userData.curArmor = 0;
    player->Init();
    KTutorialManager::isTutorialPlay = true;
    system->userData.level = 4;
    // The floor is 40 of 100 points. From 50, a hit of 30 would leave 20 and is held at 40; a
    // second hit takes nothing. From 47, a hit of 5 ends at 42, above the floor, and counts in
    // full.
    player->curHP(50);
    player->BeHit(30, ZombieModel::Homeless, nullptr);
    EXPECT_EQ(player->curHP(), 40);
    player->BeHit(30, ZombieModel::Homeless, nullptr);
    EXPECT_EQ(player->curHP(), 40);
    player->curHP(47);
    player->BeHit(5, ZombieModel::Homeless, nullptr);
    EXPECT_EQ(player->curHP(), 42);
    // Past level 4 the tutorial kills like any battle.
    system->userData.level = 5;
    player->BeHit(500, ZombieModel::Homeless, nullptr);
    EXPECT_TRUE(player->AlreadyDead());
    KTutorialManager::isTutorialPlay = false;
}

TEST_F(PlayerHit, ImmortalityStartsOnTheNextFrameAndLastsItsTime)
{
    system->userData.curArmor = 0;
    player->Init();
    player->Immortal();
    player->BeHit(10, ZombieModel::Homeless, nullptr); // BeginImmortal does not protect
    EXPECT_EQ(player->curHP(), 90);
    Frames(1);
    player->BeHit(10, ZombieModel::Homeless, nullptr);
    EXPECT_EQ(player->curHP(), 90);
    // 242 frames of a thirtieth of a second are a little over 8 seconds, enough for the protection
    // to have run out.
    Frames(8 * 30 + 2);
    EXPECT_EQ(player->currentPlayerState, PlayerController::ePlayerState::Nomal);
    player->BeHit(10, ZombieModel::Homeless, nullptr);
    EXPECT_EQ(player->curHP(), 80);
}

TEST_F(PlayerHit, AWonBattleNeverKillsAndAFatalHitOpensTheReviveDialog)
{
    system->userData.curArmor = 0;
    player->Init();
    system->IsWin(true);
    player->BeHit(500, ZombieModel::Homeless, nullptr);
    // The win holds health at 1 instead of refusing the hit, so the same hit kills once the win
    // flag is cleared.
    EXPECT_EQ(player->curHP(), 1);
    EXPECT_FALSE(player->AlreadyDead());

    system->IsWin(false);
    player->BeHit(500, ZombieModel::Homeless, nullptr);
    EXPECT_TRUE(player->AlreadyDead());
    EXPECT_EQ(player->curHP(), 0);
    EXPECT_TRUE(Dialog().IsShowing());
    EXPECT_TRUE(system->isGameAskRevive);
    EXPECT_TRUE(ReviveUI::isNeedPauseZB);
}

TEST_F(PlayerHit, FireWhileDeadStillNotesTheRageFlag)
{
    Kill();
    // The flag is static, so it is cleared after the kill to show that Fire itself sets it.
    DailyQuestManager::ShootBeforeRage = false;
    player->Fire(true, {});
    EXPECT_TRUE(DailyQuestManager::ShootBeforeRage);
}

TEST_F(PlayerHit, RageComesOncePerLifeExceptInEndlessBattles)
{
    player->PlayerPow();
    EXPECT_TRUE(player->IsPow());
    player->PlayerUnPow();
    EXPECT_TRUE(player->powed);
    system->missiontype = MissionType::Endless;
    player->PlayerPow();
    player->PlayerUnPow();
    EXPECT_FALSE(player->powed);
    EXPECT_EQ(player->dameTake, 0);
}

TEST_F(PlayerHit, HealthRegeneratesOnceAGameSecondAndNotWhileTheBattleIsStopped)
{
    system->userData.curArmor = 0;
    player->Init();
    player->regHP(3);
    player->curHP(50);
    // A hundred frames of a thirtieth of a second: three ticks, one a game second.
    Frames(100);
    // 100 frames are 3.33 seconds, so three ticks of 3 points take 50 to 59.
    EXPECT_EQ(player->curHP(), 59);
    // A stopped battle clock (the pause, the arrow dialog) stops the regeneration with it.
    engine::Time::timeScale(0.0f);
    Frames(300);
    EXPECT_EQ(player->curHP(), 59);
    engine::Time::timeScale(1.0f);
    // One long frame gives one tick, not several.
    engine::FrameClock& clock = engine::FrameClock::Current();
    const double longest = clock.MaximumDeltaTime();
    // The clock caps the length of a frame; without a higher cap the 5 second step would be cut
    // short and prove nothing about several ticks. The clock outlives this step, so the old cap is
    // put back.
    clock.SetMaximumDeltaTime(10.0);
    Frames(1, 5.0);
    clock.SetMaximumDeltaTime(longest);
    EXPECT_EQ(player->curHP(), 62);
}
