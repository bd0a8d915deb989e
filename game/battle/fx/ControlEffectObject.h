#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "game/battle/fx/EffectID.h"
#include "game/core/ParticleEffects.h"
#include "game/core/SingletonMono.h"

// The player's gun kinds; only their numbers are read here (2 the shotgun, 10 the crossbow).
enum class GunType;

// On every shootable surface (walls, ground, metal): a shot that hit it gets the impact of the
// surface, the gun and the distance, turned out of the face that was hit, with the surface's
// impact sound. At most five impacts per surface are placed in a frame. One of these is also
// the scene singleton through which boss, servant and protective-gear effects are placed.
class ControlEffectObject : public SingletonMono<ControlEffectObject>
{
public:
    static constexpr int32_t kMaxImpactsPerFrame = 5;

    EffectType effectType = EffectType::Wall;
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Ref<ParticleEffects> particleEffects;
    int32_t curFrameCount = 0;
    int32_t numTrail = 0;
    float llong = 15.0f;
    int32_t k = 1000;

    // A shot of the gun hit this surface at the point, `shotLength` from the gun.
    void BeHit(const engine::Vector3& hitPoint, GunType gun, float shotLength);
    // The impact alone: no sound, no distance, no per-frame limit.
    void SimulateBeHit(const engine::Vector3& hitPoint, GunType gun);
    void HitProtectedZombie(engine::Transform* zombieRoot, const engine::Vector3& hitPoint);
    void BossTrollAttack(const engine::Vector3& point);
    void BossTrollPowAttack(const engine::Vector3& point);
    void TrollHowl(const engine::Vector3& point);
    void ZombieServantDead(const engine::Vector3& point);

    void PrepareEffect(engine::Transform* effect, const engine::Vector3& point);
    // Turns the effect out of the face of a box of that size its local position lies on.
    static void DirectionEff(engine::Transform* effect, const engine::Vector3& localPosition,
                             const engine::Vector3& boxSize, int32_t k);
    // Euler angles that turn the direction `from` ("z") to the face (empty: none).
    static engine::Vector3 GetTran(const std::string& from, const std::string& face);
    static bool CompareFloat(float a, float b, int32_t k);
    void LogNe() {}

    // The impact id of a hit on this surface; none for a surface of kind None.
    static std::optional<EffectID> ImpactId(EffectType surface, GunType gun, bool far);

    void OnFirstFrame() override;

private:
    static std::optional<engine::Vector3> PlayerPosition();
    // The ready emitter whose name the effect path ends with, among those the hit kind uses.
    EnvHitEff* EmitterFor(const std::string& path, bool simulate) const;
    void PlaceSingleton(const engine::Ref<EnvHitEff>& effect, const engine::Vector3& point, bool play);
};
