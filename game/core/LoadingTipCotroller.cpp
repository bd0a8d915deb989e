/*
 * Registers the loading-tip component, with its two lists of objects, under its class name.
 */
#include "game/core/LoadingTipCotroller.h"

#include "engine/scene/ComponentRegistry.h"

SP_REGISTER_COMPONENT(LoadingTipCotroller, "LoadingTipCotroller", engine::Field("tip", &LoadingTipCotroller::tip),
                      engine::Field("tip_CNS", &LoadingTipCotroller::tip_CNS));
