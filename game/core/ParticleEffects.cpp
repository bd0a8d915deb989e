/*
 * Gives access to the scene's one set of hit effects through a shared registration. A set
 * registers itself in OnCreated, or earlier if instance() finds it first, and OnDestroyed clears
 * the entry again. Any further set destroys its own object.
 */
#include "game/core/ParticleEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"

SP_REGISTER_COMPONENT(ParticleEffects, "ParticleEffects",
                      engine::Field("effBulletTrail", &ParticleEffects::effBulletTrail),
                      engine::Field("effBulletHitWall", &ParticleEffects::effBulletHitWall),
                      engine::Field("effBulletHitWall_Far", &ParticleEffects::effBulletHitWall_Far),
                      engine::Field("effBulletHitWall_Metal_Far", &ParticleEffects::effBulletHitWall_Metal_Far),
                      engine::Field("effBulletHitWall_01", &ParticleEffects::effBulletHitWall_01),
                      engine::Field("effBulletHitWall_02", &ParticleEffects::effBulletHitWall_02),
                      engine::Field("effBulletHitGround_01", &ParticleEffects::effBulletHitGround_01),
                      engine::Field("effBulletHitGround_02", &ParticleEffects::effBulletHitGround_02),
                      engine::Field("effBeShot_01", &ParticleEffects::effBeShot_01),
                      engine::Field("effBeShot_02", &ParticleEffects::effBeShot_02),
                      engine::Field("effBulletHitShield", &ParticleEffects::effBulletHitShield),
                      engine::Field("effBulletHitZombieProtected", &ParticleEffects::effBulletHitZombieProtected),
                      engine::Field("effBossTrollAttack", &ParticleEffects::effBossTrollAttack),
                      engine::Field("effBossTrollPowAttack", &ParticleEffects::effBossTrollPowAttack),
                      engine::Field("effZombieServantDead", &ParticleEffects::effZombieServantDead),
                      engine::Field("effTrollHowl", &ParticleEffects::effTrollHowl),
                      engine::Field("effBeShot_Pumpkin_01", &ParticleEffects::effBeShot_Pumpkin_01));

engine::Ref<ParticleEffects>& ParticleEffects::registered()
{
    // A function-local static is built on first use, so the registration does not depend on the
    // initialisation order of other files.
    static engine::Ref<ParticleEffects> ref;
    return ref;
}

ParticleEffects* ParticleEffects::instance()
{
    if (ParticleEffects* current = registered().Get())
        return current;
    ParticleEffects* found = engine::FindObjectOfType<ParticleEffects>(false);
    // A failed search is not remembered, so the next call searches the scenes again.
    if (found)
        registered() = engine::Ref<ParticleEffects>(found);
    return found;
}

void ParticleEffects::OnCreated()
{
    if (!registered()) {
        registered() = engine::Ref<ParticleEffects>(this);
        return;
    }
    // The registered set can already be this one, when instance() found it before its OnCreated
    // ran; it must not destroy itself then. Otherwise the whole object goes, not just this
    // component.
    if (registered().Get() != this)
        Destroy(gameObject());
}

void ParticleEffects::OnDestroyed()
{
    // A surplus set also passes through here when it is destroyed. Without this test it would
    // clear the registration of the set that stays.
    if (registered().Get() == this)
        registered() = engine::Ref<ParticleEffects>();
}
