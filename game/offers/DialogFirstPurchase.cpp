/*
 * Presents the bonus of a first purchase and gathers the same table rows into a static PromoPack
 * that outlives the dialog. Slots and pack are filled together on the first frame, while an
 * opening only chooses the buttons and starts the scale tween. The controller passes Show and Hide
 * on to the view, and the buttons close by way of the GuiManager and that controller. Row order
 * matters, since a row's position in the table is its slot index.
 */
#include "game/offers/DialogFirstPurchase.h"

#include <any>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigFirstPurchaseItem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/map/MapScreens.h"
#include "game/offers/OfferViews.h"
#include "game/profile/BoostItems.h"
#include "game/profile/Unlocks.h"
#include "game/ui/GuiManager.h"

SP_REGISTER_COMPONENT(DialogFirstPurchase, "DialogFirstPurchase",
                      engine::Field("tweenScale", &DialogFirstPurchase::tweenScale),
                      engine::Field("btnOK", &DialogFirstPurchase::btnOK),
                      engine::Field("btnBuyNow", &DialogFirstPurchase::btnBuyNow),
                      engine::Field("btnCancel", &DialogFirstPurchase::btnCancel),
                      engine::Field("itemsSprite", &DialogFirstPurchase::itemsSprite),
                      engine::Field("itemsAmount", &DialogFirstPurchase::itemsAmount));
SP_REGISTER_COMPONENT(DialogFirstPurchaseController, "DialogFirstPurchaseController");

namespace {

// The tab argument BtnBuyNowClick opens the bank with.
constexpr int32_t kBankGoldTab = 1;

// Scales the widget's parent, not the widget, so whatever else sits in the slot grows, shrinks or
// vanishes with the picture. A null widget, or one without a parent, is passed over.
void Scale(engine::Component* widget, float scale)
{
    if (widget)
        if (engine::Transform* slot = widget->transform()->parent())
            slot->localScale(engine::Vector3(scale, scale, scale));
}

} // namespace

DialogFirstPurchase::DialogFirstPurchase()
{
    RegisterMessage<DialogFirstPurchase>("BtnOKClick", &DialogFirstPurchase::BtnOKClick);
    RegisterMessage<DialogFirstPurchase>("BtnBuyNowClick", &DialogFirstPurchase::BtnBuyNowClick);
    RegisterMessage<DialogFirstPurchase>("BtnCancelClick", &DialogFirstPurchase::BtnCancelClick);
}

// Finds a weapon's id by its name. Returns -1 when the weapon table is absent or has no such name,
// which OnFirstFrame takes as a row to skip.
int32_t DialogFirstPurchase::GetGunID(const std::string& picName)
{
    const ConfigWeapon* weapons = ConfigManager::instance().configItem();
    const auto* row = weapons ? weapons->GetConfigByName(picName) : nullptr;
    return row ? static_cast<int32_t>(row->idItem) : -1;
}

void DialogFirstPurchase::OnFirstFrame()
{
    // Started from an empty pack, so the gun and boost lists do not grow by repeats when another
    // dialog runs this again. Without the table the pack exists but stays empty.
    firstPurchasePack = PromoPack{};
    PromoPack& pack = *firstPurchasePack;
    const ConfigFirstPurchaseItem* table = ConfigManager::instance().configFirstPurchaseItem();
    if (!table)
        return;
    size_t p = 0;
    for (const FirstPurchaseItemRecord& row : table->GetListItem()) {
        // Counted before any skip, so a passed-over row still uses up its slot and later rows keep
        // their places. Rows beyond the shorter of the two widget lists are neither shown nor
        // added to the pack: with 5 pictures, the sixth row has slot 5 and is dropped.
        const size_t slot = p++;
        if (slot >= itemsSprite.size() || slot >= itemsAmount.size())
            continue;
        engine::UISprite* picture = itemsSprite[slot].Get();
        engine::UILabel* amount = itemsAmount[slot].Get();
        // Scale zero hides the whole slot, the amount label too if it shares the picture's parent.
        if (row.type == "NONE") {
            Scale(picture, 0.0f);
            continue;
        }
        if (row.type == "GUN") {
            // For a gun the icon is also the weapon's name, so one string both picks the sprite
            // and finds the id.
            const int32_t gun = GetGunID(row.icon);
            if (gun == -1)
                continue;
            if (picture) {
                picture->spriteName(row.icon);
                if (!offerviews::FitSprite(picture))
                    if (KSystem* system = KSystem::instance()) {
                        // The callback holds a Ref instead of the raw pointer, because the dialog
                        // may be gone by the time the download ends; the widget is looked up again
                        // then.
                        engine::Ref<engine::UISprite> later(picture);
                        RequestDownloadSkinFromCDN(
                            *system, row.icon, [later] { offerviews::FitSprite(later.Get()); }, nullptr);
                    }
            }
            Scale(picture, row.scale);
            // A gun has no count to show, so its label carries the weapon's name.
            const ConfigWeapon* weapons = ConfigManager::instance().configItem();
            if (const auto* weapon = weapons ? weapons->GetConfigByID(gun) : nullptr; weapon && amount)
                amount->text(KUtil::GetString(weapon->idName));
            pack.listGunID.push_back(gun);
            continue;
        }
        if (picture) {
            picture->spriteName(row.icon);
            offerviews::FitSprite(picture);
        }
        Scale(picture, row.scale);
        if (amount)
            amount->text(std::to_string(row.amount));
        // Single figures are assigned while guns and boosts are appended: two GOLD rows of 100 and
        // 50 leave 50, but two BOOST rows give two entries.
        if (row.type == "GOLD")
            pack.goldAmount = row.amount;
        else if (row.type == "CASH")
            pack.cashAmount = row.amount;
        else if (row.type == "GRENADE")
            pack.grenadeAmount = row.amount;
        else if (row.type == "AIDKID")
            pack.aidKidAmount = row.amount;
        else if (row.type == "BOOST") {
            // The boost is found by the item column; the icon only names the picture.
            const BoostItems boost = PromoBoostByName(row.item);
            pack.listBoost.push_back(PromoBoost{boost, row.amount});
            // These two boosts show words in yellow in place of the number written above. The pack
            // still gets the row's amount.
            if (amount && (boost == BoostItems::NoLimitBullet || boost == BoostItems::NeverReload)) {
                amount->text(boost == BoostItems::NoLimitBullet ? "INFINITE BULLETS" : "NO RELOAD");
                amount->color(engine::Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f));
            }
        }
    }
}

