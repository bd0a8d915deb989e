#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {
class Animation;
}

// The named camera shakes and sways of the battle, on the camera-animation object (the parent
// rig of the battle camera): boss hits and death, a grenade, the player's loss, the troll's howl
// and attacks, the butcher's run.
class CameraAnim : public engine::Component
{
public:
    enum class PosCamAnim : int32_t
    {
        Center = 0,
        Left = 1,
        Right = 2,
        BossCenter = 3,
        BossLeft = 4,
        BossRight = 5,
        BossDead = 6,
        GrenadesExplosion = 7,
        PlayerLose = 8,
        mirlTest = 9,
        Venom = 10,
        TrollHowl = 11,
        TrollAttack = 12,
        TrollPowAttack = 13,
        ButcherRun = 14,
    };

    void OnCreated() override;

    void PlayCamAnim(PosCamAnim pos);
    void SetAnimationSpeed(float speed);
    bool isPlayingAnim() const;
    void SimulatePlayCamAnim();
    // The key of a request in nameAnim; empty for the requests that play nothing.
    static const char* KeyOf(PosCamAnim pos);
    // The animation component of the rig (added when missing).
    engine::Animation* animation() const;

    std::map<std::string, std::string> nameAnim;
    // Where the rig's clips are loaded from, by clip name, when it starts.
    std::string clipFolder = "Clips/Camera/";
};

// The sniper's last shot: while the bullet flies in slow motion the main camera drifts to and fro
// inside a box; when the bullet reaches the zombie the drift stops.
class CameraMoveLastShot : public engine::Component
{
public:
    enum class MoveState : int32_t
    {
        FollowCamera = 0,
        FollowZombie = 1,
    };

    void FrameUpdate() override;

    void SetupRange(float minx, float maxx, float miny, float maxy, float minz, float maxz);
    void SetupSpeed(float speedx, float speedy, float speedz, float accx, float accy, float accz);
    void StartMoving();
    void FollowZombie();
    void ChangeDirection();
    // The shake of the zombie phase: the camera around cameraPos until endShakeTime.
    void UpdateMovingFollowZombie();
    // Takes (or adds) the component on the camera object and starts the last shot's drift at the
    // game's time scale 0.05.
    static CameraMoveLastShot* StartLastShot(engine::GameObject* camera);

    float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f, minZ = 0.0f, maxZ = 0.0f;
    float speedX = 0.0f, speedY = 0.0f, speedZ = 0.0f;
    int32_t directX = 1, directY = 1, directZ = 1;
    float accelerateX = 0.0f, accelerateY = 0.0f, accelerateZ = 0.0f;
    float curSpeedX = 0.0f, curSpeedY = 0.0f, curSpeedZ = 0.0f;
    bool isSpeedUpX = true, isSpeedUpY = true, isSpeedUpZ = true;
    engine::Vector3 cameraPos;
    float shakeRadius = 20.0f;
    float shakeTime = 0.25f;
    float deltaTimeShake = 0.01f;
    float endShakeTime = 0.0f;
    float timeWaitShake = 0.0f;
    MoveState followstate = MoveState::FollowCamera;
};
