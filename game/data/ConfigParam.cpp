/*
 * Looks a parameter up by id, keeping a stored 0 distinct from a missing id.
 */
#include "game/data/ConfigParam.h"

std::optional<float> ConfigParam::GetValue(int paramId) const
{
    if (const Param* row = FindRecordByIndex("paramId", paramId))
        return row->value;
    return std::nullopt;
}

template class GConfigDataTable<Param>;
