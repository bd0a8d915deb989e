// The info panel's prices, button states and actions. How it draws the gun is in
// ControlInfoItemShopView.cpp.
#include "game/shop/ControlInfoItemShop.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UICamera.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/DataPlayerDefault.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigAchievement.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/events/EventGunTrial.h"
#include "game/events/LazyEventController.h"
#include "game/offers/Offers.h"
#include "game/offers/RecommendPackMng.h"
#include "game/profile/Currencies.h"
#include "game/profile/Guns.h"
#include "game/profile/Unlocks.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/progress/KAchievementManager.h"
#include "game/quests/QuestManager.h"
#include "game/shop/ControlItemShopUpgradeEffect.h"
#include "game/shop/ControlItemSkin.h"
#include "game/shop/ControlShop.h"
#include "game/shop/CtrProgressItemShop.h"
#include "game/shop/GunSkinManager.h"
#include "game/shop/ShopWidgets.h"
#include "game/shop/SkinData.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/DialogNotEnough.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/PriceType.h"
#include "game/ui/TextChangeEff.h"

namespace {

// Text ids handed to KUtil::GetString for the question boxes and the notice about missing pieces.
constexpr int kTextConfirm = 3005;
constexpr int kTextBuyQuestion = 3006;
constexpr int kTextUpgradeQuestion = 3007;
constexpr int kTextUnlockQuestion = 3008;
constexpr int kTextPiecesInEvent = 5606;
constexpr int kTextPiecesOnline = 5607;
constexpr int kTextPiecesOffline = 5608;
// Tell the money calls where a shortage came up. The upgrade value is used for the check when the
// upgrade button is tapped; the other calls pass the default.
constexpr int32_t kFromDefault = static_cast<int32_t>(DialogNotEnough::ePopupNotEnoughResourceOpenFrom::Default);
constexpr int32_t kFromUpgrade = static_cast<int32_t>(DialogNotEnough::ePopupNotEnoughResourceOpenFrom::UpgradeWeapon);

using WA = TrackingManager::WeaponAction;
using PR = TrackingManager::PurchaseResult;

// A plain cast with no range check: a -1 from a missing level row comes out as a type with that
// same value.
PriceType TypeOf(int32_t value)
{
    return static_cast<PriceType>(value);
}

// The money code knows two purses: this type is paid from gameMoney and every other type from
// payMoney.
bool IsCash(PriceType type)
{
    return type == PriceType::PriceTypeGame;
}

// Points into the config table and can be null. The confirm handlers copy the row before they pay
// and grant.
const ItemConfig* GunById(int32_t gunId)
{
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    return guns ? guns->GetConfigByID(gunId) : nullptr;
}

// Null means the table is missing or has no such level for this gun. The upgrade code relies on
// that to stop at the top, by asking for the row of level + 1.
const UpgradeWeaponRecord* LevelRow(int32_t gunId, int32_t level)
{
    const ConfigUpgradeWeapon* table = ConfigManager::instance().configUpgradeItem();
    return table ? table->GetConfigByIdLevel(gunId, level) : nullptr;
}

// Skin 0 is the gun's own look, found by picName. Its numOfPart is the number of pieces needed to
// craft the gun.
const WeaponSkinRecord* OwnLookRow(const ItemConfig& item)
{
    const ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin();
    return skins ? skins->GetSkinRecord(item.picName, 0) : nullptr;
}

// Returns a pointer into the player's own data, so SetPart and AddPart through it change the
// profile directly. It uses find rather than the index operator, so asking about a gun does not
// create an entry.
SkinData* SkinEntry(const ItemConfig& item)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return nullptr;
    auto found = system->userData.gunSkinData.find(item.picName);
    return found == system->userData.gunSkinData.end() ? nullptr : &found->second;
}

// The "NOTICE" box of a player short of a piece gun's pieces: while the crossbow mini-event
// runs it offers to go there.
void ShowNotEnoughPieces(ControlShop* shop)
{
    KMessageBox* box = KMessageBox::instance();
    KSystem* system = KSystem::instance();
    if (!box || !system)
        return;
    if (LazyEventController::isValidMonkeyEventTimeAndDownloadDone()) {
        // The box can stay open longer than the shop exists, so the callback holds a Ref and skips
        // the shop if it is gone. The event is opened either way.
        engine::Ref<ControlShop> keep(shop);
        box->Show(
            KMessageType::Question, "NOTICE", KUtil::GetString(kTextPiecesInEvent),
            [keep, box] {
                if (ControlShop* s = keep.Get())
                    s->HideShop();
                EventGunTrial::ShowEvent();
                box->Hide();
            },
            [box] { box->Hide(); });
        return;
    }
    box->Show(KMessageType::OKBtnOnly, "NOTICE",
              KUtil::GetString(system->isNetworkAvailable() ? kTextPiecesOnline : kTextPiecesOffline),
              [box] { box->Hide(); });
}

} // namespace

