#pragma once

// The Bullet side of the physics module, shared by its sources only: nothing outside
// engine/physics includes this header, so Bullet stays out of the game's builds.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsStats.h"

namespace engine {

class CharacterJoint;
class GameObject;
class Rigidbody;
class Transform;
class World;

inline btVector3 ToBt(const Vector3& v)
{
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q)
{
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q)
{
    Quaternion r;
    r.x = q.x(), r.y = q.y(), r.z = q.z(), r.w = q.w();
    return r;
}
bool IsFinite(const Vector3& v);

// What a collider's shape was built from; a difference means the shape is rebuilt.
struct ShapeKey
{
    int kind = 0;
    Vector3 center;
    Vector3 extent; // box size; sphere (radius); capsule (radius, height, direction)
    uint32_t revision = 0;
    bool trigger = false;
    bool operator==(const ShapeKey&) const = default;
};

// One collision object: the enabled colliders of one game object, with its Rigidbody if it has
// one (a btRigidBody then), else a static object that follows its transform.
struct PhysicsBody
{
    GameObject* go = nullptr;
    Rigidbody* rigidbody = nullptr;
    // The Rigidbody settings the object was built with, and the drags (and the step) the Bullet
    // damping was last worked out for: it is set again only when one of them changes. Kept beside
    // the Rigidbody's address, as a sync of a body that did not move looks at nothing else.
    float mass = 0.0f;
    float dampedDrag = -1.0f;
    float dampedAngularDrag = -1.0f;
    float dampedStep = -1.0f;
    bool kinematic = false;
    bool useGravity = true;
    bool freezeRotation = false;
    // Without a Rigidbody of its own: the nearest one of its parents, which its colliders belong
    // to. They follow their transform as a kinematic object and count as that body's.
    Ref<Rigidbody> attached;
    std::vector<Collider*> colliders; // in the compound's child order
    std::vector<ShapeKey> keys;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes;
    // Several colliders make a compound; a single one is the shape itself (a compound costs much
    // more in every collision test).
    std::unique_ptr<btCompoundShape> compound;
    btCollisionShape* shape = nullptr;
    // Where the Bullet object's frame sits in the object's (scaled, unturned): the middle of its
    // colliders, weighted by their volumes. A Rigidbody so turns about its centre of mass, as on
    // the phone engine, rather than about its transform's origin (a dropped head's box 1.6 m
    // above its feet), and one collider off the origin is a shape of its own, not a compound.
    btVector3 center{0, 0, 0};
    std::unique_ptr<btCollisionObject> object;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    Vector3 velocityBeforeStep;
    // The transform chain's newest pose tick when the pose above was taken: while it stands, the
    // object has not moved and its pose is not worked out again.
    uint64_t syncedTick = 0;
    int layer = 0;
    int depth = 0;
    bool allTriggers = false;
    bool anyTrigger = false;
    bool noCollision = false; // a body without colliders
    // A kinematic body moved since the last step: it takes part in the next one, then rests
    // until it is moved again.
    bool kinematicMoved = false;
    // A kinematic body that takes part in the steps (it was moved, or has not rested since).
    bool kinematicAwake = false;
    // A moving body's stretch of rest: where it was when the stretch began and how long it has
    // stayed close to there since. A body whose contacts and joints keep its speeds trembling
    // about the sleeping thresholds still rests when it goes nowhere.
    btVector3 restOrigin{0, 0, 0};
    btQuaternion restRotation = btQuaternion::getIdentity();
    float restTime = 0.0f;

