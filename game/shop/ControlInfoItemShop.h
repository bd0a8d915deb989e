#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"
#include "game/data/ConfigWeapon.h"
#include "game/ui/PriceType.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
} // namespace engine

class ControlItemShopUpgradeEffect;
class ControlShop;
class CtrProgressItemShop;
enum class PriceType : int32_t;

// The large panel of the weapon shop: the selected gun drawn big (picture, skin effect, sale,
// stars, stat bars, prices, ammunition) and its actions: unlock, buy, craft from pieces,
// upgrade, buy a clip and equip.
//
// Every action that costs something checks the balance when it is asked for and again when the
// player confirms, and grants only after the payment went through: a confirmation that finds
// the balance short (spent meanwhile, or a second tap of the same frame) opens the not-enough
// dialog and changes nothing.
class ControlInfoItemShop : public engine::Component
{
public:
    enum class GunAttribute : int32_t
    {
        DMG = 0,
        ACC = 1,
        RATE = 2,
        RELOAD = 3,
        FATAL = 4,
    };

    ControlInfoItemShop();
    ControlInfoItemShop(const ControlInfoItemShop&) = default;

    // --- Widgets
    engine::Ref<engine::UILabel> gunName;
    engine::Ref<engine::UISprite> pic, picEffect;
    engine::Ref<CtrProgressItemShop> progressDmg, progressAcc, progressRate, progressReload, progressFatal;
    engine::Ref<engine::UILabel> price, lbLeft, lbRight, lbTextMax;
    engine::Ref<engine::UIButton> btnLeft, btnRight;
    engine::Ref<engine::GameObject> btnSkin, goLockByRank;
    engine::Ref<engine::UILabel> lbLevelLockUpgrade, description;
    engine::Ref<engine::GameObject> iconGoldOB, iconCashOB, iconPieceOB;
    engine::Ref<ControlShop> controlShop;
    engine::Ref<engine::UILabel> priceAmmo;
    engine::Ref<engine::GameObject> iconGoldOBAmmo, iconCashOBAmmo, btnAmmo;
    engine::Ref<engine::UILabel> curAmmolb;
    engine::Ref<engine::GameObject> btnCooldown, lockBuyGO;
    std::vector<engine::Ref<engine::GameObject>> arrStarA, arrStarD;
    engine::Ref<engine::UILabel> addStarNum, txtX, priceUnlocklb, textUnlocklb;
    engine::Ref<engine::GameObject> iconGameMoneyUnlock, iconPayMoneyUnlock, iconPieceGunUnlock;
    float wShit = 12.0f;
    float wShitAdd = 0.5f;
    engine::Ref<engine::GameObject> goSale_Left, goSale_Right;
    engine::Ref<engine::UILabel> saleText, remainTime;
    engine::Ref<engine::GameObject> iconGameMoneyOld, iconPayMoneyOld;
    engine::Ref<engine::UILabel> priceOld;
    engine::Ref<engine::GameObject> goWithCash;
    engine::Ref<engine::UILabel> priceWithCash, tipLockWithCash;
    engine::Ref<engine::GameObject> goLockWithCash, btnUpgradeInfo;
    engine::Ref<ControlItemShopUpgradeEffect> upgradeeffect;
    engine::Ref<engine::GameObject> buttonBuyWithCash, buttonBuyWithGold;

    // --- State
    // The gun shown (a copy of its weapon row, so a reload of the table leaves it whole);
    // actions do nothing without one.
    std::optional<ItemConfig> itemConfig;
    int32_t maxLevel = 10;
    bool inforBonusRF = true;
    int32_t ItemsUpgradeOk = -1;
    bool isPlayEffPic = false;

    // --- Taps and actions
    void OnClick(const engine::MessageArg& arg);
    void OnClickObject(const std::string& name);
    void UnlockClick();
    void UnlockThisItemOK();
    void UnlockThisItemCancelled();
    void BuyThisItem();
    void BuyThisItemOK();
    void BuyThisItemCancelled();
    void CraftClick();
    void UpgradeThisItem();
    void UpgradeThisItemOK();
    void UpgradeThisItemCancelled();
    void BuySomeBullet();
    void EquipThisItem();
    void BuyGunListener(const std::string& gunName);
    void UpdateStatusPiece();
    void OnOpenSkinClick();
    void OnCloseSkinClick();
    void OnCloseSkinDetailClick();

    // --- Levels and prices
    int32_t GetCurPrice(const ItemConfig& item) const;
    PriceType GetCurTypePrice(const ItemConfig& item) const;
    int32_t GetCurAmmoPrice(const ItemConfig& item) const;
    PriceType GetCurTypeAmmoPrice(const ItemConfig& item) const;
    int32_t GetCur(const ItemConfig& item, const std::string& key) const;
    int32_t GetNext(const ItemConfig& item, const std::string& key) const;
    int32_t GetLevelItem(bool buffStar) const;
    int32_t GetMaxLevelItem() const;
    // The unlock price of a rank gun: the sale price while the gun is on sale.
    int32_t UnlockPrice(const ItemConfig& item) const;
    bool IsPlayerHaveThis(int32_t gunId) const;
    bool IsPlayerEquippedThis(int32_t gunId) const;
    bool IsCanUpgradeByRank(int32_t gunId, int32_t level);
    bool IsEquipMaxUpgrade() const;
    bool IsCanBuyMoreAmmo() const;

    // --- Drawing
    void SetDataView(const ItemConfig* item, bool useFlyEffect);
    void Refresh();
    void Refresh(const ItemConfig* item);
    void SetStatusBTN(const ItemConfig& item);
    void SetValueProgress(CtrProgressItemShop* bar, GunAttribute attribute);
    int32_t GetBaseProgress(const ItemConfig& item, GunAttribute attribute) const;
    int32_t GetAddProgress(const ItemConfig& item, GunAttribute attribute) const;
    int32_t GetRemainProgress(const ItemConfig& item, GunAttribute attribute) const;
    void PlayPicEff() { isPlayEffPic = true; }
    void PlayEffAdd();

    void FrameUpdate() override;

    // The sale percentage of a gun: 0 for an unlock price of 0.
    static int32_t SalePercent(const ItemConfig& item);

private:
    // The purchase a question box asks the player to confirm; the confirmation acts only on it.
    struct Pending
    {
        int32_t gunId = 0;
        int32_t level = 0;
        int32_t price = 0;
        PriceType priceType{};
        bool onSale = false;
    };
    // Pays `price` in its currency when the balance covers it; otherwise the not-enough dialog
    // of that currency opens. True when the money was taken (a price of 0 or less costs nothing).
    bool Pay(int32_t price, PriceType type, int32_t from);
    // Whether the balance covers the price; when it does not, the not-enough dialog opens.
    bool MoneyCheck(int32_t price, PriceType type, int32_t from);
    int32_t ClipOf(const ItemConfig& item) const;
    void GrantGun(const ItemConfig& item);
    void ReportBuyTransaction(const ItemConfig& item, int32_t paid, PriceType type);
    void DrawPicture(const ItemConfig& item);
    void DrawSkinEffect(const ItemConfig& item);
    void DrawStars(int32_t level);
    void DrawBonusPanel(const ItemConfig& item);
    ControlShop* Shop() const;

    Pending pendingUnlock_, pendingBuy_, pendingUpgrade_;
    // The frame and object of the last tap handled: a second tap of the same button in the same
    // frame is the same tap.
    int64_t lastTapFrame_ = -1;
    std::string lastTapName_;
};
