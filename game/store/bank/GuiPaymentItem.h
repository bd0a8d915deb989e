#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/ConfigBasicGamePack.h"

namespace engine {
class GameObject;
class UILabel;
class UIScrollView;
class UISprite;
} // namespace engine
class GuiPayment;

enum class PaymentBoughtStatus : int32_t
{
    None = 0,
    SoldOut = 1,
    InUse = 2,
};

// One row of the basic currency-pack table in the bank: its amount, bonus, price and notes. A tap
// buys the row's store product, or hands an in-game price to the bank's purchase. The row also
// runs the limited-time sale of the "No reload" boost.
class GuiPaymentItem : public engine::Component
{
public:
    GuiPaymentItem();
    GuiPaymentItem(const GuiPaymentItem&) = default;

    engine::Ref<engine::GameObject> bankGrGO;
    engine::Ref<engine::UILabel> lbPrice;
    engine::Ref<engine::UISprite> icon;
    engine::Ref<engine::GameObject> amountPos;
    engine::Ref<engine::UILabel> lbAmount;
    engine::Ref<engine::GameObject> specNotePos;
    engine::Ref<engine::UILabel> lbSpecNote;
    engine::Ref<engine::GameObject> fakePricePos1;
    engine::Ref<engine::UILabel> tooltip1;
    engine::Ref<engine::UISprite> linePrice1;
    engine::Ref<engine::GameObject> fakePricePos2;
    engine::Ref<engine::UILabel> tooltip2;
    engine::Ref<engine::GameObject> itemExtraGrGO, iconGoldEx, iconCashEx;
    engine::Ref<engine::UILabel> lbPriceEx;
    engine::Ref<engine::UILabel> lbNameBonus, lbBonus, lbBonusSpec;
    engine::Ref<engine::GameObject> bonusGO;
    std::optional<PackConfig> config;
    engine::Ref<GuiPayment> guiPayment;
    engine::Ref<engine::UISprite> spBoostInfi;
    engine::Ref<engine::UISprite> spYellow;
    engine::Ref<engine::UILabel> TimeSaleOff;
    PaymentBoughtStatus boughtStatus = PaymentBoughtStatus::None;
    bool isSaleOffNoreload = false;
    bool isCheckSaleOffNoreload = false;

    void SetUp(const PackConfig* _config, engine::UIScrollView* scrollView);
    void CheckSoldOut();
    void CheckInUse();
    void RefreshOverYellow(int32_t idItem);
    void OnClick();
    static bool IsSaleOffNoreload(const PackConfig& pack);
    void CheckSaleOffNoReload(const PackConfig& pack);
    void CheckRemainTimeSaleOff();
    void EndSaleOff();

    void FrameUpdate() override;

    // Hides again the parts the row hid: a screen that shows its tab with every child active
    // calls it after, so that a row never shows both its prices or an icon it put away.
    void KeepHidden();

private:
    // Hides a part of the row and remembers it for KeepHidden; shows it and forgets it.
    void Show(const engine::Ref<engine::GameObject>& part, bool shown);

    std::vector<engine::Ref<engine::GameObject>> hidden_;
    // The frame of the last store purchase this row asked for: a second tap in that frame asks
    // the store nothing more.
    int64_t purchaseFrame_ = -1;
};
