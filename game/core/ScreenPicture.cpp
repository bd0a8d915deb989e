/*
 * Turns the object's local position and scale into a pixel rectangle and a drawing order.
 */
#include "game/core/ScreenPicture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/PictureField.h"

SP_REGISTER_COMPONENT(ScreenPicture, "ScreenPicture", engine::Field("texture", &ScreenPicture::texture),
                      engine::Field("color", &ScreenPicture::color));

engine::Rect ScreenPicture::ScreenRect(float screenWidth, float screenHeight) const
{
    const engine::Vector3 position = transform()->localPosition();
    const engine::Vector3 scale = transform()->localScale();
    const float width = screenWidth * scale.x;
    const float height = screenHeight * scale.y;
    // The inset is added after centring, so its width and height move only the right and top
    // edges. On 800 by 600, position (0.5, 0.5), scale 1 and inset (10, 20, -20, -40) give (10,
    // 20, 780, 560).
    return {position.x * screenWidth - width * 0.5f + pixelInset.x,
            position.y * screenHeight - height * 0.5f + pixelInset.y, width + pixelInset.width,
            height + pixelInset.height};
}

float ScreenPicture::depth() const
{
    return transform()->localPosition().z;
}
