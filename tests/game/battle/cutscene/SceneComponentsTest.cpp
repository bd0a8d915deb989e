// The battle camera's moves and the small scene components.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Core.h"
#include "engine/spline/Spline.h"
#include "engine/time/Time.h"
#include "game/battle/cutscene/CameraAnim.h"
#include "game/battle/cutscene/GlobalLayersMask.h"
#include "game/battle/cutscene/MovingOnKRoute.h"
#include "game/battle/cutscene/SceneUtility.h"
#include "game/core/KSystem.h"
#include "game/player/PlayerController.h"

namespace {

constexpr double kFrame = 1.0 / 30.0;

class SceneComponents : public ::testing::Test
{
protected:
    void TearDown() override { engine::Time::timeScale(1.0f); }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            world.Step(kFrame);
    }
    engine::World world;
};

TEST_F(SceneComponents, CameraRequestsPlayTheirClipsAndTheirClipsComeBackToRest)
{
    engine::GameObject* cam = world.CreateObject("CameraAnim");
    auto* rig = cam->AddComponent<CameraAnim>();
    engine::Animation* anim = rig->animation();
    struct Case
    {
        CameraAnim::PosCamAnim pos;
        const char* clip; // nullptr: nothing plays
    };
    const Case cases[] = {
        {CameraAnim::PosCamAnim::Center, nullptr},
        {CameraAnim::PosCamAnim::Left, nullptr},
        {CameraAnim::PosCamAnim::Right, nullptr},
        {CameraAnim::PosCamAnim::Venom, nullptr},
        {CameraAnim::PosCamAnim::BossCenter, "Z_Boss_0001_Attack_ThowStone_0001"},
        {CameraAnim::PosCamAnim::BossLeft, "Z_Boss_0001_Attack_LHand_0001"},
        {CameraAnim::PosCamAnim::BossRight, "Z_Boss_0001_Attack_RHand_0001"},
        {CameraAnim::PosCamAnim::BossDead, "Cam_Z_Boss_0001_Die_0001"},
        {CameraAnim::PosCamAnim::GrenadesExplosion, "CamThrowGrenade_0001"},
        {CameraAnim::PosCamAnim::TrollHowl, "Cam_ZBoss02_Idle_0002"},
        {CameraAnim::PosCamAnim::TrollAttack, "Cam_ZBoss02_Attack_0002"},
        {CameraAnim::PosCamAnim::TrollPowAttack, "Cam_ZBoss02_Attack_0001"},
        {CameraAnim::PosCamAnim::ButcherRun, "Cam_XM1014_Shoot_0001"},
    };
    for (const Case& c : cases) {
        anim->Stop();
        rig->PlayCamAnim(c.pos);
        EXPECT_EQ(rig->isPlayingAnim(), c.clip != nullptr) << static_cast<int>(c.pos);
        if (!c.clip)
            continue;
        EXPECT_TRUE(anim->IsPlaying(c.clip));
        // A shake ends where it started: the rig at rest.
        Frames(60);
        EXPECT_FALSE(rig->isPlayingAnim()) << c.clip;
        EXPECT_LT(engine::Quaternion::Angle(cam->transform()->localRotation(), engine::Quaternion::identity()), 0.5f)
            << c.clip;
    }
    // A clip outside the table does not count as a camera move.
    anim->AddClip(engine::AnimationClip::Load("Clips/CutScene/Cam_CutScene_Pan_0001"), "Other");
    anim->Play("Other");
    EXPECT_FALSE(rig->isPlayingAnim());
    rig->PlayCamAnim(CameraAnim::PosCamAnim::GrenadesExplosion);
    rig->SetAnimationSpeed(0.02f);
    EXPECT_FLOAT_EQ(anim->GetState("CamThrowGrenade_0001")->speed, 0.02f);
}

TEST_F(SceneComponents, TheLastShotDriftSwingsInsideItsBoxUntilTheBulletArrives)
{
    engine::GameObject* cam = world.CreateObject("Camera");
    cam->transform()->localPosition(engine::Vector3{0.0f, 0.0f, -200.0f});
    CameraMoveLastShot* move = CameraMoveLastShot::StartLastShot(cam);
    ASSERT_NE(move, nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.05f);
    engine::Time::timeScale(1.0f);
    int zFlips = 0;
    int xFlips = 0;
    int lastZ = move->directZ;
    int lastX = move->directX;
    for (int i = 0; i < 300; ++i) {
        world.Step(1.0 / 60.0);
        zFlips += move->directZ != lastZ ? 1 : 0;
        xFlips += move->directX != lastX ? 1 : 0;
        lastZ = move->directZ;
        lastX = move->directX;
    }
    // z (top speed 1500, braking 10000 a second) turns many times; x swings slowly.
    EXPECT_GT(zFlips, 10);
    EXPECT_LT(xFlips * 2, zFlips);
    // Each axis overshoots its bounds by its braking distance at most (z: 1500^2 / 20000).
    const engine::Vector3 p = cam->transform()->localPosition();
    EXPECT_GT(p.z, -225.0f - 120.0f);
    EXPECT_LT(p.z, -175.0f + 120.0f);
    EXPECT_GT(p.x, -20.0f - 45.0f);
    EXPECT_LT(p.x, 20.0f + 45.0f);
    move->FollowZombie();
    Frames(10);
    EXPECT_EQ(cam->transform()->localPosition(), move->cameraPos);
}

