/*
 * Removes its object by one of two routes chosen by outControl. OnEnabled hands the delay to the
 * pool or to Destroy and is then done, while FrameUpdate polls the clock and ends in DeSpawn or
 * Destroy. An owner that sets outControl must also set timeDestroy before the first frame, since
 * its starting 0 has long passed.
 */
#include "game/core/DestroyThisTimed.h"

#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPool.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/KUtil.h"

SP_REGISTER_COMPONENT(DestroyThisTimed, "DestroyThisTimed",
                      engine::Field("destroyTime", &DestroyThisTimed::destroyTime),
                      engine::Field("outControl", &DestroyThisTimed::outControl));

void DestroyThisTimed::OnEnabled()
{
    if (outControl)
        return;
    engine::SpawnPool* pool = engine::PoolManager::Get(kEffectPoolName);
    // An object the pool did not spawn cannot go back to it: it is destroyed instead, so that it
    // never stays on screen for good.
    if (pool && pool->IsSpawned(gameObject()))
        pool->Despawn(gameObject(), destroyTime);
    else
        Destroy(gameObject(), destroyTime);
}

void DestroyThisTimed::FrameUpdate()
{
    if (!outControl)
        return;
    // At least one whole millisecond must have gone by: with timeDestroy at 5000 the object stays
    // at 5000 and goes at 5001.
    if (KUtil::GetNumberOfMiliSecondsFromMilestone() - timeDestroy < 1)
        return;
    if (engine::PoolManager::Has(kEffectPoolName))
        DeSpawn();
    else
        Destroy(gameObject());
}

void DestroyThisTimed::DeSpawn()
{
    engine::SpawnPool* pool = engine::PoolManager::Get(kEffectPoolName);
    if (pool && pool->IsSpawned(gameObject())) {
        transform()->SetParent(pool->transform(), true);
        pool->Despawn(gameObject());
    } else {
        Destroy(gameObject());
    }
}
