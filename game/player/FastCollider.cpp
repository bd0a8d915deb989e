/*
 * Tests shots and spheres against capsules that ride on bones, without the engine's physics. A
 * FastCollider holds nodes whose ends are kept in bone space; each test brings them to world space
 * and compares squared distances between segments. AddColliderFast builds the sets of a zombie,
 * one set per bone, and tags the bones with the part they stand for. Copied and loaded sets get
 * their bones in OnCreated, which must run before their nodes can follow the tree.
 * FastColliderWallGroup gathers the wall sets of a scene and removes them when the next load
 * starts.
 */
#include "game/player/FastCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "game/core/GFrameworkMathfEx.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingManager.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombiePartDetectOnHit.h"

using engine::Vector3;
using GFramework::MathfEx;

namespace {

// Scale, then rotation, then position: the scale acts along the bone's own axes, so it has to come
// before the turn.
Vector3 ToWorld(const engine::Transform& bone, const Vector3& local)
{
    return bone.rotation() * FastColliderNode::MulVec3(local, bone.lossyScale()) + bone.position();
}

// Moves a point on the shot back toward lineStart by `back`; the factor is kept at 0 or more so
// the point never goes behind the muzzle, and a point at the muzzle itself stays there.
Vector3 PullBack(const Vector3& lineStart, const Vector3& p, float back)
{
    const Vector3 offset = p - lineStart;
    const float length = glm::length(static_cast<const glm::vec3&>(offset));
    // Written as a negation so that a NaN length also ends here and never reaches the division
    // below.
    if (!(length > 0.0f))
        return lineStart;
    // Pulling back 1 on a point 4 away gives 0.75, so it ends 3 away; pulling back 5 would give
    // -0.25 and is held at 0, the muzzle.
    const float factor = std::max(0.0f, 1.0f - back / length);
    return lineStart + offset * factor;
}

} // namespace

// Gives the node a placeholder capsule two units long on the bone's x axis. The builder functions
// overwrite the ends and radius right after; a node read from a template does not pass through
// here.
void FastColliderNode::Init(std::string nodeName, engine::Transform* bone)
{
    name = std::move(nodeName);
    transform = bone;
    firstPt = Vector3(1, 0, 0);
    lastPt = Vector3(-1, 0, 0);
    radius = 0.5f;
}

Vector3 FastColliderNode::MulVec3(const Vector3& a, const Vector3& b)
{
    return Vector3(a.x * b.x, a.y * b.y, a.z * b.z);
}

// Without a bone the local point is taken as a world point, as in the other world getters.
Vector3 FastColliderNode::GetWorldFirstPt() const
{
    return transform ? ToWorld(*transform, firstPt) : firstPt;
}

Vector3 FastColliderNode::GetWorldLastPt() const
{
    return transform ? ToWorld(*transform, lastPt) : lastPt;
}

Vector3 FastColliderNode::GetWorldCenter() const
{
    const Vector3 mid = firstPt + (lastPt - firstPt) * 0.5f;
    return transform ? ToWorld(*transform, mid) : mid;
}

// Only the x scale counts for the radius, so a bone scaled unevenly keeps a round capsule: radius
// 0.5 at scale (2, 1, 1) gives 1.
float FastColliderNode::GetWorldRadius() const
{
    return transform ? radius * transform->lossyScale().x : radius;
}

// The test for a shot without thickness. It reads the bone's pose anew and leaves the per-frame
// cache alone. A shot that just touches the surface misses, since the comparison is strict, and
// intersectPt is written on a miss too.
bool FastColliderNode::IsLineSegmentIntersect(const Vector3& lineStart, const Vector3& lineEnd,
                                              Vector3& intersectPt) const
{
    const float r = GetWorldRadius();
    glm::vec3 onShot, onAxis;
    const float d2 =
        MathfEx::SqrDistanceSegmentToSegment(lineStart, lineEnd, GetWorldFirstPt(), GetWorldLastPt(), onShot, onAxis);
    intersectPt = Vector3(onShot);
    return d2 < r * r;
}

