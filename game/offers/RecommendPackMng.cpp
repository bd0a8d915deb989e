#include "game/offers/RecommendPackMng.h"

#include "engine/scene/ComponentRegistry.h"

SP_REGISTER_COMPONENT(RecommendPackMng, "RecommendPackMng");
