/*
 * Runs the weapon shop screen: a scrolling row of guns, the info panel for the selected one, the
 * equip dialog and the skin and upgrade overlays. Init builds the rows once from the weapon
 * config, and ctrItmShopLastClick then holds the selection that taps, arrows, swipes and openings
 * move. Arrows, swipes and ShowShop go through ShowItem, which scrolls the list and hands over to
 * OnClickItemShop. FrameUpdate plays that scroll and fits the list's clip window, but only once
 * Init has set doneInit. ShowShop and HideShop are a pair that share isOpen_ and the shop's
 * sub-map state, while OnClickObject peels open layers off one tap at a time.
 */
#include "game/shop/ControlShop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/events/EventGunTrial.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMission.h"
#include "game/profile/ProfileSave.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlItemEquiped.h"
#include "game/shop/ControlItemShop.h"
#include "game/shop/ControlItemShopUpgradeEffect.h"
#include "game/shop/OverHeatUIControl.h"
#include "game/shop/ShopWidgets.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/tutorial/TutorialNode.h"
#include "game/ui/GuiManager.h"
#include "game/ui/ManualScale.h"
#include "game/ui/PriceType.h"

namespace {

// The sniper rifle of the sniper missions is never sold in the shop.
constexpr int32_t kSniperGunId = 17;
// The tutorial step that points at the first gun's row.
constexpr int32_t kTutorialRowControl = 13;

// Sets only the axes that are given; nullopt keeps the value the transform already has. The
// coordinates are absolute, so running it twice gives the same place, and an empty reference is
// skipped.
void Place(const engine::Ref<engine::Transform>& t, std::optional<float> x, std::optional<float> y,
           std::optional<float> z)
{
    engine::Transform* tr = t.Get();
    if (!tr)
        return;
    engine::Vector3 p = tr->localPosition();
    if (x)
        p.x = *x;
    if (y)
        p.y = *y;
    if (z)
        p.z = *z;
    tr->localPosition(p);
}

void Scale(const engine::Ref<engine::Transform>& t, const engine::Vector3& scale)
{
    if (engine::Transform* tr = t.Get())
        tr->localScale(scale);
}

// Moves relative to the present place, unlike Place, so each further call adds dx again.
void Shift(const engine::Ref<engine::Transform>& t, float dx)
{
    if (engine::Transform* tr = t.Get()) {
        engine::Vector3 p = tr->localPosition();
        p.x += dx;
        tr->localPosition(p);
    }
}

} // namespace

