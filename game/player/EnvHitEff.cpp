/*
 * Registers the burst base class by name, with no fields.
 */
#include "game/player/EnvHitEff.h"

#include "engine/scene/ComponentRegistry.h"

SP_REGISTER_COMPONENT(EnvHitEff, "EnvHitEff");
