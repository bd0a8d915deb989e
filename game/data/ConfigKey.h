#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "game/data/GConfigDataTable.h"

// One key of the offer-wall service ("Config/TapjoyKey"): ids 1 to 4 are the Android app id, the
// Android secret key, the iOS app id and the iOS secret key. The shipped file holds no secret:
// the values of a build are its own settings, written into the build's copy of the file.
struct KeyParam
{
    uint8_t paramId = 0;
    std::string name; // a label
    std::string key;  // the value
};

template <> struct RecordLayout<KeyParam>
{
    using R = KeyParam;
    static constexpr bool skipComments = true;
    static constexpr std::string_view name = "KeyParam";
    static constexpr auto columns =
        std::make_tuple(Column("paramId", &R::paramId), Column("name", &R::name), Column("key", &R::key));
};
extern template class GConfigDataTable<KeyParam>;

class ConfigKey : public GConfigDataTable<KeyParam>
{
public:
    ConfigKey() : GConfigDataTable("ConfigKey") {}

    // The value of a key; nothing when the id is absent.
    std::optional<std::string> GetValue(int paramId) const;

protected:
    void OnDataLoaded() override { RebuildIndexField("paramId"); }
};
