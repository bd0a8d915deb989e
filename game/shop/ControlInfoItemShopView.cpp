// How the info panel draws the selected gun: picture and skin effect, sale, name, stars, stat
// bars, button states, prices, description, ammunition, shine and the gun-kind bonus panel.
#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/dev/scripts/TestSpline.h"
#include "game/player/GunInfos.h"
#include "game/profile/Guns.h"
#include "game/profile/Unlocks.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlItemShopUpgradeEffect.h"
#include "game/shop/ControlShop.h"
#include "game/shop/CtrProgressItemShop.h"
#include "game/shop/GunSkinManager.h"
#include "game/shop/ShopWidgets.h"
#include "game/shop/SkinData.h"
#include "game/ui/PriceType.h"

namespace {

// Converts byte by byte. The lambda takes unsigned char because std::toupper is undefined for a
// negative value, which a plain char can hold for text outside ASCII.
std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Clamps before narrowing to int, so a count beyond the 32-bit range shows the nearest limit
// instead of wrapping: 3000000000 is formatted as 2147483647.
std::string Num(int64_t value)
{
    return KUtil::GetStringFormatNum(static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)));
}

// Base, added and remaining units of one attribute in a level's "progressShow": entries per
// attribute separated by ";" (empty ones skipped), up to three numbers each separated by ":".
std::array<int32_t, 3> ProgressUnits(std::string_view text, int attribute)
{
    // Starts at zero, so a missing attribute or a missing number reads as 0. For "10:2:5;;7:1" and
    // attribute 1, the first entry is counted as 0, the empty one is passed over, and "7:1"
    // becomes {7, 1, 0}.
    std::array<int32_t, 3> units{0, 0, 0};
    int entry = 0;
    while (!text.empty()) {
        const size_t cut = text.find(';');
        const std::string_view part = text.substr(0, cut);
        // The npos case needs its own branch: npos + 1 wraps to 0, so substr would return the same
        // text again and the loop would not end.
        text = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
        if (part.empty())
            continue;
        // Counts the entry while testing it. Empty entries have already been skipped above, so
        // they do not shift the numbering.
        if (entry++ != attribute)
            continue;
        std::string_view rest = part;
        for (size_t i = 0; i < units.size() && !rest.empty(); ++i) {
            const size_t colon = rest.find(':');
            const std::string_view number = rest.substr(0, colon);
            int32_t value = 0;
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
            // Accepts a number only when the whole piece parses. "7a", a leading space, an empty
            // piece or an overflow gives 0 but still takes up its slot, so "7::5" reads as {7, 0,
            // 5}.
            units[i] = error == std::errc() && end == number.data() + number.size() ? value : 0;
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
        break;
    }
    return units;
}

// Looks up the saved skin data by picName, not by gun id. The result points into the user data, so
// use it at once and do not store it. Callers take null as zero pieces or skin index 0.
const SkinData* SkinEntryOf(const ItemConfig& item)
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return nullptr;
    auto found = system->userData.gunSkinData.find(item.picName);
    return found == system->userData.gunSkinData.end() ? nullptr : &found->second;
}

// Returns null both when the upgrade table is not available and when it has no row for this gun
// and level, so callers need a single check.
const UpgradeWeaponRecord* LevelRowOf(int32_t gunId, int32_t level)
{
    const ConfigUpgradeWeapon* table = ConfigManager::instance().configUpgradeItem();
    return table ? table->GetConfigByIdLevel(gunId, level) : nullptr;
}

