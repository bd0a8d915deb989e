#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// What an already-owned gun, skin or glove reward is worth instead.
struct ConvertConsumableRecord
{
    std::string picName;
    int32_t skinIndex = 0; // 0: the gun or glove itself
    int32_t type = 0;      // 0 pays cash, 1 gold
    int32_t cashPrice = 0;
    int32_t goldPrice = 0;

    // One red debug line of the row (a developer aid; defined with the pack contents).
    void PrintDebug() const;
};

template <> struct RecordLayout<ConvertConsumableRecord>
{
    static constexpr auto columns = std::make_tuple(
        Column("picName", &ConvertConsumableRecord::picName), Column("skinIndex", &ConvertConsumableRecord::skinIndex),
        Column("type", &ConvertConsumableRecord::type), Column("cashPrice", &ConvertConsumableRecord::cashPrice),
        Column("goldPrice", &ConvertConsumableRecord::goldPrice));
};
extern template class GConfigDataTable<ConvertConsumableRecord>;

class ConfigConvertToConsumableItem : public GConfigDataTable<ConvertConsumableRecord>
{
public:
    ConfigConvertToConsumableItem() : GConfigDataTable<ConvertConsumableRecord>("ConfigConvertToConsumableItem") {}
    const ConvertConsumableRecord* GetRecordByPicName(std::string_view picname, int32_t skinindex) const;
    std::vector<const ConvertConsumableRecord*> GetRecordsByPicName(std::string_view picname) const;

protected:
    void OnDataLoaded() override;
};
