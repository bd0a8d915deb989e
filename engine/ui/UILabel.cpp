#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cmath>

namespace engine {

void UILabel::text(std::string value)
{
    if (value == text_)
        return;
    text_ = std::move(value);
    ProcessText();
}

void UILabel::fontSize(int value)
{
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
    if (!processing_)
        ProcessText();
}

void UILabel::ProcessText()
{
    if (processing_)
        return;
    processing_ = true;
    const std::string plain = encoding_ ? UIText::StripSymbols(text_) : text_;
    const float sx = static_cast<float>(spacingX_);
    const float sy = static_cast<float>(spacingY_);
    auto measure = [&](const std::vector<std::string>& lines, int size) {
        float w = 0.0f;
        for (const std::string& line : lines)
            w = std::max(w, UIText::LineWidth(line, size, sx));
        const float n = static_cast<float>(lines.size());
        const float h = lines.empty() ? 0.0f : n * static_cast<float>(size) + (n - 1.0f) * sy;
        return Vector2(w, h);
    };
    auto linesFitting = [&](int size) {
        if (size <= 0)
            return 0;
        const float lineHeight = static_cast<float>(size) + sy;
        return std::max(1, static_cast<int>(std::floor((static_cast<float>(height()) + sy) / lineHeight)));
    };

    finalFontSize_ = fontSize_;
    fits_ = true;
    switch (overflow_) {
    case Overflow::ResizeFreely: {
        lines_ = UIText::Wrap(plain, fontSize_, sx, 0.0f, maxLineCount_, &fits_);
        printedSize_ = measure(lines_, fontSize_);
        SetDimensions(static_cast<int>(std::ceil(printedSize_.x)), static_cast<int>(std::ceil(printedSize_.y)));
        break;
    }
    case Overflow::ResizeHeight: {
        lines_ = UIText::Wrap(plain, fontSize_, sx, static_cast<float>(width()), maxLineCount_, &fits_);
        printedSize_ = measure(lines_, fontSize_);
        height(static_cast<int>(std::ceil(printedSize_.y)));
        break;
    }
    case Overflow::ClampContent: {
        const int maxLines =
            maxLineCount_ > 0 ? std::min(maxLineCount_, linesFitting(fontSize_)) : linesFitting(fontSize_);
        lines_ = UIText::Wrap(plain, fontSize_, sx, static_cast<float>(width()), maxLines, &fits_);
        printedSize_ = measure(lines_, fontSize_);
        break;
    }
    case Overflow::ShrinkContent: {
        // The largest size (down to 1) at which the wrapped text fits in the height.
        for (int size = fontSize_; size >= 1; --size) {
            bool fit = true;
            std::vector<std::string> lines =
                UIText::Wrap(plain, size, sx, static_cast<float>(width()), maxLineCount_, &fit);
            const Vector2 s = measure(lines, size);
            finalFontSize_ = size;
            lines_ = std::move(lines);
            printedSize_ = s;
            fits_ = fit && s.y <= static_cast<float>(height()) && s.x <= static_cast<float>(width());
            if (fits_)
                break;
        }
        if (plain.empty()) {
            lines_.clear();
            printedSize_ = Vector2::zero();
            finalFontSize_ = fontSize_;
            fits_ = true;
        }
        break;
    }
    }
    processing_ = false;
    if (autoResizeBoxCollider)
        ResizeCollider();
}

void UILabel::AssumeNaturalSize()
{
    const std::string plain = encoding_ ? UIText::StripSymbols(text_) : text_;
    const Vector2 size =
        UIText::PrintedSize(plain, fontSize_, static_cast<float>(spacingX_), static_cast<float>(spacingY_));
    processing_ = true;
    SetDimensions(static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y)));
    processing_ = false;
    ProcessText();
}

void UILabel::MakePixelPerfect()
{
    if (overflow_ == Overflow::ResizeFreely)
        AssumeNaturalSize();
    else if (overflow_ == Overflow::ResizeHeight)
        ProcessText();
    UIWidget::MakePixelPerfect();
}

} // namespace engine