// Pairs each field name with its member pointer. A widget member added to the class needs its own
// entry here to be known under a name.
SP_REGISTER_COMPONENT(
    ControlInfoItemShop, "ControlInfoItemShop", engine::Field("gunName", &ControlInfoItemShop::gunName),
    engine::Field("pic", &ControlInfoItemShop::pic), engine::Field("picEffect", &ControlInfoItemShop::picEffect),
    engine::Field("progressDmg", &ControlInfoItemShop::progressDmg),
    engine::Field("progressAcc", &ControlInfoItemShop::progressAcc),
    engine::Field("progressRate", &ControlInfoItemShop::progressRate),
    engine::Field("progressReload", &ControlInfoItemShop::progressReload),
    engine::Field("progressFatal", &ControlInfoItemShop::progressFatal),
    engine::Field("price", &ControlInfoItemShop::price), engine::Field("lbLeft", &ControlInfoItemShop::lbLeft),
    engine::Field("lbRight", &ControlInfoItemShop::lbRight),
    engine::Field("lbTextMax", &ControlInfoItemShop::lbTextMax),
    engine::Field("btnLeft", &ControlInfoItemShop::btnLeft), engine::Field("btnRight", &ControlInfoItemShop::btnRight),
    engine::Field("btnSkin", &ControlInfoItemShop::btnSkin),
    engine::Field("goLockByRank", &ControlInfoItemShop::goLockByRank),
    engine::Field("lbLevelLockUpgrade", &ControlInfoItemShop::lbLevelLockUpgrade),
    engine::Field("description", &ControlInfoItemShop::description),
    engine::Field("iconGoldOB", &ControlInfoItemShop::iconGoldOB),
    engine::Field("iconCashOB", &ControlInfoItemShop::iconCashOB),
    engine::Field("iconPieceOB", &ControlInfoItemShop::iconPieceOB),
    engine::Field("controlShop", &ControlInfoItemShop::controlShop),
    engine::Field("priceAmmo", &ControlInfoItemShop::priceAmmo),
    engine::Field("iconGoldOBAmmo", &ControlInfoItemShop::iconGoldOBAmmo),
    engine::Field("iconCashOBAmmo", &ControlInfoItemShop::iconCashOBAmmo),
    engine::Field("btnAmmo", &ControlInfoItemShop::btnAmmo),
    engine::Field("curAmmolb", &ControlInfoItemShop::curAmmolb),
    engine::Field("btnCooldown", &ControlInfoItemShop::btnCooldown),
    engine::Field("lockBuyGO", &ControlInfoItemShop::lockBuyGO),
    engine::Field("arrStarA", &ControlInfoItemShop::arrStarA),
    engine::Field("arrStarD", &ControlInfoItemShop::arrStarD),
    engine::Field("addStarNum", &ControlInfoItemShop::addStarNum), engine::Field("txtX", &ControlInfoItemShop::txtX),
    engine::Field("priceUnlocklb", &ControlInfoItemShop::priceUnlocklb),
    engine::Field("textUnlocklb", &ControlInfoItemShop::textUnlocklb),
    engine::Field("iconGameMoneyUnlock", &ControlInfoItemShop::iconGameMoneyUnlock),
    engine::Field("iconPayMoneyUnlock", &ControlInfoItemShop::iconPayMoneyUnlock),
    engine::Field("iconPieceGunUnlock", &ControlInfoItemShop::iconPieceGunUnlock),
    engine::Field("wShit", &ControlInfoItemShop::wShit), engine::Field("wShitAdd", &ControlInfoItemShop::wShitAdd),
    engine::Field("goSale_Left", &ControlInfoItemShop::goSale_Left),
    engine::Field("goSale_Right", &ControlInfoItemShop::goSale_Right),
    engine::Field("saleText", &ControlInfoItemShop::saleText),
    engine::Field("remainTime", &ControlInfoItemShop::remainTime),
    engine::Field("iconGameMoneyOld", &ControlInfoItemShop::iconGameMoneyOld),
    engine::Field("iconPayMoneyOld", &ControlInfoItemShop::iconPayMoneyOld),
    engine::Field("priceOld", &ControlInfoItemShop::priceOld),
    engine::Field("goWithCash", &ControlInfoItemShop::goWithCash),
    engine::Field("priceWithCash", &ControlInfoItemShop::priceWithCash),
    engine::Field("tipLockWithCash", &ControlInfoItemShop::tipLockWithCash),
    engine::Field("goLockWithCash", &ControlInfoItemShop::goLockWithCash),
    engine::Field("btnUpgradeInfo", &ControlInfoItemShop::btnUpgradeInfo),
    engine::Field("upgradeeffect", &ControlInfoItemShop::upgradeeffect),
    engine::Field("buttonBuyWithCash", &ControlInfoItemShop::buttonBuyWithCash),
    engine::Field("buttonBuyWithGold", &ControlInfoItemShop::buttonBuyWithGold));

ControlInfoItemShop::ControlInfoItemShop()
{
    // OnClick is the entry for the panel's shop buttons and sorts them by object name; the skin
    // panel handlers have messages of their own.
    RegisterMessage<ControlInfoItemShop>("OnClick", &ControlInfoItemShop::OnClick);
    RegisterMessage<ControlInfoItemShop>("PlayEffAdd", &ControlInfoItemShop::PlayEffAdd);
    RegisterMessage<ControlInfoItemShop>("OnOpenSkinClick", &ControlInfoItemShop::OnOpenSkinClick);
    RegisterMessage<ControlInfoItemShop>("OnCloseSkinClick", &ControlInfoItemShop::OnCloseSkinClick);
    RegisterMessage<ControlInfoItemShop>("OnCloseSkinDetailClick", &ControlInfoItemShop::OnCloseSkinDetailClick);
}

// May be null, so callers test it and skip the list refresh when the panel has no shop.
ControlShop* ControlInfoItemShop::Shop() const
{
    return controlShop.Get();
}

// ---- Levels and prices ------------------------------------------------------------------------

int32_t ControlInfoItemShop::GetLevelItem(bool buffStar) const
{
    if (!itemConfig)
        return DataPlayerDefault::Default_LevelGun;
    // The stored level and the star bonus are kept apart: a gun at level 4 with 2 bonus levels
    // gives 6 with buffStar and 4 without. Code that pays for or limits upgrades uses the stored
    // level.
    int32_t level = KUtil::GetLevelItem(itemConfig->idItem);
    if (buffStar)
        level += GunSkinManager::GetBuffStarLevel(itemConfig->idItem);
    return level;
}

// Without a gun or a table it gives the default level, the same fallback as GetLevelItem.
int32_t ControlInfoItemShop::GetMaxLevelItem() const
{
    const ConfigUpgradeWeapon* table = ConfigManager::instance().configUpgradeItem();
    if (!itemConfig || !table)
        return DataPlayerDefault::Default_LevelGun;
    return table->GetConfigLevelMaxById(itemConfig->idItem);
}

// Reads one value from the row of the gun's stored level. A missing row and an unknown key both
// give -1, which callers have to tell apart from a real price of 0.
int32_t ControlInfoItemShop::GetCur(const ItemConfig& item, const std::string& key) const
{
    const UpgradeWeaponRecord* row = LevelRow(item.idItem, KUtil::GetLevelItem(item.idItem));
    if (!row)
        return -1;
    if (key == "PRICEUP")
        return row->price;
    if (key == "PRICEUPTYPE")
        return row->priceType;
    if (key == "PRICEAMMO")
        return row->ammoPrice;
    if (key == "PRICEAMMOTYPE")
        return row->ammoPriceType;
    return -1;
}

