// Shot tests: the coarse cast and its sort, the part hit list cut at the penetration limit and at
// the ground, sorted insertion, and the spread and skill tests over capsule sets.

#include "engine/core/Transform.h"
#include "tests/game/player/GunTestWorld.h"

namespace {

using engine::Vector3;
using ShotTests = GunTestWorld;

const Vector3 kFrom(0, 1.0f, 0);
const Vector3 kTo(0, 1.0f, 30);

TEST_F(ShotTests, HitListThroughTwoZombiesAndAWallIsCutAtThePenetrationLimit)
{
    AddZombie(0, 5);
    AddZombie(0, 10);
    engine::GameObject* wall = AddWall(15);
    std::vector<engine::RaycastHit> casts;
    ASSERT_TRUE(KUtil::GetZombieColForGun(kFrom, kTo, 0.0f, casts));
    ASSERT_EQ(casts.size(), 3u);
    EXPECT_LT(casts[0].distance, casts[1].distance);
    EXPECT_LT(casts[1].distance, casts[2].distance);

    std::vector<BulletHit> hits;
    ASSERT_TRUE(KUtil::GetZombiePartColForGun(kFrom, kTo, casts, 0.0f, 3, false, hits));
    ASSERT_EQ(hits.size(), 3u); // the pelvis of each zombie, at the shot's height, then the wall
    EXPECT_EQ(PartOf(hits[0].hitObject), ZombiePart::BodyBelow);
    EXPECT_TRUE(hits[0].hitObject->IsChildOf(zombies[0]->root->transform()));
    EXPECT_EQ(PartOf(hits[1].hitObject), ZombiePart::BodyBelow);
    EXPECT_TRUE(hits[1].hitObject->IsChildOf(zombies[1]->root->transform()));
    EXPECT_EQ(hits[2].hitObject, wall->transform());
    EXPECT_NEAR(hits[2].distance, 14.9f, 1e-3f);

    ASSERT_TRUE(KUtil::GetZombiePartColForGun(kFrom, kTo, casts, 0.0f, 2, false, hits));
    EXPECT_EQ(hits.size(), 2u); // the wall is past the limit
    EXPECT_FALSE(KUtil::GetZombiePartColForGun(kFrom, kTo, casts, 0.0f, 0, false, hits));
    EXPECT_TRUE(hits.empty());
}

TEST_F(ShotTests, GroundStopsAShotUnlessItPiercesArmourAndMissedCapsulesAddNothing)
{
    AddWall(5);
    AddWall(8)->layer(10); // a movable object behind it
    engine::Physics::SyncTransforms();
    AddZombie(0.45f, 12); // the 1 m wide body box is crossed, the capsules are not
    std::vector<engine::RaycastHit> casts;
    KUtil::GetZombieColForGun(kFrom, kTo, 0.0f, casts);
    ASSERT_EQ(casts.size(), 3u);
    std::vector<BulletHit> hits;
    KUtil::GetZombiePartColForGun(kFrom, kTo, casts, 0.0f, 10, false, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 4.9f, 1e-3f); // the ground hit is kept
    KUtil::GetZombiePartColForGun(kFrom, kTo, casts, 0.0f, 10, true, hits);
    EXPECT_EQ(hits.size(), 2u); // both scene objects; no record for the zombie
}

TEST_F(ShotTests, AZombieWhoseBodyBoxHoldsTheShotsStartIsStillHitOnItsHead)
{
    // The box reaches from z 0.9 to 1.9: the line starts inside it, at z 1, at the height of the
    // head, which is straight ahead.
    TestZombie& zombie = AddZombie(0, 1.4f);
    const Vector3 head =
        PartOn(zombie, ZombiePart::Head)->GetComponent<FastCollider>()->colliderNodes.front().GetWorldCenter();
    const Vector3 from(0, head.y, 1.0f);
    const Vector3 to(0, head.y, 31.0f);
    ASSERT_GT(head.z, from.z);
    std::vector<engine::RaycastHit> casts;
    ASSERT_TRUE(KUtil::GetZombieColForGun(from, to, 0.0f, casts));
    ASSERT_EQ(casts.size(), 1u);
    EXPECT_EQ(casts[0].distance, 0.0f);
    std::vector<BulletHit> hits;
    ASSERT_TRUE(KUtil::GetZombiePartColForGun(from, to, casts, 0.0f, 3, false, hits));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(PartOf(hits[0].hitObject), ZombiePart::Head);

    // A line from inside the box away from the zombie finds the box once, and no part.
    const Vector3 away(0, head.y, -29.0f);
    ASSERT_TRUE(KUtil::GetZombieColForGun(from, away, 0.0f, casts));
    EXPECT_EQ(casts.size(), 1u);
    EXPECT_FALSE(KUtil::GetZombiePartColForGun(from, away, casts, 0.0f, 3, false, hits));
}

TEST_F(ShotTests, ACastRadiusAboveTwoTenthsSweepsASphere)
{
    AddWall(5)->transform()->position(Vector3(2.15f, 1.0f, 5)); // its edge 0.15 m beside the line
    engine::Physics::SyncTransforms();
    std::vector<engine::RaycastHit> casts;
    EXPECT_FALSE(KUtil::GetZombieColForGun(kFrom, kTo, 0.2f, casts));
    EXPECT_TRUE(KUtil::GetZombieColForGun(kFrom, kTo, 0.21f, casts));
}

TEST_F(ShotTests, SortedInsertionPutsEqualDistancesAfterTheOthers)
{
    engine::Transform* a = world.CreateObject("A")->transform();
    engine::Transform* b = world.CreateObject("B")->transform();
    engine::Transform* c = world.CreateObject("C")->transform();
    std::vector<BulletHit> list;
    KUtil::AddBulletHit({a, {}, 5}, list);
    KUtil::AddBulletHit({b, {}, 1}, list);
    KUtil::AddBulletHit({c, {}, 5}, list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].hitObject, b);
    EXPECT_EQ(list[1].hitObject, a);
    EXPECT_EQ(list[2].hitObject, c);
}

