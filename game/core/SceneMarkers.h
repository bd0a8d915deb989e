#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/scene/Fields.h"

// Components and records that scenes and templates carry without behaviour of their own: their
// values are read by the editor or by whoever finds them.

// Placement settings of randomly chosen scene props: objects whose names start with `preFlix`
// mark the spots, `path` is the resource folder of the templates to place.
class DynamicOBRandom : public engine::Component
{
public:
    std::string preFlix = "Pos";
    std::string path;
    int count = 0;
    engine::Bounds lastBounds;
};

// The sprite atlases a scene's widgets are checked against when it is built.
class AutoCheckSpriteAtlat : public engine::Component
{
public:
    engine::AssetRef newAtlat1;
    engine::AssetRef newAtlat2;
    engine::AssetRef newAtlat3;
    engine::AssetRef newAtlat4;
    engine::AssetRef newAtlat5;
    engine::AssetRef newAtlat6;
};

// A marker the editor draws (a small magenta sphere and a ray along its forward direction); in
// the game it does nothing.
class Explorer : public engine::Component
{};

// The hook object of the platform's native calls; it holds and does nothing.
class MyNativeBindings : public engine::Component
{};

// A text with a number, as the dialogs pass them around.
struct MiniObjStringInt
{
    MiniObjStringInt(std::string str, int value) : strValue(std::move(str)), intValue(value) {}

    std::string strValue;
    int intValue = 0;
};
