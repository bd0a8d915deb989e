#pragma once

#include <cstdint>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// Cash per head shot from a player level on.
struct ConfigMoneyHeadShotRecord
{
    uint8_t ID = 0;
    uint8_t fromRank = 0;
    uint8_t gold = 0;
};

template <> struct RecordLayout<ConfigMoneyHeadShotRecord>
{
    static constexpr auto columns = std::make_tuple(Column("ID", &ConfigMoneyHeadShotRecord::ID),
                                                    Column("fromRank", &ConfigMoneyHeadShotRecord::fromRank),
                                                    Column("gold", &ConfigMoneyHeadShotRecord::gold));
};
extern template class GConfigDataTable<ConfigMoneyHeadShotRecord>;

class ConfigMoneyHeadShot : public GConfigDataTable<ConfigMoneyHeadShotRecord>
{
public:
    ConfigMoneyHeadShot() : GConfigDataTable<ConfigMoneyHeadShotRecord>("ConfigMoneyHeadShot") {}
    // The head-shot cash of the highest step at or below the level; 1 when none.
    int32_t GetGoldAtCombo(int32_t rank) const;

protected:
    void OnDataLoaded() override;
};
