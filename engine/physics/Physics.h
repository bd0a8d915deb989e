#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/DeviceSettings.h"
#include "engine/math/Vector.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;
class World;

namespace detail {
// Whether an object has a component that hears solid contacts go on and end (CollisionEvents),
// as of the revision of its component list it was last looked up at.
struct ContactListeners
{
    uint32_t revision = ~0u;
    bool any = false;
};
} // namespace detail

// The 32 object layers by number and by name. Layers 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water" and 5 "UI" are named from the start; the game names the rest
// (a name set twice keeps the lower layer for NameToLayer). Names are process-wide, like the
// project's layer table.
struct LayerMask
{
    int32_t value = 0;

    static int NameToLayer(std::string_view name); // -1 for an unknown name
    static std::string LayerToName(int layer);     // "" for an unnamed or out-of-range layer
    // The mask of the named layers; unknown names add nothing.
    static int32_t GetMask(std::initializer_list<std::string_view> names);
    static void SetLayerName(int layer, std::string name);
};

enum class QueryTriggerInteraction
{
    UseGlobal, // Physics::queriesHitTriggers decides
    Ignore,
    Collide,
};

enum class ForceMode
{
    Force,          // mass x distance / time², applied over the next fixed step
    Acceleration,   // distance / time², regardless of mass
    Impulse,        // mass x distance / time, at once
    VelocityChange, // distance / time, at once, regardless of mass
};

struct Ray
{
    Vector3 origin;
    Vector3 direction;
};

// One hit of a query. The pointers are for immediate use: hold a Ref to keep any of them.
struct RaycastHit
{
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;

    Rigidbody* rigidbody() const;
    GameObject* gameObject() const;
    Transform* transform() const;
};

// Queries and settings of the current world's physics. Every query takes a layer mask (bits of
// object layers) and whether trigger colliders count. A direction of zero length or with a
// non-finite component, or a non-finite origin or distance, finds nothing. Queries see the
// colliders where their objects were at the start of the frame, the last fixed step or the last
// SyncTransforms, whichever came last; with autoSyncTransforms on, where they are now. An
// infinite distance reaches 10 km.
class Physics
{
public:
    static constexpr int32_t IgnoreRaycastLayer = 1 << 2;
    static constexpr int32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int32_t AllLayers = ~0;

    // The nearest hit along the ray within maxDistance.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                        int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal)
    {
        return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
    }
    // The segment from start to end (Linecast).
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                         int32_t layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // One hit per collider the ray passes, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = kInfinity, int32_t layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // One hit per collider a sphere of the radius touches as it moves from origin along the
    // direction, nearest first. Colliders the sphere already overlaps at the origin come first
    // with distance 0, point zero and the normal against the direction. A radius <= 0 casts a ray.
    static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                                 float maxDistance = kInfinity,
                                                 int32_t layerMask = DefaultRaycastLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int32_t layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The colliders touching or inside the sphere (in no particular order).
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int32_t layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The same three into a caller's list, cleared first: a list kept from call to call lets a
    // shot's casts allocate nothing.
    static void RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t layerMask,
                           std::vector<RaycastHit>& hits,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static void SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              int32_t layerMask, std::vector<RaycastHit>& hits,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static void OverlapSphere(const Vector3& center, float radius, int32_t layerMask, std::vector<Collider*>& found,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Makes the current world's physics keep room for at least `bodies` more bodies than it holds
    // (bodies made later, such as a ragdoll's bones at a death, then take no new room of their own).
    static void KeepRoomForBodies(size_t bodies);

    // Moves every collider to its object's current pose now.
    static void SyncTransforms();
    static bool autoSyncTransforms();
    static void autoSyncTransforms(bool value);
    static bool queriesHitTriggers();
    static void queriesHitTriggers(bool value);

    static Vector3 gravity();
    static void gravity(const Vector3& value);

    // Whether colliders of the two layers touch (both ways); all pairs do at first.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // The fixed step the frame loop should run physics at on a device of the level: 0.02 s on
    // capable devices, 0.03 s on medium and low ones, which cannot afford 50 steps a second.
    static double FixedStepFor(PerformanceLevel level);
    // Sets the current world's fixed step from the device settings (at start-up).
    static void ApplyDeviceFixedStep();

    static constexpr float kInfinity = 3.402823466e+38f;
};

} // namespace engine
