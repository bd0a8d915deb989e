/*
 * Shows a wall hit without a bullet hole, as one counted burst from four particle systems that
 * OnCreated prepares.
 */
#include "game/battle/fx/Eff_BulletHitWall_01.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/OwnTree.h"

SP_REGISTER_COMPONENT(Eff_BulletHitWall_01, "Eff_BulletHitWall_01",
                      engine::Field("sflash", &Eff_BulletHitWall_01::sflash),
                      engine::Field("smoke", &Eff_BulletHitWall_01::smoke),
                      engine::Field("spawn", &Eff_BulletHitWall_01::spawn),
                      engine::Field("spawn_b", &Eff_BulletHitWall_01::spawn_b));

void Eff_BulletHitWall_01::OnCreated()
{
    RebindToOwnTree(sflash, *this);
    RebindToOwnTree(smoke, *this);
    RebindToOwnTree(spawn, *this);
    RebindToOwnTree(spawn_b, *this);
}

// One hit asks for 13 particles, 1 + 2 + 5 + 5, and nothing is left running on its own emission.
void Eff_BulletHitWall_01::Emit()
{
    Burst(sflash, 1);
    Burst(smoke, 2);
    Burst(spawn, 5);
    Burst(spawn_b, 5);
}
