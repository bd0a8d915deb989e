/*
 * Offers two routes to a gun's skins: a nested map from picName to index, and the base table's
 * picName index. The map leaves out rows with index 0 or below and keeps the last of a repeated
 * pair, whereas GetSkinRecord scans the gun's rows for the first match and accepts any index.
 */
#include "game/data/ConfigWeaponSkin.h"

void ConfigWeaponSkin::OnDataLoaded()
{
    skinsByGun_.clear();
    for (const WeaponSkinRecord& row : records) {
        if (row.index > 0)
            skinsByGun_[row.picName][row.index] = &row;
    }
    RebuildIndexField("picName");
}

const ConfigWeaponSkin::SkinMap& ConfigWeaponSkin::GetSkinRecords(std::string_view picName) const
{
    // A shared empty map lets the method return a reference even for a gun without skins.
    static const SkinMap none;
    auto it = skinsByGun_.find(picName);
    return it == skinsByGun_.end() ? none : it->second;
}

const WeaponSkinRecord* ConfigWeaponSkin::FindSkinRecord(std::string_view picName, int32_t index) const
{
    auto gun = skinsByGun_.find(picName);
    if (gun == skinsByGun_.end())
        return nullptr;
    auto skin = gun->second.find(index);
    return skin == gun->second.end() ? nullptr : skin->second;
}

const WeaponSkinRecord* ConfigWeaponSkin::GetSkinRecord(std::string_view picName, int32_t index) const
{
    for (const WeaponSkinRecord* row : FindRecordsByIndex("picName", picName))
        if (row->index == index)
            return row;
    return nullptr;
}

int32_t ConfigWeaponSkin::GetSkinNameResourceId(std::string_view picName, int32_t index) const
{
    const WeaponSkinRecord* row = GetSkinRecord(picName, index);
    return row ? row->nameID : -1;
}

template class GConfigDataTable<WeaponSkinRecord>;
