// Guns, ammunition, armour and the aim sensitivity on the central object.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/DataPlayerDefault.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigChallengeMode.h"
#include "game/data/ConfigGunTrainBattle.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigPlayerArmor.h"
#include "game/data/ConfigUpgradeArmor.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/data/ConfigWeapon.h"
#include "game/events/GunTrainManager.h"
#include "game/map/ControlMap2D.h"
#include "game/map/Missions.h"
#include "game/player/GunStats.h"
#include "game/profile/Currencies.h"
#include "game/profile/Guns.h"
#include "game/profile/WalletNotice.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/QuestManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/PriceType.h"

namespace {

// The challenge's gun id, -1 when the table has no such challenge.
int32_t ChallengeGunId(int32_t challengeId)
{
    // A missing table and a missing row give the same -1, which GetCurEquipedGun turns into no
    // gun.
    const ConfigChallengeMode* challenges = ConfigManager::instance().configChallengeMode();
    const ConfigChallengeModeRecord* row = challenges ? challenges->GetConfigByID(challengeId) : nullptr;
    return row ? row->gunid : -1;
}

// Guns a mission kind lends whatever the player owns.
constexpr int32_t kSniperGun = 17;
constexpr int32_t kSniperStartAmmo = 40;
constexpr int32_t kCrossbowGun = 18;
constexpr int32_t kDefaultGun = 1;

// Texts of the armour and ammunition boxes.
constexpr int kTextAskTitle = 3005;
constexpr int kTextAskUpgrade = 3007;
constexpr int kTextInfoTitle = 3009;
constexpr int kTextTopLevel = 3010;
constexpr int kTextNoRepairNeeded = 3011;
constexpr int kTextAmmoNotEnough = 3012;
constexpr int kTextAskRepair = 3013;
constexpr int kTextAmmoNotEnoughTitle = 5262;

// The common way to a gun's level row in this file. It is null when the table is not loaded, and
// callers have to expect null for a gun or level without a row too.
const UpgradeWeaponRecord* GunRow(int32_t id, int32_t level)
{
    const ConfigUpgradeWeapon* table = ConfigManager::instance().configUpgradeItem();
    return table ? table->GetConfigByIdLevel(id, level) : nullptr;
}

// GetCurEquipedGun lists the same three kinds in its switch. A new crossbow mission has to be
// added in both places, or it would lend the gun without the free ammunition, or the reverse.
bool IsCrossbowKind(MissionType type)
{
    return type == MissionType::CrossbowEventTrialTarget || type == MissionType::CrossbowEventTrialZombie ||
           type == MissionType::CrossbowEventTrialBullseye;
}

const ConfigPlayerArmorRecord* ArmorRow(int32_t id)
{
    const ConfigPlayerArmor* table = ConfigManager::instance().configPlayerArmor();
    return table ? table->GetConfigPlayerRecordByID(id) : nullptr;
}

} // namespace

// A gun not owned reads as the default level, so the result cannot show ownership.
// GetOwnedGunConfigById gives null in that case.
int32_t OwnedGunLevel(const KSystem& system, int32_t gunId)
{
    auto it = system.userData.inventory.find(gunId);
    return it == system.userData.inventory.end() ? DataPlayerDefault::Default_LevelGun : it->second;
}

