/*
 * Finds the gold row of a skin by gun first, then by skin index.
 */
#include "game/data/ConfigWeaponSkinConvert.h"

const WeaponSkinConvertRecord* ConfigWeaponSkinConvert::GetSkinConvertRecord(std::string_view picName,
                                                                             int32_t index) const
{
    // An unknown picName gives an empty span, so the loop is skipped.
    for (const WeaponSkinConvertRecord* row : FindRecordsByIndex("picName", picName))
        if (row->index == index)
            return row;
    return nullptr;
}

template class GConfigDataTable<WeaponSkinConvertRecord>;
