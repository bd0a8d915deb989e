#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/pool/SpawnPool.h"

using namespace engine;

namespace {

class SpawnPoolTest : public testing::Test
{
protected:
    SpawnPoolTest()
    {
        original = world.CreateObject("Blood");
        original->SetActive(false); // a template kept out of play
        pool = PoolManager::Create("EffectPool");
    }
    World world;
    GameObject* original = nullptr;
    SpawnPool* pool = nullptr;
};

} // namespace

TEST_F(SpawnPoolTest, SpawnDespawnReuse)
{
    ASSERT_TRUE(pool);
    EXPECT_EQ(PoolManager::Get("EffectPool"), pool);
    EXPECT_FALSE(PoolManager::Has("Other"));

    GameObject* a = pool->Spawn(*original, Vector3(1, 2, 3), Quaternion::identity());
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_TRUE(pool->IsSpawned(a));
    EXPECT_EQ(a->transform()->localPosition(), Vector3(1, 2, 3));

    EXPECT_TRUE(pool->Despawn(a));
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(pool->IsSpawned(a));
    EXPECT_FALSE(pool->Despawn(a));        // twice: refused
    EXPECT_FALSE(pool->Despawn(original)); // never spawned here

    GameObject* b = pool->Spawn(*original);
    EXPECT_EQ(b, a); // the despawned copy is reused
    GameObject* c = pool->Spawn(*original);
    EXPECT_NE(c, a);
    EXPECT_EQ(pool->Size(), 2u);
    pool->DespawnAll();
    EXPECT_TRUE(pool->Spawned().empty());
}

TEST_F(SpawnPoolTest, DespawnLaterCountsScaledTime)
{
    GameObject* a = pool->Spawn(*original);
    pool->Despawn(a, 0.5f);
    world.Step(0.25);
    EXPECT_TRUE(pool->IsSpawned(a));
    world.clock().SetTimeScale(0.0);
    for (int i = 0; i < 10; ++i)
        world.Step(0.25); // the game clock stands still
    EXPECT_TRUE(pool->IsSpawned(a));
    world.clock().SetTimeScale(1.0);
    world.Step(0.25);
    world.Step(0.25);
    EXPECT_FALSE(pool->IsSpawned(a));
}

TEST_F(SpawnPoolTest, DestroyedPoolLeavesTheRegistry)
{
    world.DestroyImmediate(pool->gameObject());
    EXPECT_EQ(PoolManager::Get("EffectPool"), nullptr);
}
