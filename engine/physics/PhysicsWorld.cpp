#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Analytic.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Queries reach this far at most: Bullet's single-precision ray maths loses centimetres beyond
// it, and no scene of the game is larger.
constexpr float kMaxQueryDistance = 10000.0f;
// Manifold points this far apart still count as touching (Bullet keeps points up to its
// breaking threshold, a few centimetres out).
constexpr float kTouchDistance = 0.001f;
// A sleeping body whose box comes this close to that of a body leaving the world may rest on it.
constexpr float kTouchReach = 0.02f;
// The shortest step the drags are turned into Bullet's damping for.
constexpr float kMinDampedStep = 1e-4f;

struct Registration
{
    const World* world;
    std::weak_ptr<PhysicsWorld> physics;
};

std::vector<Registration>& Registry()
{
    static std::vector<Registration> registry;
    return registry;
}

int Depth(const Transform* t)
{
    int depth = 0;
    for (const Transform* p = t->parent(); p; p = p->parent())
        ++depth;
    return depth;
}

// The world pose and lossy scale in one walk up the parents (as Transform's position(),
// rotation() and lossyScale() give them one by one).
void WorldPose(const Transform& t, Vector3& position, Quaternion& rotation, Vector3& scale)
{
    position = t.localPosition();
    rotation = t.localRotation();
    scale = t.localScale();
    for (const Transform* p = t.parent(); p; p = p->parent()) {
        position = p->localPosition() + p->localRotation() * Vector3::Scale(p->localScale(), position);
        rotation = p->localRotation() * rotation;
        scale = Vector3::Scale(p->localScale(), scale);
    }
    rotation = Quaternion::Normalize(rotation);
}

bool Near(const Vector3& a, const Vector3& b)
{
    return (a - b).sqrMagnitude() < 1e-10f;
}
// Within 1e-5 in every direction, q and -q alike. (A test of the dot product against 1 - 1e-7
// fails for a quaternion and itself, whose dot product rounds a hair under 1: every body then
// looked moved on every step and was woken, so nothing ever slept.)
bool Near(const Quaternion& a, const Quaternion& b)
{
    const glm::vec4 pa(a.x, a.y, a.z, a.w), pb(b.x, b.y, b.z, b.w);
    const glm::vec4 same = pa - pb, opposite = pa + pb;
    return std::min(glm::dot(same, same), glm::dot(opposite, opposite)) < 1e-10f;
}

uint64_t PairKey(const Collider& a, const Collider& b)
{
    uint64_t x = a.Id().index, y = b.Id().index;
    if (x > y)
        std::swap(x, y);
    return (x << 32) | y;
}

PhysicsBody* BodyFromObject(const btCollisionObject* object)
{
    return object ? static_cast<PhysicsBody*>(object->getUserPointer()) : nullptr;
}

bool Visible(const PhysicsBody* body, int32_t mask, bool triggers)
{
    if (!body || body->noCollision || body->colliders.empty())
        return false;
    if (!(static_cast<uint32_t>(mask) & (1u << (body->layer & 31))))
        return false;
    return triggers || !body->allTriggers;
}

// Keeps the first hit of each collider, then orders by distance.
void NearestPerCollider(std::vector<RaycastHit>& hits)
{
    // An insertion sort: stable like std::stable_sort, without its scratch buffer (a shot's few
    // hits are sorted on every shot).
    for (size_t i = 1; i < hits.size(); ++i) {
        const RaycastHit hit = hits[i];
        size_t j = i;
        for (; j > 0 && hit.distance < hits[j - 1].distance; --j)
            hits[j] = hits[j - 1];
        hits[j] = hit;
    }
    size_t kept = 0;
    for (size_t i = 0; i < hits.size(); ++i) {
        bool seen = false;
        for (size_t j = 0; j < kept && !seen; ++j)
            seen = hits[j].collider == hits[i].collider;
        if (!seen)
            hits[kept++] = hits[i];
    }
    hits.resize(kept);
}

} // namespace