// Rewinds each tween before playing it, so a panel shown a second time animates from the start
// rather than from where it last stopped.
void RestartTweens(engine::GameObject& object)
{
    for (engine::UITweener* tween : object.GetComponentsInChildren<engine::UITweener>(true)) {
        if (auto* alpha = dynamic_cast<engine::TweenAlpha*>(tween))
            alpha->includeChildren = true; // the fades' act-on-all-children switch (isEffectAll)
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

} // namespace

int32_t ControlInfoItemShop::SalePercent(const ItemConfig& item)
{
    // A gun whose unlock price is 0 has nothing to take a share of.
    if (item.priceUnlock == 0)
        return 0;
    // Works in double because integer division would drop the fraction before the multiplication
    // by 100. An unlock price of 200 with a sale price of 150 gives 25. The cast then cuts the
    // decimals off, so 33.3 shows as 33.
    const double share = (static_cast<double>(item.priceUnlock) - static_cast<double>(item.priceSale)) /
                         static_cast<double>(item.priceUnlock) * 100.0;
    return static_cast<int32_t>(share);
}

// Selects the gun to show and redraws the panel. A null item only clears the selection: the
// widgets keep their last content, while code that checks itemConfig stops acting.
void ControlInfoItemShop::SetDataView(const ItemConfig* item, bool useFlyEffect)
{
    if (!item) {
        itemConfig.reset();
        return;
    }
    if (useFlyEffect) {
        engine::TweenPosition* fly = pic ? pic->gameObject()->GetComponent<engine::TweenPosition>() : nullptr;
        // Compares with the previously shown gun, so this must run before itemConfig is
        // overwritten below. Showing the same gun again does not replay the fly-in.
        if (fly && (!itemConfig || itemConfig->idItem != item->idItem)) {
            fly->ResetToBeginning();
            fly->PlayForward();
        }
    }
    itemConfig = *item;
    // Must come before Refresh, which compares the level with maxLevel for the price and for the
    // MAX state. Without a table the earlier maxLevel stays in force.
    if (const ConfigUpgradeWeapon* table = ConfigManager::instance().configUpgradeItem())
        maxLevel = table->GetConfigLevelMaxById(item->idItem);
    // Stops the upgrade burst, so that particles started for an earlier upgrade do not keep
    // playing over the newly selected gun.
    if (ControlItemShopUpgradeEffect* effect = upgradeeffect.Get())
        if (engine::ParticleSystem* burst = effect->UpgradeFinish.Get())
            burst->Stop();
    Refresh(&*itemConfig);
}

void ControlInfoItemShop::Refresh()
{
    if (itemConfig) {
        const ItemConfig shown = *itemConfig;
        Refresh(&shown);
    }
}

// Redraws the whole panel from the given row. The stat bars are the exception: SetValueProgress
// reads itemConfig, so that must already hold the same gun, as SetDataView ensures by storing it
// first.
void ControlInfoItemShop::Refresh(const ItemConfig* itemPtr)
{
    // Placeholder that stays visible if the method returns early for a null item or a missing
    // KSystem. Otherwise the real name replaces it further down.
    shopui::SetText(gunName, "NULL");
    KSystem* system = KSystem::instance();
    if (!itemPtr || !system)
        return;
    // Draws from a copy, because the pointer may lead into itemConfig itself and the drawing
    // should not depend on that staying unchanged.
    const ItemConfig item = *itemPtr;

    DrawPicture(item);

    // Both sale badges are hidden first, so a gun without a sale does not inherit them from the
    // gun shown before.
    shopui::SetActive(goSale_Left, false);
    shopui::SetActive(goSale_Right, false);
    if (IsGunSale(*system, item.idItem)) {
        shopui::SetText(saleText, std::to_string(SalePercent(item)) + "%");
        shopui::SetActive(goSale_Left, true);
        shopui::SetActive(goSale_Right, true);
        const bool cash = item.priceTypeUnlock == static_cast<uint8_t>(PriceType::PriceTypeGame);
        shopui::SetActive(iconGameMoneyOld, cash);
        shopui::SetActive(iconPayMoneyOld, !cash);
        // Shows the full unlock price as the old price. The reduced one comes from UnlockPrice in
        // SetStatusBTN.
        shopui::SetText(priceOld, std::to_string(item.priceUnlock));
    }

    shopui::SetText(gunName, Upper(KUtil::GetString(GunSkinManager::GetNameID(item.idItem, -1))));

    const int32_t level = KUtil::GetLevelItem(item.idItem);
    DrawStars(level);

    SetValueProgress(progressDmg.Get(), GunAttribute::DMG);
    SetValueProgress(progressAcc.Get(), GunAttribute::ACC);
    SetValueProgress(progressRate.Get(), GunAttribute::RATE);
    SetValueProgress(progressReload.Get(), GunAttribute::RELOAD);
    SetValueProgress(progressFatal.Get(), GunAttribute::FATAL);

    SetStatusBTN(item);

    if (level < maxLevel) {
        // A negative levelUnlock marks a gun paid for in pieces. Its price reads as owned/needed,
        // so 12 pieces against a price of 50 shows "12/50" with the piece icon in place of a
        // currency icon.
        if (item.levelUnlock < 0) {
            const SkinData* pieces = SkinEntryOf(item);
            shopui::SetText(price, Num(pieces ? pieces->GetPart(0) : 0) + "/" + Num(GetCurPrice(item)));
            shopui::SetActive(iconCashOB, false);
            shopui::SetActive(iconGoldOB, false);
            shopui::SetActive(iconPieceOB, true);
        } else {
            shopui::SetText(price, Num(GetCurPrice(item)));
            const bool cash = GetCurTypePrice(item) == PriceType::PriceTypeGame;
            shopui::SetActive(iconCashOB, cash);
            shopui::SetActive(iconGoldOB, !cash);
            shopui::SetActive(iconPieceOB, false);
        }
    } else {
        shopui::SetText(price, "");
        shopui::SetActive(iconCashOB, false);
        shopui::SetActive(iconGoldOB, false);
        shopui::SetActive(iconPieceOB, false);
    }

    shopui::SetText(description, KUtil::GetString(item.idDes));

    shopui::SetText(priceAmmo, Num(GetCurAmmoPrice(item)));
    const bool ammoCash = GetCurTypeAmmoPrice(item) == PriceType::PriceTypeGame;
    shopui::SetActive(iconCashOBAmmo, ammoCash);
    shopui::SetActive(iconGoldOBAmmo, !ammoCash);

    const SkinData* skin = SkinEntryOf(item);
    const int32_t clip = item.clipSize(skin ? skin->CurrentIndex : 0);
    int64_t spare = GetCurBulletGun(*system, item.idItem);
    // A gun not yet unlocked with no bullets previews ten clips instead of an empty count. An
    // unlocked gun that has run dry keeps its real 0. The LL suffix makes the product 64-bit.
    if (spare == 0 && !system->IsGunUnlock(item.idItem))
        spare = 10LL * clip; // what a purchase gives
    // Splits the total into loaded and reserve bullets. With a clip of 30, a total of 300 shows
    // "30/270", and a total of 20 shows "20/0" because it does not fill one clip.
    if (spare < clip)
        shopui::SetText(curAmmolb, std::to_string(spare) + "/0");
    else
        shopui::SetText(curAmmolb, std::to_string(clip) + "/" + std::to_string(spare - clip));

    // Each redraw cancels the shine and its request, so PlayPicEff has to be called after Refresh
    // for PlayEffAdd to start it.
    isPlayEffPic = false;
    if (ControlShop* shop = controlShop.Get())
        if (TestSpline* shine = shop->gameObject()->GetComponentInChildren<TestSpline>(true))
            shine->StopEF();

    if (inforBonusRF)
        DrawBonusPanel(item);
}

void ControlInfoItemShop::DrawPicture(const ItemConfig& item)
{
    engine::UISprite* picture = pic.Get();
    if (!picture)
        return;
    const std::string spriteName = GunSkinManager::GetSpriteName(item.idItem, -1);
    // The name is set before the atlas check because the check receives the sprite itself, not a
    // name.
    picture->spriteName(spriteName);
    if (KUtil::CheckAtlatHaveSprite(*picture, false)) {
        picture->MakePixelPerfect();
        DrawSkinEffect(item);
        return;
    }
    if (KSystem* system = KSystem::instance()) {
        engine::Ref<ControlInfoItemShop> self(this);
        // The callback may run after this call has returned, when the caller's item is gone, so it
        // captures a copy. The panel is held through a Ref, and both it and its picture are
        // checked again before use.
        const ItemConfig shown = item;
        RequestDownloadSkinFromCDN(
            *system, spriteName,
            [self, shown] {
                ControlInfoItemShop* panel = self.Get();
                engine::UISprite* sprite = panel ? panel->pic.Get() : nullptr;
                if (sprite && KUtil::CheckAtlatHaveSprite(*sprite, false)) {
                    sprite->MakePixelPerfect();
                    panel->DrawSkinEffect(shown);
                }
            },
            nullptr, false);
    }
}

void ControlInfoItemShop::DrawSkinEffect(const ItemConfig& item)
{
    engine::UISprite* effect = picEffect.Get();
    if (!effect)
        return;
    const SkinData* skin = SkinEntryOf(item);
    const int32_t index = skin ? skin->CurrentIndex : 0;
    // Index 0 is the plain look, also assumed when no skin data exists. It has no effect sprite,
    // so the object is hidden.
    if (index < 1) {
        effect->gameObject()->SetActive(false);
        return;
    }
    effect->gameObject()->SetActive(true);
    const std::string name = item.picName + "_effect_" + std::to_string(index);
    effect->spriteName(name);
    if (!KUtil::CheckAtlatHaveSprite(*effect, false))
        return;
    effect->MakePixelPerfect();
    // These effect sprites get a fixed 1.25 scale and the others use SkinEffectScale. For picName
    // "MGL" and index 1 the name is "MGL_effect_1", which is a large one. One sprite object serves
    // all guns, so the scale is set in both cases.
    const bool large = name == "AC12_effect_1" || name == "MGL_effect_1" || name == "Sound Breaker_effect_1" ||
                       name == "Sound Breaker_effect_4";
    const float s = GunSkinManager::SkinEffectScale;
    effect->transform()->localScale(large ? engine::Vector3(1.25f, 1.25f, 1.25f) : engine::Vector3(s, s, 1.0f));
}

void ControlInfoItemShop::DrawStars(int32_t level)
{
    // Levels 1 to 3 light that many stars. From level 4 on, one star is lit and the number is
    // written beside it with an "X", so level 7 shows one star, "X" and "7". The max with 0 keeps
    // a negative level from becoming a huge size_t.
    const size_t shown = static_cast<size_t>(std::max(0, level < 4 ? level : 1));
    for (size_t i = 0; i < arrStarA.size(); ++i) {
        engine::GameObject* star = arrStarA[i].Get();
        if (!star)
            continue;
        star->SetActive(i < shown);
        // ItemsUpgradeOk is the index of a freshly earned star, or -1 for none. The first lit star
        // reached in the loop triggers its animation, and the reset to -1 afterwards makes it play
        // once rather than on every redraw.
        if (i < shown && ItemsUpgradeOk >= 0 && static_cast<size_t>(ItemsUpgradeOk) < arrStarA.size()) {
            if (engine::GameObject* fresh = arrStarA[static_cast<size_t>(ItemsUpgradeOk)].Get()) {
                for (engine::UITweener* tween : fresh->GetComponents<engine::UITweener>()) {
                    if (dynamic_cast<engine::TweenScale*>(tween) || dynamic_cast<engine::TweenAlpha*>(tween)) {
                        tween->ResetToBeginning();
                        tween->PlayForward();
                    }
                }
                if (engine::ParticleSystem* sparkle = fresh->GetComponentInChildren<engine::ParticleSystem>(true)) {
                    sparkle->gameObject()->SetActive(true);
                    sparkle->Play();
                }
            }
            ItemsUpgradeOk = -1;
        }
    }
    for (size_t i = 0; i < arrStarD.size(); ++i)
        if (engine::GameObject* star = arrStarD[i].Get())
            star->SetActive(i < shown);
    shopui::SetText(addStarNum, level >= 4 ? std::to_string(level) : std::string());
    shopui::SetText(txtX, level >= 4 ? "X" : "");
}

void ControlInfoItemShop::DrawBonusPanel(const ItemConfig& item)
{
    ControlShop* shop = controlShop.Get();
    if (!shop)
        return;
    // The gun type is read from the level 1 row, so the choice of panel does not depend on the
    // player's level.
    const UpgradeWeaponRecord* first = LevelRowOf(item.idItem, 1);
    // Hides all the bonus panels before choosing, so one left from the previous gun cannot stay
    // open. This and the clearing of infoBonusOBTemp happen even when the gun has no level 1 row.
    for (const engine::Ref<engine::GameObject>* panel :
         {&shop->infoBonusOBAIM, &shop->infoBonusOBMGL, &shop->infoBonusOBMagnum, &shop->infoBonusOBShotGun,
          &shop->infoBonusOBM249, &shop->infoBonusOBMinigun, &shop->infoBonusOBLaser, &shop->infoBonusOBSoundBreak,
          &shop->infoBonusOBFlamethrower, &shop->infoBonusOBCrossbow, &shop->infoBonusOBAK47})
        shopui::SetActive(*panel, false);
    ControlShop::infoBonusOBTemp = {};
    if (!first)
        return;
    // Also records the panel in the static infoBonusOBTemp, which is shared by all ControlShop
    // instances. If more than one test below matches, it holds the panel shown last.
    auto show = [](const engine::Ref<engine::GameObject>& panel) {
        engine::GameObject* go = panel.Get();
        if (!go)
            return;
        go->SetActive(true);
        ControlShop::infoBonusOBTemp = panel;
        RestartTweens(*go);
    };
    const auto type = static_cast<GunType>(first->gunType);
    const int32_t id = item.idItem;
    // Guns 3 and 15 are left out here because they get the Magnum panel below, whatever their
    // type.
    if (type == GunType::ShotGun && id != 3 && id != 15)
        show(shop->infoBonusOBShotGun);
    if (type == GunType::MiniGrenades)
        show(shop->infoBonusOBMGL);
    if (type == GunType::AutoAim)
        show(shop->infoBonusOBAIM);
    if (id == 3 || id == 15)
        show(shop->infoBonusOBMagnum);
    if (id == 10)
        show(shop->infoBonusOBAK47);
    if (id == 11)
        show(shop->infoBonusOBM249);
    if (id == 8)
        show(shop->infoBonusOBMinigun);
    if (id == 14)
        show(shop->infoBonusOBLaser);
    if (id == 5)
        show(shop->infoBonusOBFlamethrower);
    if (id == 16)
        show(shop->infoBonusOBSoundBreak);
    if (id == 18)
        show(shop->infoBonusOBCrossbow);
}

void ControlInfoItemShop::SetStatusBTN(const ItemConfig& item)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // Resets what the branches below change only in some cases. Without it, a button disabled for
    // an equipped or maxed gun would stay disabled for the next one.
    shopui::EnableButton(btnLeft, true);
    shopui::EnableButton(btnRight, true);
    shopui::SetText(lbTextMax, "");
    shopui::SetText(tipLockWithCash, "");
    const bool owned = IsPlayerHaveThis(item.idItem);
    const int32_t level = KUtil::GetLevelItem(item.idItem);
    // What the owned gun's buttons show: the next level's rank lock, equip and upgrade (or MAX).
    auto ownedButtons = [&] {
        shopui::SetActiveOf(btnLeft, true);
        shopui::SetActiveOf(btnRight, true);
        // Tests the next level, not the current one: a gun at level 3 shows the lock if the rank
        // does not yet allow level 4.
        shopui::SetActive(goLockByRank, !IsCanUpgradeByRank(item.idItem, level + 1));
        if (IsPlayerEquippedThis(item.idItem)) {
            shopui::SetText(lbLeft, "EQUIPPED");
            shopui::EnableButton(btnLeft, false);
        } else {
            shopui::SetText(lbLeft, "EQUIP");
        }
        shopui::SetText(lbRight, "UPGRADE");
        // A gun whose table has no row for the next level is at its top as well.
        if (level >= maxLevel || !LevelRowOf(item.idItem, level + 1)) {
            shopui::SetText(lbRight, "");
            shopui::SetText(lbTextMax, "MAX");
            shopui::EnableButton(btnRight, false);
            shopui::SetActive(goLockByRank, false);
        }
    };
    if (item.levelUnlock < 0) {
        if (owned) {
            shopui::SetActive(lockBuyGO, false);
            shopui::SetActive(iconPieceGunUnlock, false);
            ownedButtons();
        } else {
            shopui::SetActiveOf(btnLeft, false);
            shopui::SetActiveOf(btnRight, false);
            shopui::SetActive(goLockByRank, false);
            shopui::SetActive(lockBuyGO, true);
            shopui::SetActive(iconPieceGunUnlock, true);
            const ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin();
            const WeaponSkinRecord* look = skins ? skins->GetSkinRecord(item.picName, 0) : nullptr;
            // The piece count needs both the skin row, for the number required, and the saved
            // data, for the number owned.
            if (const SkinData* pieces = SkinEntryOf(item); look && pieces) {
                shopui::SetText(priceUnlocklb, Num(pieces->GetPart(0)) + "/" + Num(look->numOfPart));
                shopui::SetText(textUnlocklb, "CRAFT");
            }
        }
        shopui::SetActive(goLockWithCash, false);
        shopui::SetActive(goWithCash, false);
        shopui::SetActive(iconGameMoneyUnlock, false);
        shopui::SetActive(iconPayMoneyUnlock, false);
        shopui::SetActive(buttonBuyWithGold, !owned);
    } else {
        if (owned) {
            shopui::SetActive(goLockWithCash, false);
            shopui::SetActive(goWithCash, false);
            shopui::SetActive(lockBuyGO, false);
            shopui::SetText(priceWithCash, Num(GetCurPrice(item)));
            ownedButtons();
        } else {
            // Hides the price behind question marks. It is replaced below only once
            // IsItemUnlockWithCash allows the cash purchase; until then the lock is shown over it.
            shopui::SetText(priceWithCash, "??????");
            shopui::SetActive(goWithCash, true);
            shopui::SetActiveOf(btnLeft, false);
            shopui::SetActive(goLockByRank, false);
            shopui::SetActiveOf(btnRight, true);
            shopui::SetText(lbRight, "BUY");
            shopui::EnableButton(btnRight, false);
            if (IsItemUnlockWithCash(*system, &item)) {
                shopui::SetActive(goLockWithCash, false);
                shopui::SetText(priceWithCash, Num(GetCurPrice(item)));
            } else {
                shopui::SetActive(goLockWithCash, true);
            }
            shopui::SetActive(lockBuyGO, true);
            // Uses UnlockPrice rather than priceUnlock, so the button shows the reduced price
            // during a sale.
            shopui::SetText(priceUnlocklb, Num(UnlockPrice(item)));
            const bool cash = item.priceTypeUnlock == static_cast<uint8_t>(PriceType::PriceTypeGame);
            shopui::SetActive(iconPayMoneyUnlock, !cash);
            shopui::SetActive(iconGameMoneyUnlock, cash);
            shopui::SetText(tipLockWithCash, std::to_string(item.levelUnlock));
        }
        shopui::SetActive(iconPieceGunUnlock, false);
        shopui::SetText(textUnlocklb, "BUY");
        // The two buy buttons depend on different fields: price must be at least 1 for the cash
        // one, and priceUnlock must not be 0 for the gold one.
        shopui::SetActive(buttonBuyWithCash, item.price >= 1);
        shopui::SetActive(buttonBuyWithGold, item.priceUnlock != 0);
    }
    // An ammunition price of 0 still shows the button; only a negative price hides it.
    shopui::SetActive(btnAmmo, GetCurAmmoPrice(item) >= 0);
    shopui::SetActive(btnSkin, GunSkinManager::CheckGunHaveSkin(item.idItem));
    shopui::SetActive(btnUpgradeInfo, item.levelUnlock < 0);
}