TEST_F(ShotTests, SpreadTestPicksDistinctSetsAndTheSkillTestTheNearest)
{
    std::vector<FastCollider*> sets;
    for (int i = 0; i < 5; ++i) {
        TestZombie& z = AddZombie(0, 4.0f + 2.0f * static_cast<float>(i));
        // The pelvis, at the height of the shots.
        sets.push_back(PartOn(z, ZombiePart::BodyBelow)->gameObject()->GetComponent<FastCollider>());
    }
    std::vector<Vector3> points;
    std::vector<FastCollider*> chosen;
    ASSERT_TRUE(KUtil::GetColForShotGun(Vector3(0, 1, 0), Vector3(0, 1, 30), sets, 0.1f, points, chosen, 10, 3));
    ASSERT_EQ(chosen.size(), 3u);
    EXPECT_NE(chosen[0], chosen[1]);
    EXPECT_NE(chosen[1], chosen[2]);
    EXPECT_NE(chosen[0], chosen[2]);
    const std::vector<FastCollider*> two(sets.begin(), sets.begin() + 2);
    KUtil::GetColForShotGun(Vector3(0, 1, 0), Vector3(0, 1, 30), two, 0.1f, points, chosen, 10, 3);
    EXPECT_EQ(chosen.size(), 2u);

    // Seeded the same way, the game's generator picks the same sets.
    system->random.Seed(3);
    KUtil::GetColForShotGun(Vector3(0, 1, 0), Vector3(0, 1, 30), sets, 0.1f, points, chosen, 10, 3);
    const std::vector<FastCollider*> first = chosen;
    system->random.Seed(3);
    KUtil::GetColForShotGun(Vector3(0, 1, 0), Vector3(0, 1, 30), sets, 0.1f, points, chosen, 10, 3);
    EXPECT_EQ(chosen, first);

    const std::vector<FastCollider*> reversed = {sets[3], sets[1], sets[2]};
    FastCollider* nearest = nullptr;
    Vector3 at;
    ASSERT_TRUE(
        KUtil::GetFirstColForSkill(Vector3(0, 1, 0), Vector3(0, 1, 0), Vector3(0, 1, 30), reversed, 0.1f, at, nearest));
    EXPECT_EQ(nearest, sets[1]);
    ASSERT_TRUE(KUtil::GetFirstCollider(Vector3(0, 1, 0), Vector3(0, 1, 0), Vector3(0, 1, 30), reversed, at, nearest));
    EXPECT_EQ(nearest, sets[1]);
}

} // namespace