// Picks the gun by the kind of mission; the slot index matters only for trials and ordinary
// battles. The object is not const because the sniper case may add ammunition to the profile.
const UpgradeWeaponRecord* GetCurEquipedGun(KSystem& system, int32_t indexEquip)
{
    switch (system.missiontype) {
    case MissionType::Trial: {
        const ConfigGunTrainBattle* battles = ConfigManager::instance().configGunTrainBattle();
        // Without a battle table or a matching row, the trial falls back to the default gun.
        const BattleConfig* battle =
            battles ? battles->GetConfigByID(GetCurMissionSelect(system).battleInfoID) : nullptr;
        return GunTrainManager::GetCurEquipedGun(indexEquip, battle ? battle->suggestGun : kDefaultGun, 0);
    }
    case MissionType::Challenge: {
        // The challenge names the gun, but the player must own it: the lookup uses the owned level
        // and returns null for a gun missing from the inventory.
        const int32_t gun = ChallengeGunId(system.curChallengeSelect);
        return gun < 0 ? nullptr : GetOwnedGunConfigById(system, gun);
    }
    case MissionType::Sniper:
        // try_emplace writes only when there is no entry. The first sniper mission gives 40
        // rounds; a player who has 12 left, or 0, keeps that count and is not refilled.
        system.userData.ammoInventory.try_emplace(kSniperGun, kSniperStartAmmo);
        return GunRow(kSniperGun, 1);
    case MissionType::CrossbowEventTrialTarget:
    case MissionType::CrossbowEventTrialZombie:
    case MissionType::CrossbowEventTrialBullseye:
        // The lent crossbow uses its level 1 row, whatever level the player may own.
        return GunRow(kCrossbowGun, 1);
    default:
        return GetCurEquipedGunBattle(system, indexEquip);
    }
}

// Returns null for an empty slot, for an id the gun table does not know and for a gun that is not
// owned. Callers must handle all three.
const UpgradeWeaponRecord* GetCurEquipedGunBattle(const KSystem& system, int32_t indexEquip)
{
    auto slot = system.userData.equipedItems.find(indexEquip);
    if (slot == system.userData.equipedItems.end())
        return nullptr;
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    if (!guns || !guns->GetConfigByID(slot->second))
        return nullptr;
    return GetOwnedGunConfigById(system, slot->second);
}

// Returns a gun id, or 0 when neither slot gives a usable gun. With only one usable gun that one
// wins, and equal damage favours the first slot because the comparison is strict.
int32_t StrongerEquippedGun(const KSystem& system)
{
    const UpgradeWeaponRecord* first = GetCurEquipedGunBattle(system, DataPlayerDefault::Default_SlotEqui1);
    const UpgradeWeaponRecord* second = GetCurEquipedGunBattle(system, DataPlayerDefault::Default_SlotEqui2);
    if (!first || !second)
        return first ? first->idItem : second ? second->idItem : 0;
    return GunStats::damage_(*second) > GunStats::damage_(*first) ? second->idItem : first->idItem;
}

const UpgradeWeaponRecord* GetCurEquipedGunTrial(const KSystem& system, int32_t indexEquip, int32_t gunId)
{
    // Only whether the slot is filled counts, not which gun is in it. A filled slot gives the
    // trial gun's level 0 row, an unfilled one the default gun at level 1.
    if (system.userData.equipedItems.contains(indexEquip))
        return GunRow(gunId, 0);
    return GunRow(kDefaultGun, 1);
}

const UpgradeWeaponRecord* GetOwnedGunConfigById(const KSystem& system, int32_t gunid)
{
    auto owned = system.userData.inventory.find(gunid);
    return owned == system.userData.inventory.end() ? nullptr : GunRow(gunid, owned->second);
}

const UpgradeWeaponRecord* GetDefaultGun(const KSystem& /*system*/)
{
    return GunRow(kDefaultGun, 1);
}

// Ownership is not checked here. A gun the player lacks can be placed in a slot, and
// GetCurEquipedGunBattle then returns null for it. Listeners run after the slot is written, so
// they read the new gun.
void EquipedItems(KSystem& system, int32_t indexEquip, int32_t curItemID)
{
    system.userData.equipedItems[indexEquip] = curItemID;
    system.EquipedItemsChange.Invoke();
    system.isGameResourceChanged = true;
}

void SwitchItemsEquiped(KSystem& system)
{
    auto first = system.userData.equipedItems.find(DataPlayerDefault::Default_SlotEqui1);
    auto second = system.userData.equipedItems.find(DataPlayerDefault::Default_SlotEqui2);
    // Both slots must be filled. Otherwise nothing moves and no event is raised, so a single gun
    // cannot be switched to the other slot this way.
    if (first == system.userData.equipedItems.end() || second == system.userData.equipedItems.end())
        return;
    std::swap(first->second, second->second);
    system.EquipedItemsChange.Invoke();
}