void FastColliderNode::FillWorld()
{
    if (!transform) {
        wFirstPt = firstPt;
        wLastPt = lastPt;
        wRadius = radius;
        return;
    }
    // The bone's world pose walks its parents: read it once for both ends and the radius.
    const engine::Quaternion rotation = transform->rotation();
    const Vector3 scale = transform->lossyScale();
    const Vector3 position = transform->position();
    wFirstPt = rotation * MulVec3(firstPt, scale) + position;
    wLastPt = rotation * MulVec3(lastPt, scale) + position;
    wRadius = radius * scale.x;
}

// Works on the world values FillWorld left behind, so one of the two callers below must have
// filled them first. With wRadius 0.2 and shotRadius 0.1 the reach is 0.3, and a squared distance
// under 0.09 is a hit.
bool FastColliderNode::ThickTest(const Vector3& lineStart, const Vector3& lineEnd, float shotRadius,
                                 Vector3& intersectPt, Vector3& ptCollider) const
{
    glm::vec3 onShot, onAxis;
    const float d2 = MathfEx::SqrDistanceSegmentToSegment(lineStart, lineEnd, wFirstPt, wLastPt, onShot, onAxis);
    intersectPt = Vector3(onShot);
    ptCollider = Vector3(onAxis);
    const float reach = wRadius + shotRadius;
    if (!(d2 < reach * reach))
        return false;
    // Both points move toward the muzzle by the capsule's full thickness, which brings them out in
    // front of the body: with wRadius 0.2, a point 5 away ends 4.6 away. On a miss they keep the
    // plain nearest points.
    intersectPt = PullBack(lineStart, intersectPt, 2.0f * wRadius);
    ptCollider = PullBack(lineStart, ptCollider, 2.0f * wRadius);
    return true;
}

// Reads the bone once per frame, however many shots test it. A bone moved after the first test of
// a frame is therefore still tested at its earlier pose until the next frame.
bool FastColliderNode::IsCylindricalIntersect(const Vector3& lineStart, const Vector3& lineEnd, float shotRadius,
                                              Vector3& intersectPt, Vector3& ptCollider)
{
    const int frame = engine::Time::frameCount();
    if (curFrame != frame) {
        FillWorld();
        curFrame = frame;
    }
    return ThickTest(lineStart, lineEnd, shotRadius, intersectPt, ptCollider);
}

bool FastColliderNode::SimulateIsCylindricalIntersect(const Vector3& lineStart, const Vector3& lineEnd,
                                                      float shotRadius, Vector3& intersectPt, Vector3& ptCollider)
{
    // Filled at each call, whatever the frame, so a pose set a moment ago counts. curFrame is not
    // touched, but the cached world values are replaced.
    FillWorld();
    return ThickTest(lineStart, lineEnd, shotRadius, intersectPt, ptCollider);
}

// Reads the live pose like the thin-line test. The sphere's radius is added to the capsule's,
// which reduces the test to the distance between the centre and the capsule's axis; touching alone
// is no overlap.
bool FastColliderNode::IsSphereOverlapped(const Vector3& origin, float sphereRadius) const
{
    const float r = GetWorldRadius();
    int endCode = 0;
    const float d2 = MathfEx::SqrDistancePointToSegment(origin, GetWorldFirstPt(), GetWorldLastPt(), endCode);
    const float reach = r + sphereRadius;
    return d2 < reach * reach;
}

