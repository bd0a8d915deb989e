#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/player/abilities/SkillTypes.h"

namespace engine {
class GameObject;
}
class FastCollider;
class PlayerController;
class SpAb;

// The fire ability's projectile: flies from the camera toward the nearest zombie capsule in the
// view cone (or the wall point in view), chasing a guide point and testing for hits on the way.
class ControlSkillBullet : public engine::Component
{
public:
    void FireSpAb(SpAb* spAb, PlayerController* playerController);
    void FindTarget();
    void OnUpdateParam1();
    void OnComplete1();

    void OnDestroyed() override;

    engine::Ref<engine::GameObject> bulletSkill;
    engine::Ref<PlayerController> playerController;
    SpAb* spAb = nullptr;
    engine::TweenPtr tweener2;
    engine::TweenPtr tweener3;
    static inline engine::Ref<engine::GameObject> goTemp;
    engine::Vector3 lastPos;
    int32_t fame = 0;
    engine::Ref<FastCollider> fastTarget;

private:
    void Finish();
};

// A lightning link stretched between two zombies for a while.
class EffectSkillOnLine : public engine::Component
{
public:
    void PlayEffect(engine::GameObject* goStart, engine::GameObject* goEnd, float timeAlive);
    void UpdatePos();
    void StopEffect();
    engine::Routine DesTroyMe(float timeAlive);

    void FrameUpdate() override;

    float distan = 1.0f;
    std::vector<engine::Ref<engine::GameObject>> listEff;
    engine::Ref<engine::GameObject> goNode1;
    engine::Ref<engine::GameObject> goNode2;
};

// The holder of the ability effects shown on one zombie body part.
class EffectSkillOnPart : public engine::Component
{
public:
    void PlayEffect(Skill_Type animSkill, float size);
    void StopEffect(Skill_Type animSkill);
    void StopEffect();

    void OnFirstFrame() override;

    std::map<Skill_Type, engine::Ref<engine::GameObject>> dicGOEff;
    bool isCanEffIce = false;
    bool started = false;
};
