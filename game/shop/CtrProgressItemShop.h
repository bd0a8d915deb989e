#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class TweenScale;
class UILabel;
class UISprite;
} // namespace engine

class ControlInfoItemShop;

// One stat bar of the shop's info panel: a frame as long as the bar's units, a base segment, an
// added segment and a "+N" badge for the added units.
class CtrProgressItemShop : public engine::Component
{
public:
    CtrProgressItemShop() = default;
    CtrProgressItemShop(const CtrProgressItemShop&) = default;

    engine::Ref<ControlInfoItemShop> controlInfoItemShop;
    engine::Ref<engine::UISprite> backAll, backLine, backBase, backAdd1, backAdd2;
    engine::Ref<engine::UILabel> numAdd;
    engine::Ref<engine::UISprite> backAdd;
    engine::Ref<engine::TweenScale> TweenScaleBase, TweenScaleAdd1;

    // Base, added and remaining units of the bar; `levelExcess` is how far the gun's level lies
    // past the last one its table lists (damage only), which the badge adds to the added units.
    void SetValue(int32_t base, int32_t added, int32_t remaining, int32_t levelExcess);
};
