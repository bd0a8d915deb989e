/*
 * Checks how touches become a view direction and how the player moves between stands. Touches
 * queued on the world are read by the InputManager on the next frame and change destinationRot,
 * the target that the player's own rotation then follows over several frames. Tests therefore step
 * a frame after each touch event and compare the target, or step many frames to compare the
 * rotation itself. The clamp and drag curve tests skip the touch path and call the player directly
 * in a bare world.
 */
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/device/DeviceSettings.h"
#include "game/battle/cutscene/SceneUtility.h"
#include "game/player/InputManager.h"
#include "tests/game/player/PlayerBattleWorld.h"

namespace {

// The yaw in (-180, 180].
float Yaw(const engine::Quaternion& q)
{
    // Euler angles can come back as 0 to 360, so a yaw of -8 reads as 352 and is brought back to
    // -8 here.
    float y = q.eulerAngles().y;
    return y > 180.0f ? y - 360.0f : y;
}

// Wraps like Yaw. Looking up is negative: an upward drag of 80 px gives -10.
float Pitch(const engine::Quaternion& q)
{
    float x = q.eulerAngles().x;
    return x > 180.0f ? x - 360.0f : x;
}

class PlayerView : public PlayerBattleWorld
{
protected:
    void SetUp() override
    {
        PlayerBattleWorld::SetUp();
        input = world.CreateObject("InputManager")->AddComponent<InputManager>();
        // The battle state, with nothing else requested.
        system->gameNextState = GameState::GAME_STATE_ACTION_PHRASE;
        // Current and next state are set alike, so the frame below finds no change of state to
        // carry out. Drags turn the view only in this state.
        system->gameCurState(GameState::GAME_STATE_ACTION_PHRASE);
        Frames(1);
        ASSERT_EQ(system->gameCurState(), GameState::GAME_STATE_ACTION_PHRASE);
    }
    InputManager* input = nullptr;
};

} // namespace

TEST_F(PlayerView, BattleStartTakesTheStandsBoundsAndYaw)
{
    // The fixture's stand of scene 2: yaw bounds -40..40, pitch -70..70, facing yaw 10.
    EXPECT_FLOAT_EQ(player->minimumX, -40.0f);
    EXPECT_FLOAT_EQ(player->maximumX, 40.0f);
    EXPECT_FLOAT_EQ(player->PlayerRotationDefaltY, 10.0f);
    EXPECT_NEAR(Yaw(player->destinationRot), 10.0f, 1e-3f);
    EXPECT_EQ(player->maxHP(), 100);
    EXPECT_EQ(player->curHP(), 100);
}