// Reads the row one level up: a gun at level 3 gets the price of row 4. At the top there is no
// such row, so the current row answers instead. Ammunition keys are served only by that fallback;
// with a next row present they give 0, so ammunition prices are read with GetCur.
int32_t ControlInfoItemShop::GetNext(const ItemConfig& item, const std::string& key) const
{
    const UpgradeWeaponRecord* row = LevelRow(item.idItem, KUtil::GetLevelItem(item.idItem) + 1);
    if (!row)
        return GetCur(item, key);
    if (key == "PRICEUP")
        return row->price;
    if (key == "PRICEUPTYPE")
        return row->priceType;
    return 0;
}

// The meaning depends on ownership: the purchase price for a gun the player lacks, the price of
// the next level for one already owned. For guns with a negative levelUnlock the upgrade code
// counts this number in pieces.
int32_t ControlInfoItemShop::GetCurPrice(const ItemConfig& item) const
{
    return IsPlayerHaveThis(item.idItem) ? GetNext(item, "PRICEUP") : item.price;
}

// Must branch on ownership the same way as GetCurPrice, or an amount would be paired with the
// wrong currency.
PriceType ControlInfoItemShop::GetCurTypePrice(const ItemConfig& item) const
{
    return TypeOf(IsPlayerHaveThis(item.idItem) ? GetNext(item, "PRICEUPTYPE") : item.priceType);
}

// A gun that is not owned gives -1, as does a missing level row, so a negative price means that no
// ammunition is on offer.
int32_t ControlInfoItemShop::GetCurAmmoPrice(const ItemConfig& item) const
{
    return IsPlayerHaveThis(item.idItem) ? GetCur(item, "PRICEAMMO") : -1;
}

PriceType ControlInfoItemShop::GetCurTypeAmmoPrice(const ItemConfig& item) const
{
    return TypeOf(IsPlayerHaveThis(item.idItem) ? GetCur(item, "PRICEAMMOTYPE") : -1);
}

// The sale price applies only while the running sale is for this very gun.
int32_t ControlInfoItemShop::UnlockPrice(const ItemConfig& item) const
{
    KSystem* system = KSystem::instance();
    return system && IsGunSale(*system, item.idItem) ? item.priceSale : item.priceUnlock;
}

bool ControlInfoItemShop::IsPlayerHaveThis(int32_t gunId) const
{
    const KSystem* system = KSystem::instance();
    return system && system->IsGunUnlock(gunId);
}

bool ControlInfoItemShop::IsPlayerEquippedThis(int32_t gunId) const
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return false;
    // equipedItems maps a slot to a gun id, so the search goes over the values.
    return std::any_of(system->userData.equipedItems.begin(), system->userData.equipedItems.end(),
                       [gunId](const auto& slot) { return slot.second == gunId; });
}

// More than a query: when the rank is too low it also writes the required rank into the lock
// label. A row asking for rank 12 with the player at 10 gives false and the text "12"; at rank 12
// it gives true and leaves the label alone.
bool ControlInfoItemShop::IsCanUpgradeByRank(int32_t gunId, int32_t level)
{
    const UpgradeWeaponRecord* row = LevelRow(gunId, level);
    const KSystem* system = KSystem::instance();
    if (!row || !system)
        return true; // no level row: nothing locks it (the upgrade itself stops, see UpgradeThisItem)
    if (system->userData.level >= row->lockUpByRank)
        return true;
    shopui::SetText(lbLevelLockUpgrade, std::to_string(row->lockUpByRank));
    return false;
}

bool ControlInfoItemShop::IsEquipMaxUpgrade() const
{
    // Star bonus levels do not count here, otherwise a buffed gun would look finished before its
    // last paid upgrade.
    return GetLevelItem(false) >= maxLevel;
}

bool ControlInfoItemShop::IsCanBuyMoreAmmo() const
{
    // A price of 0 still counts as available; only the negative marker from GetCurAmmoPrice rules
    // ammunition out.
    return itemConfig && GetCurAmmoPrice(*itemConfig) >= 0;
}

int32_t ControlInfoItemShop::ClipOf(const ItemConfig& item) const
{
    // Clip size depends on the skin in use; a gun without a skin entry is measured with skin 0.
    const SkinData* skin = SkinEntry(item);
    return item.clipSize(skin ? skin->CurrentIndex : 0);
}

// ---- Money ------------------------------------------------------------------------------------

bool ControlInfoItemShop::MoneyCheck(int32_t amount, PriceType type, int32_t from)
{
    // Answers whether the amount can be paid and deducts nothing when the balance is enough.
    // UnlockClick, BuyThisItem and UpgradeThisItem call it before asking the question, and Pay
    // calls it again at the confirmation.
    KSystem* system = KSystem::instance();
    if (!system)
        return false;
    // Free items pass here, and so does the -1 of a missing price, so callers must make sure
    // beforehand that a price row exists.
    if (amount <= 0)
        return true;
    if (IsCash(type)) {
        if (system->gameMoney() < amount) {
            // On a short balance the spend call is made with the full price and the caller is told
            // to stop: 300 held against a price of 500 passes -500 on and returns false. With 500
            // held the answer is true and no call is made.
            AddGameMoney(*system, -amount, from);
            return false;
        }
    } else if (system->payMoney() < amount) {
        AddPayMoney(*system, -amount);
        return false;
    }
    return true;
}

// Takes the money and reports whether it really went. Callers grant the goods only on true, which
// keeps a refused payment from giving anything away.
bool ControlInfoItemShop::Pay(int32_t amount, PriceType type, int32_t from)
{
    KSystem* system = KSystem::instance();
    if (!system || !MoneyCheck(amount, type, from))
        return false;
    // Nothing to pay counts as success, but isSpentGoldSuccess is not touched on this path and may
    // still hold the result of an earlier payment. Callers that read the flag therefore also test
    // that the price is above 0.
    if (amount <= 0)
        return true;
    if (IsCash(type)) {
        const int32_t before = system->gameMoney();
        AddGameMoney(*system, -amount, from);
        // The balance itself is the proof for game money: 1000 before and a price of 300 must
        // leave exactly 700. For the other purse the flag set on KSystem gives the answer.
        return system->gameMoney() == before - amount;
    }
    AddPayMoney(*system, -amount);
    return system->isSpentGoldSuccess;
}

