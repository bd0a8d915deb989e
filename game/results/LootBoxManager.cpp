#include "game/results/LootBoxManager.h"

#include "engine/random/Random.h"
#include "game/data/ConfigLootBox.h"
#include "game/data/ConfigManager.h"

namespace {

constexpr int32_t kFallbackKind = 2;

} // namespace

int32_t LootBoxManager::DropLootBox()
{
    const ConfigLootBox* table = ConfigManager::instance().configLootBox.get();
    if (!table)
        return kFallbackKind;
    int32_t remainder = 100;
    for (int i = 0; i < table->count(); ++i) {
        const ConfigLootBoxRecord* row = table->GetRecordAt(i);
        if (!row)
            continue;
        // Once the rates have used up the hundred nothing is left to draw from.
        if (remainder <= 0)
            break;
        if (engine::Random::Range(0, remainder) < row->DropRate)
            return row->Type;
        remainder -= row->DropRate;
    }
    return kFallbackKind;
}
