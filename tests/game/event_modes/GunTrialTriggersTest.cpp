// The gun-trial triggers on the shipped trial tables: which gun a time trigger may offer, how long
// play must last first, the gun-sale trigger's lower bound and the new day's removal.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/time/Time.h"
#include "game/events/GunTrainManager.h"
#include "game/player/GunInfos.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

class GunTrialTriggersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager = GunTrainManager::instance();
        ASSERT_NE(manager, nullptr);
        UserData& data = t.system->userData;
        data.MissionTrialId = data.HaveTrialMissionInDay = data.GunTrialSkin = 0;
        data.DateTriggerMission = 0;
        data.TrialAK47 = false; // no starter-pack skin trial here
        data.inventory.clear();
    }
    // Owns the guns of the strength order up to and including the one at `best`.
    void OwnUpTo(size_t best)
    {
        for (size_t i = 0; i <= best && i < order.size(); ++i)
            t.system->userData.inventory[order[i]] = 1;
    }
    size_t At(int32_t gun) const
    {
        return static_cast<size_t>(std::find(order.begin(), order.end(), gun) - order.begin());
    }
    // Play began `seconds` ago.
    void PlayedFor(float seconds) { manager->TimeStartGame = engine::Time::unscaledTime() - seconds; }

    KSystemTestWorld t;
    GunTrainManager* manager = nullptr;
    const std::vector<int32_t> order = GunInfos::mapGunIds();
};

} // namespace

TEST_F(GunTrialTriggersTest, OnlyTheGunRightAfterTheBestOwnedOneIsOfferedNeverTheSniperOrCrossbow)
{
    ASSERT_GE(order.size(), 2u);
    for (size_t best = 0; best + 1 < order.size(); ++best) {
        t.system->userData.inventory.clear();
        OwnUpTo(best);
        const int32_t next = order[best + 1];
        const std::vector<int32_t> offered =
            next == 17 || next == 18 ? std::vector<int32_t>{} : std::vector<int32_t>{next};
        EXPECT_EQ(GunTrainManager::GetListGunCanTrial(), offered) << "best owned at " << best;
    }
    // The strongest gun owned leaves nothing to try.
    t.system->userData.inventory.clear();
    t.system->userData.inventory[order.back()] = 1;
    EXPECT_TRUE(GunTrainManager::GetListGunCanTrial().empty());
}

TEST_F(GunTrialTriggersTest, TheFirstTrialWaitsTwentyMinutesOfPlayAndLaterOnesTwo)
{
    ASSERT_GT(At(10), 0u);
    OwnUpTo(At(10) - 1); // the next gun, 10, has trial battles 1 and 2
    UserData& data = t.system->userData;
    data.FirstTimeGunTrial = true;
    PlayedFor(1190.0f);
    manager->CheckCreateMissionByTime();
    EXPECT_EQ(data.MissionTrialId, 0);
    PlayedFor(1210.0f);
    manager->CheckCreateMissionByTime();
    EXPECT_TRUE(data.MissionTrialId == 1 || data.MissionTrialId == 2) << data.MissionTrialId;
    EXPECT_FALSE(data.FirstTimeGunTrial);

    // The day's trial removed, a later one needs two minutes of play.
    GunTrainManager::RemoveGunTrialMission();
    PlayedFor(110.0f);
    manager->CheckCreateMissionByTime();
    EXPECT_EQ(data.MissionTrialId, 0);
    PlayedFor(130.0f);
    manager->CheckCreateMissionByTime();
    EXPECT_NE(data.MissionTrialId, 0);
}

TEST_F(GunTrialTriggersTest, TheGunSaleTriggerTakesOnlyGunsFromNineOnAndAnOwnedGunNeedsATrialSkin)
{
    UserData& data = t.system->userData;
    // Of the guns with trial battles, those before gun 9 in strength order make no trial.
    for (int32_t gun : {10, 8, 11, 14, 16}) {
        GunTrainManager::RemoveGunTrialMission();
        manager->CheckCreateMissionByGunSaleOff(gun);
        EXPECT_EQ(data.MissionTrialId != 0, At(gun) >= At(9)) << "gun " << gun;
    }

    // An owned gun makes no trial of itself; a gun without trial battles makes none at all.
    GunTrainManager::RemoveGunTrialMission();
    data.inventory[11] = 1;
    EXPECT_FALSE(manager->CreateGunTrialMission(11));
    EXPECT_FALSE(manager->CreateGunTrialMission(12));
    EXPECT_EQ(data.HaveTrialMissionInDay, 0);
    data.GunTrialSkin = 3;
    EXPECT_TRUE(manager->CreateGunTrialMission(11));
    // A second creation, a double tap or a stale trigger, is refused while one is open.
    const int32_t open = data.MissionTrialId;
    EXPECT_FALSE(manager->CreateGunTrialMission(10));
    EXPECT_EQ(data.MissionTrialId, open);
}

TEST_F(GunTrialTriggersTest, TheNewDayRemovesATrialOfAnEarlierDay)
{
    UserData& data = t.system->userData;
    struct Case
    {
        engine::DateTime offered;
        bool stays;
    };
    const engine::DateTime now = engine::Clock::Now();
    for (const Case& c : {Case{now, true}, Case{now.AddDays(-1), false}, Case{engine::DateTime(), false}}) {
        data.MissionTrialId = 3;
        data.HaveTrialMissionInDay = 1;
        data.DateTriggerMission = c.offered.Ticks();
        manager->CheckRefreshMissionByNewDay();
        EXPECT_EQ(data.MissionTrialId != 0, c.stays) << c.offered.Ticks();
    }
}
