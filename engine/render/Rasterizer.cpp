#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

// Whether a crossing along a row lies clear of every pixel: by more than 1/64 of a pixel, far
// more than a crossing and the exact test of a pixel round apart.
bool ClearOfPixels(float crossing)
{
    const float part = crossing - std::floor(crossing);
    return part > 1.0f / 64.0f && part < 1.0f - 1.0f / 64.0f;
}

// Walks the pixels of a triangle inside `clip` row by row, calling `span(y, x0, x1, w0, w1, w2,
// d0, d1, d2)` for each run [x0, x1) of covered pixels with the barycentric weights of the
// corners at the run's first pixel and their steps per pixel across.
template <typename F> void Scan(Vector2 a, Vector2 b, Vector2 c, const PixelRect& clip, F&& span)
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
    const bool tl[3] = {TopLeft(b.x, b.y, c.x, c.y), TopLeft(c.x, c.y, a.x, a.y), TopLeft(a.x, a.y, b.x, b.y)};
    const float inv = 1.0f / area;
    // Steps of the edge functions per pixel across.
    const float dx[3] = {-(c.y - b.y), -(a.y - c.y), -(b.y - a.y)};
    // Where an edge function crosses 0 along a row is -row / dx: the reciprocals once per triangle.
    const float cross[3] = {dx[0] != 0.0f ? -1.0f / dx[0] : 0.0f, dx[1] != 0.0f ? -1.0f / dx[1] : 0.0f,
                            dx[2] != 0.0f ? -1.0f / dx[2] : 0.0f};
    const float px = static_cast<float>(x0) + 0.5f, py = static_cast<float>(y0) + 0.5f;
    float row[3] = {Edge(b.x, b.y, c.x, c.y, px, py), Edge(c.x, c.y, a.x, a.y, px, py),
                    Edge(a.x, a.y, b.x, b.y, px, py)};
    // The exact test of pixel k of a row, worked out without a branch for each edge.
    const auto inside = [&](const float* e, int k) {
        const float kf = static_cast<float>(k);
        const float v = e[0] + dx[0] * kf, w = e[1] + dx[1] * kf, u = e[2] + dx[2] * kf;
        return ((v > 0.0f) | ((v == 0.0f) & tl[0])) & ((w > 0.0f) | ((w == 0.0f) & tl[1])) &
               ((u > 0.0f) | ((u == 0.0f) & tl[2]));
    };
    const int limit = x1 - x0;
    for (int y = y0; y < y1; ++y) {
        // The run where all three edge functions are positive, from the lines they cross 0 at.
        float lo = 0.0f, hi = static_cast<float>(limit);
        bool empty = false;
        for (int i = 0; i < 3; ++i) {
            if (dx[i] > 0.0f)
                lo = std::max(lo, row[i] * cross[i]);
            else if (dx[i] < 0.0f)
                hi = std::min(hi, row[i] * cross[i]);
            else if (row[i] < 0.0f || (row[i] == 0.0f && !tl[i]))
                empty = true;
        }
        if (!empty && lo <= hi + 1.0f) {
            // The pixels the crossings point at (lo is within 0 .. limit + 1 here). The crossings
            // and the exact test round apart by well under a thousandth of a pixel, so an end whose
            // crossing lies further than that from a pixel is where the crossing says; an end
            // near a pixel (or at the box's side) is settled on the exact test.
            int from = std::min(limit, static_cast<int>(std::ceil(lo)));
            int to = std::max(from, std::min(limit, static_cast<int>(std::ceil(hi))));
            if (!ClearOfPixels(lo)) {
                if (from > 0 && inside(row, from - 1)) {
                    --from;
                    while (from > 0 && inside(row, from - 1))
                        --from;
                } else {
                    while (from < to && !inside(row, from))
                        ++from;
                }
            }
            if (!ClearOfPixels(hi)) {
                if (to < limit && inside(row, to)) {
                    ++to;
                    while (to < limit && inside(row, to))
                        ++to;
                } else {
                    while (to > from && !inside(row, to - 1))
                        --to;
                }
            }
            if (from < to) {
                const float k = static_cast<float>(from);
                span(y, x0 + from, x0 + to, (row[0] + dx[0] * k) * inv, (row[1] + dx[1] * k) * inv,
                     (row[2] + dx[2] * k) * inv, dx[0] * inv, dx[1] * inv, dx[2] * inv);
            }
        }
        // Each row's values are worked out afresh at its pixel centres, not summed row by row: a sum
        // drifts off 0 on an edge that runs along a row of pixel centres, and then the two triangles
        // sharing it (a sliced sprite's slices at a fraction of a pixel) both leave that row out,
        // a line of what is behind them across the picture.
        const float next = static_cast<float>(y + 1) + 0.5f;
        row[0] = Edge(b.x, b.y, c.x, c.y, px, next);
        row[1] = Edge(c.x, c.y, a.x, a.y, px, next);
        row[2] = Edge(a.x, a.y, b.x, b.y, px, next);
    }
}

