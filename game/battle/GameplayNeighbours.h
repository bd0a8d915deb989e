#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/Hook.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

class ZombieBase;

// What the battle flow reaches of the zombies, the player, the battle HUD, the battle's
// presentation, the results and the services through hooks; each owner fills in its part when it
// starts. An empty hook does nothing, and a question to it is answered with the neutral value (no
// zombie, a living player, nothing to aim at).
struct GameplayNeighbours
{
    // --- Zombies (the pool, ZombieBase and the spawn areas' ZombiePlacement)
    struct PooledZombie
    {
        engine::Ref<engine::GameObject> trans;
        engine::Ref<ZombieBase> base;
    };
    // ZombiePoolManager.SpawnZombieType: the pool's instance of the model at ZOMBIE_HIDDEN_PLACE,
    // initialised with the id and the health factor; empty when the model's template is absent.
    Hook<std::function<PooledZombie(int32_t model, int32_t zombieId, float biasHealth)>> spawnZombieType{
        "spawnZombieType"};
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
    Hook<std::function<void(const engine::Ref<engine::GameObject>& zombie, const ZombieStart& start)>> startZombie{
        "startZombie"};
    // What the flow asks of one zombie instance.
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
    Hook<std::function<ZombieInfo(const engine::Ref<engine::GameObject>& zombie)>> zombieInfo{"zombieInfo"};
    Hook<std::function<void(const engine::Ref<engine::GameObject>& zombie, float factor)>> setSlowMotion{
        "setSlowMotion"};
    // The pool's list of spawned zombies.
    Hook<std::function<std::vector<engine::Ref<engine::GameObject>>()>> spawnedZombies{"spawnedZombies"};
    // ZombiePlacement of a spawn area: appearance type, yaw, long-range flag, and one of its
    // targets used least so far.
    struct Placement
    {
        int32_t appearanceType = 0;
        float zombieRotate = 0.0f;
        bool longRangeAttack = false;
        engine::Ref<engine::Transform> target;
    };
    Hook<std::function<Placement(engine::GameObject* area)>> placement{"placement"};

    // --- Player
    Hook<std::function<bool()>> isPlayerDead{"isPlayerDead"};
    Hook<std::function<void()>> cameraLose{"cameraLose"};

    // --- Battle HUD (MainUIEvent)
    Hook<std::function<void(float time, const std::string& text, int32_t size, const std::string& colour,
                            int32_t height)>>
        activeAlert{"activeAlert"};
    Hook<std::function<void()>> stopDetectPlane{"stopDetectPlane"};
    Hook<std::function<void()>> showBattleHud{"showBattleHud"};
    Hook<std::function<void()>> hideBattleHud{"hideBattleHud"};

    // --- Presentation (the cut scenes)
    Hook<std::function<void()>> startCutScene{"startCutScene"};

    // --- Results
    Hook<std::function<void()>> showResult{"showResult"};

    static GameplayNeighbours& instance()
    {
        static GameplayNeighbours hooks;
        return hooks;
    }
};
