/*
 * Checks the transform's arithmetic and its change tracking on small parent chains. Poses are set
 * in world or local terms and read back the other way, with expected values that can be worked out
 * by hand. The last two tests run a table of changes in order, each building on the one before,
 * and check which transforms are told of a change. One mark is read from a leaf and covers the
 * chain above it; the other is read from a root and covers the tree below it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Core.h"
#include "tests/engine/math/ExpectNear.h"

using namespace engine;

namespace {

class TransformTest : public testing::Test
{
protected:
    World world;
    Transform* Make(const char* name, Transform* parent = nullptr)
    {
        return world.CreateObject(name, parent)->transform();
    }
};

} // namespace

TEST_F(TransformTest, WorldPoseComposesParents)
{
    Transform* parent = Make("Parent");
    parent->position({10, 0, 0});
    parent->rotation(Quaternion::Euler(0, 90, 0));
    parent->localScale({2, 2, 2});
    Transform* child = Make("Child", parent);
    // The local point is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0), then
    // moved by the parent's position to (12, 0, 0). Any other order gives another result.
    child->localPosition({0, 0, 1}); // one unit ahead of the parent, scaled by 2

    ExpectNear(child->position(), {12, 0, 0});
    ExpectNear(child->forward(), Vector3::right());
    ExpectNear(child->lossyScale(), {2, 2, 2});
    ExpectNear(parent->TransformPoint({0, 0, 1}), {12, 0, 0});
    // The three conversions differ in what they apply: a point gets scale, rotation and position,
    // a direction gets rotation alone, and a vector gets rotation and scale but no position.
    ExpectNear(parent->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent->TransformVector({0, 0, 1}), {2, 0, 0});

    // Setting the world position works back through the parent: the offset (0, 5, 0) lies on the
    // turning axis, so it is only halved by the scale, to 2.5.
    child->position({10, 5, 0});
    ExpectNear(child->localPosition(), {0, 2.5f, 0});
}

TEST_F(TransformTest, TransformPointRoundTrips)
{
    Transform* a = Make("A");
    a->localPosition({1, -2, 3});
    a->localRotation(Quaternion::Euler(30, 45, 60));
    // Uneven scales with rotations on both levels make a skewed space, which a single position,
    // rotation and scale cannot describe. The round trips have to undo each level in turn.
    a->localScale({1, 2, 0.5f});
    Transform* b = Make("B", a);
    b->localPosition({-4, 0.5f, 2});
    b->localRotation(Quaternion::Euler(-10, 200, 5));
    b->localScale({3, 1, 1});
    const Vector3 points[] = {{0, 0, 0}, {1, 2, 3}, {-7, 0.25f, 100}, {0.001f, -0.001f, 0}};
    for (const Vector3& p : points) {
        ExpectNear(b->InverseTransformPoint(b->TransformPoint(p)), p, 1e-3f);
        ExpectNear(b->TransformPoint(b->InverseTransformPoint(p)), p, 1e-3f);
        ExpectNear(b->InverseTransformDirection(b->TransformDirection(p)), p, 1e-3f);
        ExpectNear(b->InverseTransformVector(b->TransformVector(p)), p, 1e-3f);
        // The fourth component is 1 so that the matrix applies its translation; the matrix and
        // TransformPoint must agree.
        const glm::vec4 viaMatrix = b->localToWorldMatrix() * glm::vec4(p, 1.0f);
        ExpectNear(Vector3(viaMatrix.x, viaMatrix.y, viaMatrix.z), b->TransformPoint(p), 1e-3f);
    }
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues)
{
    Transform* parent = Make("Parent");
    parent->position({0, 10, 0});
    parent->rotation(Quaternion::Euler(0, 0, 90));
    parent->localScale({2, 2, 2});
    Transform* kept = Make("Kept");
    kept->position({1, 2, 3});
    kept->rotation(Quaternion::Euler(10, 20, 30));

    // Keeping the world pose means new local values are worked out. The parent is scaled by 2, so
    // the local scale has to become a half for the world scale to stay 1.
    ASSERT_TRUE(kept->SetParent(parent, true));
    ExpectNear(kept->position(), {1, 2, 3});
    EXPECT_TRUE(Approximately(kept->rotation(), Quaternion::Euler(10, 20, 30)));
    ExpectNear(kept->lossyScale(), {1, 1, 1});
    EXPECT_EQ(parent->childCount(), 1);
    EXPECT_EQ(kept->gameObject()->scene(), parent->gameObject()->scene());

    Transform* moved = Make("Moved");
    moved->position({1, 0, 0});
    ASSERT_TRUE(moved->SetParent(parent, false));
    ExpectNear(moved->localPosition(), {1, 0, 0});
    ExpectNear(moved->position(), {0, 12, 0}); // rotated by 90 about z and scaled by 2

    // Back at the root, the world position is unchanged again, and the parent is left with Moved
    // as its one child.
    kept->SetParent(nullptr, true);
    ExpectNear(kept->position(), {1, 2, 3});
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_EQ(parent->childCount(), 1);
}

TEST_F(TransformTest, LookAtTranslateRotate)
{
    Transform* t = Make("T");
    t->position({1, 0, 1});
    t->LookAt({1, 0, 5});
    ExpectNear(t->forward(), Vector3::forward());
    t->LookAt({5, 0, 1});
    ExpectNear(t->forward(), Vector3::right());
    ExpectNear(t->up(), Vector3::up());
    // The direction is almost parallel to the up axis, where building a rotation from forward and
    // up nearly breaks down.
    t->LookAt({1, 10, 1.0001f}); // nearly straight up: still looks there
    EXPECT_GT(t->forward().y, 0.99f);
    const Quaternion before = t->rotation();
    // The direction has zero length here and cannot be normalized, so the rotation is left alone.
    t->LookAt(t->position()); // at itself: no change
    EXPECT_TRUE(Approximately(t->rotation(), before));

    Transform* m = Make("M");
    m->rotation(Quaternion::Euler(0, 90, 0));
    m->Translate({0, 0, 2}); // own forward is world right
    ExpectNear(m->position(), {2, 0, 0});
    m->Translate({0, 0, 2}, Space::World);
    ExpectNear(m->position(), {2, 0, 2});
    m->Rotate({0, 90, 0});
    // 90 degrees plus another 90 makes 180, which faces back. The world turn of -180 then brings
    // the heading to 0.
    ExpectNear(m->forward(), Vector3::back());
    m->Rotate(Vector3::up(), -180, Space::World);
    ExpectNear(m->forward(), Vector3::forward());
    m->RotateAround({0, 0, 0}, Vector3::up(), 90);
    // Turning by 90 degrees about y takes (x, z) to (z, -x), so (2, 0, 2) goes to (2, 0, -2). The
    // object's own heading turns too, from 0 to 90.
    ExpectNear(m->position(), {2, 0, -2});
    EXPECT_NEAR(m->eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(TransformTest, TheNewestPoseTickMovesWithEveryChangeUpTheChainAndOnlyThen)
{
    Transform* grand = Make("Grand");
    Transform* parent = Make("Parent", grand);
    Transform* leaf = Make("Leaf", parent);
    Transform* aside = Make("Aside");
    // The order of the cases matters: after the leaf moves to another parent, its old parent must
    // no longer affect it.
    const struct
    {
        const char* change;
        std::function<void()> apply;
        bool movesLeaf;
    } cases[] = {
        {"the root moves",
         [&] {
             grand->position({1, 2, 3});
         },
         true},
        {"the parent turns", [&] { parent->localRotation(Quaternion::Euler(0, 90, 0)); }, true},
        {"the root is scaled",
         [&] {
             grand->localScale({2, 2, 2});
         },
         true},
        {"the leaf moves itself",
         [&] {
             leaf->localPosition({0, 1, 0});
         },
         true},
        {"the leaf turns in world space", [&] { leaf->rotation(Quaternion::Euler(10, 0, 0)); }, true},
        {"the leaf takes another parent", [&] { leaf->SetParent(aside, false); }, true},
        {"its old parent moves",
         [&] {
             parent->localPosition({5, 0, 0});
         },
         false},
        {"an unrelated object is made", [&] { Make("Unrelated"); }, false},
        {"only its new root is read", [&] { (void)aside->position(); }, false},
    };
    for (const auto& c : cases) {
        // Read afresh for each case, so a tick caused by an earlier change does not count for this
        // one.
        const uint64_t before = leaf->newestPoseTick();
        c.apply();
        EXPECT_EQ(leaf->newestPoseTick() > before, c.movesLeaf) << c.change;
        // Asked again with nothing changed, it stands.
        EXPECT_EQ(leaf->newestPoseTick(), leaf->newestPoseTick()) << c.change;
    }
}

// A root is marked with the epoch of any change of pose or parent below it, and only then: the
// physics skips the bodies under a root whose mark is older than its last look.
TEST_F(TransformTest, ARootIsMarkedInTheEpochOfEveryChangeBelowIt)
{
    Transform* grand = Make("Grand");
    Transform* parent = Make("Parent", grand);
    Transform* leaf = Make("Leaf", parent);
    Transform* aside = Make("Aside");
    Transform* kit = Make("Kit");
    Make("Part", kit);
    // Each case names the roots it must mark. Changing parent marks both, since one tree lost the
    // leaf and the other gained it; later moves of the leaf mark only the new root.
    const struct
    {
        const char* change;
        std::function<void()> apply;
        bool grandMarked, asideMarked;
    } cases[] = {
        {"nothing changes", [] {}, false, false},
        {"only read", [&] { (void)leaf->position(); }, false, false},
        {"the leaf moves", [&] { leaf->localPosition({0, 1, 0}); }, true, false},
        {"the leaf moves again, and then the parent",
         [&] {
             leaf->localPosition({0, 2, 0});
             parent->localRotation(Quaternion::Euler(0, 90, 0));
         },
         true, false},
        {"the leaf takes another parent", [&] { leaf->SetParent(aside, false); }, true, true},
        {"an unrelated object is made and moved", [&] { Make("Unrelated")->position({1, 0, 0}); }, false, false},
        {"a copy is made under the parent and its part moves",
         [&] {
             // The copy joins the tree under Grand, and its part is then moved two levels further
             // down; the mark still has to climb to the root.
             GameObject* copy = world.Instantiate(*kit->gameObject(), parent);
             copy->transform()->GetChild(0)->localPosition({0, 0, 1});
         },
         true, false},
        {"the leaf moves under its new root", [&] { leaf->localPosition({0, 0, 3}); }, false, true},
    };
    for (const auto& c : cases) {
        // Starting a new epoch before the change makes older marks smaller than this number. A
        // root marked at or above it was changed by this case, however often the earlier ones
        // marked it.
        const uint64_t epoch = Transform::NextPoseEpoch();
        c.apply();
        EXPECT_EQ(grand->subtreeEpoch() >= epoch, c.grandMarked) << c.change;
        EXPECT_EQ(aside->subtreeEpoch() >= epoch, c.asideMarked) << c.change;
    }
}