bool IsFinite(const Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Layers that ignore each other never meet.
struct PhysicsWorld::Filter : btOverlapFilterCallback
{
    const PhysicsWorld* owner = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override
    {
        const PhysicsBody* a = BodyFromObject(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const PhysicsBody* b = BodyFromObject(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!a || !b || a->noCollision || b->noCollision)
            return false;
        // The colliders of one body never meet each other.
        const Rigidbody* ownerA = a->owner();
        if (ownerA && ownerA == b->owner())
            return false;
        // Only a moving body meets solid colliders; a kinematic or static one meets triggers.
        if (!a->dynamic() && !b->dynamic() && !((a->hasBody() || b->hasBody()) && (a->anyTrigger || b->anyTrigger)))
            return false;
        return owner->LayersCollide(a->layer, b->layer);
    }
};

namespace {
constexpr btScalar kRestBeforeSleep = 0.4f;
// A moving body that stays within this of where its rest began (2 cm, and a turn of about 6
// degrees) rests, whatever its speeds do meanwhile: a ragdoll's arms keep trembling on their
// joints' limits (a few degrees either way, at about Bullet's sleeping speed) long after the body
// has come to lie still.
constexpr btScalar kRestDrift = 0.02f;
constexpr btScalar kRestTurnCos = 0.99875f; // cos of half of 0.1 rad, as |q . q0|
// A moving body this far below the world's origin has fallen out of the world (a limb thrown over
// a wall, past the ground): it is stopped and put to sleep there instead of falling and costing
// every step for the rest of the battle. Nothing is built this deep.
constexpr float kFallLimit = -1000.0f;
} // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(world)
{
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          configuration_.get());
    filter_ = std::make_unique<Filter>();
    filter_->owner = this;
    dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Static colliders are moved by hand (their boxes are refreshed then), so a step only
    // refreshes the boxes of moving bodies.
    dynamics_->setForceUpdateAllAabbs(false);
    dynamics_->setGravity(ToBt(gravity_));
    // Six solver passes a step, as the phone engine does by default: ragdolls hold together and
    // a step costs little more than half of Bullet's ten.
    dynamics_->getSolverInfo().m_numIterations = 6;
    // A body that has rested (under Bullet's sleeping speeds) for 0.4 s sleeps, as on the phone
    // engine, not after Bullet's 2 s: a ragdoll on the ground stops costing its joints' solve
    // well within the seconds it lies there.
    gDeactivationTime = kRestBeforeSleep;
    collides_.fill(~0u);
}

PhysicsWorld::~PhysicsWorld()
{
    for (auto& j : joints_) {
        if (j->constraint && !j->parked)
            dynamics_->removeConstraint(j->constraint.get());
    }
    joints_.clear();
    for (auto& [id, body] : bodies_) {
        if (body->object)
            dynamics_->removeCollisionObject(body->object.get());
    }
    bodies_.clear();
    walk_.clear();
}

std::shared_ptr<PhysicsWorld> PhysicsWorld::For(World& world)
{
    auto& registry = Registry();
    std::erase_if(registry, [](const Registration& r) { return r.physics.expired(); });
    for (const Registration& r : registry) {
        if (r.world == &world)
            return r.physics.lock();
    }
    auto physics = std::make_shared<PhysicsWorld>(world);
    physics->fixedStep_ = static_cast<float>(world.clock().FixedDeltaTime());
    // The Contacts hook runs after each fixed step's PhysicsUpdate: simulate, then report.
    world.AddHook(World::Phase::Contacts,
                  [physics, &world] { physics->FixedStep(static_cast<float>(world.clock().FixedDeltaTime())); });
    // Queries made during the frame see the poses the objects had when it began.
    PhysicsWorld* raw = physics.get();
    world.AddHook(World::Phase::FrameStart, [raw] { raw->SyncTransforms(); });
    registry.push_back({&world, physics});
    return physics;
}

PhysicsWorld* PhysicsWorld::Find(const World* world)
{
    if (!world)
        return nullptr;
    for (const Registration& r : Registry()) {
        if (r.world == world) {
            if (auto p = r.physics.lock())
                return p.get();
        }
    }
    return nullptr;
}

PhysicsWorld* PhysicsWorld::Current()
{
    return Find(World::Current());
}

PhysicsStats PhysicsWorld::Stats() const
{
    PhysicsStats stats;
    stats.bodies = bodies_.size();
    for (const auto& [id, body] : bodies_) {
        if (!body->dynamic())
            continue;
        ++stats.dynamic;
        if (const btRigidBody* rigid = body->rigid(); rigid && rigid->isActive())
            ++stats.awake;
    }
    for (const auto& j : joints_)
        stats.joints += j->constraint ? 1 : 0;
    stats.changed = changedColliders_.size();
    return stats;
}

PhysicsStats PhysicsStatsOf(const World& world)
{
    const PhysicsWorld* physics = PhysicsWorld::Find(&world);
    return physics ? physics->Stats() : PhysicsStats{};
}

PhysicsBody* PhysicsWorld::BodyOf(const GameObject* go) const
{
    if (!go)
        return nullptr;
    auto it = bodies_.find(go->CreationSerial());
    return it == bodies_.end() ? nullptr : it->second.get();
}

const PhysicsBody* PhysicsWorld::BodyOf(const Rigidbody& rigidbody) const
{
    const PhysicsBody* body = BodyOf(rigidbody.gameObject());
    return body && body->rigidbody == &rigidbody && body->rigid() ? body : nullptr;
}

btRigidBody* PhysicsWorld::RigidOf(const Rigidbody& rigidbody) const
{
    const PhysicsBody* body = BodyOf(rigidbody);
    return body ? body->rigid() : nullptr;
}

void PhysicsWorld::RemoveBody(PhysicsBody& body)
{
    // What rests on it wakes at the next step (a scan of the sleeping bodies then, rather than
    // of every contact now, for each of a ragdoll's bodies as it is taken apart).
    if (body.object && body.object->getBroadphaseHandle()) {
        const btBroadphaseProxy& proxy = *body.object->getBroadphaseHandle();
        const btVector3 reach(kTouchReach, kTouchReach, kTouchReach);
        leftSupports_.emplace_back(proxy.m_aabbMin - reach, proxy.m_aabbMax + reach);
    }
    if (body.kinematicAwake) {
        std::erase(awakeKinematic_, &body);
        body.kinematicAwake = false;
    }
    if (btRigidBody* rigid = body.rigid()) {
        DropJointsOf(rigid);
        if (body.rigidbody) {
            body.rigidbody->velocity_ = FromBt(rigid->getLinearVelocity());
            body.rigidbody->angularVelocity_ = FromBt(rigid->getAngularVelocity());
        }
    }
    if (body.object)
        dynamics_->removeCollisionObject(body.object.get());
    if (body.dynamic())
        orderDirty_ = true;
}

void PhysicsWorld::Forget(const GameObject* go)
{
    if (!go)
        return;
    auto it = bodies_.find(go->CreationSerial());
    if (it == bodies_.end())
        return;
    it->second->rigidbody = nullptr; // it may be gone already: keep nothing from it
    if (btRigidBody* rigid = static_cast<btRigidBody*>(btRigidBody::upcast(it->second->object.get())))
        DropJointsOf(rigid);
    RemoveBody(*it->second);
    orderDirty_ = true;
    Retire(it);
    walkDirty_ = true;
}

void PhysicsWorld::Retire(decltype(bodies_)::iterator it)
{
    PhysicsBody& body = *it->second;
    // The Bullet object goes before its shapes, as when the whole body is destroyed.
    body.object.reset();
    body.compound.reset();
    body.shape = nullptr;
    body.shapes.clear();
    body.meshes.clear();
    std::vector<Collider*> colliders = std::move(body.colliders);
    std::vector<ShapeKey> keys = std::move(body.keys);
    std::vector<std::unique_ptr<btCollisionShape>> shapes = std::move(body.shapes);
    std::vector<std::unique_ptr<btTriangleMesh>> meshes = std::move(body.meshes);
    body = PhysicsBody{};
    colliders.clear();
    keys.clear();
    body.colliders = std::move(colliders);
    body.keys = std::move(keys);
    body.shapes = std::move(shapes);
    body.meshes = std::move(meshes);
    spareBodies_.push_back(bodies_.extract(it));
}

void PhysicsWorld::KeepSpareBodies(size_t count)
{
    // Room for a bone's capsule and box, or a limb's few colliders, in each.
    constexpr size_t kColliders = 2;
    if (spareBodies_.size() >= count)
        return;
    spareBodies_.reserve(count);
    while (spareBodies_.size() < count) {
        // A node comes only from a map: made in a scratch one and taken out of it.
        decltype(bodies_) scratch;
        auto body = std::make_unique<PhysicsBody>();
        body->colliders.reserve(kColliders);
        body->keys.reserve(kColliders);
        body->shapes.reserve(kColliders + 1); // and the stand-in sphere of a body without colliders
        scratch.emplace(0, std::move(body));
        spareBodies_.push_back(scratch.extract(scratch.begin()));
    }
}

PhysicsWorld::BodyNode PhysicsWorld::NewBody()
{
    if (spareBodies_.empty())
        KeepSpareBodies(1);
    BodyNode node = std::move(spareBodies_.back());
    spareBodies_.pop_back();
    return node;
}

void PhysicsWorld::Rebuild(GameObject& go, const Component* leaving)
{
    if (auto it = bodies_.find(go.CreationSerial()); it != bodies_.end()) {
        RemoveBody(*it->second);
        Retire(it);
        walkDirty_ = true;
    }
    if (!go.activeInHierarchy())
        return;
    Rigidbody* rigidbody = go.GetComponent<Rigidbody>();
    if (rigidbody && (rigidbody == leaving || !rigidbody->enabled()))
        rigidbody = nullptr;
    // A body ignores mesh colliders: Bullet moves only convex shapes. The object's colliders are
    // visited in place, in their order, rather than listed.
    const auto kept = [&](const Collider* c) {
        return c != leaving && c->enabled() && !(rigidbody && c->kind() == Collider::Kind::Mesh);
    };
    const auto eachKept = [&](auto&& visit) {
        go.ForEachComponent([&](Component* component) {
            if (auto* c = dynamic_cast<Collider*>(component); c && kept(c))
                visit(c);
        });
    };
    bool anyKept = false;
    eachKept([&anyKept](Collider*) { anyKept = true; });
    if (!rigidbody && !anyKept)
        return;
    BodyNode node = NewBody();
    PhysicsBody* body = node.mapped().get();
    body->go = &go;
    body->rigidbody = rigidbody;
    eachKept([body](Collider* c) { body->colliders.push_back(c); });
    if (!body->rigidbody) {
        for (Transform* t = go.transform()->parent(); t; t = t->parent()) {
            Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>();
            if (rb && rb != leaving && rb->enabled()) {
                body->attached = rb;
                break;
            }
        }
    }
    RefreshBody(*body);
    // Listed once it is built, as a body that was never taken apart.
    node.key() = go.CreationSerial();
    bodies_.insert(std::move(node));
    walkDirty_ = true;
}

void PhysicsWorld::RebuildAttached(GameObject& go, const Component* leaving)
{
    for (Transform* child : go.transform()->children()) {
        GameObject& c = *child->gameObject();
        if (c.GetComponent<Rigidbody>())
            continue; // its own body takes its children
        if (bodies_.contains(c.CreationSerial()) || c.GetComponent<Collider>())
            Rebuild(c, leaving);
        RebuildAttached(c, leaving);
    }
}

namespace {

// kind is the collider's Collider::Kind: 0 box, 1 sphere, 2 capsule, 3 mesh.
ShapeKey KeyOf(const Collider& c, int kind)
{
    ShapeKey key;
    key.kind = kind;
    key.trigger = c.isTrigger();
    switch (kind) {
    case 0: {
        const auto& box = static_cast<const BoxCollider&>(c);
        key.center = box.center();
        key.extent = box.size();
        break;
    }
    case 1: {
        const auto& sphere = static_cast<const SphereCollider&>(c);
        key.center = sphere.center();
        key.extent = {sphere.radius(), 0.0f, 0.0f};
        break;
    }
    case 2: {
        const auto& capsule = static_cast<const CapsuleCollider&>(c);
        key.center = capsule.center();
        key.extent = {capsule.radius(), capsule.height(), static_cast<float>(capsule.direction())};
        break;
    }
    default:
        key.revision = static_cast<const MeshCollider&>(c).revision();
        break;
    }
    return key;
}

float MaxAbs(float a, float b)
{
    return std::max(std::abs(a), std::abs(b));
}

// A sphere's radius and a capsule's axis, radius and straight length (between its caps) under the
// object's scale: the largest scale across stretches the round part.
float SphereRadiusOf(const ShapeKey& key, const Vector3& scale)
{
    return std::max(std::abs(key.extent.x) * std::max(MaxAbs(scale.x, scale.y), std::abs(scale.z)), 1e-4f);
}

struct CapsuleSize
{
    int axis;
    float radius;
    float straight;
};

CapsuleSize CapsuleOf(const ShapeKey& key, const Vector3& scale)
{
    const int axis = std::clamp(static_cast<int>(key.extent.z), 0, 2);
    const float along = std::abs(scale[axis]);
    const float across = axis == 0   ? MaxAbs(scale.y, scale.z)
                         : axis == 1 ? MaxAbs(scale.x, scale.z)
                                     : MaxAbs(scale.x, scale.y);
    const float radius = std::max(std::abs(key.extent.x) * across, 1e-4f);
    return {axis, radius, std::max(key.extent.y * along - 2.0f * radius, 0.0f)};
}

// The room a collider's shape takes, from its key and the object's scale, as its share of the
// body's mass.
float VolumeOf(const ShapeKey& key, const Vector3& scale)
{
    constexpr float pi = 3.14159265f;
    switch (key.kind) {
    case 0: {
        const Vector3 size = Vector3::Scale(key.extent, scale);
        return std::abs(size.x * size.y * size.z);
    }
    case 1: {
        const float r = SphereRadiusOf(key, scale);
        return 4.0f / 3.0f * pi * r * r * r;
    }
    case 2: {
        const CapsuleSize c = CapsuleOf(key, scale);
        return pi * c.radius * c.radius * c.straight + 4.0f / 3.0f * pi * c.radius * c.radius * c.radius;
    }
    default:
        return 0.0f;
    }
}

// The middle of the colliders, weighted by their room (their plain middle when they have none);
// a mesh, which has no middle of its own, keeps the object's origin.
btVector3 CenterOf(const std::vector<ShapeKey>& keys, const Vector3& scale)
{
    btVector3 weighted(0, 0, 0), plain(0, 0, 0);
    float room = 0.0f;
    for (const ShapeKey& key : keys) {
        if (key.kind == 3)
            return btVector3(0, 0, 0);
        const btVector3 at = ToBt(Vector3::Scale(key.center, scale));
        const float volume = VolumeOf(key, scale);
        weighted += at * volume;
        plain += at;
        room += volume;
    }
    if (keys.empty())
        return btVector3(0, 0, 0);
    const btVector3 center = room > 1e-12f ? weighted / room : plain / static_cast<float>(keys.size());
    return IsFinite(FromBt(center)) ? center : btVector3(0, 0, 0);
}

} // namespace

void PhysicsWorld::BuildShapes(PhysicsBody& body, const Vector3& scale)
{
    body.shapes.clear();
    body.meshes.clear();
    body.keys.clear();
    body.compound.reset();
    body.shape = nullptr;
    for (Collider* c : body.colliders)
        body.keys.push_back(KeyOf(*c, static_cast<int>(c->kind())));
    body.center = CenterOf(body.keys, scale);
    // One collider is the shape itself, its middle the object's frame; a mesh has its vertices
    // about the origin, which is then the frame.
    if (body.colliders.size() != 1)
        body.compound =
            std::make_unique<btCompoundShape>(body.colliders.size() > 8, static_cast<int>(body.colliders.size()));
    body.allTriggers = !body.colliders.empty();
    body.anyTrigger = false;
    for (size_t i = 0; i < body.colliders.size(); ++i) {
        Collider* c = body.colliders[i];
        body.allTriggers = body.allTriggers && c->isTrigger();
        body.anyTrigger = body.anyTrigger || c->isTrigger();
        const ShapeKey& key = body.keys[i];
        std::unique_ptr<btCollisionShape> shape;
        switch (c->kind()) {
        case Collider::Kind::Box: {
            const Vector3 half = Vector3::Scale(key.extent, scale) * 0.5f;
            shape = std::make_unique<btBoxShape>(btVector3(std::max(std::abs(half.x), 1e-4f),
                                                           std::max(std::abs(half.y), 1e-4f),
                                                           std::max(std::abs(half.z), 1e-4f)));
            break;
        }
        case Collider::Kind::Sphere:
            shape = std::make_unique<btSphereShape>(SphereRadiusOf(key, scale));
            break;
        case Collider::Kind::Capsule: {
            const CapsuleSize c = CapsuleOf(key, scale);
            if (c.axis == 0)
                shape = std::make_unique<btCapsuleShapeX>(c.radius, c.straight);
            else if (c.axis == 1)
                shape = std::make_unique<btCapsuleShape>(c.radius, c.straight);
            else
                shape = std::make_unique<btCapsuleShapeZ>(c.radius, c.straight);
            break;
        }
        case Collider::Kind::Mesh: {
            const auto& mesh = static_cast<const MeshCollider&>(*c);
            auto triangles = std::make_unique<btTriangleMesh>();
            const auto& v = mesh.vertices();
            const auto& t = mesh.triangles();
            const auto count = static_cast<int32_t>(v.size());
            for (size_t i = 0; i + 2 < t.size(); i += 3) {
                if (t[i] < 0 || t[i + 1] < 0 || t[i + 2] < 0 || t[i] >= count || t[i + 1] >= count || t[i + 2] >= count)
                    continue;
                triangles->addTriangle(ToBt(Vector3::Scale(v[static_cast<size_t>(t[i])], scale)),
                                       ToBt(Vector3::Scale(v[static_cast<size_t>(t[i + 1])], scale)),
                                       ToBt(Vector3::Scale(v[static_cast<size_t>(t[i + 2])], scale)), true);
            }
            if (triangles->getNumTriangles() == 0) {
                // Nothing to collide with: a tiny box keeps the child order intact.
                shape = std::make_unique<btBoxShape>(btVector3(1e-4f, 1e-4f, 1e-4f));
            } else {
                shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
                body.meshes.push_back(std::move(triangles));
            }
            break;
        }
        }
        btTransform local;
        local.setIdentity();
        if (key.kind != 3)
            local.setOrigin(ToBt(Vector3::Scale(key.center, scale)) - body.center);
        if (body.compound)
            body.compound->addChildShape(local, shape.get());
        body.shapes.push_back(std::move(shape));
    }
    body.shape = body.compound ? body.compound.get() : (body.shapes.empty() ? nullptr : body.shapes.front().get());
}

void PhysicsWorld::ApplyDamping(PhysicsBody& body)
{
    if (!body.rigidbody)
        return;
    // The engine's drag slows a body by 1 / (1 + drag x step) each step; Bullet's damping d
    // scales velocity by (1 - d)^step.
    const float step = std::max(fixedStep_, kMinDampedStep);
    const float drag = body.rigidbody->drag, angularDrag = body.rigidbody->angularDrag;
    if (drag == body.dampedDrag && angularDrag == body.dampedAngularDrag && step == body.dampedStep)
        return;
    btRigidBody* rigid = body.rigid();
    if (!rigid)
        return;
    body.dampedDrag = drag;
    body.dampedAngularDrag = angularDrag;
    body.dampedStep = step;
    auto convert = [step](float drag) {
        if (!(drag > 0.0f))
            return 0.0f;
        const float perStep = 1.0f / (1.0f + drag * step);
        return std::clamp(1.0f - std::pow(perStep, 1.0f / step), 0.0f, 1.0f);
    };
    rigid->setDamping(convert(drag), convert(angularDrag));
}

void PhysicsWorld::RefreshBody(PhysicsBody& body)
{
    Transform* t = body.go->transform();
    body.syncedTick = t->newestPoseTick();
    body.position = t->position();
    body.rotation = t->rotation();
    body.scale = t->lossyScale();
    body.layer = body.go->layer() & 31;
    body.depth = Depth(t);
    BuildShapes(body, body.scale);
    const btTransform pose = body.FrameAt(body.position, body.rotation);
    if (Rigidbody* rb = body.rigidbody) {
        body.mass = std::isfinite(rb->mass) && rb->mass > 0.0f ? rb->mass : 1.0f;
        body.kinematic = rb->isKinematic;
        body.useGravity = rb->useGravity;
        body.freezeRotation = rb->freezeRotation;
        body.noCollision = body.colliders.empty();
        btCollisionShape* shape = body.shape;
        if (body.noCollision) {
            body.shapes.push_back(std::make_unique<btSphereShape>(0.05f));
            shape = body.shapes.back().get();
        }
        btVector3 inertia(0, 0, 0);
        const float mass = body.kinematic ? 0.0f : body.mass;
        if (!body.kinematic)
            shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = pose;
        auto rigid = std::make_unique<btRigidBody>(info);
        if (body.kinematic) {
            rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        } else {
            rigid->setLinearVelocity(ToBt(rb->velocity_));
            rigid->setAngularVelocity(ToBt(rb->angularVelocity_));
        }
        if (body.freezeRotation)
            rigid->setAngularFactor(0.0f);
        if (!body.useGravity)
            rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.object = std::move(rigid);
        body.object->setUserPointer(&body);
        if (body.allTriggers)
            body.object->setCollisionFlags(body.object->getCollisionFlags() |
                                           btCollisionObject::CF_NO_CONTACT_RESPONSE);
        dynamics_->addRigidBody(body.rigid());
        if (body.kinematic) {
            body.rigid()->forceActivationState(ACTIVE_TAG); // Bullet puts a body without mass to sleep
            StirKinematic(body); // its first step finds what it was put among
        }
        if (!body.useGravity)
            body.rigid()->setGravity(btVector3(0, 0, 0));
        body.dampedDrag = -1.0f; // a new Bullet body takes its damping afresh
        ApplyDamping(body);
        if (rb->sleepRequested_ && !body.kinematic) {
            body.rigid()->setActivationState(ISLAND_SLEEPING);
            rb->sleepRequested_ = false;
        }
        if (!body.kinematic)
            orderDirty_ = true;
    } else {
        body.object = std::make_unique<btCollisionObject>();
        body.object->setCollisionShape(body.shape);
        body.object->setWorldTransform(pose);
        const int response = body.allTriggers ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
        body.object->setUserPointer(&body);
        if (body.attached) {
            body.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | response);
            dynamics_->addCollisionObject(body.object.get(), btBroadphaseProxy::KinematicFilter,
                                          btBroadphaseProxy::AllFilter);
            body.object->setActivationState(DISABLE_DEACTIVATION);
        } else {
            body.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | response);
            dynamics_->addCollisionObject(body.object.get(), btBroadphaseProxy::StaticFilter,
                                          btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            body.object->setActivationState(ISLAND_SLEEPING);
        }
    }
    for (auto& j : joints_) {
        if (!j->constraint)
            BuildJoint(*j);
    }
}

