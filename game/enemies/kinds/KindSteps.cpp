/*
 * Holds the steps that several zombie kinds call from their own updates. PhysicsGate and FrameStep
 * decide whether a zombie may run its step yet, IsStopable and ArriveAtPlayer serve the walkers'
 * movement, and LoseFloor, LoseLimb and SetBurning apply damage. The functions keep no state of
 * their own: timers, markers and last states live with the caller and are passed by reference.
 */
#include "game/enemies/kinds/KindSteps.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/device/DeviceSettings.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/battle/SoundManager.h"
#include "game/battle/cutscene/CameraAnim.h"
#include "game/core/Current.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombieSbApEffControl.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/enemies/ZombieWalkingBase.h"
#include "game/enemies/anim/AnimationStateMachine.h"
#include "game/player/PlayerController.h"

namespace {

// The share of a flame's hit that each burn tick deals (Flame.DAMAGE_PERCENT_ONFIRE).
constexpr float kFlameOnFirePercent = 0.4f;
constexpr int32_t kSkillIce = 2;
constexpr int32_t kSkillFireEnvir = 4;

} // namespace

namespace kinds {

GameRandomBits::result_type GameRandomBits::operator()() const
{
    // The upper bound has to be exclusive here, because max() promises 0x7FFFFFFE and a standard
    // shuffle relies on that range.
    return static_cast<result_type>(engine::Random::Range(0, 0x7FFFFFFF));
}

// The range of stopDelay encodes the phase: below -100 not started, above 0 counting down,
// anything between elapsed. With a period of 0.5 and a step of 0.25, the first call sets 0.5, the
// next two leave 0.25 and 0, and the fourth returns true.
bool IsStopable(ZombieWalkingBase& z, float& stopDelay, engine::Vector3& stopMarker, float period, float deltaTime)
{
    engine::NavMeshAgent* agent = z.navAgent.Get();
    if (!agent || !agent->enabled()) {
        // This value lies in the elapsed range, so once the agent is enabled again a close
        // explorer gives true without a new period.
        stopDelay = -0.1f;
        return false;
    }
    // While counting, the distance is taken from where the stop began, so slow creeping away from
    // that point still cancels it.
    engine::Vector3 marker = stopDelay > 0.0f ? stopMarker : z.transform()->position();
    engine::Transform* proxy = z.explorer.Get();
    // Measured on the ground plane: a hopping body is still stuck when it hops in place.
    engine::Vector3 explorerAt = proxy ? proxy->position() : engine::Vector3{};
    marker.y = 0.0f;
    explorerAt.y = 0.0f;
    // The negated comparison also sends a NaN distance into the reset.
    if (!proxy || !(engine::Vector3::Distance(marker, explorerAt) < z.STOPPING_DISTANCE())) {
        stopDelay = kNoStop;
        return false;
    }
    if (stopDelay < -100.0f) {
        stopDelay = period;
        stopMarker = z.transform()->position();
        return false;
    }
    if (stopDelay > 0.0f) {
        stopDelay -= deltaTime;
        return false;
    }
    // The timer is left as it is, so later calls keep returning true until the explorer moves off
    // or the caller resets it.
    return true;
}

// The 64-bit subtraction cannot overflow. Hit points of 30 less 50 give 0, and negative damage
// heals up to INT32_MAX.
void LoseFloor(int32_t& hp, int64_t damage)
{
    const int64_t left = static_cast<int64_t>(hp) - damage;
    hp = left < 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX));
}

void LoseLimb(int32_t& hp, int64_t damage, int32_t& deadParts)
{
    // A limb already at 0 is skipped, so each loss is counted once: 30 less 50 becomes 0 and adds
    // one part, and the next hit changes nothing.
    if (hp <= 0)
        return;
    const int64_t left = static_cast<int64_t>(hp) - damage;
    hp = static_cast<int32_t>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
    if (hp < 1) {
        hp = 0;
        ++deadParts;
    }
}

// A new flame hit overwrites the time and the tick damage instead of adding to them. Damage 10
// gives ticks of 4, and damage 1 rounds to 0.
void SetBurning(ZombieBase& z, int32_t damage)
{
    z.beingFire = true;
    z.onFireTime = 5.0f;
    z.onFireDamage = static_cast<int32_t>(std::nearbyint(static_cast<float>(damage) * kFlameOnFirePercent));
    if (ZombieSbApEffControl* effects = z.zombieSbApEffControl.Get())
        effects->ActiveEffect(kSkillFireEnvir);
}

void StartSkinFreeze(ZombieBase& z)
{
    if (ZombieSbApEffControl* effects = z.zombieSbApEffControl.Get())
        effects->ActiveEffect(kSkillIce);
}

