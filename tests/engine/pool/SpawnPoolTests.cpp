/*
 * Exercises a pool that hands out copies of a template object and takes them back for reuse. The
 * fixture gives each test a fresh world, an inactive template named "Blood" and a pool that
 * PoolManager finds by name. The tests tell apart two counts: Size covers the copies made, whether
 * out or waiting, while Spawned lists just those that are out. Delayed returns need the world to
 * be stepped, because they run on its game clock.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/pool/SpawnPool.h"

using namespace engine;

namespace {

class SpawnPoolTest : public testing::Test
{
protected:
    // The world member is built before this body runs, so objects can be created in it here.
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
    // The one existing copy is out again as b, so nothing waits and this call has to make a second
    // copy.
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
    // Half of the delay passes here. Ten steps at time scale 0 then add nothing, although they
    // would make 2.5 seconds at normal speed.
    world.Step(0.25);
    EXPECT_TRUE(pool->IsSpawned(a));
    world.clock().SetTimeScale(0.0);
    for (int i = 0; i < 10; ++i)
        world.Step(0.25); // the game clock stands still
    EXPECT_TRUE(pool->IsSpawned(a));
    world.clock().SetTimeScale(1.0);
    world.Step(0.25);
    // The running steps now total 0.75 against a delay of 0.5, so the check doesn't hang on what
    // happens at exactly 0.5.
    world.Step(0.25);
    EXPECT_FALSE(pool->IsSpawned(a));
}

TEST_F(SpawnPoolTest, DestroyedPoolLeavesTheRegistry)
{
    // The pool pointer must not be used after this, so the check goes through the registry by
    // name.
    world.DestroyImmediate(pool->gameObject());
    EXPECT_EQ(PoolManager::Get("EffectPool"), nullptr);
}

TEST_F(SpawnPoolTest, PreloadedCopiesWaitInactiveAndServeTheNextSpawns)
{
    GameObject* other = world.CreateObject("Spark");
    other->SetActive(false);
    GameObject* out = pool->Spawn(*original);

    // Counted with the copies already made, spawned or not.
    pool->Preload(*original, 3);
    // One copy was already out, so asking for 3 adds two waiting ones and not three.
    ASSERT_EQ(pool->Size(), 3u);
    EXPECT_TRUE(pool->IsSpawned(out));
    EXPECT_EQ(pool->Spawned().size(), 1u);
    int waiting = 0;
    // Waiting copies are children of the pool's transform. The one that is out is skipped, as it
    // may be a child too.
    for (Transform* child : pool->transform()->children())
        if (child->gameObject()->name() == "Blood" && child->gameObject() != out) {
            EXPECT_FALSE(child->gameObject()->activeSelf());
            ++waiting;
        }
    EXPECT_EQ(waiting, 2);
    pool->Preload(*original, 2);
    // Each template is counted separately: 2 is already met by the three "Blood" copies and
    // removes none, while "Spark" had none and gets one, giving 3 + 1 = 4.
    pool->Preload(*other, 1);
    EXPECT_EQ(pool->Size(), 4u);

    GameObject* first = pool->Spawn(*original);
    GameObject* second = pool->Spawn(*original);
    EXPECT_EQ(pool->Size(), 4u); // both were waiting
    for (GameObject* copy : {first, second}) {
        ASSERT_TRUE(copy);
        EXPECT_NE(copy, out);
        EXPECT_EQ(copy->name(), original->name());
        EXPECT_TRUE(copy->activeInHierarchy());
    }
    EXPECT_NE(first, second);
    GameObject* spark = pool->Spawn(*other);
    ASSERT_TRUE(spark);
    EXPECT_EQ(spark->name(), "Spark");
    EXPECT_EQ(pool->Size(), 4u);
    pool->Spawn(*original);
    EXPECT_EQ(pool->Size(), 5u); // none left: a new one
}