TEST_F(PlayerView, DragsOnTheLeftHalfTurnTheViewFromTheTouchDownPoint)
{
    // Screen 1280 x 720: full width is 180 degrees, full height 90, times the sensitivity.
    struct Case
    {
        const char* what;
        engine::Vector2 down, to;
        float sensitivity;
        float yaw, pitch;
    };
    // 128 of 1280 px is a tenth of 180 degrees, so 18; 64 px at sensitivity 2 gives the same. 520
    // px would be 73 degrees and stops at the bound of 40. 80 of 720 px is a ninth of 90 degrees,
    // so 10.
    const Case cases[] = {
        {"right by 128 px", {100, 100}, {228, 100}, 1.0f, 10.0f + 18.0f, 0.0f},
        {"left by 64 px, sensitivity 2", {300, 100}, {236, 100}, 2.0f, 10.0f - 18.0f, 0.0f},
        {"past the bound stops at 40", {100, 100}, {620, 100}, 1.0f, 40.0f, 0.0f},
        {"up by 80 px looks up", {100, 100}, {100, 180}, 1.0f, 10.0f, -10.0f},
        {"a drag begun on the right half", {700, 100}, {900, 100}, 1.0f, 10.0f, 0.0f},
        {"the exact middle still counts as left", {640, 100}, {640 - 128, 100}, 1.0f, 10.0f - 18.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The view outlives a case, so each one starts again from the stand's yaw of 10.
        player->destinationRot = engine::Quaternion::Euler(0.0f, 10.0f, 0.0f);
        system->SetDataSensitivity(c.sensitivity);
        world.inputQueue().TouchDown(3, c.down);
        // Touch down and move need a frame each, so that the start point and start view are noted
        // before the finger travels.
        Frames(1);
        world.inputQueue().TouchMove(3, c.to);
        Frames(1);
        EXPECT_NEAR(Yaw(player->destinationRot), c.yaw, 1e-2f);
        EXPECT_NEAR(Pitch(player->destinationRot), c.pitch, 1e-2f);
        world.inputQueue().TouchUp(3, c.to);
        Frames(1);
    }
}

TEST_F(PlayerView, ComingBackFromPastTheBoundTurnsOnlyFromWhereTheBoundWasReached)
{
    world.inputQueue().TouchDown(1, {100, 100});
    Frames(1);
    world.inputQueue().TouchMove(1, {600, 100}); // 10 + 70 degrees: held at 40
    Frames(1);
    EXPECT_NEAR(Yaw(player->destinationRot), 40.0f, 1e-2f);
    world.inputQueue().TouchMove(1, {400, 100}); // 10 + 42: still past the bound
    Frames(1);
    EXPECT_NEAR(Yaw(player->destinationRot), 40.0f, 1e-2f);
    // The yaw is worked out from the touch-down point, not from the clamped view: 200 px is 28.125
    // degrees, added to the starting 10. Adding up clamped steps instead would turn back from 40
    // at once and end well below 38.125.
    world.inputQueue().TouchMove(1, {300, 100}); // 10 + 28
    Frames(1);
    EXPECT_NEAR(Yaw(player->destinationRot), 38.125f, 1e-2f);
}

TEST_F(PlayerView, OneTouchAFrameAndARightHalfTouchNeverTakesOver)
{
    world.inputQueue().TouchDown(1, {100, 100});
    Frames(1);
    EXPECT_EQ(input->fingerId, 1);
    // A second finger on the right half and the first moving: the first still turns.
    world.inputQueue().TouchDown(2, {900, 300});
    world.inputQueue().TouchMove(1, {228, 100});
    Frames(1);
    EXPECT_EQ(input->fingerId, 1);
    // The start point is still the first finger's, so its 128 px turn the view by 18 degrees, from
    // 10 to 28.
    EXPECT_FLOAT_EQ(input->FirstPoint.x, 100.0f);
    EXPECT_NEAR(Yaw(player->destinationRot), 28.0f, 1e-2f);
    // A new finger touching down on the left half takes over.
    world.inputQueue().TouchDown(4, {50, 50});
    Frames(1);
    EXPECT_EQ(input->fingerId, 4);
    EXPECT_FLOAT_EQ(input->FirstPoint.x, 50.0f);
}

TEST_F(PlayerView, TouchesOutsideTheBattleStateDoNothing)
{
    // Both states are set, otherwise the pending battle state could bring the battle back on the
    // next frame. The same drag turns the view by 18 degrees in battle.
    system->gameNextState = GameState::GAME_STATE_IGM;
    system->gameCurState(GameState::GAME_STATE_IGM);
    world.inputQueue().TouchDown(1, {100, 100});
    Frames(1);
    world.inputQueue().TouchMove(1, {228, 100});
    Frames(1);
    EXPECT_NEAR(Yaw(player->destinationRot), 10.0f, 1e-3f);
}

TEST_F(PlayerView, TheViewTurnsTowardTheTargetButHoldsStillDuringRage)
{
    player->destinationRot = engine::Quaternion::Euler(0.0f, 30.0f, 0.0f);
    // The rotation eases toward the target, so it gets a second of frames and a tolerance of 0.1
    // degrees.
    Frames(30);
    EXPECT_NEAR(Yaw(player->transform()->rotation()), 30.0f, 0.1f);
    player->PlayerPow();
    player->destinationRot = engine::Quaternion::Euler(0.0f, -30.0f, 0.0f);
    Frames(30);
    EXPECT_NEAR(Yaw(player->transform()->rotation()), 30.0f, 0.1f);
    // The rage's end takes the held view as the target, so nothing jumps.
    player->PlayerUnPow();
    // Had the target stayed at -30, the view would swing 60 degrees as soon as the rage ended.
    EXPECT_NEAR(Yaw(player->destinationRot), 30.0f, 0.1f);
}

TEST(PlayerClampRotate, BoundsWithAGapWrapThroughTheFullCircle)
{
    engine::World world;
    PlayerController* player = world.CreateObject("Player")->AddComponent<PlayerController>();
    // The bounds 300 to 420 run through 360 and end at 60, leaving a gap from 60 to 300 with its
    // middle at 180. An angle in the gap goes to the nearer bound: 179 to 420, 181 to 300. An
    // angle inside comes back as given, so 30 stays 30 although it lies in the range as 390.
    player->minimumX = 300.0f;
    player->maximumX = 420.0f;
    const float cases[][2] = {{100, 420}, {250, 300}, {30, 30}, {330, 330}, {179, 420}, {181, 300}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(player->ClampRotate(c[0]), c[1]) << c[0];
    player->minimumX = -40.0f;
    player->maximumX = 40.0f;
    EXPECT_FLOAT_EQ(player->ClampRotate(55.0f), 40.0f);
    EXPECT_FLOAT_EQ(player->ClampRotate(-55.0f), -40.0f);
    // Bounds of a full turn each way leave an angle such as 200 alone.
    player->minimumX = -360.0f;
    player->maximumX = 360.0f;
    EXPECT_FLOAT_EQ(player->ClampRotate(200.0f), 200.0f);
}

TEST(PlayerDragCurves, TypesTwoAndThreeMeetTheLinearResponseAtTenPixels)
{
    engine::World world;
    engine::GameObject* go = world.CreateObject("Player");
    PlayerController* player = go->AddComponent<PlayerController>();
    world.Step(1.0 / 30); // the first frame derives the curve factors from blX0 = 10
    const auto yawAfter = [&](float dx, SmoothType type) {
        // Starting from no rotation makes the result the turn of this one drag.
        player->destinationRot = engine::Quaternion::identity();
        player->UpdateCamera({dx, 0.0f}, type);
        return Yaw(player->destinationRot);
    };
    for (SmoothType type : {SmoothType::SMOOTH_TYPE_2, SmoothType::SMOOTH_TYPE_3}) {
        // The curves cross the linear response at 10 px: below it, as at 4 px, they turn less for
        // fine aiming, and above it, as at 40 px, they turn more.
        EXPECT_NEAR(yawAfter(10.0f, type), yawAfter(10.0f, SmoothType::SMOOTH_TYPE_NORMAL), 1e-3f);
        EXPECT_LT(std::fabs(yawAfter(4.0f, type)), std::fabs(yawAfter(4.0f, SmoothType::SMOOTH_TYPE_NORMAL)));
        EXPECT_GT(std::fabs(yawAfter(40.0f, type)), std::fabs(yawAfter(40.0f, SmoothType::SMOOTH_TYPE_NORMAL)));
    }
    // High-level device: 0.18 a pixel at sensitivity 1.
    EXPECT_NEAR(yawAfter(100.0f, SmoothType::SMOOTH_TYPE_NORMAL), 18.0f, 1e-3f);
}

TEST_F(PlayerView, StandStepsMoveAlongTheGridStopAtItsEdgesAndReplayGoesBack)
{
    // A 3 x 3 grid, 4 m apart: line l, column c at (4c, 0, 4l); the default stand is the centre.
    engine::GameObject* gridObject = world.CreateObject("PositionCharaterStand");
    auto* grid = gridObject->AddComponent<PointStandOnScene>();
    for (int line = 0; line < 3; ++line)
        for (int colum = 0; colum < 3; ++colum) {
            engine::GameObject* stand = world.CreateObject("Stand");
            stand->transform()->position({4.0f * colum, 0.0f, 4.0f * line});
            grid->arrPointStand.push_back(engine::Ref<engine::Transform>(stand->transform()));
        }
    // Starting at the corner shows that the move to the centre comes from the grid.
    player->lineStand = 0;
    player->columStand = 0;
    Frames(1); // the grid's first frame puts the player's stand at its default
    EXPECT_EQ(player->lineStand, 1);
    EXPECT_EQ(player->columStand, 1);
    // The height of 1.7 differs from the stands' 0, so a step that copied a stand's height would
    // fail the check in at.
    player->transform()->position({4.0f, 1.7f, 4.0f});

    const auto at = [&](float x, float z) {
        const engine::Vector3 p = player->transform()->position();
        EXPECT_NEAR(p.x, x, 1e-3f);
        EXPECT_NEAR(p.y, 1.7f, 1e-3f); // the player keeps its height
        EXPECT_NEAR(p.z, z, 1e-3f);
    };
    player->StepBack();
    Frames(45); // 4 m at 3 m/s takes 1.33 s
    at(4.0f, 8.0f);
    player->StepBack(); // the last line: nothing
    EXPECT_EQ(player->lineStand, 2);
    Frames(5);
    at(4.0f, 8.0f);

    // A step while a move runs: the first move ends at once, the second starts from there.
    player->StepLeft();
    // Three frames cover about 0.3 of the 4 m. The check right after StepFoward, with no frame
    // between, therefore shows that the first move was finished by the second call.
    Frames(3);
    player->StepFoward();
    at(0.0f, 8.0f);
    Frames(45);
    at(0.0f, 4.0f);
    player->StepLeft(); // column 0: nothing
    EXPECT_EQ(player->columStand, 0);

    // Replay returns to the default stand at the centre, not to the stand held before the last
    // step.
    player->Replay();
    EXPECT_EQ(player->lineStand, 1);
    EXPECT_EQ(player->columStand, 1);
    Frames(45);
    at(4.0f, 4.0f);
}
