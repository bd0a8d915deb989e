#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include "engine/random/SystemRandom.h"
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

// A scene name to draw from (nothing fills the table).
struct OBRandomSceneConfig
{
    int32_t tt = 0;
    std::string name;
};

template <> struct RecordLayout<OBRandomSceneConfig>
{
    using R = OBRandomSceneConfig;
    static constexpr bool skipComments = true;
    static constexpr auto columns = std::make_tuple(Column("tt", &R::tt), Column("name", &R::name));
};
extern template class GConfigDataTable<OBRandomSceneConfig>;

class ConfigOBRandomScene : public GConfigDataTable<OBRandomSceneConfig>
{
public:
    ConfigOBRandomScene() : GConfigDataTable("ConfigOBRandomScene") {}

    // The name of a row drawn uniformly with the table's own generator; "" for an empty table.
    std::string GetRandomName()
    {
        if (records.empty())
            return {};
        return records[static_cast<size_t>(random_.Next(count()))].name;
    }

protected:
    void OnDataLoaded() override { RebuildIndexField("tt"); }

private:
    engine::SystemRandom random_;
};
