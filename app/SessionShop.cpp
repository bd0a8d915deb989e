#include "app/SessionShop.h"

#include "app/SessionScreens.h"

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

#include <algorithm>
#include <optional>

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
    case Step::Idle: {
        // The shop opens from the bare map: over a mission panel the automatic player has opened,
        // or a box, it would leave its question standing when that battle starts.
        if (!MapIdle(*system))
            return;
        pending_ = false;
        // Once a carried gun is strong enough, a gun the player lacks and can afford comes before
        // the next level; a gun with a new shot that the rank opens is saved for.
        const int32_t saving = MoreGunsDue() ? SavingFor() : 0;
        if (MoreGunsDue()) {
            if (const int32_t bought = BuyNewGun(report, saving)) {
                CarryGuns(report, bought);
                Close();
                return;
            }
        }
        if (saving != 0 && saving != savingFor_) {
            savingFor_ = saving;
            const ConfigWeapon* guns = ConfigManager::instance().configItem();
            const ItemConfig* item = guns ? guns->GetConfigByID(saving) : nullptr;
            report(fmt::format("session: shop: keeps its cash for {} ({} cash), {}", GunName(saving),
                               item ? item->price : 0, Balance(*system)));
        }
        step_ = StartUpgrade(saving != 0) ? Step::Upgrading : Step::Second;
        if (step_ == Step::Second)
            BuySecondGun(report);
        return;
    }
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

bool SessionShop::StartUpgrade(bool keepCash)
{
    KSystem* system = KSystem::instance();
    // The guns carried, the weaker first (the first slot's on a tie).
    std::vector<int32_t> carried;
    for (int32_t slot : {0, 1})
        if (auto it = system->userData.equipedItems.find(slot);
            it != system->userData.equipedItems.end() && system->IsGunUnlock(it->second))
            carried.push_back(it->second);
    std::stable_sort(carried.begin(), carried.end(), [system](int32_t a, int32_t b) {
        return OwnedGunLevel(*system, a) < OwnedGunLevel(*system, b);
    });
    for (const int32_t gun : carried) {
        ControlShop* shop = ControlShop::Open(gun);
        ControlInfoItemShop* info = shop ? shop->ctrInfoItemShop.Get() : nullptr;
        if (!info || !info->itemConfig || info->itemConfig->idItem != gun)
            continue;
        const ItemConfig item = *info->itemConfig;
        if (item.levelUnlock < 0 || info->IsEquipMaxUpgrade())
            continue;
        const int32_t price = info->GetCurPrice(item);
        const bool cash = info->GetCurTypePrice(item) == PriceType::PriceTypeGame;
        const int32_t balance = cash ? system->userData.gameMoney : system->userData.payMoney;
        if (price <= 0 || balance < price || (cash && keepCash))
            continue;
        gun_ = gun;
        level_ = OwnedGunLevel(*system, gun);
        price_ = price;
        cash_ = cash;
        info->OnClickObject("ButtonRight");
        return Confirm();
    }
    return false;
}

void SessionShop::BuySecondGun(const Report& report)
{
    int32_t bought = 0;
    if (!secondGunDone_) {
        bought = BuyNewGun(report, 0);
        secondGunDone_ = bought != 0;
    }
    CarryGuns(report, bought);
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
    for (int32_t slot : {0, 1})
        if (auto it = system->userData.equipedItems.find(slot);
            it != system->userData.equipedItems.end() && OwnedGunLevel(*system, it->second) >= kLevelForMoreGuns)
            return true;
    return false;
}

