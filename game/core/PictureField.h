#pragma once

// Pictures as fields of scene components: {"path": "Textures/Splash1", "width": 800, "height": 600}.

#include "engine/scene/ComponentRegistry.h"
#include "game/core/ScreenPicture.h"

SP_SERIALISABLE_STRUCT(Picture, engine::Field("path", &Picture::path), engine::Field("width", &Picture::width),
                       engine::Field("height", &Picture::height));