const std::vector<PhysicsBody*>& PhysicsWorld::Walk()
{
    if (walkDirty_) {
        walk_.clear();
        walk_.reserve(bodies_.size());
        for (auto& [id, body] : bodies_)
            walk_.push_back(body.get());
        GroupBodies();
        walkDirty_ = false;
    }
    return walk_;
}

const Transform* PhysicsWorld::BranchOf(const Transform* t, const Transform* shared)
{
    if (t == shared)
        return t;
    while (t && t->parent() != shared)
        t = t->parent();
    return t;
}

void PhysicsWorld::SyncEntry::Mirror(const PhysicsBody& body)
{
    rigidbody = body.rigidbody;
    mass = body.mass;
    drag = body.dampedDrag;
    angularDrag = body.dampedAngularDrag;
    step = body.dampedStep;
    kinematic = body.kinematic;
    useGravity = body.useGravity;
    freezeRotation = body.freezeRotation;
}

bool PhysicsWorld::SyncEntry::Holds(const Rigidbody& rb, float dampedStep) const
{
    return rb.isKinematic == kinematic && rb.useGravity == useGravity && rb.freezeRotation == freezeRotation &&
           (rb.mass == mass || !(rb.mass > 0.0f)) && rb.drag == drag && rb.angularDrag == angularDrag &&
           dampedStep == step;
}

