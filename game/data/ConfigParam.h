#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "game/data/GConfigDataTable.h"

// One numeric parameter.
struct Param
{
    int32_t paramId = 0;
    std::string name; // a label
    float value = 0;
};

template <> struct RecordLayout<Param>
{
    using R = Param;
    static constexpr bool skipComments = true;
    static constexpr std::string_view name = "Param";
    static constexpr auto columns =
        std::make_tuple(Column("paramId", &R::paramId), Column("name", &R::name), Column("value", &R::value));
};
extern template class GConfigDataTable<Param>;

// A generic parameter table (the zombie-buff, first-boss and velocity slots; no file is bound
// to them).
class ConfigParam : public GConfigDataTable<Param>
{
public:
    ConfigParam() : GConfigDataTable("ConfigParam") {}

    // The value of a parameter; nothing when the id is absent.
    std::optional<float> GetValue(int paramId) const;

protected:
    void OnDataLoaded() override { RebuildIndexField("paramId"); }
};
