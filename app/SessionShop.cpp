#include "app/SessionShop.h"

#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/player/GunInfos.h"
#include "game/profile/Guns.h"
#include "game/shop/ControlItemEquiped.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlItemShop.h"
#include "game/shop/ControlItemShopUpgradeEffect.h"
#include "game/shop/ControlShop.h"
#include "game/shop/OverHeatUIControl.h"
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
        // Once the fighting gun is strong enough, a gun the player lacks and can afford comes
        // before its next level.
        if (MoreGunsDue() && BuyAffordableGun(report)) {
            CarryAnotherGun(report);
            Close();
            return;
        }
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
    if (!secondGunDone_)
        secondGunDone_ = BuyAffordableGun(report);
    CarryAnotherGun(report);
    RepairFightingGun(report);
    Close();
}

void SessionShop::RepairFightingGun(const Report& report)
{
    KSystem* system = KSystem::instance();
    auto slot = system->userData.equipedItems.find(0);
    if (slot == system->userData.equipedItems.end() || !system->IsGunUnlock(slot->second))
        return;
    const int32_t gun = slot->second;
    ControlShop* shop = ControlShop::Open(gun);
    OverHeatUIControl* wear = shop ? shop->overHeatUIControl.Get() : nullptr;
    if (!wear || wear->idGunOH != gun || wear->timeRemainCoolDown < 1)
        return;
    // A worn gun loses damage: the player repairs it when the repair leaves as much again for
    // the next upgrade.
    const int32_t price = wear->coolDownPrice;
    const int32_t before = system->userData.gameMoney;
    if (price <= 0 || before < 2 * price)
        return;
    wear->OnCoolDownGunClick();
    KMessageBox* box = KMessageBox::IsInstanceValid() ? KMessageBox::instance() : nullptr;
    if (!box || !box->isShowing)
        return;
    box->PressYes();
    if (system->userData.gameMoney >= before)
        return;
    const int32_t paid = before - system->userData.gameMoney;
    ++purchases_;
    printed_.push_back({WalletNotice::Currency::Cash, paid});
    report(fmt::format("session: shop: repaired {} for {} cash, {}", GunName(gun), paid, Balance(*system)));
}

bool SessionShop::MoreGunsDue() const
{
    const KSystem* system = KSystem::instance();
    if (!system || !secondGunDone_)
        return false;
    auto slot = system->userData.equipedItems.find(0);
    return slot != system->userData.equipedItems.end() && OwnedGunLevel(*system, slot->second) >= kLevelForMoreGuns;
}

bool SessionShop::BuyAffordableGun(const Report& report)
{
    KSystem* system = KSystem::instance();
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
            printed_.push_back({byCash ? WalletNotice::Currency::Cash : WalletNotice::Currency::Gold,
                                byCash ? item.price : unlock});
            report(fmt::format("session: shop: {} {} for {} {}, {}", byCash ? "bought" : "unlocked", item.picName,
                               byCash ? item.price : unlock, byCash ? "cash" : "gold", Balance(*system)));
            return true;
        }
        return false;
    }
    return false;
}

namespace {

// A gun whose shot is its own: it aims itself, launches grenades, throws lightning, a shock wave or
// flame.
bool HasOwnShot(const KSystem& system, int32_t gunId)
{
    const ConfigUpgradeWeapon* levels = ConfigManager::instance().configUpgradeItem();
    const UpgradeWeaponRecord* row = levels ? levels->GetConfigByIdLevel(gunId, OwnedGunLevel(system, gunId)) : nullptr;
    if (!row)
        return false;
    switch (static_cast<GunType>(row->gunType)) {
    case GunType::AutoAim:
    case GunType::MiniGrenades:
    case GunType::Lightning:
    case GunType::ShockWave:
    case GunType::Flame:
        return true;
    default:
        return false;
    }
}

} // namespace

void SessionShop::CarryAnotherGun(const Report& report)
{
    KSystem* system = KSystem::instance();
    ControlShop* shop = ControlShop::Find();
    if (!system || !shop)
        return;
    auto& slots = system->userData.equipedItems;
    const int32_t first = slots.contains(0) ? slots[0] : 0;
    const int32_t second = slots.contains(1) ? slots[1] : 0;
    if (HasOwnShot(*system, second))
        ++carried_[second];
    int32_t pick = HasOwnShot(*system, second) ? second : 0;
    for (const auto& [gun, level] : system->userData.inventory) {
        (void)level;
        if (gun == first || gun == second || !system->IsGunUnlock(gun) || !HasOwnShot(*system, gun))
            continue;
        if (pick == 0 || carried_[gun] < carried_[pick])
            pick = gun;
    }
    if (pick == 0 || pick == second)
        return;
    shop->ShowShop(pick);
    ControlInfoItemShop* info = shop->ctrInfoItemShop.Get();
    ControlItemEquiped* slot = shop->controlItemEquiped2.Get();
    if (!info || !slot || !info->itemConfig || info->itemConfig->idItem != pick)
        return;
    // Both slots hold a gun: the equip button opens the dialog, the second slot takes the gun.
    info->OnClickObject("ButtonLeft");
    slot->OnClick();
    shop->OnOKDialogEqui();
    if (slots[1] == pick)
        report(fmt::format("session: shop: carries {} in the second slot instead of {}", GunName(pick),
                           GunName(second)));
}

void SessionShop::Close()
{
    if (ControlShop* shop = ControlShop::Find(); shop && shop->IsShowing())
        shop->HideShop();
    step_ = Step::Idle;
}

} // namespace app
