// The player's view turning (the target rotation and the routine that turns toward it), the
// drag-delta turning of UpdateCamera, and moving between the stand points of the scene's grid.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/battle/Gameplay.h"
#include "game/core/DeviceInfo.h"
#include "game/core/KSystem.h"
#include "game/core/KSystemNeighbours.h"
#include "game/core/MissionType.h"
#include "game/core/SceneID.h"
#include "game/player/GunController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerNeighbours.h"

namespace {

bool AutoPlayBattle()
{
    auto& hook = playerNeighbours().isAutoPlayBattle;
    return hook && hook();
}

bool CutScenePlaying()
{
    auto& hook = KSystemNeighbours::instance().isCutScenePlaying;
    return hook && hook();
}

// The gun id of the sniper missions' rifle, whose zoom slows the turning.
constexpr int32_t kSniperMissionGun = 17;

} // namespace

engine::Routine PlayerController::AlwaysRotateObject()
{
    while (canBeRotated) {
        if (!pow && currentPlayerState != ePlayerState::Dead && !AutoPlayBattle() && !CutScenePlaying()) {
            const float t = std::min(engine::Time::deltaTime() * 17.5f, 1.0f);
            engine::Transform* self = transform();
            self->rotation(engine::Quaternion::Lerp(self->rotation(), destinationRot, t));
        }
        co_await engine::NextFrame();
    }
}

float PlayerController::ClampRotate(float yaw) const
{
    if (maximumX < 360.0f)
        return std::clamp(yaw, minimumX, maximumX);
    // The arc runs from minimumX up through 360 to maximumX; a yaw in the gap goes to the
    // nearer end.
    const float gapLow = maximumX - 360.0f;
    if (yaw > gapLow && yaw < minimumX)
        return yaw < (gapLow + minimumX) / 2.0f ? maximumX : minimumX;
    return yaw;
}

engine::Vector2 PlayerController::GetAvarageDeltaPos(const std::vector<engine::Vector2>* list)
{
    engine::Vector2 sum{0.0f, 0.0f};
    if (list)
        for (const engine::Vector2& d : *list)
            sum = sum + d;
    return sum;
}

void PlayerController::UpdateCamera(const engine::Vector2& deltaPos, SmoothType smType)
{
    KSystem* system = KSystem::instance();
    const bool loadingEndless = Gameplay::IsInstanceValid() && Gameplay::instance()->isLoadingEndlessWave;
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
    if (held && held->gunID == kSniperMissionGun && held->isZoomIn)
        if (engine::Camera* camera = mainCamera.Get())
            s = camera->fieldOfView / 45.0f * sensitivity;
    s *= DeviceInfo::instance().performanceLevel == DeviceInfo::PerformanceLevel::High ? 0.18f : 0.2f;

    const engine::Vector3 euler = destinationRot.eulerAngles();
    const float yaw0 = euler.y;
    const float pitch0 = euler.x;
    const float up0 = (pitch0 > 180.0f ? 360.0f : 0.0f) - pitch0;
    switch (smType) {
    case SmoothType::SMOOTH_TYPE_NORMAL:
    case SmoothType::SMOOTH_TYPE_1:
        rotationX = yaw0 + s * a;
        rotationY = up0 + s * b;
        break;
    case SmoothType::SMOOTH_TYPE_2:
        rotationX = yaw0 + s * a * std::fabs(a) * smoothConst[1];
        rotationY = up0 + s * b * std::fabs(b) * smoothConst[1];
        break;
    case SmoothType::SMOOTH_TYPE_3:
        rotationX = yaw0 + s * a * std::pow(std::fabs(a), 0.75f) * smoothConst[2];
        rotationY = up0 + s * b * std::pow(std::fabs(b), 0.75f) * smoothConst[2];
        break;
    }
    LockRotateX();
    if (!system || system->curSceneID != SceneID::RailRoad)
        rotationY = std::clamp(rotationY, minimumY, maximumY);
    destinationRot = engine::Quaternion::Euler(-rotationY, rotationX, 0.0f);

    const float length = std::sqrt(a * a + b * b);
    if (length > 2.0f && held)
        held->DescreaseAccuracyMoving(length * 5.0f);
}

// ---- stand points -------------------------------------------------------------------------

bool PlayerController::FindPointStandOnScene()
{
    pointStandOnScene = engine::Ref<engine::GameObject>(engine::GameObject::Find("PositionCharaterStand"));
    return static_cast<bool>(pointStandOnScene);
}

engine::GameObject* PlayerController::GetViewMainPlayer()
{
    return gameObject();
}

namespace {

// The scene's grid as its owner describes it; none without the grid object or its owner.
PlayerNeighbours::StandGrid Grid(PlayerController& player)
{
    if (!player.pointStandOnScene && !player.FindPointStandOnScene())
        return {};
    auto& hook = playerNeighbours().standGrid;
    return hook ? hook() : PlayerNeighbours::StandGrid{};
}

void MoveToStand(PlayerController& player)
{
    auto& hook = playerNeighbours().standPosition;
    if (hook)
        player.UpdateMainPlayerStand(hook(player.lineStand, player.columStand));
}

} // namespace

void PlayerController::StepFoward()
{
    if (!Grid(*this).exists || lineStand - 1 < 0)
        return;
    --lineStand;
    MoveToStand(*this);
}

void PlayerController::StepBack()
{
    const PlayerNeighbours::StandGrid grid = Grid(*this);
    if (!grid.exists || lineStand + 1 >= grid.maxLine)
        return;
    ++lineStand;
    MoveToStand(*this);
}

void PlayerController::StepLeft()
{
    if (!Grid(*this).exists || columStand - 1 < 0)
        return;
    --columStand;
    MoveToStand(*this);
}

void PlayerController::StepRight()
{
    const PlayerNeighbours::StandGrid grid = Grid(*this);
    if (!grid.exists || columStand + 1 >= grid.maxColum)
        return;
    ++columStand;
    MoveToStand(*this);
}

void PlayerController::UpdateMainPlayerStand(const engine::Vector3& target)
{
    engine::GameObject* view = GetViewMainPlayer();
    if (!view)
        return;
    if (tweener && tweener->IsPlaying())
        tweener->Complete();
    engine::Transform* self = view->transform();
    const engine::Vector3 from = self->position();
    const engine::Vector3 destination{target.x, from.y, target.z};
    const float dx = destination.x - from.x;
    const float dz = destination.z - from.z;
    const float duration = speedPlayerMove > 0.0f ? std::sqrt(dx * dx + dz * dz) / speedPlayerMove : 0.0f;
    auto move = engine::Tweens::DOMove(self, destination, duration);
    move->SetEase(engine::Ease::Linear);
    tweener = move;
}

// ---- timed interpolation of a transform ---------------------------------------------------

engine::Routine PlayerController::RotateObject(engine::Ref<engine::Transform> thisTransform,
                                               engine::Quaternion startRot, engine::Quaternion endRot, float time)
{
    const float rate = time > 0.0f ? 1.0f / time : 1e9f;
    float t = 0.0f;
    while (t < 1.0f) {
        t += engine::Time::deltaTime() * rate;
        engine::Transform* target = thisTransform.Get();
        if (!target)
            co_return;
        target->rotation(engine::Quaternion::Slerp(startRot, endRot, std::min(t, 1.0f)));
        co_await engine::NextFrame();
    }
}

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
        const float k = std::min(t, 1.0f);
        target->position(engine::Vector3::Lerp(startPos, endPos, k));
        target->rotation(engine::Quaternion::Slerp(startRot, endRot, k));
        co_await engine::NextFrame();
    }
}
