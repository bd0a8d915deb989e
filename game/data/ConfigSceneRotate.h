/*
 * Holds the view limits per scene and finds them by scene number, through an index that is rebuilt
 * on loading.
 */
#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

// View limits of a scene (no reader).
struct ConfigSceneRotateRecord
{
    // Unsigned 16 bits, so scene numbers run from 0 to 65535, though the lookup takes an int32_t.
    uint16_t IDScene = 0;
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
    float PlayerY = 0;
};

template <> struct RecordLayout<ConfigSceneRotateRecord>
{
    using R = ConfigSceneRotateRecord;
    static constexpr auto columns =
        std::make_tuple(Column("IDScene", &R::IDScene), Column("minX", &R::minX), Column("maxX", &R::maxX),
                        Column("minY", &R::minY), Column("maxY", &R::maxY), Column("PlayerY", &R::PlayerY));
};
extern template class GConfigDataTable<ConfigSceneRotateRecord>;

class ConfigSceneRotate : public GConfigDataTable<ConfigSceneRotateRecord>
{
public:
    ConfigSceneRotate() : GConfigDataTable("ConfigSceneRotate") {}

    const ConfigSceneRotateRecord* GetConfigSceneRotateRecordByIDScene(int32_t scene) const
    {
        // The field name must be the one OnDataLoaded passes to RebuildIndexField; change both
        // together.
        return FindRecordByIndex("IDScene", scene);
    }

protected:
    void OnDataLoaded() override { RebuildIndexField("IDScene"); }
};