// One run of a depth-tested triangle in one colour: pixel i, at key start + step * i, takes the
// key and the colour where it is nearer than what the depth holds. Four pixels at a time where
// the compiler has vectors (the same keys, worked out as the one-by-one loop does); the last
// few too, where the row has `room` pixels past the run's start for a whole four, the pixels
// past the run's end read and written back as they are.
void DepthRun(float* depth, uint8_t* pixels, int n, int room, float start, float step, uint32_t packed)
{
    int i = 0;
#if defined(__GNUC__)
    using Floats = float __attribute__((vector_size(16)));
    using Ints = int32_t __attribute__((vector_size(16)));
    const Floats lanes = {0.0f, 1.0f, 2.0f, 3.0f};
    const Ints colour = {static_cast<int32_t>(packed), static_cast<int32_t>(packed), static_cast<int32_t>(packed),
                         static_cast<int32_t>(packed)};
    const auto four = [&](int at, Ints live) {
        const Floats index = lanes + static_cast<float>(at);
        const Floats key = start + step * index;
        Floats held;
        Ints shown;
        std::memcpy(&held, depth + at, sizeof held);
        std::memcpy(&shown, pixels + static_cast<size_t>(at) * 4, sizeof shown);
        const Ints nearer = (key > held) & live;
        const Ints keys = (reinterpret_cast<Ints>(key) & nearer) | (reinterpret_cast<Ints>(held) & ~nearer);
        shown = (colour & nearer) | (shown & ~nearer);
        std::memcpy(depth + at, &keys, sizeof keys);
        std::memcpy(pixels + static_cast<size_t>(at) * 4, &shown, sizeof shown);
    };
    const Ints all = {-1, -1, -1, -1};
    for (; i + 4 <= n; i += 4)
        four(i, all);
    if (i < n && i + 4 <= room) {
        four(i, (lanes + static_cast<float>(i)) < static_cast<float>(n));
        return;
    }
#endif
    // Drawn nearest first, most of what lies behind fails the test and writes nothing.
    for (; i < n; ++i) {
        const float key = start + step * static_cast<float>(i);
        if (key > depth[i]) {
            depth[i] = key;
            std::memcpy(pixels + static_cast<size_t>(i) * 4, &packed, 4);
        }
    }
}

} // namespace

Rasterizer::Rasterizer(Image& target)
    : target_(target), ownDepth_(static_cast<size_t>(target.width) * static_cast<size_t>(target.height), 0.0f),
      depth_(ownDepth_)
{}

Rasterizer::Rasterizer(Image& target, std::vector<float>& depthStorage) : target_(target), depth_(depthStorage)
{
    const size_t size = static_cast<size_t>(target.width) * static_cast<size_t>(target.height);
    if (depth_.size() != size) {
        depth_.assign(size, 0.0f);
    } else {
        // What an earlier frame left: the first ClearDepth (Clear calls it) wipes it.
        depthClear_ = false;
    }
}

void Rasterizer::Clear(const Color& color)
{
    const uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    uint32_t packed = 0;
    std::memcpy(&packed, rgba, 4);
    // One row, then copies of it.
    uint8_t* first = target_.pixels.data();
    const size_t rowBytes = static_cast<size_t>(target_.width) * 4;
    uint8_t* p = first;
    for (int x = 0; x < target_.width; ++x, p += 4)
        std::memcpy(p, &packed, 4);
    for (int y = 1; y < target_.height; ++y)
        std::memcpy(first + static_cast<size_t>(y) * rowBytes, first, rowBytes);
    ClearDepth();
}

