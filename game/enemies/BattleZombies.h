#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

class ZombieBase;

// What the battle flow asks of the zombies: the running pool (ZombiePoolManager), a zombie
// (ZombieBase) and a spawn area (ZombiePlacement). Without a pool nothing is spawned; a question
// about an object that is no zombie is answered with the neutral value.
namespace battlezombies {

struct PooledZombie
{
    engine::Ref<engine::GameObject> trans;
    engine::Ref<ZombieBase> base;
};
// ZombiePoolManager.SpawnZombieType: the pool's instance of the model at ZOMBIE_HIDDEN_PLACE,
// initialised with the id and the health factor; empty when the model's template is absent.
PooledZombie Spawn(int32_t model, int32_t zombieId, float biasHealth);

// How a pooled zombie is started: the battle has chosen where and how, the zombie does it.
struct ZombieStart
{
    int32_t model = 0;
    engine::Vector3 position;
    int32_t appearanceType = 0;
    float yaw = 0.0f;
    engine::Ref<engine::Transform> waypoint;
    bool useWaypoint = false; // walking zombies of the first group
    bool useAction = false;   // the action text is given to the zombie
    bool useRoute = false;    // crawlers and bats take route spawnPoint instead of a place
    bool walking = false;     // sets attackAfterAppear and the AR bonus flag
    bool attackAfterAppear = false;
    int32_t route = 0;
    float originalSpeed = 0.0f;
    std::string action;
    std::string highlightColor;
    int32_t baseScore = 0;
    bool isBonus = false;
    int32_t appearSoundModel = 0; // 0: the appear sound of no model
    bool radar = false;           // a radar blip follows the zombie
    float slowMotion = -1.0f;     // at or above 0: the zombie starts slowed to this factor
};
void Start(const engine::Ref<engine::GameObject>& zombie, const ZombieStart& start);

// What the flow reads of one zombie instance.
struct ZombieInfo
{
    bool exists = false;
    bool initialized = false;
    bool dead = false;
    bool hasHead = false;
    bool behindWall = false;
    bool isBoss = false;         // ZombieBase.IsBoss (with ZombieQueen and ZombieGiantSnake)
    bool isBossForKills = false; // the Rocky, troll, butcher and chief classes
    bool startedAction = false;
    bool activeInScene = false;
    int32_t model = 0;
    int32_t state = 0; // ZombieStateManager.currentState
    int32_t headHP = 0;
    engine::Vector3 headPoint;
    engine::Vector3 rootPosition;
    // Thrown stones or poison flasks of a boss that may be aimed at, active in the scene.
    std::vector<engine::Ref<engine::GameObject>> projectiles;
};
ZombieInfo Info(const engine::Ref<engine::GameObject>& zombie);

void SetSlowMotion(const engine::Ref<engine::GameObject>& zombie, float factor);
// The pool's list of spawned zombies.
std::vector<engine::Ref<engine::GameObject>> Spawned();

// ZombiePlacement of a spawn area: appearance type, yaw, long-range flag, and one of its targets
// used least so far.
struct Placement
{
    int32_t appearanceType = 0;
    float zombieRotate = 0.0f;
    bool longRangeAttack = false;
    engine::Ref<engine::Transform> target;
};
Placement PlacementOf(engine::GameObject* area);

} // namespace battlezombies
