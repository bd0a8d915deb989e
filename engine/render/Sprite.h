#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UISprite.h"

#include <memory>

namespace engine {

// A picture cut from a runtime texture: the part `rect` of it (pixels, from the texture's bottom
// left, y up), its pivot as fractions of that part and how many pixels make one unit. UI sprite
// widgets show it through ShowSprite; it keeps its texture alive.
class Sprite
{
public:
    // nullptr when the texture is missing or empty, or the part does not lie within it.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          const Vector2& pivot = Vector2(0.5f, 0.5f), float pixelsPerUnit = 100.0f);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    const Vector2& pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // What a UI sprite widget draws of it.
    const std::shared_ptr<const UISpritePicture>& picture() const { return picture_; }

private:
    Sprite() = default;

    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
    std::shared_ptr<const UISpritePicture> picture_;
};

// The widget shows the sprite in place of its atlas sprite (until a sprite name is set again);
// nullptr takes the picture away.
void ShowSprite(UISprite& widget, const std::shared_ptr<const Sprite>& sprite);

} // namespace engine
