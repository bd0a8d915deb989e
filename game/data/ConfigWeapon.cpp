/*
 * Answers look-ups on the gun tables for two row types, ItemConfig and ItemConfigSniper, through
 * one template. OnDataLoaded fills two maps, by id and by picture name, with pointers into the
 * loaded rows; look-ups by id or name go through those maps, while the other queries walk the rows
 * in table order. Returned pointers are borrowed and hold only while the table's rows stay in
 * place. Both next-gun searches rest on FirstUnlockingAt, which matches one exact rank.
 */
#include "game/data/ConfigWeapon.h"

#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/data/ConfigWeaponSniper.h"

#include <algorithm>

// The skin is looked up by picName, not by idItem. Without a skin table or a matching skin row the
// plain maxCLIP stands: 30 with a clipSizeExt of 5 gives 35, and an unknown skin gives 30.
uint16_t ItemConfig::clipSize(int32_t currentSkinIndex) const
{
    if (currentSkinIndex >= 1) {
        if (const ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin()) {
            if (const WeaponSkinRecord* skin = skins->FindSkinRecord(picName, currentSkinIndex))
                return static_cast<uint16_t>(maxCLIP + skin->clipSizeExt);
        }
    }
    return maxCLIP;
}

template <class Row> void ConfigWeaponTable<Row>::OnDataLoaded()
{
    byId_.clear();
    byPicName_.clear();
    // The first row of a key wins, as an index look-up answers it.
    for (const Row& row : this->records) {
        byId_.try_emplace(row.idItem, &row);
        byPicName_.try_emplace(row.picName, &row);
    }
}

template <class Row> const Row* ConfigWeaponTable<Row>::GetConfigByID(int32_t idItem) const
{
    auto it = byId_.find(idItem);
    return it == byId_.end() ? nullptr : it->second;
}

template <class Row> const Row* ConfigWeaponTable<Row>::GetConfigByName(std::string_view picName) const
{
    // TextHash and std::equal_to<> are transparent, so the search takes the string_view as it is
    // and builds no temporary string.
    auto it = byPicName_.find(picName);
    return it == byPicName_.end() ? nullptr : it->second;
}

template <class Row> std::vector<const Row*> ConfigWeaponTable<Row>::GetAllConfig() const
{
    std::vector<const Row*> rows;
    rows.reserve(this->records.size());
    for (const Row& row : this->records)
        rows.push_back(&row);
    return rows;
}

template <class Row> std::vector<const Row*> ConfigWeaponTable<Row>::GetAllConfigDefault() const
{
    std::vector<const Row*> rows;
    for (const Row& row : this->records)
        if (row.isDefault != 0)
            rows.push_back(&row);
    return rows;
}

template <class Row> int32_t ConfigWeaponTable<Row>::GetMaxLevelUnlock() const
{
    int32_t best = 0;
    for (const Row& row : this->records)
        best = std::max<int32_t>(best, row.levelUnlock);
    return best;
}

template <class Row> int32_t ConfigWeaponTable<Row>::GetLevelUnlockByID(int32_t idItem) const
{
    const Row* row = GetConfigByID(idItem);
    return row ? static_cast<int32_t>(row->levelUnlock) : -1;
}

template <class Row> const std::string* ConfigWeaponTable<Row>::GetPicNameFromID(int32_t idItem) const
{
    const Row* row = GetConfigByID(idItem);
    return row ? &row->picName : nullptr;
}

template <class Row> const Row* ConfigWeaponTable<Row>::FirstUnlockingAt(int32_t rank) const
{
    for (const Row& row : this->records)
        if (static_cast<int32_t>(row.levelUnlock) == rank)
            return &row;
    return nullptr;
}

template <class Row> std::string ConfigWeaponTable<Row>::GetNextNameGunpicGunUnlock(int32_t rank, int32_t& idGun) const
{
    idGun = 0;
    if (rank <= 0 || this->records.empty())
        return {};
    // Only an exact rank + 1 counts: with guns at ranks 3 and 6, rank 5 gives the gun of 6, but
    // rank 3 gives the empty name and id 0.
    const Row* row = FirstUnlockingAt(rank + 1);
    if (!row)
        return {};
    idGun = row->idItem;
    return row->picName;
}

template <class Row>
std::string ConfigWeaponTable<Row>::GetNextNameGunpicGunRecommend(int32_t rank, int32_t& idGun) const
{
    idGun = 0;
    const int32_t maxUnlock = GetMaxLevelUnlock();
    // Climb one rank at a time up to the highest unlock rank m; from m on, ask for m itself (the
    // gun of the highest unlock rank). A row unlocks at m, so the walk always ends.
    for (;;) {
        // Tested on each pass, not just on entry, because the step down to maxUnlock - 1 below can
        // bring rank under 1.
        if (rank < 1 || this->records.empty())
            return {};
        // With unlock ranks 2, 5 and 9, rank 5 climbs to 8 and finds the gun of 9; rank 12 misses
        // 13, drops to 8 and finds that same gun.
        if (const Row* row = FirstUnlockingAt(rank + 1)) {
            idGun = row->idItem;
            return row->picName;
        }
        if (rank < maxUnlock)
            ++rank;
        else if (rank != maxUnlock - 1)
            rank = maxUnlock - 1;
        else
            return {};
    }
}

// The template's members are defined in this source file, so a further row type needs its own line
// here to link.
template class ConfigWeaponTable<ItemConfig>;
template class ConfigWeaponTable<ItemConfigSniper>;

// Instantiating the derived template does not explicitly instantiate its base, hence these
// separate lines.
template class GConfigDataTable<ItemConfig>;
template class GConfigDataTable<ItemConfigSniper>;
