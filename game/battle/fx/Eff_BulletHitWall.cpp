/*
 * Shows a wall hit that mixes both ways of emitting: four systems burst a fixed count, and the
 * smoke runs on its own emission.
 */
#include "game/battle/fx/Eff_BulletHitWall.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/OwnTree.h"

SP_REGISTER_COMPONENT(Eff_BulletHitWall, "Eff_BulletHitWall",
                      engine::Field("bulletHole", &Eff_BulletHitWall::bulletHole),
                      engine::Field("sflash", &Eff_BulletHitWall::sflash),
                      engine::Field("smoke", &Eff_BulletHitWall::smoke),
                      engine::Field("spawn", &Eff_BulletHitWall::spawn),
                      engine::Field("spawn_b", &Eff_BulletHitWall::spawn_b));

void Eff_BulletHitWall::OnCreated()
{
    RebindToOwnTree(bulletHole, *this);
    RebindToOwnTree(sflash, *this);
    RebindToOwnTree(smoke, *this);
    RebindToOwnTree(spawn, *this);
    RebindToOwnTree(spawn_b, *this);
}

// The bursts add up to 10 particles per hit, 1 + 1 + 5 + 3; smoke comes on top, in the amount its
// own system is set to.
void Eff_BulletHitWall::Emit()
{
    Burst(bulletHole, 1);
    Burst(sflash, 1);
    Start(smoke);
    Burst(spawn, 5);
    Burst(spawn_b, 3);
}