// Used for new guns and new levels alike: the level is overwritten, with no check that it is
// higher than the old one.
void InventoryUpdate(KSystem& system, int32_t itemID, int32_t level)
{
    system.userData.inventory[itemID] = level;
    system.InventoryChange.Invoke();
    system.isGameResourceChanged = true;
    // A gun bought or won may call for another starter offer.
    if (GuiManager* gui = GuiManager::Existing())
        if (ControlMap2D* map = gui->bigMap.Get())
            map->ActiveTriggerPromo(true);
}

// A question with a side effect: when it finds the sale over, it clears the sale id. A gun already
// owned answers false earlier and leaves the sale as it is.
bool IsGunSale(KSystem& system, int32_t id)
{
    if (id != system.userData.idGunSale || system.CheckHaveGun(id))
        return false;
    // The second at which the sale ends still counts. With an end at 1000, asking at 1000 leaves 0
    // and answers true, while 1001 leaves -1 and ends the sale.
    const int64_t left = system.userData.timeSaleEnd - KUtil::GetNumberOfSecondsFromMilestone();
    // The sale end is compared as the stored 32-bit difference.
    if (static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(left))) >= 0)
        return true;
    // An id of 0 can match when no gun is on sale; the setter is then skipped, as there is nothing
    // to clear.
    if (system.userData.idGunSale != 0)
        system.idGunSale(0);
    return false;
}

bool IsItemUnlockWithCash(const KSystem& system, const ItemConfig* itemcf)
{
    return itemcf && system.userData.level >= itemcf->levelUnlock;
}

// Moves rounds from the spare count into the clip and returns the new clip content, which the
// caller has to store. With 5 in the clip, 100 spare and a clip of 30, the total of 105 returns 30
// and leaves 75 spare. With 20 spare the total is 25, so 25 is returned and the spare count
// becomes 0.
int32_t ReloadAmmo(KSystem& system, int32_t currentBullet, int32_t clipSize, int32_t idGun)
{
    auto spare = system.userData.ammoInventory.find(idGun);
    if (spare == system.userData.ammoInventory.end())
        return 0;
    // Summed in 64 bits, since a spare count near the 32-bit top plus the clip would overflow.
    const int64_t total = static_cast<int64_t>(currentBullet) + spare->second;
    int32_t inClip = clipSize;
    if (total < clipSize) {
        spare->second = 0;
        inClip = static_cast<int32_t>(total);
    } else {
        spare->second = static_cast<int32_t>(std::min<int64_t>(total - clipSize, 2147483647));
    }
    system.AmmoChange.Invoke();
    return inClip;
}

void AddBulletGun(KSystem& system, int32_t idGun, int32_t bulletAdd)
{
    // Creates the entry at 0 for a gun that had none, so ammunition can be added before the gun is
    // owned.
    int32_t& spare = system.userData.ammoInventory[idGun];
    // The amount may be negative. Taking 25 from 10 stops at 0, and a large grant stops at the
    // 32-bit top.
    spare = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(spare) + bulletAdd, 0, 2147483647));
    system.AmmoChange.Invoke();
}

int32_t GetCurBulletGun(const KSystem& system, int32_t idGun)
{
    // Looks up with find, so asking about a gun without ammunition does not create an entry,
    // unlike AddBulletGun.
    auto spare = system.userData.ammoInventory.find(idGun);
    return spare == system.userData.ammoInventory.end() ? 0 : spare->second;
}

namespace {

// The level row the ammunition of a gun is priced by: the owned level, level 1 for a gun not owned.
const UpgradeWeaponRecord* AmmoRow(const UserData& data, int32_t idItem)
{
    auto owned = data.inventory.find(idItem);
    return GunRow(idItem, owned == data.inventory.end() ? 1 : owned->second);
}

} // namespace

bool CheckCanBuySomeBullet(const KSystem& system, int32_t idItem)
{
    const UpgradeWeaponRecord* row = AmmoRow(system.userData, idItem);
    if (!row)
        return false;
    // In the ammunition table price type 2 means cash and any other value is charged in gold. The
    // armour table numbers its kinds differently, see GetCurArmorPriceUpgrade.
    const int32_t balance = row->ammoPriceType == 2 ? system.userData.gameMoney : system.userData.payMoney;
    return balance >= row->ammoPrice;
}

