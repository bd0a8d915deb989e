/*
 * Shows a hit on a far metal wall as one counted burst from four particle systems, whose
 * references OnCreated passes through RebindToOwnTree.
 */
#include "game/battle/fx/Eff_BulletHitWall_Metal_Far.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/OwnTree.h"

SP_REGISTER_COMPONENT(Eff_BulletHitWall_Metal_Far, "Eff_BulletHitWall_Metal_Far",
                      engine::Field("sflash", &Eff_BulletHitWall_Metal_Far::sflash),
                      engine::Field("smoke", &Eff_BulletHitWall_Metal_Far::smoke),
                      engine::Field("spawm", &Eff_BulletHitWall_Metal_Far::spawm),
                      engine::Field("spawm_wall", &Eff_BulletHitWall_Metal_Far::spawm_wall));

void Eff_BulletHitWall_Metal_Far::OnCreated()
{
    RebindToOwnTree(sflash, *this);
    RebindToOwnTree(smoke, *this);
    RebindToOwnTree(spawm, *this);
    RebindToOwnTree(spawm_wall, *this);
}

// One hit asks for 13 particles, 1 + 4 + 7 + 1, and none of the systems is started on its own
// emission.
void Eff_BulletHitWall_Metal_Far::Emit()
{
    Burst(sflash, 1);
    Burst(smoke, 4);
    Burst(spawm, 7);
    Burst(spawm_wall, 1);
}
