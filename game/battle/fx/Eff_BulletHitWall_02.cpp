/*
 * Shows a wall hit as one counted burst from four particle systems, with OnCreated preparing the
 * references that Emit uses.
 */
#include "game/battle/fx/Eff_BulletHitWall_02.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/OwnTree.h"

SP_REGISTER_COMPONENT(Eff_BulletHitWall_02, "Eff_BulletHitWall_02",
                      engine::Field("sflash", &Eff_BulletHitWall_02::sflash),
                      engine::Field("smoke", &Eff_BulletHitWall_02::smoke),
                      engine::Field("spawn", &Eff_BulletHitWall_02::spawn),
                      engine::Field("spawn_wall", &Eff_BulletHitWall_02::spawn_wall));

void Eff_BulletHitWall_02::OnCreated()
{
    RebindToOwnTree(sflash, *this);
    RebindToOwnTree(smoke, *this);
    RebindToOwnTree(spawn, *this);
    RebindToOwnTree(spawn_wall, *this);
}

// One hit asks for 9 particles, 1 + 2 + 5 + 1. Each call adds that many again, so several pellets
// multiply the sum.
void Eff_BulletHitWall_02::Emit()
{
    Burst(sflash, 1);
    Burst(smoke, 2);
    Burst(spawn, 5);
    Burst(spawn_wall, 1);
}
