#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/profile/BoostItems.h"
#include "game/ui/GuiController.h"

namespace engine {
class UIButton;
class UILabel;
class UISprite;
} // namespace engine

// The world map's gun-sale popup: a gun the player lacks at its sale price for an hour, with
// buttons to the weapon shop and to a trial mission with it. Showing it starts the sale.
class SaleUI : public engine::Component
{
public:
    SaleUI();
    SaleUI(const SaleUI&) = default;

    engine::Ref<engine::UISprite> iconGun;
    engine::Ref<engine::UILabel> namegun, remainTime, price, percent, priceOld;
    engine::Ref<engine::GameObject> DisBuyGO, iconGameMoneyOld, iconPayMoneyOld, btnTry;

    // False when there was nothing to show (the gun already on sale, or no weapon row).
    bool ShowSale(int32_t gunId, bool showTry);
    void BtnCloseSlick();
    void BtnShopClick();
    void BtnTryClick();

    void OnEnabled() override;
    void FrameUpdate() override;
};

class SaleUIController : public GuiController
{
public:
    SaleUIController() { PrefabName = "GuiManager/_UICamera/SaleUI"; }
    static SaleUIController* Get();

    engine::GameObject* Init() override;
    // Parameters: the gun id (int32), the try button (bool). A popup with nothing to show gives
    // the queue back at once.
    void Show(const GuiParams& params) override;

    engine::Ref<SaleUI> saleUI;
};

// The world map's boost-sale popup: a battle boost at its sale price for an hour, with a button
// to the bank's Extra tab.
class BoostSaleUI : public engine::Component
{
public:
    static constexpr int32_t SALE_OFF_PRICE_INFIBULLET = 400;
    static constexpr int32_t SALE_OFF_PRICE_NORELOAD = 1400;
    static constexpr int32_t SALE_OFF_PRICE_DOUBLECASH = 700;
    static constexpr int32_t SALE_OFF_PRICE_NEVERREPAIR = 500;

    BoostSaleUI();
    BoostSaleUI(const BoostSaleUI&) = default;

    engine::Ref<engine::UISprite> iconGun;
    engine::Ref<engine::UILabel> namegun, remainTime, price, percent, priceOld;
    engine::Ref<engine::UIButton> btnShop;

    static int32_t GetPriceSaleOffBoost(BoostItems boost);
    static int32_t GetIdItemByBoostID(BoostItems boost);

    // False when there was nothing to show (a boost without a sale price or bank row).
    bool ShowSale(BoostItems boost);
    void BtnCloseClick();
    void BtnShopClick();

    void FrameUpdate() override;
};

class BoostSaleUIController : public GuiController
{
public:
    BoostSaleUIController() { PrefabName = "GuiManager/_UICamera/BoostSaleUI"; }
    static BoostSaleUIController* Get();

    engine::GameObject* Init() override;
    // Parameter: the boost (int32 of BoostItems). A popup with nothing to show gives the queue
    // back at once.
    void Show(const GuiParams& params) override;
    void CorrectPosition();

    engine::Ref<BoostSaleUI> saleUI;
};