SP_REGISTER_COMPONENT(
    ControlShop, "ControlShop", engine::Field("controlItemEquiped1", &ControlShop::controlItemEquiped1),
    engine::Field("controlItemEquiped2", &ControlShop::controlItemEquiped2),
    engine::Field("obDialogEquip", &ControlShop::obDialogEquip), engine::Field("goEquipped", &ControlShop::goEquipped),
    engine::Field("mainInfo", &ControlShop::mainInfo), engine::Field("dragablePanel", &ControlShop::dragablePanel),
    engine::Field("ctrInfoItemShop", &ControlShop::ctrInfoItemShop),
    engine::Field("tweenPosPic", &ControlShop::tweenPosPic),
    engine::Field("infoBonusOBAIM", &ControlShop::infoBonusOBAIM),
    engine::Field("infoBonusOBMGL", &ControlShop::infoBonusOBMGL),
    engine::Field("infoBonusOBMagnum", &ControlShop::infoBonusOBMagnum),
    engine::Field("infoBonusOBShotGun", &ControlShop::infoBonusOBShotGun),
    engine::Field("infoBonusOBM249", &ControlShop::infoBonusOBM249),
    engine::Field("infoBonusOBMinigun", &ControlShop::infoBonusOBMinigun),
    engine::Field("infoBonusOBLaser", &ControlShop::infoBonusOBLaser),
    engine::Field("infoBonusOBSoundBreak", &ControlShop::infoBonusOBSoundBreak),
    engine::Field("infoBonusOBFlamethrower", &ControlShop::infoBonusOBFlamethrower),
    engine::Field("infoBonusOBCrossbow", &ControlShop::infoBonusOBCrossbow),
    engine::Field("infoBonusOBAK47", &ControlShop::infoBonusOBAK47),
    engine::Field("spOverSelect", &ControlShop::spOverSelect),
    engine::Field("goLeftAutoMove", &ControlShop::goLeftAutoMove),
    engine::Field("goRightAutoMove", &ControlShop::goRightAutoMove),
    engine::Field("overHeatUIControl", &ControlShop::overHeatUIControl), engine::Field("goSkin", &ControlShop::goSkin),
    engine::Field("goSkinDetail", &ControlShop::goSkinDetail),
    engine::Field("goUpgradeInfo", &ControlShop::goUpgradeInfo),
    engine::Field("itemTemplate", &ControlShop::itemTemplate), engine::Field("mL", &ControlShop::mL),
    engine::Field("bs_Left", &ControlShop::bs_Left),
    engine::Field("bs_Left_Control_StarLevel", &ControlShop::bs_Left_Control_StarLevel),
    engine::Field("bs_Left_Control_Name", &ControlShop::bs_Left_Control_Name),
    engine::Field("bs_LeftControl", &ControlShop::bs_LeftControl), engine::Field("bs_Right", &ControlShop::bs_Right),
    engine::Field("bs_RightControl", &ControlShop::bs_RightControl),
    engine::Field("bs_RightControl_ButtonAmmo", &ControlShop::bs_RightControl_ButtonAmmo),
    engine::Field("bs_RightControl_ButtonCoolDown", &ControlShop::bs_RightControl_ButtonCoolDown),
    engine::Field("bs_RightControl_BulletInfo", &ControlShop::bs_RightControl_BulletInfo),
    engine::Field("bs_RightControl_ButtonSkin", &ControlShop::bs_RightControl_ButtonSkin),
    engine::Field("bs_RightControl_Sale_BackSale", &ControlShop::bs_RightControl_Sale_BackSale),
    engine::Field("bs_RightControl_Sale_SaleText1", &ControlShop::bs_RightControl_Sale_SaleText1),
    engine::Field("bs_RightControl_Sale_SaleText2", &ControlShop::bs_RightControl_Sale_SaleText2),
    engine::Field("bs_RightControl_Sale_Price", &ControlShop::bs_RightControl_Sale_Price),
    engine::Field("bs_Info_1InfoTop", &ControlShop::bs_Info_1InfoTop),
    engine::Field("bs_UpgradeEffect", &ControlShop::bs_UpgradeEffect),
    engine::Field("bs_Skin_Skin", &ControlShop::bs_Skin_Skin), engine::Field("bs_BtnExit", &ControlShop::bs_BtnExit),
    engine::Field("bs_Skin_Name", &ControlShop::bs_Skin_Name),
    engine::Field("bs_Skin_Hint", &ControlShop::bs_Skin_Hint),
    engine::Field("bs_Skin_Detail", &ControlShop::bs_Skin_Detail),
    engine::Field("bs_Skin_Arrow_Left", &ControlShop::bs_Skin_Arrow_Left),
    engine::Field("bs_Skin_Arrow_Right", &ControlShop::bs_Skin_Arrow_Right),
    engine::Field("bs_Skin_Button_Use", &ControlShop::bs_Skin_Button_Use),
    engine::Field("bs_Skin_Button_Get", &ControlShop::bs_Skin_Button_Get),
    engine::Field("bs_Skin_Button_Buy", &ControlShop::bs_Skin_Button_Buy),
    engine::Field("bs_Skin_Button_Unlock", &ControlShop::bs_Skin_Button_Unlock),
    engine::Field("bs_Skin_Button_NextEvent", &ControlShop::bs_Skin_Button_NextEvent),
    engine::Field("bs_Skin_Button_ComingSoon", &ControlShop::bs_Skin_Button_ComingSoon));

// The strings are the names other code sends, and some differ from the method behind them:
// "RefreshScrollPanel" runs UpdateDraggablePanel. Renaming a method is harmless here, but changing
// a string cuts off its senders.
ControlShop::ControlShop()
{
    RegisterMessage<ControlShop>("Init", &ControlShop::Init);
    RegisterMessage<ControlShop>("RefreshScrollPanel", &ControlShop::UpdateDraggablePanel);
    RegisterMessage<ControlShop>("HideShop", &ControlShop::HideShop);
    RegisterMessage<ControlShop>("EquipItemRefresh", &ControlShop::EquipItemRefresh);
    // This one needs a lambda because it carries a gun id. A message whose payload does not yield
    // an int32_t is dropped, so the equip dialog does not open without a gun.
    RegisterMessage("EquipItem", [this](const engine::MessageArg& arg) {
        if (const int32_t* gun = engine::MessageValue<int32_t>(arg))
            EquipItem(*gun);
    });
    RegisterMessage<ControlShop>("OnClick", &ControlShop::OnClick);
    RegisterMessage<ControlShop>("ShowUpgradeInfo", &ControlShop::ShowUpgradeInfo);
    RegisterMessage<ControlShop>("HideUpgradeInfo", &ControlShop::HideUpgradeInfo);
    RegisterMessage<ControlShop>("MoveDone", &ControlShop::MoveDone);
    RegisterMessage<ControlShop>("BackShopItem", &ControlShop::BackShopItem);
    RegisterMessage<ControlShop>("NextShopItem", &ControlShop::NextShopItem);
}

// Gives null when there is no interface manager or the screen does not come up, so callers have to
// check the result as Open does.
ControlShop* ControlShop::Find()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->lazyScreen<ControlShop>(LazyScreen::controlShop) : nullptr;
}

