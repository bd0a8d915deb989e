/*
 * Turns a finger's drag on the left half of the screen into the player's view rotation during the
 * action phase. Each late update first checks the game state, loading and the player, then scans
 * the touches. A touch-down stores the finger, its point and the current angles; later moves of
 * that finger are measured against them and set destinationRot, or go to UpdateCamera when another
 * smoothing is chosen.
 */
#include "game/player/InputManager.h"

#include "engine/core/GameObject.h"
#include "engine/device/DeviceSettings.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingManager.h"
#include "game/core/MissionType.h"
#include "game/player/PlayerController.h"

void InputManager::OnFirstFrame()
{
    // A player already set through the registered field is kept.
    if (!player) {
        KSystem* system = KSystem::instance();
        const bool ar = system && system->missiontype == MissionType::AR;
        player = engine::Ref<engine::GameObject>(engine::GameObject::Find(ar ? "PlayerAR" : "Player"));
    }
}

void InputManager::LateFrameUpdate()
{
    KSystem* system = KSystem::instance();
    if (!system || system->gameCurState() != GameState::GAME_STATE_ACTION_PHRASE)
        return;
    if (LoadingManager::IsInstanceValid() && !LoadingManager::instance()->IsFinished())
        return;
    if (engine::Input::touchCount() < 1)
        return;
    engine::GameObject* playerObject = player.Get();
    PlayerController* controller = playerObject ? playerObject->GetComponent<PlayerController>() : nullptr;
    if (!controller)
        return;

    const engine::DeviceSettings& screen = engine::Device::Current();
    const float halfWidth = static_cast<float>(screen.screenWidth >> 1);
    for (const engine::Touch& touch : engine::Input::touches()) {
        // A finger that slides past the middle is skipped, so the view holds still until it comes
        // back.
        if (touch.position.x < 0.0f || touch.position.x > halfWidth)
            continue;
        if (touch.phase == engine::TouchPhase::Began) {
            // A new touch on the left half takes the drag over from an earlier finger, whose moves
            // then no longer match.
            fingerId = touch.fingerId;
            FirstPoint = engine::Vector3{touch.position.x, touch.position.y, 0.0f};
            const engine::Vector3 euler = controller->destinationRot.eulerAngles();
            xAngle = euler.x;
            yAngle = euler.y;
            return;
        }
        if (touch.phase == engine::TouchPhase::Moved && touch.fingerId == fingerId) {
            SecondPoint = engine::Vector3{touch.position.x, touch.position.y, 0.0f};
            if (smoothType != SmoothType::SMOOTH_TYPE_NORMAL) {
                // A chosen smoothing turns by this frame's drag through the response curves.
                controller->UpdateCamera(touch.deltaPosition, smoothType);
                return;
            }
            const float s = system->GetSensitivity();
            const float h = static_cast<float>(screen.screenHeight);
            const float w = static_cast<float>(screen.screenWidth);
            // At sensitivity 1 a drag over the full height pitches 90 degrees and one over the
            // full width yaws 180: on a 1920 wide screen 480 pixels to the right add 480 * 180 /
            // 1920 = 45 degrees. Upward drags lower the pitch.
            const float pitch = xAngle + s * (SecondPoint.y - FirstPoint.y) * -90.0f / h;
            const float yaw = controller->ClampRotate(yAngle + s * (SecondPoint.x - FirstPoint.x) * 180.0f / w);
            controller->destinationRot = engine::Quaternion::Euler(pitch, yaw, 0.0f);
            return;
        }
    }
}

SP_REGISTER_COMPONENT(InputManager, "InputManager", engine::Field("player", &InputManager::player));
