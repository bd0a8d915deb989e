#include "game/core/AutoDestroyObj.h"

#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPool.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/core/DestroyThisTimed.h"

SP_REGISTER_COMPONENT(AutoDestroyObj, "AutoDestroyObj", engine::Field("time", &AutoDestroyObj::time));

void AutoDestroyObj::OnEnabled()
{
    // A copy the effect pool hands out again counts its time afresh.
    elapsedTime = 0.0f;
}

void AutoDestroyObj::FrameUpdate()
{
    elapsedTime += engine::Time::deltaTime();
    if (elapsedTime < time)
        return;
    // A copy the effect pool handed out goes back to it; anything else is destroyed.
    engine::SpawnPool* pool = engine::PoolManager::Get(DestroyThisTimed::kEffectPoolName);
    if (pool && pool->IsSpawned(gameObject()))
        pool->Despawn(gameObject());
    else
        Destroy(gameObject());
}
