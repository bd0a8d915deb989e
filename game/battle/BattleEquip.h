#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/profile/BoostItems.h"

namespace engine {
class UIButton;
}
class BattleEquip;
class ControlMap2D;
class EnterBattleWarning;
class InventoryBoostControl;
class StartBattleNotification;

// A cell of the equipped row of boosts: face-on while it holds a boost, edge-on when empty.
class EquippedBoostControl : public engine::Component
{
public:
    EquippedBoostControl();
    void Init();
    void SetBoost(BoostItems boost);
    void OnClick();

    BoostItems boostItem = BoostItems::None;
    engine::Ref<BattleEquip> battleEquip;
};

// Tags naming the boost of a widget, and the name-and-hint labels of a boost.
class BoostItemID : public engine::Component
{
public:
    BoostItems ItemID = BoostItems::None;
};

class BoostHint : public engine::Component
{
public:
    void OnFirstFrame() override;

    engine::Ref<engine::UILabel> Name;
    engine::Ref<engine::UILabel> Hint;
};

// The last screen on the world map before a battle: the equipped guns with their ammunition,
// stars and wear, the consumables, the armour, the glove and the boosts. Its play button warns
// about guns too weak for a normal mission and about an event bundle still downloading, then runs
// the entry bookkeeping, whose hand-over to loading is the start notice.
class BattleEquip : public engine::Component
{
public:
    BattleEquip();
    // The trial-capable boosts: NoLimitBullet, NeverReload, DoubleGold and NeverRepair.
    static constexpr uint32_t kTrialCapableMask = 0x93;
    static bool IsTrialCapable(BoostItems boost)
    {
        const int32_t b = static_cast<int32_t>(boost);
        return b >= 0 && b < 8 && ((kTrialCapableMask >> b) & 1u) != 0;
    }
    // The bank's item id of a boost: boost + 10 for 0 to 7, else 0.
    static int32_t GetIdItemByBoostID(BoostItems boost);
    // The boost's name: the text of the basic game pack row selling its bank item; empty
    // without such a row.
    static std::string GetNameByBoostID(BoostItems boost);
    // The picture of a gun's skin: the gun's own picture name for skin 0, else the picture name,
    // "_" and the skin index.
    static std::string SkinSpriteName(const std::string& picName, int32_t skinIndex);

    // The equip screen of the map, or nullptr; never makes one.
    static BattleEquip* Find();
    // Opens the screen manager's equip screen (made on first use) before a mission starts; logs
    // when it does not load.
    static void Open();
    // A boost marked for a battle that never started goes back from the cell that holds it on
    // the equip screen (the marks are kept by boost, not by cell).
    static void ReturnMarkedBoost(int boost);

    void Init();
    // Screen-shape layouts, sent by the screen manager after Init: a notched phone moves the exit
    // button 50 units right; the 4:3 shape shrinks the item panel and brings the skin panel's
    // pieces closer.
    void AutoScaleIphoneX();
    void AutoScale34();
    void ShowMe();
    void Close();
    void RefreshShow();
    void EquipedItemsChange();
    void AidKitCountChange();
    void GrenadesCountChange();
    void ArmorItemChange();
    void InventoryBoostItemChange();
    void UpdateHandSkinBoost();
    void LoadingSceneStart();

    // A click on the inventory cell of a boost, and on an equipped cell.
    void UpdateBoost(BoostItems inventoryBoost);
    void UpdateBoost(EquippedBoostControl* equippedCell);
    void BoostEquip();
    EquippedBoostControl* GetCellCanEquipBoost(BoostItems boost);
    void AutoUseBoost(int32_t bankItemId);
    void UnHighlightBoost(BoostItems boost);
    void ClearBoosts();

    void OnPlayClick();
    void EnterBattle();
    bool HaveEnoughPowerForBattle(int32_t& bestgunid);

    void OnCloseClick();
    void OnUpgradeClick();
    void OnRepairClick();
    void OnChangeGunClick();
    void OnChangeGun1Click();
    void OnChangeGun2Click();
    void OnHintClick();
    void OnBuyGreClick();
    void OnBuyAidClick();
    void OnHandClick();
    void OnSwitchGunClick();
    void OnBuySkin1Click();
    void OnBuySkin2Click();
    void ShowEff();
    bool IsHandSkin() const;
    void ShowGloveSkin(bool show);

    engine::Ref<ControlMap2D> bigmap;
    engine::Ref<engine::GameObject> posShowGun1, posShowGun2;
    engine::Ref<engine::UILabel> namelbGun1, namelbGun2, bulletlbNum1, bulletlbNum2, countStar1Add, countStar2Add,
        txtX1, txtX2;
    engine::Ref<engine::UISprite> iconGun1, iconGun2;
    engine::Ref<engine::GameObject> goStarD1, goStarD2, overHeat1, overHeat2, btnBuySkin1, btnBuySkin2;
    std::vector<engine::Ref<engine::GameObject>> arrStarA1, arrStarA2;
    engine::Ref<engine::UISprite> iconGre, iconAid;
    engine::Ref<engine::UILabel> numlbGre, numlbAid;
    engine::Ref<engine::UILabel> numlbArmorLevel, numlbArmorHP, lbUnlockAmmor, lbUpgradeAmmorPrice, lbRepairAmmorPrice;
    engine::Ref<engine::UIButton> btnArmorRepair;
    engine::Ref<engine::GameObject> goArmorLock, promoUpgrade;
    engine::Ref<engine::UISprite> iconMoneyUpgrade, spIconArmor;
    std::vector<engine::Ref<EquippedBoostControl>> arrEBoostCtrl;
    std::vector<engine::Ref<InventoryBoostControl>> arrIBoostCtrl;
    int32_t countEBoost = 8;
    int32_t countIBoost = 8;
    engine::Ref<engine::UILabel> lbNameBoost, lbDetailBoost;
    engine::Ref<EnterBattleWarning> battleWarning;
    engine::Ref<engine::GameObject> hintDialog, waitingObj, errorObj;
    engine::Ref<engine::GameObject> controlGloveSkin, posShowItem;
    engine::Ref<engine::UISprite> iconHand;
    engine::Ref<engine::GameObject> bigInventoryBtnExit, PosShowItem, bi_Skin_Name, bi_Skin_Hint, bi_Skin_Detail,
        bi_Skin_Arrow_Left, bi_Skin_Arrow_Right, bi_Skin_Button_Use, bi_Skin_Button_Get;
    // The boost of the inventory cell last touched; None until one is.
    BoostItems curInvtBoostControl = BoostItems::None;

private:
    template <typename E, typename F> void AddCallback(E& event, F handler)
    {
        subs_.list.push_back(event.Subscribe(std::move(handler)));
    }
    // The inventory cell of a boost, or nullptr.
    InventoryBoostControl* InventoryCell(BoostItems boost) const;
    // Sizes a picture to its pixels at a scale.
    static void Fit(engine::UISprite& sprite, float scale);
    StartBattleNotification* StartNotice() const;
    // The shop at a slot's gun, its skin view on the first skin on sale.
    void OpenSkinShop(int32_t slot);

    // A copy of the screen listens to nothing until its own Init.
    struct Subscriptions
    {
        Subscriptions() = default;
        Subscriptions(const Subscriptions&) {}
        Subscriptions& operator=(const Subscriptions&) { return *this; }
        std::vector<engine::Subscription> list;
    };
    Subscriptions subs_;
};
