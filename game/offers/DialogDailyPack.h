#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/GuiController.h"

namespace engine {
class UILabel;
class UISprite;
} // namespace engine

struct PackConfig;

// A bought daily pack's day: which day of the pack's length it is and the day's gold or cash,
// paid when the player accepts. Opened by the world map's popup queue once a day per pack; a pack
// with nothing to pay today closes at once. Every close gives the queue back.
class DialogDailyPack : public engine::Component
{
public:
    DialogDailyPack();
    DialogDailyPack(const DialogDailyPack&) = default;

    engine::Ref<engine::UILabel> lbReceived, lbDayItem, lbAmount;
    engine::Ref<engine::UISprite> icon;
    const PackConfig* curConfig = nullptr;

    void Init() {}
    void ShowMe(int32_t paymentIndex);
    void HideMe();
    void BtnAcceptClick();

    // The day's amount on this build's store: what the label shows and what accepting pays.
    static int32_t DayAmount(const PackConfig& row);

private:
    bool paid_ = false;
    // The server day the dialog shows: accepting after midnight pays and stamps that day, so the
    // next one is still offered.
    int32_t shownDay_ = -1;
};

class DialogDailyPackController : public GuiController
{
public:
    DialogDailyPackController() { PrefabName = "GuiManager/_UICamera/DialogDailyPack"; }

    static DialogDailyPackController* Get();

    engine::GameObject* Init() override;
    // Parameter 0: the pack's payment index (int32).
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override;

    engine::Ref<DialogDailyPack> dialogDailyPack;
};
