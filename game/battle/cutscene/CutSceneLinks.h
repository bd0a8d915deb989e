#pragma once

#include <cstdint>
#include <functional>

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
    std::function<engine::Transform*()> playerBody;
    std::function<engine::Transform*()> mainCamera;
    std::function<engine::Transform*()> gunParent;
    std::function<engine::Transform*()> gun;
    // The camera-animation rig of the player (player.cameraAnim).
    std::function<CameraAnim*()> cameraAnim;
    // player.PlayerRotationDefaltY.
    std::function<float()> playerRotationDefaltY;
    // The crossbow's aiming line and the HUD's thumb effect on or off.
    std::function<void(bool active)> setAimLine;
    std::function<void(bool active)> setThumbEffect;
    // MainUIEvent.VisibleAll, MainUIEvent.UpdateAnchor, MainUIEvent.BehitVenom.
    std::function<void(bool visible)> visibleAll;
    std::function<void()> updateAnchor;
    std::function<void(float seconds)> behitVenom;
    // The player's stand point in the scene's grid (lineStand, columStand).
    std::function<void(int32_t line, int32_t colum)> setStand;

    static CutSceneLinks& instance()
    {
        static CutSceneLinks hooks;
        return hooks;
    }
    // Fills the empty hooks from the player's objects, and the battle's and the game core's cut-scene
    // hooks from the scene's CutSceneManager.
    static void Install();
};
