// The zombie pool: templates loaded for the battle, the living count, the chain-lightning
// targets and the group commands; the spawn points' first destinations.
#include <gtest/gtest.h>

#include <set>

#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/player/FastCollider.h"
#include "tests/game/enemies/ZombieBattleWorld.h"

// The stages build on one pool: what the battle's own setup loaded, what an endless load adds to
// it, and what a clear takes away. The Homeless template has to last from the first stage to the
// end, so the order cannot be changed.
TEST(ZombiePool, OnlyTheTemplatesOfModelsTheBattleSpawnsAreLoaded)
{
    ZombieBattleWorld battle(false);
    // The array is indexed by the model's number, and an empty handle there means the template is
    // not loaded. Homeless is slot 1, which is why the last stage reads that index directly.
    const auto slot = [&](ZombieModel m) {
        return static_cast<bool>(battle.pool->zombiePrefabs[static_cast<size_t>(m)]);
    };
    EXPECT_TRUE(slot(ZombieModel::Homeless));
    EXPECT_FALSE(slot(ZombieModel::Machinist));
    EXPECT_FALSE(slot(ZombieModel::Rocky));

    // An endless battle also loads the rows marked for it, never the bosses.
    battle.system->missiontype = MissionType::Endless;
    battle.pool->LoadZombiePrefabs(true);
    EXPECT_TRUE(slot(ZombieModel::Machinist));
    EXPECT_TRUE(slot(ZombieModel::Policeman));
    EXPECT_TRUE(slot(ZombieModel::Venom));
    EXPECT_FALSE(slot(ZombieModel::CrawlCeiling));
    EXPECT_FALSE(slot(ZombieModel::Rocky));

    // The next battle spawns none of them: the clear step drops them, the Homeless stays.
    battle.flow->maxSpawnZombie = {{static_cast<int32_t>(ZombieModel::Homeless), 1}};
    // Taken before the clear, so the comparison after it shows that the same template was kept,
    // not dropped and loaded again.
    engine::Transform* homeless = battle.pool->zombiePrefabs[1].Get();
    battle.pool->ClearZombiePrefabs();
    EXPECT_FALSE(slot(ZombieModel::Machinist));
    EXPECT_EQ(battle.pool->zombiePrefabs[1].Get(), homeless);
    // A spawn does not load a missing template on demand: with its slot empty the request gives
    // null.
    EXPECT_EQ(battle.pool->SpawnZombieType(ZombieModel::Machinist, 1, {}, true, 1.0f), nullptr);
}

TEST(ZombiePool, TheLivingCountLeavesOutZombiesBeingSetUpOrDying)
{
    ZombieBattleWorld battle(false);
    ZombieWalk* a = battle.Spawn(0);
    ZombieWalk* b = battle.Spawn(1);
    EXPECT_EQ(battle.pool->NumOfActiveZombie(), 0);
    ASSERT_TRUE(battle.StepUntilLiving(a));
    ASSERT_TRUE(battle.StepUntilLiving(b));
    EXPECT_EQ(battle.pool->NumOfActiveZombie(), 2);
    // The hit is far above the zombie's health, and the count is read two frames later, when b has
    // left it and a has not.
    b->BeHit(1000, ZombiePart::Head, b->transform()->position(), {0, 0, 1}, false, false, false, false);
    battle.Step(2);
    EXPECT_EQ(battle.pool->NumOfActiveZombie(), 1);
    battle.pool->KillAllActiveZombies();
    // Read with no frame step in between: the group kill takes its zombies out of the living count
    // at once.
    EXPECT_EQ(battle.pool->NumOfActiveZombie(), 0);
    EXPECT_EQ(battle.Kills(), 2);
}

