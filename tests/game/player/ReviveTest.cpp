#include "engine/device/DeviceSettings.h"
#include "game/server/ServerConfigManager.h"
#include "tests/game/player/PlayerBattleWorld.h"

namespace {

using Revive = PlayerBattleWorld;
using Outcome = platform::HeadlessAdMediation::VideoScenario;

constexpr int kFramesPerSecond = 30;

// A video of the given scenario lasting `frames` frames.
platform::HeadlessAdMediation::Script Script(Outcome outcome, int frames)
{
    platform::HeadlessAdMediation::Script script;
    script.video = outcome;
    script.videoSeconds = static_cast<float>(frames) / kFramesPerSecond;
    return script;
}

} // namespace

TEST_F(Revive, PayingRevivesOnceAndThePriceRisesToItsCap)
{
    system->userData.payMoney = 100000;
    const int32_t expected[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100, 100};
    int32_t spent = 0;
    for (int32_t price : expected) {
        SCOPED_TRACE(price);
        Kill();
        ASSERT_TRUE(Dialog().IsShowing());
        EXPECT_EQ(Dialog().price, price);
        Dialog().OkClick();
        spent += price;
        EXPECT_TRUE(Revived());
        EXPECT_FALSE(Dialog().IsShowing());
        EXPECT_FALSE(system->isGameAskRevive);
        EXPECT_EQ(player->lastAct, LastAction::Revive);
        EXPECT_EQ(player->currentPlayerState, PlayerController::ePlayerState::BeginImmortal);
        Frames(9 * kFramesPerSecond); // past the immortality
    }
    EXPECT_EQ(system->userData.payMoney, 100000 - spent);
    EXPECT_EQ(ResultsOpened(), 0);
}

TEST_F(Revive, TheCountdownDeclinesAfterTenSecondsAndOpensTheResultsOnce)
{
    Kill();
    Frames(10 * kFramesPerSecond - 2);
    EXPECT_TRUE(Dialog().IsShowing());
    Frames(3);
    EXPECT_FALSE(Dialog().IsShowing());
    EXPECT_EQ(Dialog().deadCound, 1);
    EXPECT_EQ(ResultsOpened(), 1);
    EXPECT_TRUE(player->AlreadyDead());
    // Further answers of a declined dialog do nothing.
    Dialog().OkClick();
    Dialog().CancleClick();
    EXPECT_TRUE(player->AlreadyDead());
    EXPECT_EQ(ResultsOpened(), 1);
}

TEST_F(Revive, AFailedGoldPaymentKeepsTheDialogAndTheEndlessAllowance)
{
    system->missiontype = MissionType::Endless;
    system->userData.payMoney = 5;
    Kill();
    Dialog().OkClick();
    // No message box in this world: its OK is taken at once and the countdown goes on.
    EXPECT_TRUE(Dialog().IsShowing());
    EXPECT_TRUE(Dialog().isCheckAutoDie);
    EXPECT_EQ(battle->remainReviveTimeEndless, 1);
    EXPECT_EQ(system->userData.payMoney, 5);
    // With the gold the one endless revive happens; the next death goes straight to the results.
    system->userData.payMoney = 100;
    Dialog().OkClick();
    EXPECT_TRUE(Revived());
    EXPECT_EQ(battle->remainReviveTimeEndless, 0);
    Frames(9 * kFramesPerSecond);
    Kill();
    EXPECT_FALSE(Dialog().IsShowing());
    EXPECT_EQ(ResultsOpened(), 1);
}

TEST_F(Revive, MissionsWithoutReviveGoStraightToTheResults)
{
    for (MissionType kind : {MissionType::Sniper, MissionType::CrossbowEventTrialZombie}) {
        SCOPED_TRACE(static_cast<int>(kind));
        system->missiontype = kind;
        player->Replay();
        screens.clear();
        Kill();
        EXPECT_FALSE(Dialog().IsShowing());
        EXPECT_EQ(ResultsOpened(), 1);
    }
}

// Each race of the rewarded video against the countdown and the decline ends in exactly one of
// a revive or the results.
TEST_F(Revive, AVideoCompletingDuringTheCountdownRevivesForFree)
{
    videos.SetScript(Script(Outcome::RewardThenClose, 5 * kFramesPerSecond));
    Frames(kFramesPerSecond); // the network loads its first video
    Kill();
    ASSERT_TRUE(Dialog().HaveVideoForFreeRevive());
    ASSERT_TRUE(Dialog().goBtnVideo->activeSelf());
    Frames(8 * kFramesPerSecond); // 8 s into the 10 s countdown
    Dialog().VideoClick();
    EXPECT_FALSE(Dialog().isCheckAutoDie);
    // The video runs past where the countdown would have ended.
    Frames(4 * kFramesPerSecond);
    EXPECT_TRUE(Dialog().IsShowing());
    Frames(2 * kFramesPerSecond);
    EXPECT_TRUE(Revived());
    EXPECT_EQ(system->userData.payMoney, 1000);
    EXPECT_EQ(system->userData.dicVideoAdsInfo.adsReSpawn, 1);
    Frames(20 * kFramesPerSecond);
    EXPECT_EQ(ResultsOpened(), 0);
    EXPECT_FALSE(player->AlreadyDead());
}

