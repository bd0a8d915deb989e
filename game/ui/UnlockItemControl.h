/*
 * Declares the row component, whose sprites and labels are registered by name in the source file.
 * The two sprites are alternatives: guns and armor use iconGun, boosts and money use iconItem, and
 * each Show call hides the other one.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"

namespace engine {
class UILabel;
class UISprite;
} // namespace engine

// One row of the quest screen's rank-reward list.
class UnlockItemControl : public engine::Component
{
public:
    UnlockItemControl() = default;
    UnlockItemControl(const UnlockItemControl&) = default;

    engine::Ref<engine::UISprite> iconGun, iconItem;
    engine::Ref<engine::UILabel> lbNum, lbInfo, lbX;

    void ShowGun(const std::string& gunpic);
    void ShowBoost(const std::string& p, int32_t p_2, const std::string& temp);
    void ShowpMoney(const std::string& p, int32_t p_2);
    void ShowpArmor();
};