namespace {

constexpr int32_t kAk47 = 10, kM249 = 11;

// How a player tells guns apart by their shot: the shot type of the gun's level, and among the
// plain shots the assault rifle and the light machine gun (the shop shows each its own bonus panel)
// and a scoped gun (a sniper's).
enum class Shot
{
    None, // no gun, or no level record
    Plain,
    ShotGun,
    Rifle,
    MachineGun,
    Sniper,
    Crossbow,
    AutoAim, // the shots of their own from here
    MiniGrenades,
    Lightning,
    ShockWave,
    Flame,
};

Shot ShotOf(const KSystem& system, int32_t gunId)
{
    const ConfigUpgradeWeapon* levels = ConfigManager::instance().configUpgradeItem();
    const UpgradeWeaponRecord* row = levels ? levels->GetConfigByIdLevel(gunId, OwnedGunLevel(system, gunId)) : nullptr;
    if (!row)
        return Shot::None;
    switch (static_cast<GunType>(row->gunType)) {
    case GunType::ShotGun:
        return Shot::ShotGun;
    case GunType::MiniGun:
        return Shot::MachineGun;
    case GunType::Sniper:
        return Shot::Sniper;
    case GunType::Crossbow:
        return Shot::Crossbow;
    case GunType::AutoAim:
        return Shot::AutoAim;
    case GunType::MiniGrenades:
        return Shot::MiniGrenades;
    case GunType::Lightning:
        return Shot::Lightning;
    case GunType::ShockWave:
        return Shot::ShockWave;
    case GunType::Flame:
        return Shot::Flame;
    default:
        break;
    }
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    const ItemConfig* gun = guns ? guns->GetConfigByID(gunId) : nullptr;
    if (gun && gun->zoomSight > 0)
        return Shot::Sniper;
    if (gunId == kAk47)
        return Shot::Rifle;
    if (gunId == kM249)
        return Shot::MachineGun;
    return Shot::Plain;
}

// A gun whose shot is its own: it aims itself, launches grenades, throws lightning, a shock wave or
// flame.
bool HasOwnShot(const KSystem& system, int32_t gunId)
{
    return ShotOf(system, gunId) >= Shot::AutoAim;
}

// How new a gun's shot is to the player: 0 a shot of its own the player has no gun of, 1 a
// shotgun, rifle, machine gun or sniper's gun of a kind it has none of, 2 any other.
int32_t Novelty(const KSystem& system, int32_t gunId)
{
    const Shot shot = ShotOf(system, gunId);
    if (shot < Shot::ShotGun || shot == Shot::Crossbow)
        return 2;
    for (const auto& [owned, level] : system.userData.inventory) {
        (void)level;
        if (owned != gunId && ShotOf(system, owned) == shot)
            return 2;
    }
    return shot >= Shot::AutoAim ? 0 : 1;
}

// A way the wallet pays for a gun the player lacks.
struct Offer
{
    bool byPrice = false; // the shop's buy button, else its unlock
    bool cash = false;
    int32_t price = 0;
};

// The gun bought for its price once the rank allows it, else unlocked at its unlock price (the
// sale price while on sale), with cash before gold and the cheaper of two gold prices; with
// `keepCash`, for gold only, with `keepGold` for cash only.
std::optional<Offer> OfferFor(const KSystem& system, const ControlInfoItemShop& info, const ItemConfig& item,
                              bool keepCash, bool keepGold)
{
    std::optional<Offer> best;
    const auto consider = [&](bool byPrice, bool cash, int32_t price) {
        const int64_t balance = cash ? system.userData.gameMoney : system.userData.payMoney;
        if (price < 1 || balance < price || (cash && keepCash) || (!cash && keepGold))
            return;
        if (!best || (cash && !best->cash) || (cash == best->cash && price < best->price))
            best = Offer{byPrice, cash, price};
    };
    if (IsItemUnlockWithCash(system, &item))
        consider(true, item.priceType == static_cast<uint8_t>(PriceType::PriceTypeGame), item.price);
    if (item.priceUnlock != 0)
        consider(false, item.priceTypeUnlock == static_cast<uint8_t>(PriceType::PriceTypeGame), info.UnlockPrice(item));
    return best;
}

} // namespace

int32_t SessionShop::SavingFor() const
{
    const KSystem* system = KSystem::instance();
    const ControlShop* shop = ControlShop::Find();
    if (!system || !shop)
        return 0;
    for (const auto& row : shop->listControlItemShop) {
        const ControlItemShop* r = row.Get();
        if (!r || !r->itemConfig || r->itemConfig->levelUnlock < 0 || system->IsGunUnlock(r->itemConfig->idItem))
            continue;
        const ItemConfig& item = *r->itemConfig;
        if (IsItemUnlockWithCash(*system, &item) && item.price >= 1 &&
            item.priceType == static_cast<uint8_t>(PriceType::PriceTypeGame) &&
            system->userData.gameMoney < item.price && Novelty(*system, item.idItem) == 0)
            return item.idItem;
    }
    return 0;
}

