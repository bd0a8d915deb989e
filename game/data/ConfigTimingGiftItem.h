/*
 * Describes the prizes of the spin wheels and the table that holds them. Prizes of all wheels
 * share one list: idItem finds a single prize through the index rebuilt on load, while spinPanelID
 * only groups them and is matched by a scan.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// One prize of a spin wheel, with its chances in percent for free and gold spins.
struct ConfigTGItemData
{
    // The index key. Being 8 bits wide, it can tell at most 256 prizes apart across all wheels.
    uint8_t idItem = 0;
    uint8_t spinPanelID = 0; // the wheel
    std::string iconName;
    int32_t amount = 0;
    uint8_t colorID = 0;
    std::string giftType; // "AddGameMoney", "AddPayMoney", ... "AddBoostNeverRepair"
    int16_t giftTypeId = 0;
    float freeSpinRate0 = 0;
    float freeSpinRate1 = 0;
    float goldSpinRate0 = 0;
    float goldSpinRate1 = 0;
};

template <> struct RecordLayout<ConfigTGItemData>
{
    using R = ConfigTGItemData;
    // Each column text is tied to a member by pointer, so a member can be renamed without changing
    // the column's name.
    static constexpr auto columns =
        std::make_tuple(Column("idItem", &R::idItem), Column("spinPanelID", &R::spinPanelID),
                        Column("iconName", &R::iconName), Column("amount", &R::amount), Column("colorID", &R::colorID),
                        Column("giftType", &R::giftType), Column("giftTypeId", &R::giftTypeId),
                        Column("freeSpinRate0", &R::freeSpinRate0), Column("freeSpinRate1", &R::freeSpinRate1),
                        Column("goldSpinRate0", &R::goldSpinRate0), Column("goldSpinRate1", &R::goldSpinRate1));
};
extern template class GConfigDataTable<ConfigTGItemData>;

class ConfigTimingGiftItem : public GConfigDataTable<ConfigTGItemData>
{
public:
    ConfigTimingGiftItem() : GConfigDataTable<ConfigTGItemData>("ConfigTimingGiftItem") {}
    const ConfigTGItemData* GetConfigByID(int32_t idItem) const;
    const std::vector<ConfigTGItemData>& GetAllConfig() const { return records; }
    // Builds a new vector on each call; its pointers lead into this table's rows and must not
    // outlive them.
    std::vector<const ConfigTGItemData*> GetAllItemOfSpin(int32_t spinPanelID) const;

protected:
    void OnDataLoaded() override;
};