// Sells one clip. The balance is compared before the spend, so a player short of money gets the
// message box from here and not the not-enough dialog that the currency functions open.
void BuySomeBullet(KSystem& system, int32_t idItem)
{
    const UpgradeWeaponRecord* row = AmmoRow(system.userData, idItem);
    if (!row)
        return;
    int32_t price = row->ammoPrice;
    // Free only during the action phase of a crossbow battle; in other game states the same
    // mission kinds pay the list price.
    if (system.gameCurState() == GameState::GAME_STATE_ACTION_PHRASE && IsCrossbowKind(system.missiontype))
        price = 0;
    // Without a message box the purchase still ends, only without a message, because the callers
    // return right after this.
    const auto notEnough = [] {
        KMessageBox* box = KMessageBox::instance();
        if (!box)
            return;
        box->Show(KMessageType::OKBtnOnly, KUtil::GetString(kTextAmmoNotEnoughTitle),
                  KUtil::GetString(kTextAmmoNotEnough), [box] { box->Hide(); });
    };
    auto skin = system.userData.gunSkinData.end();
    std::string picName;
    if (const ConfigWeapon* guns = ConfigManager::instance().configItem()) {
        if (const std::string* pic = guns->GetPicNameFromID(idItem)) {
            picName = *pic;
            skin = system.userData.gunSkinData.find(*pic);
        }
    }
    // An unknown picture or a gun without stored skin counts as skin 0.
    const int32_t skinIndex = skin == system.userData.gunSkinData.end() ? 0 : skin->second.CurrentIndex;
    const GunStatBonus bonus =
        GunStatBonus::For(idItem, skinIndex, system.userData.curHandSkin, system.missiontype == MissionType::Challenge,
                          false, false, row->level);
    // The amount sold is the clip size with skin and level bonuses applied, so a bonus that
    // enlarges the clip gives more rounds for the same price.
    const int32_t clip = row->clipSize(bonus);
    const bool cashPrice = row->ammoPriceType == 2;
    // Named so that it lives until the function returns; an unnamed temporary would be gone before
    // the spends below.
    const WalletNotice::Paying paying("ammunition for " + (picName.empty() ? std::to_string(idItem) : picName) + " (" +
                                      std::to_string(clip) + " bullets)");
    if (cashPrice) {
        if (system.gameMoney() < price) {
            notEnough();
            return;
        }
        AddGameMoney(system, -price, -1);
    } else {
        if (system.payMoney() < price) {
            notEnough();
            return;
        }
        AddPayMoney(system, -price);
        // The free case passes 0 to AddPayMoney, which sets this flag to false, so a free clip is
        // not reported as spent gold.
        if (system.isSpentGoldSuccess)
            TrackingManager::SpentGold("BuyBullet", "Gun" + picName + "-" + std::to_string(clip) + "bullets",
                                       row->ammoPrice);
    }
    // Reached only after the balance covered the price; each refusal above has already returned.
    AddBulletGun(system, idItem, clip);
    // The reports name the list price also when the crossbow battles make it free.
    TrackingManager::AmmoPurchased(*row, clip);
    using DNAT = DNAItemPackageRewardType;
    DeltaDNATrackingMng::Transaction_BuySomethings(
        DNATransactionBuy::BULLETS, system.userData.level, "",
        {{DNAPackageType::ITEM, "Ammo_" + picName, DNAPackageReward::RewardTypeName(DNAT::PREMIUM), clip}},
        {{DNAPackageType::VIRTUAL_CURRENCIES,
          DNAPackageReward::CurrencyName(cashPrice ? DNAVirtualCurrency::GAME_CASH : DNAVirtualCurrency::GOLD),
          DNAPackageReward::RewardTypeName(DNAT::PREMIUM), row->ammoPrice}},
        -1);
    QuestManager::Counter(QuestType::AmmoGun, idItem);
}

// ---- armour ----------------------------------------------------------------------------------

