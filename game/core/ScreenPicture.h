#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

// A picture by resource path with its size in pixels (pictures carry no manifest headless, so
// the scene gives the size with the path).
struct Picture
{
    std::string path;
    int width = 0;
    int height = 0;

    bool empty() const { return path.empty(); }
    friend bool operator==(const Picture&, const Picture&) = default;
};

// A picture drawn in screen space, over everything the cameras draw (splash pictures, story
// pages, the pause picture). Its object's position gives x and y as fractions of the screen and
// z as the drawing order (higher in front); the drawn rectangle is the screen size times the
// object's scale, centred on that point, plus the pixel rectangle. A tint of 0.5 in every
// channel draws the picture as it is.
class ScreenPicture : public engine::Component
{
public:
    static constexpr engine::Color kNeutralTint{0.5f, 0.5f, 0.5f, 0.5f};

    Picture texture;
    engine::Color color = kNeutralTint;
    engine::Rect pixelInset;

    // The rectangle drawn on a screen of that size, in pixels with the origin at the bottom left.
    engine::Rect ScreenRect(float screenWidth, float screenHeight) const;
    // Its drawing order.
    float depth() const;
};