int32_t SessionShop::BuyNewGun(const Report& report, int32_t saving)
{
    KSystem* system = KSystem::instance();
    ControlShop* shop = ControlShop::Find();
    ControlInfoItemShop* info = shop ? shop->ctrInfoItemShop.Get() : nullptr;
    if (!system || !info)
        return 0;
    // The gun the player lacks and can afford whose shot is newest to it, the first of the list on
    // a tie; gold goes to a new shot only.
    std::optional<ItemConfig> chosen;
    Offer offer;
    int32_t novelty = 0;
    for (const auto& row : shop->listControlItemShop) {
        const ControlItemShop* r = row.Get();
        if (!r || !r->itemConfig || r->itemConfig->levelUnlock < 0 || system->IsGunUnlock(r->itemConfig->idItem))
            continue;
        const ItemConfig& item = *r->itemConfig;
        const int32_t fresh = Novelty(*system, item.idItem);
        const std::optional<Offer> paid =
            OfferFor(*system, *info, item, saving != 0 && item.idItem != saving, fresh > 1);
        if (!paid)
            continue;
        if (!chosen || fresh < novelty) {
            chosen = item;
            offer = *paid;
            novelty = fresh;
        }
    }
    if (!chosen)
        return 0;
    const ItemConfig item = *chosen;
    shop->ShowShop(item.idItem);
    info->OnClickObject(offer.byPrice ? "ButtonBuyWithCash" : "ButtonRight");
    if (!Confirm() || !system->IsGunUnlock(item.idItem))
        return 0;
    ++purchases_;
    printed_.push_back({offer.cash ? WalletNotice::Currency::Cash : WalletNotice::Currency::Gold, offer.price});
    report(fmt::format("session: shop: {} {} for {} {}, {}", offer.byPrice ? "bought" : "unlocked", item.picName,
                       offer.price, offer.cash ? "cash" : "gold", Balance(*system)));
    bought_[item.idItem] = false;
    return item.idItem;
}

void SessionShop::Fired(int32_t number, const std::vector<int32_t>& fired, const Report& report)
{
    const KSystem* system = KSystem::instance();
    for (const int32_t gun : fired) {
        auto it = bought_.find(gun);
        if (!system || it == bought_.end() || it->second)
            continue;
        it->second = true;
        report(fmt::format("session: battle {}: first shots of {}, a gun {}bought in the shop", number, GunName(gun),
                           HasOwnShot(*system, gun) ? "with a shot of its own " : ""));
    }
}

void SessionShop::CarryGuns(const Report& report, int32_t bought)
{
    KSystem* system = KSystem::instance();
    if (!system || !ControlShop::Find())
        return;
    auto& slots = system->userData.equipedItems;
    const int32_t first = slots.contains(0) ? slots[0] : 0;
    const int32_t second = slots.contains(1) ? slots[1] : 0;
    // The slot of the weaker gun (the second on a tie) changes; the other keeps the better gun.
    const int32_t weak =
        first != 0 && second != 0 && OwnedGunLevel(*system, first) < OwnedGunLevel(*system, second) ? 0 : 1;
    const int32_t held = weak == 0 ? first : second;
    if (bought != 0) {
        if (bought != first && bought != second && system->IsGunUnlock(bought))
            Equip(report, bought, weak);
        return;
    }
    // A gun bought stays until it has fired.
    if (auto it = bought_.find(held); it != bought_.end() && !it->second)
        return;
    if (HasOwnShot(*system, held))
        ++carried_[held];
    int32_t pick = HasOwnShot(*system, held) ? held : 0;
    for (const auto& [gun, level] : system->userData.inventory) {
        (void)level;
        if (gun == first || gun == second || !system->IsGunUnlock(gun) || !HasOwnShot(*system, gun))
            continue;
        if (pick == 0 || carried_[gun] < carried_[pick])
            pick = gun;
    }
    if (pick != 0 && pick != held)
        Equip(report, pick, weak);
}

void SessionShop::Equip(const Report& report, int32_t gun, int32_t slot)
{
    KSystem* system = KSystem::instance();
    ControlShop* shop = ControlShop::Find();
    shop->ShowShop(gun);
    ControlInfoItemShop* info = shop->ctrInfoItemShop.Get();
    if (!info || !info->itemConfig || info->itemConfig->idItem != gun)
        return;
    ControlItemEquiped* target = nullptr;
    for (const engine::Ref<ControlItemEquiped>* ref : {&shop->controlItemEquiped1, &shop->controlItemEquiped2})
        if (ControlItemEquiped* place = ref->Get(); place && place->indexEquip == slot)
            target = place;
    auto& slots = system->userData.equipedItems;
    const int32_t former = slots.contains(slot) ? slots[slot] : 0;
    if (!target || former == 0)
        return;
    // Both slots hold a gun: the equip button opens the dialog, the slot takes the gun.
    info->OnClickObject("ButtonLeft");
    target->OnClick();
    shop->OnOKDialogEqui();
    if (slots[slot] == gun)
        report(fmt::format("session: shop: carries {} in the {} slot instead of {}", GunName(gun),
                           slot == 0 ? "first" : "second", GunName(former)));
}

void SessionShop::Close()
{
    if (ControlShop* shop = ControlShop::Find(); shop && shop->IsShowing())
        shop->HideShop();
    step_ = Step::Idle;
}

} // namespace app
