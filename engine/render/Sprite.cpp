/*
 * Checks that a rectangle lies within a runtime texture and records it twice: as given, and as the
 * whole-pixel picture a UI widget draws. ShowSprite hands that picture to the widget.
 */
#include "engine/render/Sprite.h"

#include <cmath>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit)
{
    if (!texture || texture->width() <= 0 || texture->height() <= 0)
        return nullptr;
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // Sizes are tested as a negated "greater than zero", so NaN is refused along with zero and
    // negatives.
    if (!(rect.width > 0.0f && rect.height > 0.0f) || rect.x < 0.0f || rect.y < 0.0f || rect.x + rect.width > w ||
        rect.y + rect.height > h || !(pixelsPerUnit > 0.0f))
        return nullptr;
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    auto picture = std::make_shared<UISpritePicture>();
    picture->texture = texture->path();
    picture->textureWidth = texture->width();
    picture->textureHeight = texture->height();
    // In a texture 100 high, a part at y 10 with height 30 starts at row 100 - 10 - 30 = 60.
    picture->x = static_cast<int>(std::lround(rect.x));
    picture->width = static_cast<int>(std::lround(rect.width));
    picture->height = static_cast<int>(std::lround(rect.height));
    // The widget counts rows from the top, as atlases do.
    picture->y = texture->height() - static_cast<int>(std::lround(rect.y)) - picture->height;
    picture->owner = texture;
    sprite->picture_ = std::move(picture);
    // Moved last, because the lines above still read the texture.
    sprite->texture_ = std::move(texture);
    return sprite;
}

void ShowSprite(UISprite& widget, const std::shared_ptr<const Sprite>& sprite)
{
    widget.picture(sprite ? sprite->picture() : nullptr);
}

} // namespace engine
