/*
 * Finds a set's health factor by a scan in which the first matching row wins; an unknown set is
 * logged and gets the neutral factor 1.
 */
#include "game/data/ConfigMissionARBiasHealth.h"

#include "game/core/CDebug.h"

#include <fmt/format.h>

float ConfigMissionARBiasHealth::GetBiasHealhByMissionId(int32_t mission) const
{
    for (const ConfigMissionARBiasHealthRecord& row : records)
        if (row.Mission == mission)
            return row.BiasHealth;
    CDebug::LogError(fmt::format("Error: can not find bias health for endless mission {{{}}}", mission));
    return 1.0f;
}

template class GConfigDataTable<ConfigMissionARBiasHealthRecord>;