FastCollider::FastCollider(const FastCollider& other)
    : engine::Component(other), colliderNodes(other.colliderNodes), isPart(other.isPart), isActive(other.isActive),
      radiusLeg(other.radiusLeg), radiusArm(other.radiusArm), radiusHead(other.radiusHead),
      radiusBody(other.radiusBody), isWall(other.isWall), countNode(other.countNode)
{
    // The copy's nodes ride on its own tree: each bone is found again, when the copy is created,
    // by its path below the original's object. A bone outside that tree has no counterpart and
    // falls back to the copy's own object.
    const engine::Transform* origin = other.transform();
    copiedBonePaths_.reserve(colliderNodes.size());
    for (FastColliderNode& node : colliderNodes) {
        // The node was copied with the original's cached world values; this mark makes the copy's
        // first test fill its own.
        node.curFrame = FastColliderNode::kNeverFilled;
        std::string path;
        // Builds the path from the bone upward, putting each parent in front: a bone C below B
        // below the original's object gives "B/C". A node on the object itself gives an empty
        // path.
        for (const engine::Transform* t = node.transform; origin && t && t != origin; t = t->parent()) {
            // Reaching the top of the tree without meeting the original's object means the bone
            // lies outside it, so the partial path is dropped.
            if (!t->parent()) {
                path.clear();
                break;
            }
            path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
        }
        // One path is stored per node, empty ones too, because OnCreated matches paths and nodes
        // by index.
        copiedBonePaths_.push_back(std::move(path));
        // The copy must not go on following the original's bones, which may be destroyed before
        // it.
        node.transform = nullptr;
    }
}

// Gives each node a bone: the one on its copied path, or the one it already has, or else this
// object. Nodes read from a template come without a bone and so ride on this object.
void FastCollider::OnCreated()
{
    _transform = transform();
    for (size_t i = 0; i < colliderNodes.size(); ++i) {
        FastColliderNode& node = colliderNodes[i];
        if (i < copiedBonePaths_.size() && !copiedBonePaths_[i].empty())
            node.transform = _transform->Find(copiedBonePaths_[i]);
        if (!node.transform)
            node.transform = _transform;
    }
    copiedBonePaths_.clear();
}

// Stops at the first node in list order that is met, which need not be the one nearest to the
// start of the line. A miss gives the zero point.
bool FastCollider::IsLineSegmentIntersect(const Vector3& lineStart, const Vector3& lineEnd, Vector3& intersectPt)
{
    intersectPt = Vector3();
    if (!isActive)
        return false;
    for (const FastColliderNode& node : colliderNodes) {
        Vector3 point;
        if (node.IsLineSegmentIntersect(lineStart, lineEnd, point)) {
            intersectPt = point;
            return true;
        }
    }
    return false;
}

// Answers with the first node hit in list order, not the nearest. The two points mean something
// only when the result is true: a failed node test has written its own nearest points into them.
bool FastCollider::IsCylindricalIntersect(const Vector3& lineStart, const Vector3& lineEnd, float radius,
                                          Vector3& intersectPt, Vector3& ptCollider)
{
    intersectPt = Vector3();
    ptCollider = Vector3();
    if (!isActive)
        return false;
    // Walls are tested with the bare line, so a thick shot that would graze a wall passes it;
    // other sets add the shot's radius to their own.
    const float shotRadius = isWall ? 0.0f : radius;
    for (FastColliderNode& node : colliderNodes)
        if (node.IsCylindricalIntersect(lineStart, lineEnd, shotRadius, intersectPt, ptCollider))
            return true;
    return false;
}

bool FastCollider::SimulateIsCylindricalIntersect(const Vector3& lineStart, const Vector3& lineEnd, float radius,
                                                  Vector3& intersectPt, Vector3& ptCollider)
{
    intersectPt = Vector3();
    ptCollider = Vector3();
    for (FastColliderNode& node : colliderNodes)
        node.SimulateIsCylindricalIntersect(lineStart, lineEnd, radius, intersectPt, ptCollider);
    return false;
}

bool FastCollider::IsSphereOverlapped(const Vector3& origin, float radius)
{
    if (!isActive)
        return false;
    for (const FastColliderNode& node : colliderNodes)
        if (node.IsSphereOverlapped(origin, radius))
            return true;
    return false;
}

// ---------------------------------------------------------------------------------------------
// The capsule builder

namespace {

// Null for a missing root, for a bone without a path and for a path the tree does not have; the
// builder steps skip such bones.
engine::Transform* FindBone(engine::Transform* root, BonePartName bone)
{
    const std::string& path = ZombieBone::GetNameByBonePartName(bone);
    return root && !path.empty() ? root->Find(path) : nullptr;
}

} // namespace