// ---- Taps -------------------------------------------------------------------------------------

void ControlInfoItemShop::OnClick(const engine::MessageArg& arg)
{
    // The tapped object is looked for in three places in turn: the message argument, the hovered
    // object, then the last hit. A message with no argument, one of another type or a null pointer
    // falls through to the next source.
    engine::GameObject* tapped = nullptr;
    if (const auto* go = std::any_cast<engine::GameObject*>(&arg); go && *go)
        tapped = *go;
    else if (engine::GameObject* hovered = engine::UICamera::hoveredObject.Get())
        tapped = hovered;
    else
        tapped = engine::UICamera::lastHit.Get();
    if (!tapped || !itemConfig)
        return;
    // One finger's tap reaches the handler once; a second delivery of the same button in the
    // same frame (a double tap, two routes of one touch) is the same tap.
    const int64_t frame = engine::Time::frameCount();
    // Both frame and name have to match, so two different buttons tapped in one frame are both
    // handled.
    if (frame == lastTapFrame_ && tapped->name() == lastTapName_)
        return;
    lastTapFrame_ = frame;
    lastTapName_ = tapped->name();
    OnClickObject(tapped->name());
}

void ControlInfoItemShop::OnClickObject(const std::string& name)
{
    if (!itemConfig)
        return;
    // Works on a copy, because the calls below refresh the panel and itemConfig may change under
    // them.
    const ItemConfig item = *itemConfig;
    // One button has three uses. An owned gun is upgraded, a gun with a negative levelUnlock is
    // crafted from pieces, and any other is unlocked for money.
    if (name == "ButtonRight") {
        if (IsPlayerHaveThis(item.idItem))
            UpgradeThisItem();
        else if (item.levelUnlock < 0)
            CraftClick();
        else
            UnlockClick();
        // Runs as soon as the handler returns, which for unlock and upgrade is normally before the
        // player has answered the question. The confirm handlers refresh the shop themselves once
        // the deal is done.
        Refresh();
    } else if (name == "ButtonLeft") {
        EquipThisItem();
    } else if (name == "ButtonAmmo") {
        BuySomeBullet();
    } else if (name == "ButtonBuyWithCash") {
        BuyThisItem();
    }
}

// ---- Unlock -----------------------------------------------------------------------------------

void ControlInfoItemShop::UnlockClick()
{
    KSystem* system = KSystem::instance();
    // Guns made from pieces have a negative levelUnlock and no unlock price to pay, so they are
    // turned away here and go through CraftClick.
    if (!itemConfig || !system || itemConfig->levelUnlock < 0)
        return;
    const ItemConfig item = *itemConfig;
    if (IsPlayerHaveThis(item.idItem))
        return;
    const bool onSale = IsGunSale(*system, item.idItem);
    const int32_t p = UnlockPrice(item);
    const PriceType t = TypeOf(item.priceTypeUnlock);
    TrackingManager::StartBuyWeapon(WA::UNLOCK, item.idItem, 1, p, t, onSale);
    // The gun's name is noted before the balance check, since that check ends this method for a
    // player who is short of gold.
    if (!IsCash(t) && system->payMoney() < p)
        TrackingManager::suggestGoldPackFromShopGunName = item.picName;
    if (!MoneyCheck(p, t, kFromDefault))
        return;
    // The offer is frozen here because the panel may show another gun by the time the box is
    // answered. The confirm and cancel handlers read the gun and its terms from this record, not
    // from itemConfig.
    pendingUnlock_ = Pending{item.idItem, 0, p, t, onSale};
    KMessageBox* box = KMessageBox::instance();
    if (!box)
        return;
    // The box may be answered after the panel is destroyed. The callbacks then find the Ref empty
    // and just hide the box.
    engine::Ref<ControlInfoItemShop> self(this);
    box->Show(
        KMessageType::Question, KUtil::GetString(kTextConfirm), KUtil::GetString(kTextUnlockQuestion),
        [self, box] {
            if (ControlInfoItemShop* panel = self.Get())
                panel->UnlockThisItemOK();
            box->Hide();
        },
        [self, box] {
            if (ControlInfoItemShop* panel = self.Get())
                panel->UnlockThisItemCancelled();
            box->Hide();
        });
}

void ControlInfoItemShop::UnlockThisItemOK()
{
    KSystem* system = KSystem::instance();
    // The row is looked up by the id in the pending record, so the gun that was asked about is
    // unlocked even if the panel has moved on.
    const ItemConfig* row = GunById(pendingUnlock_.gunId);
    if (!system || !row)
        return;
    const ItemConfig item = *row;
    // Confirmed once: a second confirmation finds the gun owned and does nothing.
    if (IsPlayerHaveThis(item.idItem))
        return;
    // The price is the one the question showed: a sale that ended while the box was open does not
    // raise it. The balance is taken again now: it may have changed since the question was asked.
    // The gun is granted, and the sale ended, only once the payment went through.
    const bool onSale = pendingUnlock_.onSale;
    const int32_t p = pendingUnlock_.price;
    const PriceType t = pendingUnlock_.priceType;
    if (!Pay(p, t, kFromDefault)) {
        // A failed payment is reported and leaves the gun locked; a new tap on the button writes a
        // fresh pending record.
        TrackingManager::EndBuyWeapon(WA::UNLOCK, PR::FAILED, item.idItem, 1, p, t, onSale);
        return;
    }
    // The price test matters because a free unlock passes Pay without setting the flag, which
    // could then still be true from an earlier purchase.
    if (!IsCash(t) && p > 0 && system->isSpentGoldSuccess)
        TrackingManager::SpentGold("UnlockBuyWeapons", item.picName, p);
    if (onSale) {
        // The time left is logged in whole minutes: 150 seconds become 2. If the sale ran out
        // while the box was open, the difference is negative and is logged as 0.
        const int64_t left = system->userData.timeSaleEnd - KUtil::GetNumberOfSecondsFromMilestone();
        // Id 0 means no gun is on sale, which also stops the countdown in FrameUpdate.
        system->idGunSale(0);
        TrackingManager::LogFBBuyGuntrial(item.picName, p, static_cast<int32_t>(std::max<int64_t>(0, left / 60)));
    }
    AppsflyerEventTracking::TrackEventBuyGun(item.picName, p, t, "WeaponShop", "None", onSale);
    TrackingManager::EndBuyWeapon(WA::UNLOCK, PR::SUCCEEDED, item.idItem, 1, p, t, IsGunSale(*system, item.idItem));
    TrackingManager::LogFBBuyGun(item.picName, "STORE", "GOLDS", p, IsGunSale(*system, item.idItem));
    TrackingManager::LogGA_BuyGun(TrackingManager::GACurrency::GOLD, p, item.picName, -1);
    // The gun is marked as unlocked before GrantGun, whose last step refreshes the shop list, so
    // the list already sees it as owned.
    UnlockItemGun(*system, item.idItem);
    GrantGun(item);
    ReportBuyTransaction(item, p, t);
    QuestManager::Counter(QuestType::GunAcquired, item.idItem);
    pendingUnlock_ = Pending{};
}

