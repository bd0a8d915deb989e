/*
 * Shows a blood hit through three particle systems: Emit adds a counted burst from each of them,
 * while Play starts bloodSplatPlacer and splashyBloodDrops on their own emission.
 */
#include "game/battle/fx/Eff_BeShot_02.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/OwnTree.h"

// The three burst counts are registered beside the systems, so Emit takes its amounts from the
// fields and not from constants.
SP_REGISTER_COMPONENT(Eff_BeShot_02, "Eff_BeShot_02",
                      engine::Field("bloodSplatPlacer", &Eff_BeShot_02::bloodSplatPlacer),
                      engine::Field("splashyBloodDrops", &Eff_BeShot_02::splashyBloodDrops),
                      engine::Field("splash", &Eff_BeShot_02::splash), engine::Field("bl01", &Eff_BeShot_02::bl01),
                      engine::Field("bl02", &Eff_BeShot_02::bl02), engine::Field("bl03", &Eff_BeShot_02::bl03));

void Eff_BeShot_02::OnCreated()
{
    RebindToOwnTree(bloodSplatPlacer, *this);
    RebindToOwnTree(splashyBloodDrops, *this);
    RebindToOwnTree(splash, *this);
}

void Eff_BeShot_02::Emit()
{
    Burst(bloodSplatPlacer, bl01);
    Burst(splashyBloodDrops, bl02);
    Burst(splash, bl03);
}

void Eff_BeShot_02::Play()
{
    Start(bloodSplatPlacer);
    Start(splashyBloodDrops);
}