ControlShop* ControlShop::Open(int32_t gunId)
{
    ControlShop* shop = Find();
    if (!shop) {
        engine::Log::Warning("The weapon shop does not load; it cannot open");
        return nullptr;
    }
    // Zero and negative ids both mean "no particular gun" here: Open(0) ends in ShowShop(-1),
    // which returns to the last selected gun.
    if (gunId > 0)
        shop->ShowShop(gunId);
    else
        shop->ShowShop();
    return shop;
}

// ---- Creation ---------------------------------------------------------------------------------

void ControlShop::Init()
{
    // The rows must exist before EquipItemRefresh, which redraws them, and doneInit must be set
    // before FrameUpdate, which returns at once without it. Run Init once per shop: rows are
    // appended, so a second run would list the guns again.
    InitShopAllItem();
    EquipItemRefresh();
    HideShop();
    doneInit = true;
    needToCloseShop = false;
    FrameUpdate();

    // A drag on the big picture changes the gun.
    if (ControlInfoItemShop* info = ctrInfoItemShop.Get()) {
        if (engine::UISprite* picture = info->pic.Get()) {
            // The handler holds a Ref instead of a bare this, and looks the shop up at each drag,
            // so a drag that arrives after the shop is gone does nothing.
            engine::Ref<ControlShop> self(this);
            engine::UIEventListener::Get(picture->gameObject())->onDrag = [self](engine::GameObject*,
                                                                                 engine::Vector2 delta) {
                if (ControlShop* shop = self.Get())
                    shop->OnDrag(delta.x, delta.y);
            };
        }
    }

    GuiManager* gui = GuiManager::Existing();
    // ManualScale's flags win whenever that component exists; the manager's own flags are only the
    // fallback, and with no manager both adjustments are off.
    const ManualScale* shape = gui ? gui->manualScale.Get() : nullptr;
    const bool scale = shape ? shape->isScale : (gui && gui->isScale);
    const bool notched = shape ? shape->isIphoneX : (gui && gui->isIphoneX);
    if (scale)
        ComputeUI34();
    // Has to follow ComputeUI34, since it shifts what that placed. With both on, bs_LeftControl
    // ends at x = 40 + 60 = 100; in the other order the absolute placing would wipe out the shift.
    if (notched)
        ComputeIphoneX();
}

// ---- The list ---------------------------------------------------------------------------------

void ControlShop::InitShopAllItem()
{
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    if (!guns)
        return;
    // Counts rows really added, not config entries, so a skipped gun leaves no gap in the strip.
    int32_t index = 0;
    for (const ItemConfig* gun : guns->GetAllConfig()) {
        if (!gun || gun->idItem == kSniperGunId)
            continue;
        // AddItemToShop returns nothing, so a longer list is the sign that it succeeded. If the
        // third gun fails, the fourth takes index 2 and its place.
        const size_t before = listControlItemShop.size();
        AddItemToShop(*gun, index);
        if (listControlItemShop.size() > before)
            ++index;
    }
}

void ControlShop::AddItemToShop(const ItemConfig& item, int32_t index)
{
    auto source = itemTemplate.Get();
    engine::UIScrollView* panel = dragablePanel.Get();
    if (!source || !panel)
        return;
    engine::GameObject* go = engine::Instantiate(source, panel->transform());
    if (!go)
        return;
    ControlItemShop* row = go->GetComponent<ControlItemShop>();
    if (!row) {
        // A row without its component adds nothing; the rest of the list is built.
        engine::Component::DestroyImmediate(go);
        return;
    }
    row->controlShop = engine::Ref<ControlShop>(this);
    row->SetDataView(&item, panel);
    go->transform()->localScale(engine::Vector3::one());
    // Rows stand mL apart from zero: index 3 lies at x = 3 * mL. AdjustBarSliderByItem relies on
    // the same spacing to work out how many rows fit on the screen.
    go->transform()->localPosition(engine::Vector3(mL * static_cast<float>(index), 0.0f, 0.0f));

    // The first row that is built becomes the selection, so the info panel, frame and wear display
    // have a gun before any tap. It is set here directly, not through OnClickItemShop, so no slide
    // is set up and dragging is not blocked.
    if (!ctrItmShopLastClick) {
        ctrItmShopLastClick = engine::Ref<ControlItemShop>(row);
        if (ControlInfoItemShop* info = ctrInfoItemShop.Get())
            info->SetDataView(&item, false);
        if (engine::GameObject* frame = spOverSelect.Get()) {
            frame->transform()->SetParent(go->transform(), false);
            frame->transform()->localPosition(engine::Vector3::zero());
            frame->transform()->localScale(engine::Vector3::one());
        }
        if (OverHeatUIControl* wear = overHeatUIControl.Get())
            wear->SetData(item.idItem);
    }
    // Only the gun with id 1 gets a tutorial anchor. The control id is assigned before InitNode so
    // that the node already has it when it initialises.
    if (item.idItem == 1) {
        TutorialNode* node = go->AddComponent<TutorialNode>();
        node->idControl = kTutorialRowControl;
        node->InitNode();
    }
    listControlItemShop.emplace_back(row);
}

