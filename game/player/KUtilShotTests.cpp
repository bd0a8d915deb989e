// The shot tests of KUtil: which zombie capsules and scene objects a shot segment touches.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/player/BulletHit.h"
#include "game/player/FastCollider.h"
#include "game/player/ShotTargets.h"

using engine::Vector3;

namespace {

// DynamicObject 10, Zombie 12, Ground 14 and Equipment 15.
constexpr int32_t kGunShotMask = 0xd400;
constexpr int kGroundLayer = 14;
constexpr int kEquipmentLayer = 15;
// Above this a shot sweeps a sphere; at or below it shoots a thin ray.
constexpr float kThinRayRadius = 0.2f;
// The probe at the start of a shot line for the bodies it begins in.
constexpr float kStartProbeRadius = 0.01f;

float Length(const Vector3& v)
{
    return glm::length(static_cast<const glm::vec3&>(v));
}

// The result lies between 0 and 180 degrees.
float AngleDegrees(const Vector3& a, const Vector3& b)
{
    const float la = Length(a), lb = Length(b);
    // A vector without length has no direction and counts as aligned. The negated comparison also
    // catches NaN, which would pass a plain test for <= 0.
    if (!(la > 0.0f) || !(lb > 0.0f))
        return 0.0f;
    // Rounding can push the quotient for parallel vectors slightly past 1, where acos gives NaN.
    const float cosine = std::clamp(
        glm::dot(static_cast<const glm::vec3&>(a), static_cast<const glm::vec3&>(b)) / (la * lb), -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
}

// Prefers the layer number the engine knows by name; the constant serves when that name is not
// defined.
int GroundLayer()
{
    const int named = engine::LayerMask::NameToLayer("Ground");
    return named >= 0 ? named : kGroundLayer;
}

// A generator the game can seed: the central object's shared one, else the engine's stream.
int32_t DrawIndex(int32_t count)
{
    // GetColForShotGun uses the result as an index, so the draw must stay within 0 to count - 1.
    if (KSystem* system = KSystem::instance())
        return system->random.Range(0, count);
    return engine::Random::Range(0, count);
}

} // namespace

// One ray for the whole program, overwritten by each GetZombieColForGun and
// SimulateGetZombieColForGun call; it holds the last line cast, with an unnormalised direction.
engine::Ray& KUtil::ray()
{
    static engine::Ray value;
    return value;
}

// Scratch list of SimulateGetZombiePartColForGun. Its pointers stay in it until the next call
// clears them and do not keep the colliders alive.
std::vector<FastCollider*>& KUtil::fastColliders()
{
    static std::vector<FastCollider*> list;
    return list;
}

// With behitFastColliderTemp, the scratch pair of GetColForShotGun: entry i of one belongs to
// entry i of the other.
std::vector<Vector3>& KUtil::intersectPtTemp()
{
    static std::vector<Vector3> list;
    return list;
}

std::vector<FastCollider*>& KUtil::behitFastColliderTemp()
{
    static std::vector<FastCollider*> list;
    return list;
}

// First stage of a shot: gathers the coarse colliders along the line, nearest first, for
// GetZombiePartColForGun to refine.
bool KUtil::GetZombieColForGun(const Vector3& lineStart, const Vector3& lineEnd, float radius,
                               std::vector<engine::RaycastHit>& raycastHits)
{
    const Vector3 delta = lineEnd - lineStart;
    const float length = Length(delta);
    ray() = engine::Ray{lineStart, delta};
    if (radius > kThinRayRadius)
        engine::Physics::SphereCastAll(lineStart, radius, delta, length, kGunShotMask, raycastHits);
    else
        engine::Physics::RaycastAll(lineStart, delta, length, kGunShotMask, raycastHits);
    // The shot line starts a metre in front of the camera, so a zombie at arm's length can hold
    // the start inside its body box, which a cast from inside never meets: that zombie is crossed
    // at once, so its part capsules are still tested.
    const Vector3 back = length > 0.0f ? delta * (-1.0f / length) : Vector3();
    // Kept between calls so that its storage is reused, one list per thread.
    static thread_local std::vector<engine::Collider*> startedIn;
    engine::Physics::OverlapSphere(lineStart, kStartProbeRadius, kGunShotMask, startedIn);
    for (engine::Collider* inside : startedIn) {
        // The cast may have reported this collider already; adding it again would make the second
        // stage handle it twice.
        const bool met = std::any_of(raycastHits.begin(), raycastHits.end(),
                                     [inside](const engine::RaycastHit& hit) { return hit.collider == inside; });
        // Distance 0 puts the body at the front of the sort, and the normal points back along the
        // shot.
        if (!met)
            raycastHits.push_back({inside, lineStart, back, 0.0f});
    }
    // A selection sort: the first of equal minima wins and is swapped into place, so equal
    // distances do not keep their order.
    for (size_t i = 0; i < raycastHits.size(); ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < raycastHits.size(); ++j)
            if (raycastHits[j].distance < raycastHits[best].distance)
                best = j;
        // For distances 5a, 5b, 1 the first swap gives 1, 5b, 5a, and the two equal hits have
        // changed places.
        if (best != i)
            std::swap(raycastHits[i], raycastHits[best]);
    }
    return !raycastHits.empty();
}

