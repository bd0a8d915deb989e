/*
 * Looks up a row by paramId and returns a copy of its key text, which may be empty for a row that
 * exists.
 */
#include "game/data/ConfigKey.h"

std::optional<std::string> ConfigKey::GetValue(int paramId) const
{
    if (const KeyParam* row = FindRecordByIndex("paramId", paramId))
        return row->key;
    return std::nullopt;
}

template class GConfigDataTable<KeyParam>;
