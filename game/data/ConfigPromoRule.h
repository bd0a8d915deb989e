/*
 * Defines the starter-offer rules and their lookup by promoID. RecordLayout ties the column names
 * to the record's fields, OnDataLoaded indexes the rows, and GetConfigByPromoID searches that
 * index, so loading has to come before a lookup.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// One starter-offer rule: which player (strongest gun, level) gets the offer, and what follows.
struct ConfigPromoRuleRecord
{
    // Key of the index; a byte, so ids run from 0 to 255.
    uint8_t promoID = 0;
    std::string gunPicMin; // ";"-separated gun pictures
    std::string gunPicMax;
    int32_t rankMin = 0;
    int32_t rankMax = 0;
    // Signed and wider than promoID, so -1 cannot be mistaken for a real id.
    int32_t nextID_Bought = 0;  // -1 none
    int32_t nextID_Ignored = 0; // -1 none
};

template <> struct RecordLayout<ConfigPromoRuleRecord>
{
    using R = ConfigPromoRuleRecord;
    static constexpr auto columns = std::make_tuple(
        Column("promoID", &R::promoID), Column("gunPicMin", &R::gunPicMin), Column("gunPicMax", &R::gunPicMax),
        Column("rankMin", &R::rankMin), Column("rankMax", &R::rankMax), Column("nextID_Bought", &R::nextID_Bought),
        Column("nextID_Ignored", &R::nextID_Ignored));
};
extern template class GConfigDataTable<ConfigPromoRuleRecord>;

class ConfigPromoRule : public GConfigDataTable<ConfigPromoRuleRecord>
{
public:
    ConfigPromoRule() : GConfigDataTable<ConfigPromoRuleRecord>("ConfigPromoRule") {}
    const ConfigPromoRuleRecord* GetConfigByPromoID(int32_t promoID) const;

protected:
    void OnDataLoaded() override;
};
