#include "app/SessionShop.h"

#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/profile/Guns.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlItemShop.h"
#include "game/shop/ControlItemShopUpgradeEffect.h"
#include "game/shop/ControlShop.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/PriceType.h"

#include <fmt/format.h>

namespace app {

namespace {

std::string GunName(int32_t gunId)
{
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    const ItemConfig* gun = guns ? guns->GetConfigByID(gunId) : nullptr;
    return gun ? gun->picName : std::to_string(gunId);
}

std::string Balance(const KSystem& system)
{
    return fmt::format("balance cash {} gold {}", system.userData.gameMoney, system.userData.payMoney);
}

// Answers the shop's question as the player would, with its yes button.
bool Confirm()
{
    KMessageBox* box = KMessageBox::IsInstanceValid() ? KMessageBox::instance() : nullptr;
    if (!box || !box->isShowing || box->shownType != KMessageType::Question)
        return false;
    box->PressYes();
    return true;
}

} // namespace

void SessionShop::Look(const Report& report)
{
    KSystem* system = KSystem::instance();
    if (!system || (!pending_ && step_ == Step::Idle) || KTutorialManager::AnyActive())
        return;
    ControlShop* shop = ControlShop::Find();
    ControlInfoItemShop* info = shop ? shop->ctrInfoItemShop.Get() : nullptr;
    if (!info) {
        pending_ = false;
        step_ = Step::Idle;
        return;
    }
    switch (step_) {
    case Step::Idle:
        pending_ = false;
        step_ = StartUpgrade() ? Step::Upgrading : Step::Second;
        if (step_ == Step::Second)
            BuySecondGun(report);
        return;
    case Step::Upgrading: {
        if (OwnedGunLevel(*system, gun_) > level_) {
            ++purchases_;
            printed_.push_back({cash_ ? WalletNotice::Currency::Cash : WalletNotice::Currency::Gold, price_});
            report(fmt::format("session: shop: upgraded {} to level {} for {} {}, {}", GunName(gun_), level_ + 1,
                               price_, cash_ ? "cash" : "gold", Balance(*system)));
        } else {
            const ControlItemShopUpgradeEffect* effect = info->upgradeeffect.Get();
            if (effect && effect->upgradeEffectStep != StepGunUpgradeEffect::None)
                return; // still playing
        }
        step_ = Step::Second;
        BuySecondGun(report);
        return;
    }
    case Step::Second:
        BuySecondGun(report);
        return;
    }
}

bool SessionShop::StartUpgrade()
{
    KSystem* system = KSystem::instance();
    auto slot = system->userData.equipedItems.find(0);
    if (slot == system->userData.equipedItems.end() || !system->IsGunUnlock(slot->second))
        return false;
    const int32_t gun = slot->second;
    ControlShop* shop = ControlShop::Open(gun);
    ControlInfoItemShop* info = shop ? shop->ctrInfoItemShop.Get() : nullptr;
    if (!info || !info->itemConfig || info->itemConfig->idItem != gun)
        return false;
    const ItemConfig item = *info->itemConfig;
    if (item.levelUnlock < 0 || info->IsEquipMaxUpgrade())
        return false;
    const int32_t price = info->GetCurPrice(item);
    const bool cash = info->GetCurTypePrice(item) == PriceType::PriceTypeGame;
    const int32_t balance = cash ? system->userData.gameMoney : system->userData.payMoney;
    if (price <= 0 || balance < price)
        return false;
    gun_ = gun;
    level_ = OwnedGunLevel(*system, gun);
    price_ = price;
    cash_ = cash;
    info->OnClickObject("ButtonRight");
    return Confirm();
}

void SessionShop::BuySecondGun(const Report& report)
{
    KSystem* system = KSystem::instance();
    if (secondGunDone_) {
        Close();
        return;
    }
    ControlShop* shop = ControlShop::Find();
    // The first gun of the list the player lacks and can afford: for cash once the rank allows
    // it, else for gold.
    for (const auto& row : shop->listControlItemShop) {
        const ControlItemShop* r = row.Get();
        if (!r || !r->itemConfig || r->itemConfig->levelUnlock < 0 || system->IsGunUnlock(r->itemConfig->idItem))
            continue;
        const ItemConfig item = *r->itemConfig;
        ControlInfoItemShop* info = shop->ctrInfoItemShop.Get();
        const bool byCash = IsItemUnlockWithCash(*system, &item) && item.price >= 1 &&
                            item.priceType == static_cast<uint8_t>(PriceType::PriceTypeGame) &&
                            system->userData.gameMoney >= item.price;
        const int32_t unlock = info->UnlockPrice(item);
        const bool byGold = !byCash && item.priceUnlock != 0 &&
                            item.priceTypeUnlock != static_cast<uint8_t>(PriceType::PriceTypeGame) &&
                            system->userData.payMoney >= unlock;
        if (!byCash && !byGold)
            continue;
        shop->ShowShop(item.idItem);
        info->OnClickObject(byCash ? "ButtonBuyWithCash" : "ButtonRight");
        if (Confirm() && system->IsGunUnlock(item.idItem)) {
            ++purchases_;
            secondGunDone_ = true;
            printed_.push_back({byCash ? WalletNotice::Currency::Cash : WalletNotice::Currency::Gold,
                                byCash ? item.price : unlock});
            report(fmt::format("session: shop: {} {} for {} {}, {}", byCash ? "bought" : "unlocked", item.picName,
                               byCash ? item.price : unlock, byCash ? "cash" : "gold", Balance(*system)));
        }
        break;
    }
    Close();
}

void SessionShop::Close()
{
    if (ControlShop* shop = ControlShop::Find(); shop && shop->IsShowing())
        shop->HideShop();
    step_ = Step::Idle;
}

} // namespace app
