#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <vector>

namespace engine {

// A rectangle of pixels, [x0, x1) x [y0, y1), rows from the top.
struct PixelRect
{
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Draws triangles into an image on the CPU. Positions are in pixels of the image (x right,
// y down); a pixel is covered when its centre lies inside the triangle (edges shared by two
// triangles cover each pixel once).
//
// Depth-tested triangles carry a depth key per corner that grows towards the viewer (1 / z for
// a perspective view, which is linear across the screen) and is interpolated across the
// triangle; a pixel is drawn only when its key is greater than the one already there.
class Rasterizer
{
public:
    explicit Rasterizer(Image& target);
    // Keeps its depth in `depthStorage`, which outlives it: a renderer that draws frame after
    // frame hands the same storage in and the depth buffer is not made anew each frame.
    Rasterizer(Image& target, std::vector<float>& depthStorage);

    Image& target() { return target_; }
    PixelRect bounds() const { return {0, 0, target_.width, target_.height}; }

    // Fills the picture with a colour and forgets every depth.
    void Clear(const Color& color);
    void ClearDepth();

    // An opaque triangle with depth test and depth write; corners are (x, y, depth key).
    void DrawDepthTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color);
    // A triangle blended over the picture by the colour's alpha, limited to `clip`.
    void FillTriangle(const Vector2& a, const Vector2& b, const Vector2& c, const Color& color, const PixelRect& clip);
    // A triangle of a picture: each corner carries where it samples `texture` (u across, v down,
    // 0..1), the picture's nearest pixel is multiplied by `tint` and blended over by its alpha,
    // limited to `clip`. An invalid texture fills the triangle in the tint alone.
    void FillTexturedTriangle(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& uvA,
                              const Vector2& uvB, const Vector2& uvC, const Image& texture, const Color& tint,
                              const PixelRect& clip);
    // A screen-aligned rectangle [x0, x1) x [y0, y1) at one depth key, blended over what is
    // nearer than it is not (it is tested against the depth but does not write it, as
    // transparent effects are drawn).
    void BlendDepthRect(float x0, float y0, float x1, float y1, float key, const Color& color);
    // The same rectangle showing a whole picture stretched over it, each texel times `tint`:
    // blended over by the texel's alpha, or added to what is there (a glow, a flash) when
    // `additive`.
    void BlendDepthPicture(float x0, float y0, float x1, float y1, float key, const Image& picture,
                           const Color& tint, bool additive);
    // An 8-bit coverage mask (rows from the top) blended in the colour with its top-left corner
    // at (x, y), limited to `clip`.
    void BlendMask(int x, int y, const uint8_t* mask, int width, int height, const Color& color, const PixelRect& clip);

    // The depth key at a pixel (0 where nothing was drawn), for tests.
    float DepthAt(int x, int y) const { return depth_[static_cast<size_t>(y) * target_.width + x]; }

private:
    Image& target_;
    std::vector<float> ownDepth_;
    std::vector<float>& depth_;
    // Nothing has written the depth since it was last cleared (a new rasterizer's is clear).
    bool depthClear_ = true;
};

} // namespace engine
