// The battle scenes' set pieces as the scenes load them: every reference of a barrier, prop and
// piece of dressing finds its object in each scene, the shots and the fire ability find the ground
// and the walls, the lab's tubes burst half a second after a touch, the train's door slides its
// leaves open, and the AR scene counts its score.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "game/battle/AutoDestroy.h"
#include "game/battle/fx/ControlEffectObject.h"
#include "game/battle/fx/ObjTrainDoor.h"
#include "game/battle/fx/ObjTube.h"
#include "game/battle/fx/ObstacleBase.h"
#include "game/map/ARScoreUI.h"

namespace {

constexpr double kFrame = 1.0 / 30.0;

class SceneSetPiecesTest : public ::testing::Test
{
protected:
    void Load(const char* scene)
    {
        ASSERT_TRUE(scenes.LoadScene(std::string_view(scene))) << scene;
        Step(2);
    }
    void Step(int frames)
    {
        for (int i = 0; i < frames; ++i)
            world.Step(kFrame);
    }

    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    engine::SceneLoader scenes{world};
};

} // namespace

TEST_F(SceneSetPiecesTest, EveryBattleScenesSetPiecesFindWhatTheyName)
{
    for (const char* scene : {"Hospital", "Bridge", "Prison", "Subway_Station", "City_Corner", "Slum", "RailRoad",
                              "ChinaTown", "ChinaTownView_2", "Biolab"}) {
        engine::ScopedLogCapture log;
        ASSERT_NO_FATAL_FAILURE(Load(scene));
        for (const engine::ScopedLogCapture::Line& line : log.lines)
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        EXPECT_FALSE(engine::FindObjectsOfType<ObstacleBase>().empty()) << scene;
        for (ObstacleBase* barrier : engine::FindObjectsOfType<ObstacleBase>())
            EXPECT_EQ(barrier->gameObject()->tag(), "fence") << scene;
    }
}

// A shot that misses its zombie is cast against the dynamic objects, the fences and the ground layer
// (10, 11, 14); the fire ability aims at the ground layer alone. Each scene's ground and walls lie
// on it and take the impact, and its flying lucky gifts lie where the shots find them.
TEST_F(SceneSetPiecesTest, EveryBattleScenesGroundAndWallsTakeShotsAndTheFireAbilitysAim)
{
    constexpr int32_t kShotLayers = 0x4c00, kGroundLayer = 1 << 14;
    struct Ray
    {
        engine::Vector3 from, direction;
        const char* tag;
    };
    // Down onto the ground in front of the stand point, and sideways above the props onto the left
    // and right walls and ahead onto the far one.
    const Ray rays[] = {{{0.0f, 0.5f, 5.0f}, {0.0f, -1.0f, 0.0f}, "Ground"},
                        {{0.0f, 4.6f, 12.0f}, {-1.0f, 0.0f, 0.0f}, "Wall"},
                        {{0.0f, 4.6f, 12.0f}, {1.0f, 0.0f, 0.0f}, "Wall"},
                        {{0.0f, 4.6f, 12.0f}, {0.0f, 0.0f, 1.0f}, "Wall"}};
    for (const char* scene : {"Hospital", "Bridge", "Prison", "Subway_Station", "City_Corner", "Slum", "RailRoad",
                              "ChinaTown", "ChinaTownView_2", "Biolab"}) {
        ASSERT_NO_FATAL_FAILURE(Load(scene));
        for (const Ray& ray : rays)
            for (const int32_t mask : {kShotLayers, kGroundLayer}) {
                engine::RaycastHit hit;
                ASSERT_TRUE(engine::Physics::Raycast(ray.from, ray.direction, hit, engine::Physics::kInfinity, mask))
                    << scene << " " << ray.tag << " mask " << mask;
                EXPECT_EQ(hit.gameObject()->tag(), ray.tag) << scene << " mask " << mask;
                EXPECT_NE(hit.gameObject()->GetComponent<ControlEffectObject>(), nullptr) << scene;
            }
        const std::vector<LuckyGiftController*> gifts = engine::FindObjectsOfType<LuckyGiftController>(true);
        EXPECT_EQ(gifts.size(), 3u) << scene;
        for (const LuckyGiftController* gift : gifts)
            EXPECT_NE((1 << gift->gameObject()->layer()) & kShotLayers, 0) << scene << " " << gift->gameObject()->name();
    }
}

TEST_F(SceneSetPiecesTest, TheLabsTubeBurstsHalfASecondAfterATouchAndShowsItsBrokenTank)
{
    ASSERT_NO_FATAL_FAILURE(Load("Biolab"));
    std::vector<ObjTube*> tubes = engine::FindObjectsOfType<ObjTube>();
    ASSERT_EQ(tubes.size(), 2u);
    ObjTube* tube = tubes.front();
    EXPECT_EQ(tube->gameObject()->tag(), "window");
    ASSERT_NE(tube->ShowObj.Get(), nullptr);
    EXPECT_FALSE(tube->ShowObj->activeSelf());
    ASSERT_NE(tube->PoisonWaterEffect.Get(), nullptr);
    ASSERT_EQ(tube->PoisonWaterEffect->transform()->childCount(), 2);

    tube->Broken(tube->transform(), 0.5f);
    Step(12); // 0.4 s
    EXPECT_TRUE(tube->gameObject()->activeSelf());
    Step(4);
    EXPECT_FALSE(tube->gameObject()->activeSelf());
    EXPECT_TRUE(tube->ShowObj->activeSelf());
    EXPECT_FALSE(tube->Obj->activeSelf());
}

TEST_F(SceneSetPiecesTest, TheTrainDoorSlidesItsLeavesApartWhenOpened)
{
    ASSERT_NO_FATAL_FAILURE(Load("Subway_Station"));
    ObjTrainDoor* door = engine::FindObjectOfType<ObjTrainDoor>();
    ASSERT_NE(door, nullptr);
    ASSERT_NE(door->TweenDoor1.Get(), nullptr);
    ASSERT_NE(door->TweenDoor2.Get(), nullptr);
    engine::Transform* leaf = door->TweenDoor1->transform();
    const engine::Vector3 shut = leaf->position();
    EXPECT_FALSE(door->TweenDoor1->enabled());
    door->gameObject()->SendMessage("Open");
    EXPECT_FALSE(door->gameObject()->activeSelf());
    Step(30);
    EXPECT_LT(leaf->position().x, shut.x - 0.5f); // the left leaf slid left
}

TEST_F(SceneSetPiecesTest, TheARScenesScoreCounterCountsAKillUpTimesTheCombo)
{
    ASSERT_NO_FATAL_FAILURE(Load("ARMap01"));
    ARScoreUI* counter = ARScoreUI::Instance;
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->gameObject()->name(), "ARScore");
    ASSERT_NE(counter->Score.Get(), nullptr);
    EXPECT_EQ(counter->Multi->text(), "x1");
    counter->SetMulti(3);
    counter->SetAppendScore(7);
    EXPECT_TRUE(counter->TS_Score->enabled()); // the score pulses while it counts up
    Step(60);
    EXPECT_EQ(counter->GetCurrentScore(), 21);
    EXPECT_EQ(counter->Score->text(), "21");
    EXPECT_EQ(counter->Multi->text(), "x3");
    EXPECT_NE(engine::FindObjectOfType<AR3DOFCameraManager>(), nullptr);
}