// Gives -1 for a null row or one not in the list. Callers use that as "nothing selected", so it
// must not be used as an index unchecked.
int32_t ControlShop::IndexOf(const ControlItemShop* row) const
{
    for (size_t i = 0; i < listControlItemShop.size(); ++i)
        if (row && listControlItemShop[i].Get() == row)
            return static_cast<int32_t>(i);
    return -1;
}

void ControlShop::OnClickItemShop(const ItemConfig& item, ControlItemShop* row, bool useFlyEffect)
{
    // Tapping the selected gun again changes nothing, so the info panel is not reloaded and
    // dragging is not blocked for a slide that would not start.
    ControlItemShop* last = ctrItmShopLastClick.Get();
    if (!row || last == row)
        return;
    // OnDrag ignores movement while this is false, which keeps one long swipe from running through
    // several guns during the change.
    isCanDrag = false;
    if (last) {
        if (engine::TweenPosition* slide = tweenPosPic.Get()) {
            // The new picture comes in from the side its row lies on: going from row 5 to row 2
            // starts the slide at x = -1000, going from row 2 to row 5 at 1000.
            const bool before = IndexOf(row) < IndexOf(last);
            slide->from.x = before ? -1000.0f : 1000.0f;
        }
    }
    ctrItmShopLastClick = engine::Ref<ControlItemShop>(row);
    if (ControlInfoItemShop* info = ctrInfoItemShop.Get())
        info->SetDataView(&item, useFlyEffect);
    if (engine::GameObject* frame = spOverSelect.Get()) {
        // The single selection frame is moved under the chosen row, so it scrolls along with that
        // row and the previous one loses it without further work.
        frame->transform()->SetParent(row->transform(), false);
        frame->transform()->localPosition(engine::Vector3(0.0f, 0.0f, -154.7736f));
        frame->transform()->localScale(engine::Vector3::one());
    }
    if (OverHeatUIControl* wear = overHeatUIControl.Get())
        wear->SetData(item.idItem);
}

// ---- Scrolling --------------------------------------------------------------------------------

void ControlShop::StartScrollTween(float to)
{
    engine::UIScrollView* panel = dragablePanel.Get();
    engine::UIProgressBar* bar = panel ? panel->horizontalScrollBar.Get() : nullptr;
    // Starts from where the bar stands now, so a new target during a running scroll continues from
    // there without a jump. Without a bar, the last value that was set stands in.
    scrollFrom_ = bar ? bar->value() : scrollValueChangeTo;
    scrollTo_ = to;
    scrollElapsed_ = 0.0f;
    const engine::TweenPosition* slide = tweenPosPic.Get();
    // The list scrolls in half the time of the picture's slide, or in 0.5 * 0.5 = 0.25 seconds
    // when there is no slide to measure by.
    scrollDuration_ = (slide ? slide->duration : 0.5f) * 0.5f;
    scrollTweening_ = true;
    // A duration of zero jumps straight to the target. FrameUpdate divides by scrollDuration_, so
    // a tween must never be left running with zero.
    if (scrollDuration_ <= 0.0f) {
        scrollTweening_ = false;
        AdjustBarSliderUpdate(to);
    }
}

void ControlShop::AdjustBarSliderUpdate(float value)
{
    // Kept even when no scroll bar exists, because StartScrollTween and AdjustBarSliderByItem read
    // it as the current position in that case.
    scrollValueChangeTo = value;
    ApplyScrollValue(value);
}

void ControlShop::ApplyScrollValue(float value)
{
    engine::UIScrollView* panel = dragablePanel.Get();
    if (engine::UIProgressBar* bar = panel ? panel->horizontalScrollBar.Get() : nullptr)
        bar->value(value);
}

void ControlShop::AdjustBarSliderByItem(ControlItemShop* row)
{
    if (!row)
        return;
    // Scrolls only when the row lies beyond one of the two edge markers, and then by about one row
    // towards it. A row between the markers leaves the list where it is.
    const float x = row->transform()->position().x;
    int direction = 0;
    if (const engine::GameObject* right = goRightAutoMove.Get(); right && x > right->transform()->position().x)
        direction = 1;
    else if (const engine::GameObject* left = goLeftAutoMove.Get(); left && x < left->transform()->position().x)
        direction = -1;
    if (direction == 0)
        return;
    const engine::Vector2 screen = engine::UICamera::screenSize();
    const float rows = static_cast<float>(listControlItemShop.size());
    // The divisor -600 makes this count negative on purpose of the sum below: adding it to the
    // rows leaves the rows that do not fit. With a 1200 x 600 screen and mL = 200 it is 6 / -1 =
    // -6, so 16 rows give a denominator of 10 and a step of 0.1; a bar at 0.4 goes to 0.5.
    const float visibleRows = (screen.x / mL) / (screen.y / -600.0f);
    const float denominator = rows + visibleRows;
    // Zero means the rows fill the screen exactly, for example 6 rows with -6 visible: there is
    // nothing to scroll and no step can be computed.
    if (denominator == 0.0f)
        return;
    const float step = 1.0f / denominator;
    engine::UIScrollView* panel = dragablePanel.Get();
    const engine::UIProgressBar* bar = panel ? panel->horizontalScrollBar.Get() : nullptr;
    const float current = bar ? bar->value() : scrollValueChangeTo;
    StartScrollTween(current + static_cast<float>(direction) * step);
}