int32_t ControlInfoItemShop::GetBaseProgress(const ItemConfig& item, GunAttribute attribute) const
{
    // Only damage profits from the skin's star bonus. At level 3 with a bonus of 2, damage is read
    // from row 5 and the other attributes from row 3. A missing row gives 0.
    const int32_t level = KUtil::GetLevelItem(item.idItem) +
                          (attribute == GunAttribute::DMG ? GunSkinManager::GetBuffStarLevel(item.idItem) : 0);
    const UpgradeWeaponRecord* row = LevelRowOf(item.idItem, level);
    return row ? ProgressUnits(row->progressShow, static_cast<int>(attribute))[0] : 0;
}

int32_t ControlInfoItemShop::GetAddProgress(const ItemConfig& item, GunAttribute attribute) const
{
    // Uses the same level choice as GetBaseProgress, so that the base and added parts of one bar
    // come from the same row.
    const int32_t level = KUtil::GetLevelItem(item.idItem) +
                          (attribute == GunAttribute::DMG ? GunSkinManager::GetBuffStarLevel(item.idItem) : 0);
    const UpgradeWeaponRecord* row = LevelRowOf(item.idItem, level);
    return row ? ProgressUnits(row->progressShow, static_cast<int>(attribute))[1] : 0;
}

int32_t ControlInfoItemShop::GetRemainProgress(const ItemConfig& item, GunAttribute attribute) const
{
    // Must pick its level as the base and added getters do; otherwise the three parts of a bar
    // would describe different levels.
    const int32_t level = KUtil::GetLevelItem(item.idItem) +
                          (attribute == GunAttribute::DMG ? GunSkinManager::GetBuffStarLevel(item.idItem) : 0);
    const UpgradeWeaponRecord* row = LevelRowOf(item.idItem, level);
    return row ? ProgressUnits(row->progressShow, static_cast<int>(attribute))[2] : 0;
}

