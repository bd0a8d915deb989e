#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Vector.h"

class ZombieBase;
namespace engine {
class GameObject;
} // namespace engine

// What the zombie kinds reach of the thrown objects, the player's camera and gun, and the battle
// through hooks; each owner fills in its part when its battle starts. An empty hook does nothing,
// and a question to it is answered with the neutral value given beside it.
struct KindNeighbours
{
    static KindNeighbours& instance();

    // --- Thrown objects (an OBThrowByZombie on the object)
    // The object carries a thrown-object component; false.
    std::function<bool(engine::GameObject&)> isThrownObject;
    // Readies the object in the thrower's hand with its hit points (OBThrowByZombie.Create).
    std::function<void(engine::GameObject&, ZombieBase& thrower, float hp)> throwCreate;
    // Launches it from a point to a target point with its damage (OBThrowByZombie.ZombieThrow).
    std::function<void(engine::GameObject&, const engine::Vector3& from, const engine::Vector3& to, int32_t damage)>
        throwLaunch;
    // Removes it at once (OBThrowByZombie.DeadImmediate).
    std::function<void(engine::GameObject&)> throwDeadImmediate;
    // Its flight and clips at a speed factor (OBThrowByZombie.SlowMotion).
    std::function<void(engine::GameObject&, float)> throwSlowMotion;

    // --- The battle
    // Hit points of the boss's stones (Gameplay.GetHealthStone); 1.
    std::function<float()> healthStone;
    // A thrown grenade explodes at once (GrenadesController.BumBum on the object).
    std::function<void(engine::GameObject&)> grenadeBumBum;

    // The valid, downloaded timed event drops tokens in battle and the player is past the first
    // tutorial (LazyEventController.IsEventDropTokenInBattle with its conditions); false.
    std::function<bool()> IsEventDropTokenInBattle;
    // The tokens a killed boss carries (EventStatics.KILL_BOSS_TOKEN); 0.
    std::function<int32_t()> killBossToken;

    // --- The player
    // The boss-death camera (PlayerController.CameraBossDead).
    std::function<void()> cameraBossDead;
    // The player's view forward direction; the player's transform forward when empty.
    std::function<engine::Vector3()> playerForward;
    // The beam of the player's gun's lightning effect from one point to another (the gun's
    // strEffectLighting from the effect pool, LighttingEffect.StartAction).
    std::function<void(const engine::Vector3& from, const engine::Vector3& to)> lightningBeam;
    // A sound of the effect table by its id, after a delay (SoundManager.PlayAudio2D).
    std::function<void(int32_t effectId, float delay)> playSound;
    // The Troll's looping charge sound starts (true) or stops (false); started only while the
    // player's music switch is on.
    std::function<void(bool play)> trollChargeSound;
    // An effect of the Troll at a point: "TrollHowl", "BossTrollAttack", "BossTrollPowAttack"
    // (ControlEffectObject).
    std::function<void(const char* effect, const engine::Vector3& at)> trollEffect;
    // The battle kills the servants and calls the next group (Gameplay.TrollCallServant).
    std::function<void()> trollCallServant;
    // A camera animation of the battle camera (CameraAnim.PlayCamAnim).
    std::function<void(int32_t posCamAnim)> playCamAnim;
    // The battle HUD's progress bar shows or hides (MainUIEvent.SetProgressVisible).
    std::function<void(bool)> setProgressVisible;
};
