/*
 * Opens a scalable font with FreeType and answers advances, glyph bitmaps and line metrics from
 * caches that fill on first use. Open builds the object and OpenDefault tries a list of paths
 * through it. Advance and Glyph both go through Load, which rasterises a character once per size,
 * while Ascender fills the metrics that Descender reads. One mutex guards both caches and the
 * FreeType face, whose current size and glyph slot change with each load.
 */
#include "engine/ui/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace engine {

namespace {

FT_Library Library(void* p)
{
    return static_cast<FT_Library>(p);
}

FT_Face Face(void* p)
{
    return static_cast<FT_Face>(p);
}

int ClampSize(int pixelSize)
{
    return std::clamp(pixelSize, 1, 256);
}

// The size takes the low 16 bits, where the clamped maximum of 256 fits, so pairs cannot collide:
// 'A' (65) at 20 pixels gives 65 * 65536 + 20 = 4259860.
uint64_t Key(char32_t c, int pixelSize)
{
    return (static_cast<uint64_t>(c) << 16) | static_cast<uint64_t>(pixelSize);
}

} // namespace

FontFace::~FontFace()
{
    // The face goes first because FT_Done_FreeType also frees the faces of its library. Either
    // handle may still be null when Open gave up partway.
    if (face_)
        FT_Done_Face(Face(face_));
    if (library_)
        FT_Done_FreeType(Library(library_));
}

std::shared_ptr<FontFace> FontFace::Open(const std::string& path, std::string& error)
{
    // The constructor is private, so make_shared cannot reach it. Each handle is stored in the
    // object as soon as it exists, which leaves the cleanup on the early returns to the
    // destructor.
    std::shared_ptr<FontFace> font(new FontFace());
    font->path_ = path;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        error = "FreeType cannot start";
        return nullptr;
    }
    font->library_ = library;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        error = "not a font file that can be read: " + path;
        return nullptr;
    }
    font->face_ = face;
    // Load asks for whatever pixel size the caller wants, which a font made only of fixed bitmaps
    // cannot give.
    if (!FT_IS_SCALABLE(face)) {
        error = "not a scalable font: " + path;
        return nullptr;
    }
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    return font;
}

std::shared_ptr<FontFace> FontFace::OpenDefault(std::string& error)
{
    std::vector<std::string> candidates;
    if (const char* chosen = std::getenv("SP_FONT"); chosen && *chosen)
        candidates.emplace_back(chosen);
    candidates.emplace_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    candidates.emplace_back("/usr/share/fonts/TTF/DejaVuSans.ttf");
    candidates.emplace_back("/usr/share/fonts/dejavu/DejaVuSans.ttf");
    for (const std::string& path : candidates) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec))
            continue;
        // A file that exists but does not open moves the search on to the next path. If none
        // opens, the general message below replaces what Open wrote.
        if (std::shared_ptr<FontFace> font = Open(path, error))
            return font;
    }
    error = "no UI font found (install fonts-dejavu-core, or name a .ttf file in SP_FONT)";
    return nullptr;
}

// The caller must hold mutex_ and pass a clamped size; Load does neither itself.
const GlyphBitmap& FontFace::Load(char32_t c, int pixelSize) const
{
    const uint64_t key = Key(c, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end())
        return *it->second;
    auto glyph = std::make_unique<GlyphBitmap>();
    FT_Face face = Face(face_);
    // The size is set again each time because one face serves all sizes. If either call fails, the
    // empty glyph is cached all the same, with advance 0, and is not tried again.
    if (face && FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0 &&
        FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_RENDER) == 0) {
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        // FreeType gives the advance in 64ths of a pixel: 640 means 10 pixels.
        glyph->advance = static_cast<float>(slot->advance.x) / 64.0f;
        glyph->left = slot->bitmap_left;
        glyph->top = slot->bitmap_top;
        // A character without pixels, such as a space, keeps its advance and a 0 x 0 bitmap.
        if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && bitmap.buffer) {
            glyph->width = static_cast<int>(bitmap.width);
            glyph->height = static_cast<int>(bitmap.rows);
            glyph->coverage.resize(static_cast<size_t>(glyph->width) * static_cast<size_t>(glyph->height));
            for (int y = 0; y < glyph->height; ++y) {
                // FreeType's rows lie pitch bytes apart, which may differ from the width, so they
                // are copied one by one into tightly packed coverage.
                const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
                std::copy(row, row + glyph->width,
                          glyph->coverage.begin() + static_cast<std::ptrdiff_t>(y) * glyph->width);
            }
        }
    }
    // The map owns glyphs through unique_ptr and drops none while the font lives, so the reference
    // outlasts a rehash and the caller's lock.
    return *glyphs_.emplace(key, std::move(glyph)).first->second;
}

float FontFace::Advance(char32_t c, int pixelSize) const
{
    if (c == U'\n' || c == U'\r')
        return 0.0f;
    std::lock_guard lock(mutex_);
    return Load(c, ClampSize(pixelSize)).advance;
}

const GlyphBitmap& FontFace::Glyph(char32_t c, int pixelSize) const
{
    std::lock_guard lock(mutex_);
    return Load(c, ClampSize(pixelSize));
}

float FontFace::Ascender(int pixelSize) const
{
    std::lock_guard lock(mutex_);
    const int size = ClampSize(pixelSize);
    auto it = lineMetrics_.find(size);
    if (it == lineMetrics_.end()) {
        FT_Face face = Face(face_);
        // Used when FreeType cannot set the size: 20 pixels give 16 above the baseline and 4
        // below. Otherwise the descender, negative below the baseline, is negated into a distance.
        std::pair<float, float> metrics{static_cast<float>(size) * 0.8f, static_cast<float>(size) * 0.2f};
        if (face && FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) == 0)
            metrics = {static_cast<float>(face->size->metrics.ascender) / 64.0f,
                       -static_cast<float>(face->size->metrics.descender) / 64.0f};
        it = lineMetrics_.emplace(size, metrics).first;
    }
    return it->second.first;
}

float FontFace::Descender(int pixelSize) const
{
    // Called for its side effect: it stores both metrics for this size, so at() finds them. It
    // must return before the lock below, because it takes the same non-recursive mutex.
    Ascender(pixelSize);
    std::lock_guard lock(mutex_);
    return lineMetrics_.at(ClampSize(pixelSize)).second;
}

} // namespace engine
