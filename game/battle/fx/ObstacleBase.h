#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ZombieBase;

// A barrier between the zombies and the player (door, fence, prison door, roll-up shutter). A
// walking zombie that touches one (tagged "fence") stops, joins its stuck list and attacks it;
// when its hit points are gone it gives way and every zombie it held walks on.
class ObstacleBase : public engine::Component
{
public:
    enum class ObstacleState : int32_t
    {
        Normal = 0,
        Down = 1,
    };

    ObstacleState State = ObstacleState::Normal;
    int32_t HP = 100;
    std::vector<engine::Ref<ZombieBase>> zombiestucklist;

    // Shows that a hit landed.
    virtual void GetAttackEffect() {}
    // Gives way: every held zombie is told, in the order they came; the list is kept.
    virtual void Down();

    void AddToStuckList(const engine::Ref<ZombieBase>& zombie);
    void RemoveFromStuckList(const engine::Ref<ZombieBase>& zombie);
    // At the hit frame of a zombie's attack on this barrier.
    void AttackByZombie(int32_t damage);
    // Tags the barrier's object "fence", where zombies look for barriers.
    void InitLayer();

    // Whether what holds a zombie back is a barrier that has given way.
    static bool IsDown(const engine::Component& obstacle)
    {
        const auto* barrier = dynamic_cast<const ObstacleBase*>(&obstacle);
        return barrier && barrier->State == ObstacleState::Down;
    }
};
