/*
 * Breaks a label's text into lines, measures them and fits text and rectangle to each other
 * according to the overflow mode. Setters that affect the layout store the new value and call
 * ProcessText, which strips the codes, wraps, measures and may resize the widget. Resizing calls
 * back through OnSizeChanged, so the processing_ flag keeps a layout from starting inside another.
 * Scratch text and spare line strings are shared by the labels of a thread.
 */
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/TextLayout.h"

namespace engine {

namespace {

// Room that layouts keep from one to the next (labels are laid out on the main thread): the text
// without its codes, made again at each layout and read only until the layout sizes the label,
// and the room of the lines labels no longer show, which the next lines of any label take.
struct LayoutRoom
{
    std::string plain;
    std::vector<std::string> spareLines;
};

LayoutRoom& Room()
{
    // One room per thread, so no lock is needed.
    thread_local LayoutRoom room;
    return room;
}

// The text as measured: without its codes when they are read as codes.
std::string_view PlainText(const std::string& text, bool encoding)
{
    if (!encoding)
        return text;
    std::string& plain = Room().plain;
    // The returned view points into the shared buffer and holds only until the next label on this
    // thread is laid out.
    StripSymbolsInto(text, plain);
    return plain;
}

void Wrap(std::string_view text, int fontSize, float spacingX, float maxWidth, int maxLines,
          std::vector<std::string>& lines, bool* fits)
{
    WrapInto(text, fontSize, spacingX, maxWidth, maxLines, lines, Room().spareLines, fits);
}

// No lines; their room goes to the next lines.
void DropLines(std::vector<std::string>& lines)
{
    std::vector<std::string>& spare = Room().spareLines;
    while (!lines.empty()) {
        // Moving the strings out keeps their allocated memory for reuse.
        spare.push_back(std::move(lines.back()));
        lines.pop_back();
    }
}

} // namespace

void UILabel::text(const std::string& value)
{
    if (value == text_)
        return;
    text_ = value;
    ProcessText();
}

void UILabel::text(std::string&& value)
{
    if (value == text_)
        return;
    text_ = std::move(value);
    ProcessText();
}

void UILabel::fontSize(int value)
{
    // Clamped before the comparison, so asking for 300 twice lays out once, at 256.
    value = std::clamp(value, 0, 256);
    if (value == fontSize_)
        return;
    fontSize_ = value;
    ProcessText();
}

void UILabel::overflowMethod(Overflow value)
{
    if (value == overflow_)
        return;
    overflow_ = value;
    ProcessText();
}

void UILabel::spacingX(int value)
{
    if (value == spacingX_)
        return;
    spacingX_ = value;
    ProcessText();
}

void UILabel::spacingY(int value)
{
    if (value == spacingY_)
        return;
    spacingY_ = value;
    ProcessText();
}

void UILabel::maxLineCount(int value)
{
    // Negative counts become 0, meaning no limit of its own.
    value = std::max(value, 0);
    if (value == maxLineCount_)
        return;
    maxLineCount_ = value;
    ProcessText();
}

void UILabel::supportEncoding(bool value)
{
    if (value == encoding_)
        return;
    encoding_ = value;
    ProcessText();
}

std::string UILabel::printedText() const
{
    std::string out;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0)
            out.push_back('\n');
        out += lines_[i];
    }
    return out;
}

std::vector<TextRun> UILabel::runs() const
{
    return UIText::Parse(text_, color(), encoding_);
}

void UILabel::OnSizeChanged()
{
    // Changes of size made by the layout itself arrive here too and must not start another one.
    if (!processing_)
        ProcessText();
}

