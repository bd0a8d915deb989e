#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/AnimationCurve.h"
#include "game/battle/fx/EffectID.h"

enum class GunType;

// What a destroyed object sets off.
enum class eTypeDynamicObject : int32_t
{
    Gift = 0,
    FuelTank = 1,
    LiquidNitrogen = 2,
    EventObject = 3,
};

// How an object was started.
enum class eDynamicObject : int32_t
{
    Gift = 0,
    Environment = 1,
};

// An object that takes a number of hits and then goes away (the battle's fuel and nitrogen tanks
// and event objects): it grows in when started, stands (for a time limit when it has one), and
// on its last hit or at the end of its time hands itself to the battle's environment manager.
class ControlDynamicObject : public engine::Component
{
public:
    enum class eState : int32_t
    {
        New = 0,
        Created = 1,
        BeDestroy = 2,
        Destroying = 3,
        Destroy = 4,
        Destroyed = 5,
    };

    eTypeDynamicObject typeDynamicObject = eTypeDynamicObject::Gift;
    EffectType effectType = EffectType::Wall;
    std::string strCreateEffect;
    std::string strDestroyEffect;
    int32_t heath = 1;
    int32_t currentHeath = 0;
    eState currentState = eState::Destroyed;
    float timeScale = 0.5f;
    engine::AnimationCurve DienAnim;
    float timeAutoDestroy = 0.0f;
    bool autoDes = true;
    float t = 0.0f;
    engine::Vector3 lastLocalScale = engine::Vector3::one();
    eDynamicObject type = eDynamicObject::Gift;
    engine::Ref<engine::GameObject> goEffCreate;
    int32_t k = 1000;

    void Init(eDynamicObject kind);
    void BeHit(const engine::Vector3& hitPoint, GunType gun);
    bool Destroyed() const { return currentHeath < 1; }

    void OnCreated() override;
    void FrameUpdate() override;
};