void DialogFirstPurchase::ShowMe(const GuiParams& params)
{
    isShowFirstPurchase = true;
    // Stays false when the parameter is missing or not a bool, which gives the buy-now and cancel
    // buttons.
    bool okOnly = false;
    if (!params.empty())
        if (const bool* flag = std::any_cast<bool>(&params[0]))
            okOnly = *flag;
    offerviews::SetActive(btnOK, okOnly);
    offerviews::SetActive(btnBuyNow, !okOnly);
    offerviews::SetActive(btnCancel, !okOnly);
    transform()->localPosition(engine::Vector3::zero());
    // The method is set before MyScale starts the tween. Opening and closing share one tween, so
    // each has to set its own: a bounce in, a plain linear shrink out.
    if (engine::TweenScale* tween = tweenScale.Get())
        tween->method = engine::UITweener::Method::BounceIn;
    MyScale(engine::Vector3::zero(), engine::Vector3::one());
}

void DialogFirstPurchase::HideMe()
{
    transform()->localScale(engine::Vector3::one());
    if (engine::TweenScale* tween = tweenScale.Get())
        tween->method = engine::UITweener::Method::Linear;
    MyScale(engine::Vector3::one(), engine::Vector3::zero());
}

// Plays the shared tween between two scales. Without a tween the dialog jumps straight to the end
// scale, so it still opens and closes.
void DialogFirstPurchase::MyScale(const engine::Vector3& from, const engine::Vector3& to)
{
    engine::TweenScale* tween = tweenScale.Get();
    if (!tween) {
        transform()->localScale(to);
        return;
    }
    // Both ends are set before the reset, so the restart uses this call's range and not that of
    // the previous opening or closing.
    tween->from = from;
    tween->to = to;
    tween->ResetToBeginning();
    tween->PlayForward();
}

void DialogFirstPurchase::BtnOKClick()
{
    // Closed through the GuiManager with the controller, not by HideMe directly, so that the
    // manager takes part in the closing.
    if (GuiManager* gui = GuiManager::Existing())
        gui->HideController(DialogFirstPurchaseController::Get(), {});
}

void DialogFirstPurchase::BtnCancelClick()
{
    BtnOKClick();
}

void DialogFirstPurchase::BtnBuyNowClick()
{
    // The dialog is told to close before the bank is opened.
    BtnOKClick();
    MapScreens::Open("Bank", kBankGoldTab);
}

DialogFirstPurchaseController* DialogFirstPurchaseController::Get()
{
    // Made on first use and then kept in the GuiManager; DontDestroyOnLoad carries it across scene
    // loads. Null without a GuiManager.
    GuiManager* gui = GuiManager::Existing();
    if (!gui)
        return nullptr;
    if (DialogFirstPurchaseController* controller = gui->dialogFirstPurchaseController.Get())
        return controller;
    engine::GameObject* go = engine::GameObject::Create("DialogFirstPurchaseController");
    engine::DontDestroyOnLoad(go);
    DialogFirstPurchaseController* controller = go->AddComponent<DialogFirstPurchaseController>();
    gui->dialogFirstPurchaseController = engine::Ref<DialogFirstPurchaseController>(controller);
    return controller;
}

engine::GameObject* DialogFirstPurchaseController::Init()
{
    // A screen that cannot be built ends here with null, before the view is looked up and the base
    // class set up.
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    dialog = engine::Ref<DialogFirstPurchase>(go->GetComponentInChildren<DialogFirstPurchase>(true));
    return GuiController::Init();
}

void DialogFirstPurchaseController::Show(const GuiParams& params)
{
    // Buttons and tween are set up before the base class shows the screen. Parameters go through
    // unread, as the view takes the bool itself.
    if (DialogFirstPurchase* view = dialog.Get())
        view->ShowMe(params);
    GuiController::Show(params);
}

void DialogFirstPurchaseController::Hide(const GuiParams& params)
{
    // The shrink is started first, then the base class does its own hiding.
    if (DialogFirstPurchase* view = dialog.Get())
        view->HideMe();
    GuiController::Hide(params);
}
