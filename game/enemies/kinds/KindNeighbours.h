#pragma once

#include <cstdint>
#include <functional>

#include "game/core/Hook.h"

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
    Hook<std::function<bool(engine::GameObject&)>> isThrownObject{"isThrownObject"};
    // Readies the object in the thrower's hand with its hit points (OBThrowByZombie.Create).
    Hook<std::function<void(engine::GameObject&, ZombieBase& thrower, float hp)>> throwCreate{"throwCreate"};
    // Launches it from a point to a target point with its damage (OBThrowByZombie.ZombieThrow).
    Hook<std::function<void(engine::GameObject&, const engine::Vector3& from, const engine::Vector3& to,
                            int32_t damage)>>
        throwLaunch{"throwLaunch"};
    // Removes it at once (OBThrowByZombie.DeadImmediate).
    Hook<std::function<void(engine::GameObject&)>> throwDeadImmediate{"throwDeadImmediate"};
    // Its flight and clips at a speed factor (OBThrowByZombie.SlowMotion).
    Hook<std::function<void(engine::GameObject&, float)>> throwSlowMotion{"throwSlowMotion"};

    // --- The battle
    // Hit points of the boss's stones (Gameplay.GetHealthStone); 1.
    Hook<std::function<float()>> healthStone{"healthStone"};
    // A thrown grenade explodes at once (GrenadesController.BumBum on the object).
    Hook<std::function<void(engine::GameObject&)>> grenadeBumBum{"grenadeBumBum"};

    // The valid, downloaded timed event drops tokens in battle and the player is past the first
    // tutorial (LazyEventController.IsEventDropTokenInBattle with its conditions); false.
    Hook<std::function<bool()>> IsEventDropTokenInBattle{"IsEventDropTokenInBattle"};
    // The tokens a killed boss carries (EventStatics.KILL_BOSS_TOKEN); 0.
    Hook<std::function<int32_t()>> killBossToken{"killBossToken"};

    // --- The player
    // The boss-death camera (PlayerController.CameraBossDead).
    Hook<std::function<void()>> cameraBossDead{"cameraBossDead"};
    // The beam of the player's gun's lightning effect from one point to another (the gun's
    // strEffectLighting from the effect pool, LighttingEffect.StartAction).
    Hook<std::function<void(const engine::Vector3& from, const engine::Vector3& to)>> lightningBeam{"lightningBeam"};
    // A sound of the effect table by its id, after a delay (SoundManager.PlayAudio2D).
    Hook<std::function<void(int32_t effectId, float delay)>> playSound{"playSound"};
    // The Troll's looping charge sound starts (true) or stops (false); started only while the
    // player's music switch is on.
    Hook<std::function<void(bool play)>> trollChargeSound{"trollChargeSound"};
    // An effect of the Troll at a point: "TrollHowl", "BossTrollAttack", "BossTrollPowAttack"
    // (ControlEffectObject).
    Hook<std::function<void(const char* effect, const engine::Vector3& at)>> trollEffect{"trollEffect"};
    // The battle kills the servants and calls the next group (Gameplay.TrollCallServant).
    Hook<std::function<void()>> trollCallServant{"trollCallServant"};
    // A camera animation of the battle camera (CameraAnim.PlayCamAnim).
    Hook<std::function<void(int32_t posCamAnim)>> playCamAnim{"playCamAnim"};
    // The battle HUD's progress bar shows or hides (MainUIEvent.SetProgressVisible).
    Hook<std::function<void(bool)>> setProgressVisible{"setProgressVisible"};
};
