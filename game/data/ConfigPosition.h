#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

// One battle point of the world map and the battle scene it opens.
struct PositionConfig
{
    uint8_t idPosition = 0; // key (BattleConfig.idPosition)
    uint8_t Pos = 0;        // the map object named by this number
    std::string type;
    uint16_t idScene = 0;     // battle scene (a SceneID)
    uint16_t nameIDAtPos = 0; // text id of the place name
    std::string picAtPos;     // the map shows this sprite name + "0"
    std::string highlight;
    float highlightPosX = 0;
    float highlightPosY = 0;
};

template <> struct RecordLayout<PositionConfig>
{
    using R = PositionConfig;
    static constexpr auto columns = std::make_tuple(
        Column("idPosition", &R::idPosition), Column("Pos", &R::Pos), Column("type", &R::type, ""),
        Column("idScene", &R::idScene), Column("nameIDAtPos", &R::nameIDAtPos), Column("picAtPos", &R::picAtPos, ""),
        Column("highlight", &R::highlight, ""), Column("highlightPosX", &R::highlightPosX, 0.0f),
        Column("highlightPosY", &R::highlightPosY, 0.0f));
};
extern template class GConfigDataTable<PositionConfig>;

class ConfigPosition : public GConfigDataTable<PositionConfig>
{
public:
    ConfigPosition() : GConfigDataTable("ConfigPosition") {}

    const PositionConfig* GetConfigByID(int32_t idPosition) const
    {
        return FindRecordByIndex("idPosition", idPosition);
    }

protected:
    void OnDataLoaded() override { RebuildIndexField("idPosition"); }
};
