/*
 * Registers KHole by name, with holeType as its one field.
 */
#include "game/battle/fx/KHole.h"

#include "engine/scene/ComponentRegistry.h"

SP_REGISTER_COMPONENT(KHole, "KHole", engine::Field("holeType", &KHole::holeType));
