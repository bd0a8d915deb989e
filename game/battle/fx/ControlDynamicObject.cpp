/*
 * Runs a destructible object as a state machine that Init starts and FrameUpdate advances by at
 * most one state per call. BeHit places a wall impact and counts health down. Running out of
 * health leads through BeDestroy and running out of time through Destroying; both meet in Destroy,
 * which spawns the closing effect and passes the object to KEnvironment. The field t is shared by
 * the states, counting up while New and down while Created. Init must come first: before it the
 * state is Destroyed and the type is one FrameUpdate ignores.
 */
#include "game/battle/fx/ControlDynamicObject.h"

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UIFieldCodecs.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/KEnvironment.h"
#include "game/battle/SoundManager.h"
#include "game/battle/fx/ControlEffectObject.h"
#include "game/battle/fx/EnvHitEff.h"
#include "game/core/KUtil.h"

SP_REGISTER_COMPONENT(ControlDynamicObject, "ControlDynamicObject",
                      engine::Field("typeDynamicObject", &ControlDynamicObject::typeDynamicObject),
                      engine::Field("effectType", &ControlDynamicObject::effectType),
                      engine::Field("strCreateEffect", &ControlDynamicObject::strCreateEffect),
                      engine::Field("strDestroyEffect", &ControlDynamicObject::strDestroyEffect),
                      engine::Field("heath", &ControlDynamicObject::heath),
                      engine::Field("timeScale", &ControlDynamicObject::timeScale),
                      engine::Field("DienAnim", &ControlDynamicObject::DienAnim),
                      engine::Field("timeAutoDestroy", &ControlDynamicObject::timeAutoDestroy),
                      engine::Field("k", &ControlDynamicObject::k));

namespace {

constexpr int32_t kShotGun = 2;
// An impact's particles live half a second; its copy goes back to the pool after a whole one.
constexpr float kPooledImpactSeconds = 1.0f;

engine::GameObject* SpawnAt(const std::string& path, const engine::Vector3& position)
{
    EffectPoolManager* effects = EffectPoolManager::instance();
    engine::GameObject* spawned = effects ? effects->SpawnEff(path) : nullptr;
    if (spawned)
        spawned->transform()->position(position);
    return spawned;
}

} // namespace

void ControlDynamicObject::OnCreated()
{
    lastLocalScale = transform()->localScale();
    currentState = eState::Destroyed;
    autoDes = true;
}

void ControlDynamicObject::Init(eDynamicObject kind)
{
    lastLocalScale = engine::Vector3::one();
    // The configured heath stays untouched and currentHeath is refilled from it, so Init can start
    // the object again.
    currentHeath = heath;
    currentState = eState::New;
    t = 0.001f;
    transform()->localScale(engine::Vector3(0.01f, 0.01f, 0.01f));
    autoDes = false;
    type = kind;
    if (!strCreateEffect.empty())
        goEffCreate = SpawnAt(strCreateEffect, transform()->position());
    if (!strDestroyEffect.empty()) {
        if (EffectPoolManager* effects = EffectPoolManager::instance())
            effects->InitEff(strDestroyEffect);
    }
}

void ControlDynamicObject::BeHit(const engine::Vector3& hitPoint, GunType gun)
{
    const EffectID id = static_cast<int32_t>(gun) == kShotGun ? EffectID::ShotGunHitWall : EffectID::GunHitWall;
    EffectPoolManager* effects = EffectPoolManager::instance();
    engine::GameObject* impact = effects ? effects->SpawnEff(KUtil::GetPathEffByID(static_cast<int32_t>(id))) : nullptr;
    if (impact) {
        engine::Transform* effect = impact->transform();
        engine::Transform* oldParent = effect->parent();
        // Being a child of this object for a moment gives the impact a local position in this
        // object's frame, which DirectionEff needs. The old parent is restored afterwards so the
        // impact does not stay attached.
        effect->SetParent(transform(), true);
        effect->position(hitPoint);
        // A zero box size puts the faces at the local origin: with k at 1000, a coordinate within
        // 0.001 of zero picks a face, and otherwise the impact takes this object's rotation.
        ControlEffectObject::DirectionEff(effect, effect->localPosition(), engine::Vector3::zero(), k);
        effect->SetParent(oldParent, true);
        // The wall impacts are emitters that the scene keeps and bursts, with no timer of their
        // own: a copy taken from the pool for this hit bursts once and goes back when its
        // particles are gone, or it would stay out of the pool, showing nothing, for good.
        if (EnvHitEff* emitter = impact->GetComponent<EnvHitEff>()) {
            emitter->Emit();
            // `effects` cannot be null here, because the impact came from it.
            effects->DeSpawnEffByTime(effect, kPooledImpactSeconds);
        }
    }
    --currentHeath;
    // Later hits still lower currentHeath, but only New and Created may move to BeDestroy, so
    // extra hits cannot restart the ending or divert a timeout that has already begun.
    if (currentHeath < 1 && (currentState == eState::New || currentState == eState::Created)) {
        currentState = eState::BeDestroy;
        t = timeScale;
    }
}

void ControlDynamicObject::FrameUpdate()
{
    if (type != eDynamicObject::Environment)
        return;
    switch (currentState) {
    case eState::New:
        t += engine::Time::deltaTime();
        transform()->localScale(lastLocalScale);
        // t starts at 0.001, so with timeScale 0.5 and frames of 1/60 second the 30th update
        // reaches about 0.501 and ends this state. t is then reloaded as the countdown for
        // Created.
        if (t >= timeScale) {
            currentState = eState::Created;
            t = timeAutoDestroy;
        }
        break;
    case eState::Created:
        // Zero means no time limit: the object stands until hits bring it down.
        if (timeAutoDestroy != 0.0f) {
            t -= engine::Time::deltaTime();
            if (t <= 0.0f) {
                currentState = eState::Destroying;
                t = timeScale;
                autoDes = true;
            }
        }
        break;
    case eState::BeDestroy:
        // An event object keeps its size and makes no sound here; other kinds shrink to almost
        // nothing one update before the hand-over.
        if (typeDynamicObject != eTypeDynamicObject::EventObject) {
            transform()->localScale(engine::Vector3(0.0001f, 0.0001f, 0.0001f));
            if (SoundManager* sound = SoundManager::instance())
                sound->PlayAudio2D(EffectID::Grenades_Explose);
        }
        currentState = eState::Destroy;
        break;
    case eState::Destroying:
        currentState = eState::Destroy;
        break;
    case eState::Destroy:
        if (!strDestroyEffect.empty())
            SpawnAt(strDestroyEffect, transform()->position());
        // The state changes before the hand-over, so later updates do not repeat it.
        currentState = eState::Destroyed;
        if (KEnvironment* environment = KEnvironment::instance())
            environment->DestroyEnvironment(gameObject(), typeDynamicObject);
        break;
    case eState::Destroyed:
        break;
    }
}
