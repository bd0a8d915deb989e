/*
 * Registers the marker components by name, so that scenes and templates can carry them; those with
 * settings also list their fields.
 */
#include "game/core/SceneMarkers.h"

#include "engine/scene/ComponentRegistry.h"

// lastBounds is not listed, so it is not among the registered fields. The quoted names are
// separate from the members: renaming a member does not change them.
SP_REGISTER_COMPONENT(DynamicOBRandom, "DynamicOBRandom", engine::Field("preFlix", &DynamicOBRandom::preFlix),
                      engine::Field("path", &DynamicOBRandom::path), engine::Field("count", &DynamicOBRandom::count));

SP_REGISTER_COMPONENT(AutoCheckSpriteAtlat, "AutoCheckSpriteAtlat",
                      engine::Field("newAtlat1", &AutoCheckSpriteAtlat::newAtlat1),
                      engine::Field("newAtlat2", &AutoCheckSpriteAtlat::newAtlat2),
                      engine::Field("newAtlat3", &AutoCheckSpriteAtlat::newAtlat3),
                      engine::Field("newAtlat4", &AutoCheckSpriteAtlat::newAtlat4),
                      engine::Field("newAtlat5", &AutoCheckSpriteAtlat::newAtlat5),
                      engine::Field("newAtlat6", &AutoCheckSpriteAtlat::newAtlat6));

SP_REGISTER_COMPONENT(Explorer, "Explorer");

SP_REGISTER_COMPONENT(MyNativeBindings, "MyNativeBindings");
