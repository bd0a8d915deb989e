#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

// One effect or sound resource, by the game's effect number.
struct EffConfig
{
    uint16_t id = 0;
    std::string type; // "eff" or "sound"
    std::string path; // resource path
    std::string des;
    uint8_t num = 0; // copies of an effect the effect pool makes at start
};

template <> struct RecordLayout<EffConfig>
{
    using R = EffConfig;
    static constexpr auto columns =
        std::make_tuple(Column("id", &R::id), Column("type", &R::type), Column("path", &R::path),
                        Column("des", &R::des), Column("num", &R::num));
};
extern template class GConfigDataTable<EffConfig>;

class ConfigEff : public GConfigDataTable<EffConfig>
{
public:
    ConfigEff() : GConfigDataTable("ConfigEff") {}

    // The path of the effect number, "" when there is none.
    std::string GetPathByName(int32_t id) const;
    // The same path as the table holds it (valid until the table is cleared or reloaded).
    const std::string& PathById(int32_t id) const;
    std::vector<const EffConfig*> GetAllConfig() const;

protected:
    void OnDataLoaded() override;
};
