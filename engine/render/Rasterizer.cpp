#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

uint8_t ToByte(float v)
{
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

float Edge(float ax, float ay, float bx, float by, float px, float py)
{
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// A pixel centre exactly on an edge belongs to the triangle when the edge is a top or left one,
// so two triangles that share the edge never both cover it.
bool TopLeft(float ax, float ay, float bx, float by)
{
    return (ay == by && bx < ax) || by < ay;
}

// Walks the pixels of a triangle inside `clip`, calling `pixel(x, y, w0, w1, w2)` with the
// barycentric weights of the corners.
template <typename F> void Scan(Vector2 a, Vector2 b, Vector2 c, const PixelRect& clip, F&& pixel)
{
    float area = Edge(a.x, a.y, b.x, b.y, c.x, c.y);
    if (std::abs(area) < 1e-8f || !std::isfinite(area))
        return;
    if (area < 0.0f) {
        std::swap(b, c);
        area = -area;
    }
    const int x0 = std::max(clip.x0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(clip.x1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))) + 1);
    const int y0 = std::max(clip.y0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(clip.y1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))) + 1);
    if (x0 >= x1 || y0 >= y1)
        return;
    // With y down and the corners counter-clockwise on the screen, every weight is positive inside.
    const bool tl0 = TopLeft(b.x, b.y, c.x, c.y), tl1 = TopLeft(c.x, c.y, a.x, a.y), tl2 = TopLeft(a.x, a.y, b.x, b.y);
    const float inv = 1.0f / area;
    // Steps of the edge functions per pixel across and down.
    const float dx0 = -(c.y - b.y), dy0 = c.x - b.x;
    const float dx1 = -(a.y - c.y), dy1 = a.x - c.x;
    const float dx2 = -(b.y - a.y), dy2 = b.x - a.x;
    const float px = static_cast<float>(x0) + 0.5f, py = static_cast<float>(y0) + 0.5f;
    float row0 = Edge(b.x, b.y, c.x, c.y, px, py);
    float row1 = Edge(c.x, c.y, a.x, a.y, px, py);
    float row2 = Edge(a.x, a.y, b.x, b.y, px, py);
    for (int y = y0; y < y1; ++y) {
        float e0 = row0, e1 = row1, e2 = row2;
        for (int x = x0; x < x1; ++x) {
            const bool in0 = e0 > 0.0f || (e0 == 0.0f && tl0);
            const bool in1 = e1 > 0.0f || (e1 == 0.0f && tl1);
            const bool in2 = e2 > 0.0f || (e2 == 0.0f && tl2);
            if (in0 && in1 && in2)
                pixel(x, y, e0 * inv, e1 * inv, e2 * inv);
            e0 += dx0;
            e1 += dx1;
            e2 += dx2;
        }
        row0 += dy0;
        row1 += dy1;
        row2 += dy2;
    }
}

} // namespace

Rasterizer::Rasterizer(Image& target)
    : target_(target), depth_(static_cast<size_t>(target.width) * static_cast<size_t>(target.height), 0.0f)
{}

void Rasterizer::Clear(const Color& color)
{
    const uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (size_t i = 0; i + 3 < target_.pixels.size(); i += 4)
        std::copy(rgba, rgba + 4, target_.pixels.begin() + static_cast<std::ptrdiff_t>(i));
    ClearDepth();
}

void Rasterizer::ClearDepth()
{
    std::fill(depth_.begin(), depth_.end(), 0.0f);
}

void Rasterizer::DrawDepthTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color)
{
    const uint8_t r = ToByte(color.r), g = ToByte(color.g), bl = ToByte(color.b);
    Vector2 pa(a.x, a.y), pb(b.x, b.y), pc(c.x, c.y);
    float za = a.z, zb = b.z, zc = c.z;
    // Scan may swap b and c to make the winding positive: keep the depth keys with them.
    if (Edge(pa.x, pa.y, pb.x, pb.y, pc.x, pc.y) < 0.0f) {
        std::swap(pb, pc);
        std::swap(zb, zc);
    }
    const int width = target_.width;
    Scan(pa, pb, pc, bounds(), [&](int x, int y, float w0, float w1, float w2) {
        const float key = w0 * za + w1 * zb + w2 * zc;
        float& stored = depth_[static_cast<size_t>(y) * width + x];
        if (key <= stored)
            return;
        stored = key;
        uint8_t* p = target_.at(x, y);
        p[0] = r;
        p[1] = g;
        p[2] = bl;
        p[3] = 255;
    });
}

void Rasterizer::FillTriangle(const Vector2& a, const Vector2& b, const Vector2& c, const Color& color,
                              const PixelRect& clip)
{
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    if (alpha <= 0.0f)
        return;
    const PixelRect area{std::max(clip.x0, 0), std::max(clip.y0, 0), std::min(clip.x1, target_.width),
                         std::min(clip.y1, target_.height)};
    const float sr = color.r * 255.0f * alpha, sg = color.g * 255.0f * alpha, sb = color.b * 255.0f * alpha;
    const float keep = 1.0f - alpha;
    Scan(a, b, c, area, [&](int x, int y, float, float, float) {
        uint8_t* p = target_.at(x, y);
        p[0] = static_cast<uint8_t>(std::min(255.0f, sr + p[0] * keep + 0.5f));
        p[1] = static_cast<uint8_t>(std::min(255.0f, sg + p[1] * keep + 0.5f));
        p[2] = static_cast<uint8_t>(std::min(255.0f, sb + p[2] * keep + 0.5f));
        p[3] = 255;
    });
}

void Rasterizer::BlendMask(int x, int y, const uint8_t* mask, int width, int height, const Color& color,
                           const PixelRect& clip)
{
    const int x0 = std::max({x, clip.x0, 0}), x1 = std::min({x + width, clip.x1, target_.width});
    const int y0 = std::max({y, clip.y0, 0}), y1 = std::min({y + height, clip.y1, target_.height});
    const float alpha = std::clamp(color.a, 0.0f, 1.0f) / 255.0f;
    const float r = color.r * 255.0f, g = color.g * 255.0f, b = color.b * 255.0f;
    for (int py = y0; py < y1; ++py) {
        const uint8_t* row = mask + static_cast<std::ptrdiff_t>(py - y) * width;
        for (int px = x0; px < x1; ++px) {
            const float a = static_cast<float>(row[px - x]) * alpha;
            if (a <= 0.0f)
                continue;
            uint8_t* p = target_.at(px, py);
            p[0] = static_cast<uint8_t>(r * a + p[0] * (1.0f - a) + 0.5f);
            p[1] = static_cast<uint8_t>(g * a + p[1] * (1.0f - a) + 0.5f);
            p[2] = static_cast<uint8_t>(b * a + p[2] * (1.0f - a) + 0.5f);
            p[3] = 255;
        }
    }
}

} // namespace engine
