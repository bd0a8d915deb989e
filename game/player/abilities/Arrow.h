#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/math/Vector.h"

namespace engine {
class BoxCollider;
class Collider;
class GameObject;
class LineRenderer;
class TrailRenderer;
class Transform;
} // namespace engine
class DirectionLine;

// The crossbow's flying arrow: it follows the aim line's arc one point a frame, hands each zombie
// it touches to the shot resolution, passes through zombies up to the gun's penetration limit and
// ends on anything else.
class Arrow : public engine::Component
{
public:
    void Init(const engine::Vector3& des, int32_t damage, bool isCrit, bool freezebyskin);
    static bool IsArrowEventMission();
    void AddKill() { ++kills; }

    // Leaves a spent arrow stuck at the hit point, under `parent` when one is given.
    static engine::GameObject* CreateArrowInEnv(engine::GameObject* arrow, engine::Collider* collider,
                                                const engine::Vector3& hitPoint, engine::Transform* parent,
                                                bool showEffect, const engine::Vector3& scale, bool isZombie);
    // Returns the stuck arrows under `root` (or everywhere without one) to the effect pool.
    static void RemoveAllArrowInEnv(engine::Transform* root, engine::Transform* parentPool);
    // Every component of the kind under the roots of the loaded world, inactive ones when asked.
    template <typename T> static std::vector<T*> FindObjectsOfTypeAll(bool includeInactive);

    void FrameUpdate() override;
    void OnContactEnter(engine::Collider& other) override;
    // What the arrow touched, with the point of the touch; public so the event missions' ray
    // casts and the tests reach it.
    void HandleHit(engine::Collider& collider, const engine::Vector3& hitPoint);

    engine::Vector3 fromPoint;
    engine::Vector3 toPoint;
    engine::Vector3 direction;
    float currentTime = 0.0f;
    float lifeTime = 3.0f;
    float speed = 0.0f;
    int32_t damage = 0;
    bool isCrit = false;
    engine::Ref<engine::TrailRenderer> trail;
    engine::Ref<engine::Transform> mark1;
    engine::Ref<engine::Transform> mark2;
    float length = 0.0f;
    int32_t hitcounter = 0;
    bool freezeBySkin = false;
    int32_t c = 0;
    std::vector<engine::Vector3> pos;
    engine::Ref<DirectionLine> directionLine;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::BoxCollider> boxCollider;
    int32_t kills = 0;

private:
    void End();
    bool ended_ = true;
};

// A spent arrow stuck in a zombie, a target or the scenery; it goes back to the effect pool when
// its life is over.
class ArrowInEnv : public engine::Component
{
public:
    void Init(bool showEffects, const engine::Vector3& scale);

    void OnFirstFrame() override;
    void FrameUpdate() override;

    float lifeTime = 5.0f;
    float tempLifeTime = 5.0f;
    float currentTime = 0.0f;
    engine::Ref<engine::GameObject> effects;

private:
    // The template's life is taken once, before the first Init uses it: a pooled stuck arrow is
    // initialised before its first frame, which must not cut that first life short.
    void CaptureLifeTime();
    bool lifeCaptured_ = false;
    bool initialised_ = false;
};

template <typename T> std::vector<T*> Arrow::FindObjectsOfTypeAll(bool includeInactive)
{
    std::vector<T*> found;
    if (engine::World* w = engine::World::Current())
        for (T* c : w->FindObjectsOfType<T>(includeInactive))
            found.push_back(c);
    return found;
}
