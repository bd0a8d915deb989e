/*
 * Shows a shield hit as one counted burst from four particle systems, whose references OnCreated
 * first passes through RebindToOwnTree.
 */
#include "game/battle/fx/Eff_BulletHitShield.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/OwnTree.h"

SP_REGISTER_COMPONENT(Eff_BulletHitShield, "Eff_BulletHitShield", engine::Field("sflash", &Eff_BulletHitShield::sflash),
                      engine::Field("smoke", &Eff_BulletHitShield::smoke),
                      engine::Field("spawm", &Eff_BulletHitShield::spawm),
                      engine::Field("spawm_b", &Eff_BulletHitShield::spawm_b));

void Eff_BulletHitShield::OnCreated()
{
    RebindToOwnTree(sflash, *this);
    RebindToOwnTree(smoke, *this);
    RebindToOwnTree(spawm, *this);
    RebindToOwnTree(spawm_b, *this);
}

// A full hit asks for 12 particles, 1 + 1 + 5 + 5; a missing system only lowers that sum.
void Eff_BulletHitShield::Emit()
{
    Burst(sflash, 1);
    Burst(smoke, 1);
    Burst(spawm, 5);
    Burst(spawm_b, 5);
}
