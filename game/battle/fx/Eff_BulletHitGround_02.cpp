/*
 * Shows a ground hit in which only the hole is a counted burst; the smoke and spawn systems are
 * started and run on their own emission.
 */
#include "game/battle/fx/Eff_BulletHitGround_02.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/OwnTree.h"

SP_REGISTER_COMPONENT(Eff_BulletHitGround_02, "Eff_BulletHitGround_02",
                      engine::Field("bulletHole", &Eff_BulletHitGround_02::bulletHole),
                      engine::Field("smoke", &Eff_BulletHitGround_02::smoke),
                      engine::Field("smoke1", &Eff_BulletHitGround_02::smoke1),
                      engine::Field("smoke2", &Eff_BulletHitGround_02::smoke2),
                      engine::Field("spawn", &Eff_BulletHitGround_02::spawn));

void Eff_BulletHitGround_02::OnCreated()
{
    RebindToOwnTree(bulletHole, *this);
    RebindToOwnTree(smoke, *this);
    RebindToOwnTree(smoke1, *this);
    RebindToOwnTree(smoke2, *this);
    RebindToOwnTree(spawn, *this);
}

void Eff_BulletHitGround_02::Emit()
{
    // The hole gets exactly one particle per hit. The four systems below take no count, so their
    // amount is set in the particle systems themselves.
    Burst(bulletHole, 1);
    Start(smoke);
    Start(smoke1);
    Start(smoke2);
    Start(spawn);
}
