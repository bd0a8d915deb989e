#pragma once

#include "engine/ui/UIText.h"
#include "engine/ui/UIWidget.h"

#include <string>
#include <vector>

namespace engine {

// A text widget. Text is measured with the current TextMetrics through UIText (headless the
// fixed-width measure: half the font size per narrow character, the font size per wide one; a
// real font's advances when the game is drawn); inline codes ("[FF0000]red[-]", "[b]") are kept in `text` and left out of what is measured and of `printedText`.
//
// How the text fits the rectangle (`overflowMethod`):
//   ShrinkContent  wrapped to the width; the font shrinks until the text fits the height
//   ClampContent   wrapped to the width; lines that do not fit the height are dropped
//   ResizeFreely   one line per explicit line; the rectangle takes the text's size
//   ResizeHeight   wrapped to the width; the height takes the text's height
class UILabel : public UIWidget
{
public:
    enum class Overflow
    {
        ShrinkContent,
        ClampContent,
        ResizeFreely,
        ResizeHeight,
    };
    enum class FontStyle
    {
        Normal,
        Bold,
        Italic,
        BoldAndItalic,
    };
    enum class Alignment
    {
        Automatic,
        Left,
        Center,
        Right,
        Justified,
    };
    enum class Effect
    {
        None,
        Shadow,
        Outline,
        Outline8,
    };

    UILabel() = default;
    UILabel(const UILabel&) = default;

    const std::string& text() const { return text_; }
    // The same text again changes nothing; a new one is kept in the label's own room.
    void text(const std::string& value);
    void text(std::string&& value);

    // The font by name (the game's true-type fonts); headless it changes nothing measured.
    const std::string& trueTypeFont() const { return font_; }
    void trueTypeFont(std::string value) { font_ = std::move(value); }
    int fontSize() const { return fontSize_; }
    void fontSize(int value);
    FontStyle fontStyle() const { return fontStyle_; }
    void fontStyle(FontStyle value) { fontStyle_ = value; }
    Overflow overflowMethod() const { return overflow_; }
    void overflowMethod(Overflow value);
    Alignment alignment = Alignment::Automatic;
    int spacingX() const { return spacingX_; }
    void spacingX(int value);
    int spacingY() const { return spacingY_; }
    void spacingY(int value);
    // 0: as many lines as fit; 1: a single line.
    int maxLineCount() const { return maxLineCount_; }
    void maxLineCount(int value);
    bool multiLine() const { return maxLineCount_ != 1; }
    void multiLine(bool value) { maxLineCount(value ? 0 : 1); }
    // Inline codes are read as codes (true) or shown as text (false).
    bool supportEncoding() const { return encoding_; }
    void supportEncoding(bool value);
    Effect effectStyle = Effect::None;
    Color effectColor = Color::black();
    Vector2 effectDistance = Vector2(1.0f, 1.0f);

    // The text as laid out: codes removed, lines joined by '\n'.
    std::string printedText() const;
    const std::vector<std::string>& printedLines() const { return lines_; }
    // Size of the laid-out text in pixels.
    Vector2 printedSize() const { return printedSize_; }
    // The font size after shrinking.
    int finalFontSize() const { return finalFontSize_; }
    // The text's runs with their colours and styles (the label's colour tints the codes).
    std::vector<TextRun> runs() const;
    // Whether everything fitted (false when clamping dropped lines).
    bool fits() const { return fits_; }

    // Lays the text out again (setters do this already).
    void ProcessText();
    // The rectangle takes the size of the text on one line per explicit line.
    void AssumeNaturalSize();
    void MakePixelPerfect() override;

    void OnCreated() override { ProcessText(); }

protected:
    void OnSizeChanged() override;

private:
    friend void RegisterUIComponents();

    std::string text_;
    std::string font_;
    int fontSize_ = 16;
    FontStyle fontStyle_ = FontStyle::Normal;
    Overflow overflow_ = Overflow::ShrinkContent;
    int spacingX_ = 0;
    int spacingY_ = 0;
    int maxLineCount_ = 0;
    bool encoding_ = true;

    std::vector<std::string> lines_;
    Vector2 printedSize_;
    int finalFontSize_ = 16;
    bool fits_ = true;
    bool processing_ = false;
};

} // namespace engine
