/*
 * Checks how the game's profile works with reminders, achievements, leaderboards, the upgrade
 * suggestion, the synchronisation reminder and skin pieces. Each test has its own
 * KSystemTestWorld, calls the game code directly and reads the result from the profile or from the
 * world's test services. The games service answers on a later frame, so a test that waits for an
 * answer runs t.Frame() first. Some of the state is static and outlives a world, which is why
 * tests clear such tables or save and restore such flags themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/kvstore/KeyValueStore.h"
#include "game/core/KDefine.h"
#include "game/data/ConfigAchievement.h"
#include "game/data/ConfigLuckyMissionGift.h"
#include "game/data/ConfigManager.h"
#include "game/offers/Offers.h"
#include "game/profile/EventStatics.h"
#include "game/profile/MisssionInfo.h"
#include "game/quests/progress/KAchievementManager.h"
#include "game/server/ServerProfileCopy.h"
#include "game/shop/GunSkinManager.h"
#include "game/services/GPGSManager.h"
#include "game/services/LocalNotificationManager.h"
#include "game/shop/SkinData.h"
#include "tests/game/core/KSystemTestWorld.h"

TEST(LocalNotificationManagerTest, TheCasinoReminderIsScheduledUnlessZeroAndCancelledWhenSwitchedOff)
{
    KSystemTestWorld t;
    auto* notifications = t.world.CreateObject("Notifications")->AddComponent<LocalNotificationManager>();
    // Held by reference, so the checks below see the current reminders without fetching them
    // again.
    const auto& pending = t.notifications.pending();
    notifications->PushNotificationCasino(0);
    EXPECT_TRUE(pending.empty());
    notifications->PushNotificationCasino(90);
    ASSERT_EQ(pending.count(10), 1u);
    // Ticks are 100 nanoseconds long, so dividing by 10000 gives milliseconds. No frame runs
    // between scheduling and reading the clock, so 90 seconds must come out as exactly 90000.
    const int64_t nowMs = (t.clock.UtcNowTicks() - engine::DateTime::UnixEpochTicks) / 10000;
    EXPECT_EQ(pending.at(10).triggerAtMs - nowMs, 90000);
    // Zero seconds leave the pending reminder as it is.
    notifications->PushNotificationCasino(0);
    EXPECT_EQ(pending.count(10), 1u);
    // Switched off: the pending reminder goes, and nothing new is scheduled.
    t.system->userData.isUseNotification = false;
    notifications->PushNotificationCasino(30);
    EXPECT_TRUE(pending.empty());
}

namespace {

// The achievement tracker over the shipped table, with a fresh profile.
class AchievementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This table is static, so marks from an earlier test would still be in it. The resets
        // come before Init() because the tests dereference the two profile maps without checking
        // that they exist.
        KAchievementManager::achieveComplete.clear();
        t.system->userData.currAchievementData.reset();
        t.system->userData.currAchievementActive.reset();
        t.system->userData.listAchievedId.clear();
        KAchievementManager::Init();
        announced = 0;
        // Subscribed after Init(), so nothing raised during the set-up is counted.
        subscription = t.system->AchievementComplete.Subscribe([this] { ++announced; });
    }

    // Members are destroyed in reverse order, so the subscription goes before the world whose
    // system raises the event.
    KSystemTestWorld t;
    int announced = 0;
    engine::Subscription subscription;
};

} // namespace

TEST_F(AchievementTest, ALevelIsAnnouncedOnceWhenReachedAndTheNextUnclaimedLevelIsCurrent)
{
    const AchievementRecord* first = KAchievementManager::GetCurrAchievementByType(AchievementType::KillZombie);
    ASSERT_NE(first, nullptr);
    const int32_t target = first->counter();
    // With a target of 1, target - 1 would be no step at all and the "not yet reached" check below
    // would prove nothing.
    ASSERT_GT(target, 1);
    KAchievementManager::_Counter(AchievementType::KillZombie, target - 1);
    EXPECT_EQ(announced, 0);
    EXPECT_TRUE((*t.system->userData.currAchievementActive)[1]);
    // The count goes past the level: (target - 1) + 3 = target + 2. The stored value shows that
    // progress is not cut off at the target.
    KAchievementManager::_Counter(AchievementType::KillZombie, 3);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ((*t.system->userData.currAchievementData)[1], target + 2);
    KAchievementManager::_Counter(AchievementType::KillZombie);
    EXPECT_EQ(announced, 1); // reached levels keep counting without a second toast

    // The end-of-battle re-check clears the marks.
    KAchievementManager::SubmitAchievement();
    EXPECT_FALSE((*t.system->userData.currAchievementActive)[1]);

    // Once claimed, the type's next level is current.
    t.system->userData.listAchievedId.push_back(first->achievementId);
    const AchievementRecord* next = KAchievementManager::GetCurrAchievementByType(AchievementType::KillZombie);
    // A type with no further level in the table gives null, which is accepted here.
    if (next) {
        EXPECT_NE(next->achievementId, first->achievementId);
    }
}

TEST_F(AchievementTest, APropertyKeepsTheLargerValueAndUntrackedTypesAreIgnored)
{
    // A property holds a maximum where _Counter adds up: 7 and then 5 leave 7, not 12.
    KAchievementManager::CheckProperty(AchievementType::BehitCount, 7);
    KAchievementManager::CheckProperty(AchievementType::BehitCount, 5);
    if (t.system->userData.currAchievementData->count(18)) {
        EXPECT_EQ((*t.system->userData.currAchievementData)[18], 7);
    }
    // Without its key the type is untracked. The check uses count() because operator[] would
    // create the very entry that must stay absent.
    t.system->userData.currAchievementData->erase(11);
    KAchievementManager::_Counter(AchievementType::KillZBSeriesZBType, 4);
    EXPECT_EQ(t.system->userData.currAchievementData->count(11), 0u);
}

TEST_F(AchievementTest, TheServiceGetsNoStepsForIncrementalAchievementsItGivesNoStateFor)
{
    // Signed in first, so that the empty result cannot be put down to a missing player.
    t.games.SignInNow("gg-1");
    KAchievementManager::ReportAchievementKillZombies(12);
    KAchievementManager::ReportAchievementHeadShot(0);
    EXPECT_TRUE(t.games.AchievementsOf("gg-1").empty());
}

TEST(GPGSManagerTest, ScoresReachTheServiceOnlyWhenSignedInAndTheARScoreNever)
{
    KSystemTestWorld t;
    GPGSManager& games = *t.system->gPGSManager;
    int answers = 0;
    games.ReportScoreLeaderboard("board", 5, [&](GPGSResult) { ++answers; });
    t.Frame();
    EXPECT_EQ(answers, 0); // signed out: nothing reaches the service, nothing answers
    t.games.SignInNow("gg-1");
    // Adds one only for SUCCESS, while the AR callback below adds one for whatever answer it gets.
    // A total of exactly 1 therefore shows both that this score was accepted and that the AR call
    // stayed silent.
    games.ReportScoreLeaderboard("board", 5, [&](GPGSResult r) { answers += r == GPGSResult::SUCCESS; });
    games.ReportScoreLeaderboardAR("ar", 9.0f, [&](GPGSResult) { ++answers; });
    EXPECT_EQ(answers, 0); // the service answers on a later frame
    t.Frame();
    EXPECT_EQ(t.games.BestScore("board", "gg-1"), 5);
    EXPECT_FALSE(t.games.BestScore("ar", "gg-1"));
    EXPECT_EQ(answers, 1);
}

TEST(UpgradeSuggestionTest, OnlyALostNormalMissionStillOnTheMapIsRememberedOnce)
{
    KSystemTestWorld t;
    const bool saved = KDefine::SHOW_GUN_UPGRADING_SUGGESTION_POPUP;
    KDefine::SHOW_GUN_UPGRADING_SUGGESTION_POPUP = true;
    t.system->userData.dicMission().clear();
    // Place 4 on the map holds battle 6, so the cases can tell the two numbers apart: what is
    // remembered is the battle, 6, and not the selected place, 4.
    t.system->userData.dicMission()[4] = MisssionInfo::FromBattle(6);
    struct Case
    {
        MissionType kind;
        bool won;
        int32_t select;
        int32_t remembered;
    };
    const Case cases[] = {
        {MissionType::Normal, true, 4, -1},
        {MissionType::Sniper, false, 4, -1},
        {MissionType::Normal, false, 9, -1}, // not on the map
        {MissionType::Normal, false, 4, 6},
    };
    for (const Case& c : cases) {
        // The list is static and each case needs an empty first slot; -1 there means that nothing
        // is remembered.
        KSystem::failBattleIdList = {-1};
        t.system->missiontype = c.kind;
        t.system->IsWin(c.won);
        t.system->curMissionSelect = c.select;
        UpdateBattleResultForUpgradeGunSuggestion(*t.system);
        EXPECT_EQ(KSystem::failBattleIdList[0], c.remembered);
    }
    // A battle that already asked for the suggestion is not remembered again.
    KSystem::failBattleIdList = {-1, 6};
    // The system still holds the last case, a lost normal mission at place 4, which was remembered
    // as 6. The only difference now is the 6 already in the list.
    UpdateBattleResultForUpgradeGunSuggestion(*t.system);
    EXPECT_EQ(KSystem::failBattleIdList[0], -1);
    KSystem::failBattleIdList = {-1};
    KDefine::SHOW_GUN_UPGRADING_SUGGESTION_POPUP = saved;
}

TEST(SyncReminderTest, TheAfterBattleReminderAsksOnceAndNeverASynchronisedPlayer)
{
    KSystemTestWorld t;
    t.system->userData.isSynchonized = true;
    QuickRemindSyncDataWhenCompleteBattle(*t.system);
    EXPECT_FALSE(t.Box().isShowing);
    t.system->userData.isSynchonized = false;
    QuickRemindSyncDataWhenCompleteBattle(*t.system);
    ASSERT_TRUE(t.Box().isShowing);
    // "Cancel" counts the answer, so the reminder never comes again.
    t.Box().PressNo();
    EXPECT_EQ(engine::KeyValueStore::Current().GetInt("syncCancelCounter", 0), 1);
    t.Run(0.2);
    t.Box().Hide();
    // The player is still not synchronised, so only the counted answer can hold the box back.
    QuickRemindSyncDataWhenCompleteBattle(*t.system);
    EXPECT_FALSE(t.Box().isShowing);
}

TEST(SkinPiecesTest, CrossbowPiecesGoToTheEventGunAndChallengePiecesNeedTheChosenSkin)
{
    KSystemTestWorld t;
    const std::string savedGun = EventStatics::monkeyEventGunName;
    const int32_t savedSkin = EventStatics::monkeyEventSkinId;
    EventStatics::monkeyEventGunName = "Crossbow 001";
    EventStatics::monkeyEventSkinId = 2;
    // Starts the gun without pieces, so the two grants must add up to 3 + 2 = 5 under skin 2, the
    // event's skin id.
    t.system->userData.gunSkinData.erase("Crossbow 001");
    EXPECT_TRUE(GunSkinManager::GrantSkinPieces(eTypeLuckyGift::CrossbowPiece, 3));
    EXPECT_TRUE(GunSkinManager::GrantSkinPieces(eTypeLuckyGift::CrossbowPiece, 2));
    EXPECT_EQ(t.system->userData.gunSkinData["Crossbow 001"].GetPart(2), 5);
    EXPECT_FALSE(GunSkinManager::GrantSkinPieces(eTypeLuckyGift::CrossbowPiece, 0));

    // No skin chosen for the challenge gun: the row grants nothing.
    KSystem::currentSkinRecord = nullptr;
    // The amount is above zero, so the refusal comes from the missing skin and not from the zero
    // check seen above.
    EXPECT_FALSE(GunSkinManager::GrantSkinPieces(eTypeLuckyGift::Piece, 4));
    EventStatics::monkeyEventGunName = savedGun;
    EventStatics::monkeyEventSkinId = savedSkin;
}