TEST_F(SceneComponents, ARouteMoverSpeedsUpBrakesAndCallsBackOnceAtTheEnd)
{
    engine::GameObject* route = world.CreateObject("Route");
    route->AddComponent<engine::Spline>()->SetPoints(
        {{{0.0f, 0.0f, 0.0f}, engine::Quaternion::identity()}, {{0.0f, 0.0f, 20.0f}, engine::Quaternion::identity()}});
    engine::GameObject* rider = world.CreateObject("Rider");
    auto* mover = rider->AddComponent<MovingOnKRoute>();
    mover->Route = route;
    mover->Speed = 5.0f;
    mover->Accelerate = 10.0f;
    mover->MinSpeed = 1.0f;
    mover->AutoBrake = true;
    int finished = 0;
    mover->OnFinishedKRoute = [&] { ++finished; };
    for (int i = 0; i < 16; ++i)
        world.Step(1.0 / 32.0);
    EXPECT_NEAR(mover->curSpeed, 5.0f, 1e-3f);
    float slowest = mover->curSpeed;
    for (int i = 0; i < 32 * 20 && finished == 0; ++i) {
        world.Step(1.0 / 32.0);
        slowest = std::min(slowest, mover->curSpeed);
    }
    EXPECT_EQ(finished, 1);
    EXPECT_LT(slowest, 4.0f);
    EXPECT_GE(slowest, 1.0f - 10.0f / 32.0f);
    EXPECT_FALSE(mover->enabled());
    EXPECT_NEAR(rider->transform()->position().z, 20.0f, 1e-3f);
    Frames(5);
    EXPECT_EQ(finished, 1);
}

TEST_F(SceneComponents, TheStandGridMapsItsListRowByRowAndClampsItsIndices)
{
    // The player whose stand the grid sets (its own frames are not under test).
    KSystem* system = world.CreateObject("KSystem")->AddComponent<KSystem>();
    system->enabled(false);
    PlayerController* player = world.CreateObject("Player")->AddComponent<PlayerController>();
    player->enabled(false);
    player->lineStand = player->columStand = -1;
    system->player = player;
    engine::GameObject* go = world.CreateObject("PositionCharaterStand");
    auto* grid = go->AddComponent<PointStandOnScene>();
    grid->maxLine = 2;
    grid->maxColum = 4;
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* p = world.CreateObject("P" + std::to_string(i));
        p->transform()->position(engine::Vector3{static_cast<float>(i), 0.0f, 0.0f});
        grid->arrPointStand.emplace_back(p->transform());
    }
    grid->defaultLine = 1;
    grid->defaultColum = 2;
    Frames(1);
    EXPECT_EQ(player->lineStand, 1);
    EXPECT_EQ(player->columStand, 2);
    EXPECT_FLOAT_EQ(grid->GetPosStandByIndex(1, 0).x, 4.0f);
    EXPECT_FLOAT_EQ(grid->GetPosStandByIndex(5, 9).x, 7.0f);
    player->lineStand = player->columStand = 0;
    grid->Replay();
    EXPECT_EQ(player->lineStand, 1);
    EXPECT_EQ(player->columStand, 2);
}

TEST_F(SceneComponents, AnAnimatedDecorationHidesAndReplaysOnItsCycle)
{
    engine::GameObject* go = world.CreateObject("Deco");
    engine::GameObject* ref = world.CreateObject("Ref");
    engine::GameObject* child = world.CreateObject("RefChild");
    child->transform()->SetParent(ref->transform(), false);
    auto* anim = go->AddComponent<engine::Animation>();
    auto clip = engine::AnimationClip::Load("Clips/CutScene/Cam_CutScene_Pan_0001"); // 3 s
    ASSERT_NE(clip, nullptr);
    anim->clip(clip);
    anim->AddClip(clip, clip->name);
    auto* speed = go->AddComponent<speedController>();
    speed->AnimSpeed = 0.5f;
    speed->isDelay = true;
    speed->timeDelay = 1.0f;
    speed->objReference = ref;
    // Clip 3 s at half speed: hidden at 6 s, shown and replayed at 1 + 6 = 7 s, then every 7 s.
    Frames(1 + 30 * 6 - 3);
    EXPECT_TRUE(ref->activeSelf());
    Frames(6);
    EXPECT_FALSE(ref->activeSelf());
    EXPECT_FALSE(child->activeSelf());
    Frames(30);
    EXPECT_TRUE(ref->activeSelf());
    EXPECT_TRUE(child->activeSelf());
    Frames(30 * 6);
    EXPECT_FALSE(ref->activeSelf());
}

TEST_F(SceneComponents, SmallAnimatorsBobSpinAndFollow)
{
    engine::GameObject* bob = world.CreateObject("Bob");
    bob->transform()->position(engine::Vector3{1.0f, 2.0f, 3.0f});
    auto* y = bob->AddComponent<YAnimator>();
    y->yOffset = 0.5f;
    y->speed = 3.14159265f / 2.0f;
    engine::GameObject* target = world.CreateObject("Target");
    engine::GameObject* follower = world.CreateObject("Follower");
    follower->AddComponent<FollowTarget>()->Target = target->transform();
    target->transform()->position(engine::Vector3{5.0f, 0.0f, 5.0f});
    Frames(31); // one second after the first frame
    EXPECT_NEAR(bob->transform()->position().y, 2.5f, 0.01f);
    EXPECT_NEAR(follower->transform()->position().x, 5.0f, 1e-4f);
    EXPECT_EQ(GlobalLayersMask::Fence, GlobalLayersMask::ObstacleMask);
    EXPECT_EQ(GlobalLayersMask::ZombieMask, 4096);
    EXPECT_EQ(GlobalLayersMask::UILoadingMask, INT32_MIN);
}

} // namespace