void PhysicsWorld::GroupBodies()
{
    rootScratch_.clear();
    for (size_t i = 0; i < walk_.size(); ++i)
        rootScratch_.emplace_back(walk_[i]->go->transform()->root()->CreationSerial(), static_cast<uint32_t>(i));
    std::sort(rootScratch_.begin(), rootScratch_.end());
    syncRoots_.clear();
    syncGroups_.clear();
    syncEntries_.resize(walk_.size());
    for (size_t first = 0; first < rootScratch_.size();) {
        size_t end = first + 1;
        while (end < rootScratch_.size() && rootScratch_[end].first == rootScratch_[first].first)
            ++end;
        const auto transformAt = [&](size_t n) { return walk_[rootScratch_[n].second]->go->transform(); };
        Transform* shared = transformAt(first);
        for (size_t n = first + 1; n < end; ++n) {
            const Transform* t = transformAt(n);
            while (!t->IsChildOf(shared))
                shared = shared->parent();
        }
        const auto root = static_cast<uint32_t>(syncRoots_.size());
        syncRoots_.push_back(SyncRoot{Ref<Transform>(shared->root()), Ref<Transform>(shared)});
        branchScratch_.clear();
        for (size_t n = first; n < end; ++n)
            branchScratch_.emplace_back(BranchOf(transformAt(n), shared)->CreationSerial(), rootScratch_[n].second);
        std::sort(branchScratch_.begin(), branchScratch_.end());
        for (size_t n = 0; n < branchScratch_.size(); ++n) {
            const auto [key, i] = branchScratch_[n];
            const Transform* branch = BranchOf(walk_[i]->go->transform(), shared);
            if (n == 0 || key != branchScratch_[n - 1].first)
                syncGroups_.push_back(SyncGroup{Ref<Transform>(const_cast<Transform*>(branch)), root});
            syncEntries_[i].group = static_cast<uint32_t>(syncGroups_.size() - 1);
            syncEntries_[i].Mirror(*walk_[i]);
        }
        first = end;
    }
}

void PhysicsWorld::ColliderChanged(Collider& collider)
{
    changedColliders_.emplace_back(&collider);
}

void PhysicsWorld::SyncTransforms()
{
    // Only the colliders whose settings were set are compared with what their shapes were built
    // from; setting a value back leaves the body as it is.
    for (size_t n = 0; n < changedColliders_.size(); ++n) {
        Collider* c = changedColliders_[n].Get();
        if (!c)
            continue;
        c->changeQueued_ = false;
        PhysicsBody* body = BodyOf(c->gameObject());
        if (!body)
            continue;
        const auto at = std::find(body->colliders.begin(), body->colliders.end(), c);
        if (at == body->colliders.end())
            continue;
        const auto i = static_cast<size_t>(at - body->colliders.begin());
        if (!(KeyOf(*c, static_cast<int>(c->kind())) == body->keys[i]))
            Rebuild(*body->go);
    }
    changedColliders_.clear();
    const bool regrouped = walkDirty_;
    const std::vector<PhysicsBody*>& walk = Walk();
    // What changes pose or parent from here on is looked at by the next sync. After a layer was
    // set anywhere, or a body came or went, every body is looked at.
    const uint64_t since = syncEpoch_, clockBefore = syncClock_;
    syncEpoch_ = Transform::NextPoseEpoch();
    syncClock_ = detail::poseClock;
    const bool all = regrouped || detail::layerClock != syncLayers_;
    syncLayers_ = detail::layerClock;
    for (SyncRoot& r : syncRoots_) {
        r.at = r.root.Get();
        r.sharedAt = r.shared.Get();
        r.moved = all || !r.at || r.at->parent() || r.at->subtreeEpoch() >= since;
        r.chainMoved = r.moved && (all || !r.at || r.at->parent() || !r.sharedAt ||
                                   r.sharedAt->newestPoseTick() > clockBefore);
        if (r.chainMoved && (!r.sharedAt || r.sharedAt->root() != r.at))
            walkDirty_ = true; // the shared object went under another root: grouped again next sync
    }
    for (SyncGroup& g : syncGroups_) {
        const SyncRoot& r = syncRoots_[g.root];
        g.at = g.branch.Get();
        g.moved = r.moved && (r.chainMoved || !g.at || (g.at != r.sharedAt && g.at->subtreeEpoch() >= since));
    }
    const auto settingsChanged = [](const PhysicsBody& body, const Rigidbody& rb) {
        return rb.isKinematic != body.kinematic || rb.useGravity != body.useGravity ||
               rb.freezeRotation != body.freezeRotation || (rb.mass != body.mass && rb.mass > 0.0f);
    };
    const float dampedStep = std::max(fixedStep_, kMinDampedStep);
    std::vector<PhysicsBody*> rebuild;
    for (size_t i = 0; i < walk.size(); ++i) {
        SyncEntry& entry = syncEntries_[i];
        const SyncGroup& group = syncGroups_[entry.group];
        if (!group.moved) {
            // Nothing on its way up to the root moved: only its Rigidbody's settings can have
            // changed.
            if (entry.rigidbody && !entry.Holds(*entry.rigidbody, dampedStep)) {
                PhysicsBody& body = *walk[i];
                if (settingsChanged(body, *body.rigidbody)) {
                    rebuild.push_back(&body);
                } else {
                    ApplyDamping(body);
                    entry.Mirror(body);
                }
            }
            continue;
        }
        PhysicsBody& body = *walk[i];
        Transform* transform = body.go->transform();
        if (BranchOf(transform, syncRoots_[group.root].sharedAt) != group.at)
            walkDirty_ = true; // it went under another branch: grouped again at the next sync
        const uint64_t tick = transform->newestPoseTick();
        const bool still = tick <= body.syncedTick;
        Vector3 position = body.position, scale = body.scale;
        Quaternion rotation = body.rotation;
        if (!still)
            WorldPose(*transform, position, rotation, scale);
        bool changed = !Near(scale, body.scale) || (body.go->layer() & 31) != body.layer;
        if (Rigidbody* rb = body.rigidbody; rb && !changed) {
            changed = settingsChanged(body, *rb);
            if (!changed) {
                ApplyDamping(body);
                entry.Mirror(body);
            }
        }
        if (changed) {
            rebuild.push_back(&body);
            continue;
        }
        if (still)
            continue;
        body.syncedTick = tick;
        if (Near(position, body.position) && Near(rotation, body.rotation))
            continue;
        if (!IsFinite(position)) {
            continue;
        }
        body.position = position;
        body.rotation = rotation;
        const btTransform pose = body.FrameAt(position, rotation);
        if (btRigidBody* rigid = body.rigid()) {
            if (body.kinematic) {
                // The step derives the kinematic body's velocity from where it was.
                rigid->setWorldTransform(pose);
                rigid->forceActivationState(ACTIVE_TAG);
                StirKinematic(body);
            } else {
                rigid->setWorldTransform(pose);
                rigid->setInterpolationWorldTransform(pose);
                rigid->activate(true);
            }
        } else {
            body.object->setWorldTransform(pose);
        }
        dynamics_->updateSingleAabb(body.object.get());
    }
    for (PhysicsBody* body : rebuild) {
        GameObject* go = body->go;
        Rebuild(*go);
    }
}

