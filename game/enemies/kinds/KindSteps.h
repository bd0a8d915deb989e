#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace engine {
class Animator;
}
class ZombieBase;
class ZombieWalkingBase;
namespace engine {
class GameObject;
} // namespace engine

// Small steps that several zombie kinds share.
namespace kinds {

// The game's seedable generator as a standard bit source, for the standard shuffles: the same seed
// gives the same order.
struct GameRandomBits
{
    using result_type = uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0x7FFFFFFEu; }
    result_type operator()() const;
};

// The lowest float: a stop timer that has not started.
inline constexpr float kNoStop = -3.4028235e38f;

// Stop detection of the walking kinds: true once the body has stayed within the stopping distance
// of its explorer for the stop period.
bool IsStopable(ZombieWalkingBase& z, float& stopDelay, engine::Vector3& stopMarker, float period, float deltaTime);

// A group's hit points lose the damage, floored at 0.
void LoseFloor(int32_t& hp, int64_t damage);
// A limb above 0 loses the damage; below 1 it becomes 0 and counts a lost part.
void LoseLimb(int32_t& hp, int64_t damage, int32_t& deadParts);

// The flame thrower sets the zombie burning: 5 s of ticks at the flame's share of the damage.
void SetBurning(ZombieBase& z, int32_t damage);
// A gun skin that freezes starts the ice effect on the zombie.
void StartSkinFreeze(ZombieBase& z);

// The player's scene object, when there is a player.
engine::GameObject* PlayerObject();
bool PlayerForward(engine::Vector3& forward);
// The device is of the lowest performance level.
bool LowPerformance();
// The frame's fixed physics step.
float FixedStep();

} // namespace kinds

namespace kinds {

// The start of a kind's own step (the physics step of the walkers, the frame step of the bosses
// that drive their animator): a pending start is retried; false while the zombie is despawned,
// waiting for its start or not started, and after one set-up stage while it is set up.
bool PhysicsGate(ZombieBase& z);
// The regenerating armour of a boss: hit points = the record's armour, a cooldown of armour /
// regeneration speed (none without a speed).
void MakeProtector(ZombieBase& z, bool autoRegen);
// The animator of a boss plays at the zombie's speed relative to its base speed.
void FollowSpeed(engine::Animator* animator, const ZombieBase& z);
// A kind's per-frame step: nothing until it is set up and started, then the common step and the
// animation step.
void FrameStep(ZombieBase& z);
// The arrival at the stand: unless the manager holds a lock, the navigation stops; true when the
// zombie may act, after it turned to the player.
bool ArriveAtPlayer(ZombieWalkingBase& z);
// Whether the zombie's armour broke since the last call (lastState keeps the protector's state
// between calls). A broken armour that regenerates by itself leaves its broken state at the
// zombie's next common step, so a kind asks before that step.
bool ProtectorBroke(const ZombieBase& z, int32_t& lastState);
// The boss-death camera, when there is a player.
void CameraBossDead();
// A 2D sound of the effect table after a delay.
void PlaySound(int32_t effectId, float delay);
// A camera animation of the battle camera, when there is a player.
void PlayCamAnim(int32_t posCamAnim);
// A dead walker killed by an ice explosion or blown apart leaves at once (blown apart: with the
// body-explosion effect and the lost part's sound first).
void DespawnIfBlownApart(ZombieBase& z);

} // namespace kinds