void ControlShop::AdjustBarSliderByIndex(int32_t index)
{
    const size_t rows = listControlItemShop.size();
    // Spreads the rows evenly over the bar's 0 to 1: index 3 of 13 rows gives 3 / 12 = 0.25, and
    // the last row gives 1. A single row goes to 0, which avoids dividing by zero.
    StartScrollTween(rows > 1 ? static_cast<float>(index) / static_cast<float>(rows - 1) : 0.0f);
}

void ControlShop::ShowItem(int32_t index)
{
    // This check is what stops the arrows and swipes at the ends of the list. BackShopItem on row
    // 0 asks for -1 and nothing happens; the list does not wrap round.
    if (index < 0 || index >= static_cast<int32_t>(listControlItemShop.size()))
        return;
    ControlItemShop* row = listControlItemShop[static_cast<size_t>(index)].Get();
    if (!row || !row->itemConfig)
        return;
    // The scroll comes first and does not depend on the selection changing: showing the gun that
    // is already selected still brings its row into view.
    AdjustBarSliderByIndex(index);
    OnClickItemShop(*row->itemConfig, row, false);
}

void ControlShop::BackShopItem()
{
    if (KTutorialManager::isTutorialPlay)
        return;
    const int32_t index = IndexOf(ctrItmShopLastClick.Get());
    if (index >= 0)
        ShowItem(index - 1);
}

void ControlShop::NextShopItem()
{
    if (KTutorialManager::isTutorialPlay)
        return;
    const int32_t index = IndexOf(ctrItmShopLastClick.Get());
    // Without this check a missing selection, index -1, would become 0 and pick the first gun.
    if (index >= 0)
        ShowItem(index + 1);
}

void ControlShop::OnDrag(float x, float y)
{
    if (!isCanDrag)
        return;
    // The finger must still be over the object named "Pic", so renaming the picture in the scene
    // would stop swipes from working.
    const engine::UICamera::TouchState* touch = engine::UICamera::currentTouch;
    const engine::GameObject* under = touch ? touch->current.Get() : nullptr;
    if (!under || under->name() != "Pic")
        return;
    // Small movements add up across calls until the sum passes 100 units: 60 and then 50 make 110,
    // which shows the previous gun and starts again from zero. Exactly 100 is not enough. The y
    // sum is kept but decides nothing.
    lastDragPos.x += x;
    lastDragPos.y += y;
    if (lastDragPos.x > 100.0f) {
        BackShopItem();
        lastDragPos = engine::Vector2(0.0f, 0.0f);
    } else if (lastDragPos.x < -100.0f) {
        NextShopItem();
        lastDragPos = engine::Vector2(0.0f, 0.0f);
    }
}

// ---- Opening and closing ----------------------------------------------------------------------

bool ControlShop::IsShowing() const
{
    // Being active is not sufficient: a shop scaled down to half size or less also counts as
    // hidden. ShowShop therefore restores the scale to one as well as activating the object.
    return gameObject()->activeInHierarchy() && transform()->localScale().x > 0.5f;
}

void ControlShop::ShowShop()
{
    ShowShop(-1);
}

void ControlShop::ShowShop(int32_t idGunRecommend)
{
    KSystem* system = KSystem::instance();
    // The sub-map state is taken only when it is free, and HideShop gives it back only when it is
    // the shop's. Opening the shop over another sub-map screen thus leaves that screen's state
    // alone.
    if (system && system->subMapState() == SubMapState::MAP_STATE_NONE) {
        system->subMapState(SubMapState::MAP_STATE_SHOP);
        system->CheckForHidingAd();
    }
    if (GuiManager* gui = GuiManager::Existing())
        gui->ShowShow(gameObject());
    // Tells HideShop that ShowShow has run and needs its matching HideHide.
    isOpen_ = true;
    // This switches on the children too, including the dialog, skin and upgrade panels, which is
    // why they are switched off again just below. A new overlay under the shop needs the same
    // treatment, or it appears at every opening.
    gameObject()->SetActiveRecursively(true);
    transform()->localScale(engine::Vector3::one());
    GuiManager::ReportLine("screen opened: " + gameObject()->name());

    RefreshAllItem();
    shopui::SetActive(goEquipped, false);
    // The equip dialog opens only with a gun waiting to be placed.
    shopui::SetActive(obDialogEquip, false);
    shopui::SetActive(goSkin, false);
    shopui::SetActive(goSkinDetail, false);
    shopui::SetActive(goUpgradeInfo, false);

    // A negative id falls back to the last selected gun. An id that no row carries, such as the
    // sniper rifle's, matches nothing in the loop, and the earlier selection stays.
    int32_t wanted = idGunRecommend;
    if (wanted < 0) {
        const ControlItemShop* last = ctrItmShopLastClick.Get();
        wanted = last && last->itemConfig ? last->itemConfig->idItem : -1;
    }
    for (size_t i = 0; i < listControlItemShop.size(); ++i) {
        const ControlItemShop* row = listControlItemShop[i].Get();
        if (row && row->itemConfig && row->itemConfig->idItem == wanted) {
            ShowItem(static_cast<int32_t>(i));
            break;
        }
    }
    SetSttBtnDir();
    // Chosen anew at each opening from the tutorial's state at that moment.
    if (engine::UIScrollView* panel = dragablePanel.Get())
        panel->movement = KTutorialManager::isTutorialPlay ? engine::UIScrollView::Movement::Custom
                                                           : engine::UIScrollView::Movement::Horizontal;
    if (ControlInfoItemShop* info = ctrInfoItemShop.Get()) {
        info->PlayPicEff();
        if (ControlItemShopUpgradeEffect* effect = info->upgradeeffect.Get()) {
            shopui::SetActive(effect->Black, false);
            shopui::SetActive(effect->Star, false);
            if (engine::Transform* splines = effect->Splines.Get())
                splines->gameObject()->SetActive(false);
        }
    }
}

