/*
 * Places impact effects on surfaces and plays their sound. A hit goes through ImpactId, which
 * picks an id by surface, gun and distance, and then through the id's path to EmitterFor, which
 * looks for a ready emitter; failing that, a copy is spawned from the pool. PrepareEffect moves
 * whichever was found to the point and has DirectionEff turn it by the box face it lies on. The
 * ready emitters are shared and moved again for each hit, so one must be placed before it emits.
 * The boss and zombie effects use the same placing step with emitters named directly.
 */
#include "game/battle/fx/ControlEffectObject.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/SoundManager.h"
#include "game/core/KUtil.h"
#include "game/player/PlayerController.h"

SP_REGISTER_COMPONENT(ControlEffectObject, "ControlEffectObject",
                      engine::Field("effectType", &ControlEffectObject::effectType),
                      engine::Field("llong", &ControlEffectObject::llong), engine::Field("k", &ControlEffectObject::k));

namespace {

constexpr int32_t kShotGun = 2;
constexpr int32_t kCrossbow = 10;

bool EndsWith(const std::string& text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A coordinate lies on a face when it is closer to it than 1/k.
bool OnFace(float coordinate, float face, int32_t k)
{
    // The cast cuts towards zero, so both sides of the face count: with k at 1000, offsets of
    // 0.0009 and -0.0009 become 0.9 and -0.9 and give 0, while 0.002 gives 2. A larger k makes the
    // test stricter.
    return static_cast<int64_t>((coordinate - face) * static_cast<float>(k)) == 0;
}

} // namespace

std::optional<engine::Vector3> ControlEffectObject::PlayerPosition()
{
    if (PlayerController* player = engine::FindObjectOfType<PlayerController>(false))
        return player->transform()->position();
    return std::nullopt;
}

void ControlEffectObject::OnFirstFrame()
{
    boxCollider = GetComponent<engine::BoxCollider>();
    // The other methods fall back to ParticleEffects::instance() when this is empty, so they can
    // be called before the first frame.
    particleEffects = ParticleEffects::instance();
}

std::optional<EffectID> ControlEffectObject::ImpactId(EffectType surface, GunType gun, bool far)
{
    const bool shotgun = static_cast<int32_t>(gun) == kShotGun;
    switch (surface) {
    case EffectType::Iron:
        return shotgun ? (far ? EffectID::SGBulletFreeHitMetalFar : EffectID::ShotGunHitIron)
                       : (far ? EffectID::BulletFreeHitMetalFar : EffectID::GunHitIron);
    case EffectType::Ground:
        return shotgun ? (far ? EffectID::SGBulletFreeHitGroundFar : EffectID::ShotGunHitGround)
                       : (far ? EffectID::BulletFreeHitGroundFar : EffectID::GunHitGround);
    case EffectType::Wall:
        return shotgun ? (far ? EffectID::SGBulletFreeHitWallFar : EffectID::ShotGunHitWall)
                       : (far ? EffectID::BulletFreeHitWallFar : EffectID::GunHitWall);
    case EffectType::None:
        break;
    }
    // With no id, BeHit still goes on to the surface sound, while SimulateBeHit stops.
    return std::nullopt;
}

EnvHitEff* ControlEffectObject::EmitterFor(const std::string& path, bool simulate) const
{
    const ParticleEffects* set = particleEffects.Get();
    if (!set)
        set = ParticleEffects::instance();
    if (!set)
        return nullptr;
    // Tested in this order: the longer wall names first, so "_01" and "_02" are not taken for the
    // plain wall.
    const std::pair<std::string_view, const engine::Ref<EnvHitEff>*> shot[] = {
        {"BulletHitWall_02", &set->effBulletHitWall_02},
        {"BulletHitWall_01", &set->effBulletHitWall_01},
        {"BulletHitWall", &set->effBulletHitWall},
        {"BulletHitWall_Far", &set->effBulletHitWall_Far},
        {"Eff_BulletHitWall_Metal_Far", &set->effBulletHitWall_Metal_Far},
        {"BulletHitGround_02", &set->effBulletHitGround_02},
        {"BulletHitGround_01", &set->effBulletHitGround_01},
    };
    // Far impacts are absent because SimulateBeHit passes `far` as false; the shield emitter is
    // listed only here.
    const std::pair<std::string_view, const engine::Ref<EnvHitEff>*> simulated[] = {
        {"BulletHitWall_02", &set->effBulletHitWall_02},     {"BulletHitWall_01", &set->effBulletHitWall_01},
        {"BulletHitWall", &set->effBulletHitWall},           {"BulletHitGround_02", &set->effBulletHitGround_02},
        {"BulletHitGround_01", &set->effBulletHitGround_01}, {"BulletHitShield", &set->effBulletHitShield},
    };
    // Matching is by ending: a path ending in "BulletHitWall_02" does not end in "BulletHitWall",
    // so the variants stay apart. The first match decides even if its emitter is null, and the
    // caller then turns to the pool.
    auto find = [&path](const auto& list) -> EnvHitEff* {
        for (const auto& [suffix, emitter] : list) {
            if (EndsWith(path, suffix))
                return emitter->Get();
        }
        return nullptr;
    };
    return simulate ? find(simulated) : find(shot);
}

void ControlEffectObject::BeHit(const engine::Vector3& hitPoint, GunType gun, float shotLength)
{
    const int32_t frame = engine::Time::frameCount();
    if (frame != curFrameCount) {
        numTrail = 0;
        curFrameCount = frame;
    }
    // The counter goes up before the test, so hits one to five pass and the sixth in the same
    // frame returns here with neither impact nor sound. Crossbow hits use up the count too, though
    // they are dropped below.
    if (++numTrail > kMaxImpactsPerFrame)
        return;
    if (!boxCollider)
        boxCollider = GetComponent<engine::BoxCollider>();
    if (!boxCollider || static_cast<int32_t>(gun) == kCrossbow)
        return;

    // The far impact needs a length above llong: with llong at 15, a shot of exactly 15 is still
    // near.
    if (std::optional<EffectID> id = ImpactId(effectType, gun, shotLength > llong)) {
        const std::string path = KUtil::GetPathEffByID(static_cast<int32_t>(*id));
        // Pulled a little towards the player, so the burst stands in front of the surface.
        engine::Vector3 point = hitPoint;
        // A hit 10 units from the player is placed 9.75 units away; without a player the point
        // stays at the hit.
        if (std::optional<engine::Vector3> player = PlayerPosition())
            point = hitPoint - (hitPoint - *player).normalized() * 0.25f;
        if (EnvHitEff* emitter = EmitterFor(path, false)) {
            PrepareEffect(emitter->transform(), point);
            emitter->Emit();
        } else if (!path.empty()) {
            EffectPoolManager* effects = EffectPoolManager::instance();
            if (engine::GameObject* spawned = effects ? effects->SpawnEff(path) : nullptr)
                PrepareEffect(spawned->transform(), point);
        }
    }
    if (SoundManager* sound = SoundManager::instance())
        sound->BulletFreeHit(effectType);
}

void ControlEffectObject::SimulateBeHit(const engine::Vector3& hitPoint, GunType gun)
{
    // Fetched again on each call, where BeHit does so only when it is empty; PrepareEffect reads
    // the box size from it.
    boxCollider = GetComponent<engine::BoxCollider>();
    if (!boxCollider)
        return;
    std::optional<EffectID> id = ImpactId(effectType, gun, false);
    if (!id)
        return;
    const std::string path = KUtil::GetPathEffByID(static_cast<int32_t>(*id));
    if (EnvHitEff* emitter = EmitterFor(path, true)) {
        PrepareEffect(emitter->transform(), hitPoint);
        emitter->Emit();
    } else if (!path.empty()) {
        EffectPoolManager* effects = EffectPoolManager::instance();
        if (engine::GameObject* spawned = effects ? effects->SpawnEff(path) : nullptr)
            PrepareEffect(spawned->transform(), hitPoint);
    }
}

void ControlEffectObject::PrepareEffect(engine::Transform* effect, const engine::Vector3& point)
{
    if (!effect)
        return;
    engine::Transform* oldParent = effect->parent();
    // DirectionEff compares the local position with the box size and sets a local rotation, so the
    // effect must be a child of this surface while it is measured and turned. The old parent is
    // put back so the effect does not stay attached.
    effect->SetParent(transform(), true);
    effect->position(point);
    const engine::Vector3 size = boxCollider ? boxCollider->size() : engine::Vector3::zero();
    DirectionEff(effect, effect->localPosition(), size, k);
    effect->SetParent(oldParent, true);
}

void ControlEffectObject::DirectionEff(engine::Transform* effect, const engine::Vector3& p, const engine::Vector3& s,
                                       int32_t k)
{
    effect->localRotation(engine::Quaternion::identity());
    std::string face;
    // Faces lie half the size to either side of the local origin: for a box 1 deep, a point at z
    // -0.5 is on "-z". The z faces are tested first, then y, then x, so a point on an edge goes to
    // the earlier axis. A point on no face leaves the name empty and the rotation at identity.
    if (OnFace(p.z, -s.z / 2.0f, k))
        face = "-z";
    else if (OnFace(p.z, s.z / 2.0f, k))
        face = "z";
    else if (OnFace(p.y, -s.y / 2.0f, k))
        face = "-y";
    else if (OnFace(p.y, s.y / 2.0f, k))
        face = "y";
    else if (OnFace(p.x, -s.x / 2.0f, k))
        face = "-x";
    else if (OnFace(p.x, s.x / 2.0f, k))
        face = "x";
    // Effects face along their own z.
    const std::string dirEff = "z";
    effect->localRotation(engine::Quaternion::Euler(GetTran(dirEff, face)));
}

engine::Vector3 ControlEffectObject::GetTran(const std::string& from, const std::string& face)
{
    engine::Vector3 euler = engine::Vector3::zero();
    if (face.empty() || from.find(face) != std::string::npos || face.find(from) != std::string::npos)
        return euler;
    const std::string joined = from + face;
    // The turn is about the axis whose letter is missing from both names: "z" and "x" leave y,
    // giving 90 about y, while "z" and "-x" give 270. For "y" the missing letter is x and the
    // angle is -90, and for "-y" it is -270.
    const bool negative = joined.find('-') != std::string::npos;
    if (joined.find('x') == std::string::npos)
        euler.x = negative ? -270.0f : -90.0f;
    if (joined.find('y') == std::string::npos)
        euler.y = negative ? 270.0f : 90.0f;
    if (joined.find('z') == std::string::npos)
        euler.z = negative ? 270.0f : 90.0f;
    return euler;
}

bool ControlEffectObject::CompareFloat(float a, float b, int32_t k)
{
    return OnFace(a, b, k);
}

void ControlEffectObject::PlaceSingleton(const engine::Ref<EnvHitEff>& effect, const engine::Vector3& point, bool play)
{
    EnvHitEff* emitter = effect.Get();
    if (!emitter)
        return;
    PrepareEffect(emitter->transform(), point);
    if (play)
        emitter->Play();
    else
        emitter->Emit();
}

void ControlEffectObject::HitProtectedZombie(engine::Transform* zombieRoot, const engine::Vector3& hitPoint)
{
    ParticleEffects* set = particleEffects ? particleEffects.Get() : ParticleEffects::instance();
    EnvHitEff* emitter = set ? set->effBulletHitZombieProtected.Get() : nullptr;
    if (!emitter)
        return;
    PrepareEffect(emitter->transform(), hitPoint);
    // PrepareEffect ends by restoring the former parent, so attaching the emitter to the zombie
    // has to come after it. The emitter then stays under that zombie until it is given another
    // parent.
    if (zombieRoot)
        emitter->transform()->SetParent(zombieRoot, true);
    emitter->Emit();
}

void ControlEffectObject::BossTrollAttack(const engine::Vector3& point)
{
    if (ParticleEffects* set = particleEffects ? particleEffects.Get() : ParticleEffects::instance())
        PlaceSingleton(set->effBossTrollAttack, point, false);
}

void ControlEffectObject::BossTrollPowAttack(const engine::Vector3& point)
{
    if (ParticleEffects* set = particleEffects ? particleEffects.Get() : ParticleEffects::instance())
        PlaceSingleton(set->effBossTrollPowAttack, point, false);
}

void ControlEffectObject::TrollHowl(const engine::Vector3& point)
{
    // The howl is started with Play, where the boss attacks and the servant's death use Emit.
    if (ParticleEffects* set = particleEffects ? particleEffects.Get() : ParticleEffects::instance())
        PlaceSingleton(set->effTrollHowl, point, true);
}

void ControlEffectObject::ZombieServantDead(const engine::Vector3& point)
{
    if (ParticleEffects* set = particleEffects ? particleEffects.Get() : ParticleEffects::instance())
        PlaceSingleton(set->effZombieServantDead, point, false);
}
