#pragma once

#include <cstdint>
#include <string>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// One kind of loot box. The reward cells are ";"-separated numbers, parsed into the fields
// below when the table loads (and then emptied).
struct ConfigLootBoxRecord
{
    uint8_t Type = 0;
    int32_t DropRate = 0;         // chance in percent that a dropped box is of this kind
    uint16_t TimeOpen = 0;        // minutes before it opens by itself
    uint16_t SkipMinsPerGold = 0; // minutes one gold skips
    std::string RewardCash;       // min;max
    std::string RewardGold;       // min;max
    std::string RewardBoost;      // chance;min;max
    std::string RewardConsumable; // chance;min;max
    std::string RewardSkinPart;   // kinds;min;max
    int32_t MinCash = 0;
    int32_t MaxCash = 0;
    int32_t MinGold = 0;
    int32_t MaxGold = 0;
    int32_t RateBoost = 0;
    int32_t MinBoost = 0;
    int32_t MaxBoost = 0;
    int32_t RateConsumable = 0;
    int32_t MinConsumable = 0;
    int32_t MaxConsumable = 0;
    int32_t NumofTypeSkinPart = 0;
    int32_t MinNumofSkinPart = 0;
    int32_t MaxNumofSkinPart = 0;

    // Parses the non-empty reward cells; false (and the rest left as text) at the first cell
    // with too few parts or a part that is no whole number.
    bool ParseData();
    void PrintDebug() const;
};

template <> struct RecordLayout<ConfigLootBoxRecord>
{
    using R = ConfigLootBoxRecord;
    static constexpr auto columns =
        std::make_tuple(Column("Type", &R::Type), Column("DropRate", &R::DropRate), Column("TimeOpen", &R::TimeOpen),
                        Column("SkipMinsPerGold", &R::SkipMinsPerGold), Column("RewardCash", &R::RewardCash),
                        Column("RewardGold", &R::RewardGold), Column("RewardBoost", &R::RewardBoost),
                        Column("RewardConsumable", &R::RewardConsumable), Column("RewardSkinPart", &R::RewardSkinPart));
};
extern template class GConfigDataTable<ConfigLootBoxRecord>;

class ConfigLootBox : public GConfigDataTable<ConfigLootBoxRecord>
{
public:
    ConfigLootBox() : GConfigDataTable<ConfigLootBoxRecord>("ConfigLootBox") {}
    const ConfigLootBoxRecord* GetConfigById(uint8_t boxid) const;

protected:
    void OnDataLoaded() override;
};