// Fills one bar for the gun in itemConfig. It parses the row once for all three parts instead of
// calling the three getters. Without a row it only clears the added number and leaves the bar's
// values alone.
void ControlInfoItemShop::SetValueProgress(CtrProgressItemShop* bar, GunAttribute attribute)
{
    if (!bar || !itemConfig)
        return;
    const ConfigUpgradeWeapon* table = ConfigManager::instance().configUpgradeItem();
    const ItemConfig& item = *itemConfig;
    const int32_t level = GetLevelItem(attribute == GunAttribute::DMG);
    const UpgradeWeaponRecord* row = table ? table->GetConfigByIdLevel(item.idItem, level) : nullptr;
    if (!row) {
        shopui::SetText(bar->numAdd, "");
        return;
    }
    // The enum value serves as the entry's position in progressShow, so the order of GunAttribute
    // must match the order in the table.
    const std::array<int32_t, 3> units = ProgressUnits(row->progressShow, static_cast<int>(attribute));
    // How far damage stands above the table's top level, which the star bonus can cause: level 12
    // against a top of 10 gives 2. Below the top it is negative, so level 3 gives -7. Other
    // attributes pass 0.
    const int32_t excess = attribute == GunAttribute::DMG ? level - table->GetMaxLevelByIdConfig(item.idItem) : 0;
    bar->SetValue(units[0], units[1], units[2], excess);
}

void ControlInfoItemShop::PlayEffAdd()
{
    if (CtrProgressItemShop* accuracy = progressAcc.Get()) {
        // Searches from the accuracy bar's parent, so tweens beside that bar are found too. Only
        // fades and colour changes in group 0 are replayed; other tweens there are left alone.
        if (engine::Transform* parent = accuracy->transform()->parent()) {
            for (engine::UITweener* tween : engine::UITweener::FindGroup(*parent->gameObject(), 0)) {
                if (dynamic_cast<engine::TweenAlpha*>(tween) || dynamic_cast<engine::TweenColor*>(tween)) {
                    tween->ResetToBeginning();
                    tween->PlayForward();
                }
            }
        }
    }
    ControlShop* shop = controlShop.Get();
    // The shine needs a PlayPicEff request made since the last redraw, and it is held back while
    // the equip dialog is open.
    if (!isPlayEffPic || !shop)
        return;
    if (engine::GameObject* dialog = shop->obDialogEquip.Get(); dialog && dialog->activeInHierarchy())
        return;
    if (TestSpline* shine = shop->gameObject()->GetComponentInChildren<TestSpline>(true))
        shine->Play = true;
}
