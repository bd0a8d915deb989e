#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/ConfigWeapon.h"

namespace engine {
class GameObject;
class UILabel;
class UIScrollView;
class UISprite;
} // namespace engine

class ControlShop;
class OverHeatUIControl;

// One row of the weapon shop's gun list: the gun's picture and name with its owned, equipped,
// locked and sale marks and the rank it opens at.
class ControlItemShop : public engine::Component
{
public:
    ControlItemShop();
    ControlItemShop(const ControlItemShop&) = default;

    engine::Ref<engine::UILabel> gunName;
    engine::Ref<engine::UISprite> pic;
    engine::Ref<engine::GameObject> waitingObj, errorObj, goLockIcon, spEquipped, spOnwer;
    engine::Ref<engine::UILabel> lbLevelUnlock;
    engine::Ref<engine::GameObject> obSale;
    engine::Ref<OverHeatUIControl> overHeat;
    engine::Ref<ControlShop> controlShop;
    // A copy of the gun's weapon row (nothing: the row shows no gun).
    std::optional<ItemConfig> itemConfig;

    void SetDataView(const ItemConfig* item, engine::UIScrollView* scrollView);
    void Refresh();
    void OnClick();
};