void ControlInfoItemShop::UnlockThisItemCancelled()
{
    KSystem* system = KSystem::instance();
    // Reports gun, price and currency as they were offered, then empties the record so that the
    // offer is closed.
    TrackingManager::EndBuyWeapon(WA::UNLOCK, PR::CANCELLED, pendingUnlock_.gunId, 1, pendingUnlock_.price,
                                  pendingUnlock_.priceType, system && IsGunSale(*system, pendingUnlock_.gunId));
    pendingUnlock_ = Pending{};
}

// The gun becomes the player's at level 0 with ten clips of spare ammunition.
void ControlInfoItemShop::GrantGun(const ItemConfig& item)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // The starter offer is checked first, then the gun enters the inventory and gets its
    // ammunition, and the list is refreshed last so that it shows the finished state.
    BuyGunListener(item.picName);
    InventoryUpdate(*system, item.idItem, DataPlayerDefault::Default_LevelGun);
    // The clip size follows the skin in use: a clip of 30 rounds gives 300.
    AddBulletGun(*system, item.idItem, 10 * ClipOf(item));
    if (ControlShop* shop = Shop())
        shop->RefreshAllItem();
}

// Shared by unlock and buy. It records one weapon received against the paid amount in one
// currency, with player level 0 if there is no KSystem.
void ControlInfoItemShop::ReportBuyTransaction(const ItemConfig& item, int32_t paid, PriceType type)
{
    const KSystem* system = KSystem::instance();
    using DNAT = DNAItemPackageRewardType;
    DeltaDNATrackingMng::Transaction_BuySomethings(
        DNATransactionBuy::WEAPON, system ? system->userData.level : 0, std::to_string(item.idItem),
        {{DNAPackageType::ITEM, "Weapon_" + item.picName, DNAPackageReward::RewardTypeName(DNAT::PREMIUM), 1}},
        {{DNAPackageType::VIRTUAL_CURRENCIES,
          DNAPackageReward::CurrencyName(IsCash(type) ? DNAVirtualCurrency::GAME_CASH : DNAVirtualCurrency::GOLD),
          DNAPackageReward::RewardTypeName(DNAT::PREMIUM), paid}},
        -1);
}

// ---- Buy --------------------------------------------------------------------------------------

void ControlInfoItemShop::BuyThisItem()
{
    KSystem* system = KSystem::instance();
    if (!itemConfig || !system)
        return;
    const ItemConfig item = *itemConfig;
    // An owned gun must stop here, since GetCurPrice would then return the price of its next
    // upgrade instead of its purchase price.
    if (IsPlayerHaveThis(item.idItem) || item.levelUnlock < 0)
        return;
    const int32_t p = GetCurPrice(item);
    const PriceType t = GetCurTypePrice(item);
    const bool onSale = IsGunSale(*system, item.idItem);
    TrackingManager::StartBuyWeapon(WA::BUY, item.idItem, 1, p, t, onSale);
    if (!MoneyCheck(p, t, kFromDefault))
        return;
    // Keeps the gun and its terms for the answer, in a record separate from the unlock one so that
    // the two questions cannot overwrite each other.
    pendingBuy_ = Pending{item.idItem, 0, p, t, onSale};
    KMessageBox* box = KMessageBox::instance();
    if (!box)
        return;
    engine::Ref<ControlInfoItemShop> self(this);
    box->Show(
        KMessageType::Question, KUtil::GetString(kTextConfirm), KUtil::GetString(kTextBuyQuestion),
        [self, box] {
            if (ControlInfoItemShop* panel = self.Get())
                panel->BuyThisItemOK();
            box->Hide();
        },
        [self, box] {
            if (ControlInfoItemShop* panel = self.Get())
                panel->BuyThisItemCancelled();
            box->Hide();
        });
}

void ControlInfoItemShop::BuyThisItemOK()
{
    KSystem* system = KSystem::instance();
    // The gun comes from the pending record, but price and currency are read from its config row
    // again.
    const ItemConfig* row = GunById(pendingBuy_.gunId);
    if (!system || !row)
        return;
    const ItemConfig item = *row;
    // A second confirmation finds the gun owned and ends before the payment, so the price is not
    // taken twice.
    if (IsPlayerHaveThis(item.idItem))
        return;
    const int32_t p = item.price;
    const PriceType t = TypeOf(item.priceType);
    const bool onSale = IsGunSale(*system, item.idItem);
    if (!Pay(p, t, kFromDefault)) {
        TrackingManager::EndBuyWeapon(WA::BUY, PR::FAILED, item.idItem, 1, p, t, onSale);
        return;
    }
    // The result is saved right after the payment because the flag belongs to the shared KSystem
    // and the calls below could change it before it is reported.
    const bool paidGold = !IsCash(t) && p > 0 && system->isSpentGoldSuccess;
    GrantGun(item);
    QuestManager::Counter(QuestType::GunAcquired, item.idItem);
    ReportBuyTransaction(item, p, t);
    TrackingManager::EndBuyWeapon(WA::BUY, PR::SUCCEEDED, item.idItem, 1, p, t, onSale);
    AppsflyerEventTracking::TrackEventBuyGun(item.picName, p, t, "WeaponShop", "None", false);
    if (paidGold)
        TrackingManager::SpentGold("UnlockBuyWeapons", item.picName, p);
    TrackingManager::LogFBBuyGun(item.picName, "STORE", "CASHES", p, false);
    TrackingManager::LogGA_BuyGun(TrackingManager::GACurrency::CASH, p, item.picName, -1);
    pendingBuy_ = Pending{};
}