void Rasterizer::ClearDepth()
{
    // A frame clears the whole picture and then each camera's depth: clearing what is already
    // clear would cost a pass over the buffer each time.
    if (depthClear_)
        return;
    std::fill(depth_.begin(), depth_.end(), 0.0f);
    depthClear_ = true;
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
    depthClear_ = false;
    const uint8_t rgba[4] = {r, g, bl, 255};
    uint32_t packed = 0;
    std::memcpy(&packed, rgba, 4);
    Scan(pa, pb, pc, bounds(),
         [&](int y, int from, int to, float w0, float w1, float w2, float s0, float s1, float s2) {
             const float start = w0 * za + w1 * zb + w2 * zc;
             const float step = s0 * za + s1 * zb + s2 * zc;
             DepthRun(depth_.data() + static_cast<size_t>(y) * width + from, target_.at(from, y), to - from,
                      width - from, start, step, packed);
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
    if (alpha >= 1.0f) {
        // Opaque: the colour replaces what is there.
        const uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), 255};
        uint32_t packed = 0;
        std::memcpy(&packed, rgba, 4);
        Scan(a, b, c, area, [&](int y, int from, int to, float, float, float, float, float, float) {
            uint8_t* p = target_.at(from, y);
            for (int x = from; x < to; ++x, p += 4)
                std::memcpy(p, &packed, 4);
        });
        return;
    }
    const float sr = color.r * 255.0f * alpha, sg = color.g * 255.0f * alpha, sb = color.b * 255.0f * alpha;
    const float keep = 1.0f - alpha;
    Scan(a, b, c, area, [&](int y, int from, int to, float, float, float, float, float, float) {
        uint8_t* p = target_.at(from, y);
        for (int x = from; x < to; ++x, p += 4) {
            p[0] = static_cast<uint8_t>(std::min(255.0f, sr + p[0] * keep + 0.5f));
            p[1] = static_cast<uint8_t>(std::min(255.0f, sg + p[1] * keep + 0.5f));
            p[2] = static_cast<uint8_t>(std::min(255.0f, sb + p[2] * keep + 0.5f));
            p[3] = 255;
        }
    });
}