void PhysicsWorld::gravity(const Vector3& value)
{
    if (!IsFinite(value))
        return;
    gravity_ = value;
    dynamics_->setGravity(ToBt(value));
    for (auto& [id, body] : bodies_) {
        if (btRigidBody* rigid = body->rigid(); rigid && !body->useGravity)
            rigid->setGravity(btVector3(0, 0, 0));
    }
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore)
{
    if (a < 0 || a > 31 || b < 0 || b > 31)
        return;
    const auto ua = static_cast<size_t>(a), ub = static_cast<size_t>(b);
    if (ignore) {
        collides_[ua] &= ~(1u << b);
        collides_[ub] &= ~(1u << a);
    } else {
        collides_[ua] |= 1u << b;
        collides_[ub] |= 1u << a;
    }
    // Pairs already found stay until their objects are refreshed.
    for (auto& [id, body] : bodies_) {
        if (body->object && body->object->getBroadphaseHandle())
            dynamics_->getPairCache()->cleanProxyFromPairs(body->object->getBroadphaseHandle(), dispatcher_.get());
    }
}

// --- Joints

namespace {

btVector3 PlaneSpace(const btVector3& n)
{
    btVector3 p, q;
    btPlaneSpace1(n, p, q);
    return p;
}

btTransform JointFrame(const CharacterJoint& joint, const Vector3& scale)
{
    btVector3 x = ToBt(joint.axis);
    if (!IsFinite(joint.axis) || x.length2() < 1e-12f)
        x = btVector3(1, 0, 0);
    x.normalize();
    btVector3 z = ToBt(joint.swingAxis);
    if (IsFinite(joint.swingAxis))
        z -= x * x.dot(z);
    if (!IsFinite(joint.swingAxis) || z.length2() < 1e-12f)
        z = PlaneSpace(x);
    z.normalize();
    const btVector3 y = z.cross(x);
    btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
    // Bullet's twist limit is symmetric about the frame: turn the frame to the middle of the
    // limits so that the span covers low to high.
    const float middle = (joint.lowTwistLimit + joint.highTwistLimit) * 0.5f;
    btMatrix3x3 turn;
    turn.setRotation(btQuaternion(btVector3(1, 0, 0), -middle * SIMD_RADS_PER_DEG));
    return btTransform(basis * turn, ToBt(Vector3::Scale(joint.anchor, scale)));
}

} // namespace

void PhysicsWorld::BuildJoint(JointRecord& record)
{
    CharacterJoint& joint = *record.joint;
    GameObject* go = joint.gameObject();
    PhysicsBody* a = go ? BodyOf(go) : nullptr;
    if (!a || !a->rigid() || !joint.isActiveAndEnabled())
        return;
    btRigidBody* rigidB = nullptr;
    if (Rigidbody* connected = joint.connectedBody.Get()) {
        PhysicsBody* b = BodyOf(connected->gameObject());
        if (!b || b->rigidbody != connected || !b->rigid())
            return;
        rigidB = b->rigid();
    }
    btRigidBody* rigidA = a->rigid();
    record.frameA = JointFrame(joint, a->scale);
    record.frameA.setOrigin(record.frameA.getOrigin() - a->center); // the anchor, from the body's centre
    // The joint's pose at creation is its rest pose: the connected body's frame is the same
    // world frame, so the twist and swing start at zero whatever the bodies' rotations.
    // The twist axis frame is turned by half the limits (see JointFrame); B keeps it unturned.
    btTransform rest = record.frameA;
    btMatrix3x3 unturn;
    unturn.setRotation(
        btQuaternion(btVector3(1, 0, 0), (joint.lowTwistLimit + joint.highTwistLimit) * 0.5f * SIMD_RADS_PER_DEG));
    rest.setBasis(record.frameA.getBasis() * unturn);
    const btTransform world = rigidA->getWorldTransform() * rest;
    if (rigidB) {
        record.frameB = rigidB->getWorldTransform().inverse() * world;
        record.constraint = std::make_unique<btConeTwistConstraint>(*rigidA, *rigidB, record.frameA, record.frameB);
    } else {
        record.frameB = world;
        record.constraint = std::make_unique<btConeTwistConstraint>(*rigidA, record.frameA);
    }
    const float span = std::max((joint.highTwistLimit - joint.lowTwistLimit) * 0.5f, 0.0f);
    // Half of a limit's overshoot is taken back in each step (Bullet's default is 0.3): a limb
    // turning about its joint carries its centre of mass, and a knee swung against its stop by a
    // fall would bend some 15 degrees past it.
    constexpr float kLimitBias = 0.5f;
    record.constraint->setLimit(std::max(joint.swing1Limit, 0.0f) * SIMD_RADS_PER_DEG,
                                std::max(joint.swing2Limit, 0.0f) * SIMD_RADS_PER_DEG, span * SIMD_RADS_PER_DEG,
                                1.0f, kLimitBias);
    record.a = rigidA;
    record.b = rigidB;
    record.connected = joint.connectedBody;
    record.parked = rigidA->isStaticOrKinematicObject() && (!rigidB || rigidB->isStaticOrKinematicObject());
    if (!record.parked)
        dynamics_->addConstraint(record.constraint.get(), true);
}

void PhysicsWorld::UnbuildJoint(JointRecord& record)
{
    if (record.constraint && !record.parked)
        dynamics_->removeConstraint(record.constraint.get());
    record.constraint.reset();
    record.parked = false;
    record.a = record.b = nullptr;
}

void PhysicsWorld::DropJointsOf(const btRigidBody* rigid)
{
    for (auto& j : joints_) {
        if (j->constraint && (j->a == rigid || j->b == rigid))
            UnbuildJoint(*j);
    }
}

void PhysicsWorld::JointChanged(CharacterJoint& joint, bool present)
{
    auto it = std::find_if(joints_.begin(), joints_.end(), [&](const auto& j) { return j->joint == &joint; });
    if (it != joints_.end()) {
        // Kept for the next joint built: a ragdoll made and taken apart takes no new records.
        JointRecord& old = **it;
        UnbuildJoint(old);
        old.joint = nullptr;
        old.connected = {};
        spareJoints_.push_back(std::move(*it));
        joints_.erase(it);
    }
    if (!present)
        return;
    std::unique_ptr<JointRecord> record;
    if (spareJoints_.empty()) {
        record = std::make_unique<JointRecord>();
    } else {
        record = std::move(spareJoints_.back());
        spareJoints_.pop_back();
    }
    record->joint = &joint;
    BuildJoint(*record);
    joints_.push_back(std::move(record));
}

void PhysicsWorld::ProjectJoints()
{
    for (auto& j : joints_) {
        // Bodies at rest have not moved apart since the last step that looked.
        if (!j->constraint || j->parked || (!j->a->isActive() && (!j->b || !j->b->isActive())) ||
            !j->joint->enableProjection)
            continue;
        const btVector3 anchorA = j->a->getWorldTransform() * j->frameA.getOrigin();
        const btVector3 anchorB = j->b ? j->b->getWorldTransform() * j->frameB.getOrigin() : j->frameB.getOrigin();
        const btVector3 gap = anchorB - anchorA;
        const float limit = std::max(j->joint->projectionDistance, 0.0f);
        if (gap.length2() <= limit * limit)
            continue;
        btTransform pose = j->a->getWorldTransform();
        pose.setOrigin(pose.getOrigin() + gap);
        j->a->setWorldTransform(pose);
    }
}