// A missing bone gives 0, so a size or offset worked out from it falls to zero and the build goes
// on.
float FastCollider::GetFloatDistance(BonePartName starBone, BonePartName endBone, engine::Transform* rootTran)
{
    engine::Transform* a = FindBone(rootTran, starBone);
    engine::Transform* b = FindBone(rootTran, endBone);
    if (!a || !b)
        return 0.0f;
    return glm::length(static_cast<glm::vec3>(a->position() - b->position()));
}

// Adds a capsule centred on one bone and lying along its z axis, shifted by addX: a distance of
// 0.24 puts the ends at z 0.12 and -0.12, to which the radius adds its round caps. The node goes
// into the bone's own set, not into this one, and the bone is returned for tagging.
engine::Transform* FastCollider::AddColliderNodesP2P(BonePartName middleTranName, engine::Transform* rootTran,
                                                     float radius, float distance, float addX)
{
    engine::Transform* bone = FindBone(rootTran, middleTranName);
    if (!bone)
        return nullptr;
    // An existing set is reused, so a bone named twice gets two nodes in one set, as BackCenter
    // does.
    FastCollider* set = bone->gameObject()->GetComponent<FastCollider>();
    if (!set)
        set = bone->gameObject()->AddComponent<FastCollider>();
    if (!set)
        return nullptr;
    FastColliderNode node;
    node.Init("Node " + std::to_string(countNode++), bone);
    node.firstPt = Vector3(addX, 0, distance / 2);
    node.lastPt = Vector3(addX, 0, -distance / 2);
    node.radius = radius;
    set->colliderNodes.push_back(node);
    return bone;
}

// Adds a capsule from one joint to the next, kept in the set of the start bone so that it swings
// with the limb.
engine::Transform* FastCollider::AddColliderNodesT2T(BonePartName starBone, BonePartName endBone,
                                                     engine::Transform* rootTran, float radius)
{
    engine::Transform* start = FindBone(rootTran, starBone);
    engine::Transform* end = FindBone(rootTran, endBone);
    if (!start || !end)
        return nullptr;
    FastCollider* set = start->gameObject()->GetComponent<FastCollider>();
    if (!set)
        set = start->gameObject()->AddComponent<FastCollider>();
    if (!set)
        return nullptr;
    FastColliderNode node;
    node.Init("Node " + std::to_string(countNode++), start);
    node.firstPt = Vector3(0, 0, 0);
    // A local position is relative to the direct parent, so this matches the start bone's space
    // when the end bone is its child.
    node.lastPt = end->localPosition();
    node.radius = radius;
    set->colliderNodes.push_back(node);
    return start;
}

// Marks a bone with the zombie part it stands for and with the zombie's object. A null bone is
// accepted, so the builder can pass on the result of a failed add.
void FastCollider::SetZombieDetectScript(engine::Transform* middle, ZombiePart part, engine::GameObject* root)
{
    if (!middle)
        return;
    ZombiePartDetectOnHit* detector = middle->gameObject()->GetComponent<ZombiePartDetectOnHit>();
    if (!detector)
        detector = middle->gameObject()->AddComponent<ZombiePartDetectOnHit>();
    if (!detector)
        return;
    // Without isPart each tagged bone counts as BodyBelow, whatever the caller names; None leaves
    // the detector's part as it was.
    if (part != ZombiePart::None)
        detector->part = isPart ? part : ZombiePart::BodyBelow;
    if (root)
        detector->zombieRoot = engine::Ref<engine::GameObject>(root);
}

