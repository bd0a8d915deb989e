/*
 * Keeps a barrier's hit points and the zombies it holds. A hit ends either in GetAttackEffect or
 * in Down, both virtual, so derived barriers supply the visible reaction while the release of the
 * zombies stays here.
 */
#include "game/battle/fx/ObstacleBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/enemies/ZombieBase.h"

SP_REGISTER_COMPONENT(ObstacleBase, "ObstacleBase", engine::Field("State", &ObstacleBase::State),
                      engine::Field("HP", &ObstacleBase::HP));

void ObstacleBase::AddToStuckList(const engine::Ref<ZombieBase>& zombie)
{
    // Null and duplicate entries are refused, so Down tells each held zombie once.
    if (zombie && std::find(zombiestucklist.begin(), zombiestucklist.end(), zombie) == zombiestucklist.end())
        zombiestucklist.push_back(zombie);
}

void ObstacleBase::RemoveFromStuckList(const engine::Ref<ZombieBase>& zombie)
{
    std::erase(zombiestucklist, zombie);
}

void ObstacleBase::AttackByZombie(int32_t damage)
{
    if (HP <= 0)
        return;
    HP -= damage;
    // With 10 points left, a hit of 15 leaves -5 and brings the barrier down; later hits then stop
    // at the check above.
    if (HP < 1)
        Down();
    else
        GetAttackEffect();
}

void ObstacleBase::Down()
{
    for (const engine::Ref<ZombieBase>& zombie : zombiestucklist) {
        if (ZombieBase* held = zombie.Get())
            held->ObstacleDown();
    }
    // The state changes after the loop, so IsDown still answers false while the zombies are being
    // told.
    State = ObstacleState::Down;
}

void ObstacleBase::InitLayer()
{
    gameObject()->tag("fence");
}
