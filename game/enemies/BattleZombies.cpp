/*
 * Lets the battle handle zombies through plain structs and object references instead of the enemy
 * classes. Spawn takes one from the pool at a hidden place, Start configures it and sends it into
 * action, and Info, Spawned and PlacementOf copy out state for the caller. A missing pool, object
 * or component gives an empty or default result, or no action.
 */
#include "game/enemies/BattleZombies.h"

#include "game/battle/Gameplay.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/enemies/ZombiePlacement.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/enemies/ZombieWalk.h"
#include "game/enemies/kinds/KindLinks.h"
#include "game/enemies/kinds/ZombieBoss1.h"
#include "game/enemies/kinds/ZombieBossButcher.h"

namespace battlezombies {

namespace {

ZombieBase* ZombieOn(const engine::Ref<engine::GameObject>& go)
{
    return go ? go->GetComponent<ZombieBase>() : nullptr;
}

} // namespace

// Returns an empty PooledZombie when there is no pool or the pool supplies nothing, so check trans
// before use. The model number is cast unchecked and must be a ZombieModel value.
PooledZombie Spawn(int32_t model, int32_t zombieId, float biasHealth)
{
    PooledZombie pooled;
    ZombiePoolManager* pool = ZombiePoolManager::Current();
    if (!pool)
        return pooled;
    if (engine::Transform* t = pool->SpawnZombieType(static_cast<ZombieModel>(model), zombieId,
                                                     Gameplay::ZOMBIE_HIDDEN_PLACE, true, biasHealth)) {
        pooled.trans = t->gameObject();
        pooled.base = t->gameObject()->GetComponent<ZombieBase>();
    }
    return pooled;
}

void Start(const engine::Ref<engine::GameObject>& go, const ZombieStart& start)
{
    ZombieBase* z = ZombieOn(go);
    if (!z)
        return;
    // Only walking zombies take a waypoint; for other kinds useWaypoint has no effect.
    if (auto* walker = dynamic_cast<ZombieWalkingBase*>(z)) {
        if (start.useWaypoint)
            walker->SetWayPoint(start.waypoint.Get());
    }
    if (start.useRoute)
        SetZombieRoute(*z, start.route);
    // When walking is false the zombie keeps whatever attackAfterAppear it already had.
    if (start.walking)
        z->attackAfterAppear = start.attackAfterAppear;
    z->SetOriginalSpeed(start.originalSpeed);
    if (start.useAction)
        z->SetAction(start.action);
    z->SetHighlightColor(start.highlightColor);
    z->SetBaseScore(start.baseScore);
    z->SetARBonus(start.isBonus);
    // Called once route, speed, action and scores are in place, so the appearance starts with this
    // spawn's settings and not those left from an earlier use.
    z->StartAction(static_cast<AppearanceType>(start.appearanceType), start.position, start.yaw);
    // A negative factor means leave the speed alone; 0 is a real value and is applied.
    if (start.slowMotion >= 0.0f)
        z->SetSlowMotion(start.slowMotion);
}

ZombieInfo Info(const engine::Ref<engine::GameObject>& go)
{
    ZombieInfo info;
    ZombieBase* z = ZombieOn(go);
    if (!z)
        return info;
    info.exists = true;
    info.initialized = z->IsInitialized();
    info.dead = z->isDead();
    info.hasHead = z->curHeadHP > 0;
    // The Sailor is no boss class of the achievements, but its death ends its battle as a boss's does.
    info.isBoss = z->IsBoss() || z->ZOMBIE_TYPE() == ZombieModel::Queen || z->ZOMBIE_TYPE() == ZombieModel::GiantSnake ||
                  z->ZOMBIE_TYPE() == ZombieModel::Sailor;
    // A separate list from isBoss: a Queen, for example, sets isBoss but not this flag.
    info.isBossForKills = z->ZOMBIE_TYPE() == ZombieModel::Rocky || z->ZOMBIE_TYPE() == ZombieModel::Troll ||
                          z->ZOMBIE_TYPE() == ZombieModel::Butcher || z->ZOMBIE_TYPE() == ZombieModel::Chief;
    info.startedAction = z->isStartedAction;
    info.activeInScene = go->activeInHierarchy();
    info.model = static_cast<int32_t>(z->ZOMBIE_TYPE());
    info.state = z->stateManager() ? static_cast<int32_t>(z->stateManager()->currentState) : 0;
    info.headHP = z->curHeadHP;
    // Without a head part, the point falls back to the zombie's root position.
    info.headPoint = z->headPart ? z->headPart->transform()->position() : z->transform()->position();
    info.rootPosition = z->transform()->position();
    // What a boss throws, which the auto-aim may take for its target.
    if (const auto* rocky = dynamic_cast<const ZombieBoss1*>(z))
        info.projectiles = rocky->stones;
    else if (const auto* butcher = dynamic_cast<const ZombieBossButcher*>(z))
        info.projectiles = butcher->goPoisons;
    return info;
}

// Passes any factor on, negative ones too, unlike Start, which skips those.
void SetSlowMotion(const engine::Ref<engine::GameObject>& go, float factor)
{
    if (ZombieBase* z = ZombieOn(go))
        z->SetSlowMotion(factor);
}

// Builds a new list, so the caller can go through it while the pool's own list changes. Empty
// references are left out.
std::vector<engine::Ref<engine::GameObject>> Spawned()
{
    std::vector<engine::Ref<engine::GameObject>> list;
    if (ZombiePoolManager* pool = ZombiePoolManager::Current()) {
        for (const engine::Ref<ZombieBase>& z : pool->zombiesSpawned) {
            if (z)
                list.push_back(z->gameObject());
        }
    }
    return list;
}

// A null area and an area without a ZombiePlacement both give the default Placement.
Placement PlacementOf(engine::GameObject* area)
{
    Placement out;
    ZombiePlacement* placement = area ? area->GetComponent<ZombiePlacement>() : nullptr;
    if (!placement)
        return out;
    out.appearanceType = static_cast<int32_t>(placement->appearanceType);
    out.zombieRotate = placement->zombieRotate;
    out.longRangeAttack = placement->longRangeAttack;
    out.target = placement->GetTargetShouldBeGo();
    return out;
}

} // namespace battlezombies
