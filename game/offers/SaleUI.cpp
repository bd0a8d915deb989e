/*
 * Runs two timed sale popups, one for a gun and one for a boost. A controller's Show takes the
 * item id from the params and asks its view's ShowSale to store the sale's id and end time in
 * KSystem and fill the widgets. A refusal hides the view and moves the popup queue on. Each frame
 * the view compares the stored end time with the current seconds and switches between a countdown
 * and "Time Out.". The other buttons do their own work first, then go through the close handler,
 * which hides the view and pops the queue. Init has to find the view before Show can display a
 * sale.
 */
#include "game/offers/SaleUI.h"

#include <any>

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/core/DataPlayerDefault.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigBasicGamePack.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/map/ControlMap2D.h"
#include "game/map/MapScreens.h"
#include "game/offers/OfferViews.h"
#include "game/profile/BoostItems.h"
#include "game/shop/ControlShop.h"
#include "game/ui/GuiManager.h"
#include "game/ui/PopupController.h"

SP_REGISTER_COMPONENT(SaleUI, "SaleUI", engine::Field("iconGun", &SaleUI::iconGun),
                      engine::Field("namegun", &SaleUI::namegun), engine::Field("remainTime", &SaleUI::remainTime),
                      engine::Field("DisBuyGO", &SaleUI::DisBuyGO), engine::Field("price", &SaleUI::price),
                      engine::Field("percent", &SaleUI::percent),
                      engine::Field("iconGameMoneyOld", &SaleUI::iconGameMoneyOld),
                      engine::Field("iconPayMoneyOld", &SaleUI::iconPayMoneyOld),
                      engine::Field("priceOld", &SaleUI::priceOld), engine::Field("btnTry", &SaleUI::btnTry));
SP_REGISTER_COMPONENT(SaleUIController, "SaleUIController");
SP_REGISTER_COMPONENT(BoostSaleUI, "BoostSaleUI", engine::Field("iconGun", &BoostSaleUI::iconGun),
                      engine::Field("namegun", &BoostSaleUI::namegun),
                      engine::Field("remainTime", &BoostSaleUI::remainTime), engine::Field("price", &BoostSaleUI::price),
                      engine::Field("percent", &BoostSaleUI::percent),
                      engine::Field("priceOld", &BoostSaleUI::priceOld), engine::Field("btnShop", &BoostSaleUI::btnShop));
SP_REGISTER_COMPONENT(BoostSaleUIController, "BoostSaleUIController");

namespace {

constexpr int32_t kBankExtraTab = 4;
constexpr int64_t kTicksPerSecond = 10'000'000;

void PopQueue()
{
    if (PopupController* queue = PopupController::Instance())
        queue->Pop();
}

// Reads one optional popup argument. The pointer form of any_cast gives null on a type mismatch
// instead of throwing, and the stored type must match T exactly. The result points into params, so
// it must not outlive them.
template <typename T> T* Param(const GuiParams& params, size_t at)
{
    return at < params.size() ? const_cast<T*>(std::any_cast<T>(&params[at])) : nullptr;
}

// Returns the controller already held in the caller's ref, or builds one on a new object that
// survives scene loads and stores it there. A ref that has gone empty therefore leads to a fresh
// controller.
template <typename C> C* MakeController(engine::Ref<C>& held, const char* name)
{
    if (C* controller = held.Get())
        return controller;
    engine::GameObject* go = engine::GameObject::Create(name);
    engine::DontDestroyOnLoad(go);
    C* controller = go->AddComponent<C>();
    held = engine::Ref<C>(controller);
    return controller;
}

} // namespace

// ---------------------------------------------------------------- gun sale

SaleUI::SaleUI()
{
    RegisterMessage<SaleUI>("BtnCloseSlick", &SaleUI::BtnCloseSlick);
    RegisterMessage<SaleUI>("BtnShopClick", &SaleUI::BtnShopClick);
    RegisterMessage<SaleUI>("BtnTryClick", &SaleUI::BtnTryClick);
}

