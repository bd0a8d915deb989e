#pragma once

#include "engine/time/DateTime.h"
#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// One skin on sale in the shop.
struct SkinForSaleRecord
{
    std::string picName;   // gun of the skin
    int32_t skinIndex = 0; // WeaponSkinRecord.index
    int32_t price = 0;
    int32_t pricesaleoff = 0; // reduced price
    std::string group;        // sale group "A", "C" or "E"
    std::string strtimestart; // sale window, "d/M/yyyy HH:mm"
    std::string strtimeend;
    std::string strtimeforavailable; // available from, same form

    // Not columns: the three texts parsed after loading (unset when empty or not in the form),
    // and the sale state the shop works out from the group and the dates (a
    // GunSkinManager::SkinSaleStatus value; 0 until worked out).
    std::optional<engine::DateTime> datestart;
    std::optional<engine::DateTime> dateend;
    std::optional<engine::DateTime> dateforavailable;
    int32_t status = 0;

    void ParseData();

    // "d/M/yyyy HH:mm" as a local date and time; nothing for any other text.
    static std::optional<engine::DateTime> ParseSaleDate(std::string_view text);
};

template <> struct RecordLayout<SkinForSaleRecord>
{
    using R = SkinForSaleRecord;
    static constexpr auto columns = std::make_tuple(
        Column("picName", &R::picName, ""), Column("skinIndex", &R::skinIndex), Column("price", &R::price),
        Column("pricesaleoff", &R::pricesaleoff), Column("group", &R::group, ""),
        Column("strtimestart", &R::strtimestart, ""), Column("strtimeend", &R::strtimeend, ""),
        Column("strtimeforavailable", &R::strtimeforavailable, ""));
};
extern template class GConfigDataTable<SkinForSaleRecord>;

class ConfigSkinForSale : public GConfigDataTable<SkinForSaleRecord>
{
public:
    ConfigSkinForSale() : GConfigDataTable("ConfigSkinForSale") {}

    const SkinForSaleRecord* GetRecordByPicName(std::string_view picName, int32_t skinIndex) const;
    std::vector<const SkinForSaleRecord*> GetRecordsByPicName(std::string_view picName) const;

protected:
    void OnDataLoaded() override;
};
