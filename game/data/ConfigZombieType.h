/*
 * Describes a table of hit points and damage keyed by zombie model number. Loading rows builds the
 * zombieType index, and GetZombieType answers from it.
 */
#pragma once

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

// Hit points and damage of a zombie model (no file fills it).
struct ZombieType
{
    int32_t zombieType = 0;
    std::string name;
    int32_t totalHP = 0;
    int32_t headHP = 0;
    int32_t bodyHP = 0;
    int32_t lArmHP = 0;
    int32_t rArmHP = 0;
    int32_t lLegHP = 0;
    int32_t rLegHP = 0;
    int32_t damage = 0;
    int32_t attackSpeed = 0;
};

template <> struct RecordLayout<ZombieType>
{
    using R = ZombieType;
    // With true, Load hands the reader a list for the comment lines it skips, so that PlaceOf can
    // still work out a row's line in the file.
    static constexpr bool skipComments = true;
    static constexpr auto columns =
        std::make_tuple(Column("zombieType", &R::zombieType), Column("name", &R::name), Column("totalHP", &R::totalHP),
                        Column("headHP", &R::headHP), Column("bodyHP", &R::bodyHP), Column("lArmHP", &R::lArmHP),
                        Column("rArmHP", &R::rArmHP), Column("lLegHP", &R::lLegHP), Column("rLegHP", &R::rLegHP),
                        Column("damage", &R::damage), Column("attackSpeed", &R::attackSpeed));
};
extern template class GConfigDataTable<ZombieType>;

class ConfigZombieType : public GConfigDataTable<ZombieType>
{
public:
    ConfigZombieType() : GConfigDataTable("ConfigZombieType") {}

    // Null for an unknown type. An empty table has no index, so there the look-up logs a message
    // and also gives null.
    const ZombieType* GetZombieType(int32_t type) const { return FindRecordByIndex("zombieType", type); }

protected:
    void OnDataLoaded() override { RebuildIndexField("zombieType"); }
};
