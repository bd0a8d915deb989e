#include "game/battle/EffectPoolManager.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/data/ConfigEff.h"
#include "game/data/ConfigManager.h"

void EffectPoolManager::InitAllResource()
{
    preloaded.clear();
    ConfigEff* table = ConfigManager::instance().configEff();
    if (!table)
        return;
    for (const EffConfig* row : table->GetAllConfig()) {
        if (row->type != "eff")
            continue;
        for (int i = 0; i < row->num; ++i)
            preloaded.push_back(row->path);
    }
}

void EffectPoolManager::DeSpawnEff(engine::Transform* transform)
{
    engine::SpawnPool* effects = pool.Get();
    if (!effects || !transform)
        return;
    engine::GameObject* go = transform->gameObject();
    if (effects->IsSpawned(go)) {
        effects->Despawn(go);
        return;
    }
    engine::Log::Warning("DeSpawnEff: {} does not come from the effect pool", go->name());
    engine::Component::DestroyImmediate(go);
}

void EffectPoolManager::DeSpawnAllArrow()
{
    for (engine::Ref<engine::GameObject>& arrow : arrows) {
        if (engine::GameObject* go = arrow.Get())
            DeSpawnEff(go->transform());
    }
    arrows.clear();
}
