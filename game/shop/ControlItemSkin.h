#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
} // namespace engine
class KMiniLoading;
struct SkinForSaleRecord;

// One entry of the skin panel's strip: a gun's own look or one of its skins, small. The template
// entry's copies find their widgets by name, so a copy never draws into the template.
class ItemSkin : public engine::Component
{
public:
    ItemSkin();
    ItemSkin(const ItemSkin&) = default;

    engine::Ref<engine::UILabel> Name;
    engine::Ref<engine::UISprite> Image, Blur, Lock;
    engine::Ref<engine::UIButton> BtnUse, BtnGet;
    std::optional<ItemConfig> itemConfig;
    std::optional<WeaponSkinRecord> SkinRecord;
    int32_t SkinIndex = 0;

    void SetData(const ItemConfig& gun, const WeaponSkinRecord* skin);
    const WeaponSkinRecord* GetSkinRecord() const { return SkinRecord ? &*SkinRecord : nullptr; }
    // A tap on the entry: the shop's skin detail popup shows it.
    void OnOpenSkinDetailClick();

private:
    void FindWidgets();
};

// The skin panel of the weapon shop: the skins of one gun, one shown big with its name, hint and
// bonus lines, a strip of small entries with a dot row, and the one action button the shown
// skin's state calls for: use, get (event), buy (gold), unlock (buy the gun first), next event /
// available in, or coming soon. The info panel's Skins button gives it its gun and shows it.
class ControlItemSkin : public engine::Component
{
public:
    ControlItemSkin();
    ControlItemSkin(const ControlItemSkin&) = default;

    // --- Widgets
    engine::Ref<engine::GameObject> Container, OriginalSkin;
    engine::Ref<engine::UILabel> Name;
    engine::Ref<engine::UISprite> Pic, Pic_Effect;
    engine::Ref<engine::GameObject> Dots, Dot_Original, Dot_HL;
    engine::Ref<engine::UILabel> Hint, Detail;
    engine::Ref<engine::GameObject> partProgress;
    engine::Ref<engine::UILabel> lbProgress;
    engine::Ref<engine::UIButton> Btn_Use, Btn_Get, Btn_Buy, Btn_Unlock, Btn_NextEvent, Btn_ComingSoon;
    engine::Ref<engine::UIButton> Btn_Del_Cheat, Btn_Get_Cheat;
    engine::Ref<KMiniLoading> DownloadingStatus;
    engine::Ref<engine::UILabel> ErrorObj;

    // --- State
    std::optional<ItemConfig> itemConfig;
    int32_t CurrentShopIndex = 0;
    int32_t TargetShopIndex = -1;
    int32_t ForceDisplaySkinIndex = -1;
    // Entry 0 is the gun's own look (empty), then the gun's skins in shop order.
    std::vector<std::optional<WeaponSkinRecord>> SkinList;
    std::string currentSkindownloading;
    const SkinForSaleRecord* skinForSaleRecord = nullptr;
    engine::Ref<engine::UILabel> timer;

    void SetItemConfig(const ItemConfig& gun) { itemConfig = gun; }
    void SetTargetShopIndex(int32_t index) { TargetShopIndex = index; }
    void SetForceDisplaySkinIndex(int32_t skinIndex) { ForceDisplaySkinIndex = skinIndex; }

    void SetSkinInfo(int32_t index);
    void BtnNext_OnClick();
    void BtnPrev_OnClick();
    // A drag released: a horizontal drag of -1 or less shows the next entry, 1 or more the previous.
    void OnDrag(engine::Vector2 drag);
    void BtnUse_OnClick();
    void BtnGet_OnClick();
    void BtnBuy_OnClick();
    void BtnUnlock_OnClick();
    void BtnDel_Cheat_OnClick();
    void BtnGet_Cheat_OnClick();
    // The skin-sale tab over the shop (the bank's own tab, opened from here until the bank stands).
    void OpenBankSkinTab();

    // Shop order: indexInShop, then index.
    static int32_t CompareIndexInShop(const WeaponSkinRecord& a, const WeaponSkinRecord& b);
    // The effect pictures drawn larger than the others.
    static bool IsSkinSpecificSize(const std::string& effectName);
    // The buy-gun box for a gun whose skin cannot be bought before the gun: yes buys with cash,
    // no with gold (the sale price while the gun is on sale); its close button buys nothing.
    static void BuyGunToUnlockSkin(const ItemConfig& gun, std::function<void()> done);
    static void BuyGunSuccess(const ItemConfig& gun, const std::function<void()>& done);
    // The skin panel of the shop built by the screen manager, or nothing.
    static ControlItemSkin* Find();

    void OnEnabled() override;
    void OnDisabled() override;
    void FrameUpdate() override;
    void PhysicsUpdate() override;

private:
    const WeaponSkinRecord* Selected() const;
    bool DownloadMarkShown() const;
    void ResetDownload();
    void ShowPictures(const std::string& picName, const std::string& effectName);
    void ShowEffect(const std::string& effectName);
    void ShowButtons(const WeaponSkinRecord* skin, bool usable);
    void AfterUse();
    void DestroyCopies(engine::Ref<engine::GameObject>& parent);
    engine::Vector3 DotPlace(int32_t index) const;

    std::vector<engine::Ref<engine::GameObject>> dots_;
    engine::Vector2 drag_;
};