void ControlInfoItemShop::BuyThisItemCancelled()
{
    // Uses the stored sale state, so the report matches the one sent when the question was opened
    // even if the sale has ended since.
    TrackingManager::EndBuyWeapon(WA::BUY, PR::CANCELLED, pendingBuy_.gunId, 1, pendingBuy_.price,
                                  pendingBuy_.priceType, pendingBuy_.onSale);
    pendingBuy_ = Pending{};
}

// ---- Craft ------------------------------------------------------------------------------------

void ControlInfoItemShop::CraftClick()
{
    // Crafting asks no question: a tap with enough pieces takes them and grants the gun at once.
    KSystem* system = KSystem::instance();
    if (!itemConfig || !system)
        return;
    const ItemConfig item = *itemConfig;
    if (IsPlayerHaveThis(item.idItem))
        return;
    const WeaponSkinRecord* look = OwnLookRow(item);
    SkinData* pieces = SkinEntry(item);
    // Without a skin row the number of pieces needed is unknown, and without an entry there is
    // nothing to take them from, so the tap does nothing.
    if (!look || !pieces)
        return;
    // Part 0 holds the pieces of the gun itself. With 45 owned and 40 needed the gun is made and 5
    // pieces stay; with 39 the notice appears and nothing is taken.
    const int32_t owned = pieces->GetPart(0);
    const int32_t needed = look->numOfPart;
    if (owned < needed) {
        ShowNotEnoughPieces(Shop());
        return;
    }
    // The pieces are taken before the gun is granted, and the ownership test above stops a second
    // tap from spending more.
    pieces->SetPart(0, owned - needed);
    UnlockItemGun(*system, item.idItem);
    InventoryUpdate(*system, item.idItem, DataPlayerDefault::Default_LevelGun);
    AddBulletGun(*system, item.idItem, 10 * ClipOf(item));
    if (ControlShop* shop = Shop())
        shop->RefreshAllItem();
    // Saved last, so pieces, gun and ammunition are stored together.
    system->SaveGameLocal();
}

// ---- Upgrade ----------------------------------------------------------------------------------

void ControlInfoItemShop::UpgradeThisItem()
{
    // Checks and asks only; the level is raised in UpgradeThisItemOK once the player agrees.
    KSystem* system = KSystem::instance();
    if (!itemConfig || !system)
        return;
    const ItemConfig item = *itemConfig;
    if (!IsPlayerHaveThis(item.idItem))
        return;
    ControlItemShopUpgradeEffect* effect = upgradeeffect.Get();
    if (effect && effect->upgradeEffectStep != StepGunUpgradeEffect::None)
        return; // an upgrade is playing already
    const int32_t level = KUtil::GetLevelItem(item.idItem);
    const int32_t p = GetCurPrice(item);
    const PriceType t = GetCurTypePrice(item);
    TrackingManager::StartBuyWeapon(WA::UPGRADE, item.idItem, level, p, t, IsGunSale(*system, item.idItem));
    // Guns made from pieces pay for upgrades in pieces too, so the same number p is compared with
    // part 0 and the money check is skipped.
    if (item.levelUnlock < 0) {
        const WeaponSkinRecord* look = OwnLookRow(item);
        const SkinData* pieces = SkinEntry(item);
        if (look && pieces && pieces->GetPart(0) < p) {
            ShowNotEnoughPieces(Shop());
            return;
        }
    } else if (!MoneyCheck(p, t, kFromUpgrade)) {
        return;
    }
    // At the maximum, or without a row for the next level, no question is asked. This matters
    // because GetNext falls back to the current row there and would still name a price.
    if (level >= maxLevel || !LevelRow(item.idItem, level + 1))
        return;
    // Ends a finishing burst still running from the previous upgrade before a new one is offered.
    if (effect)
        if (engine::ParticleSystem* burst = effect->UpgradeFinish.Get())
            burst->Stop();
    // The level is stored with the gun, so the confirmation can tell whether this upgrade has
    // already been carried out.
    pendingUpgrade_ = Pending{item.idItem, level, p, t, false};
    KMessageBox* box = KMessageBox::instance();
    if (!box)
        return;
    engine::Ref<ControlInfoItemShop> self(this);
    box->Show(
        KMessageType::Question, KUtil::GetString(kTextConfirm), KUtil::GetString(kTextUpgradeQuestion),
        [self, box] {
            if (ControlInfoItemShop* panel = self.Get()) {
                ControlItemShopUpgradeEffect* running = panel->upgradeeffect.Get();
                // In the tutorial, or with no effect object, the upgrade is applied at once.
                // Otherwise the effect is started with the gun's id and the level is not raised
                // here; a running effect is not started again.
                if (KTutorialManager::isTutorialPlay || !running)
                    panel->UpgradeThisItemOK();
                else if (running->upgradeEffectStep == StepGunUpgradeEffect::None)
                    running->StartEffectUpgradeGun(static_cast<uint16_t>(panel->pendingUpgrade_.gunId));
            }
            box->Hide();
        },
        [self, box] {
            if (ControlInfoItemShop* panel = self.Get())
                panel->UpgradeThisItemCancelled();
            box->Hide();
        });
}

