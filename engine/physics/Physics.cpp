/*
 * The static face of the physics: calls find the current world's PhysicsWorld and hand the work to
 * it. Queries and getters use Existing and give an empty result or a default when there is none,
 * while setters use Made, so a setting given early has a physics to live in. Overloads that return
 * a list or drop the hit are thin wrappers over those that fill the caller's. The layer names
 * stand apart, in one table shared by the whole process.
 */
#include "engine/physics/Physics.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

std::array<std::string, 32>& LayerNames()
{
    // The index is the layer number and an empty string marks an unnamed layer. Callers get a
    // reference, so SetLayerName writes into this same table.
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

// Settings asked for before any physics exists are kept for the world's physics: the query
// functions never make one (no colliders, no hits).
PhysicsWorld* Existing()
{
    return PhysicsWorld::Current();
}
PhysicsWorld* Made()
{
    World* world = World::Current();
    // The bare pointer keeps nothing alive: use it at once and don't store it.
    return world ? PhysicsWorld::For(*world).get() : nullptr;
}

bool HitTriggers(const PhysicsWorld& physics, QueryTriggerInteraction triggers)
{
    // Ignore fails both tests, so it wins over a global setting of true.
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && physics.hitTriggers);
}

} // namespace

int LayerMask::NameToLayer(std::string_view name)
{
    const auto& names = LayerNames();
    for (size_t i = 0; i < names.size(); ++i) {
        // Without the empty check, an empty name would match the first unnamed layer, which is 3
        // at the start, instead of giving -1.
        if (!names[i].empty() && names[i] == name)
            return static_cast<int>(i);
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer)
{
    // The range test comes before the cast, so the -1 of a failed NameToLayer gives an empty name
    // instead of indexing far outside the table.
    return layer < 0 || layer > 31 ? "" : LayerNames()[static_cast<size_t>(layer)];
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names)
{
    uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // Skipping -1 also avoids a shift by a negative count, which is undefined. "Default" and
        // "UI" give 1 + 32 = 33; layer 31 sets the top bit, so the returned mask is negative.
        if (layer >= 0)
            mask |= 1u << layer;
    }
    return static_cast<int32_t>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name)
{
    if (layer >= 0 && layer <= 31)
        LayerNames()[static_cast<size_t>(layer)] = std::move(name);
}

Rigidbody* RaycastHit::rigidbody() const
{
    // Looked up when called, not when the hit was made: the answer follows the collider's present
    // body.
    return collider ? collider->attachedRigidbody() : nullptr;
}
GameObject* RaycastHit::gameObject() const
{
    return collider ? collider->gameObject() : nullptr;
}
Transform* RaycastHit::transform() const
{
    return collider ? collider->transform() : nullptr;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int32_t layerMask, QueryTriggerInteraction triggers)
{
    PhysicsWorld* physics = Existing();
    // The last two arguments choose the form of the answer: one nearest hit here, a list in
    // RaycastAll.
    return physics &&
           physics->Raycast(origin, direction, maxDistance, layerMask, HitTriggers(*physics, triggers), &hit, nullptr);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers)
{
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int32_t layerMask,
                       QueryTriggerInteraction triggers)
{
    const Vector3 d = end - start;
    // The direction goes on at full length and its magnitude is the reach: from (0, 0, 0) to (3,
    // 0, 4) the cast covers 5 units. Equal ends give a zero direction, which finds nothing.
    return Raycast(start, d, hit, d.magnitude(), layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int32_t layerMask, QueryTriggerInteraction triggers)
{
    std::vector<RaycastHit> hits;
    RaycastAll(origin, direction, maxDistance, layerMask, hits, triggers);
    return hits;
}

void Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t layerMask,
                         std::vector<RaycastHit>& hits, QueryTriggerInteraction triggers)
{
    // Cleared before the lookup, so that without physics the caller sees no hits rather than those
    // of the last call.
    hits.clear();
    if (PhysicsWorld* physics = Existing())
        physics->Raycast(origin, direction, maxDistance, layerMask, HitTriggers(*physics, triggers), nullptr, &hits);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers)
{
    std::vector<RaycastHit> hits;
    SphereCastAll(origin, radius, direction, maxDistance, layerMask, hits, triggers);
    return hits;
}

void Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                            int32_t layerMask, std::vector<RaycastHit>& hits, QueryTriggerInteraction triggers)
{
    hits.clear();
    if (PhysicsWorld* physics = Existing())
        physics->SphereCastAll(origin, radius, direction, maxDistance, layerMask, HitTriggers(*physics, triggers),
                               hits);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers)
{
    // Gathers all hits and keeps the first, which relies on the list being sorted nearest first. A
    // collider overlapped at the origin therefore wins with distance 0. On a miss hit keeps its
    // old contents.
    std::vector<RaycastHit> hits = SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers);
    if (hits.empty())
        return false;
    hit = hits.front();
    return true;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int32_t layerMask,
                                              QueryTriggerInteraction triggers)
{
    std::vector<Collider*> found;
    OverlapSphere(center, radius, layerMask, found, triggers);
    return found;
}

void Physics::OverlapSphere(const Vector3& center, float radius, int32_t layerMask, std::vector<Collider*>& found,
                            QueryTriggerInteraction triggers)
{
    found.clear();
    if (PhysicsWorld* physics = Existing()) {
        // The sync has to come before the search, or the sphere would be tested against poses from
        // before the latest moves.
        if (physics->autoSync)
            physics->SyncTransforms();
        physics->OverlapSphere(center, radius, layerMask, HitTriggers(*physics, triggers), found);
    }
}

void Physics::KeepRoomForBodies(size_t bodies)
{
    if (PhysicsWorld* physics = Made())
        physics->KeepSpareBodies(bodies);
}

void Physics::SyncTransforms()
{
    if (PhysicsWorld* physics = Existing())
        physics->SyncTransforms();
}

bool Physics::autoSyncTransforms()
{
    PhysicsWorld* physics = Existing();
    return physics && physics->autoSync;
}

void Physics::autoSyncTransforms(bool value)
{
    if (PhysicsWorld* physics = Made())
        physics->autoSync = value;
}

bool Physics::queriesHitTriggers()
{
    PhysicsWorld* physics = Existing();
    // Without physics the answer is true, the opposite of autoSyncTransforms. It should match the
    // value a new PhysicsWorld starts with, or the first setter call would change what is reported
    // here; the gravity default below has the same tie.
    return !physics || physics->hitTriggers;
}

void Physics::queriesHitTriggers(bool value)
{
    if (PhysicsWorld* physics = Made())
        physics->hitTriggers = value;
}

Vector3 Physics::gravity()
{
    PhysicsWorld* physics = Existing();
    return physics ? physics->gravity() : Vector3(0.0f, -9.81f, 0.0f);
}

void Physics::gravity(const Vector3& value)
{
    // With no current world Made gives nullptr and the value is dropped without notice, as in the
    // other setters.
    if (PhysicsWorld* physics = Made())
        physics->gravity(value);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore)
{
    if (PhysicsWorld* physics = Made())
        physics->IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2)
{
    PhysicsWorld* physics = Existing();
    // LayersCollide answers the reverse question, hence the negation. Without physics no pair
    // counts as ignored.
    return physics && !physics->LayersCollide(layer1, layer2);
}

double Physics::FixedStepFor(PerformanceLevel level)
{
    // Every level but High gets 0.03, about 33 steps a second, so a level added to the enum falls
    // there too.
    return level == PerformanceLevel::High ? 0.02 : 0.03;
}

void Physics::ApplyDeviceFixedStep()
{
    // The step belongs to the world's clock, so this makes no physics. The level is read once; a
    // later change of level needs another call.
    if (World* world = World::Current())
        world->clock().SetFixedDeltaTime(FixedStepFor(Device::Current().performanceLevel));
}

} // namespace engine
