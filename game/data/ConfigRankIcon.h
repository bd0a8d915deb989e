#pragma once

#include <cstdint>
#include <string>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

struct RankIconConfig
{
    uint8_t ID = 0; // the level
    std::string back1;
    std::string back2;
    std::string icon1;
    std::string icon2;
    std::string icon3;
    std::string icon4;
    std::string icon5;
    uint8_t obIndexNeo = 0;
    float adjustY = 0;
};

template <> struct RecordLayout<RankIconConfig>
{
    static constexpr auto columns = std::make_tuple(
        Column("ID", &RankIconConfig::ID), Column("back1", &RankIconConfig::back1),
        Column("back2", &RankIconConfig::back2), Column("icon1", &RankIconConfig::icon1),
        Column("icon2", &RankIconConfig::icon2), Column("icon3", &RankIconConfig::icon3),
        Column("icon4", &RankIconConfig::icon4), Column("icon5", &RankIconConfig::icon5),
        Column("obIndexNeo", &RankIconConfig::obIndexNeo, 0), Column("adjustY", &RankIconConfig::adjustY, 0.0f));
};
extern template class GConfigDataTable<RankIconConfig>;

class ConfigRankIcon : public GConfigDataTable<RankIconConfig>
{
public:
    ConfigRankIcon() : GConfigDataTable<RankIconConfig>("ConfigRankIcon") {}

    // The icon of a level; a level without a row (above the table) shows the top icon, the
    // row whose ID is the row count. Levels are 32-bit: ranks go past 255.
    const RankIconConfig* GetConfigByLevel(int32_t id) const;

protected:
    void OnDataLoaded() override;
};
