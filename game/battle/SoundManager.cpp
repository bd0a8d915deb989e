#include "game/battle/SoundManager.h"

#include "game/data/ConfigEff.h"
#include "game/data/ConfigManager.h"

void SoundManager::InitAllResource()
{
    preloaded.clear();
    ConfigEff* table = ConfigManager::instance().configEff();
    if (!table)
        return;
    for (const EffConfig* row : table->GetAllConfig()) {
        if (row->type == "sound")
            preloaded.push_back(row->path);
    }
}
