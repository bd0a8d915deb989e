#pragma once

#include <cstdint>
#include <vector>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

struct ConfigTGFreeTimeData
{
    int32_t id = 0;
    int32_t timeToSpin = 0; // waiting time before a free spin
};

template <> struct RecordLayout<ConfigTGFreeTimeData>
{
    static constexpr auto columns = std::make_tuple(Column("id", &ConfigTGFreeTimeData::id),
                                                    Column("timeToSpin", &ConfigTGFreeTimeData::timeToSpin));
};
extern template class GConfigDataTable<ConfigTGFreeTimeData>;

class ConfigTimingGiftFreeTime : public GConfigDataTable<ConfigTGFreeTimeData>
{
public:
    ConfigTimingGiftFreeTime() : GConfigDataTable<ConfigTGFreeTimeData>("ConfigTimingGiftFreeTime") {}
    const ConfigTGFreeTimeData* GetConfigByID(int32_t id) const;
    const std::vector<ConfigTGFreeTimeData>& GetAllConfig() const { return records; }
    int32_t getCount() const { return count(); }
    // The waiting time at position min(index, count - 1); later spins wait as long as the last.
    // 0 for an empty table or a negative position.
    int32_t GetTimeToSpin(int32_t index) const;

protected:
    void OnDataLoaded() override;
};