void AddArmor(KSystem& system)
{
    // Gives the first armour once: the player must own none and have reached the required level,
    // so repeated calls do nothing more.
    if (!system.userData.armor.empty() || system.userData.level < DataPlayerDefault::Default_LevelGetArmor)
        return;
    const ConfigPlayerArmor* table = ConfigManager::instance().configPlayerArmor();
    if (!table)
        return;
    for (const ConfigPlayerArmorRecord* row : table->GetAllConfigRecord()) {
        if (system.userData.armor.contains(row->ID))
            continue;
        InfoArmor info;
        info.level = 1;
        // New armour starts at full durability for level 1. It is also worn at once, and the
        // function stops after this one row, so the table's order decides which armour comes
        // first.
        info.durability = row->GetTotalArmor(1);
        system.userData.armor[row->ID] = info;
        system.userData.curArmor = row->ID;
        system.ArmorItemChange.Invoke();
        return;
    }
}

// Only asks; the upgrade itself happens in UpgradeCurrentArmorOK after the player agrees.
void UpgradeCurrentArmor(KSystem& system)
{
    auto worn = system.userData.armor.find(system.userData.curArmor);
    const ConfigPlayerArmorRecord* row = ArmorRow(system.userData.curArmor);
    if (worn == system.userData.armor.end() || !row)
        return;
    const int32_t level = worn->second.level;
    // The callback receives a price the player cannot pay and tries to spend it anyway. That spend
    // is refused, and the refusal is what opens the dialog. Price type 0 is cash here, anything
    // else gold.
    const bool affordable =
        row->CanUpgrade(level, system.gameMoney(), system.payMoney(), [&system](uint8_t priceType, int32_t price) {
            // The spend fails and opens the not-enough dialog.
            if (priceType == 0)
                AddGameMoney(system, -price, -1);
            else
                AddPayMoney(system, -price);
        });
    KMessageBox* box = KMessageBox::instance();
    if (!box)
        return;
    // One of three outcomes: the question when the upgrade can be paid for, a notice at the top
    // level, or no box at all when money is short.
    if (affordable) {
        box->Show(
            KMessageType::Question, KUtil::GetString(kTextAskTitle), KUtil::GetString(kTextAskUpgrade),
            [&system, box] {
                // The handler captures no iterator or price. UpgradeCurrentArmorOK looks
                // everything up again, because armour and balance can change while the box is
                // open.
                UpgradeCurrentArmorOK(system);
                box->Hide();
            },
            [box] { box->Hide(); });
    } else if (level >= row->GetMaxLevelUpgrade()) {
        box->Show(
            KMessageType::Information, KUtil::GetString(kTextInfoTitle), KUtil::GetString(kTextTopLevel),
            [box] { box->Hide(); }, [box] { box->Hide(); });
    }
}

// Pays first, then raises the level, and reports last. The price and the old level are read before
// the change, since both belong to the level being left.
void UpgradeCurrentArmorOK(KSystem& system)
{
    PriceType type = PriceType::Unknown;
    const int32_t price = GetCurArmorPriceUpgrade(system, type);
    auto worn = system.userData.armor.find(system.userData.curArmor);
    const ConfigPlayerArmorRecord* row = ArmorRow(system.userData.curArmor);
    if (type == PriceType::Unknown || worn == system.userData.armor.end() || !row)
        return;
    // The upgrade is only given once it is paid for: a spend refused for want of money (or a
    // price kind nobody can pay) leaves the armour as it is.
    const int32_t level = worn->second.level;
    if (type == PriceType::PriceTypePay) {
        AddPayMoney(system, -price);
        if (!system.isSpentGoldSuccess)
            return;
        TrackingManager::SpentGold("UpgradeArmor", "Lvl" + std::to_string(level), price);
    } else if (type == PriceType::PriceTypeGame) {
        // AddGameMoney sets no success flag, so a refusal is recognised by the unchanged balance.
        // With 500 cash and a price of 800 the balance stays 500 and the armour is kept as it is.
        // A price of 0 moves nothing either, hence the test for price > 0.
        const int32_t before = system.gameMoney();
        AddGameMoney(system, -price, -1);
        if (price > 0 && system.gameMoney() == before)
            return;
    } else {
        return;
    }
    const int32_t next = level + 1;
    worn->second.level = next;
    // Durability is set to the new level's full value, so an upgrade also repairs worn armour.
    worn->second.durability = row->GetTotalArmor(next);
    system.ArmorItemChange.Invoke();
    QuestManager::Counter(QuestType::UpgradeArmor);
    TrackingManager::ArmorUpgraded(worn->second, price, type);
    using DNAT = DNAItemPackageRewardType;
    const DNAVirtualCurrency currency =
        type == PriceType::PriceTypePay ? DNAVirtualCurrency::GOLD : DNAVirtualCurrency::GAME_CASH;
    // The old armour is listed as part of what was given up. Going from level 2 to 3 reports
    // Amor_Lvl3 as received, and the price together with Amor_Lvl2 as spent.
    DeltaDNATrackingMng::Transaction_BuySomethings(
        DNATransactionBuy::UPGRADE_ARMOR, system.userData.level, "",
        {{DNAPackageType::ITEM, "Amor_Lvl" + std::to_string(next), "Amor", 1}},
        {{DNAPackageType::VIRTUAL_CURRENCIES, DNAPackageReward::CurrencyName(currency),
          DNAPackageReward::RewardTypeName(DNAT::PREMIUM), price},
         {DNAPackageType::ITEM, "Amor_Lvl" + std::to_string(level), "Amor", 1}},
        -1);
}

