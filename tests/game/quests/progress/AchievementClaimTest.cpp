// Achievements claimed on a small table: a claim pays once and moves its type to the next level, a
// looping last level comes back with a larger target, and the games service mirrors the claimed
// and the rank levels.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/device/DeviceSettings.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigAchievement.h"
#include "game/data/ConfigManager.h"
#include "game/quests/progress/KAchievementManager.h"
#include "game/quests/progress/KNofitication.h"
#include "game/services/GPGSManager.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

// Gives each test a two-level ladder for one objective type: level 101 needs 50 and pays 5 gold,
// level 102 needs 100, pays 10 and has a loop step of 50. Both rows carry objectiveType 1, so they
// share one progress counter.
class AchievementClaim : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // ConfigManager is one instance shared by the whole test program, so its slots are emptied
        // here and again in TearDown; otherwise the two-row table would stay loaded for whichever
        // test runs next.
        ConfigManager::instance().UnloadAllSlots();
        ConfigAchievement* table = ConfigManager::instance().configAchievement();
        ASSERT_NE(table, nullptr);
        table->LoadFromString(
            "achievementId\tnameId\tdescId\tobjectiveType\t_counter\t_counterIOS\tIdObject\t"
            "IdObjectName\tIdGoogleAchi\trewardGold\ticonName\tskull\tisFeedFB\tfeedFBPayMoney\tloop\n"
            "101\t8010\t8510\t1\t50\t50\t0\t0\tkill_1\t5\ticon\t1\tfalse\t0\t0\n"
            "102\t8011\t8511\t1\t100\t100\t0\t0\tkill_2\t10\ticon\t2\tfalse\t0\t50\n");
        // achieveComplete is static and outlives the fixture, so it is cleared by hand together
        // with the profile's progress, claims and loop counts. Init comes last, once the small
        // table is loaded and the old progress is gone.
        KAchievementManager::achieveComplete.clear();
        u().currAchievementData.reset();
        u().currAchievementActive.reset();
        u().listAchievedId.clear();
        u().achievementLoopCount.clear();
        KAchievementManager::Init();
    }
    void TearDown() override { ConfigManager::instance().UnloadAllSlots(); }

    UserData& u() { return t.system->userData; }
    // Key 1 is the objectiveType of both rows, so this reads the same counter before and after the
    // step from 101 to 102.
    int32_t Progress() { return u().currAchievementData->at(1); }

    KSystemTestWorld t;
};

} // namespace

