#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Fields.h"

namespace engine {
class GameObject;
class Transform;
class TweenPosition;
class UIScrollView;
class UISprite;
} // namespace engine

class ControlInfoItemShop;
class ControlItemEquiped;
class ControlItemShop;
class OverHeatUIControl;
struct ItemConfig;

// The world map's weapon shop: every gun in one horizontal strip of rows, the selected gun in
// the large info panel, and the equip dialog with the player's two slots. The screen manager
// builds it from its template on first use, then sends Init and the list-clip refresh; the shop
// starts closed. Every caller opens it through ShowShop, with a gun id to select that gun.
class ControlShop : public engine::Component
{
public:
    ControlShop();
    ControlShop(const ControlShop&) = default;

    // --- Widgets
    engine::Ref<ControlItemEquiped> controlItemEquiped1, controlItemEquiped2;
    engine::Ref<engine::GameObject> obDialogEquip, goEquipped, mainInfo;
    engine::Ref<engine::UIScrollView> dragablePanel;
    engine::Ref<ControlInfoItemShop> ctrInfoItemShop;
    engine::Ref<engine::TweenPosition> tweenPosPic;
    engine::Ref<engine::GameObject> infoBonusOBAIM, infoBonusOBMGL, infoBonusOBMagnum, infoBonusOBShotGun,
        infoBonusOBM249, infoBonusOBMinigun, infoBonusOBLaser, infoBonusOBSoundBreak, infoBonusOBFlamethrower,
        infoBonusOBCrossbow, infoBonusOBAK47;
    // The gun-kind bonus panel shown now (none when empty).
    static inline engine::Ref<engine::GameObject> infoBonusOBTemp;
    engine::Ref<ControlItemShop> ctrItmShopLastClick;
    engine::Ref<engine::GameObject> spOverSelect;
    engine::Ref<engine::GameObject> goLeftAutoMove, goRightAutoMove;
    engine::Ref<OverHeatUIControl> overHeatUIControl;
    engine::Ref<engine::GameObject> goSkin, goSkinDetail, goUpgradeInfo;
    // The template of one row of the gun list.
    engine::TemplateRef itemTemplate;

    // --- State
    static inline bool doneInit = false;
    // Closing the skin panel also closes the shop (set by the equip screen, which opens the shop
    // straight on a gun's skins).
    static inline bool needToCloseShop = false;
    int32_t saveSizebackAll = 0;
    int32_t countcount = 0;
    bool isCanDrag = true;
    engine::Vector2 lastDragPos;
    float scrollValueChangeTo = 0.0f;
    float mL = 245.0f;
    std::vector<engine::Ref<ControlItemShop>> listControlItemShop;

    // --- Layout references of the 4:3 and notched-screen layouts
    engine::Ref<engine::Transform> bs_Left, bs_Left_Control_StarLevel, bs_Left_Control_Name, bs_LeftControl, bs_Right,
        bs_RightControl, bs_RightControl_ButtonAmmo, bs_RightControl_ButtonCoolDown, bs_RightControl_BulletInfo,
        bs_RightControl_ButtonSkin, bs_RightControl_Sale_BackSale, bs_RightControl_Sale_SaleText1,
        bs_RightControl_Sale_SaleText2, bs_RightControl_Sale_Price, bs_Info_1InfoTop, bs_UpgradeEffect, bs_Skin_Skin,
        bs_BtnExit, bs_Skin_Name, bs_Skin_Hint, bs_Skin_Detail, bs_Skin_Arrow_Left, bs_Skin_Arrow_Right,
        bs_Skin_Button_Use, bs_Skin_Button_Get, bs_Skin_Button_Buy, bs_Skin_Button_Unlock, bs_Skin_Button_NextEvent,
        bs_Skin_Button_ComingSoon;

    // The shop screen, built by the screen manager on first use; nullptr without a screen manager.
    static ControlShop* Find();
    // Opens the shop on a gun (0 or below: on the gun selected before); nullptr when it cannot be
    // built.
    static ControlShop* Open(int32_t gunId);

    // --- Screen
    void Init();
    void ShowShop();
    void ShowShop(int32_t idGunRecommend);
    void HideShop();
    void RefreshAllItem();
    void RefreshAllItem(float delay);
    engine::Routine RefreshAllItemDelay(float delay);
    void RefreshItemLastClick();
    void OnClickItemShop(const ItemConfig& item, ControlItemShop* row, bool useFlyEffect);
    void EquipItem(int32_t gunId);
    void EquipItemRefresh();
    void InitEquip() { EquipItemRefresh(); }
    void OnOKDialogEqui();
    void SetDisplayMainInfo(bool display);
    void ShowUpgradeInfo();
    void HideUpgradeInfo();
    void ShowEff();
    void MoveDone() { isCanDrag = true; }
    void OnClick(const engine::MessageArg& arg);
    void OnClickObject(const std::string& name);
    void OnDrag(float x, float y);
    void SetSttBtnDir() {}
    // Whether the shop is open (active in the scene and not shrunk away).
    bool IsShowing() const;

    // --- The list
    void InitShopAllItem();
    void AddItemToShop(const ItemConfig& item, int32_t index);
    void AdjustBarSliderByItem(ControlItemShop* row);
    void AdjustBarSliderByIndex(int32_t index);
    void AdjustBarSliderUpdate(float value);
    void ShowItem(int32_t index);
    void BackShopItem();
    void NextShopItem();
    // The index of a row in the list, -1 when it is not there.
    int32_t IndexOf(const ControlItemShop* row) const;

    // --- List clip and layout
    void UpdateDraggablePanel();
    void ComputeUI34();
    void ComputeIphoneX();

    void OnFirstFrame() override;
    void FrameUpdate() override;

private:
    void StartScrollTween(float to);
    void ApplyScrollValue(float value);

    // Opened through the screen manager's dialog stack and not closed since.
    bool isOpen_ = false;
    // The running tween of the list's scroll bar (linear, on the unscaled clock).
    bool scrollTweening_ = false;
    float scrollFrom_ = 0.0f;
    float scrollTo_ = 0.0f;
    float scrollElapsed_ = 0.0f;
    float scrollDuration_ = 0.0f;
};
