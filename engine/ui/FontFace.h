#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// One rasterised glyph: an 8-bit coverage bitmap (rows from the top) placed relative to the pen
// on the baseline, and how far the pen then moves.
struct GlyphBitmap
{
    int width = 0;
    int height = 0;
    int left = 0;                  // pixels from the pen to the bitmap's left edge
    int top = 0;                   // pixels from the baseline up to the bitmap's top row
    float advance = 0;             // pixels the pen moves on
    std::vector<uint8_t> coverage; // width * height bytes, 0 empty .. 255 covered
};

// A TrueType font through FreeType: advances for text layout and glyph bitmaps for drawing,
// each cached by character and pixel size. Safe to share between threads.
class FontFace
{
public:
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Opens a font file; nullptr (with `error`) when it cannot be read as a font.
    static std::shared_ptr<FontFace> Open(const std::string& path, std::string& error);
    // The game's UI font: DejaVu Sans from the system's fonts (Debian's fonts-dejavu-core), or
    // the file named by SP_FONT; nullptr when none is found.
    static std::shared_ptr<FontFace> OpenDefault(std::string& error);

    const std::string& path() const { return path_; }

    // The horizontal advance of a character at a pixel size (0 for line ends; a character the
    // font lacks advances as its replacement glyph does).
    float Advance(char32_t c, int pixelSize) const;
    // The glyph's bitmap at a pixel size (sizes are clamped to 1..256).
    const GlyphBitmap& Glyph(char32_t c, int pixelSize) const;
    // Distance from the baseline up to the top of the tallest letters, and down to the bottom of
    // the lowest, at a pixel size.
    float Ascender(int pixelSize) const;
    float Descender(int pixelSize) const;

private:
    FontFace() = default;
    const GlyphBitmap& Load(char32_t c, int pixelSize) const;

    std::string path_;
    void* library_ = nullptr; // FT_Library
    void* face_ = nullptr;    // FT_Face
    mutable std::mutex mutex_;
    mutable std::unordered_map<uint64_t, std::unique_ptr<GlyphBitmap>> glyphs_;
    mutable std::unordered_map<int, std::pair<float, float>> lineMetrics_;
};

} // namespace engine