void ControlShop::HideShop()
{
    ControlInfoItemShop* info = ctrInfoItemShop.Get();
    if (const ControlItemShopUpgradeEffect* effect = info ? info->upgradeeffect.Get() : nullptr;
        effect && effect->upgradeEffectStep != StepGunUpgradeEffect::None)
        return; // never in the middle of an upgrade
    KSystem* system = KSystem::instance();
    // Returns only the state that ShowShop took, so closing the shop cannot reset a state that
    // belongs to another screen.
    if (system && system->subMapState() == SubMapState::MAP_STATE_SHOP) {
        system->subMapState(SubMapState::MAP_STATE_NONE);
        system->CheckForShowingAd();
    }
    // Zero means no gun is waiting for a slot. Clearing both drops an equip choice that was not
    // confirmed, so it does not turn up at the next opening.
    if (ControlItemEquiped* slot = controlItemEquiped1.Get())
        slot->curIDNeedEquip = 0;
    if (ControlItemEquiped* slot = controlItemEquiped2.Get())
        slot->curIDNeedEquip = 0;
    GuiManager* gui = GuiManager::Existing();
    // The flag keeps HideHide to one call for each ShowShow; a second HideShop in a row only makes
    // sure that the object is inactive.
    if (gui && isOpen_) {
        isOpen_ = false;
        gui->HideHide(gameObject());
        GuiManager::ReportLine("screen closed: " + gameObject()->name());
    } else {
        // Closed at creation: nothing was covered, so nothing comes back.
        gameObject()->SetActive(false);
    }
    shopui::SetActive(obDialogEquip, false);
    ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
    if (ControlMission* mission = map ? map->controlMission() : nullptr;
        mission && mission->gameObject()->activeInHierarchy())
        mission->RefreshBtnRecommend();
}

void ControlShop::RefreshAllItem()
{
    for (const engine::Ref<ControlItemShop>& row : listControlItemShop)
        if (ControlItemShop* r = row.Get())
            r->Refresh();
    if (ControlInfoItemShop* info = ctrInfoItemShop.Get())
        info->Refresh();
    if (OverHeatUIControl* wear = overHeatUIControl.Get())
        wear->ForceRefreshView();
}

void ControlShop::RefreshAllItem(float delay)
{
    // The delay runs as a routine on this object, so it is used only while the shop is active. A
    // hidden shop refreshes at once instead.
    if (gameObject()->activeInHierarchy())
        StartRoutine(RefreshAllItemDelay(delay));
    else
        RefreshAllItem();
}

engine::Routine ControlShop::RefreshAllItemDelay(float delay)
{
    co_await engine::WaitSeconds(delay);
    RefreshAllItem();
}

void ControlShop::RefreshItemLastClick()
{
    if (ControlItemShop* row = ctrItmShopLastClick.Get())
        row->Refresh();
}

// ---- Taps -------------------------------------------------------------------------------------

void ControlShop::OnClick(const engine::MessageArg& arg)
{
    // Looks for the tapped object in order of certainty: the one sent with the message, then the
    // one under the pointer, then the last one hit. The cast matches only a plain GameObject
    // pointer; any other payload falls through to the pointer's objects.
    engine::GameObject* tapped = nullptr;
    if (const auto* go = std::any_cast<engine::GameObject*>(&arg); go && *go)
        tapped = *go;
    else if (engine::GameObject* hovered = engine::UICamera::hoveredObject.Get())
        tapped = hovered;
    else
        tapped = engine::UICamera::lastHit.Get();
    if (tapped)
        OnClickObject(tapped->name());
}

