#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/battle/fx/EnvHitEff.h"

// The battle scene's shared hit effects: one ready instance of each, set on the scene, which the
// hit code moves to where a bullet struck and tells to emit. A scene holds one set; a second
// one removes its own object.
class ParticleEffects : public engine::Component
{
public:
    engine::Ref<engine::Transform> effBulletTrail;
    engine::Ref<EnvHitEff> effBulletHitWall;
    engine::Ref<EnvHitEff> effBulletHitWall_Far;
    engine::Ref<EnvHitEff> effBulletHitWall_Metal_Far;
    engine::Ref<EnvHitEff> effBulletHitWall_01;
    engine::Ref<EnvHitEff> effBulletHitWall_02;
    engine::Ref<EnvHitEff> effBulletHitGround_01;
    engine::Ref<EnvHitEff> effBulletHitGround_02;
    engine::Ref<EnvHitEff> effBeShot_01;
    engine::Ref<EnvHitEff> effBeShot_02;
    engine::Ref<EnvHitEff> effBulletHitShield;
    engine::Ref<EnvHitEff> effBulletHitZombieProtected;
    engine::Ref<EnvHitEff> effBossTrollAttack;
    engine::Ref<EnvHitEff> effBossTrollPowAttack;
    engine::Ref<EnvHitEff> effZombieServantDead;
    engine::Ref<EnvHitEff> effTrollHowl;
    engine::Ref<EnvHitEff> effBeShot_Pumpkin_01;

    // The registered set; when none is registered, the first active one of the loaded scenes is
    // found and registered. nullptr when the scenes hold none.
    static ParticleEffects* instance();

    void OnCreated() override;
    void OnDestroyed() override;

private:
    static engine::Ref<ParticleEffects>& registered();
};