    btRigidBody* rigid() const { return rigidbody ? static_cast<btRigidBody*>(object.get()) : nullptr; }
    // The Bullet object's world frame for the transform's pose, and the transform's position for
    // the object's frame.
    btTransform FrameAt(const Vector3& position, const Quaternion& rotation) const
    {
        const btTransform pose(ToBt(rotation), ToBt(position));
        return btTransform(pose.getBasis(), pose * center);
    }
    Vector3 PositionOf(const btTransform& frame) const { return FromBt(frame.getOrigin() - frame.getBasis() * center); }
    bool dynamic() const { return rigidbody && !kinematic; }
    bool hasBody() const { return rigidbody || attached; }
    // The Rigidbody the colliders belong to: its own, else the parent's it is attached to.
    Rigidbody* owner() const { return rigidbody ? rigidbody : attached.Get(); }
    btCollisionShape* ChildShape(int index) const
    {
        return compound ? compound->getChildShape(index) : shapes[static_cast<size_t>(index)].get();
    }
    btTransform ChildTransform(int index) const
    {
        return compound ? compound->getChildTransform(index) : btTransform::getIdentity();
    }
    Collider* ColliderAt(int index) const
    {
        if (colliders.size() == 1 || index < 0 || index >= static_cast<int>(colliders.size()))
            return colliders.empty() ? nullptr : colliders.front();
        return colliders[static_cast<size_t>(index)];
    }
};

// The physics of one engine World: the Bullet world, the bodies of every active collider and
// Rigidbody, the joints, the fixed step and the contact call-backs. It is made for a world the
// first time a physics component is enabled there, and lives as long as that world (the frame
// hooks it adds own it).
class PhysicsWorld
{
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics of the world, made on first use.
    static std::shared_ptr<PhysicsWorld> For(World& world);
    // The physics of the world if it has any.
    static PhysicsWorld* Find(const World* world);
    static PhysicsWorld* Current();

    // Rebuilds the object's body from its enabled components at once; `leaving` is a component
    // of it that is being disabled or destroyed.
    void Rebuild(GameObject& go, const Component* leaving = nullptr);
    // Drops the object's body without looking at its components (they are being destroyed).
    void Forget(const GameObject* go);
    // Rebuilds the bodies of the colliders below the object that have no Rigidbody of their own
    // (they belong to the object's Rigidbody, or to the next one up).
    void RebuildAttached(GameObject& go, const Component* leaving);
    void JointChanged(CharacterJoint& joint, bool present);
    // A collider's settings changed: its body is looked at again at the next sync.
    void ColliderChanged(Collider& collider);
    void SyncTransforms();
    void FixedStep(float seconds);
    // Keeps at least `count` taken-apart bodies waiting, each with room for a few colliders.
    void KeepSpareBodies(size_t count);

    PhysicsBody* BodyOf(const GameObject* go) const;
    btRigidBody* RigidOf(const Rigidbody& rigidbody) const;
    // The Rigidbody's body, if it has one in this world.
    const PhysicsBody* BodyOf(const Rigidbody& rigidbody) const;

    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t mask, bool triggers,
                 RaycastHit* closest, std::vector<RaycastHit>* all);
    void SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, int32_t mask,
                       bool triggers, std::vector<RaycastHit>& out);
    void OverlapSphere(const Vector3& center, float radius, int32_t mask, bool triggers, std::vector<Collider*>& out);
    bool RaycastCollider(const Collider& collider, const Ray& ray, float maxDistance, RaycastHit& hit);

    bool LayersCollide(int a, int b) const { return (collides_[static_cast<size_t>(a & 31)] >> (b & 31)) & 1u; }
    void IgnoreLayerCollision(int a, int b, bool ignore);
    Vector3 gravity() const { return gravity_; }
    void gravity(const Vector3& value);

    PhysicsStats Stats() const;
    // A kinematic body's Rigidbody asked to wake.
    void WakeKinematic(const Rigidbody& rigidbody);

    bool autoSync = false;
    bool hitTriggers = true;
    float fixedStep() const { return fixedStep_; }
    btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }

