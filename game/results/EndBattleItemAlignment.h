#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/ConfigLuckyMissionGift.h"

namespace engine {
class UILabel;
class UISprite;
} // namespace engine

// Lays out one total-reward row: the amount label, then the icon, whose transparent margin (the
// trimmed space its atlas picture carries) is left out of the row's width, so that what is drawn of
// the icon starts the gap after the amount.
class EndBattleItemAlignment : public engine::Component
{
public:
    engine::Ref<engine::UILabel> number;
    engine::Ref<engine::UISprite> icon;
    engine::Ref<engine::UISprite> icon_extra;
    float totalsize = 0.0f;
    float spacesize = 5.0f;

    // Places the icon and returns the row's width.
    float Align(eTypeLuckyGift kind, int32_t subKind);
    float GetTotalSize() const { return totalsize; }

    // The icon's transparent margin in pixels: the trimmed space left and right of its picture.
    static float Margin(const engine::UISprite* icon);
    // The width of a row: gap + label width + icon scale × (icon width − margin).
    static float RowWidth(float gap, float labelWidth, float iconWidth, float iconScale, float margin);
    // The x of each of n rows of the given widths centred on one line with `gap` between them.
    static std::vector<float> LinePositions(const std::vector<float>& widths, float gap);
};