void ControlShop::OnClickObject(const std::string& name)
{
    KSystem* system = KSystem::instance();
    if (!system || (name != "btnExit" && name != "btnExitDialog"))
        return;
    const GameState state = system->gameCurState();
    // While the saved game is being checked, both exit buttons only offer to leave the game, and
    // only if the super menu is up. Nothing is saved or closed in that state.
    if (state == GameState::GAME_STATE_CHECK_SAVEGAME) {
        if (engine::GameObject* menu = system->goSuperMenu.Get(); menu && menu->activeInHierarchy())
            system->AskToExitGame();
        return;
    }
    if (name == "btnExitDialog") {
        OnOKDialogEqui();
        return;
    }
    if (state != GameState::GAME_STATE_MAP)
        return;
    SaveGame(*system);
    // Not part of the chain below: an open equip dialog is confirmed and closed, and the same tap
    // goes on to close the next layer.
    if (engine::GameObject* dialog = obDialogEquip.Get(); dialog && dialog->activeInHierarchy())
        OnOKDialogEqui();
    // One layer per tap, innermost first: the skin detail, then the skin panel, then the shop.
    // Testing the panel first would close it beneath an open detail popup.
    if (engine::GameObject* detail = goSkinDetail.Get(); detail && detail->activeInHierarchy()) {
        detail->SetActive(false);
    } else if (engine::GameObject* skin = goSkin.Get(); skin && skin->activeInHierarchy()) {
        if (ControlInfoItemShop* info = ctrInfoItemShop.Get())
            info->OnCloseSkinClick();
        else
            skin->SetActive(false);
        // Set when the skin panel was the reason for opening the shop: closing the panel then
        // closes the shop too. The flag is cleared first so that it counts for one visit only.
        if (needToCloseShop) {
            needToCloseShop = false;
            HideShop();
        }
    } else {
        HideShop();
    }
    if (EventGunTrial::HAS_INSTANCE && EventGunTrial::isUpdateProcessPieceFormShop)
        EventGunTrial::UpdateData();
}

// ---- Equip dialog -----------------------------------------------------------------------------

void ControlShop::EquipItem(int32_t gunId)
{
    // Both slots receive the gun, since the player may place it in either. The ids are set before
    // EquipItemRefresh so that the slots redraw with the waiting gun known.
    if (ControlItemEquiped* slot = controlItemEquiped1.Get())
        slot->curIDNeedEquip = gunId;
    if (ControlItemEquiped* slot = controlItemEquiped2.Get())
        slot->curIDNeedEquip = gunId;
    shopui::SetActive(obDialogEquip, true);
    shopui::SetActive(goEquipped, true);
    EquipItemRefresh();
}

void ControlShop::EquipItemRefresh()
{
    if (ControlItemEquiped* slot = controlItemEquiped1.Get())
        slot->Refresh();
    if (ControlItemEquiped* slot = controlItemEquiped2.Get())
        slot->Refresh();
    RefreshAllItem();
}

void ControlShop::OnOKDialogEqui()
{
    // Both slots finish their equip step before the dialog goes away, and the rows are refreshed
    // last so that they show the outcome.
    if (ControlItemEquiped* slot = controlItemEquiped1.Get())
        slot->OnOkEquip();
    if (ControlItemEquiped* slot = controlItemEquiped2.Get())
        slot->OnOkEquip();
    shopui::SetActive(obDialogEquip, false);
    shopui::SetActive(goEquipped, false);
    RefreshAllItem();
}

void ControlShop::SetDisplayMainInfo(bool display)
{
    shopui::SetActive(mainInfo, display);
    if (engine::UIScrollView* panel = dragablePanel.Get()) {
        panel->gameObject()->SetActive(display);
        if (engine::UIProgressBar* bar = panel->horizontalScrollBar.Get())
            bar->gameObject()->SetActive(display);
    }
}

void ControlShop::ShowUpgradeInfo()
{
    shopui::SetActive(goUpgradeInfo, true);
}

void ControlShop::HideUpgradeInfo()
{
    shopui::SetActive(goUpgradeInfo, false);
}

void ControlShop::ShowEff()
{
    engine::UITweener::ResetAndPlayGroup(*gameObject(), 1);
}

// ---- List clip and layout ---------------------------------------------------------------------

void ControlShop::UpdateDraggablePanel()
{
    // Runs a whole frame update at once, so a running scroll also advances by one extra step.
    FrameUpdate();
}

void ControlShop::OnFirstFrame()
{
    if (engine::UIScrollView* panel = dragablePanel.Get()) {
        panel->ResetPosition();
        if (engine::UIProgressBar* bar = panel->horizontalScrollBar.Get())
            bar->value(0.0f);
    }
}

