#pragma once

#include <cstdint>
#include <string>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// One piggy-bank level: the gold it gathers per step, its cap, and when its popup shows.
struct ConfigPiggyBankRecord
{
    int32_t PigLevel = 0;
    int32_t GoldPerStep = 0;
    int32_t GoldMax = 0;
    std::string ShowingSteps;        // "|"-separated steps (up to 9) at which the popup shows
    int32_t ShowingStepDistance = 0; // from step 10 on: every this many steps; 0 never, -1 always
    int32_t ShowingDayDistance = 0;
    int32_t PurchaseID = 0;
    float Price = 0;

    bool CanShowPiggyBankPopup(int32_t step) const;
};

template <> struct RecordLayout<ConfigPiggyBankRecord>
{
    using R = ConfigPiggyBankRecord;
    static constexpr auto columns = std::make_tuple(
        Column("PigLevel", &R::PigLevel), Column("GoldPerStep", &R::GoldPerStep), Column("GoldMax", &R::GoldMax),
        Column("ShowingSteps", &R::ShowingSteps), Column("ShowingStepDistance", &R::ShowingStepDistance),
        Column("ShowingDayDistance", &R::ShowingDayDistance), Column("PurchaseID", &R::PurchaseID),
        Column("Price", &R::Price));
};
extern template class GConfigDataTable<ConfigPiggyBankRecord>;

class ConfigPiggyBankInfo : public GConfigDataTable<ConfigPiggyBankRecord>
{
public:
    ConfigPiggyBankInfo() : GConfigDataTable<ConfigPiggyBankRecord>("ConfigPiggyBankInfo") {}
    // The row of the level; a level without a row gets the last row; nothing for an empty table.
    const ConfigPiggyBankRecord* GetPiggyBankInfoByLevel(int32_t pigLevel) const;

protected:
    void OnDataLoaded() override;
};
