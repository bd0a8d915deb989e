#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/GuiController.h"

namespace engine {
class UILabel;
}

// The login reward of a running timed event: a small daily one in a form-4 event, else a larger
// one-time one scaled by the rank; paid on OK. In a form-1 event it then offers the event's skin
// pack while the player lacks one of the event's two skins.
class DialogLoginReward : public engine::Component
{
public:
    DialogLoginReward();
    DialogLoginReward(const DialogLoginReward&) = default;

    void Init() {}
    void ShowMe();
    void BtnOKClick();
    void ClaimRewards();
    void ClaimRewardsDaily();
    void HideMe();
    // A form-4 event's reward of the server's day is still to be paid: once per day (without a
    // server date, while the event's reward is not taken).
    static bool DailyRewardDue();
    // The server day the last form-4 reward was paid on.
    static constexpr const char* kDailyPaidDayKey = "eventLoginRewardDay";

    engine::Ref<engine::UILabel> title, moneyAmount, moneyAmount_Daily;
    engine::Ref<engine::GameObject> Dialog_Reward, Dialog_SkinPack, Reward_Daily, Reward_OnTime;

private:
    // OK pays once per showing.
    bool paid_ = false;
};

class DialogLoginRewardController : public GuiController
{
public:
    DialogLoginRewardController() { PrefabName = "GuiManager/_UICamera/DialogLoginReward"; }

    // The controller of the screen manager, made beside it on first use.
    static DialogLoginRewardController* Get();

    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override;

    engine::Ref<DialogLoginReward> dialog;
};
