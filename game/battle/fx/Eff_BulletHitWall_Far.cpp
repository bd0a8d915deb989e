/*
 * Shows a far wall hit from six particle systems: five burst a fixed count, and the smoke is
 * started on its own emission. OnCreated passes all six references through RebindToOwnTree.
 */
#include "game/battle/fx/Eff_BulletHitWall_Far.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/OwnTree.h"

SP_REGISTER_COMPONENT(Eff_BulletHitWall_Far, "Eff_BulletHitWall_Far",
                      engine::Field("bulletHole", &Eff_BulletHitWall_Far::bulletHole),
                      engine::Field("sflash", &Eff_BulletHitWall_Far::sflash),
                      engine::Field("smoke", &Eff_BulletHitWall_Far::smoke),
                      engine::Field("spawm", &Eff_BulletHitWall_Far::spawm),
                      engine::Field("spawm_b", &Eff_BulletHitWall_Far::spawm_b),
                      engine::Field("spawm_c", &Eff_BulletHitWall_Far::spawm_c));

void Eff_BulletHitWall_Far::OnCreated()
{
    RebindToOwnTree(bulletHole, *this);
    RebindToOwnTree(sflash, *this);
    RebindToOwnTree(smoke, *this);
    RebindToOwnTree(spawm, *this);
    RebindToOwnTree(spawm_b, *this);
    RebindToOwnTree(spawm_c, *this);
}

// The bursts ask for 19 particles per hit, 1 + 1 + 5 + 5 + 7. The smoke is not in that sum, as its
// system decides its own amount.
void Eff_BulletHitWall_Far::Emit()
{
    Burst(bulletHole, 1);
    Burst(sflash, 1);
    Start(smoke);
    Burst(spawm, 5);
    Burst(spawm_b, 5);
    Burst(spawm_c, 7);
}
