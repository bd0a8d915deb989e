#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/profile/BoostItems.h"

namespace engine {
class UILabel;
class UISprite;
} // namespace engine
class BattleEquip;

// One boost button of the equip screen: the owned count, a timed trial's countdown, and the mark
// of a boost owned for good, which starts switched on.
class InventoryBoostControl : public engine::Component
{
public:
    InventoryBoostControl();
    InventoryBoostControl(const InventoryBoostControl&) = default;

    static bool IsPermanent(BoostItems boost);
    // The time left of a trial as the label shows it: "2d:3:4:5" with a day or more, else
    // "0:15:9" (seconds, floored).
    static std::string FormatTrialTime(int64_t secondsLeft);

    void Init();
    void InventoryClick();
    void ResetBoost();
    void CheckIfUsedAsDefault();

    void FrameUpdate() override;

    BoostItems boostItem = BoostItems::None;
    engine::Ref<engine::UILabel> iconX;
    engine::Ref<engine::UISprite> icon;
    engine::Ref<engine::UISprite> iconInfinity;
    engine::Ref<engine::UILabel> numlbBoost;
    engine::Ref<engine::UILabel> lbTimeTrial;
    engine::Ref<BattleEquip> battleEquip;
    std::string iconName;

private:
    bool TrialRunning(int64_t& endTicks) const;
};
