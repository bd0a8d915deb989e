#pragma once

#include "engine/time/DateTime.h"
#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"
#include "game/shop/GunSkinManager.h"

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

    // Not columns: the three texts parsed after loading (unset when empty or not in the form,
    // which the sale rules read as the earliest date), and the sale state last worked out from
    // the group and the dates. Rows are shared, so the state changes in place.
    std::optional<engine::DateTime> datestart;
    std::optional<engine::DateTime> dateend;
    std::optional<engine::DateTime> dateforavailable;
    mutable GunSkinManager::SkinSaleStatus status = GunSkinManager::SkinSaleStatus::NA;

    void ParseData();
    // Works the sale state out again at the local date and time `now` and stores it:
    //   None        the skin table has no such skin of the gun
    //   UserOwned   the player's pieces make the skin usable
    //   group "A"   Available, or WaitingForAvailable before the available-from date (when set)
    //   group "C"   Comingsoon
    //   group "E"   NextEvent before the event's start, InEvent until its end, then as group "A"
    //               (an unset available-from date being the earliest date: Available)
    // Any other group keeps the stored state.
    void InitStatus(engine::DateTime now) const;
    // The same at the server clock's now, as a local date and time (the device's clock offline).
    void InitStatus() const;
    // The stored state (worked out on first read), except that a skin the player can use now
    // reads UserOwned whatever was stored.
    GunSkinManager::SkinSaleStatus SellStatus() const;
    // The time until the moment the state waits for: the available-from date, the event's start
    // or its end; zero for the other states. A moment passed (negative span) works the state out
    // again; the negative span is still returned.
    engine::TimeSpan GetRemainTime() const;
    // The server clock's now as a local date and time.
    static engine::DateTime Now();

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