// Rebuilds the capsules of a zombie from its skeleton. The checks on the object and the root bone
// come before the removals, so an object that cannot be rebuilt keeps what it has.
void FastCollider::AddColliderFast()
{
    engine::GameObject* object = gameObject();
    if (!object || !object->GetComponent<ZombieBase>())
        return;
    zombieRoot = engine::Ref<engine::GameObject>(object);
    engine::Transform* root = transform();
    engine::Transform* rootBone = FindBone(root, BonePartName::Root);
    if (!rootBone)
        return;
    // The old sets, detectors and boxes go before new ones are added. They are destroyed at once
    // because the add steps look for an existing set or detector on each bone and would otherwise
    // reuse a dying one. This set is spared, as it is the one running the build.
    for (FastCollider* set : rootBone->gameObject()->GetComponentsInChildren<FastCollider>(true))
        if (set != this)
            DestroyImmediate(set);
    for (ZombiePartDetectOnHit* detector : rootBone->gameObject()->GetComponentsInChildren<ZombiePartDetectOnHit>(true))
        DestroyImmediate(detector);
    for (engine::BoxCollider* box : rootBone->gameObject()->GetComponentsInChildren<engine::BoxCollider>(true))
        DestroyImmediate(box);
    countNode = 0;
    const auto tag = [&](engine::Transform* bone, ZombiePart part) { SetZombieDetectScript(bone, part, object); };
    // The tiny length makes the head capsule practically a sphere. Its centre is moved along minus
    // x by half the way from Head to HeadTop: bones 0.2 apart give -0.1.
    tag(AddColliderNodesP2P(BonePartName::Head, root, radiusHead, 0.0001f,
                            -0.5f * GetFloatDistance(BonePartName::Head, BonePartName::HeadTop, root)),
        ZombiePart::Head);
    // The trunk's radius is at least half the widest gap between neighbouring trunk bones, plus
    // 0.01, so that the capsules leave no opening between them: a widest gap of 0.3 and a set
    // radius of 0.12 give 0.16. It must be known before the trunk capsules below are added.
    radiusBody =
        std::max({radiusBody, 0.5f * GetFloatDistance(BonePartName::Pelvis, BonePartName::AbdominalLowCenter, root),
                  0.5f * GetFloatDistance(BonePartName::AbdominalLowCenter, BonePartName::AbdominalCenter, root),
                  0.5f * GetFloatDistance(BonePartName::AbdominalCenter, BonePartName::BackCenter, root)}) +
        0.01f;
    tag(AddColliderNodesP2P(BonePartName::Pelvis, root, radiusBody, 0.24f, 0.0f), ZombiePart::BodyBelow);
    tag(AddColliderNodesP2P(BonePartName::AbdominalLowCenter, root, radiusBody, 0.24f, 0.0f), ZombiePart::BodyBelow);
    tag(AddColliderNodesP2P(BonePartName::AbdominalCenter, root, radiusBody, 0.24f, 0.01f), ZombiePart::BodyBelow);
    tag(AddColliderNodesP2P(BonePartName::BackCenter, root, radiusBody, 0.24f, 0.01f), ZombiePart::BodyUpper);
    // A second capsule on the same bone, shifted the other way along x, covers more of the upper
    // back; both fall under one detector.
    tag(AddColliderNodesP2P(BonePartName::BackCenter, root, radiusBody, 0.24f, -0.1f), ZombiePart::BodyUpper);
    // Each limb is two capsules, upper and lower, tagged apart so that a hit can tell them from
    // each other.
    tag(AddColliderNodesT2T(BonePartName::UpperArmLeft, BonePartName::ForeArmLeft, root, radiusArm),
        ZombiePart::LeftArmUpper);
    tag(AddColliderNodesT2T(BonePartName::ForeArmLeft, BonePartName::LeftHand, root, radiusArm),
        ZombiePart::LeftArmBelow);
    tag(AddColliderNodesT2T(BonePartName::UpperArmRight, BonePartName::ForeArmRight, root, radiusArm),
        ZombiePart::RightArmUpper);
    tag(AddColliderNodesT2T(BonePartName::ForeArmRight, BonePartName::RightHand, root, radiusArm),
        ZombiePart::RightArmBelow);
    tag(AddColliderNodesT2T(BonePartName::ThighLeft, BonePartName::KneeLeft, root, radiusLeg),
        ZombiePart::LeftLegUpper);
    tag(AddColliderNodesT2T(BonePartName::KneeLeft, BonePartName::AnkleLeft, root, radiusLeg),
        ZombiePart::LeftLegBelow);
    tag(AddColliderNodesT2T(BonePartName::ThighRight, BonePartName::KneeRight, root, radiusLeg),
        ZombiePart::RightLegUpper);
    tag(AddColliderNodesT2T(BonePartName::KneeRight, BonePartName::AnkleRight, root, radiusLeg),
        ZombiePart::RightLegBelow);
}

