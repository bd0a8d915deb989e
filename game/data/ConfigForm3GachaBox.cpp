/*
 * Finds a gacha box by scanning in file order; the first row of a type wins.
 */
#include "game/data/ConfigForm3GachaBox.h"

const ConfigForm3GachaBoxRecord* ConfigForm3GachaBox::GetBoxByType(int32_t type) const
{
    for (const ConfigForm3GachaBoxRecord& row : records) {
        if (row.BoxType == type)
            return &row;
    }
    return nullptr;
}

template class GConfigDataTable<ConfigForm3GachaBoxRecord>;
