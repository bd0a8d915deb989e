/*
 * Gives the impact effects their two shared ways to fire a particle system, both of which switch
 * it on through Activate first.
 */
#include "game/battle/fx/EnvHitEff.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/ParticleActivatonController.h"

SP_REGISTER_COMPONENT(EnvHitEff, "EnvHitEff");

// With a controller present, switching on is left to it; without one the object is simply set
// active, and nothing here switches it off again.
void EnvHitEff::Activate(engine::ParticleSystem& system)
{
    if (ParticleActivatonController* controller = ParticleActivatonController::instance())
        controller->Active(&system);
    else
        system.gameObject()->SetActive(true);
}

void EnvHitEff::Burst(const engine::Ref<engine::ParticleSystem>& system, int32_t count)
{
    if (engine::ParticleSystem* s = system.Get()) {
        Activate(*s);
        s->Emit(count);
    }
}

void EnvHitEff::Start(const engine::Ref<engine::ParticleSystem>& system)
{
    if (engine::ParticleSystem* s = system.Get()) {
        Activate(*s);
        s->Play();
    }
}
