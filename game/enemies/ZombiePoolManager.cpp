#include "game/enemies/ZombiePoolManager.h"

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"

void ZombiePoolManager::ClearPool()
{
    for (engine::Ref<engine::GameObject>& zombie : pooled) {
        if (engine::GameObject* go = zombie.Get())
            engine::Component::Destroy(go);
    }
    pooled.clear();
}

ZombiePoolManager* ZombiePoolManager::FindInScene()
{
    engine::GameObject* system = engine::GameObject::Find("System");
    engine::Transform* child = system ? system->transform()->Find("ZombiePoolManager") : nullptr;
    return child ? child->gameObject()->GetComponent<ZombiePoolManager>() : nullptr;
}

SP_REGISTER_COMPONENT(ZombiePoolManager, "ZombiePoolManager");
