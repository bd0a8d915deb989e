#pragma once

#include <cstdint>
#include <string>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// A gacha box of the crossbow event's third form: its pictures, its free openings (by time and
// by zombie kills) and its prices.
struct ConfigForm3GachaBoxRecord
{
    int32_t BoxType = 0;
    std::string bannersprite;
    std::string boxsprite;
    std::string boxopensprite;
    int32_t freebytime = 0;        // minutes between free openings; 0 none
    int32_t freebykillzombies = 0; // kills for a free opening; 0 none
    int32_t pricegold = 0;
    int32_t pricetoken = 0;
    int32_t maxfree = 0;
    int32_t zombiestepbystep = 0;
    int32_t maxzombie = 0;
};

template <> struct RecordLayout<ConfigForm3GachaBoxRecord>
{
    using R = ConfigForm3GachaBoxRecord;
    static constexpr auto columns = std::make_tuple(
        Column("BoxType", &R::BoxType), Column("bannersprite", &R::bannersprite), Column("boxsprite", &R::boxsprite),
        Column("boxopensprite", &R::boxopensprite), Column("freebytime", &R::freebytime),
        Column("freebykillzombies", &R::freebykillzombies), Column("pricegold", &R::pricegold),
        Column("pricetoken", &R::pricetoken), Column("maxfree", &R::maxfree),
        Column("zombiestepbystep", &R::zombiestepbystep), Column("maxzombie", &R::maxzombie));
};
extern template class GConfigDataTable<ConfigForm3GachaBoxRecord>;

class ConfigForm3GachaBox : public GConfigDataTable<ConfigForm3GachaBoxRecord>
{
public:
    ConfigForm3GachaBox() : GConfigDataTable<ConfigForm3GachaBoxRecord>("ConfigForm3GachaBox") {}
    const ConfigForm3GachaBoxRecord* GetBoxByType(int32_t type) const;
};
