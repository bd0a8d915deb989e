#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ZombieBase;

// One entry of a wave: which zombie of the battle lists, where it comes out, and (spawn scheme 2)
// when, in seconds from the start of the wave's spawning.
struct WaveZombie
{
    int32_t index = 0;
    int32_t spawnPoint = 0;
    float delayTime = 0.0f;
};

// A zombie to spawn with its pooled instance (none until the pool gives one).
struct ZombieSpawned
{
    engine::Ref<engine::GameObject> zombieTrans;
    int32_t zombieId = 0;
    int32_t zombieType = 0; // a ZombieModel number
    int32_t spawnPointIndex = 0;
    float zombieMoveSpeed = 0.0f;
    engine::Ref<ZombieBase> zombieBase;
    std::string zombieAction;
    bool spawnImmediately = false;
    std::string highlightColor;
    int32_t baseScore = 0;
    bool isBonus = false; // an AR bonus zombie, started on a detected plane
};

// One wave of a battle. zombieIndexList, zombieSpawnPointList and zombieList run in parallel;
// zombies (scheme 2 only) holds the same entries with their times.
struct GPWave
{
    bool alert = false;
    std::vector<WaveZombie> zombies;
    std::vector<int32_t> zombieIndexList;
    std::vector<int32_t> zombieSpawnPointList;
    std::map<int32_t, float> timeWaitingSpawn; // spawn point -> first delay there
    int32_t totalAmountZombie = 0;
    int32_t remainZombie = 0; // not yet released
    int32_t maxZombies = 0;   // most active at once
    ZombieSpawned zombileBoss;
    std::vector<ZombieSpawned> zombieList;
};