void PhysicsWorld::WakeOnLeftSupports()
{
    for (PhysicsBody* body : dynamicOrder_) {
        btRigidBody* rigid = body->rigid();
        const btBroadphaseProxy* proxy = rigid->getBroadphaseHandle();
        if (rigid->isActive() || !proxy)
            continue;
        for (const auto& [low, high] : leftSupports_) {
            if (TestAabbAgainstAabb2(proxy->m_aabbMin, proxy->m_aabbMax, low, high)) {
                rigid->activate();
                break;
            }
        }
    }
    leftSupports_.clear();
}

void PhysicsWorld::StirKinematic(PhysicsBody& body)
{
    body.kinematicMoved = true;
    if (!body.kinematicAwake) {
        body.kinematicAwake = true;
        awakeKinematic_.push_back(&body);
    }
}

void PhysicsWorld::WakeKinematic(const Rigidbody& rigidbody)
{
    PhysicsBody* body = BodyOf(rigidbody.gameObject());
    if (body && body->rigidbody == &rigidbody && body->kinematic && body->rigid())
        StirKinematic(*body);
}

namespace {

// Rested for the rest time: slow all along, as Bullet counts it (its own wait), or gone nowhere.
bool Rested(const PhysicsBody& body)
{
    return body.restTime >= kRestBeforeSleep || body.rigid()->getDeactivationTime() > kRestBeforeSleep;
}

} // namespace

void PhysicsWorld::CountRest(PhysicsBody& body, float seconds)
{
    const btRigidBody& rigid = *body.rigid();
    const btTransform& pose = rigid.getWorldTransform();
    const btQuaternion rotation = pose.getRotation();
    if ((pose.getOrigin() - body.restOrigin).length2() <= kRestDrift * kRestDrift &&
        std::abs(rotation.dot(body.restRotation)) >= kRestTurnCos) {
        body.restTime += seconds;
    } else {
        body.restOrigin = pose.getOrigin();
        body.restRotation = rotation;
        body.restTime = 0.0f;
    }
    const int island = rigid.getIslandTag();
    if (island < 0 || island >= static_cast<int>(restlessIslands_.size()))
        return; // not in an island yet (added since the last step): it waits for one
    if (Rested(body))
        anyRested_ = true;
    else
        restlessIslands_[static_cast<size_t>(island)] = 1;
}

void PhysicsWorld::SleepRestingIslands()
{
    // An island sleeps whole: a body that still moves keeps the bodies joined to it or touching
    // it awake, as Bullet's own sleeping does.
    for (PhysicsBody* body : dynamicOrder_) {
        btRigidBody* rigid = body->rigid();
        if (!rigid->isActive())
            continue;
        const int island = rigid->getIslandTag();
        if (island < 0 || island >= static_cast<int>(restlessIslands_.size()) ||
            restlessIslands_[static_cast<size_t>(island)] || !Rested(*body))
            continue;
        rigid->setActivationState(ISLAND_SLEEPING);
        rigid->setLinearVelocity(btVector3(0, 0, 0));
        rigid->setAngularVelocity(btVector3(0, 0, 0));
        body->restTime = 0.0f;
    }
}

// --- The step

void PhysicsWorld::FixedStep(float seconds)
{
    if (!(seconds > 0.0f) || !std::isfinite(seconds))
        return;
    fixedStep_ = seconds;
    SyncTransforms();
    for (auto& j : joints_) {
        // A body that was rebuilt or left has dropped its joints already (DropJointsOf): a built
        // joint is stale only when it was given another connected body.
        if (j->constraint && !(j->joint->connectedBody == j->connected))
            UnbuildJoint(*j);
        if (!j->constraint)
            BuildJoint(*j);
    }
    if (orderDirty_) {
        dynamicOrder_.clear();
        for (auto& [id, body] : bodies_) {
            if (body->dynamic())
                dynamicOrder_.push_back(body.get());
        }
        std::sort(dynamicOrder_.begin(), dynamicOrder_.end(), [](const PhysicsBody* a, const PhysicsBody* b) {
            return a->depth != b->depth ? a->depth < b->depth : a->go->CreationSerial() < b->go->CreationSerial();
        });
        orderDirty_ = false;
    }
    if (!leftSupports_.empty())
        WakeOnLeftSupports();
    // A sleeping body has no speed (Bullet stills it as it falls asleep), and a resting kinematic
    // one keeps the speed it had when it came to rest (taken then): only the awake are read.
    for (PhysicsBody* body : dynamicOrder_) {
        const btRigidBody* rigid = body->rigid();
        body->velocityBeforeStep = rigid->isActive() ? FromBt(rigid->getLinearVelocity()) : Vector3{};
    }
    for (PhysicsBody* body : awakeKinematic_)
        body->velocityBeforeStep = FromBt(body->rigid()->getLinearVelocity());
    stepping_ = true;
    dynamics_->stepSimulation(seconds, 0);
    ProjectJoints();
    // A kinematic body that stood still through a step rests: Bullet then skips its box and its
    // pairs with whatever rests too (a kept corpse's fifteen bodies, each step), while a moving
    // body still meets it. Moving it wakes it (SyncTransforms).
    for (size_t i = 0; i < awakeKinematic_.size();) {
        PhysicsBody* body = awakeKinematic_[i];
        if (body->kinematicMoved) {
            body->kinematicMoved = false;
            ++i;
            continue;
        }
        btRigidBody* rigid = body->rigid();
        if (rigid->isActive())
            rigid->forceActivationState(ISLAND_SLEEPING);
        body->velocityBeforeStep = FromBt(rigid->getLinearVelocity());
        body->kinematicAwake = false;
        awakeKinematic_[i] = awakeKinematic_.back();
        awakeKinematic_.pop_back();
    }
    const int islands = dynamics_->getNumCollisionObjects();
    restlessIslands_.assign(static_cast<size_t>(std::max(islands, 0)), 0);
    anyRested_ = false;
    // Parents first, so that a child's world pose is set after its parent has moved. A sleeping
    // body is left as it is: its transform still reads where it fell asleep.
    for (PhysicsBody* body : dynamicOrder_) {
        btRigidBody* rigid = body->rigid();
        if (!rigid->isActive())
            continue;
        const btTransform& pose = rigid->getWorldTransform();
        const Vector3 position = body->PositionOf(pose);
        const Quaternion rotation = Quaternion::Normalize(FromBt(pose.getRotation()));
        if (!IsFinite(position))
            continue;
        Transform* t = body->go->transform();
        t->SetPositionAndRotation(position, rotation);
        body->position = t->position();
        body->rotation = t->rotation();
        // Its parents with bodies were put first: until something else moves it or them, the
        // next sync finds it where the step left it without working its pose out again.
        body->syncedTick = t->newestPoseTick();
        if (position.y < kFallLimit) {
            rigid->setLinearVelocity(btVector3(0, 0, 0));
            rigid->setAngularVelocity(btVector3(0, 0, 0));
            rigid->forceActivationState(ISLAND_SLEEPING);
            continue;
        }
        CountRest(*body, seconds);
    }
    if (anyRested_)
        SleepRestingIslands();
    stepping_ = false;
    DeliverContacts();
}

PhysicsWorld::NodeStock::~NodeStock()
{
    while (free_) {
        Block* next = free_->next;
        ::operator delete(free_);
        free_ = next;
    }
}

void* PhysicsWorld::NodeStock::Take(size_t size)
{
    if (size == size_ && free_) {
        Block* block = free_;
        free_ = block->next;
        return block;
    }
    if (size_ == 0 && size >= sizeof(Block))
        size_ = size;
    return ::operator new(size);
}

void PhysicsWorld::NodeStock::Give(void* block, size_t size) noexcept
{
    if (size != size_) {
        ::operator delete(block);
        return;
    }
    auto* kept = static_cast<Block*>(block);
    kept->next = free_;
    free_ = kept;
}