// Second stage of a shot: walks the coarse hits and records zombie parts and scene hits in
// bulletHits. The hits must come sorted by distance, because the walk stops at the penetration
// limit and at the ground, and whatever lies behind is never looked at.
bool KUtil::GetZombiePartColForGun(const Vector3& lineStart, const Vector3& lineEnd,
                                   const std::vector<engine::RaycastHit>& raycastHits, float radius,
                                   int32_t penetrateLimit, bool isArmorPiercing, std::vector<BulletHit>& bulletHits)
{
    bulletHits.clear();
    int32_t count = 0;
    const int ground = GroundLayer();
    for (const engine::RaycastHit& hit : raycastHits) {
        // Zombie parts and scene hits draw on the same limit: with a limit of 2, a crate and then
        // one zombie part end the walk. A limit of 0 or less records nothing.
        if (count >= penetrateLimit)
            break;
        engine::Transform* hitTransform = hit.transform();
        if (!hitTransform)
            continue;
        engine::GameObject* object = hitTransform->gameObject();
        // A zombie's coarse collider only says the shot came near: its capsules decide, and a
        // zombie they miss adds nothing.
        if (object && ShotTargets::ZombieIsBulletHit(*object, lineStart, lineEnd, radius, bulletHits, penetrateLimit,
                                                     isArmorPiercing, count))
            continue;
        // Reached for a collider that carries no zombie; the hit takes the coarse point and
        // distance as they are.
        AddBulletHit(BulletHit{hitTransform, hit.point, hit.distance}, bulletHits);
        ++count;
        // The ground hit itself is recorded before the shot stops. Other scene objects use up one
        // penetration each but let the shot go on, and an armour-piercing shot passes the ground
        // in the same way.
        if (!isArmorPiercing && object && object->layer() == ground)
            break;
    }
    return count > 0;
}

// Inserts by distance into a list that must already be sorted: 3 added to 2, 5 gives 2, 3, 5. The
// comparison is strict, so a hit goes behind earlier ones at the same distance. The hit must not
// be an element of the list itself, since push_back may move the storage while the reference is
// still read.
void KUtil::AddBulletHit(const BulletHit& hit, std::vector<BulletHit>& list)
{
    list.push_back(hit);
    size_t index = list.size() - 1;
    while (index > 0 && list[index - 1].distance > hit.distance) {
        list[index] = list[index - 1];
        --index;
    }
    list[index] = hit;
}

// Appends to both lists without clearing them, so the result also counts entries from before the
// call; SimulateGetColForGun clears them first. Point i belongs to collider i.
bool KUtil::GetColForGun(const Vector3& lineStart, const Vector3& lineEnd, const std::vector<FastCollider*>& sets,
                         float radius, std::vector<Vector3>& intersectPt, std::vector<FastCollider*>& behitFastCollider)
{
    for (FastCollider* set : sets) {
        if (!set)
            continue;
        Vector3 point, onAxis;
        // With no radius the bare segment is tested, otherwise the segment widened to a cylinder.
        const bool hit = radius > 0.0f ? set->IsCylindricalIntersect(lineStart, lineEnd, radius, point, onAxis)
                                       : set->IsLineSegmentIntersect(lineStart, lineEnd, point);
        if (hit) {
            intersectPt.push_back(point);
            behitFastCollider.push_back(set);
        }
    }
    return !behitFastCollider.empty();
}