void ControlInfoItemShop::UpgradeThisItemOK()
{
    KSystem* system = KSystem::instance();
    const ItemConfig* row = GunById(pendingUpgrade_.gunId);
    // Ownership is tested again, since GetCurPrice would return the purchase price for a gun the
    // player does not have.
    if (!system || !row || !IsPlayerHaveThis(row->idItem))
        return;
    const ItemConfig item = *row;
    const int32_t level = KUtil::GetLevelItem(item.idItem);
    // One confirmation raises the level it was asked at by one: a second call finds the level
    // already raised and does nothing.
    if (level != pendingUpgrade_.level)
        return;
    // Price and currency are read again for the same level the question was asked at, so they come
    // from the row of level + 1 as before.
    const int32_t p = GetCurPrice(item);
    const PriceType t = GetCurTypePrice(item);
    // Repeats the limit check before the payment, so nothing is charged for a level that does not
    // exist.
    if (level >= maxLevel || !LevelRow(item.idItem, level + 1)) {
        TrackingManager::EndBuyWeapon(WA::UPGRADE, PR::FAILED, item.idItem, level, p, t, false);
        return;
    }
    if (item.levelUnlock < 0) {
        SkinData* pieces = SkinEntry(item);
        // The pieces are counted again because they may have been spent since the question. Unlike
        // the check at the tap, a missing skin entry also fails here, since there is nothing to
        // take the price from.
        if (!pieces || pieces->GetPart(0) < p) {
            TrackingManager::EndBuyWeapon(WA::UPGRADE, PR::FAILED, item.idItem, level, p, t, false);
            ShowNotEnoughPieces(Shop());
            return;
        }
        pieces->AddPart(0, -p);
        // Pieces do not go through Pay, so the change is flagged by hand here.
        system->isGameResourceChanged = true;
    } else if (!Pay(p, t, kFromDefault)) {
        TrackingManager::EndBuyWeapon(WA::UPGRADE, PR::FAILED, item.idItem, level, p, t, false);
        return;
    }
    // Holds the level before the upgrade, not the one reached.
    ItemsUpgradeOk = level;
    // The upgraded gun starts cool: its wear ends now.
    if (auto wear = system->userData.inventoryOverHeat.find(item.idItem);
        wear != system->userData.inventoryOverHeat.end())
        wear->second = std::to_string(KUtil::GetNumberOfSecondsFromMilestone());
    // The level is raised only after the payment, and before the shop refresh so that the list
    // shows the new one. From level 3 the inventory gets 4, and the reports below use 4 as well.
    InventoryUpdate(*system, item.idItem, level + 1);
    if (ControlShop* shop = Shop()) {
        if (KTutorialManager::isTutorialPlay)
            shop->RefreshAllItem();
        else
            shop->RefreshAllItem(0.75f);
    }
    const int32_t reached = level + 1;
    TrackingManager::EndBuyWeapon(WA::UPGRADE, PR::SUCCEEDED, item.idItem, reached, p, t, false);
    using DNAT = DNAItemPackageRewardType;
    DeltaDNATrackingMng::Transaction_BuySomethings(
        DNATransactionBuy::UPGRADE_WEAPON, system->userData.level,
        KUtil::GetString(item.idName) + "_Lvl" + std::to_string(reached),
        {{DNAPackageType::ITEM, "Levelup_" + item.picName, DNAPackageReward::RewardTypeName(DNAT::PREMIUM), 1}},
        {{DNAPackageType::VIRTUAL_CURRENCIES,
          DNAPackageReward::CurrencyName(IsCash(t) ? DNAVirtualCurrency::GAME_CASH : DNAVirtualCurrency::GOLD),
          DNAPackageReward::RewardTypeName(DNAT::PREMIUM), p}},
        -1);
    TrackingManager::LogFBUpgradeGun(item.picName, p, reached);
    // Reaching the top level counts for the quest in any case, but for the achievement only when
    // the one currently active names this gun.
    if (reached >= maxLevel) {
        QuestManager::Counter(QuestType::GunUp, item.idItem);
        const AchievementRecord* current = KAchievementManager::GetCurrAchievementByType(AchievementType::UpgradeGunID);
        if (current && current->IdObject == item.idItem)
            KAchievementManager::Counter(static_cast<int32_t>(AchievementType::UpgradeGunID));
    }
    // The per-gun level achievements: UpgradeGun_01_ToLevel (101) to UpgradeGun_20_ToLevel (120).
    KAchievementManager::CheckProperty(item.idItem + 100, reached);
    DailyQuestManager::Counter(static_cast<int>(DailyQuestType::UpgradeGun), 1);
    // No stored level is -1, so a late second call fails the level comparison above and neither
    // charges nor upgrades.
    pendingUpgrade_.level = -1;
}

void ControlInfoItemShop::UpgradeThisItemCancelled()
{
    // Reports the level the question was asked at, because nothing was raised.
    TrackingManager::EndBuyWeapon(WA::UPGRADE, PR::CANCELLED, pendingUpgrade_.gunId, pendingUpgrade_.level,
                                  pendingUpgrade_.price, pendingUpgrade_.priceType, false);
    pendingUpgrade_ = Pending{};
}

// ---- Ammunition and equipping -----------------------------------------------------------------

void ControlInfoItemShop::BuySomeBullet()
{
    KSystem* system = KSystem::instance();
    if (!itemConfig || !system)
        return;
    const ItemConfig item = *itemConfig;
    // The level row must exist: without it the price would be -1, which MoneyCheck lets through as
    // nothing to pay.
    if (!IsPlayerHaveThis(item.idItem) || !LevelRow(item.idItem, KUtil::GetLevelItem(item.idItem)))
        return;
    const int32_t p = GetCurAmmoPrice(item);
    const PriceType t = GetCurTypeAmmoPrice(item);
    // Only the balance is tested here and Pay is not called; the purchase itself is left to the
    // global BuySomeBullet, which the leading :: tells apart from this method.
    if (!MoneyCheck(p, t, kFromDefault))
        return;
    // The position is set before the purchase, so a text effect started during it can appear at
    // the button.
    if (engine::GameObject* button = btnAmmo.Get()) {
        TextChangeEff::isShowAtPos = true;
        TextChangeEff::posShow = button->transform()->position();
    }
    ::BuySomeBullet(*system, item.idItem);
    DailyQuestManager::Counter(static_cast<int>(DailyQuestType::BuyBulletInShop), 1);
    // The flag is off just for this refresh and must be set back afterwards, or later refreshes
    // would run with it off too.
    inforBonusRF = false;
    Refresh();
    inforBonusRF = true;
}