void PhysicsWorld::DeliverContacts()
{
    PairMap& current = scratchPairs_;
    current.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
        const PhysicsBody* b0 = BodyFromObject(manifold->getBody0());
        const PhysicsBody* b1 = BodyFromObject(manifold->getBody1());
        if (!b0 || !b1)
            continue;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > kTouchDistance)
                continue;
            Collider* c0 = b0->ColliderAt(point.m_index0);
            Collider* c1 = b1->ColliderAt(point.m_index1);
            if (!c0 || !c1 || c0 == c1)
                continue;
            const uint64_t key = PairKey(*c0, *c1);
            auto [it, added] = current.try_emplace(key);
            PairState& pair = it->second;
            const bool flipped = !added && pair.a.Get() != c0;
            if (added) {
                pair.a = c0;
                pair.b = c1;
                pair.bodyA = b0->owner();
                pair.bodyB = b1->owner();
                pair.trigger = c0->isTrigger() || c1->isTrigger();
                pair.order = {std::min(c0->CreationSerial(), c1->CreationSerial()),
                              std::max(c0->CreationSerial(), c1->CreationSerial())};
                pair.relativeVelocity = b1->velocityBeforeStep - b0->velocityBeforeStep;
            }
            if (!pair.trigger && pair.pointCount < pair.points.size()) {
                // The normal points from the other side towards the first collider.
                const Vector3 normal = FromBt(point.m_normalWorldOnB);
                pair.points[pair.pointCount++] = {FromBt(point.getPositionWorldOnB()), flipped ? -normal : normal,
                                                  point.getDistance()};
            }
        }
    }

    // The events point into the two pair maps: the swap below keeps their nodes where they are,
    // and the map of the pairs that ended is only cleared at the next step's delivery.
    std::vector<ContactEvent>& events = contactEvents_;
    events.clear();
    for (auto& [key, pair] : current) {
        auto previous = pairs_.find(key);
        events.push_back({previous == pairs_.end() ? ContactKind::Enter : ContactKind::Stay, &pair});
    }
    const size_t goingOn = events.size();
    for (auto& [key, pair] : pairs_) {
        if (!current.contains(key))
            events.push_back({ContactKind::Exit, &pair});
    }
    std::swap(pairs_, current);
    // The maps' order follows the colliders' slots, which hold whatever was destroyed before: the
    // handlers hear the pairs in the order their colliders were made, the ended ones last.
    const auto byOrder = [](const ContactEvent& x, const ContactEvent& y) { return x.pair->order < y.pair->order; };
    std::sort(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(goingOn), byOrder);
    std::sort(events.begin() + static_cast<std::ptrdiff_t>(goingOn), events.end(), byOrder);

    auto touching = [](const PairState& pair) {
        return pair.a && pair.b && pair.a->isActiveAndEnabled() && pair.b->isActiveAndEnabled();
    };
    // Calls `call` on each live, enabled component of the collider's object while both colliders
    // are still there: a handler may destroy or disable either side.
    // A collider that belongs to a parent's Rigidbody tells that body's object too.
    auto deliver = [&](const PairState& pair, bool first, const auto& call) {
        // The first side's handlers may have destroyed or disabled either collider.
        if (!touching(pair))
            return;
        Collider* collider = (first ? pair.a : pair.b).Get();
        GameObject* own = collider->gameObject();
        Rigidbody* body = (first ? pair.bodyA : pair.bodyB).Get();
        GameObject* owner = body && body->gameObject() != own ? body->gameObject() : nullptr;
        std::vector<Ref<Component>>& components = contactHearers_;
        components.clear();
        const auto hold = [&components](Component* c) { components.emplace_back(c); };
        own->ForEachComponent(hold);
        if (owner)
            owner->ForEachComponent(hold);
        for (const Ref<Component>& ref : components) {
            if (!touching(pair))
                return;
            Component* c = ref.Get();
            if (c && c->enabled())
                call(*c);
        }
    };
    for (const ContactEvent& event : events) {
        const PairState& pair = *event.pair;
        if (!touching(pair))
            continue;
        if (pair.trigger) {
            for (int side = 0; side < 2; ++side) {
                const bool first = side == 0;
                deliver(pair, first, [&](Component& c) {
                    Collider& other = *(first ? pair.b : pair.a);
                    if (event.kind == ContactKind::Enter)
                        c.OnContactEnter(other);
                    else if (event.kind == ContactKind::Stay)
                        c.OnContactStay(other);
                    else
                        c.OnContactExit(other);
                });
            }
            continue;
        }
        // Most solid contacts going on (ragdolls at rest on the ground) have no one to hear them.
        if (event.kind != ContactKind::Enter && !HearsContactsGoOn(*pair.a, pair.bodyA.Get()) &&
            !HearsContactsGoOn(*pair.b, pair.bodyB.Get()))
            continue;
        for (int side = 0; side < 2 && touching(pair); ++side) {
            const bool first = side == 0;
            // One collision, its contact list's room kept from event to event.
            Collision& collision = contactCollision_;
            collision.thisCollider = first ? pair.a.Get() : pair.b.Get();
            collision.collider = first ? pair.b.Get() : pair.a.Get();
            collision.rigidbody = (first ? pair.bodyB : pair.bodyA).Get();
            collision.relativeVelocity = first ? pair.relativeVelocity : -pair.relativeVelocity;
            collision.contacts.clear();
            for (uint8_t i = 0; i < pair.pointCount; ++i) {
                const ContactPoint& p = pair.points[i];
                collision.contacts.push_back({p.point, first ? p.normal : -p.normal, p.separation});
            }
            deliver(pair, first, [&](Component& c) {
                if (event.kind == ContactKind::Enter) {
                    c.OnCollide(collision);
                } else if (auto* listener = dynamic_cast<CollisionEvents*>(&c)) {
                    if (event.kind == ContactKind::Stay)
                        listener->OnCollideStay(collision);
                    else
                        listener->OnCollideExit(collision);
                }
            });
        }
    }
}

bool PhysicsWorld::HearsContactsGoOn(const Collider& collider, const Rigidbody* body)
{
    auto hears = [](const GameObject& go, detail::ContactListeners& cache) {
        if (cache.revision != go.componentsRevision()) {
            cache.revision = go.componentsRevision();
            cache.any = false;
            go.ForEachComponent(
                [&cache](Component* c) { cache.any = cache.any || dynamic_cast<CollisionEvents*>(c) != nullptr; });
        }
        return cache.any;
    };
    const GameObject* own = collider.gameObject();
    if (own && hears(*own, collider.listeners_))
        return true;
    const GameObject* owner = body ? body->gameObject() : nullptr;
    return owner && owner != own && hears(*owner, body->listeners_);
}

// --- Queries

float PhysicsWorld::ClampDistance(float maxDistance) const
{
    return std::min(maxDistance, kMaxQueryDistance);
}