// Fills lines_, printedSize_, finalFontSize_ and fits_ together, so the getters describe one and
// the same layout.
void UILabel::ProcessText()
{
    if (processing_)
        return;
    processing_ = true;
    const std::string_view plain = PlainText(text_, encoding_);
    const float sx = static_cast<float>(spacingX_);
    const float sy = static_cast<float>(spacingY_);
    auto measure = [&](const std::vector<std::string>& lines, int size) {
        float w = 0.0f;
        for (const std::string& line : lines)
            w = std::max(w, UIText::LineWidth(line, size, sx));
        const float n = static_cast<float>(lines.size());
        // Spacing lies between lines only: 3 lines of size 16 with spacing 2 are 3 * 16 + 2 * 2 =
        // 52 high.
        const float h = lines.empty() ? 0.0f : n * static_cast<float>(size) + (n - 1.0f) * sy;
        return Vector2(w, h);
    };
    auto linesFitting = [&](int size) {
        if (size <= 0)
            return 0;
        const float lineHeight = static_cast<float>(size) + sy;
        // One spacing is added to the height because the last line has none below it: height 52,
        // size 16 and spacing 2 give 54 / 18 = 3 lines. At least one line is kept however low the
        // rectangle is.
        return std::max(1, static_cast<int>(std::floor((static_cast<float>(height()) + sy) / lineHeight)));
    };

    finalFontSize_ = fontSize_;
    fits_ = true;
    switch (overflow_) {
    case Overflow::ResizeFreely: {
        Wrap(plain, fontSize_, sx, 0.0f, maxLineCount_, lines_, &fits_);
        printedSize_ = measure(lines_, fontSize_);
        // Rounded up so that the whole-pixel rectangle is not smaller than the text. The plain
        // text is not read after this, since resizing may lay out other labels that reuse its
        // buffer.
        SetDimensions(static_cast<int>(std::ceil(printedSize_.x)), static_cast<int>(std::ceil(printedSize_.y)));
        break;
    }
    case Overflow::ResizeHeight: {
        Wrap(plain, fontSize_, sx, static_cast<float>(width()), maxLineCount_, lines_, &fits_);
        printedSize_ = measure(lines_, fontSize_);
        height(static_cast<int>(std::ceil(printedSize_.y)));
        break;
    }
    case Overflow::ClampContent: {
        // The tighter limit wins: a maxLineCount of 5 where 3 lines fit gives 3.
        const int maxLines =
            maxLineCount_ > 0 ? std::min(maxLineCount_, linesFitting(fontSize_)) : linesFitting(fontSize_);
        Wrap(plain, fontSize_, sx, static_cast<float>(width()), maxLines, lines_, &fits_);
        printedSize_ = measure(lines_, fontSize_);
        break;
    }
    case Overflow::ShrinkContent: {
        // The largest size (down to 1) at which the wrapped text fits in the height.
        for (int size = fontSize_; size >= 1; --size) {
            bool fit = true;
            Wrap(plain, size, sx, static_cast<float>(width()), maxLineCount_, lines_, &fit);
            const Vector2 s = measure(lines_, size);
            // Stored at each size tried, so when no size fits, the layout at size 1 remains, with
            // fits_ false.
            finalFontSize_ = size;
            printedSize_ = s;
            fits_ = fit && s.y <= static_cast<float>(height()) && s.x <= static_cast<float>(width());
            if (fits_)
                break;
        }
        // Empty text has nothing to shrink, so it reports the full font size and counts as
        // fitting, even in a rectangle of no height.
        if (plain.empty()) {
            DropLines(lines_);
            printedSize_ = Vector2::zero();
            finalFontSize_ = fontSize_;
            fits_ = true;
        }
        break;
    }
    }
    // Cleared before the collider is resized, which needs the final rectangle.
    processing_ = false;
    if (autoResizeBoxCollider)
        ResizeCollider();
}

void UILabel::AssumeNaturalSize()
{
    const std::string_view plain = PlainText(text_, encoding_);
    const Vector2 size =
        UIText::PrintedSize(plain, fontSize_, static_cast<float>(spacingX_), static_cast<float>(spacingY_));
    // Holding the flag stops SetDimensions from laying out through OnSizeChanged. It must be
    // released before ProcessText, which returns at once while it is set.
    processing_ = true;
    SetDimensions(static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y)));
    processing_ = false;
    ProcessText();
}

void UILabel::MakePixelPerfect()
{
    // The two resizing modes settle their rectangle first, so the base class works on the final
    // size.
    if (overflow_ == Overflow::ResizeFreely)
        AssumeNaturalSize();
    else if (overflow_ == Overflow::ResizeHeight)
        ProcessText();
    UIWidget::MakePixelPerfect();
}

} // namespace engine
