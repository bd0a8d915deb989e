/*
 * Draws one stat bar from unit counts: SetValue turns units into widths, sizes the frame sprites
 * at once and lets two scale tweens grow the base and added segments. The bar's last lengths live
 * in the tweens' end points, so successive calls animate from one value to the next. The badge is
 * set last, from the same added count that sized the segment.
 */
#include "game/shop/CtrProgressItemShop.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/shop/ControlInfoItemShop.h"

SP_REGISTER_COMPONENT(CtrProgressItemShop, "CtrProgressItemShop",
                      engine::Field("controlInfoItemShop", &CtrProgressItemShop::controlInfoItemShop),
                      engine::Field("backAll", &CtrProgressItemShop::backAll),
                      engine::Field("backLine", &CtrProgressItemShop::backLine),
                      engine::Field("backBase", &CtrProgressItemShop::backBase),
                      engine::Field("backAdd1", &CtrProgressItemShop::backAdd1),
                      engine::Field("backAdd2", &CtrProgressItemShop::backAdd2),
                      engine::Field("numAdd", &CtrProgressItemShop::numAdd),
                      engine::Field("backAdd", &CtrProgressItemShop::backAdd),
                      engine::Field("TweenScaleBase", &CtrProgressItemShop::TweenScaleBase),
                      engine::Field("TweenScaleAdd1", &CtrProgressItemShop::TweenScaleAdd1));

namespace {

void Width(const engine::Ref<engine::UISprite>& sprite, float width)
{
    if (engine::UISprite* s = sprite.Get())
        s->width(static_cast<int>(width));
}

// The segment grows from where its last change left it to the new length (its sprite is two
// units wide, so a scale of half the length draws that length).
void Grow(const engine::Ref<engine::TweenScale>& tween, float length)
{
    engine::TweenScale* t = tween.Get();
    if (!t)
        return;
    // The old target has to be copied before it is overwritten, or the segment would start at its
    // new length. A length of 48 becomes a scale of 24.
    t->from = t->to;
    t->to = engine::Vector3(length * 0.5f, 1.0f, 0.0f);
    t->ResetToBeginning();
    t->PlayForward();
}

} // namespace

void CtrProgressItemShop::SetValue(int32_t base, int32_t added, int32_t remaining, int32_t levelExcess)
{
    const ControlInfoItemShop* panel = controlInfoItemShop.Get();
    // Without a panel one unit is 12 wide and the frame gets 0.5 extra.
    const float w = panel ? panel->wShit : 12.0f;
    const float wa = panel ? panel->wShitAdd : 0.5f;
    const float total = static_cast<float>(base) + static_cast<float>(added) + static_cast<float>(remaining);
    Width(backAll, w * total + wa);
    Width(backLine, w * total);
    Width(backAdd2, w * total);
    // The half-length scales in Grow rely on both segments being 2 wide.
    Width(backBase, 2.0f);
    Width(backAdd1, 2.0f);
    Grow(TweenScaleBase, w * static_cast<float>(base));
    // A negative levelExcess counts as none and does not lower the badge.
    const int32_t shown = levelExcess < 0 ? added : added + levelExcess;
    // The added segment is measured from the bar's start, base included, and stops at the frame's
    // end. Base 4, added 2, remaining 3 and levelExcess 5 give min(9, 11) = 9 units, 108 long at
    // 12 per unit, while the badge still reads "+7".
    Grow(TweenScaleAdd1, w * std::min(total, static_cast<float>(base) + static_cast<float>(shown)));
    engine::UISprite* badge = backAdd.Get();
    engine::UILabel* label = numAdd.Get();
    if (shown != 0) {
        if (badge)
            badge->transform()->localScale(engine::Vector3::one());
        if (label)
            label->text(fmt::format("+{}", shown));
        // The badge is fitted to the label, so the new text has to be set first.
        if (badge && label)
            badge->width(label->width() + 7);
    } else {
        if (label)
            label->text(" ");
        if (badge) {
            badge->width(0);
            badge->transform()->localScale(engine::Vector3::zero());
        }
    }
}
