/*
 * Plays the slow-motion last sniper shot: the bullet flies to its point, vanishes on arrival and
 * then turns to watch the zombie while backing away. The stage is a step number kept in Gameplay,
 * not here: 1 is flight, 2 and 3 are watching. Init prepares the shot but leaves the step alone,
 * so flight runs only while the step reads 1. Touching the zombie sets step 2, and a routine then
 * sets step 3 while it changes the global time scale.
 */
#include "game/player/abilities/SniperBullet.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/battle/Gameplay.h"
#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/player/PlayerController.h"
#include "engine/render/Camera.h"
#include "game/battle/cutscene/CameraAnim.h"

using engine::Vector3;

SP_REGISTER_COMPONENT(SniperBullet, "SniperBullet", engine::Field("Bullet", &SniperBullet::Bullet),
                      engine::Field("bulletRotateSpeed", &SniperBullet::bulletRotateSpeed),
                      engine::Field("bulletRotateAcc", &SniperBullet::bulletRotateAcc),
                      engine::Field("lifeTime", &SniperBullet::lifeTime), engine::Field("speed", &SniperBullet::speed),
                      engine::Field("accelerate", &SniperBullet::accelerate),
                      engine::Field("backSpeed", &SniperBullet::backSpeed),
                      engine::Field("timeDelayActionState2", &SniperBullet::timeDelayActionState2));

namespace {

Gameplay* Battle()
{
    return Gameplay::IsInstanceValid() ? Gameplay::instance() : engine::FindObjectOfType<Gameplay>(false);
}

// Without a battle the result is -1, which matches no stage, so the bullet stays idle.
int32_t Step()
{
    Gameplay* battle = Battle();
    return battle ? battle->playingLastShotSniperStep : -1;
}

void SetStep(int32_t step)
{
    if (Gameplay* battle = Battle())
        battle->playingLastShotSniperStep = step;
}

bool InBattleState()
{
    KSystem* system = KSystem::instance();
    // With no system to ask, the battle counts as running.
    return !system || system->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE;
}

} // namespace

void SniperBullet::Init(const Vector3& des, ZombieBase* z)
{
    zombie = z;
    if (engine::Transform* model = Bullet.Get())
        model->gameObject()->SetActive(true);
    fromPoint = transform()->position();
    toPoint = des;
    // Left unnormalised, so speeds are in whole paths per second: at speed 0.5 a target 100 units
    // away is approached at 50 units per second.
    direction = des - fromPoint;
    currentTime = lifeTime;
    // A zero vector has no direction to look along, so the old rotation is kept when start and
    // target coincide.
    if (direction.sqrMagnitude() > 0.0f)
        transform()->rotation(engine::Quaternion::LookRotation(direction));
    transform()->localScale(Vector3(1.0f, 1.0f, 1.0f));
    // This flag and both speeds are reset so the same bullet can be fired again.
    isTouchZombie = false;
    currentspeed = 0.0f;
    currentrotatespeed = 0.0f;
    if (!audioSource)
        audioSource = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
    KSystem* system = KSystem::instance();
    if (system && system->userData.isEnableSoundEffect)
        StartRoutine(PlaySoundEffectDelay(0.05f));
    StartRoutine(ChangeTimeScaleDelay(0.04f));
}

engine::Routine SniperBullet::PlaySoundEffectDelay(float delay)
{
    co_await engine::WaitSeconds(delay);
    if (engine::AudioSource* source = audioSource.Get())
        source->Play();
}

engine::Routine SniperBullet::ChangeTimeScaleDelay(float delay)
{
    co_await engine::WaitSeconds(delay);
    // Raises the time scale toward 0.15 during flight. The factor 0.15 * 20 is 3, so a frame of
    // 0.01 seconds lifts 0.05 to 0.08. Outside the battle state it waits without raising; leaving
    // step 1 ends it, so it does not compete with TimeScaleProcess.
    while (Step() == 1 && engine::Time::timeScale() < 0.15f) {
        if (InBattleState())
            engine::Time::timeScale(
                std::min(0.15f, engine::Time::timeScale() + engine::Time::deltaTime() * 0.15f * 20.0f));
        co_await engine::NextFrame();
    }
}

