#pragma once

#include <memory>
#include <string>

namespace engine {

class FontFace;

// How wide characters are, for laying out label text. Labels measure through the current
// metrics, and the UI's draw list places glyphs with the same ones, so that what is drawn is
// what layout measured.
//
// The default is the fixed-width measure (half the font size per narrow character, the font
// size per wide one), which needs no font file and keeps headless runs the same on every
// machine. A front-end that draws installs the metrics of a real font (FontTextMetrics).
class TextMetrics
{
public:
    virtual ~TextMetrics() = default;

    // The advance of a character at a font size, in pixels of the UI.
    virtual float Advance(char32_t c, int fontSize) const = 0;
    // The font a draw list renders glyphs with; nullptr for the fixed-width measure (glyphs are
    // then drawn as boxes of their advance).
    virtual const FontFace* face() const { return nullptr; }

    // The metrics labels measure with: the installed ones, else the fixed-width measure.
    static const TextMetrics& Current();
    // Installs metrics (nullptr: back to the fixed-width measure). The caller keeps them alive
    // while installed. Labels already laid out keep their layout until their text changes.
    static void SetCurrent(const TextMetrics* metrics);
};

// Half the font size for a narrow character, the font size for a wide one (CJK, kana, hangul,
// full-width forms), nothing for a line end.
class FixedWidthTextMetrics final : public TextMetrics
{
public:
    float Advance(char32_t c, int fontSize) const override;
};

// The advances of a real font's glyphs (hinted horizontal advances at each pixel size).
class FontTextMetrics final : public TextMetrics
{
public:
    explicit FontTextMetrics(std::shared_ptr<const FontFace> face) : face_(std::move(face)) {}
    float Advance(char32_t c, int fontSize) const override;
    const FontFace* face() const override { return face_.get(); }

private:
    std::shared_ptr<const FontFace> face_;
};

// Installs metrics for a scope and puts the previous ones back.
class ScopedTextMetrics
{
public:
    explicit ScopedTextMetrics(const TextMetrics* metrics);
    ~ScopedTextMetrics();
    ScopedTextMetrics(const ScopedTextMetrics&) = delete;
    ScopedTextMetrics& operator=(const ScopedTextMetrics&) = delete;

private:
    const TextMetrics* previous_;
};

} // namespace engine