void ControlShop::FrameUpdate()
{
    if (!doneInit)
        return;
    if (scrollTweening_) {
        // Unscaled time keeps the list scrolling while the game's time is slowed or stopped.
        scrollElapsed_ += engine::Time::unscaledDeltaTime();
        // Capped at 1 so that a long frame lands exactly on the target: 0.3 seconds into a 0.25
        // second scroll gives 1, not 1.2. Halfway from 0.2 to 0.6 the bar stands at 0.4.
        const float f = std::min(1.0f, scrollElapsed_ / scrollDuration_);
        AdjustBarSliderUpdate(scrollFrom_ + (scrollTo_ - scrollFrom_) * f);
        if (f >= 1.0f)
            scrollTweening_ = false;
    }
    // The list's window follows the width of the map's background: the interface's view.
    const int32_t width = static_cast<int32_t>(engine::UICamera::ViewSizeFor(gameObject()).x);
    // The window is set again on the first five passes even if the width stays the same, and after
    // that only when it changes.
    if (countcount < 5 || width != saveSizebackAll) {
        engine::UIScrollView* view = dragablePanel.Get();
        if (engine::UIPanel* panel = view ? view->panel() : nullptr) {
            engine::Vector4 region = panel->baseClipRegion;
            // Centre x is half the width, so the window runs from 0 to the full width: 1280 gives
            // centre 640 and size 1280. The vertical centre and height stay as they were.
            panel->baseClipRegion =
                engine::Vector4(static_cast<float>(width / 2), region.y, static_cast<float>(width), region.w);
        }
        saveSizebackAll = width;
        ++countcount;
    }
}

void ControlShop::ComputeUI34()
{
    using V = engine::Vector3;
    // The values are absolute positions and scales for this layout, and an axis passed as nullopt
    // keeps the scene's value. Moving one of these widgets in the scene has no effect here on the
    // axes that are set.
    Scale(bs_Left, V(0.8f, 0.8f, 1.0f));
    Place(bs_Left_Control_StarLevel, std::nullopt, 372.0f, std::nullopt);
    Place(bs_Left_Control_Name, -31.0f, 438.0f, std::nullopt);
    Place(bs_LeftControl, 40.0f, -122.0f, std::nullopt);
    Scale(bs_Right, V(0.85f, 0.85f, 1.0f));
    Place(bs_RightControl, std::nullopt, -165.0f, std::nullopt);
    Place(bs_RightControl_ButtonAmmo, std::nullopt, 370.0f, std::nullopt);
    // The ammunition button stops moving under the finger.
    if (engine::Transform* ammo = bs_RightControl_ButtonAmmo.Get())
        if (auto* offset = ammo->gameObject()->GetComponent<engine::UIButtonScale>())
            offset->enabled(false);
    Place(bs_RightControl_ButtonCoolDown, std::nullopt, 320.0f, std::nullopt);
    Place(bs_RightControl_BulletInfo, std::nullopt, 330.0f, std::nullopt);
    Place(bs_RightControl_ButtonSkin, std::nullopt, -172.0f, std::nullopt);
    Place(bs_RightControl_Sale_BackSale, std::nullopt, 341.0f, std::nullopt);
    Place(bs_RightControl_Sale_SaleText1, std::nullopt, 250.0f, std::nullopt);
    Place(bs_RightControl_Sale_SaleText2, std::nullopt, 250.0f, std::nullopt);
    Place(bs_RightControl_Sale_Price, std::nullopt, -73.0f, std::nullopt);
    Scale(bs_Info_1InfoTop, V(0.8f, 0.8f, 1.0f));
    Place(bs_UpgradeEffect, 0.0f, 7.0f, 0.0f);
    Scale(bs_UpgradeEffect, V(0.8f, 0.8f, 0.8f));
    Place(bs_Skin_Skin, std::nullopt, 6.0f, std::nullopt);
    Scale(bs_Skin_Skin, V(0.8f, 0.8f, 1.0f));
    if (engine::Transform* exit = bs_BtnExit.Get())
        ManualScale::SetUpButton(exit, 0.8f, 29.0f, 281.0f);
    Place(bs_Skin_Name, -390.0f, std::nullopt, std::nullopt);
    Place(bs_Skin_Detail, -390.0f, std::nullopt, std::nullopt);
    Place(bs_Skin_Hint, 390.0f, std::nullopt, std::nullopt);
    Place(bs_Skin_Arrow_Left, -330.0f, std::nullopt, std::nullopt);
    Place(bs_Skin_Arrow_Right, 330.0f, std::nullopt, std::nullopt);
    // The action buttons share one x because the skin panel shows the one that fits the skin's
    // state. Listing their addresses avoids copying the references.
    for (const auto* button : {&bs_Skin_Button_Use, &bs_Skin_Button_Get, &bs_Skin_Button_Buy, &bs_Skin_Button_Unlock,
                               &bs_Skin_Button_NextEvent, &bs_Skin_Button_ComingSoon})
        Place(*button, 305.0f, std::nullopt, std::nullopt);
}

void ControlShop::ComputeIphoneX()
{
    // The left block moves 60 to the right and the name 60 to the left, both relative to their
    // current places, so this must run only once.
    Shift(bs_LeftControl, 60.0f);
    Shift(bs_Left_Control_Name, -60.0f);
}