// Hits that still reach the fallen player (a zombie's blow in flight, a blast) while its revive
// dialog waits on a video neither open the dialog again nor cost the video its revive.
TEST_F(Revive, HitsOnTheFallenPlayerLeaveTheVideoItsRevive)
{
    videos.SetScript(Script(Outcome::RewardThenClose, 3 * kFramesPerSecond));
    Frames(kFramesPerSecond); // the network loads its first video
    Kill();
    Dialog().VideoClick();
    ASSERT_TRUE(Dialog().isWaitingVideo);
    for (int hit = 0; hit < 3; ++hit) {
        player->BeHit(50, ZombieModel::Homeless, nullptr);
        Frames(kFramesPerSecond / 2);
    }
    EXPECT_TRUE(Dialog().isWaitingVideo);
    EXPECT_TRUE(Dialog().IsShowing());
    Frames(3 * kFramesPerSecond);
    EXPECT_TRUE(Revived());
    EXPECT_EQ(system->userData.dicVideoAdsInfo.adsReSpawn, 1);
    EXPECT_EQ(ResultsOpened(), 0);
}

TEST_F(Revive, AVideoCompletingAfterTheDeclineRevivesNobody)
{
    videos.SetScript(Script(Outcome::RewardThenClose, 3 * kFramesPerSecond));
    Frames(kFramesPerSecond); // the network loads its first video
    Kill();
    Dialog().VideoClick();
    Frames(1);
    Dialog().CancleClick();
    EXPECT_EQ(ResultsOpened(), 1);
    Frames(5 * kFramesPerSecond);
    EXPECT_FALSE(videos.IsShowing());
    EXPECT_TRUE(player->AlreadyDead());
    EXPECT_FALSE(Dialog().IsShowing());
    EXPECT_EQ(ResultsOpened(), 1);
}

TEST_F(Revive, AFailedVideoRestartsTheCountdownFromWhereItStood)
{
    // The player leaves the video after 2 s; its reward may still follow for a second.
    videos.SetScript(Script(Outcome::CloseWithoutReward, 4 * kFramesPerSecond));
    Frames(kFramesPerSecond); // the network loads its first video
    Kill();
    Frames(6 * kFramesPerSecond);
    Dialog().VideoClick();
    Frames(3 * kFramesPerSecond + 3);
    EXPECT_TRUE(Dialog().isCheckAutoDie);
    EXPECT_FALSE(Dialog().isWaitingVideo);
    // No second video from this dialog; about four seconds were left.
    EXPECT_FALSE(Dialog().HaveVideoForFreeRevive());
    Frames(3 * kFramesPerSecond);
    EXPECT_TRUE(Dialog().IsShowing());
    Frames(2 * kFramesPerSecond);
    EXPECT_FALSE(Dialog().IsShowing());
    EXPECT_EQ(ResultsOpened(), 1);
    EXPECT_TRUE(player->AlreadyDead());
}

TEST_F(Revive, AVideoThatNeverEndsCountsAsFailedAfterAMinute)
{
    videos.SetScript(Script(Outcome::NeverEnds, 1));
    Frames(kFramesPerSecond); // the network loads its first video
    Kill();
    Dialog().VideoClick();
    Frames(59 * kFramesPerSecond);
    EXPECT_TRUE(Dialog().IsShowing());
    EXPECT_EQ(ResultsOpened(), 0);
    Frames(2 * kFramesPerSecond);
    EXPECT_TRUE(Dialog().isCheckAutoDie);
    Frames(11 * kFramesPerSecond);
    EXPECT_EQ(ResultsOpened(), 1);
    EXPECT_TRUE(player->AlreadyDead());
}

TEST_F(Revive, AVideoThatDoesNotStartLeavesTheDialogAsItWas)
{
    videos.SetScript(Script(Outcome::NoFill, 1));
    Kill();
    Dialog().VideoClick();
    EXPECT_TRUE(Dialog().isCheckAutoDie);
    EXPECT_FALSE(Dialog().isUsingAdsRevive);
    // Offline, the video button only tells so and the countdown goes on.
    engine::Device::Current().internetReachability = engine::InternetReachability::NotReachable;
    Dialog().VideoClick();
    EXPECT_TRUE(Dialog().isCheckAutoDie);
    EXPECT_EQ(videos.rewardedShows, 0);
}

TEST_F(Revive, APausedGameHoldsTheCountdown)
{
    Kill();
    Dialog().SetAutoDie(false);
    Frames(20 * kFramesPerSecond);
    EXPECT_TRUE(Dialog().IsShowing());
    Dialog().SetAutoDie(true);
    Frames(11 * kFramesPerSecond);
    EXPECT_EQ(ResultsOpened(), 1);
}

TEST_F(Revive, AReplayAfterADeclineOffersRevivesAgain)
{
    Kill();
    Dialog().CancleClick();
    ASSERT_EQ(ResultsOpened(), 1);
    player->Replay();
    EXPECT_EQ(player->curHP(), 100);
    EXPECT_FALSE(player->AlreadyDead());
    Kill();
    EXPECT_TRUE(Dialog().IsShowing());
    EXPECT_EQ(Dialog().price, 10);
    Dialog().OkClick();
    EXPECT_TRUE(Revived());
    EXPECT_EQ(ResultsOpened(), 1);
}
