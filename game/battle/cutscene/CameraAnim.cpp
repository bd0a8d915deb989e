/*
 * Plays named camera clips on the rig and moves the camera by hand for the last shot. A clip
 * request goes from enum value to key, from key to clip name through nameAnim, and then to the
 * Animation component. The last shot is set up in one call, which needs its range before its
 * start; each frame then changes the speed, moves the camera and tests the bounds, axis by axis,
 * until the zombie phase begins.
 */
#include "game/battle/cutscene/CameraAnim.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/core/KSystem.h"

SP_REGISTER_COMPONENT(CameraAnim, "CameraAnim", engine::Field("clipFolder", &CameraAnim::clipFolder));
SP_REGISTER_COMPONENT(CameraMoveLastShot, "CameraMoveLastShot",
                      engine::Field("shakeRadius", &CameraMoveLastShot::shakeRadius),
                      engine::Field("shakeTime", &CameraMoveLastShot::shakeTime),
                      engine::Field("deltaTimeShake", &CameraMoveLastShot::deltaTimeShake));

namespace {
constexpr const char* kManyBulletClip = "Cam_Guns_ManyBullet_Loop_0001";
}

// --- CameraAnim

void CameraAnim::OnCreated()
{
    // Filled before the early return below, because PlayCamAnim and isPlayingAnim read this table
    // even when no clips are loaded here. The keys must match the strings in KeyOf exactly; a key
    // that is not found plays nothing.
    nameAnim = {
        {"RockyCenter", "Z_Boss_0001_Attack_ThowStone_0001"},
        {"RockyLeft", "Z_Boss_0001_Attack_LHand_0001"},
        {"RockyRight", "Z_Boss_0001_Attack_RHand_0001"},
        {"RockyDead", "Cam_Z_Boss_0001_Die_0001"},
        {"GrenadeExplose", "CamThrowGrenade_0001"},
        {"PlayerLose", "Cam_PlayerLose_0001"},
        {"MirlTest", kManyBulletClip},
        {"TrollHowl", "Cam_ZBoss02_Idle_0002"},
        {"TrollAttack", "Cam_ZBoss02_Attack_0002"},
        {"TrollPowAttack", "Cam_ZBoss02_Attack_0001"},
        {"ButcherRun", "Cam_XM1014_Shoot_0001"},
    };
    engine::Animation* anim = animation();
    if (!anim || clipFolder.empty())
        return;
    anim->playAutomatically = false;
    for (const auto& [key, clip] : nameAnim) {
        if (anim->GetClip(clip))
            continue;
        // The folder and clip name are joined as they are, so clipFolder must end in a slash:
        // "Clips/Camera/" gives "Clips/Camera/CamThrowGrenade_0001". The clip is added under its
        // bare name, the one Play and IsPlaying use. A clip that fails to load is skipped without
        // stopping the others.
        if (auto loaded = engine::AnimationClip::Load(clipFolder + clip))
            anim->AddClip(std::move(loaded), clip);
    }
}

// Although const, this may add a component to the object.
engine::Animation* CameraAnim::animation() const
{
    engine::Animation* anim = gameObject()->GetComponent<engine::Animation>();
    return anim ? anim : gameObject()->AddComponent<engine::Animation>();
}

const char* CameraAnim::KeyOf(PosCamAnim pos)
{
    switch (pos) {
    case PosCamAnim::BossCenter:
        return "RockyCenter";
    case PosCamAnim::BossLeft:
        return "RockyLeft";
    case PosCamAnim::BossRight:
        return "RockyRight";
    case PosCamAnim::BossDead:
        return "RockyDead";
    case PosCamAnim::GrenadesExplosion:
        return "GrenadeExplose";
    case PosCamAnim::PlayerLose:
        return "PlayerLose";
    case PosCamAnim::mirlTest:
        return "MirlTest";
    case PosCamAnim::TrollHowl:
        return "TrollHowl";
    case PosCamAnim::TrollAttack:
        return "TrollAttack";
    case PosCamAnim::TrollPowAttack:
        return "TrollPowAttack";
    case PosCamAnim::ButcherRun:
        return "ButcherRun";
    // These requests have no clip. They are listed instead of using a default, so a compiler can
    // warn when a new enum value is not handled.
    case PosCamAnim::Center:
    case PosCamAnim::Left:
    case PosCamAnim::Right:
    case PosCamAnim::Venom:
        break;
    }
    return "";
}

void CameraAnim::PlayCamAnim(PosCamAnim pos)
{
    // The HUD's camera-animation button turns every camera move off.
    if (KSystem* system = KSystem::instance(); system && !system->cameraAnim)
        return;
    engine::Animation* anim = animation();
    anim->wrapMode = engine::WrapMode::Default;
    const std::string key = KeyOf(pos);
    if (key.empty())
        return;
    if (auto it = nameAnim.find(key); it != nameAnim.end())
        anim->Play(it->second);
}

// Reaches only the states present at the time of the call, whether or not they are playing.
void CameraAnim::SetAnimationSpeed(float speed)
{
    for (engine::AnimationState* state : animation()->states())
        state->speed = speed;
}

bool CameraAnim::isPlayingAnim() const
{
    // Looks the component up directly instead of through animation(), so that asking does not add
    // one.
    const engine::Animation* anim = gameObject()->GetComponent<engine::Animation>();
    if (!anim)
        return false;
    for (const auto& [key, clip] : nameAnim)
        if (anim->IsPlaying(clip))
            return true;
    return false;
}

