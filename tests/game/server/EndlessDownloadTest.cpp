// The arenas of the endless and sniper pages fetched from the mission panel against the local
// server peer.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "game/core/KSystem.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMission.h"
#include "game/ui/KMessageBox.h"
#include "tests/game/map/PeerMapBoot.h"

namespace {

class EndlessDownloadTest : public PeerMapBoot
{
protected:
    ControlMission* Panel()
    {
        StartPeer();
        BootToMap();
        PutOffTheFirstPopups();
        ControlMap2D* map = gui->bigMap.Get();
        return map ? map->controlMission() : nullptr;
    }

    static bool Shown(const engine::Ref<engine::UIButton>& button)
    {
        return button.Get() && button.Get()->gameObject()->activeInHierarchy();
    }

    // The download ends with the arena in memory and the panel's start showing, no question asked.
    void ExpectArrived(ControlMission& panel, const std::string& arena)
    {
        ASSERT_TRUE(RunUntil([&] { return !system->isSceneDownloading && Shown(panel.btnStart); }, 600)) << arena;
        EXPECT_TRUE(ControlMission::cdnSceneInRam.contains(arena));
        EXPECT_TRUE(panel.currentSceneOnDownloading.empty());
        EXPECT_FALSE(KMessageBox::IsInstanceValid() && KMessageBox::instance()->isShowing);
    }
};

TEST_F(EndlessDownloadTest, TheEndlessArenaArrivesAndThePanelOffersItsStart)
{
    ControlMission* panel = Panel();
    ASSERT_NE(panel, nullptr);
    system->userData.FirstTimeShowUnlockEndless = false;
    system->missiontype = MissionType::Endless;
    panel->ShowEndlessMissionInfo();
    Step(2);
    ASSERT_TRUE(Shown(panel->btnDownloadEndless));
    EXPECT_FALSE(Shown(panel->btnStart));
    panel->OnDownloadEndlessClick();
    ExpectArrived(*panel, "Railroad");
}

// Above rank 6 the sniper page fetches the China Town arena its battle stands in.
TEST_F(EndlessDownloadTest, TheSniperArenaArrivesAndThePanelOffersItsStart)
{
    ControlMission* panel = Panel();
    ASSERT_NE(panel, nullptr);
    system->level(7);
    system->missiontype = MissionType::Sniper;
    panel->ShowMissionInfo(system->userData.CurMissionSniper);
    Step(2);
    const std::string arena = panel->currentSceneNameOnDownloadFocus;
    ASSERT_TRUE(arena == "VUR_ChinaTown" || arena == "VUR_ChinaTown_Cam02") << arena;
    ASSERT_TRUE(Shown(panel->btnDownloadSniper));
    EXPECT_FALSE(Shown(panel->btnStart));
    panel->OnDownloadSniperClick();
    ExpectArrived(*panel, arena);
}

// An arena the peer does not have: the fetch ends at once as failed, the panel asks whether to
// try again, and nothing is left marked as downloading.
TEST_F(EndlessDownloadTest, AnArenaThePeerDoesNotHaveEndsTheDownloadAndAsksToTryAgain)
{
    ControlMission* panel = Panel();
    ASSERT_NE(panel, nullptr);
    system->level(7);
    system->missiontype = MissionType::Sniper;
    panel->ShowMissionInfo(system->userData.CurMissionSniper);
    Step(2);
    panel->currentSceneNameOnDownloadFocus = "VUR_Nowhere";
    panel->OnDownloadSniperClick();
    ASSERT_TRUE(RunUntil([&] { return !system->isSceneDownloading; }, 600));
    Step(30);
    EXPECT_FALSE(system->isSceneDownloading);
    EXPECT_TRUE(panel->currentSceneOnDownloading.empty());
    EXPECT_FALSE(ControlMission::cdnSceneInRam.contains("VUR_Nowhere"));
    EXPECT_FALSE(Shown(panel->btnStart));
    ASSERT_TRUE(KMessageBox::IsInstanceValid());
    EXPECT_TRUE(KMessageBox::instance()->isShowing);
}

} // namespace