TEST_F(AchievementClaim, AClaimPaysOnceAndALoopingLastLevelComesBackWithALargerTarget)
{
    int announced = 0;
    engine::Subscription counting = t.system->AchievementComplete.Subscribe([&] { ++announced; });
    KAchievementManager::_Counter(AchievementType::KillZombie, 48);
    EXPECT_FALSE(KAchievementManager::ClaimAchievement(101)) << "not reached yet";
    // 48 + 3 = 51 passes the target of 50, and the next call makes it 52. Only the crossing is
    // announced, so the counter ends at 1 and not 2.
    KAchievementManager::_Counter(AchievementType::KillZombie, 3);
    KAchievementManager::_Counter(AchievementType::KillZombie, 1);
    EXPECT_EQ(Progress(), 52) << "a reached level keeps counting";
    EXPECT_EQ(announced, 1);
    KNofitication* toasts = KNofitication::instance();
    ASSERT_NE(toasts, nullptr);
    // No frame has run, so the toast is still waiting in the queue. Toasts are kept by title, so a
    // repeated one would not show here; the announced count above covers that.
    ASSERT_EQ(toasts->dicMessage.size(), 1u);
    EXPECT_EQ(toasts->dicMessage.begin()->first, "E7701E|" + KUtil::GetString(2));

    const int32_t gold = t.system->payMoney();
    ASSERT_TRUE(KAchievementManager::ClaimAchievement(101));
    EXPECT_EQ(t.system->payMoney(), gold + 5);
    // The 2 kills beyond the target are not carried over: level 102 starts from 0.
    EXPECT_EQ(Progress(), 0);
    EXPECT_FALSE(KAchievementManager::ClaimAchievement(101)) << "claimed once";
    EXPECT_EQ(t.system->payMoney(), gold + 5);
    ASSERT_NE(KAchievementManager::GetCurrAchievementByType(AchievementType::KillZombie), nullptr);
    EXPECT_EQ(KAchievementManager::GetCurrAchievementByType(AchievementType::KillZombie)->achievementId, 102);

    // The looping last level: targets 100, then 150, then 200; its title number grows each time.
    for (int32_t target : {100, 150, 200}) {
        const AchievementRecord* level = KAchievementManager::GetCurrAchievementByType(AchievementType::KillZombie);
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->achievementId, 102);
        // The target is 100 plus 50 for each earlier claim of this level, taken from the loop
        // counts passed in: 100 + 2 × 50 = 200 on the third pass.
        EXPECT_EQ(level->counter(&u().achievementLoopCount), target);
        // Stopping one short works only because each claim sets progress back to 0; any remainder
        // would make the claim below succeed too early.
        KAchievementManager::_Counter(AchievementType::KillZombie, target - 1);
        EXPECT_FALSE(KAchievementManager::ClaimAchievement(102)) << target;
        KAchievementManager::_Counter(AchievementType::KillZombie, 1);
        EXPECT_TRUE(KAchievementManager::ClaimAchievement(102)) << target;
    }
    EXPECT_EQ(u().achievementLoopCount.at(102), 3);
    // The reward does not grow with the target: three loops pay 10 each, 35 gold in all with level
    // 101.
    EXPECT_EQ(t.system->payMoney(), gold + 5 + 3 * 10);
}

TEST_F(AchievementClaim, TheGamesServiceHearsOfClaimedLevelsAndOfTheRankLevelsWithANetwork)
{
    platform::HeadlessGamesService& service = t.games;
    // Asks the service afresh on each call, so the same lambda serves before and after the reset
    // and the change of network.
    auto unlocked = [&service] {
        std::vector<std::string> ids;
        for (const platform::GamesAchievement& a : service.AchievementsOf("gg-1"))
            if (a.unlocked)
                ids.push_back(a.id);
        return ids;
    };
    service.SignInNow("gg-1");
    // Exactly 50 is enough: a level is reached at its target, not past it.
    KAchievementManager::_Counter(AchievementType::KillZombie, 50);
    ASSERT_TRUE(KAchievementManager::ClaimAchievement(101));
    EXPECT_EQ(unlocked(), (std::vector<std::string>{"kill_1"}));

    // Offline, neither the catch-up nor the rank levels reach the service.
    service.Reset();
    // Signing in again matters for the empty result below: it then comes from the missing network
    // and not from a missing player.
    service.SignInNow("gg-1");
    KAchievementManager::CheckAndSubmitAllAchievementComplete();
    KAchievementManager::CheckProperty(AchievementType::ReachRank, 10);
    EXPECT_TRUE(unlocked().empty());

    // Online: the claimed level is caught up at start, and rank 10 unlocks its service
    // achievement though the table has no rank level.
    engine::DeviceSettings online = engine::Device::Current();
    // The override works on a changed copy of the settings and ends with the test's scope. The
    // device's reachability and the system's own network flag are both switched on before Init
    // runs.
    online.internetReachability = engine::InternetReachability::ViaLocalArea;
    engine::ScopedDeviceOverride device(online);
    t.system->isNetworkAvailable(true);
    KAchievementManager::Init();
    EXPECT_EQ(unlocked(), (std::vector<std::string>{"kill_1"}));
    // The same rank was already reported offline, and that attempt must not use it up: it still
    // unlocks now. Rank 11 then adds nothing, which leaves two ids, kill_1 and the rank one.
    KAchievementManager::CheckProperty(AchievementType::ReachRank, 10);
    KAchievementManager::CheckProperty(AchievementType::ReachRank, 11);
    const std::vector<std::string> ids = unlocked();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_NE(std::find(ids.begin(), ids.end(), KAchievementManager::rankAchievementIds[1].second), ids.end());
}
