#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UILabel;
class UISprite;
} // namespace engine

class OverHeatUIControl;

// One equipment slot of the shop's equip dialog. A tap puts the waiting gun into the slot and
// makes the slot's former gun the waiting one of both slots.
class ControlItemEquiped : public engine::Component
{
public:
    ControlItemEquiped();
    ControlItemEquiped(const ControlItemEquiped&) = default;

    engine::Ref<engine::UISprite> pic;
    engine::Ref<engine::UILabel> name;
    int32_t indexEquip = 0;
    engine::Ref<ControlItemEquiped> controlItemEquiped;
    int32_t curItemID = 0;
    int32_t curIDNeedEquip = 0;
    engine::Ref<OverHeatUIControl> overHeat;

    void Refresh();
    void SetPic(int32_t gunId);
    void OnClick();
    void OnOkEquip();
    void ResetEquip();
};