TEST(ZombiePool, ChainLightningJumpsToTheNearestZombieNotYetStruckStrictlyWithinRange)
{
    ZombieBattleWorld battle(false);
    std::vector<ZombieWalk*> zombies;
    for (float x : {0.0f, 2.0f, 5.0f, 9.0f}) {
        ZombieWalk* z = battle.Spawn(0);
        ASSERT_TRUE(battle.StepUntilLiving(z));
        // The gaps along x are 2, 3 and 4. From the zombie at 2 the nearest other is the one at 0
        // (2 away against 3), so the chain moves on to 5 only if struck zombies are skipped.
        z->transform()->position({x, 0.0f, 0.0f});
        zombies.push_back(z);
    }
    ZombiePartDetectOnHit* first = zombies[0]->bodyPart.Get();
    ASSERT_NE(first, nullptr);
    // Puts the starting part straight above its zombie's root, so the start does not depend on the
    // pose the animation left it in.
    first->transform()->position({0.0f, 1.0f, 0.0f});

    // The count includes the starting part: 1 means no jump, even with other zombies inside the
    // range of 10.
    EXPECT_EQ(battle.pool->GetListColliderLighting(first, 1, 10.0f).size(), 1u);
    // From the first zombie, 2 away, then 3 on from there; the last is exactly 4 on: not struck.
    const auto& chain = battle.pool->GetListColliderLighting(first, 4, 4.0f);
    // The count is an upper limit. Four were asked for, but the chain ends early when no zombie
    // qualifies.
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_EQ(chain[0], first);
    EXPECT_EQ(chain[1], zombies[1]->bodyPart.Get());
    EXPECT_EQ(chain[2], zombies[2]->bodyPart.Get());
    std::set<ZombiePartDetectOnHit*> unique(chain.begin(), chain.end());
    EXPECT_EQ(unique.size(), chain.size());
}

TEST(ZombiePool, AChainFromAStoneMarksNoZombie)
{
    ZombieBattleWorld battle(false);
    ZombieWalk* z = battle.Spawn(0);
    ASSERT_TRUE(battle.StepUntilLiving(z));
    z->transform()->position({1.0f, 0.0f, 0.0f});
    engine::GameObject* stone = battle.tw.world().CreateObject("Stone");
    // This part sits on a bare object with no zombie owning it, so the chain starts from a part
    // that has no zombie to mark as struck.
    auto* part = stone->AddComponent<ZombiePartDetectOnHit>();
    part->part = ZombiePart::Stone;
    const auto& chain = battle.pool->GetListColliderLighting(part, 2, 5.0f);
    // The stone takes the first of the two places, which leaves one jump for the zombie at x = 1.
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[0], part);
    EXPECT_EQ(chain[1], z->bodyPart.Get());
}

TEST(ZombiePlacementTargets, EveryTargetOnceBeforeAnyAgain)
{
    ZombieBattleWorld battle(false);
    ZombiePlacement* placement = battle.spawnPoints[0];
    for (int i = 0; i < 3; ++i)
        placement->Target.push_back(battle.tw.world().CreateObject("Target")->transform());
    // A spawn point without targets gives null, which callers have to expect.
    EXPECT_EQ(battle.spawnPoints[1]->GetTargetShouldBeGo(), nullptr);
    for (int cycle = 0; cycle < 3; ++cycle) {
        // A fresh set for each cycle: a target handed out twice within three calls would leave
        // only two entries. The order inside a cycle is left open, and the later cycles show that
        // the round starts over.
        std::set<engine::Transform*> handed;
        for (int i = 0; i < 3; ++i)
            handed.insert(placement->GetTargetShouldBeGo());
        EXPECT_EQ(handed.size(), 3u) << cycle;
    }
}

TEST(ZombiePool, APooledCopysCapsulesRideOnItsOwnBones)
{
    ZombieBattleWorld battle(false);
    ZombieWalk* a = battle.Spawn(0);
    ZombieWalk* b = battle.Spawn(1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(battle.StepUntilLiving(a));
    ASSERT_TRUE(battle.StepUntilLiving(b));
    for (ZombieWalk* z : {a, b}) {
        int nodes = 0;
        for (FastCollider* set : z->gameObject()->GetComponentsInChildren<FastCollider>(true)) {
            for (const FastColliderNode& node : set->colliderNodes) {
                ASSERT_NE(node.transform, nullptr);
                // A copy whose nodes still pointed at the template's bones, or at another copy's,
                // would fail here.
                EXPECT_EQ(node.transform, set->transform());
                ++nodes;
            }
        }
        EXPECT_EQ(nodes, 14);
    }
    // Moving one zombie moves its capsules only.
    ASSERT_TRUE(b->headCollider);
    // No frame is stepped between the two readings, so b's own animation cannot move its capsule
    // and only a's move could change the result.
    const engine::Vector3 before = b->headCollider->colliderNodes.front().GetWorldCenter();
    a->transform()->position(a->transform()->position() + engine::Vector3{0.0f, 0.0f, 3.0f});
    EXPECT_EQ(b->headCollider->colliderNodes.front().GetWorldCenter(), before);
}
