#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "game/battle/Gameplay.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/player/FastCollider.h"
#include "game/player/GunController.h"
#include "game/player/HandAnimEvent.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/profile/UserData.h"

// A battle in a world of its own: the central object with a small profile, the player with the
// hands rig and its gun, the battle HUD, the gun tables of tests/fixtures/player, and pooled
// zombies made from the game's templates and tables.
class GunTestWorld : public ::testing::Test
{
protected:
    static constexpr int kZombieLayer = 12;
    static constexpr int kGroundLayer = 14;

    // A pooled zombie and the parts its hit zones took hits on, in order.
    struct TestZombie
    {
        ZombieBase* zombie = nullptr;
        engine::GameObject* root = nullptr;
        std::vector<ZombiePart> partsHit;
        engine::Subscription hits;
    };

    void SetUp() override;
    void TearDown() override;

    // Steps `count` frames of `seconds` each.
    void Frames(int count, double seconds = 1.0 / 30);
    // Makes the player's rig and takes slot 0 in hand, stepping until the gun is up.
    void StartBattle();
    // A zombie of the model from the pool, standing at (x, 0, z) and facing the player at the
    // origin, with more hit points on every part than a test's shots take.
    TestZombie& AddZombie(float x, float z, ZombieModel model = ZombieModel::Homeless);
    // A wall (Ground layer) across the z axis at z, 4 m wide.
    engine::GameObject* AddWall(float z);
    // The hit zone of a part on the zombie, or nullptr.
    static ZombiePartDetectOnHit* PartOn(const TestZombie& zombie, ZombiePart part);
    // The ZombiePart of the hit zone on a bone; None when there is none.
    static ZombiePart PartOf(const engine::Transform* bone);
    // The battle sound manager's empty-reload sources playing now.
    int EmptyReloadSounds() const;

    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    std::unique_ptr<engine::ScopedContentRoot> root;
    engine::World world;
    KSystem* system = nullptr;
    ZombiePoolManager* pool = nullptr;
    Gameplay* battle = nullptr;
    PlayerController* player = nullptr;
    GunController* gun = nullptr;
    MainUIEvent* hud = nullptr;
    std::vector<std::unique_ptr<TestZombie>> zombies;
};
