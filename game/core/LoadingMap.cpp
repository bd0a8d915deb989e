/*
 * Clears up what a battle left behind and returns to the map. LoadingManager calls FrameUpdate
 * with one step a frame: the pools are emptied first, then the animation data is unloaded and the
 * sniper bullet handed back, all before the map scene is loaded at 50. The game state changes at
 * 99, and numbers without a case are empty frames.
 */
#include "game/core/LoadingMap.h"

#include "engine/core/Transform.h"
#include "engine/pool/SpawnPool.h"
#include "engine/scene/SceneLoader.h"
#include "game/battle/EffectPoolManager.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingManager.h"
#include "game/enemies/AnimationLoader.h"
#include "game/enemies/ZombiePoolManager.h"

namespace {

// Despawns what the pool has handed out but keeps the pool; an empty holder or one without a
// SpawnPool is skipped.
void EmptyPool(const engine::Ref<engine::GameObject>& holder)
{
    if (engine::GameObject* go = holder.Get()) {
        if (engine::SpawnPool* pool = go->GetComponent<engine::SpawnPool>())
            pool->DespawnAll();
    }
}

// The bullet-cam projectile of the last battle loses its camera and goes back to the effects.
void ReturnSniperBullet(KSystem& system)
{
    engine::GameObject* bullet = system.sniperBullet.Get();
    // The camera child marks a bullet still to be returned; without one the function leaves the
    // bullet alone.
    engine::Transform* camera = bullet ? bullet->transform()->Find("Camera") : nullptr;
    if (!camera)
        return;
    // Destroyed at once, so the camera is gone before the bullet goes back for reuse.
    engine::Component::DestroyImmediate(camera->gameObject());
    if (engine::SpawnPool* pool = EffectPoolManager::pool.Get())
        bullet->transform()->SetParent(pool->transform(), true);
    EffectPoolManager::DeSpawnEff(bullet->transform());
}

} // namespace

void MapLoading::FrameUpdate(int step)
{
    currentStep(step);
    KSystem* system = KSystem::instance();
    AnimationLoader* anim = system ? system->animLoader.get() : nullptr;
    switch (step) {
    case 1:
        manager->SetCaption("Zombie Pool clear");
        EffectPoolManager::DeSpawnAllArrow();
        if (system) {
            // The pool is looked up only while KSystem holds none. The cast below then skips a
            // component of another type.
            if (!system->zombilePool)
                system->zombilePool = ZombiePoolManager::FindInScene();
            if (auto* pool = dynamic_cast<ZombiePoolManager*>(system->zombilePool.Get()))
                pool->ClearPool();
        }
        break;
    case 2:
        manager->SetCaption("Mesh Pool clear");
        if (system) {
            EmptyPool(system->meshPool);
            system->CallEnterGameTrigger(); // does nothing unless it is due
        }
        break;
    case 3:
        manager->SetCaption("Explorer Pool clear");
        if (system)
            EmptyPool(system->explorerPool);
        break;
    case 4:
        manager->SetCaption("Game Save");
        break; // the save ran when the loader was made
    // Transitions go first, then states at 30 and animations at 40, the reverse of the boot order.
    case 20:
        manager->SetCaption("AnimLoader UnLoadTransitions");
        if (anim)
            anim->UnLoadAllTransitions();
        break;
    case 21:
        if (system)
            ReturnSniperBullet(*system);
        break;
    case 30:
        manager->SetCaption("AnimLoader UnLoadStates");
        if (anim)
            anim->UnLoadAllStates();
        break;
    case 40:
        manager->SetCaption("AnimLoader UnLoadAnimation");
        if (anim)
            anim->UnLoadAllAnimation();
        break;
    case 50:
        manager->SetCaption("Load Map");
        if (engine::SceneLoader* loader = engine::SceneLoader::Current())
            loader->LoadScene(static_cast<int>(SceneID::Map));
        break;
    case 99:
        manager->SetCaption("SwitchState Map");
        if (system)
            system->SwitchState(GameState::GAME_STATE_MAP);
        // Setting the caption twice in one step leaves it empty when the loading ends.
        manager->SetCaption("");
        break;
    default:
        break;
    }
}
