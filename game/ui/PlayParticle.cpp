/*
 * Starts one endless routine on the first frame; each round draws a new random wait and sleeps
 * before counting, so even the first replay comes after a wait.
 */
#include "game/ui/PlayParticle.h"

#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"

void PlayParticle::OnFirstFrame()
{
    StartRoutine(Loop());
}

engine::Routine PlayParticle::Loop()
{
    while (true) {
        lastWait = engine::Random::Range(delayFrom, delayTo);
        co_await engine::WaitSeconds(lastWait);
        ++replays; // stop and play the effect again from its start
    }
}

SP_REGISTER_COMPONENT(PlayParticle, "PlayParticle", engine::Field("delayFrom", &PlayParticle::delayFrom),
                      engine::Field("delayTo", &PlayParticle::delayTo));
