// The endless arena fetched from the mission panel against the local server peer.
#include <gtest/gtest.h>

#include "game/core/KSystem.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMission.h"
#include "game/ui/KMessageBox.h"
#include "tests/game/map/PeerMapBoot.h"

namespace {

class EndlessDownloadTest : public PeerMapBoot
{
};

// The peer has no endless arena: the fetch ends at once as failed, the panel asks whether to try
// again, and nothing is left marked as downloading.
TEST_F(EndlessDownloadTest, AnArenaThePeerDoesNotHaveEndsTheDownloadAndAsksToTryAgain)
{
    StartPeer();
    BootToMap();
    PutOffTheFirstPopups();
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    system->userData.FirstTimeShowUnlockEndless = false;
    system->missiontype = MissionType::Endless;
    ControlMission* panel = map->controlMission();
    ASSERT_NE(panel, nullptr);
    panel->ShowEndlessMissionInfo();
    Step(2);
    panel->OnDownloadEndlessClick();
    ASSERT_TRUE(RunUntil([&] { return !system->isSceneDownloading; }, 600));
    Step(30);
    EXPECT_FALSE(system->isSceneDownloading);
    EXPECT_TRUE(panel->currentSceneOnDownloading.empty());
    ASSERT_TRUE(KMessageBox::IsInstanceValid());
    EXPECT_TRUE(KMessageBox::instance()->isShowing);
}

} // namespace
