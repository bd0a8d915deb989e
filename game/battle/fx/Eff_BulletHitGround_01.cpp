/*
 * Adds the whole ground-hit effect in one call: Emit asks ten particle systems for fixed numbers
 * of particles, after OnCreated has passed each reference through RebindToOwnTree. A further
 * system needs an entry in the registration, in OnCreated and in Emit.
 */
#include "game/battle/fx/Eff_BulletHitGround_01.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/OwnTree.h"

SP_REGISTER_COMPONENT(
    Eff_BulletHitGround_01, "Eff_BulletHitGround_01", engine::Field("bulletHole", &Eff_BulletHitGround_01::bulletHole),
    engine::Field("sflash", &Eff_BulletHitGround_01::sflash), engine::Field("smoke", &Eff_BulletHitGround_01::smoke),
    engine::Field("smoke1", &Eff_BulletHitGround_01::smoke1), engine::Field("smoke2", &Eff_BulletHitGround_01::smoke2),
    engine::Field("smoke3", &Eff_BulletHitGround_01::smoke3),
    engine::Field("smoke_v", &Eff_BulletHitGround_01::smoke_v), engine::Field("spawn", &Eff_BulletHitGround_01::spawn),
    engine::Field("spawn_b", &Eff_BulletHitGround_01::spawn_b),
    engine::Field("spawn_b2", &Eff_BulletHitGround_01::spawn_b2));

void Eff_BulletHitGround_01::OnCreated()
{
    RebindToOwnTree(bulletHole, *this);
    RebindToOwnTree(sflash, *this);
    RebindToOwnTree(smoke, *this);
    RebindToOwnTree(smoke1, *this);
    RebindToOwnTree(smoke2, *this);
    RebindToOwnTree(smoke3, *this);
    RebindToOwnTree(smoke_v, *this);
    RebindToOwnTree(spawn, *this);
    RebindToOwnTree(spawn_b, *this);
    RebindToOwnTree(spawn_b2, *this);
}

// With all ten systems present one hit asks for 33 particles: 1 hole, 2 of sflash, 15 from the
// five smoke systems and 15 from the three spawn systems. A second hit adds another 33 to those
// still alive.
void Eff_BulletHitGround_01::Emit()
{
    Burst(bulletHole, 1);
    Burst(sflash, 2);
    Burst(smoke, 3);
    Burst(smoke1, 3);
    Burst(smoke2, 3);
    Burst(smoke3, 3);
    Burst(smoke_v, 3);
    Burst(spawn, 5);
    Burst(spawn_b, 5);
    Burst(spawn_b2, 5);
}