private:
    struct JointRecord
    {
        CharacterJoint* joint = nullptr;
        Ref<Rigidbody> connected; // the joint's connected body when it was built
        std::unique_ptr<btConeTwistConstraint> constraint;
        // Built but left out of the Bullet world while neither body moves (a kept corpse's
        // kinematic bones): such a joint holds nothing, and Bullet would still sort and scan it
        // in every step. Beside the constraint, as the step's walks over the joints read both.
        bool parked = false;
        btRigidBody* a = nullptr;
        btRigidBody* b = nullptr;
        btTransform frameA;
        btTransform frameB;
    };
    // A pair of colliders in contact, keyed by both identities.
    struct PairState
    {
        Ref<Collider> a;
        Ref<Collider> b;
        // The bodies the colliders belong to when the contact was found (see attachedRigidbody).
        Ref<Rigidbody> bodyA;
        Ref<Rigidbody> bodyB;
        bool trigger = false;
        // The colliders' creation serials, the lower first: the order the pair's events are heard.
        std::pair<uint64_t, uint64_t> order;
        Vector3 relativeVelocity; // b's velocity minus a's
        // The first four touching points, as seen from a.
        std::array<ContactPoint, 4> points;
        uint8_t pointCount = 0;
    };
    // Where the pair maps' nodes go when a step's pairs are cleared, and where the next step's
    // come from: a step with no more pairs than the steps before allocates none. One size of
    // block is kept (the nodes'); anything else goes to the heap as usual.
    class NodeStock
    {
    public:
        NodeStock() = default;
        NodeStock(const NodeStock&) = delete;
        NodeStock& operator=(const NodeStock&) = delete;
        ~NodeStock();
        void* Take(size_t size);
        void Give(void* block, size_t size) noexcept;

    private:
        struct Block
        {
            Block* next;
        };
        Block* free_ = nullptr;
        size_t size_ = 0;
    };
    // Single nodes from the stock, arrays (the buckets) from the heap.
    template <class T> struct StockAllocator
    {
        using value_type = T;
        NodeStock* stock;
        explicit StockAllocator(NodeStock* s) noexcept : stock(s) {}
        template <class U> StockAllocator(const StockAllocator<U>& other) noexcept : stock(other.stock) {}
        T* allocate(size_t n)
        {
            static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
            return static_cast<T*>(n == 1 ? stock->Take(sizeof(T)) : ::operator new(n * sizeof(T)));
        }
        void deallocate(T* p, size_t n) noexcept
        {
            if (n == 1)
                stock->Give(p, sizeof(T));
            else
                ::operator delete(p);
        }
        template <class U> bool operator==(const StockAllocator<U>& other) const noexcept
        {
            return stock == other.stock;
        }
    };
    using PairMap = std::unordered_map<uint64_t, PairState, std::hash<uint64_t>, std::equal_to<uint64_t>,
                                       StockAllocator<std::pair<const uint64_t, PairState>>>;
    enum class ContactKind
    {
        Enter,
        Stay,
        Exit,
    };
    // A step's contact going on, begun or ended; it points into one of the two pair maps.
    struct ContactEvent
    {
        ContactKind kind;
        const PairState* pair;
    };
    struct Filter;

    void RemoveBody(PhysicsBody& body);
    void BuildShapes(PhysicsBody& body, const Vector3& scale);
    void RefreshBody(PhysicsBody& body);
    void DropJointsOf(const btRigidBody* rigid);
    // Wakes the sleeping bodies whose boxes meet those of the bodies that left the world since
    // the last step (RemoveBody keeps their boxes): what rested on them must fall.
    void WakeOnLeftSupports();
    // Counts the step into the body's stretch of rest, or starts a new one where it now is.
    void CountRest(PhysicsBody& body, float seconds);
    // Puts to sleep the islands all of whose bodies have rested for the rest time.
    void SleepRestingIslands();
    // A kinematic body takes part in the next step (it was moved, built or woken).
    void StirKinematic(PhysicsBody& body);
    void BuildJoint(JointRecord& record);
    // Takes the built joint out of Bullet and drops it.
    void UnbuildJoint(JointRecord& record);
    void ProjectJoints();
    void DeliverContacts();
    // Whether the collider's object, or that of the body it belongs to, hears solid contacts go
    // on and end.
    static bool HearsContactsGoOn(const Collider& collider, const Rigidbody* body);
    void ApplyDamping(PhysicsBody& body);
    float ClampDistance(float maxDistance) const;
    // Hits of a ray carrying a sphere of the radius (0: a thin ray) along the unit direction,
    // one per collider not in skip; with nearestOnly, the nearest alone.
    void Cast(const Vector3& origin, const Vector3& unit, float distance, float radius, int32_t mask, bool triggers,
              bool nearestOnly, const std::vector<Collider*>* skip, std::vector<RaycastHit>& out);

    World& world_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    std::unique_ptr<Filter> filter_;
    // By the object's creation serial, not its address or instance id: the bodies are walked (and
    // met by Bullet) in the order their objects were made, parents before the children made after
    // them, so a seeded run repeats whatever the heap's layout and whatever objects were made and
    // destroyed before (instance ids reuse the slots of destroyed objects).
    std::map<uint64_t, std::unique_ptr<PhysicsBody>> bodies_;
    // Map nodes of bodies taken apart, their Bullet objects freed and their lists emptied but
    // keeping their room: a rebuild (a ragdoll's bones as it is made and taken apart) takes one
    // back instead of a new node and body.
    using BodyNode = decltype(bodies_)::node_type;
    std::vector<BodyNode> spareBodies_;
    void Retire(decltype(bodies_)::iterator it);
    BodyNode NewBody();
    // The bodies in id order, for the walks of every frame and step (a list is quicker to walk
    // than the map's nodes), each with its group (below); made again after a body comes or goes,
    // or one is found in another group.
    const std::vector<PhysicsBody*>& Walk();
    void GroupBodies();
    std::vector<PhysicsBody*> walk_;
    bool walkDirty_ = true;
    // A sync works out the pose only of the bodies whose part of the hierarchy changed pose or
    // parent since the last one. The bodies under one root are split at the deepest object all of
    // them lie under (the zombie pool under the battle's system object, a level's parent): each
    // branch from there (a zombie) is a group, still while nothing in it and nothing on the way
    // up to the root changed. A body at rest (a kept corpse's bone, the level) then costs a look
    // at its branch and at its Rigidbody's settings, not a climb up every bone.
    struct SyncRoot
    {
        Ref<Transform> root;
        Ref<Transform> shared; // the deepest object that all its bodies lie under (or are)
        const Transform* at = nullptr; // during a sync: the root, null once it is gone
        const Transform* sharedAt = nullptr;
        bool moved = false; // something under the root changed
        bool chainMoved = false; // the shared object or one above it changed
    };
    struct SyncGroup
    {
        Ref<Transform> branch; // the shared object's child the bodies lie under, or the shared one
        uint32_t root = 0; // in syncRoots_
        const Transform* at = nullptr;
        bool moved = false;
    };
    // Beside each body of walk_: its group, and its Rigidbody with the settings its body was
    // built and damped with, as the last sync saw them, so that a body at rest is compared
    // without reading the body.
    struct SyncEntry
    {
        uint32_t group = 0; // in syncGroups_
        Rigidbody* rigidbody = nullptr;
        float mass = 0.0f;
        float drag = 0.0f;
        float angularDrag = 0.0f;
        float step = 0.0f;
        bool kinematic = false;
        bool useGravity = false;
        bool freezeRotation = false;
        void Mirror(const PhysicsBody& body);
        bool Holds(const Rigidbody& rb, float step) const;
    };
    // The branch of the shared object that the transform lies under: the shared one itself, or
    // its child on the way up; null when it is under neither.
    static const Transform* BranchOf(const Transform* t, const Transform* shared);
    std::vector<SyncRoot> syncRoots_;
    std::vector<SyncGroup> syncGroups_;
    std::vector<SyncEntry> syncEntries_;
    std::vector<std::pair<uint64_t, uint32_t>> rootScratch_; // (root's serial or branch's, place in walk_)
    std::vector<std::pair<uint64_t, uint32_t>> branchScratch_;
    // The pose epoch the last sync started, the pose clock then, and the layer clock it saw.
    uint64_t syncEpoch_ = 0;
    uint64_t syncClock_ = 0;
    uint64_t syncLayers_ = ~uint64_t{0};
    // Colliders whose settings were set since the last sync.
    std::vector<Ref<Collider>> changedColliders_;
    std::vector<PhysicsBody*> dynamicOrder_; // dynamic bodies, parents before children
    bool orderDirty_ = false;
    std::vector<std::unique_ptr<JointRecord>> joints_;
    // Records of joints taken apart, for the next ones built.
    std::vector<std::unique_ptr<JointRecord>> spareJoints_;
    // The contacts' lists, kept from step to step: cleared, never given back.
    NodeStock pairStock_;
    PairMap pairs_{PairMap::allocator_type(&pairStock_)};
    PairMap scratchPairs_{PairMap::allocator_type(&pairStock_)};
    std::vector<ContactEvent> contactEvents_;
    std::vector<Ref<Component>> contactHearers_;
    Collision contactCollision_;
    std::vector<const btCollisionObject*> candidates_;
    // By island tag, in each step: whether a body of the island has not rested long enough.
    std::vector<uint8_t> restlessIslands_;
    // The boxes of the bodies taken out of the world since the last step.
    std::vector<std::pair<btVector3, btVector3>> leftSupports_;
    bool anyRested_ = false;
    // The kinematic bodies that take part in the steps; the others rest until they are moved.
    std::vector<PhysicsBody*> awakeKinematic_;
    std::array<uint32_t, 32> collides_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    float fixedStep_ = 0.02f;
    bool stepping_ = false;
};

} // namespace engine