// ---------------------------------------------------------------------------------------------
// Walls

void FastColliderWallGroup::InitMe()
{
    // Moves the walls under the zombie pool, where there is one, keeping their place in the world.
    // LoadingSceneStart then takes care of removing them.
    if (KSystem* system = KSystem::instance())
        if (engine::Component* pool = system->zombilePool.Get())
            transform()->SetParent(pool->transform(), true);
    // Emptied first, so a repeated call lists each wall once.
    fastcollider.clear();
    for (FastCollider* set : gameObject()->GetComponentsInChildren<FastCollider>(false)) {
        // Has to be set before shots are tested: it is what makes IsCylindricalIntersect ignore
        // the shot's thickness.
        set->isWall = true;
        fastcollider.emplace_back(set);
    }
    loadingSub_ = LoadingManager::instance()->LoadingSceneStart.Subscribe([this] { LoadingSceneStart(); });
}

void FastColliderWallGroup::LoadingSceneStart()
{
    // The handler holds a bare pointer to this group, so the subscription is given up before the
    // object is destroyed.
    loadingSub_ = {};
    DestroyImmediate(gameObject());
}

namespace engine {

// A capsule in a template: {"name": "Node 0", "first": [x, y, z], "last": [x, y, z], "radius": r};
// the node rides on the object of its capsule set.
template <> struct FieldCodec<FastColliderNode> : PlainCodec<FastColliderNode>
{
    static bool Read(const nlohmann::json& json, FastColliderNode& out, FieldReader& reader)
    {
        if (!json.is_object())
            return reader.Fail("expected a capsule object");
        // Starts from the type's defaults, so a key left out of the template keeps its default and
        // nothing of an earlier value remains.
        out = FastColliderNode{};
        if (auto it = json.find("name"); it != json.end()) {
            if (!it->is_string())
                return reader.Fail("capsule name must be a text");
            out.name = it->get<std::string>();
        }
        // Both ends are read the same way and either may be absent; one that is present but
        // malformed fails the whole capsule.
        for (auto [key, target] : {std::pair{"first", &out.firstPt}, std::pair{"last", &out.lastPt}}) {
            auto it = json.find(key);
            if (it == json.end())
                continue;
            FieldReader::Scope scope(reader, key);
            if (!FieldCodec<Vector3>::Read(*it, *target, reader))
                return false;
        }
        if (auto it = json.find("radius"); it != json.end()) {
            if (!it->is_number())
                return reader.Fail("capsule radius must be a number");
            out.radius = it->get<float>();
        }
        return true;
    }
    // Writes the keys Read understands. The bone is left out, so a set built over other bones does
    // not keep that link through a template; OnCreated puts its nodes on the set's own object.
    static nlohmann::json Write(const FastColliderNode& node, FieldWriter&)
    {
        return {{"name", node.name},
                {"first", {node.firstPt.x, node.firstPt.y, node.firstPt.z}},
                {"last", {node.lastPt.x, node.lastPt.y, node.lastPt.z}},
                {"radius", node.radius}};
    }
};

} // namespace engine

// The node counter and the zombie root are not template fields; AddColliderFast sets both when it
// builds.
SP_REGISTER_COMPONENT(FastCollider, "FastCollider", engine::Field("colliderNodes", &FastCollider::colliderNodes),
                      engine::Field("isPart", &FastCollider::isPart),
                      engine::Field("isActive", &FastCollider::isActive),
                      engine::Field("radiusLeg", &FastCollider::radiusLeg),
                      engine::Field("radiusArm", &FastCollider::radiusArm),
                      engine::Field("radiusHead", &FastCollider::radiusHead),
                      engine::Field("radiusBody", &FastCollider::radiusBody),
                      engine::Field("isWall", &FastCollider::isWall));
SP_REGISTER_COMPONENT(FastColliderWallGroup, "FastColliderWallGroup");
