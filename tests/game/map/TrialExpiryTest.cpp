// The day's gun trial at the roll-over, on the booted world map: its point leaves the map and no
// start plays a battle without its record, whether the player taps the point or the panel's start
// after the day is over.
#include <gtest/gtest.h>

#include "engine/time/Clock.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "game/core/KUtil.h"
#include "game/events/GunTrainManager.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMission.h"
#include "game/map/ControlPointMap2D.h"
#include "game/map/Missions.h"
#include "tests/game/map/MapBoot.h"

namespace {

// Gun 10 (AK47) has trial battles 1 and 2 in the shipped gun-trial tables.
constexpr int32_t kTrialGun = 10;

class TrialExpiryTest : public MapBoot
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(BootToMap());
        PutOffTheOffer();
        map = gui->bigMap.Get();
        ASSERT_NE(map, nullptr);
    }

    // A trial offered now, its point on the map.
    ControlPointMap2D* OfferTrial()
    {
        UserData& data = system->userData;
        GunTrainManager::RemoveGunTrialMission();
        data.inventory.erase(kTrialGun);
        EXPECT_TRUE(GunTrainManager::instance()->CreateGunTrialMission(kTrialGun));
        return TrialPoint();
    }
    // The trial's point in the map's mission icons, whether or not it shows.
    ControlPointMap2D* TrialPoint() const
    {
        for (const engine::Ref<engine::GameObject>& go : map->listGoIconMission)
            if (auto* point = go ? go->GetComponent<ControlPointMap2D>() : nullptr;
                point && point->missiontype == MissionType::Trial)
                return point;
        return nullptr;
    }
    void NextDay() { clock.Advance(engine::TimeSpan::FromHours(10)); } // 15:00 to 01:00

    // No battle is on its way, the trial is gone with its point and the player was told why.
    void ExpectRefused()
    {
        Step(5);
        EXPECT_EQ(system->gameCurState(), GameState::GAME_STATE_MAP);
        EXPECT_NE(system->gameNextState, GameState::GAME_STATE_LOADING_SENCE);
        EXPECT_EQ(system->userData.MissionTrialId, 0);
        EXPECT_EQ(TrialPoint(), nullptr);
        EXPECT_NE(system->missiontype, MissionType::Trial);
        KMessageBox* box = KMessageBox::instance();
        EXPECT_TRUE(box->isShowing);
        EXPECT_EQ(box->shownCaption, KUtil::GetString(kTextMissionGone));
        box->Hide();
        Step();
    }

    engine::ManualClockSource clock{engine::DateTime::FromCivil(2026, 5, 10, 15, 0, 0)};
    engine::ScopedClockSource clockOverride{clock};
    ControlMap2D* map = nullptr;
};

} // namespace

TEST_F(TrialExpiryTest, APointTappedAfterTheRollOverOpensNoPanelAndLeavesTheMap)
{
    ControlPointMap2D* point = OfferTrial();
    ASSERT_NE(point, nullptr);
    NextDay();
    // The tap comes before any frame of the new day.
    ASSERT_TRUE(engine::UICamera::Tap(point->gameObject()));
    ControlMission* panel = map->controlMission();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
    ExpectRefused();
}

TEST_F(TrialExpiryTest, ThePanelsStartAfterTheRollOverPlaysNoOtherBattle)
{
    ControlPointMap2D* point = OfferTrial();
    ASSERT_NE(point, nullptr);
    ASSERT_TRUE(engine::UICamera::Tap(point->gameObject()));
    ControlMission* panel = map->controlMission();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    ASSERT_NE(GetSelectedBattleRecord(*system), nullptr);
    // The day ends with the panel open: the point's countdown takes the trial away.
    NextDay();
    Step(3);
    EXPECT_EQ(system->userData.MissionTrialId, 0);
    EXPECT_EQ(TrialPoint(), nullptr);
    ASSERT_TRUE(engine::UICamera::Tap(panel->btnStart->gameObject()));
    ExpectRefused();
}

TEST_F(TrialExpiryTest, TheDaysTrialStaysUntilMidnightAndItsStartStillPlaysIt)
{
    ControlPointMap2D* point = OfferTrial();
    ASSERT_NE(point, nullptr);
    const int32_t trial = system->userData.MissionTrialId;
    clock.Advance(engine::TimeSpan::FromHours(8) + engine::TimeSpan::FromMinutes(59)); // 23:59
    Step(3);
    ASSERT_EQ(TrialPoint(), point);
    map->Show(); // rebuilds the mission points
    EXPECT_EQ(system->userData.MissionTrialId, trial);
    point = TrialPoint();
    ASSERT_NE(point, nullptr);
    Step(3);
    ASSERT_TRUE(engine::UICamera::Tap(point->gameObject()));
    ControlMission* panel = map->controlMission();
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    ASSERT_TRUE(engine::UICamera::Tap(panel->btnStart->gameObject()));
    EXPECT_TRUE(StepUntil([&] { return system->gameCurState() != GameState::GAME_STATE_MAP; }, 300));
    EXPECT_EQ(system->missiontype, MissionType::Trial);
}

TEST_F(TrialExpiryTest, ATrialTheMapsRefreshOffersStandsAsOnePoint)
{
    UserData& data = system->userData;
    GunTrainManager::RemoveGunTrialMission();
    data.MissionTriggerTrial.clear();
    data.inventory.erase(kTrialGun);
    data.curIndexMission = 5; // the AK47's campaign range starts at mission 5
    map->Refresh();
    ASSERT_NE(data.MissionTrialId, 0);
    int points = 0;
    for (const engine::Ref<engine::GameObject>& go : map->listGoIconMission)
        if (auto* point = go ? go->GetComponent<ControlPointMap2D>() : nullptr;
            point && point->missiontype == MissionType::Trial)
            ++points;
    EXPECT_EQ(points, 1);
}
