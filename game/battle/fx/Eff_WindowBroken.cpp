/*
 * Throws the pieces of a broken window from four particle systems, either as one counted burst
 * through Emit or by starting the systems' own emission through Play. Both work on the same four
 * references, which OnCreated prepares.
 */
#include "game/battle/fx/Eff_WindowBroken.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/OwnTree.h"

SP_REGISTER_COMPONENT(Eff_WindowBroken, "Eff_WindowBroken",
                      engine::Field("WindowBroken1", &Eff_WindowBroken::WindowBroken1),
                      engine::Field("WindowBroken2", &Eff_WindowBroken::WindowBroken2),
                      engine::Field("WindowBroken3", &Eff_WindowBroken::WindowBroken3),
                      engine::Field("WindowBroken4", &Eff_WindowBroken::WindowBroken4),
                      engine::Field("wb1", &Eff_WindowBroken::wb1), engine::Field("wb2", &Eff_WindowBroken::wb2),
                      engine::Field("wb3", &Eff_WindowBroken::wb3), engine::Field("wb4", &Eff_WindowBroken::wb4));

void Eff_WindowBroken::OnCreated()
{
    RebindToOwnTree(WindowBroken1, *this);
    RebindToOwnTree(WindowBroken2, *this);
    RebindToOwnTree(WindowBroken3, *this);
    RebindToOwnTree(WindowBroken4, *this);
}

// Each system is paired with the count of the same number. With the default counts of 1 a call
// asks for four particles in all.
void Eff_WindowBroken::Emit()
{
    Burst(WindowBroken1, wb1);
    Burst(WindowBroken2, wb2);
    Burst(WindowBroken3, wb3);
    Burst(WindowBroken4, wb4);
}

// The wb counts play no part here; the systems' own settings decide how much comes out.
void Eff_WindowBroken::Play()
{
    Start(WindowBroken1);
    Start(WindowBroken2);
    Start(WindowBroken3);
    Start(WindowBroken4);
}
