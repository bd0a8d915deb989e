// Bone capsules: the thin, thick and sphere tests against a brute-force reference, the per-frame
// cache of the world ends, inactive sets and walls.

#include <cmath>
#include <random>

#include "engine/core/Transform.h"
#include "tests/game/player/GunTestWorld.h"

namespace {

using engine::Vector3;

// Shortest distance between two segments by sampling the first finely and measuring each
// sample's exact distance to the second.
float BruteDistance(const Vector3& a0, const Vector3& a1, const Vector3& b0, const Vector3& b1)
{
    const glm::vec3 b = b1 - b0;
    const float bb = glm::dot(b, b);
    float best = 1e30f;
    constexpr int kSamples = 4000;
    for (int i = 0; i <= kSamples; ++i) {
        const glm::vec3 p = glm::mix(glm::vec3(a0), glm::vec3(a1), static_cast<float>(i) / kSamples);
        const float t = bb > 0 ? std::clamp(glm::dot(p - glm::vec3(b0), b) / bb, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, glm::length(p - (glm::vec3(b0) + b * t)));
    }
    return best;
}

class CapsuleTest : public GunTestWorld
{
protected:
    FastCollider* MakeSet(const Vector3& position, const Vector3& scale)
    {
        engine::GameObject* go = world.CreateObject("Bone");
        go->transform()->position(position);
        go->transform()->localScale(scale);
        go->transform()->localEulerAngles(Vector3(0, 30, 10));
        FastCollider* set = go->AddComponent<FastCollider>();
        FastColliderNode node;
        node.Init("Node 0", go->transform());
        node.firstPt = Vector3(0, 0, 0.4f);
        node.lastPt = Vector3(0, 0, -0.4f);
        node.radius = 0.2f;
        set->colliderNodes.push_back(node);
        return set;
    }
};

TEST_F(CapsuleTest, TestsAgreeWithABruteForceReferenceOnRandomSegments)
{
    FastCollider* set = MakeSet(Vector3(0, 1, 0), Vector3(1.5f, 1, 1));
    const FastColliderNode& node = set->colliderNodes.front();
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> coord(-2.0f, 2.0f);
    int thinHits = 0, thickHits = 0, compared = 0;
    for (int i = 0; i < 300; ++i) {
        const Vector3 s(coord(rng), 1 + coord(rng), coord(rng));
        const Vector3 e(coord(rng), 1 + coord(rng), coord(rng));
        const float d = BruteDistance(s, e, node.GetWorldFirstPt(), node.GetWorldLastPt());
        const float r = node.GetWorldRadius();
        EXPECT_FLOAT_EQ(r, 0.3f); // the x scale only
        const float shot = 0.1f;
        Vector3 point, onAxis;
        // Cases within sampling error of the boundary are skipped.
        if (std::abs(d - r) > 2e-3f) {
            const bool thin = set->IsLineSegmentIntersect(s, e, point);
            EXPECT_EQ(thin, d < r) << i;
            thinHits += thin;
            ++compared;
        }
        if (std::abs(d - (r + shot)) > 2e-3f) {
            const bool thick = set->IsCylindricalIntersect(s, e, shot, point, onAxis);
            EXPECT_EQ(thick, d < r + shot) << i;
            thickHits += thick;
        }
    }
    EXPECT_GT(thinHits, 10);
    EXPECT_GT(thickHits, thinHits);
    EXPECT_GT(compared, 250);
}

TEST_F(CapsuleTest, ThickHitIsPulledBackTowardTheMuzzleAndNeverBehindIt)
{
    FastCollider* set = MakeSet(Vector3(0, 0, 5), Vector3(1, 1, 1));
    set->transform()->localEulerAngles(Vector3(90, 0, 0)); // the axis stands upright
    Vector3 point, onAxis;
    ASSERT_TRUE(set->IsCylindricalIntersect(Vector3(0, 0, 0), Vector3(0, 0, 10), 0.0f, point, onAxis));
    EXPECT_NEAR(point.z, 5.0f - 0.4f, 1e-4f); // 2 x the world radius 0.2 closer
    // A shot starting inside the capsule: the factor is held at 0, the point stays at the muzzle.
    ASSERT_TRUE(set->IsCylindricalIntersect(Vector3(0, 0, 4.9f), Vector3(0, 0, 10), 0.0f, point, onAxis));
    EXPECT_NEAR(point.z, 4.9f, 1e-4f);
    EXPECT_TRUE(std::isfinite(onAxis.x) && std::isfinite(onAxis.y) && std::isfinite(onAxis.z));
}

TEST_F(CapsuleTest, CacheHoldsTheBoneWhereTheFrameFirstSawItAndAStrictEdgeMisses)
{
    FastCollider* set = MakeSet(Vector3(0, 0, 5), Vector3(1, 1, 1));
    set->transform()->localEulerAngles(Vector3(90, 0, 0));
    Frames(1);
    Vector3 point, onAxis;
    ASSERT_TRUE(set->IsCylindricalIntersect(Vector3(0, 0, 0), Vector3(0, 0, 10), 0.0f, point, onAxis));
    set->transform()->position(Vector3(3, 0, 5));
    EXPECT_TRUE(set->IsCylindricalIntersect(Vector3(0, 0, 0), Vector3(0, 0, 10), 0.0f, point, onAxis));
    EXPECT_FALSE(set->IsLineSegmentIntersect(Vector3(0, 0, 0), Vector3(0, 0, 10), point)); // thin: no cache
    Frames(1);
    EXPECT_FALSE(set->IsCylindricalIntersect(Vector3(0, 0, 0), Vector3(0, 0, 10), 0.0f, point, onAxis));
    // A shot passing exactly the radius from the axis misses.
    set->transform()->position(Vector3(0, 0, 5));
    Frames(1);
    EXPECT_FALSE(set->IsLineSegmentIntersect(Vector3(0.2f, -1, 5), Vector3(0.2f, 1, 5), point));
}

TEST_F(CapsuleTest, InactiveSetsMissAndWallsIgnoreTheShotRadius)
{
    FastCollider* set = MakeSet(Vector3(0, 0, 5), Vector3(1, 1, 1));
    set->transform()->localEulerAngles(Vector3(90, 0, 0));
    Vector3 point(9, 9, 9), onAxis(9, 9, 9);
    const Vector3 s(0.4f, 0, 0), e(0.4f, 0, 10); // 0.4 from the axis: a miss for a thin shot
    EXPECT_TRUE(set->IsCylindricalIntersect(s, e, 0.3f, point, onAxis));
    set->isWall = true;
    EXPECT_FALSE(set->IsCylindricalIntersect(s, e, 0.3f, point, onAxis));
    set->isWall = false;
    set->isActive = false;
    EXPECT_FALSE(set->IsCylindricalIntersect(Vector3(0, 0, 0), Vector3(0, 0, 10), 0.0f, point, onAxis));
    EXPECT_EQ(point, Vector3());
    EXPECT_FALSE(set->IsLineSegmentIntersect(Vector3(0, 0, 0), Vector3(0, 0, 10), point));
    EXPECT_FALSE(set->IsSphereOverlapped(Vector3(0, 0, 5), 1.0f));
    set->isActive = true;
    EXPECT_TRUE(set->IsSphereOverlapped(Vector3(0.5f, 0, 5), 0.31f));
    EXPECT_FALSE(set->IsSphereOverlapped(Vector3(0.5f, 0, 5), 0.29f));
}

} // namespace
