#pragma once

#include <cstdint>
#include <map>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// A route of the flying lucky gift: its speed and how often it sends a gift.
struct ConfigGiftRouteRecord
{
    int32_t index = 0;
    float speed = 0;
    float alphaSpeed = 0;
    float timeSpawn = 0;
    float alphaTimeSpawn = 0;
};

template <> struct RecordLayout<ConfigGiftRouteRecord>
{
    static constexpr auto columns =
        std::make_tuple(Column("index", &ConfigGiftRouteRecord::index), Column("speed", &ConfigGiftRouteRecord::speed),
                        Column("alphaSpeed", &ConfigGiftRouteRecord::alphaSpeed),
                        Column("timeSpawn", &ConfigGiftRouteRecord::timeSpawn),
                        Column("alphaTimeSpawn", &ConfigGiftRouteRecord::alphaTimeSpawn));
};
extern template class GConfigDataTable<ConfigGiftRouteRecord>;

class ConfigGiftRoute : public GConfigDataTable<ConfigGiftRouteRecord>
{
public:
    ConfigGiftRoute() : GConfigDataTable<ConfigGiftRouteRecord>("ConfigGiftRoute") {}
    // Routes by number (a later row of the same number wins); empty when the table has none.
    std::map<int32_t, const ConfigGiftRouteRecord*> GetDicRecord() const;

protected:
    void OnDataLoaded() override;
};