int32_t GetCurArmorPriceUpgrade(const KSystem& system, PriceType& typePrice)
{
    // Set before any lookup, so each early return leaves Unknown with a price of 0, which
    // UpgradeCurrentArmorOK takes as no upgrade.
    typePrice = PriceType::Unknown;
    auto worn = system.userData.armor.find(system.userData.curArmor);
    const ConfigPlayerArmorRecord* row = ArmorRow(system.userData.curArmor);
    if (worn == system.userData.armor.end() || !row)
        return 0;
    const ConfigUpgradeArmorRecord* upgrade = row->GetConfig(worn->second.level);
    if (!upgrade)
        return 0;
    // Type 0 is cash and 1 is gold. Any other value cannot be bought, yet its price is still
    // returned, so callers must look at the type before using the number.
    if (upgrade->priceType == 0)
        typePrice = PriceType::PriceTypeGame;
    else if (upgrade->priceType == 1)
        typePrice = PriceType::PriceTypePay;
    else
        typePrice = PriceType::PriceCanNotBuy;
    return upgrade->price;
}

void RepairCurrentArmor(KSystem& system)
{
    auto worn = system.userData.armor.find(system.userData.curArmor);
    const ConfigPlayerArmorRecord* row = ArmorRow(system.userData.curArmor);
    if (worn == system.userData.armor.end() || !row)
        return;
    // Despite the method's name, the price is compared with cash and taken from cash.
    const int32_t price = row->GoldRepair(worn->second.durability, worn->second.level);
    if (system.gameMoney() < price) {
        // Known to exceed the balance, so nothing is taken; the call is made for the not-enough
        // dialog, which opens unless one is already showing.
        AddGameMoney(system, -price, -1);
        return;
    }
    KMessageBox* box = KMessageBox::instance();
    if (!box)
        return;
    // Armour at full durability gets a notice in place of the question.
    if (worn->second.durability < row->GetTotalArmor(worn->second.level)) {
        box->Show(
            KMessageType::Question, KUtil::GetString(kTextAskTitle), KUtil::GetString(kTextAskRepair),
            [&system, box] {
                RepairCurrentArmorOK(system);
                box->Hide();
            },
            [box] { box->Hide(); });
    } else {
        box->Show(
            KMessageType::Information, KUtil::GetString(kTextInfoTitle), KUtil::GetString(kTextNoRepairNeeded),
            [box] { box->Hide(); }, [box] { box->Hide(); });
    }
}