// Gathers the capsules inside the shot's cone, then deals the pellets among them at random. The
// outputs are parallel lists in the order of the draws, not by distance.
bool KUtil::GetColForShotGun(const Vector3& lineStart, const Vector3& lineEnd, const std::vector<FastCollider*>& sets,
                             float radius, std::vector<Vector3>& intersectPt,
                             std::vector<FastCollider*>& behitFastCollider, float angle, int32_t countBullet)
{
    intersectPt.clear();
    behitFastCollider.clear();
    // The caller must pass lists other than these two: candidates are removed here while the
    // results are being added to the outputs.
    std::vector<Vector3>& points = intersectPtTemp();
    std::vector<FastCollider*>& candidates = behitFastColliderTemp();
    points.clear();
    candidates.clear();
    const Vector3 shot = lineEnd - lineStart;
    for (FastCollider* set : sets) {
        if (!set || !set->transform())
            continue;
        Vector3 point, ptCollider;
        if (!set->IsCylindricalIntersect(lineStart, lineEnd, radius, point, ptCollider))
            continue;
        // The angle is measured from the shot direction to one side, so 15 accepts a cone 30
        // degrees wide. The test is strict: at 0 nothing passes.
        if (AngleDegrees(shot, ptCollider - lineStart) < angle) {
            points.push_back(ptCollider);
            candidates.push_back(set);
        }
    }
    // Draws without putting back, so one entry takes at most one pellet: 8 pellets on 3 candidates
    // give 3 hits, and the other 5 are dropped.
    for (int32_t i = 0; i < countBullet && !candidates.empty(); ++i) {
        const auto pick = static_cast<size_t>(DrawIndex(static_cast<int32_t>(candidates.size())));
        intersectPt.push_back(points[pick]);
        behitFastCollider.push_back(candidates[pick]);
        // Both lists lose the same index, otherwise later picks would pair a point with another
        // collider.
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(pick));
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return !behitFastCollider.empty();
}

namespace {

// Shared search of the two functions below: runs the given test on each collider and keeps the hit
// nearest to currentPos, which need not be the start of the line.
template <typename Test>
bool FirstFrom(const Vector3& currentPos, const std::vector<FastCollider*>& sets, Vector3& intersectPt,
               FastCollider*& chosen, Test test)
{
    // Reset up front, so a search without a hit returns null and a zero point rather than the
    // caller's old values.
    chosen = nullptr;
    intersectPt = Vector3();
    float best = 0.0f;
    for (FastCollider* set : sets) {
        if (!set || !set->transform())
            continue;
        Vector3 point;
        if (!test(*set, point))
            continue;
        const float distance = Length(point - currentPos);
        // The check for no choice yet lets the first hit in whatever its distance, as best starts
        // at 0. On a tie the earlier collider stays.
        if (!chosen || distance < best) {
            chosen = set;
            best = distance;
            intersectPt = point;
        }
    }
    return chosen != nullptr;
}

} // namespace

// Tests a cylinder of the given radius around the segment, where GetFirstCollider tests the bare
// segment.
bool KUtil::GetFirstColForSkill(const Vector3& currentPos, const Vector3& lineStart, const Vector3& lineEnd,
                                const std::vector<FastCollider*>& sets, float radius, Vector3& intersectPt,
                                FastCollider*& behitFastCollider)
{
    return FirstFrom(currentPos, sets, intersectPt, behitFastCollider, [&](FastCollider& set, Vector3& point) {
        Vector3 onAxis;
        return set.IsCylindricalIntersect(lineStart, lineEnd, radius, point, onAxis);
    });
}

