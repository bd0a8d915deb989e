// The player's view turning (the target rotation and the routine that turns toward it), the
// drag-delta turning of UpdateCamera, moving between the stand points of the scene's grid, and
// the replay's return to the default stand.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/battle/Gameplay.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/battle/cutscene/SceneUtility.h"
#include "game/core/DeviceInfo.h"
#include "game/core/KSystem.h"
#include "game/core/MissionType.h"
#include "game/core/SceneID.h"
#include "game/player/GunController.h"
#include "game/player/PlayerController.h"
#include "game/tutorial/AutoPlay.h"

namespace {

// Without a KSystem or its AutoPlay the answer is false, so a missing system never blocks the
// player's turning.
bool AutoPlayBattle()
{
    KSystem* system = KSystem::instance();
    AutoPlay* autoPlay = system ? system->autoPlay() : nullptr;
    return autoPlay && autoPlay->isAutoPlayBattle;
}

bool CutScenePlaying()
{
    return CutSceneManager::isPlayingCutScene;
}

// The gun id of the sniper missions' rifle, whose zoom slows the turning.
constexpr int32_t kSniperMissionGun = 17;

} // namespace

// Turns the player toward destinationRot a little each frame; UpdateCamera only moves that target.
// Once canBeRotated is false the routine ends, and it has to be started anew to turn again.
engine::Routine PlayerController::AlwaysRotateObject()
{
    while (canBeRotated) {
        if (!pow && currentPlayerState != ePlayerState::Dead && !AutoPlayBattle() && !CutScenePlaying()) {
            // Blends by a share of the remaining angle: at 1/60 s a frame that is about 0.29, so
            // the turn starts fast and eases out. The cap matters for frames longer than about
            // 0.057 s, where the share would pass 1.
            const float t = std::min(engine::Time::deltaTime() * 17.5f, 1.0f);
            engine::Transform* self = transform();
            self->rotation(engine::Quaternion::Lerp(self->rotation(), destinationRot, t));
        }
        // The wait stands outside the condition: a blocked frame must still yield, or the loop
        // would spin for ever inside one frame. Turning then goes on by itself once the block
        // ends.
        co_await engine::NextFrame();
    }
}

// Limits a yaw given in 0 to 360 to the allowed arc, which may cross 360. With minimumX 300 and
// maximumX 420 the gap is 60 to 300: 30 stays 30, 100 becomes 420 and 200 becomes 300.
float PlayerController::ClampRotate(float yaw) const
{
    if (maximumX < 360.0f)
        return std::clamp(yaw, minimumX, maximumX);
    // The arc runs from minimumX up through 360 to maximumX; a yaw in the gap goes to the
    // nearer end.
    const float gapLow = maximumX - 360.0f;
    if (yaw > gapLow && yaw < minimumX)
        return yaw < (gapLow + minimumX) / 2.0f ? maximumX : minimumX;
    // A yaw inside the arc keeps its own form, so 30 is not rewritten as 390.
    return yaw;
}

// Adds the deltas up without dividing by their number, so two drags of 3 turn as far as one of 6.
// A null or empty list gives zero.
engine::Vector2 PlayerController::GetAvarageDeltaPos(const std::vector<engine::Vector2>* list)
{
    engine::Vector2 sum{0.0f, 0.0f};
    if (list)
        for (const engine::Vector2& d : *list)
            sum = sum + d;
    return sum;
}