// Returns false when nothing should be shown. A gun that is already the current sale is refused
// before the end time is touched, so asking again cannot extend its countdown.
bool SaleUI::ShowSale(int32_t gunId, bool showTry)
{
    KSystem* system = KSystem::instance();
    if (!system || gunId == system->idGunSale())
        return false;
    system->idGunSale(gunId);
    system->userData.timeSaleEnd = KUtil::GetNumberOfSecondsFromMilestone() + DataPlayerDefault::Default_SaleInSeconds;
    const ConfigWeapon* weapons = ConfigManager::instance().configItem();
    const auto* row = weapons ? weapons->GetConfigByID(gunId) : nullptr;
    if (!row)
        return false;
    gameObject()->SetActive(true);
    if (engine::UISprite* icon = iconGun.Get()) {
        icon->spriteName(row->picName);
        offerviews::FitSprite(icon);
    }
    offerviews::SetText(namegun, KUtil::GetString(row->idName));
    offerviews::SetText(price, std::to_string(row->priceSale));
    offerviews::SetText(priceOld, std::to_string(row->priceUnlock));
    // Exactly one of the two old-price currency icons is on, chosen by the unlock price type.
    const bool cash = row->priceTypeUnlock == 2;
    offerviews::SetActive(iconGameMoneyOld, cash);
    offerviews::SetActive(iconPayMoneyOld, !cash);
    const float unlock = static_cast<float>(row->priceUnlock);
    // The discount is cut to a whole percent: an unlock price of 300 and a sale price of 200 give
    // 33.3, shown as 33%. A zero unlock price gives 0 and avoids the division.
    const int32_t off =
        unlock > 0.0f ? static_cast<int32_t>((unlock - static_cast<float>(row->priceSale)) / unlock * 100.0f) : 0;
    offerviews::SetText(percent, KUtil::GetString("SALE", false) + " " + std::to_string(off) + "%");
    offerviews::SetActive(btnTry, showTry);
    return true;
}

void SaleUI::OnEnabled()
{
    if (offerviews::NarrowScreen())
        if (engine::Transform* all = transform()->Find("AllControl"))
            all->localScale(engine::Vector3(0.8f, 0.8f, 1.0f));
}

void SaleUI::FrameUpdate()
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return;
    const int32_t remaining =
        static_cast<int32_t>(system->userData.timeSaleEnd - KUtil::GetNumberOfSecondsFromMilestone());
    // Zero seconds left still counts as running; the sale is over from -1 on.
    if (remaining < 0) {
        offerviews::SetText(remainTime, "Time Out.");
        offerviews::SetActive(DisBuyGO, true);
    } else {
        // TimeToString is given ticks, so seconds are scaled up, 90 becoming 900,000,000. The
        // widening to 64 bits comes first because a 32-bit product would overflow beyond 214
        // seconds.
        offerviews::SetText(remainTime, "[00FF00]" + KUtil::GetString("Remaining Time", false) + " " +
                                            KUtil::TimeToString(static_cast<int64_t>(remaining) * kTicksPerSecond));
        offerviews::SetActive(DisBuyGO, false);
    }
}

void SaleUI::BtnCloseSlick()
{
    // A second close on a hidden view stops here; otherwise it would pop the queue again and drop
    // another popup's turn.
    if (!gameObject()->activeSelf())
        return;
    gameObject()->SetActive(false);
    PopQueue();
}

void SaleUI::BtnShopClick()
{
    if (KSystem* system = KSystem::instance())
        ControlShop::Open(system->idGunSale());
    BtnCloseSlick();
}

void SaleUI::BtnTryClick()
{
    KSystem* system = KSystem::instance();
    GuiManager* gui = GuiManager::Existing();
    if (system) {
        // Battle receives only the mission id, so the trial type is set before the call.
        system->missiontype = MissionType::Trial;
        if (ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr)
            map->Battle(system->userData.MissionTrialId);
    }
    BtnCloseSlick();
}

// Null while there is no GuiManager, which holds the ref to the controller; callers must check.
SaleUIController* SaleUIController::Get()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? MakeController(gui->saleUIController, "SaleUIController") : nullptr;
}

engine::GameObject* SaleUIController::Init()
{
    engine::GameObject* go = BuildScreen();
    // Without a screen saleUI stays unset, and a later Show takes its refusal path.
    if (!go)
        return nullptr;
    saleUI = engine::Ref<SaleUI>(go->GetComponentInChildren<SaleUI>(true));
    return GuiController::Init();
}

// Expects the gun id as an int32_t first and, optionally, a bool for the try button; a missing or
// differently typed flag hides the button.
void SaleUIController::Show(const GuiParams& params)
{
    const int32_t* gun = Param<int32_t>(params, 0);
    const bool* tryButton = Param<bool>(params, 1);
    SaleUI* view = saleUI.Get();
    const bool shown = view && gun && view->ShowSale(*gun, tryButton && *tryButton);
    GuiController::Show(params);
    // Nothing to offer: the popup is gone at once and the next one may open.
    if (!shown) {
        if (view)
            view->gameObject()->SetActive(false);
        // Pops directly, not through BtnCloseSlick, whose active check would skip the pop for a
        // view that is already hidden.
        PopQueue();
    }
}

// ---------------------------------------------------------------- boost sale

BoostSaleUI::BoostSaleUI()
{
    RegisterMessage<BoostSaleUI>("BtnCloseClick", &BoostSaleUI::BtnCloseClick);
    RegisterMessage<BoostSaleUI>("BtnShopClick", &BoostSaleUI::BtnShopClick);
}

