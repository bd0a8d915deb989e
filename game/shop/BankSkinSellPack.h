#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
} // namespace engine
struct SkinForSaleRecord;

// One sale card of the bank's skin tab: the skin's picture, name and bonus lines, and its price or
// its sale state; a tap buys it (or the gun first) or tells why it cannot be bought yet.
class BankSkinSellPack : public engine::Component
{
public:
    BankSkinSellPack();
    BankSkinSellPack(const BankSkinSellPack&) = default;

    engine::Ref<engine::UISprite> pic;
    engine::Ref<engine::GameObject> waitfordownload, noconnection;
    engine::Ref<engine::UILabel> skinname, skininfo, status;
    engine::Ref<engine::GameObject> pricegroup;
    engine::Ref<engine::UILabel> price, oldprice;
    engine::Ref<engine::GameObject> saleoff;
    const SkinForSaleRecord* skin = nullptr;
    bool indownloadskin = false;
    bool downloadfailed = false;
    bool needcheckdownload = false;
    float delaycheckdownload = 5.0f;
    float timercheckdownload = 0.0f;
    std::string nextevent, availablein;

    void Init(const SkinForSaleRecord& row);
    void CheckForSkinDownload();
    void InitStatus();
    void Refresh();
    void OnItemClick();
    void ShowPopupBuySkin(int32_t gunId);
    void ShowPopupBuyGun(int32_t gunId);

    void FrameUpdate() override;

private:
    void Found();
    void Failed();
};