// Carries out the repair after the question. Balance and durability are checked again because
// either may have changed while the box was open; if so, it ends without a message.
void RepairCurrentArmorOK(KSystem& system)
{
    auto worn = system.userData.armor.find(system.userData.curArmor);
    const ConfigPlayerArmorRecord* row = ArmorRow(system.userData.curArmor);
    if (worn == system.userData.armor.end() || !row)
        return;
    const int32_t total = row->GetTotalArmor(worn->second.level);
    const int32_t price = row->GoldRepair(worn->second.durability, worn->second.level);
    if (system.gameMoney() < price || worn->second.durability >= total)
        return;
    AddGameMoney(system, -price, -1);
    // Kept before the refill, because the report needs the durability the armour had.
    const int32_t oldDurability = worn->second.durability;
    worn->second.durability = total;
    system.ArmorItemChange.Invoke();
    QuestManager::Counter(QuestType::RepairArmor);
    DailyQuestManager::Counter(static_cast<int>(DailyQuestType::RepairArmor), 1);
    TrackingManager::ArmorRepaired(oldDurability, worn->second, price, PriceType::PriceTypeGame);
    DeltaDNATrackingMng::Transaction_BuySomethings(
        DNATransactionBuy::REPAIR_ARMOR, system.userData.level, "",
        {{DNAPackageType::VIRTUAL_ITEM, "RepairedArmor",
          DNAPackageReward::RewardTypeName(DNAItemPackageRewardType::GRIND), 1}},
        {{DNAPackageType::VIRTUAL_CURRENCIES, DNAPackageReward::CurrencyName(DNAVirtualCurrency::GAME_CASH),
          DNAPackageReward::RewardTypeName(DNAItemPackageRewardType::PREMIUM), price}},
        -1);
}

// A result of 0 also stands for no armour worn or no table row, so it does not prove that the
// armour is intact.
int32_t GetCurArmorPriceRepair(const KSystem& system)
{
    auto worn = system.userData.armor.find(system.userData.curArmor);
    const ConfigPlayerArmorRecord* row = ArmorRow(system.userData.curArmor);
    if (worn == system.userData.armor.end() || !row)
        return 0;
    return row->GoldRepair(worn->second.durability, worn->second.level);
}

// Fades from white at full durability to red when worn out, and writes the points as text. With 50
// of 200 points the share is 0.25, green and blue become 63, and the text reads 50/200. Without
// armour the colour is white and the text empty.
engine::Color32 GetColorArmor(const KSystem& system, std::string& hpShow)
{
    hpShow.clear();
    auto worn = system.userData.armor.find(system.userData.curArmor);
    const ConfigPlayerArmorRecord* row = ArmorRow(system.userData.curArmor);
    if (worn == system.userData.armor.end() || !row)
        return {255, 255, 255, 255};
    const int32_t total = row->GetTotalArmor(worn->second.level);
    const int32_t durability = worn->second.durability;
    hpShow = std::to_string(durability) + "/" + std::to_string(total);
    // An armour row with no points at all reads as worn out rather than dividing by zero.
    float share = 0.0f;
    // Converted to float before dividing, as integer division would give 0 for anything below
    // full. The clamp covers a durability above the total, which can be stored if the table's
    // values were lowered.
    if (total > 0)
        share = std::clamp(static_cast<float>(durability) / static_cast<float>(total), 0.0f, 1.0f);
    const auto x = static_cast<uint8_t>(static_cast<int32_t>(share * 255.0f) & 0xFF);
    return {255, x, x, 255};
}

void SetSensitivity(KSystem& system, float valueSlider)
{
    // Maps the slider linearly onto the allowed range. With a range of 0.5 to 2.5, a slider at
    // 0.25 gives 1.0. The slider value is not clamped, so callers pass 0 to 1.
    system.userData.sensitivity = system.minSensitivity + (system.maxSensitivity - system.minSensitivity) * valueSlider;
}

// The inverse of SetSensitivity: in the same range a sensitivity of 1.0 gives back 0.25. The two
// limits must differ.
float GetValueSliderSen(const KSystem& system)
{
    return (system.userData.sensitivity - system.minSensitivity) / (system.maxSensitivity - system.minSensitivity);
}

// A fixed time for each zombie type. A type without a case, 9 among them, gets 0, so a new type
// needs its own case to have any time at all.
float TimePlayZombieAppear(int32_t type)
{
    switch (type) {
    case 0:
        return 1.0f;
    case 1:
    case 2:
        return 4.0f;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 12:
        return 3.5f;
    case 10:
    case 11:
        return 5.0f;
    default:
        return 0.0f;
    }
}