// Turns a drag into a new destinationRot and leaves the transform alone; AlwaysRotateObject does
// the visible turn.
void PlayerController::UpdateCamera(const engine::Vector2& deltaPos, SmoothType smType)
{
    KSystem* system = KSystem::instance();
    const bool loadingEndless = Gameplay::IsInstanceValid() && Gameplay::instance()->isLoadingEndlessWave;
    // Leaves before the delta is stored, so a drag made while turning is blocked is dropped and
    // does not jump the view later.
    if (AutoPlayBattle() || (system && system->missiontype == MissionType::AR) || pow ||
        currentPlayerState == ePlayerState::Dead || loadingEndless || CutScenePlaying())
        return;
    deltaPosList.push_back(deltaPos);
    const engine::Vector2 d = GetAvarageDeltaPos(&deltaPosList);
    deltaPosList.clear();
    const float a = d.x;
    const float b = d.y;

    const float sensitivity = system ? system->GetSensitivity() : 1.0f;
    float s = sensitivity;
    GunController* held = gun.Get();
    // A narrower field of view slows the aim in proportion: at 15 degrees the factor is a third of
    // the sensitivity, at 45 the full one.
    if (held && held->gunID == kSniperMissionGun && held->isZoomIn)
        if (engine::Camera* camera = mainCamera.Get())
            s = camera->fieldOfView / 45.0f * sensitivity;
    s *= DeviceInfo::instance().performanceLevel == DeviceInfo::PerformanceLevel::High ? 0.18f : 0.2f;

    // Starts from the target, not from the current rotation, which lags behind it; otherwise quick
    // drags would lose the part not yet turned.
    const engine::Vector3 euler = destinationRot.eulerAngles();
    const float yaw0 = euler.y;
    const float pitch0 = euler.x;
    // Converts the pitch to a signed angle that is positive upward: 350 becomes 10 and 20 becomes
    // -20. The limits minimumY and maximumY are applied in this form.
    const float up0 = (pitch0 > 180.0f ? 360.0f : 0.0f) - pitch0;
    switch (smType) {
    case SmoothType::SMOOTH_TYPE_NORMAL:
    case SmoothType::SMOOTH_TYPE_1:
        rotationX = yaw0 + s * a;
        rotationY = up0 + s * b;
        break;
    case SmoothType::SMOOTH_TYPE_2:
        // Multiplying by the absolute value squares the drag but keeps its sign: -3 gives -9.
        // Small drags stay fine while large ones turn much further.
        rotationX = yaw0 + s * a * std::fabs(a) * smoothConst[1];
        rotationY = up0 + s * b * std::fabs(b) * smoothConst[1];
        break;
    case SmoothType::SMOOTH_TYPE_3:
        // The same idea with a total power of 1.75, a softer curve than the square.
        rotationX = yaw0 + s * a * std::pow(std::fabs(a), 0.75f) * smoothConst[2];
        rotationY = up0 + s * b * std::pow(std::fabs(b), 0.75f) * smoothConst[2];
        break;
    }
    // Has to run after rotationX is set and before destinationRot is built from it.
    LockRotateX();
    if (!system || system->curSceneID != SceneID::RailRoad)
        rotationY = std::clamp(rotationY, minimumY, maximumY);
    // The minus turns the upward-positive angle back into the engine's pitch.
    destinationRot = engine::Quaternion::Euler(-rotationY, rotationX, 0.0f);

    // Measures the raw drag, before sensitivity and curve. A length of 4 passes 20 to the gun; 2
    // or less costs no accuracy.
    const float length = std::sqrt(a * a + b * b);
    if (length > 2.0f && held)
        held->DescreaseAccuracyMoving(length * 5.0f);
}

// ---- stand points -------------------------------------------------------------------------

PointStandOnScene* PlayerController::FindPointStandOnScene()
{
    // Finds the grid by object name, so the string must match the scene's spelling. The result is
    // stored even when nothing is found, which clears an old reference.
    engine::GameObject* grid = engine::GameObject::Find("PositionCharaterStand");
    pointStandOnScene = engine::Ref<PointStandOnScene>(grid ? grid->GetComponent<PointStandOnScene>() : nullptr);
    return pointStandOnScene.Get();
}

engine::GameObject* PlayerController::GetViewMainPlayer()
{
    return gameObject();
}

namespace {

// Uses the remembered grid and searches the scene only when that reference is empty. The result
// can still be null, so each step checks it.
PointStandOnScene* Grid(PlayerController& player)
{
    if (PointStandOnScene* grid = player.pointStandOnScene.Get())
        return grid;
    return player.FindPointStandOnScene();
}

void MoveToStand(PlayerController& player, PointStandOnScene& grid)
{
    player.UpdateMainPlayerStand(grid.GetPosStandByIndex(player.lineStand, player.columStand));
}

} // namespace

// Forward means a lower line, with 0 as the front one. The bound is tested before the index
// changes, so a refused step leaves the stand as it was.
void PlayerController::StepFoward()
{
    PointStandOnScene* grid = Grid(*this);
    if (!grid || lineStand - 1 < 0)
        return;
    --lineStand;
    MoveToStand(*this, *grid);
}

void PlayerController::StepBack()
{
    PointStandOnScene* grid = Grid(*this);
    if (!grid || lineStand + 1 >= grid->maxLine)
        return;
    ++lineStand;
    MoveToStand(*this, *grid);
}

void PlayerController::StepLeft()
{
    PointStandOnScene* grid = Grid(*this);
    if (!grid || columStand - 1 < 0)
        return;
    --columStand;
    MoveToStand(*this, *grid);
}

