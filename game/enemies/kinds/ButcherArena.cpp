/*
 * Looks up the arena of the current world and passes zombies that touch the trigger collider on to
 * the Butcher. The two components share no state, and the trigger looks up both parties again on
 * each contact.
 */
#include "game/enemies/kinds/ButcherArena.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/enemies/kinds/ZombieBossButcher.h"

// Nothing is cached: each call searches the world again, and callers have to handle nullptr, which
// also comes back when no world is current.
ButcherPositionManager* ButcherPositionManager::instance()
{
    engine::World* world = engine::World::Current();
    return world ? world->FindObjectOfType<ButcherPositionManager>() : nullptr;
}

void ButcherColliderTrigger::OnContactEnter(engine::Collider& other)
{
    engine::GameObject* go = other.gameObject();
    if (!go || !go->CompareTag("Zombie"))
        return;
    ZombieBase* zombie = go->GetComponent<ZombieBase>();
    ZombieBossButcher* butcher = GetComponentInParent<ZombieBossButcher>();
    // The Butcher is a ZombieBase as well, so its own body can arrive here; the comparison keeps
    // it from being handed to itself.
    if (zombie && butcher && zombie != butcher)
        butcher->OnEnterZombie(zombie);
}

SP_REGISTER_COMPONENT(ButcherPositionManager, "ButcherPositionManager",
                      engine::Field("AppearPos", &ButcherPositionManager::AppearPos),
                      engine::Field("GunAttackPos", &ButcherPositionManager::GunAttackPos),
                      engine::Field("MovingCheckPoint", &ButcherPositionManager::MovingCheckPoint),
                      engine::Field("DrewBackDir", &ButcherPositionManager::DrewBackDir),
                      engine::Field("Target", &ButcherPositionManager::Target));
SP_REGISTER_COMPONENT(ButcherColliderTrigger, "ButcherColliderTrigger");