void Rasterizer::FillTexturedTriangle(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& uvA,
                                      const Vector2& uvB, const Vector2& uvC, const Image& texture, const Color& tint,
                                      const PixelRect& clip)
{
    if (!texture.valid()) {
        FillTriangle(a, b, c, tint, clip);
        return;
    }
    const float alpha = std::clamp(tint.a, 0.0f, 1.0f);
    if (alpha <= 0.0f)
        return;
    const PixelRect area{std::max(clip.x0, 0), std::max(clip.y0, 0), std::min(clip.x1, target_.width),
                         std::min(clip.y1, target_.height)};
    // Scan may swap b and c to make the winding positive: keep their picture corners with them.
    Vector2 pb = b, pc = c, tb = uvB, tc = uvC;
    if (Edge(a.x, a.y, b.x, b.y, c.x, c.y) < 0.0f) {
        std::swap(pb, pc);
        std::swap(tb, tc);
    }
    const float tw = static_cast<float>(texture.width), th = static_cast<float>(texture.height);
    // Texel coordinates of the corners, so that a step across the screen is a step in texels.
    const float ua = uvA.x * tw, va = uvA.y * th, ub = tb.x * tw, vb = tb.y * th, uc = tc.x * tw, vc = tc.y * th;
    // The tint and the alpha as fractions of 256, texel coordinates in 16.16 fixed point: the inner
    // loop is integer arithmetic alone.
    const auto share = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 256.0f + 0.5f); };
    const uint32_t tr = share(tint.r), tg = share(tint.g), tbl = share(tint.b), ta = share(alpha);
    const int32_t maxX = texture.width - 1, maxY = texture.height - 1;
    const bool plain = tr == 256 && tg == 256 && tbl == 256;
    const auto fixed = [](float v) { return static_cast<int32_t>(std::clamp(v, -32768.0f, 32767.0f) * 65536.0f); };
    // The picture's rows held apart from the image: writes to the target cannot move them.
    const uint8_t* const texels = texture.pixels.data();
    const size_t stride = static_cast<size_t>(texture.width) * 4;
    // One texel over one pixel.
    const auto blend = [&](uint8_t* p, const uint8_t* t) {
        const uint32_t k = (static_cast<uint32_t>(t[3]) * ta) >> 8; // 0..255
        if (k == 0)
            return;
        if (k == 255 && plain) {
            // An opaque texel of an untinted picture is copied as it is.
            std::memcpy(p, t, 3);
            p[3] = 255;
            return;
        }
        const uint32_t keep = 255 - k;
        p[0] = static_cast<uint8_t>((((t[0] * tr) >> 8) * k + p[0] * keep + 127) / 255);
        p[1] = static_cast<uint8_t>((((t[1] * tg) >> 8) * k + p[1] * keep + 127) / 255);
        p[2] = static_cast<uint8_t>((((t[2] * tbl) >> 8) * k + p[2] * keep + 127) / 255);
        p[3] = 255;
    };
    // A pixel centre that maps onto a texel's edge reads the texel after it: without the nudge the two
    // triangles of a quad, whose sums round apart, read either side of it row by row, which
    // breaks a stretched sprite's border into dashes.
    constexpr int32_t kTexelEdgeNudge = 1 << 8; // 1/256 of a texel
    Scan(a, pb, pc, area, [&](int y, int from, int to, float w0, float w1, float w2, float s0, float s1, float s2) {
        int32_t u = fixed(w0 * ua + w1 * ub + w2 * uc) + kTexelEdgeNudge,
                v = fixed(w0 * va + w1 * vb + w2 * vc) + kTexelEdgeNudge;
        const int32_t du = fixed(s0 * ua + s1 * ub + s2 * uc), dv = fixed(s0 * va + s1 * vb + s2 * vc);
        uint8_t* p = target_.at(from, y);
        if (dv == 0) {
            // Along one row of the picture (a sprite upright on the screen): where the whole run
            // reads inside the picture, no texel needs its place held within it.
            const int32_t sy = v >> 16, first = u >> 16;
            const auto last =
                static_cast<int32_t>((static_cast<int64_t>(u) + static_cast<int64_t>(du) * (to - from - 1)) >> 16);
            if (sy >= 0 && sy <= maxY && std::min(first, last) >= 0 && std::max(first, last) <= maxX) {
                const uint8_t* line = texels + static_cast<size_t>(sy) * stride;
#if defined(__GNUC__)
                // Atlases are large, so the row comes mostly from memory: ask for all its lines,
                // and those of the picture's next row, which the sprite's next row reads, at once
                // rather than one miss after another.
                if (to - from > 8) {
                    const uint8_t* next = texels + static_cast<size_t>(std::min(sy + 1, maxY)) * stride;
                    for (int32_t sx = std::min(first, last) & ~15; sx <= std::max(first, last); sx += 16) {
                        __builtin_prefetch(line + static_cast<size_t>(sx) * 4);
                        __builtin_prefetch(next + static_cast<size_t>(sx) * 4);
                    }
                }
#endif
                for (int x = from; x < to; ++x, p += 4, u += du)
                    blend(p, line + static_cast<size_t>(u >> 16) * 4);
                return;
            }
        }
        for (int x = from; x < to; ++x, p += 4, u += du, v += dv) {
            const int32_t sx = std::clamp(u >> 16, 0, maxX), sy = std::clamp(v >> 16, 0, maxY);
            blend(p, texels + static_cast<size_t>(sy) * stride + static_cast<size_t>(sx) * 4);
        }
    });
}

