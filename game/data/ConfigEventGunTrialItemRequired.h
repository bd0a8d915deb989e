/*
 * Holds the ranks of the gun-trial event with the tokens each one needs. A single rank is found
 * through the "RandId" index that OnDataLoaded builds, and the whole list is readable in row
 * order. Both ways expose the table's own storage, so results must be fetched again after a
 * reload.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// A rank of the gun-trial (crossbow) event and the tokens that reach it.
struct ConfigEventGunTrialItemRequiredRecord
{
    uint16_t RandId = 0;
    std::string RandName;
    int32_t ItemRequired = 0;
};

template <> struct RecordLayout<ConfigEventGunTrialItemRequiredRecord>
{
    using R = ConfigEventGunTrialItemRequiredRecord;
    static constexpr auto columns = std::make_tuple(Column("RandId", &R::RandId), Column("RandName", &R::RandName),
                                                    Column("ItemRequired", &R::ItemRequired));
};
extern template class GConfigDataTable<ConfigEventGunTrialItemRequiredRecord>;

class ConfigEventGunTrialItemRequired : public GConfigDataTable<ConfigEventGunTrialItemRequiredRecord>
{
public:
    ConfigEventGunTrialItemRequired()
        : GConfigDataTable<ConfigEventGunTrialItemRequiredRecord>("ConfigEventGunTrialItemRequired")
    {}
    // Takes the RandId value, not a position: if the first row has RandId 5, it is found with 5,
    // not 0.
    const ConfigEventGunTrialItemRequiredRecord* GetRecordByIndex(int32_t randId) const
    {
        return FindRecordByIndex("RandId", randId);
    }
    const std::vector<ConfigEventGunTrialItemRequiredRecord>& GetListRank() const { return records; }

protected:
    void OnDataLoaded() override;
};