// Plays the same clip as the MirlTest key, but skips the cameraAnim switch that PlayCamAnim obeys.
void CameraAnim::SimulatePlayCamAnim()
{
    animation()->Play(kManyBulletClip);
}

// --- CameraMoveLastShot

CameraMoveLastShot* CameraMoveLastShot::StartLastShot(engine::GameObject* camera)
{
    // Without a camera nothing starts, and the time scale is left alone too.
    if (!camera)
        return nullptr;
    CameraMoveLastShot* move = camera->GetComponent<CameraMoveLastShot>();
    if (!move)
        move = camera->AddComponent<CameraMoveLastShot>();
    // The component may be left from an earlier shot and disabled, so it is enabled and given its
    // full setup again.
    move->enabled(true);
    move->SetupRange(-20.0f, 20.0f, -5.0f, 10.0f, -225.0f, -175.0f);
    move->SetupSpeed(250.0f, 100.0f, 1500.0f, 750.0f, 600.0f, 10000.0f);
    move->StartMoving();
    // The time scale is global: it slows the whole game and stays at 0.05 until other code sets
    // it.
    engine::Time::timeScale(0.05f);
    return move;
}

void CameraMoveLastShot::SetupRange(float minx, float maxx, float miny, float maxy, float minz, float maxz)
{
    minX = minx;
    maxX = maxx;
    minY = miny;
    maxY = maxy;
    minZ = minz;
    maxZ = maxz;
}

void CameraMoveLastShot::SetupSpeed(float speedx, float speedy, float speedz, float accx, float accy, float accz)
{
    speedX = speedx;
    speedY = speedy;
    speedZ = speedz;
    accelerateX = accx;
    accelerateY = accy;
    accelerateZ = accz;
}

void CameraMoveLastShot::StartMoving()
{
    followstate = MoveState::FollowCamera;
    ChangeDirection();
}

// Starts each axis from rest, heading for the far half of its range. With z from -225 to -175 the
// middle is -200, so a camera at -190 gets -1 and one at -210 gets 1; exactly in the middle also
// gives 1. The bounds must therefore be set before this runs.
void CameraMoveLastShot::ChangeDirection()
{
    const engine::Vector3 local = transform()->localPosition();
    directX = local.x > (minX + maxX) / 2.0f ? -1 : 1;
    directY = local.y > (minY + maxY) / 2.0f ? -1 : 1;
    directZ = local.z > (minZ + maxZ) / 2.0f ? -1 : 1;
    curSpeedX = curSpeedY = curSpeedZ = 0.0f;
    isSpeedUpX = isSpeedUpY = isSpeedUpZ = true;
}

void CameraMoveLastShot::FollowZombie()
{
    followstate = MoveState::FollowZombie;
    // The shake offsets are taken from this saved position, so they do not add up and carry the
    // camera away.
    cameraPos = transform()->localPosition();
    timeWaitShake = 0.0f;
    endShakeTime = engine::Time::time() + shakeTime;
}

namespace {

// One axis of the drift: speeds up to its top speed, and once past a bound slows down, turns round
// and speeds up again.
void StepAxis(float dt, float top, float accelerate, float& speed, int32_t& direct, bool& speedUp)
{
    if (speedUp) {
        if (speed < top)
            speed += dt * accelerate;
        return;
    }
    if (speed > 0.0f)
        speed -= dt * accelerate;
    if (speed <= 0.0f) {
        direct = -direct;
        speedUp = true;
    }
}

// Only the bound ahead counts. A camera at x 23 with a maximum of 20 brakes while heading right,
// but once turned to -1 it may speed up again although it is still outside. The bounds are where
// braking starts, not hard limits: from rest at x 0 with acceleration 600, the speed is about 155
// at x 20, and stopping takes roughly another 20 units.
void CheckBound(float value, float min, float max, int32_t direct, bool& speedUp)
{
    if ((direct > 0 && value > max) || (direct < 0 && value < min))
        speedUp = false;
}

} // namespace

void CameraMoveLastShot::FrameUpdate()
{
    // The zombie phase keeps the camera where the drift left it; its shake step is not run.
    if (followstate != MoveState::FollowCamera)
        return;
    const float dt = engine::Time::deltaTime();
    StepAxis(dt, speedX, accelerateX, curSpeedX, directX, isSpeedUpX);
    StepAxis(dt, speedY, accelerateY, curSpeedY, directY, isSpeedUpY);
    StepAxis(dt, speedZ, accelerateZ, curSpeedZ, directZ, isSpeedUpZ);
    engine::Vector3 local = transform()->localPosition();
    local.x += curSpeedX * static_cast<float>(directX) * dt;
    local.y += curSpeedY * static_cast<float>(directY) * dt;
    local.z += curSpeedZ * static_cast<float>(directZ) * dt;
    transform()->localPosition(local);
    // Tested after the move, so a bound crossed in this frame starts the braking in the next one.
    CheckBound(local.x, minX, maxX, directX, isSpeedUpX);
    CheckBound(local.y, minY, maxY, directY, isSpeedUpY);
    CheckBound(local.z, minZ, maxZ, directZ, isSpeedUpZ);
}

void CameraMoveLastShot::UpdateMovingFollowZombie()
{
    if (engine::Time::time() >= endShakeTime)
        return;
    // FollowZombie sets this wait to zero, so the first call shakes at once; later ones move the
    // camera only after deltaTimeShake has run out.
    timeWaitShake -= engine::Time::deltaTime();
    if (timeWaitShake > 0.0f)
        return;
    timeWaitShake = deltaTimeShake;
    transform()->localPosition(cameraPos + engine::Random::insideUnitSphere() * shakeRadius);
}