void PlayerController::StepRight()
{
    PointStandOnScene* grid = Grid(*this);
    // The same upper bound for columns, checked against maxColum.
    if (!grid || columStand + 1 >= grid->maxColum)
        return;
    ++columStand;
    MoveToStand(*this, *grid);
}

void PlayerController::UpdateMainPlayerStand(const engine::Vector3& target)
{
    engine::GameObject* view = GetViewMainPlayer();
    if (!view)
        return;
    // A move still running is completed before the position is read, so quick steps each start
    // from a finished stand.
    if (tweener && tweener->IsPlaying())
        tweener->Complete();
    engine::Transform* self = view->transform();
    const engine::Vector3 from = self->position();
    // Keeps the player's own height; only x and z come from the stand.
    const engine::Vector3 destination{target.x, from.y, target.z};
    const float dx = destination.x - from.x;
    const float dz = destination.z - from.z;
    // Distance over speed keeps the pace equal for near and far stands: 3 across and 4 deep is 5
    // units, or 2.5 s at speed 2. A speed of zero or less gives duration 0 instead of a division
    // by zero.
    const float duration = speedPlayerMove > 0.0f ? std::sqrt(dx * dx + dz * dz) / speedPlayerMove : 0.0f;
    auto move = engine::Tweens::DOMove(self, destination, duration);
    move->SetEase(engine::Ease::Linear);
    tweener = move;
}

// A replayed battle starts again at the grid's default stand.
void PlayerController::Replay()
{
    Init();
    if (PointStandOnScene* grid = pointStandOnScene.Get()) {
        // The grid puts the line and column back to its default stand.
        grid->Replay();
        // The player's own indices must follow the grid's, since the next step counts from them.
        lineStand = grid->defaultLine;
        columStand = grid->defaultColum;
        UpdateMainPlayerStand(grid->GetPosStandByIndex(lineStand, columStand));
    }
}

// ---- timed interpolation of a transform ---------------------------------------------------

engine::Routine PlayerController::RotateObject(engine::Ref<engine::Transform> thisTransform,
                                               engine::Quaternion startRot, engine::Quaternion endRot, float time)
{
    // Progress per second: a time of 2 gives 0.5. A time of zero or less gives a huge rate, so the
    // first frame with any real length reaches the end.
    const float rate = time > 0.0f ? 1.0f / time : 1e9f;
    float t = 0.0f;
    while (t < 1.0f) {
        t += engine::Time::deltaTime() * rate;
        // Fetched anew every frame, because the transform may be gone after a wait; the routine
        // then just ends.
        engine::Transform* target = thisTransform.Get();
        if (!target)
            co_return;
        // Progress grows before it is applied and is capped at 1, so the last pass sets exactly
        // endRot.
        target->rotation(engine::Quaternion::Slerp(startRot, endRot, std::min(t, 1.0f)));
        co_await engine::NextFrame();
    }
}

// Works like RotateObject but on the position, ending exactly on endPos.
engine::Routine PlayerController::MoveObject(engine::Ref<engine::Transform> thisTransform, engine::Vector3 startPos,
                                             engine::Vector3 endPos, float time)
{
    const float rate = time > 0.0f ? 1.0f / time : 1e9f;
    float t = 0.0f;
    while (t < 1.0f) {
        t += engine::Time::deltaTime() * rate;
        engine::Transform* target = thisTransform.Get();
        if (!target)
            co_return;
        target->position(engine::Vector3::Lerp(startPos, endPos, std::min(t, 1.0f)));
        co_await engine::NextFrame();
    }
}

engine::Routine PlayerController::MoveAndRotateObject(engine::Ref<engine::Transform> thisTransform,
                                                      engine::Vector3 startPos, engine::Vector3 endPos,
                                                      engine::Quaternion startRot, engine::Quaternion endRot,
                                                      float time)
{
    const float rate = time > 0.0f ? 1.0f / time : 1e9f;
    float t = 0.0f;
    while (t < 1.0f) {
        t += engine::Time::deltaTime() * rate;
        engine::Transform* target = thisTransform.Get();
        if (!target)
            co_return;
        // One shared progress value makes the move and the turn arrive in the same frame.
        const float k = std::min(t, 1.0f);
        target->position(engine::Vector3::Lerp(startPos, endPos, k));
        target->rotation(engine::Quaternion::Slerp(startRot, endRot, k));
        co_await engine::NextFrame();
    }
}
