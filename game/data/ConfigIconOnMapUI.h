#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// One icon of the world map.
struct IconOnMapUIConfig
{
    uint8_t iconID = 0;
    std::string funcAction; // what tapping it does ("Shop", "TimingGift", "AR", ...)
    std::string type;       // "E", "M", "H" for mission icons
    std::string iconName;   // sprite
};

template <> struct RecordLayout<IconOnMapUIConfig>
{
    using R = IconOnMapUIConfig;
    static constexpr auto columns = std::make_tuple(Column("iconID", &R::iconID), Column("funcAction", &R::funcAction),
                                                    Column("type", &R::type), Column("iconName", &R::iconName));
};
extern template class GConfigDataTable<IconOnMapUIConfig>;

class ConfigIconOnMapUI : public GConfigDataTable<IconOnMapUIConfig>
{
public:
    ConfigIconOnMapUI() : GConfigDataTable("ConfigPointOnMap") {}

    const IconOnMapUIConfig* GetConfigByID(int32_t iconId) const { return FindRecordByIndex("iconID", iconId); }
    int32_t GetRandomIDEasy() const { return GetRandomID("E"); }
    int32_t GetRandomIDMedium() const { return GetRandomID("M"); }
    int32_t GetRandomIDHard() const { return GetRandomID("H"); }
    // The iconID of the first row of that type, 0 when none (the choice is not random).
    int32_t GetRandomID(std::string_view type) const
    {
        for (const IconOnMapUIConfig& row : records)
            if (row.type == type)
                return row.iconID;
        return 0;
    }

protected:
    void OnDataLoaded() override { RebuildIndexField("iconID"); }
};
