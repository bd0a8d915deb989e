#pragma once

#include <cstdint>
#include <string>

class KSystem;
struct ItemConfig;
struct UpgradeWeaponRecord;
enum class PriceType : int32_t;
namespace engine {
struct Color32;
}

// Guns, ammunition and armour (game/profile/KSystemGuns.cpp).
// The level row of the gun a battle of the current mission kind uses in that slot; null when
// there is none. May create the sniper gun's spare bullets.
const UpgradeWeaponRecord* GetCurEquipedGun(KSystem& system, int32_t indexEquip);
const UpgradeWeaponRecord* GetCurEquipedGunBattle(const KSystem& system, int32_t indexEquip);
// The gun of the two equipped slots that hits harder, as the battle counts its damage; the first
// slot's on a tie, 0 when neither slot holds an owned gun.
int32_t StrongerEquippedGun(const KSystem& system);
const UpgradeWeaponRecord* GetCurEquipedGunTrial(const KSystem& system, int32_t indexEquip, int32_t gunId);
const UpgradeWeaponRecord* GetOwnedGunConfigById(const KSystem& system, int32_t gunid);
const UpgradeWeaponRecord* GetDefaultGun(const KSystem& system);
// The owned level of a gun, the starting level when not owned.
int32_t OwnedGunLevel(const KSystem& system, int32_t gunId);
void EquipedItems(KSystem& system, int32_t indexEquip, int32_t curItemID);
void SwitchItemsEquiped(KSystem& system);
void InventoryUpdate(KSystem& system, int32_t itemID, int32_t level);
// Whether the gun is on sale now; a sale found over ends (idGunSale 0, one idGunSaleChange).
bool IsGunSale(KSystem& system, int32_t id);
bool IsItemUnlockWithCash(const KSystem& system, const ItemConfig* itemcf);
// Bullets in the clip after a reload from the gun's spare bullets.
int32_t ReloadAmmo(KSystem& system, int32_t currentBullet, int32_t clipSize, int32_t idGun);
void AddBulletGun(KSystem& system, int32_t idGun, int32_t bulletAdd);
int32_t GetCurBulletGun(const KSystem& system, int32_t idGun);
bool CheckCanBuySomeBullet(const KSystem& system, int32_t idItem);
void BuySomeBullet(KSystem& system, int32_t idItem);
// The first armour, at rank 5, once.
void AddArmor(KSystem& system);
void UpgradeCurrentArmor(KSystem& system);
// Pays, and only once paid upgrades the worn armour.
void UpgradeCurrentArmorOK(KSystem& system);
// Price of the next upgrade; Unknown without a worn armour, PriceCanNotBuy for a price kind
// that cannot be paid.
int32_t GetCurArmorPriceUpgrade(const KSystem& system, PriceType& typePrice);
void RepairCurrentArmor(KSystem& system);
void RepairCurrentArmorOK(KSystem& system);
int32_t GetCurArmorPriceRepair(const KSystem& system);
// The worn armour's durability as a colour (white full, red empty) and "durability/total".
engine::Color32 GetColorArmor(const KSystem& system, std::string& hpShow);
void SetSensitivity(KSystem& system, float valueSlider);
float GetValueSliderSen(const KSystem& system);
// Seconds the spawner waits after a zombie of that appearance kind.
float TimePlayZombieAppear(int32_t type);
