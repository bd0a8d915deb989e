/*
 * Composes a text key for each row from its three look fields, then indexes the table by that key.
 */
#include "game/data/ConfigInfoZB.h"

#include <fmt/format.h>

void ConfigInfoZB::OnDataLoaded()
{
    // The keys must exist before the index is built from them. Type 3 with hat 1 and shield 0
    // gives "310".
    for (InfoZBConfig& row : records)
        row.keyFind = fmt::format("{}{}{}", row.TypeZombie, row.HaveHat, row.HaveShield);
    RebuildIndexField("keyFind", &InfoZBConfig::keyFind);
}

template class GConfigDataTable<InfoZBConfig>;
