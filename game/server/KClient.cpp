#include "game/server/KClient.h"

#include "engine/scene/ComponentRegistry.h"

SP_REGISTER_COMPONENT(KClient, "KClient");
