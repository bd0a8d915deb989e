/*
 * Measures and places the parts of a reward row, and centres a set of rows on one line. Align
 * reads the label and icon widths, moves the icon beside the label and keeps the resulting width
 * in totalsize. LinePositions works only on widths passed in, so the rows have to be aligned
 * before their widths can be laid out.
 */
#include "game/results/EndBattleItemAlignment.h"

#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Atlas.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

// A picture's transparent border is its atlas's trimmed space: a fixed margin per reward kind would
// pull an icon drawn to its edges over the amount's last digit.
float EndBattleItemAlignment::Margin(const engine::UISprite* icon)
{
    // A missing icon, or one without an atlas picture, counts as having no margin, so the full
    // sprite width is used.
    const engine::AtlasSprite* picture = icon ? icon->GetAtlasSprite() : nullptr;
    return picture ? static_cast<float>(picture->paddingLeft + picture->paddingRight) : 0.0f;
}

float EndBattleItemAlignment::RowWidth(float gap, float labelWidth, float iconWidth, float iconScale, float margin)
{
    return gap + labelWidth + iconScale * (iconWidth - margin);
}

std::vector<float> EndBattleItemAlignment::LinePositions(const std::vector<float>& widths, float gap)
{
    std::vector<float> xs;
    if (widths.empty())
        return xs;
    const float total = std::accumulate(widths.begin(), widths.end(), 0.0f);
    // This is the left edge of the whole line. Widths 100 and 50 with a gap of 20 give -(20 + 150)
    // / 2 = -85; the second row starts at -85 + 100 + 20 = 35 and ends at 85.
    float x = -((static_cast<float>(widths.size()) - 1.0f) * gap + total) / 2.0f;
    for (float w : widths) {
        xs.push_back(x);
        x += w + gap;
    }
    return xs;
}

float EndBattleItemAlignment::Align(eTypeLuckyGift kind, int32_t /*subKind*/)
{
    // The field itself is set to 0, so later calls on this row use no gap either.
    if (kind == eTypeLuckyGift::Piece)
        spacesize = 0.0f;
    const engine::UILabel* label = number.Get();
    engine::UISprite* sprite = icon.Get();
    const float w = label ? static_cast<float>(label->width()) : 0.0f;
    const float iw = sprite ? static_cast<float>(sprite->width()) : 0.0f;
    const float s = sprite ? sprite->gameObject()->transform()->localScale().x : 1.0f;
    const float m = Margin(sprite);
    if (sprite) {
        engine::Transform* t = sprite->gameObject()->transform();
        // Half of the drawn width puts x at the middle of the visible picture. Gap 5, label 40,
        // icon 60 with margin 10 at scale 1 give 5 + 40 + 25 = 70, and a row width of 95.
        t->localPosition(engine::Vector3{spacesize + w + s * (iw - m) * 0.5f, t->localPosition().y, 0.0f});
    }
    totalsize = RowWidth(spacesize, w, iw, s, m);
    return totalsize;
}

SP_REGISTER_COMPONENT(EndBattleItemAlignment, "EndBattleItemAlignment",
                      engine::Field("number", &EndBattleItemAlignment::number),
                      engine::Field("icon", &EndBattleItemAlignment::icon),
                      engine::Field("icon_extra", &EndBattleItemAlignment::icon_extra),
                      engine::Field("spacesize", &EndBattleItemAlignment::spacesize));
