#pragma once

#include "engine/math/Color.h"

namespace engine {

// A full-screen effect on a camera's object that the renderer can draw: once the camera has drawn
// its scene, every pixel of the picture becomes what the filter makes of its colour (before the
// cameras drawn after it and the UI). The image effects that have a look of their own implement it.
class PixelFilter
{
public:
    virtual ~PixelFilter() = default;
    // Whether the filter takes part in the next picture.
    virtual bool FilterOn() const = 0;
    virtual Color Filter(const Color& color) const = 0;
};

} // namespace engine