void ControlInfoItemShop::EquipThisItem()
{
    KSystem* system = KSystem::instance();
    if (!itemConfig || !system || !IsPlayerHaveThis(itemConfig->idItem))
        return;
    const int32_t gun = itemConfig->idItem;
    // A gun that is already in a slot is not equipped a second time; the panel is only redrawn.
    if (IsPlayerEquippedThis(gun)) {
        Refresh();
        return;
    }
    const auto& slots = system->userData.equipedItems;
    // A slot is empty both when it has no entry and when its entry is 0, so both cases have to be
    // tested before a gun is put there.
    auto filled = [&slots](int32_t slot) {
        auto it = slots.find(slot);
        return it != slots.end() && it->second != 0;
    };
    if (!filled(DataPlayerDefault::Default_SlotEqui1)) {
        EquipedItems(*system, DataPlayerDefault::Default_SlotEqui1, gun);
    } else if (!filled(DataPlayerDefault::Default_SlotEqui2)) {
        // Slot 1 is filled first. A gun that goes into slot 2 is followed by a switch of the
        // equipped items, which the first slot does not need.
        EquipedItems(*system, DataPlayerDefault::Default_SlotEqui2, gun);
        SwitchItemsEquiped(*system);
    } else {
        // With both slots taken the shop is handed the gun to place, and the panel changes nothing
        // itself, so the refresh below is skipped.
        if (ControlShop* shop = Shop())
            shop->EquipItem(gun);
        return;
    }
    if (ControlShop* shop = Shop())
        shop->EquipItemRefresh();
    Refresh();
}

// ---- Starter offer, pieces, skin panels -------------------------------------------------------

// A gun bought while the starter offer's last pack holds a skin of it ends the starter offer.
void ControlInfoItemShop::BuyGunListener(const std::string& gunName)
{
    (void)gunName;
    KSystem* system = KSystem::instance();
    // Applies only while curPromo is 0; any other value leaves the offer as it is.
    if (!system || !itemConfig || system->userData.curPromo() != 0)
        return;
    const std::vector<const RecommendPackRecord*> open = GetPromoRecommend(*system, 0, RecommendPackMng::TYPE::STARTER);
    // With two or more packs open the offer goes on, and with none there is nothing to end. Past
    // this line front() is sure to exist.
    if (open.size() != 1)
        return;
    const PromoPack pack = GetPromoPackItemsByPackID(*system, open.front()->index, RecommendPackMng::TYPE::STARTER);
    if (pack.listSkin.contains(itemConfig->picName))
        system->userData.lastTimeOpenPromoPack = 0;
}

void ControlInfoItemShop::UpdateStatusPiece()
{
    if (!itemConfig)
        return;
    const WeaponSkinRecord* look = OwnLookRow(*itemConfig);
    const SkinData* pieces = SkinEntry(*itemConfig);
    if (!look || !pieces)
        return;
    // Shows pieces owned against pieces needed, such as "12/40". Owned may exceed needed, since
    // the number is not capped.
    shopui::SetText(priceUnlocklb,
                    KUtil::GetStringFormatNum(pieces->GetPart(0)) + "/" + KUtil::GetStringFormatNum(look->numOfPart));
    shopui::SetText(textUnlocklb, "CRAFT");
}

void ControlInfoItemShop::OnOpenSkinClick()
{
    // The skin panel stays closed during the tutorial and while no gun is selected.
    if (KTutorialManager::isTutorialPlay || !itemConfig)
        return;
    ControlShop* shop = Shop();
    if (!shop)
        return;
    shopui::SetActive(ControlShop::infoBonusOBTemp, false);
    if (engine::GameObject* skin = shop->goSkin.Get()) {
        // The panel gets its gun before it is switched on, so it does not appear with the gun of
        // an earlier visit.
        if (ControlItemSkin* panel = skin->GetComponent<ControlItemSkin>())
            panel->SetItemConfig(*itemConfig);
        skin->SetActive(true);
        // The main info gives way only if the skin panel really exists; OnCloseSkinClick brings it
        // back.
        shop->SetDisplayMainInfo(false);
    }
}

void ControlInfoItemShop::OnCloseSkinClick()
{
    // Undoes OnOpenSkinClick step by step: the bonus info returns, the skin panel goes and the
    // main info is shown again.
    shopui::SetActive(ControlShop::infoBonusOBTemp, true);
    if (ControlShop* shop = Shop()) {
        shopui::SetActive(shop->goSkin, false);
        shop->SetDisplayMainInfo(true);
    }
}

void ControlInfoItemShop::OnCloseSkinDetailClick()
{
    // Closes the detail panel alone; the skin panel underneath and the main info keep their state.
    if (ControlShop* shop = Shop())
        shopui::SetActive(shop->goSkinDetail, false);
}

// ---- Sale countdown ---------------------------------------------------------------------------

void ControlInfoItemShop::FrameUpdate()
{
    KSystem* system = KSystem::instance();
    // Id 0 means no sale, so most of the method is skipped on frames without one.
    if (!system || system->idGunSale() == 0)
        return;
    const int64_t left64 = system->userData.timeSaleEnd - KUtil::GetNumberOfSecondsFromMilestone();
    const auto left = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(left64)));
    if (left < 0) {
        // The sale is cleared before the refreshes, so panel and list are drawn with normal prices
        // and the next frame returns at the test above. With exactly 0 seconds left the countdown
        // is still shown once more.
        system->idGunSale(0);
        Refresh();
        if (ControlShop* shop = Shop())
            shop->RefreshAllItem();
        return;
    }
    std::string caption = "Remaining Time";
    caption = KUtil::GetString(caption, false);
    // The seconds are scaled by 10000000 for TimeToString, so 90 seconds become 900000000. The
    // product is 64-bit because from 215 seconds on it no longer fits into 32 bits.
    shopui::SetText(remainTime,
                    "[00FF00]" + caption + " " + KUtil::TimeToString(static_cast<int64_t>(left) * int64_t{10000000}));
}