void Rasterizer::BlendDepthRect(float x0, float y0, float x1, float y1, float key, const Color& color)
{
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    if (alpha <= 0.0f)
        return;
    const int px0 = std::max(0, static_cast<int>(std::lround(x0))),
              px1 = std::min(target_.width, static_cast<int>(std::lround(x1)));
    const int py0 = std::max(0, static_cast<int>(std::lround(y0))),
              py1 = std::min(target_.height, static_cast<int>(std::lround(y1)));
    const float r = std::clamp(color.r, 0.0f, 1.0f) * 255.0f * alpha,
                g = std::clamp(color.g, 0.0f, 1.0f) * 255.0f * alpha,
                b = std::clamp(color.b, 0.0f, 1.0f) * 255.0f * alpha;
    const float keep = 1.0f - alpha;
    for (int y = py0; y < py1; ++y) {
        const float* depth = depth_.data() + static_cast<size_t>(y) * target_.width;
        uint8_t* p = target_.at(0, y);
        for (int x = px0; x < px1; ++x) {
            if (key < depth[x])
                continue;
            uint8_t* q = p + static_cast<size_t>(x) * 4;
            q[0] = static_cast<uint8_t>(r + q[0] * keep + 0.5f);
            q[1] = static_cast<uint8_t>(g + q[1] * keep + 0.5f);
            q[2] = static_cast<uint8_t>(b + q[2] * keep + 0.5f);
        }
    }
}

void Rasterizer::BlendDepthPicture(float x0, float y0, float x1, float y1, float key, const Image& picture,
                                   const Color& tint, bool additive)
{
    const float alpha = std::clamp(tint.a, 0.0f, 1.0f);
    if (alpha <= 0.0f || !picture.valid() || !(x1 > x0) || !(y1 > y0))
        return;
    const int px0 = std::max(0, static_cast<int>(std::lround(x0))),
              px1 = std::min(target_.width, static_cast<int>(std::lround(x1)));
    const int py0 = std::max(0, static_cast<int>(std::lround(y0))),
              py1 = std::min(target_.height, static_cast<int>(std::lround(y1)));
    if (px0 >= px1 || py0 >= py1)
        return;
    // The tint and the alpha as fractions of 256, the texel steps in 16.16 fixed point.
    const auto share = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 256.0f + 0.5f); };
    const uint32_t tr = share(tint.r), tg = share(tint.g), tb = share(tint.b), ta = share(alpha);
    const float du = static_cast<float>(picture.width) / (x1 - x0), dv = static_cast<float>(picture.height) / (y1 - y0);
    const auto fixed = [](float v) { return static_cast<int64_t>(static_cast<double>(v) * 65536.0); };
    const int64_t stepU = fixed(du);
    const int32_t maxX = picture.width - 1, maxY = picture.height - 1;
    const size_t stride = static_cast<size_t>(picture.width) * 4;
    for (int y = py0; y < py1; ++y) {
        const int32_t sy =
            std::clamp(static_cast<int32_t>((static_cast<float>(y) + 0.5f - y0) * dv), 0, maxY);
        const uint8_t* row = picture.pixels.data() + static_cast<size_t>(sy) * stride;
        const float* depth = depth_.data() + static_cast<size_t>(y) * target_.width;
        uint8_t* p = target_.at(px0, y);
        int64_t u = fixed((static_cast<float>(px0) + 0.5f - x0) * du);
        for (int x = px0; x < px1; ++x, p += 4, u += stepU) {
            if (key < depth[x])
                continue;
            const uint8_t* t = row + static_cast<size_t>(std::clamp(static_cast<int32_t>(u >> 16), 0, maxX)) * 4;
            const uint32_t k = (static_cast<uint32_t>(t[3]) * ta) >> 8; // 0..255
            if (k == 0)
                continue;
            const uint32_t r = (t[0] * tr) >> 8, g = (t[1] * tg) >> 8, b = (t[2] * tb) >> 8;
            if (additive) {
                p[0] = static_cast<uint8_t>(std::min<uint32_t>(255, p[0] + (r * k + 127) / 255));
                p[1] = static_cast<uint8_t>(std::min<uint32_t>(255, p[1] + (g * k + 127) / 255));
                p[2] = static_cast<uint8_t>(std::min<uint32_t>(255, p[2] + (b * k + 127) / 255));
            } else {
                const uint32_t keep = 255 - k;
                p[0] = static_cast<uint8_t>((r * k + p[0] * keep + 127) / 255);
                p[1] = static_cast<uint8_t>((g * k + p[1] * keep + 127) / 255);
                p[2] = static_cast<uint8_t>((b * k + p[2] * keep + 127) / 255);
            }
        }
    }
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
