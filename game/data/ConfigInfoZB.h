#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// The info text of one zombie look (type, hat, shield).
struct InfoZBConfig
{
    uint8_t TypeZombie = 0;
    uint8_t HaveHat = 0;
    uint8_t HaveShield = 0;
    int16_t IdString = 0; // text id of the info label
    std::string des;

    // Not a column: TypeZombie, HaveHat and HaveShield in decimal, written one after the other.
    std::string keyFind;
};

template <> struct RecordLayout<InfoZBConfig>
{
    using R = InfoZBConfig;
    static constexpr auto columns = std::make_tuple(
        Column("TypeZombie", &R::TypeZombie), Column("HaveHat", &R::HaveHat, 0),
        Column("HaveShield", &R::HaveShield, 0), Column("IdString", &R::IdString), Column("des", &R::des));
};
extern template class GConfigDataTable<InfoZBConfig>;

class ConfigInfoZB : public GConfigDataTable<InfoZBConfig>
{
public:
    ConfigInfoZB() : GConfigDataTable("ConfigInfoZB") {}

    const InfoZBConfig* GetConfigByKeyFind(std::string_view key) const { return FindRecordByIndex("keyFind", key); }

protected:
    void OnDataLoaded() override;
};
