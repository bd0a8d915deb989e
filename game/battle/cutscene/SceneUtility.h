#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/scene/Fields.h"
#include "game/battle/ShowHPType.h"
#include "game/enemies/PosShowHP.h"

// The grid of the player's stand points of a scene (on the object "PositionCharaterStand").
class PointStandOnScene : public engine::Component
{
public:
    void OnFirstFrame() override;
    engine::Vector3 GetPosStandByIndex(int32_t line, int32_t colum) const;
    void Replay();

    std::vector<std::vector<engine::Ref<engine::Transform>>> gridPointStand;
    std::vector<engine::Ref<engine::Transform>> arrPointStand;
    engine::Ref<engine::Transform> pointStandDefault;
    int32_t maxLine = 3;
    int32_t maxColum = 3;
    int32_t defaultLine = 1;
    int32_t defaultColum = 1;
};

// A trigger zone that lifts the zombies inside it to a height.
class MapHieghtController : public engine::Component
{
public:
    void OnContactEnter(engine::Collider& other) override;
    void OnContactStay(engine::Collider& other) override;
    void OnContactExit(engine::Collider& other) override;

    float heightPlus = 0.0f;
    float t = 0.0f;
};

// Hides its object when the battle starts the player at one of the listed positions.
class CustomByPlayerPos : public engine::Component
{
public:
    void OnFirstFrame() override { Aplly(); }
    void FrameUpdate() override;
    void Aplly();

    std::vector<int32_t> DeactivePos;
    bool isApply = false;
};

// Plays its animation at a set speed, optionally hiding and replaying it for ever.
class speedController : public engine::Component
{
public:
    void OnFirstFrame() override;
    engine::Routine HideObject(float seconds);
    engine::Routine DelayPlay();

    float AnimSpeed = 0.5f;
    bool IsLoop = false;
    float percentStart = 0.0f;
    bool IsRandomStart = false;
    bool IsScale = false;
    float ScaleX = 1.0f;
    float ScaleY = 1.0f;
    float ScaleZ = 1.0f;
    bool isDelay = false;
    float timeDelay = 0.0f;
    engine::Ref<engine::GameObject> objReference;

private:
    // Plays the clip as the start does; answers the play length L.
    float PlayClip();
    float SpeedDivisor() const { return AnimSpeed > 0.0f ? AnimSpeed : 1.0f; }
};

// Spawns an effect under itself after a delay.
class playEF : public engine::Component
{
public:
    void OnFirstFrame() override;
    engine::Routine playEffect();

    engine::TemplateRef Effect;
    float DelayPlay = 0.0f;
    bool RandomPlay = false;
    float RandomFrom = 0.0f;
    float RandlomTo = 0.0f;
};

// Bobs its object up and down.
class YAnimator : public engine::Component
{
public:
    void OnFirstFrame() override;
    void FrameUpdate() override;

    float passedTime = 0.0f;
    float yOffset = 0.0f;
    float speed = 0.0f;
    engine::Vector3 normalPosition;
};

// Spins its object, one way or the other.
class MyRotation : public engine::Component
{
public:
    void OnFirstFrame() override;
    void FrameUpdate() override;

    engine::Vector3 rot;
};

// Keeps its object on a target's position.
class FollowTarget : public engine::Component
{
public:
    void PhysicsUpdate() override;

    engine::Ref<engine::Transform> Target;
};