bool KUtil::GetFirstCollider(const Vector3& currentPos, const Vector3& lineStart, const Vector3& lineEnd,
                             const std::vector<FastCollider*>& sets, Vector3& intersectPt,
                             FastCollider*& behitFastCollider)
{
    return FirstFrom(currentPos, sets, intersectPt, behitFastCollider, [&](FastCollider& set, Vector3& point) {
        return set.IsLineSegmentIntersect(lineStart, lineEnd, point);
    });
}

// First stage of the simulated shot, feeding SimulateGetZombiePartColForGun. Unlike
// GetZombieColForGun it looks at the Zombie and Equipment layers alone, adds no bodies that hold
// the start, and leaves the hits in the order the engine returned them.
bool KUtil::SimulateGetZombieColForGun(const Vector3& lineStart, const Vector3& lineEnd, float radius,
                                       std::vector<Vector3>& intersectPts,
                                       std::vector<engine::Collider*>& behitColliders)
{
    intersectPts.clear();
    behitColliders.clear();
    const Vector3 delta = lineEnd - lineStart;
    ray() = engine::Ray{lineStart, delta};
    const int zombie = engine::LayerMask::NameToLayer("Zombie");
    // With Zombie on layer 12 the mask is 0x1000 | 0x8000 = 0x9000. An undefined name gives a
    // negative number, which must not be used as a shift, so Equipment alone remains.
    const int32_t mask = (zombie >= 0 ? (1 << zombie) : 0) | (1 << kEquipmentLayer);
    const std::vector<engine::RaycastHit> hits =
        radius > 0.0f ? engine::Physics::SphereCastAll(lineStart, radius, delta, Length(delta), mask)
                      : engine::Physics::RaycastAll(lineStart, delta, engine::Physics::kInfinity, mask);
    for (const engine::RaycastHit& hit : hits) {
        if (!hit.collider)
            continue;
        intersectPts.push_back(hit.point);
        behitColliders.push_back(hit.collider);
    }
    return !behitColliders.empty();
}

// Second stage of the simulated shot: collects the capsules under each coarse collider's object
// and tests them against the line. No penetration limit applies, and the results follow the order
// of the colliders.
bool KUtil::SimulateGetZombiePartColForGun(const Vector3& lineStart, const Vector3& lineEnd,
                                           const std::vector<engine::Collider*>& zombieColliders, float radius,
                                           std::vector<Vector3>& intersectPt,
                                           std::vector<FastCollider*>& behitFastCollider)
{
    intersectPt.clear();
    behitFastCollider.clear();
    std::vector<FastCollider*>& sets = fastColliders();
    sets.clear();
    for (engine::Collider* collider : zombieColliders) {
        if (!collider || !collider->gameObject())
            continue;
        // Two coarse colliders on one object bring its capsules in twice, and a capsule that is
        // hit is then listed twice.
        for (FastCollider* set : collider->gameObject()->GetComponentsInChildren<FastCollider>(false))
            sets.push_back(set);
    }
    for (FastCollider* set : sets) {
        if (!set->transform())
            continue;
        Vector3 point, onAxis;
        if (set->IsCylindricalIntersect(lineStart, lineEnd, radius, point, onAxis)) {
            intersectPt.push_back(point);
            behitFastCollider.push_back(set);
        }
    }
    return !behitFastCollider.empty();
}

// GetColForGun with the outputs emptied first, so the result speaks for this line alone.
bool KUtil::SimulateGetColForGun(const Vector3& lineStart, const Vector3& lineEnd,
                                 const std::vector<FastCollider*>& sets, float radius,
                                 std::vector<Vector3>& intersectPt, std::vector<FastCollider*>& behitFastCollider)
{
    intersectPt.clear();
    behitFastCollider.clear();
    return GetColForGun(lineStart, lineEnd, sets, radius, intersectPt, behitFastCollider);
}

// Counts all descendants but not the transform itself: two children, one of which has three of its
// own, give (1 + 3) + (1 + 0) = 5. A leaf gives 0.
int KUtil::count_children(const engine::Transform& transform)
{
    int count = 0;
    for (const engine::Transform* child : transform.children())
        count += 1 + count_children(*child);
    return count;
}
