/*
 * Describes in-battle goals and finds them by `ID`. Rows store the goal type and the failure
 * condition as plain numbers, and the two enums give their meanings. The index is built when
 * loading ends, so GetConfigByID depends on a completed load.
 */
#pragma once

#include <cstdint>

#include "game/data/GConfigDataTable.h"
#include "game/data/RecordLayout.h"

// Starts at 1, so a row's default `challengetype` of 0 matches no goal type.
enum class ChallengeType : uint8_t
{
    ClearTheMap = 1,
    Survive = 2,
    KillZombieByType = 3,
    KillAnyZombie = 4,
    FindAndKill = 5,
    Protect = 6,
    KillZombieAsMostAsPossible = 7,
};

enum class ChallengeFailedCondtion : int32_t
{
    // Equal to the default of `failedcondition`, so an untouched row has no failure condition.
    None = 0,
    ZombieEscape = 1,
    TimeExpired = 2,
};

// One in-battle goal (of a challenge, or the goal a battle row names).
struct ConfigChallengeMissionRecord
{
    int32_t ID = 0;
    uint8_t challengetype = 0; // a ChallengeType
    int32_t count = 0;         // zombies or seconds
    uint16_t zombie = 0;
    int32_t victimenameid = 0;
    int32_t failedcondition = 0; // a ChallengeFailedCondtion
    int32_t failedconditionparam = 0;
};

template <> struct RecordLayout<ConfigChallengeMissionRecord>
{
    using R = ConfigChallengeMissionRecord;
    static constexpr auto columns = std::make_tuple(
        Column("ID", &R::ID), Column("challengetype", &R::challengetype), Column("count", &R::count),
        Column("zombie", &R::zombie), Column("victimenameid", &R::victimenameid),
        Column("failedcondition", &R::failedcondition), Column("failedconditionparam", &R::failedconditionparam));
};
// The matching instantiation is in the .cpp; without it, users of the table would not link.
extern template class GConfigDataTable<ConfigChallengeMissionRecord>;

class ConfigChallengeMission : public GConfigDataTable<ConfigChallengeMissionRecord>
{
public:
    ConfigChallengeMission() : GConfigDataTable<ConfigChallengeMissionRecord>("ConfigChallengeMission") {}
    const ConfigChallengeMissionRecord* GetConfigByID(int32_t id) const { return FindRecordByIndex("ID", id); }

protected:
    void OnDataLoaded() override;
};
