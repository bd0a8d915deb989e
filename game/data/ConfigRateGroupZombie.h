/*
 * Defines how a mode's zombies are shared out by strength, and the lookup by mode.
 * GetRateGroupZombie searches the modeId index, which OnDataLoaded has to build first.
 */
#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

// Shares of weak, normal and strong zombies of a mode (no file fills it).
struct RateGroupZombie
{
    int32_t modeId = 0;
    std::string modeName;
    // The three shares are plain integers kept as loaded; this class does not scale them.
    int32_t weakZombie = 0;
    int32_t normalZombie = 0;
    int32_t strongZombie = 0;
};

template <> struct RecordLayout<RateGroupZombie>
{
    using R = RateGroupZombie;
    static constexpr auto columns = std::make_tuple(
        Column("modeId", &R::modeId), Column("modeName", &R::modeName), Column("weakZombie", &R::weakZombie),
        Column("normalZombie", &R::normalZombie), Column("strongZombie", &R::strongZombie));
};
extern template class GConfigDataTable<RateGroupZombie>;

class ConfigRateGroupZombie : public GConfigDataTable<RateGroupZombie>
{
public:
    ConfigRateGroupZombie() : GConfigDataTable("ConfigRateGroupZombie") {}

    const RateGroupZombie* GetRateGroupZombie(int32_t mode) const { return FindRecordByIndex("modeId", mode); }

protected:
    // Indexes by the numeric modeId, not by modeName, because callers ask with the mode's number.
    void OnDataLoaded() override { RebuildIndexField("modeId"); }
};