engine::GameObject* PlayerObject()
{
    const KSystem* system = KSystem::instance();
    return system && system->player ? system->player->gameObject() : nullptr;
}

bool PlayerForward(engine::Vector3& forward)
{
    const KSystem* system = KSystem::instance();
    // On false the output vector is left untouched, so the caller keeps its former direction.
    if (!system || !system->player)
        return false;
    forward = system->player->transform()->forward();
    return true;
}

bool LowPerformance()
{
    return engine::Device::Current().performanceLevel == engine::PerformanceLevel::Low;
}

float FixedStep()
{
    return engine::Time::fixedDeltaTime();
}

} // namespace kinds

namespace kinds {

bool PhysicsGate(ZombieBase& z)
{
    // The start is tried before the state test, since a successful start is what moves a waiting
    // zombie on.
    if (z.willStartAction)
        z.StartAction(z.zombieAppType, z.zombieStartPos, z.zombieRotateY);
    if (z.livingState == ZombieLivingState::ZOMBIE_DESPAWNED || z.livingState == ZombieLivingState::ZOMBIE_INIT_PENDING)
        return false;
    if (!z.IsInitialized()) {
        z.UpdateInit();
        return false;
    }
    return z.isStartedAction;
}

void MakeProtector(ZombieBase& z, bool autoRegen)
{
    // Armour 1000 with speed 200 gives 5. The division is skipped for a speed of 0.
    const float regen = z.speedRegenArmor > 0.0f ? static_cast<float>(z.armor) / z.speedRegenArmor : 0.0f;
    z.protector = std::make_unique<ZombieBase::Protector>(&z, static_cast<float>(z.armor), regen, autoRegen);
}

void FollowSpeed(engine::Animator* animator, const ZombieBase& z)
{
    if (animator)
        animator->speed = z.originalSpeed > 0.0f ? z.moveSpeed / z.originalSpeed : 1.0f;
}

void FrameStep(ZombieBase& z)
{
    if (z.livingState == ZombieLivingState::ZOMBIE_DESPAWNED || z.livingState == ZombieLivingState::ZOMBIE_INIT_PENDING)
        return;
    if (!z.IsInitialized() || !z.isStartedAction)
        return;
    // The qualified call is required: the kinds' FrameUpdate overrides call this function, so a
    // virtual call would recurse without end.
    z.ZombieBase::FrameUpdate();
    if (AnimationManager* m = z.animManager())
        m->FrameUpdate(engine::Time::deltaTime());
}

bool ArriveAtPlayer(ZombieWalkingBase& z)
{
    ZombieStateManager* manager = z.stateManager();
    if (!manager || manager->IsLock())
        return false;
    // Navigation stops before the state check, so the zombie halts even in a step where it may not
    // act yet.
    z.StopNavigation();
    if (!z.IsSafeToChangeState())
        return false;
    const float dt = FixedStep();
    z.UpdateNavigation(true, dt, false);
    z.RotateTowardsPlayer(dt, false);
    if (engine::Transform* proxy = z.explorer.Get())
        proxy->rotation(z.transform()->rotation());
    return true;
}

bool ProtectorBroke(const ZombieBase& z, int32_t& lastState)
{
    const ZombieBase::Protector* p = z.protector.get();
    // No protector counts as -1, so a missing armour never reads as broken. Only the change into
    // the broken state reports true.
    const int32_t now = p ? p->sm() : -1;
    const bool broke = now == ZombieBase::Protector::STATE_BROKEN && lastState != now;
    lastState = now;
    return broke;
}

void CameraBossDead()
{
    if (PlayerController* player = Player())
        player->CameraBossDead();
}

void PlaySound(int32_t effectId, float delay)
{
    if (SoundManager::IsInstanceValid())
        SoundManager::instance()->PlayAudio2D(KUtil::GetPathEffByID(effectId), delay);
}

void PlayCamAnim(int32_t posCamAnim)
{
    PlayerController* player = Player();
    if (CameraAnim* cam = player ? player->cameraAnim.Get() : nullptr)
        cam->PlayCamAnim(static_cast<CameraAnim::PosCamAnim>(posCamAnim));
}

void DespawnIfBlownApart(ZombieBase& z)
{
    // The ice flag is tested first, so a zombie with both flags leaves without the explosion
    // effect or the part sound.
    if (z.isDeadByIceExplosion) {
        z.Despawn(false);
    } else if (z.isDeadImmediate) {
        ZombieEffect::instance().PlayEffectExplosionZombie(z.posEffexplore);
        if (SoundManager::IsInstanceValid())
            SoundManager::instance()->ZombieExplosivePart(z.partDead);
        z.Despawn(false);
    }
}

} // namespace kinds
