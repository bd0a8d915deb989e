#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/offers/PromoPack.h"
#include "game/ui/GuiController.h"

namespace engine {
class UILabel;
class UISprite;
class TweenScale;
} // namespace engine

// What the player's first real-money purchase adds, one slot per row of the first-purchase
// table; its first frame builds that bonus as a pack. OK and cancel close it, buy now takes the
// player to the bank's gold tab. It is no popup of the popup queue.
class DialogFirstPurchase : public engine::Component
{
public:
    DialogFirstPurchase();
    DialogFirstPurchase(const DialogFirstPurchase&) = default;

    // The bonus pack, built anew at every first frame of the dialog; none before it first opened.
    static inline std::optional<PromoPack> firstPurchasePack;
    // Set by every opening.
    static inline bool isShowFirstPurchase = false;

    engine::Ref<engine::TweenScale> tweenScale;
    engine::Ref<engine::GameObject> btnOK, btnBuyNow, btnCancel;
    std::vector<engine::Ref<engine::UISprite>> itemsSprite;
    std::vector<engine::Ref<engine::UILabel>> itemsAmount;

    void Init() {}
    // Parameter 0 (bool): true shows OK alone, false buy-now and cancel.
    void ShowMe(const GuiParams& params);
    void HideMe();
    void MyScale(const engine::Vector3& from, const engine::Vector3& to);
    void BtnOKClick();
    void BtnBuyNowClick();
    void BtnCancelClick();
    static int32_t GetGunID(const std::string& picName);

    void OnFirstFrame() override;
};

class DialogFirstPurchaseController : public GuiController
{
public:
    DialogFirstPurchaseController() { PrefabName = "GuiManager/_UICamera/DialogFirstPurchase"; }
    static DialogFirstPurchaseController* Get();

    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override;

    engine::Ref<DialogFirstPurchase> dialog;
};