// Zero means the boost has no sale price, and ShowSale refuses it.
int32_t BoostSaleUI::GetPriceSaleOffBoost(BoostItems boost)
{
    switch (boost) {
    case BoostItems::NoLimitBullet:
        return SALE_OFF_PRICE_INFIBULLET;
    case BoostItems::NeverReload:
        return SALE_OFF_PRICE_NORELOAD;
    case BoostItems::DoubleGold:
        return SALE_OFF_PRICE_DOUBLECASH;
    case BoostItems::NeverRepair:
        return SALE_OFF_PRICE_NEVERREPAIR;
    default:
        return 0;
    }
}

// Maps boost values 0 to 7 onto item ids 10 to 17, so 3 becomes 13; anything else gives 0.
int32_t BoostSaleUI::GetIdItemByBoostID(BoostItems boost)
{
    const int32_t value = static_cast<int32_t>(boost);
    return value >= 0 && value <= 7 ? value + 10 : 0;
}

// Unlike the gun sale there is no check for a repeated id, so each call restarts the countdown,
// even for the same boost.
bool BoostSaleUI::ShowSale(BoostItems boost)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return false;
    system->idBoostSale(static_cast<int32_t>(boost));
    system->userData.timeSaleBoostEnd =
        KUtil::GetNumberOfSecondsFromMilestone() + DataPlayerDefault::Default_SaleInSeconds;
    const int32_t salePrice = GetPriceSaleOffBoost(boost);
    if (salePrice == 0)
        return false;
    const ConfigBasicGamePack* bank = ConfigManager::instance().configBasicGamePack();
    const PackConfig* row = bank ? bank->GetConfigByTypeA(GetIdItemByBoostID(boost)) : nullptr;
    if (!row)
        return false;
    gameObject()->SetActive(true);
    if (engine::UISprite* icon = iconGun.Get()) {
        icon->spriteName(row->icon);
        offerviews::FitSprite(icon);
    }
    offerviews::SetText(namegun, KUtil::GetString(row->idText));
    // fmt prints the shortest form of a floating-point price, where to_string would pad it to six
    // decimals.
    offerviews::SetText(priceOld, fmt::format("{}", row->newPrice));
    offerviews::SetText(price, std::to_string(salePrice));
    // Truncated like the gun discount: 8 reduced to 5 gives 37.5, shown as 37%.
    const int32_t off =
        row->newPrice > 0.0f
            ? static_cast<int32_t>((row->newPrice - static_cast<float>(salePrice)) / row->newPrice * 100.0f)
            : 0;
    offerviews::SetText(percent, std::to_string(off) + "%");
    return true;
}

void BoostSaleUI::FrameUpdate()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    const int32_t remaining =
        static_cast<int32_t>(system->userData.timeSaleBoostEnd - KUtil::GetNumberOfSecondsFromMilestone());
    engine::UIButton* shop = btnShop.Get();
    if (remaining < 0) {
        // This branch runs every frame after the end, so the id is reset to -1 only if it still
        // names a boost.
        if (system->idBoostSale() != -1)
            system->idBoostSale(-1);
        offerviews::SetText(remainTime, "Time Out.");
        if (shop)
            shop->isEnabled(false);
    } else {
        offerviews::SetText(remainTime, KUtil::GetString("Remain Time", false) + " [00FF00]" +
                                            KUtil::TimeToString(static_cast<int64_t>(remaining) * kTicksPerSecond));
        // The view is reused, so a new sale has to re-enable the button that the previous timeout
        // disabled.
        if (shop)
            shop->isEnabled(true);
    }
}

void BoostSaleUI::BtnCloseClick()
{
    if (!gameObject()->activeSelf())
        return;
    gameObject()->SetActive(false);
    PopQueue();
}

void BoostSaleUI::BtnShopClick()
{
    MapScreens::Open("Bank", kBankExtraTab);
    BtnCloseClick();
}

BoostSaleUIController* BoostSaleUIController::Get()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? MakeController(gui->boostSaleUIController, "BoostSaleUIController") : nullptr;
}

engine::GameObject* BoostSaleUIController::Init()
{
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    saleUI = engine::Ref<BoostSaleUI>(go->GetComponentInChildren<BoostSaleUI>(true));
    return GuiController::Init();
}

void BoostSaleUIController::Show(const GuiParams& params)
{
    // The boost must be passed as an int32_t; a BoostItems value would fail the exact type match
    // and be treated as a refusal.
    const int32_t* boost = Param<int32_t>(params, 0);
    BoostSaleUI* view = saleUI.Get();
    const bool shown = view && boost && view->ShowSale(static_cast<BoostItems>(*boost));
    GuiController::Show(params);
    // The view is hidden after the base Show so that hiding has the last word, and the queue moves
    // on even when there is no view.
    if (!shown) {
        if (view)
            view->gameObject()->SetActive(false);
        PopQueue();
    }
}

// Puts the view at its parent's origin; does nothing until Init has found the view.
void BoostSaleUIController::CorrectPosition()
{
    if (BoostSaleUI* view = saleUI.Get())
        view->transform()->localPosition(engine::Vector3::zero());
}
