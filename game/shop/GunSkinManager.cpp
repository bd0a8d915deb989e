#include "game/shop/GunSkinManager.h"

#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/shop/SkinData.h"

namespace {

const ItemConfig* GunRow(int32_t gunId)
{
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    return guns ? guns->GetConfigByID(gunId) : nullptr;
}

const SkinData* SkinOf(const ItemConfig& gun)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return nullptr;
    auto found = system->userData.gunSkinData.find(gun.picName);
    return found == system->userData.gunSkinData.end() ? nullptr : &found->second;
}

// The skin row the gun shows for the index (-1: the skin in use), or nothing for its own look.
const WeaponSkinRecord* ShownSkin(const ItemConfig& gun, int32_t skinIndex)
{
    const SkinData* data = SkinOf(gun);
    if (!data)
        return nullptr;
    if (skinIndex <= 0 && data->CurrentIndex <= 0)
        return nullptr;
    if (skinIndex == -1)
        skinIndex = data->CurrentIndex;
    const ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin();
    return skins ? skins->FindSkinRecord(gun.picName, skinIndex) : nullptr;
}

} // namespace

int32_t GunSkinManager::GetBuffStarLevel(int32_t gunId)
{
    const ItemConfig* gun = GunRow(gunId);
    const SkinData* data = gun ? SkinOf(*gun) : nullptr;
    if (!data || data->CurrentIndex <= 0)
        return 0;
    const ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin();
    const WeaponSkinRecord* skin = skins ? skins->FindSkinRecord(gun->picName, data->CurrentIndex) : nullptr;
    return skin ? skin->buffStarLevel : 0;
}

int32_t GunSkinManager::GetNameID(int32_t gunId, int32_t skinIndex)
{
    const ItemConfig* gun = GunRow(gunId);
    if (!gun)
        return 0;
    const WeaponSkinRecord* skin = ShownSkin(*gun, skinIndex);
    return skin ? skin->nameID : gun->idName;
}

std::string GunSkinManager::GetSpriteName(int32_t gunId, int32_t skinIndex)
{
    const ItemConfig* gun = GunRow(gunId);
    if (!gun)
        return {};
    const WeaponSkinRecord* skin = ShownSkin(*gun, skinIndex);
    return skin ? skin->picName + "_" + std::to_string(skin->index) : gun->picName;
}

bool GunSkinManager::CheckGunHaveSkin(int32_t gunId)
{
    const ItemConfig* gun = GunRow(gunId);
    const ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin();
    return gun && skins && !skins->GetSkinRecords(gun->picName).empty();
}
