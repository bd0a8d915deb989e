#pragma once

#include <cstdint>
#include <functional>

#include "game/core/Hook.h"

namespace engine {
class Transform;
class GameObject;
} // namespace engine
class CameraAnim;

// What the cut scenes and the scene's stand grid reach of the player and the battle HUD. Gameplay fills every hook its
// owner has not filled when the battle starts, from the player's objects as they stand; an empty hook does nothing and
// a question to it is answered with nothing.
struct CutSceneLinks
{
    // The player's body (KSystem.player), its camera, the gun's parent (the hand) and the gun.
    Hook<std::function<engine::Transform*()>> playerBody{"playerBody"};
    Hook<std::function<engine::Transform*()>> mainCamera{"mainCamera"};
    Hook<std::function<engine::Transform*()>> gunParent{"gunParent"};
    Hook<std::function<engine::Transform*()>> gun{"gun"};
    // The camera-animation rig of the player (player.cameraAnim).
    Hook<std::function<CameraAnim*()>> cameraAnim{"cameraAnim"};
    // MainUIEvent.VisibleAll.
    Hook<std::function<void(bool visible)>> visibleAll{"visibleAll"};
    // The player's stand point in the scene's grid (lineStand, columStand).
    Hook<std::function<void(int32_t line, int32_t colum)>> setStand{"setStand"};

    static CutSceneLinks& instance()
    {
        static CutSceneLinks hooks;
        return hooks;
    }
    // Fills the empty hooks from the player's objects, and the battle's and the game core's cut-scene
    // hooks from the scene's CutSceneManager.
    static void Install();
};
