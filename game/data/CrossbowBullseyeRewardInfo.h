#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// The bullseye rewards of one ring colour: reward groups separated by "&", alternatives within
// a group by "|"; Rate and Amount have the same shape as Type. Reward types: "MONEY", "GOLD",
// "GRENADE", "AIDKID", "PIECE", "ARROW". The draw over them belongs to the target battles.
struct CrossbowBullseyeRewardInfoRecord
{
    int32_t ColorId = 0;
    std::string Color;
    std::string Type;
    std::string Rate;
    std::string Amount;
};

template <> struct RecordLayout<CrossbowBullseyeRewardInfoRecord>
{
    using R = CrossbowBullseyeRewardInfoRecord;
    static constexpr auto columns =
        std::make_tuple(Column("ColorId", &R::ColorId), Column("Color", &R::Color), Column("Type", &R::Type),
                        Column("Rate", &R::Rate), Column("Amount", &R::Amount));
};
extern template class GConfigDataTable<CrossbowBullseyeRewardInfoRecord>;

// One reward drawn from a ring's row: its type text ("MONEY", "GOLD", "GRENADE", "AIDKID",
// "PIECE", "ARROW") and amount.
struct CrossbowBullseyeRewardInfoRecordLite
{
    std::string Type;
    int32_t Amount = 0;
};

class CrossbowBullseyeRewardInfo : public GConfigDataTable<CrossbowBullseyeRewardInfoRecord>
{
public:
    CrossbowBullseyeRewardInfo() : GConfigDataTable<CrossbowBullseyeRewardInfoRecord>("CrossbowBullseyeRewardInfo") {}
    const CrossbowBullseyeRewardInfoRecord* GetRecordsById(int32_t colorId) const;
    // Draws the rewards of a ring: each "&" group gives one reward, a group of "|" alternatives
    // one of them by its chance in percent; rewards of one type are merged. Empty when no row has
    // the colour or its three columns do not match in shape.
    std::vector<CrossbowBullseyeRewardInfoRecordLite> GetItemsById(int32_t colorId) const;

protected:
    void OnDataLoaded() override;
};
