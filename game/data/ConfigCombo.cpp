/*
 * Finds the step a combo count reaches by scanning from the last row back, so the rows have to be
 * in rising order of `from`.
 */
#include "game/data/ConfigCombo.h"

void ConfigCombo::OnDataLoaded()
{
    for (ConfigComboRecord& row : records)
        row.eSound = row.sound;
    RebuildIndexField("ID");
}

std::optional<ConfigComboRecord> ConfigCombo::GetGoldAtCombo(uint8_t combo) const
{
    // With steps from 2, 5 and 10, a combo of 7 passes over 10 and stops at 5.
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        if (it->from <= combo)
            return *it;
    }
    return std::nullopt;
}

template class GConfigDataTable<ConfigComboRecord>;
