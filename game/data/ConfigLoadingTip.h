#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "game/data/GConfigDataTable.h"

// One loading-screen tip.
struct ConfigLoadingTipRecord
{
    uint8_t ID = 0;      // number of the tip panel, counted from 1
    uint8_t Percent = 0; // weight of the tip once every tip has been shown
    uint8_t GunId = 0;   // the gun the tip is about (gun-trial battles)
};

template <> struct RecordLayout<ConfigLoadingTipRecord>
{
    using R = ConfigLoadingTipRecord;
    static constexpr std::string_view name = "ConfigLoadingTipRecord";
    static constexpr auto columns =
        std::make_tuple(Column("ID", &R::ID), Column("Percent", &R::Percent), Column("GunId", &R::GunId));
};
extern template class GConfigDataTable<ConfigLoadingTipRecord>;

// The kind of battle a scene is loaded for, as far as the tips care.
enum class LoadingTipBattle
{
    Normal,
    GunTrial,
    AR,
};

// The loading tips ("Config/ConfigLoadingTip"). Each tip is shown once, in file order, before any
// repeats (tip 16 is kept for AR battles); after that tips are drawn by weight.
class ConfigLoadingTip : public GConfigDataTable<ConfigLoadingTipRecord>
{
public:
    // The AR battles' tip: the 16th row of the file, whatever its id.
    static constexpr int kArTipPosition = 15;
    static constexpr int kArTipId = 16;

    ConfigLoadingTip() : GConfigDataTable("ConfigLoadingTip") {}

    const ConfigLoadingTipRecord* GetConfigLoadingTipByID(int id) const { return FindRecordByIndex("ID", id); }

    // The tip for the scene being loaded. `draw` is a whole number from 0 to 99 drawn by the
    // caller (engine random); `suggestGun` is the suggested gun of the current gun-trial battle.
    // Nothing: show no tip.
    const ConfigLoadingTipRecord* GetRecord(LoadingTipBattle battle, int draw, int suggestGun = 0);
    // The first tip about `suggestGun`, else the first row.
    const ConfigLoadingTipRecord* GetRecordForGunTrial(int suggestGun) const;

    int32_t sumPercent = 0;    // sum of every Percent, computed when loaded
    std::vector<uint8_t> view; // ids shown since the table was loaded

protected:
    void OnDataLoaded() override;
};