namespace {

// The objects whose boxes a ray (grown by a radius) passes, or that touch a box.
struct RayCandidates : btBroadphaseRayCallback
{
    std::vector<const btCollisionObject*>* out = nullptr;
    bool process(const btBroadphaseProxy* proxy) override
    {
        out->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

struct BoxCandidates : btBroadphaseAabbCallback
{
    std::vector<const btCollisionObject*>* out = nullptr;
    bool process(const btBroadphaseProxy* proxy) override
    {
        out->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// Where the ray from `from` along the unit direction, carrying a sphere of the radius (0 for a
// thin ray), first touches the shape posed at `pose`: the distance along the ray, the outward
// normal and the touching point on the shape, in world space.
bool CastShape(const btCollisionShape* shape, const btTransform& pose, const btCollisionObject* object,
               const btVector3& from, const btVector3& dir, btScalar maxDistance, btScalar radius, btScalar& t,
               btVector3& normal, btVector3& point)
{
    using namespace analytic;
    const btVector3 p = pose.invXform(from);
    const btVector3 d = pose.getBasis().transpose() * dir;
    btVector3 n(0, 1, 0), at(0, 0, 0);
    switch (shape->getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: {
        const btScalar r = static_cast<const btSphereShape*>(shape)->getRadius();
        t = RaySphere(p, d, btVector3(0, 0, 0), r + radius);
        if (t == kNoHit)
            return false;
        n = (p + d * t).normalized();
        at = n * r;
        break;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto* capsule = static_cast<const btCapsuleShape*>(shape);
        btVector3 a(0, 0, 0), b(0, 0, 0);
        a[capsule->getUpAxis()] = -capsule->getHalfHeight();
        b[capsule->getUpAxis()] = capsule->getHalfHeight();
        t = RayCapsule(p, d, a, b, capsule->getRadius() + radius);
        if (t == kNoHit)
            return false;
        const btVector3 c = p + d * t;
        const btVector3 s = ClosestOnSegment(c, a, b);
        n = (c - s).normalized();
        at = s + n * capsule->getRadius();
        break;
    }
    case BOX_SHAPE_PROXYTYPE: {
        const btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
        if (radius > 0) {
            t = SweepBox(p, d, half, radius, n, at);
        } else {
            int axis = 0;
            t = RayBox(p, d, half, axis);
            n = btVector3(0, 0, 0);
            n[axis] = d[axis] > 0 ? -1 : 1;
            at = p + d * t;
        }
        if (t == kNoHit)
            return false;
        break;
    }
    default: {
        // Meshes and anything else: Bullet's own casts.
        btTransform start, end;
        start.setIdentity();
        end.setIdentity();
        start.setOrigin(from);
        end.setOrigin(from + dir * maxDistance);
        if (radius > 0) {
            btSphereShape sphere(radius);
            btCollisionWorld::ClosestConvexResultCallback closest(start.getOrigin(), end.getOrigin());
            btCollisionWorld::objectQuerySingle(&sphere, start, end, const_cast<btCollisionObject*>(object), shape,
                                                pose, closest, 0);
            if (!closest.hasHit())
                return false;
            t = closest.m_closestHitFraction * maxDistance;
            normal =
                closest.m_hitNormalWorld.fuzzyZero() ? closest.m_hitNormalWorld : closest.m_hitNormalWorld.normalized();
            point = closest.m_hitPointWorld;
        } else {
            btCollisionWorld::ClosestRayResultCallback closest(start.getOrigin(), end.getOrigin());
            btCollisionWorld::rayTestSingle(start, end, const_cast<btCollisionObject*>(object), shape, pose, closest);
            if (!closest.hasHit())
                return false;
            t = closest.m_closestHitFraction * maxDistance;
            normal =
                closest.m_hitNormalWorld.fuzzyZero() ? closest.m_hitNormalWorld : closest.m_hitNormalWorld.normalized();
            point = closest.m_hitPointWorld;
        }
        return t <= maxDistance;
    }
    }
    normal = pose.getBasis() * n;
    point = pose * at;
    return t <= maxDistance;
}

bool OverlapShape(const btCollisionShape* shape, const btTransform& pose, const btCollisionObject* object,
                  btCollisionWorld& world, const btVector3& center, btScalar radius)
{
    using namespace analytic;
    const btVector3 p = pose.invXform(center);
    switch (shape->getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: {
        const btScalar r = static_cast<const btSphereShape*>(shape)->getRadius() + radius;
        return p.length2() <= r * r;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto* capsule = static_cast<const btCapsuleShape*>(shape);
        btVector3 a(0, 0, 0), b(0, 0, 0);
        a[capsule->getUpAxis()] = -capsule->getHalfHeight();
        b[capsule->getUpAxis()] = capsule->getHalfHeight();
        const btScalar r = capsule->getRadius() + radius;
        return (p - ClosestOnSegment(p, a, b)).length2() <= r * r;
    }
    case BOX_SHAPE_PROXYTYPE:
        return BoxDistance(p, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin()) <= radius;
    default: {
        btSphereShape sphere(std::max(radius, btScalar(1e-4)));
        btCollisionObject probe;
        probe.setCollisionShape(&sphere);
        btTransform at;
        at.setIdentity();
        at.setOrigin(center);
        probe.setWorldTransform(at);
        struct Touch : btCollisionWorld::ContactResultCallback
        {
            bool touched = false;
            btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                                     const btCollisionObjectWrapper*, int, int) override
            {
                touched = touched || cp.getDistance() <= kTouchDistance;
                return 0;
            }
        } touch;
        world.contactPairTest(&probe, const_cast<btCollisionObject*>(object), touch);
        return touch.touched;
    }
    }
}

bool ValidRay(const Vector3& origin, const Vector3& direction, float maxDistance, Vector3& unit)
{
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(maxDistance) || !(maxDistance > 0.0f))
        return false;
    const float length2 = direction.sqrMagnitude();
    if (!(length2 > 1e-12f) || !std::isfinite(length2))
        return false;
    unit = direction / std::sqrt(length2);
    return true;
}

} // namespace

void PhysicsWorld::Cast(const Vector3& origin, const Vector3& unit, float distance, float radius, int32_t mask,
                        bool triggers, bool nearestOnly, const std::vector<Collider*>* skip,
                        std::vector<RaycastHit>& out)
{
    const btVector3 from = ToBt(origin), dir = ToBt(unit), to = from + dir * distance;
    candidates_.clear();
    RayCandidates candidates;
    candidates.out = &candidates_;
    for (int i = 0; i < 3; ++i) {
        candidates.m_rayDirectionInverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1 / dir[i];
        candidates.m_signs[i] = candidates.m_rayDirectionInverse[i] < 0;
    }
    candidates.m_lambda_max = distance;
    const btVector3 grow(radius, radius, radius);
    broadphase_->rayTest(from, to, candidates, -grow, grow);
    float nearest = distance;
    for (const btCollisionObject* object : candidates_) {
        const PhysicsBody* body = BodyFromObject(object);
        if (!Visible(body, mask, triggers))
            continue;
        for (size_t i = 0; i < body->colliders.size(); ++i) {
            Collider* collider = body->colliders[i];
            if ((!triggers && collider->isTrigger()) ||
                (skip && std::find(skip->begin(), skip->end(), collider) != skip->end()))
                continue;
            const int index = static_cast<int>(i);
            btScalar t;
            btVector3 normal, point;
            if (!CastShape(body->ChildShape(index), object->getWorldTransform() * body->ChildTransform(index), object,
                           from, dir, distance, radius, t, normal, point))
                continue;
            const RaycastHit hit{collider, FromBt(point), FromBt(normal), static_cast<float>(t)};
            if (!nearestOnly) {
                out.push_back(hit);
            } else if (out.empty() || hit.distance < nearest) {
                out.assign(1, hit);
                nearest = hit.distance;
            }
        }
    }
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t mask,
                           bool triggers, RaycastHit* closest, std::vector<RaycastHit>* all)
{
    Vector3 unit;
    if (!ValidRay(origin, direction, maxDistance, unit))
        return false;
    if (autoSync)
        SyncTransforms();
    const float distance = ClampDistance(maxDistance);
    if (all) {
        Cast(origin, unit, distance, 0.0f, mask, triggers, false, nullptr, *all);
        NearestPerCollider(*all);
        return !all->empty();
    }
    std::vector<RaycastHit> hits;
    Cast(origin, unit, distance, 0.0f, mask, triggers, true, nullptr, hits);
    if (hits.empty())
        return false;
    if (closest)
        *closest = hits.front();
    return true;
}

void PhysicsWorld::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                                 int32_t mask, bool triggers, std::vector<RaycastHit>& out)
{
    Vector3 unit;
    if (!ValidRay(origin, direction, maxDistance, unit) || !std::isfinite(radius))
        return;
    if (!(radius > 0.0f)) {
        Raycast(origin, direction, maxDistance, mask, triggers, nullptr, &out);
        return;
    }
    if (autoSync)
        SyncTransforms();
    std::vector<Collider*> overlapped;
    OverlapSphere(origin, radius, mask, triggers, overlapped);
    for (Collider* c : overlapped)
        out.push_back({c, Vector3::zero(), -unit, 0.0f});
    Cast(origin, unit, ClampDistance(maxDistance), radius, mask, triggers, false, &overlapped, out);
    NearestPerCollider(out);
}

void PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int32_t mask, bool triggers,
                                 std::vector<Collider*>& out)
{
    if (!IsFinite(center) || !(radius >= 0.0f) || !std::isfinite(radius))
        return;
    const btVector3 c = ToBt(center), grow(radius, radius, radius);
    std::vector<const btCollisionObject*> found;
    BoxCandidates candidates;
    candidates.out = &found;
    broadphase_->aabbTest(c - grow, c + grow, candidates);
    for (const btCollisionObject* object : found) {
        const PhysicsBody* body = BodyFromObject(object);
        if (!Visible(body, mask, triggers))
            continue;
        for (size_t i = 0; i < body->colliders.size(); ++i) {
            Collider* collider = body->colliders[i];
            if (!triggers && collider->isTrigger())
                continue;
            const int index = static_cast<int>(i);
            if (OverlapShape(body->ChildShape(index), object->getWorldTransform() * body->ChildTransform(index), object,
                             *dynamics_, c, radius) &&
                std::find(out.begin(), out.end(), collider) == out.end())
                out.push_back(collider);
        }
    }
}

bool PhysicsWorld::RaycastCollider(const Collider& collider, const Ray& ray, float maxDistance, RaycastHit& hit)
{
    Vector3 unit;
    if (!ValidRay(ray.origin, ray.direction, maxDistance, unit))
        return false;
    if (autoSync)
        SyncTransforms();
    const PhysicsBody* body = BodyOf(collider.gameObject());
    if (!body)
        return false;
    auto it = std::find(body->colliders.begin(), body->colliders.end(), &collider);
    if (it == body->colliders.end())
        return false;
    const int index = static_cast<int>(it - body->colliders.begin());
    const float distance = ClampDistance(maxDistance);
    btScalar t;
    btVector3 normal, point;
    if (!CastShape(body->ChildShape(index), body->object->getWorldTransform() * body->ChildTransform(index),
                   body->object.get(), ToBt(ray.origin), ToBt(unit), distance, 0, t, normal, point))
        return false;
    hit.collider = const_cast<Collider*>(&collider);
    hit.point = FromBt(point);
    hit.normal = FromBt(normal);
    hit.distance = static_cast<float>(t);
    return true;
}

} // namespace engine
