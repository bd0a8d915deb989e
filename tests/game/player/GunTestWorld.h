#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "game/battle/Gameplay.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/player/FastCollider.h"
#include "game/player/GunController.h"
#include "game/player/GunNeighbours.h"
#include "game/player/HandAnimEvent.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/profile/UserData.h"

// A battle in a world of its own: the central object with a small profile, the player with the
// hands rig and its gun, the battle HUD, the gun tables of tests/fixtures/player, and zombies
// made of a coarse box and one capsule per body part, reached through the gun's hooks.
class GunTestWorld : public ::testing::Test
{
protected:
    static constexpr int kZombieLayer = 12;
    static constexpr int kGroundLayer = 14;

    struct FakeZombie
    {
        engine::GameObject* root = nullptr;
        int hp = 100;
        bool immune = false;
        bool troll = false;
        std::vector<int32_t> partsHit;
        std::vector<int32_t> arrowsStuck;
        std::vector<int32_t> arrowsRemoved;
        int32_t explodedParts = 0;
    };

    void SetUp() override;
    void TearDown() override;

    // Steps `count` frames of `seconds` each.
    void Frames(int count, double seconds = 1.0 / 30);
    // Makes the player's rig and takes slot 0 in hand, stepping until the gun is up.
    void StartBattle();
    // A zombie standing at (x, 0, z): a coarse box 1 m wide and 2 m tall, a head capsule at
    // 1.7 m and a body capsule from 0.5 m to 1.4 m, both of radius 0.15.
    FakeZombie& AddZombie(float x, float z);
    // A wall (Ground layer) across the z axis at z, 4 m wide.
    engine::GameObject* AddWall(float z);
    void InstallZombieHooks();
    // The battle sound manager's empty-reload sources playing now.
    int EmptyReloadSounds() const;

    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    std::unique_ptr<engine::ScopedContentRoot> root;
    engine::World world;
    KSystem* system = nullptr;
    Gameplay* battle = nullptr;
    PlayerController* player = nullptr;
    GunController* gun = nullptr;
    MainUIEvent* hud = nullptr;
    std::vector<std::unique_ptr<FakeZombie>> zombies;
    std::map<engine::Transform*, int32_t> parts;
};