void SniperBullet::FrameUpdate()
{
    const float dt = engine::Time::deltaTime();
    const int32_t step = Step();
    if (step == 1)
        Flight(dt);
    else if (step == 2 || step == 3)
        Watch(dt);
}

void SniperBullet::Flight(float dt)
{
    const Vector3 here = transform()->position();
    Vector3 player = fromPoint;
    KSystem* system = KSystem::instance();
    if (PlayerController* p = system ? system->player.Get() : nullptr)
        player = p->transform()->position();
    // The second test catches a fast bullet that jumps past the one-unit zone within a frame. With
    // the target 50 units from the player, it fires once the bullet is more than 49 away. If there
    // is no player, distances are taken from the starting point.
    if ((here - toPoint).magnitude() < 1.0f || (here - player).magnitude() - (toPoint - player).magnitude() > -1.0f) {
        OnTouchZombie();
        return;
    }
    if (currentrotatespeed < bulletRotateSpeed)
        currentrotatespeed += bulletRotateAcc * dt;
    if (engine::Transform* model = Bullet.Get())
        model->Rotate(Vector3(0.0f, 0.0f, 1.0f), currentrotatespeed * dt, engine::Space::Self);
    // The limit is checked before adding, so the speed can end up to one step above it: with limit
    // 2 and a step of 0.5, 1.9 becomes 2.4 and then stays.
    if (currentspeed < speed)
        currentspeed += accelerate * dt;
    transform()->position(here + direction * currentspeed * dt);
}

void SniperBullet::Watch(float dt)
{
    // Holds the bullet still after the touch until the time set in OnTouchZombie.
    if (engine::Time::time() < timeActionState2)
        return;
    ZombieBase* z = zombie.Get();
    // A valid reference is not enough: a zombie flagged as despawned also stops the turning and
    // the backing away.
    if (!z || z->isDespawned)
        return;
    const Vector3 target = z->bodyPart ? z->bodyPart->transform()->position() : z->transform()->position();
    const Vector3 look = target - transform()->position();
    if (look.sqrMagnitude() > 0.0f)
        transform()->rotation(
            engine::Quaternion::Slerp(transform()->rotation(), engine::Quaternion::LookRotation(look), dt * 2.5f));
    // Backs away along the world's negative Z axis, whichever way the bullet faces.
    transform()->position(transform()->position() + Vector3(0.0f, 0.0f, -1.0f) * backSpeed * dt);
}

void SniperBullet::OnContactEnter(engine::Collider& other)
{
    if (other.gameObject()->tag() == "Zombie")
        OnTouchZombie();
}

void SniperBullet::OnTouchZombie()
{
    // Both the distance test in Flight and a physics contact can land here for the same shot; only
    // the first one counts.
    if (isTouchZombie)
        return;
    if (engine::AudioSource* source = audioSource.Get())
        source->Stop();
    isTouchZombie = true;
    // Hides just the model. The bullet's own object must stay active, as it still runs Watch and
    // the time scale routine.
    if (engine::Transform* model = Bullet.Get())
        model->gameObject()->SetActive(false);
    timeActionState2 = engine::Time::time() + timeDelayActionState2;
    if (engine::Camera* mainCamera = zombie ? engine::Camera::main() : nullptr)
        if (CameraMoveLastShot* move = mainCamera->gameObject()->GetComponent<CameraMoveLastShot>())
            move->FollowZombie();
    SetStep(2);
    StartRoutine(TimeScaleProcess());
}

// Gives 0.1 seconds at normal speed, then releases the zombies and slows to a quarter for a wait
// of 1.5 before returning to normal. The step stays at 3 afterwards, so Watch carries on.
engine::Routine SniperBullet::TimeScaleProcess()
{
    engine::Time::timeScale(1.0f);
    co_await engine::WaitSeconds(0.1f);
    SetStep(3);
    if (Gameplay* battle = Battle())
        battle->ResumeAllZombie();
    engine::Time::timeScale(0.25f);
    co_await engine::WaitSeconds(1.5f);
    engine::Time::timeScale(1.0f);
}
