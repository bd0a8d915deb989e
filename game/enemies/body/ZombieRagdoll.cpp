/*
 * Turns a zombie's skeleton into a physics ragdoll and back again. The constructor and Reset look
 * up the bone transforms by path and build a tree of BoneInfo from them; CreateRagdoll then puts
 * colliders, bodies and joints on those transforms, and Cleanup removes them and restores the
 * recorded pose. The list of bones owns the tree, while parent, children and rootBone are plain
 * pointers into it that lose their meaning once PrepareBones runs again. Bone names tie the steps
 * together: AddBone finds parents by them and BuildCapsules picks out the knees.
 */
#include "game/enemies/ZombieRagdoll.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/KLayer.h"
#include "game/enemies/ZombieBase.h"

namespace {

// Passing null through lets FindBones chain its lookups: below a missing bone every further one is
// simply null too.
engine::Transform* Below(engine::Transform* t, const char* path)
{
    return t ? t->Find(path) : nullptr;
}

// A missing bone counts as the world origin.
engine::Vector3 Pos(const engine::Ref<engine::Transform>& t)
{
    return t ? t->position() : engine::Vector3{};
}

// The nearest signed unit axis of a direction.
engine::Vector3 SnapToAxis(const engine::Vector3& v)
{
    // For (0.2, -0.9, 0.1) the axis is 1 and the result (0, -1, 0). A zero vector gives (-1, 0,
    // 0), so the result always has length one.
    const int axis = ZombieRagdoll::LargestComponent(v);
    engine::Vector3 out{};
    out[axis] = v[axis] > 0.0f ? 1.0f : -1.0f;
    return out;
}

// Removes the first T on the object, if there is one. It goes at once and not at the end of the
// frame, because CreateRagdoll adds new components to the same objects right after Cleanup.
template <typename T> void DestroyOn(engine::Transform* t)
{
    if (!t)
        return;
    if (T* c = t->gameObject()->GetComponent<T>())
        engine::Component::DestroyImmediate(c);
}

} // namespace

// The layer's name decides, and the built-in number serves only when no layer has that name.
int ZombieRagdoll::BipLayer()
{
    const int layer = engine::LayerMask::NameToLayer("Bip");
    return layer >= 0 ? layer : LayerOf(KLayer::Bip);
}

int ZombieRagdoll::ZombieLayer()
{
    const int layer = engine::LayerMask::NameToLayer("Zombie");
    return layer >= 0 ? layer : LayerOf(KLayer::Zombie);
}

// Compares lengths without sign and returns 0, 1 or 2 for x, y or z. On a tie the earlier axis
// wins: (1, -3, 3) gives 1, and a zero vector gives 0.
int ZombieRagdoll::LargestComponent(const engine::Vector3& v)
{
    int axis = 0;
    if (std::fabs(v.y) > std::fabs(v[axis]))
        axis = 1;
    if (std::fabs(v.z) > std::fabs(v[axis]))
        axis = 2;
    return axis;
}

// The axis numbers add up to 3, so taking away the largest and the smallest leaves the middle one:
// for (5, 1, 3) that is 3 - 0 - 1 = 2. When all three are equally long both searches end on 0 and
// the answer is 1.
int ZombieRagdoll::SecondLargestComponent(const engine::Vector3& v)
{
    const int largest = LargestComponent(v);
    int smallest = 0;
    if (std::fabs(v.y) < std::fabs(v[smallest]))
        smallest = 1;
    if (std::fabs(v.z) < std::fabs(v[smallest]))
        smallest = 2;
    if (largest == smallest)
        return largest == 0 ? 1 : 0;
    return 3 - largest - smallest;
}

// The spring grows with the square of the frequency and the damper in step with it; both scale
// with the mass. Frequency 2, damping 1 and mass 3 give a spring of 108 and a damper of 27.
JointDrive ZombieRagdoll::CalculateSpringDamper(float frequency, float damping, float mass)
{
    return {9.0f * frequency * frequency * mass, 4.5f * frequency * damping * mass};
}

ZombieRagdoll::ZombieRagdoll(ZombieBase* zombie, RagdollBoneType type) : owner(zombie), boneType(type)
{
    // The weight of the whole ragdoll, which CalculateMass shares out over the bones.
    totalMass = zombie && zombie->ZOMBIE_TYPE() == ZombieModel::Venom ? 30.0f : 20.0f;
    // PrepareBones reads the transforms found here, so this must come first.
    FindBones();
    PrepareBones();
}

ZombieRagdoll::~ZombieRagdoll() = default;

// Points this object at another zombie and reuses its BoneInfo objects. It does not call Cleanup
// and forgets the recorded pose, so a ragdoll still standing on the former owner has to be cleaned
// up before this call.
void ZombieRagdoll::Reset(ZombieBase* zombie, RagdollBoneType type)
{
    owner = zombie;
    boneType = type;
    totalMass = zombie && zombie->ZOMBIE_TYPE() == ZombieModel::Venom ? 30.0f : 20.0f;
    // FindBones sets only the bones its kind of skeleton has. Without this, a flying head would
    // keep the knees and elbows of the human it replaces.
    root = leftHips = leftKnee = leftFoot = rightHips = rightKnee = rightFoot = leftArm = leftElbow = leftHand =
        rightArm = rightElbow = rightHand = middleSpine = head = {};
    restPose.clear();
    FindBones();
    PrepareBones();
}

// Takes a used BoneInfo if one is spare, otherwise makes one, and appends it to the list. The
// returned reference holds while the list grows, because the list stores pointers and not the
// objects themselves.
ZombieRagdoll::BoneInfo& ZombieRagdoll::NewBone()
{
    std::unique_ptr<BoneInfo> bone;
    if (spareBones_.empty()) {
        bone = std::make_unique<BoneInfo>();
    } else {
        bone = std::move(spareBones_.back());
        spareBones_.pop_back();
        // As a new one, with the room of its name and lists.
        std::string name = std::move(bone->name);
        std::vector<BoneInfo*> children = std::move(bone->children);
        std::vector<engine::Ref<engine::CharacterJoint>> joints = std::move(bone->joints);
        std::vector<engine::Ref<engine::Rigidbody>> bodies = std::move(bone->bodies);
        *bone = BoneInfo{};
        // The lists moved out above still carry the previous zombie's entries.
        name.clear();
        children.clear();
        joints.clear();
        bodies.clear();
        bone->name = std::move(name);
        bone->children = std::move(children);
        bone->joints = std::move(joints);
        bone->bodies = std::move(bodies);
    }
    BoneInfo& out = *bone;
    bones.push_back(std::move(bone));
    return out;
}

// Each path starts at a bone found before it, so the order of the lookups matters and a missing
// bone leaves those beneath it null. Without a root, PrepareBones builds no tree at all.
void ZombieRagdoll::FindBones()
{
    engine::Transform* self = owner ? owner->transform() : nullptr;
    if (!self)
        return;
    switch (boneType) {
    case RagdollBoneType::HumanBone:
    case RagdollBoneType::Dog: {
        const bool dog = boneType == RagdollBoneType::Dog;
        root = Below(self, "Bip001");
        leftHips = Below(root.Get(), "Bip001 Pelvis/Bip001 Spine/Bip001 L Thigh");
        leftKnee = Below(leftHips.Get(), "Bip001 L Calf");
        // A dog's leg has one more link than a human's, and its foot is taken at the toe.
        leftFoot = Below(leftKnee.Get(), dog ? "Bip001 L HorseLink/Bip001 L Foot/Bip001 L Toe0" : "Bip001 L Foot");
        rightHips = Below(root.Get(), "Bip001 Pelvis/Bip001 Spine/Bip001 R Thigh");
        rightKnee = Below(rightHips.Get(), "Bip001 R Calf");
        rightFoot = Below(rightKnee.Get(), dog ? "Bip001 R HorseLink/Bip001 R Foot/Bip001 R Toe0" : "Bip001 R Foot");
        middleSpine = Below(root.Get(), "Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2");
        head = Below(middleSpine.Get(), dog ? "Bip001 Neck/Bip001 Neck1/Bip001 Head" : "Bip001 Neck/Bip001 Head");
        leftArm = Below(middleSpine.Get(), "Bip001 Neck/Bip001 L Clavicle/Bip001 L UpperArm");
        leftElbow = Below(leftArm.Get(), "Bip001 L Forearm");
        rightArm = Below(middleSpine.Get(), "Bip001 Neck/Bip001 R Clavicle/Bip001 R UpperArm");
        rightElbow = Below(rightArm.Get(), "Bip001 R Forearm");
        if (dog) {
            leftHand = Below(leftElbow.Get(), "Bip001 L Hand/Bip001 L Finger0/Bip001 L Finger01/Bip001 L Finger0Nub");
            rightHand = Below(rightElbow.Get(), "Bip001 R Hand/Bip001 R Finger0/Bip001 R Finger01/Bip001 R Finger0Nub");
        } else {
            leftHand = Below(leftElbow.Get(), "Bip001 L Hand/Bip001 L Finger1/Bip001 L Finger11/Bip001 L Finger12/"
                                              "Bip001 L Finger1Nub");
            // A model without the nub at the fingertip uses the last finger bone instead.
            if (!leftHand)
                leftHand = Below(leftElbow.Get(), "Bip001 L Hand/Bip001 L Finger1/Bip001 L Finger11/Bip001 L Finger12");
            rightHand = Below(rightElbow.Get(), "Bip001 R Hand/Bip001 R Finger1/Bip001 R Finger11/Bip001 R Finger12/"
                                                "Bip001 R Finger1Nub");
            if (!rightHand)
                rightHand =
                    Below(rightElbow.Get(), "Bip001 R Hand/Bip001 R Finger1/Bip001 R Finger11/Bip001 R Finger12");
        }
        break;
    }
    // This kind and the next have no knees, feet, elbows or hands. Their arms are looked up only
    // to measure by: BreastBounds and BuildHead use the positions, but PrepareBones makes no bones
    // of them.
    case RagdollBoneType::FlyHead:
        root = Below(self, "ZM_0003_BoneRoot");
        leftHips = Below(root.Get(), "Bone008/Bone017");
        rightHips = Below(root.Get(), "Bone008/Bone017(mirrored)");
        middleSpine = Below(root.Get(), "Bone008/Bone029");
        head = Below(root.Get(), "Bone008/Bone001/Bone002");
        leftArm = Below(root.Get(), "Bone008/Bone001/Bone002/Bone035");
        rightArm = Below(root.Get(), "Bone008/Bone001/Bone002/Bone035(mirrored)");
        break;
    case RagdollBoneType::Desmodus:
        root = Below(self, "Bone001");
        leftHips = Below(root.Get(), "Bone002/Bone003/Bone004/Bone016/Bone017/Bone018/Bone019");
        rightHips = Below(root.Get(), "Bone002/Bone003/Bone004/Bone029/Bone030/Bone031/Bone032");
        middleSpine = Below(root.Get(), "Bone002/Bone003/Bone004");
        head = Below(middleSpine.Get(), "Bone005/Bone006/Bone007_delete");
        // The arms hang below the hips in this skeleton, so the hips must be found first.
        leftArm = Below(leftHips.Get(), "Bone020/Bone021");
        rightArm = Below(rightHips.Get(), "Bone033/Bone034");
        break;
    }
}

// Exact match on the name. There are at most 15 bones, so a plain walk through the list will do.
ZombieRagdoll::BoneInfo* ZombieRagdoll::FindBone(const std::string& name) const
{
    for (const auto& bone : bones) {
        if (bone->name == name)
            return bone.get();
    }
    return nullptr;
}

// Adds one bone under a parent that is already in the list, so PrepareBones has to name parents
// before their children. The axes are world directions, and the limits are kept for BuildJoints.
void ZombieRagdoll::AddBone(const std::string& name, engine::Transform* anchor, const std::string& parentName,
                            const engine::Vector3& twist, const engine::Vector3& swing, float minLimit, float maxLimit,
                            float swingLimit, ColliderType collider, float radiusScale, float density)
{
    // A skeleton that lacks a bone of its kind gets no body there, nor below it.
    if (!anchor)
        return;
    // The parent may be given without its side: "Left Knee" asks for "Hips", which is not a bone,
    // and then finds "Left Hips". "Middle Spine" is found as it stands.
    BoneInfo* parent = FindBone(parentName);
    if (!parent) {
        if (name.starts_with("Left"))
            parent = FindBone("Left " + parentName);
        else if (name.starts_with("Right"))
            parent = FindBone("Right " + parentName);
    }
    if (!parent)
        return;
    BoneInfo& bone = NewBone();
    bone.name = name;
    bone.anchor = anchor;
    bone.parent = parent;
    bone.axis = twist;
    bone.normalAxis = swing;
    bone.minLimit = minLimit;
    bone.maxLimit = maxLimit;
    bone.swingLimit = swingLimit;
    bone.colliderType = collider;
    bone.radiusScale = radiusScale;
    bone.density = density;
    parent->children.push_back(&bone);
}

// Rebuilds the tree from the transforms that FindBones left. It adds nothing to the scene; that is
// left to CreateRagdoll.
void ZombieRagdoll::PrepareBones()
{
    // World directions as the root stands during this call. They are stored in the bones as twist
    // and swing axes, and BuildJoints turns them into each bone's own space.
    if (engine::Transform* r = root.Get()) {
        worldRight = r->TransformDirection(right);
        worldUp = r->TransformDirection(up);
        worldForward = r->TransformDirection(forward);
    }
    // The old bones become spares before new ones are drawn, so building the same kind of skeleton
    // again needs no new BoneInfo.
    for (std::unique_ptr<BoneInfo>& bone : bones)
        spareBones_.push_back(std::move(bone));
    bones.clear();
    // It pointed at a bone that is a spare now. If there is no root it stays null, and
    // CreateRagdoll stops after its Cleanup.
    rootBone = nullptr;
    if (!root)
        return;
    BoneInfo& rootInfo = NewBone();
    rootInfo.name = "Root";
    rootInfo.anchor = root;
    rootInfo.density = 2.5f;
    rootBone = &rootInfo;

    const engine::Vector3 R = worldRight, U = worldUp, F = worldForward;
    const auto C = ColliderType::Capsule;
    const auto N = ColliderType::None;
    if (boneType == RagdollBoneType::HumanBone || boneType == RagdollBoneType::Dog) {
        // After the two axes come the lowest and highest twist and the swing limit, then the
        // collider kind, the capsule's radius as a share of its length, and the density. The hips
        // twist from -20 to 70 and swing by 30, while a knee bends one way only, from -80 to 0.
        AddBone("Left Hips", leftHips.Get(), "Root", R, F, -20, 70, 30, C, 0.3f, 1.5f);
        AddBone("Right Hips", rightHips.Get(), "Root", R, F, -20, 70, 30, C, 0.3f, 1.5f);
        AddBone("Left Knee", leftKnee.Get(), "Hips", R, F, -80, 0, 0, C, 0.25f, 1.5f);
        AddBone("Right Knee", rightKnee.Get(), "Hips", R, F, -80, 0, 0, C, 0.25f, 1.5f);
        AddBone("Left Foot", leftFoot.Get(), "Knee", R, F, -90, 0, 0, C, 0.25f, 1.5f);
        AddBone("Right Foot", rightFoot.Get(), "Knee", R, F, -90, 0, 0, C, 0.25f, 1.5f);
        AddBone("Middle Spine", middleSpine.Get(), "Root", R, F, -20, 20, 10, N, 1.0f, 2.5f);
        AddBone("Left Arm", leftArm.Get(), "Middle Spine", U, F, -70, 10, 50, C, 0.25f, 1.0f);
        AddBone("Right Arm", rightArm.Get(), "Middle Spine", U, F, -70, 10, 50, C, 0.25f, 1.0f);
        AddBone("Left Elbow", leftElbow.Get(), "Arm", F, U, -90, 0, 0, C, 0.2f, 1.0f);
        AddBone("Right Elbow", rightElbow.Get(), "Arm", F, U, -90, 0, 0, C, 0.2f, 1.0f);
        AddBone("Left Hand", leftHand.Get(), "Elbow", R, F, -90, 0, 0, C, 0.25f, 1.5f);
        AddBone("Right Hand", rightHand.Get(), "Elbow", R, F, -90, 0, 0, C, 0.25f, 1.5f);
        AddBone("Head", head.Get(), "Middle Spine", R, F, -40, 25, 25, N, 1.0f, 1.0f);
    } else {
        // A flat tree: these bones all hang directly from the root.
        AddBone("Left Hips", leftHips.Get(), "Root", R, F, -20, 70, 30, C, 0.1f, 1.5f);
        AddBone("Right Hips", rightHips.Get(), "Root", R, F, -20, 70, 30, C, 0.1f, 1.5f);
        AddBone("Middle Spine", middleSpine.Get(), "Root", R, F, -20, 20, 10, C, 0.15f, 0.5f);
        AddBone("Head", head.Get(), "Root", R, F, -40, 25, 25, N, 1.0f, 1.0f);
    }
}

// Builds the ragdoll in the pose the skeleton has now. Colliders come first, then a body for every
// bone, then the joints that link those bodies, and last the masses, which are read from the
// bodies. Calling it twice is allowed, since the old ragdoll is removed first.
void ZombieRagdoll::CreateRagdoll()
{
    Cleanup();
    if (!rootBone)
        return;
    // A falling body passes through the living zombies: everything of theirs on "Zombie" is a
    // trigger box that pushes nothing, and each limb that met one cost a contact pair in every
    // physics step while it fell (a tenth of a crowded battle's frame).
    if (!engine::Physics::GetIgnoreLayerCollision(BipLayer(), ZombieLayer()))
        engine::Physics::IgnoreLayerCollision(BipLayer(), ZombieLayer(), true);
    // Recorded after Cleanup, which puts the former pose back and empties this list, and before
    // physics can move a bone.
    for (const auto& bone : bones) {
        if (engine::Transform* anchor = bone->anchor.Get())
            restPose.push_back({anchor, anchor->localPosition(), anchor->localRotation()});
    }
    BuildCapsules();
    BuildBodies();
    BuildHead();
    // Every body has to exist before BuildJoints looks up the parent's. The density is only a
    // starting mass, which CalculateMass scales.
    for (const auto& bone : bones) {
        if (engine::Transform* anchor = bone->anchor.Get()) {
            auto* body = anchor->gameObject()->AddComponent<engine::Rigidbody>();
            body->mass = bone->density;
        }
    }
    BuildJoints();
    CalculateMass();
}

// Lays a capsule from each limb bone to the bone after it. That needs exactly one child, so a bone
// at the end of a limb or one that branches gets none.
void ZombieRagdoll::BuildCapsules()
{
    for (const auto& bone : bones) {
        if (bone->colliderType != ColliderType::Capsule || bone->children.size() != 1)
            continue;
        engine::Transform* anchor = bone->anchor.Get();
        engine::Transform* child = bone->children.front()->anchor.Get();
        if (!anchor || !child)
            continue;
        // The child's place in the bone's own space gives the capsule's direction and length. A
        // child at (0.4, 0.05, -0.02) with a radius scale of 0.25 gives direction 0, centre (0.2,
        // 0, 0), height 0.4 and radius 0.1.
        const engine::Vector3 end = anchor->InverseTransformPoint(child->position());
        const int direction = LargestComponent(end);
        float length = end[direction];
        // Without any distance to the child there is nothing to span.
        if (length == 0.0f)
            continue;
        // Reaches past the foot bone. A length of 0.4 becomes 0.52, and as centre and radius are
        // worked out from it afterwards, the capsule still starts at the knee.
        if (bone->name == "Left Knee" || bone->name == "Right Knee")
            length *= 1.3f;
        auto* capsule = anchor->gameObject()->AddComponent<engine::CapsuleCollider>();
        capsule->direction(direction);
        engine::Vector3 center{};
        center[direction] = length * 0.5f;
        capsule->center(center);
        capsule->height(std::fabs(length));
        capsule->radius(std::fabs(length * bone->radiusScale));
        // Cleanup removes the capsule through this reference and resets the layer only where it is
        // set.
        bone->colliders = capsule;
        anchor->gameObject()->layer(BipLayer());
    }
}

namespace {

// The box around the hips and arms in a bone's space, its thinnest side made half its longest.
engine::Bounds BreastBounds(const engine::Transform& space, const ZombieRagdoll& r)
{
    // Starts as a point at the bone's own origin, so the box contains that point whatever the
    // limbs add.
    engine::Bounds b(engine::Vector3{}, engine::Vector3{});
    for (const engine::Ref<engine::Transform>* t : {&r.leftHips, &r.rightHips, &r.leftArm, &r.rightArm}) {
        if (*t)
            b.Encapsulate(space.InverseTransformPoint((*t)->position()));
    }
    engine::Vector3 size = b.size();
    const int longest = ZombieRagdoll::LargestComponent(size);
    int thinnest = 0;
    if (std::fabs(size.y) < std::fabs(size[thinnest]))
        thinnest = 1;
    if (std::fabs(size.z) < std::fabs(size[thinnest]))
        thinnest = 2;
    // Hips and arms lie nearly in one plane, which would leave the box almost flat. A size of
    // (0.6, 0.4, 0.1) becomes (0.6, 0.4, 0.3), with the centre kept, so the depth grows equally to
    // both sides.
    size[thinnest] = size[longest] * 0.5f;
    return engine::Bounds(b.center, size);
}

// Cuts the box along its longest axis at the position of clip. With below set, the part beneath
// the cut is taken away, otherwise the part above it. A box from -0.2 to 0.6 with its maximum
// uppermost, cut at 0.3, keeps 0.3 to 0.6 in the first case and -0.2 to 0.3 in the second.
engine::Bounds Clip(engine::Bounds b, const engine::Transform& space, const engine::Transform& clip, bool below,
                    const engine::Vector3& worldUp)
{
    const int axis = ZombieRagdoll::LargestComponent(b.size());
    // A bone's axis may point downwards in the world, so the larger local value need not be the
    // upper end. Comparing both corners along the world's up direction settles which end to move.
    const bool maxHigher = engine::Vector3::Dot(worldUp, space.TransformPoint(b.max())) >
                           engine::Vector3::Dot(worldUp, space.TransformPoint(b.min()));
    const float cut = space.InverseTransformPoint(clip.position())[axis];
    engine::Vector3 mn = b.min(), mx = b.max();
    if (maxHigher == below)
        mn[axis] = cut;
    else
        mx[axis] = cut;
    b.SetMinMax(mn, mx);
    return b;
}

} // namespace

// Gives the trunk two boxes that meet at the spine bone: the root carries the part below it and
// the spine the part above, so the body can bend there. Without a spine the root carries the whole
// box.
void ZombieRagdoll::BuildBodies()
{
    engine::Transform* r = root.Get();
    if (!r)
        return;
    auto addBox = [](engine::Transform& t, const engine::Bounds& b) {
        auto* box = t.gameObject()->AddComponent<engine::BoxCollider>();
        box->center(b.center);
        box->size(b.size());
    };
    if (engine::Transform* spine = middleSpine.Get()) {
        addBox(*r, Clip(BreastBounds(*r, *this), *r, *spine, false, worldUp));
        // This kind keeps only the root's box, and its spine stays on the layer it had.
        if (boneType == RagdollBoneType::FlyHead)
            return;
        addBox(*spine, Clip(BreastBounds(*spine, *this), *spine, *spine, true, worldUp));
        spine->gameObject()->layer(BipLayer());
    } else {
        addBox(*r, BreastBounds(*r, *this));
    }
}

// Puts a sphere on the head, sized by the distance between the arms because the head has no child
// bone to measure to.
void ZombieRagdoll::BuildHead()
{
    engine::Transform* h = head.Get();
    if (!h)
        return;
    // A collider already on the head makes way for the sphere. Cleanup does not bring it back.
    DestroyOn<engine::Collider>(h);
    const float armSpan = engine::Vector3::Distance(Pos(leftArm), Pos(rightArm));
    // Arms 0.4 apart give a radius of 0.1, or 0.48 for a flying head.
    const float radius = armSpan * (boneType == RagdollBoneType::FlyHead ? 1.2f : 0.25f);
    auto* sphere = h->gameObject()->AddComponent<engine::SphereCollider>();
    sphere->radius(radius);
    const engine::Vector3 toRoot = h->InverseTransformPoint(Pos(root));
    const int axis = LargestComponent(toRoot);
    engine::Vector3 center{};
    // Moves the sphere one radius away from the root, so that it sits on the head bone and not
    // around it. With the root at (-0.9, 0.1, 0) in the head's space and a radius of 0.1, the
    // centre is (0.1, 0, 0).
    center[axis] = toRoot[axis] > 0.0f ? -radius : radius;
    sphere->center(center);
    h->gameObject()->layer(BipLayer());
}

// Ties each bone's body to that of its parent. The root has no parent and so gets no joint; it
// moves freely and the rest hangs from it.
void ZombieRagdoll::BuildJoints()
{
    for (const auto& bone : bones) {
        if (!bone->parent)
            continue;
        engine::Transform* anchor = bone->anchor.Get();
        engine::Transform* parentAnchor = bone->parent->anchor.Get();
        if (!anchor || !parentAnchor)
            continue;
        auto* joint = anchor->gameObject()->AddComponent<engine::CharacterJoint>();
        joint->enableProjection = true;
        // The joint wants axes in the bone's own space. They are snapped to a clean axis because a
        // bone is seldom lined up exactly with the root.
        joint->axis = SnapToAxis(anchor->InverseTransformDirection(bone->axis));
        joint->swingAxis = SnapToAxis(anchor->InverseTransformDirection(bone->normalAxis));
        joint->anchor = engine::Vector3{};
        joint->connectedBody = parentAnchor->gameObject()->GetComponent<engine::Rigidbody>();
        joint->lowTwistLimit = bone->minLimit;
        joint->highTwistLimit = bone->maxLimit;
        joint->swing1Limit = bone->swingLimit;
        // No second swing, so a limb swings in one plane besides its twist.
        joint->swing2Limit = 0.0f;
        bone->joint = joint;
    }
}

// Children are summed before their parent, so each bone ends up with the mass of itself and
// everything below it. A bone without a body adds nothing, but its children still count.
void ZombieRagdoll::CalculateMassRecurse(BoneInfo& bone)
{
    float mass = 0.0f;
    if (engine::Transform* anchor = bone.anchor.Get()) {
        if (auto* body = anchor->gameObject()->GetComponent<engine::Rigidbody>())
            mass = body->mass;
    }
    for (BoneInfo* child : bone.children) {
        CalculateMassRecurse(*child);
        mass += child->summedMass;
    }
    bone.summedMass = mass;
}

// Scales the starting masses so that they add up to totalMass and keep their proportions. A full
// human skeleton starts at 22, so a total of 20 scales by about 0.91 and the root's 2.5 becomes
// about 2.27.
void ZombieRagdoll::CalculateMass()
{
    if (!rootBone)
        return;
    CalculateMassRecurse(*rootBone);
    if (rootBone->summedMass <= 0.0f)
        return;
    const float scale = totalMass / rootBone->summedMass;
    for (const auto& bone : bones) {
        if (engine::Transform* anchor = bone->anchor.Get()) {
            if (auto* body = anchor->gameObject()->GetComponent<engine::Rigidbody>())
                body->mass *= scale;
        }
    }
    // The sums from the first pass were taken before scaling, so they are worked out again.
    CalculateMassRecurse(*rootBone);
}

// Pushes the root's body only; the joints carry the motion on to the limbs. Before CreateRagdoll
// there is no body and the call does nothing.
void ZombieRagdoll::ApplyRagdollEffect(const RagdollEffect& effect)
{
    engine::Transform* r = root.Get();
    auto* body = r ? r->gameObject()->GetComponent<engine::Rigidbody>() : nullptr;
    if (!body)
        return;
    switch (effect.type) {
    case RagdollEffectType::Force:
        body->AddForceAtPosition(effect.force, effect.forcePoint);
        break;
    case RagdollEffectType::Explosion:
        body->AddExplosionForce(effect.explosionForce, effect.explosionPoint, effect.explosionRadius);
        break;
    case RagdollEffectType::Mix:
        body->AddForceAtPosition(effect.force, effect.forcePoint);
        body->AddExplosionForce(effect.explosionForce, effect.explosionPoint, effect.explosionRadius);
        break;
    case RagdollEffectType::None:
        break;
    }
}

void ZombieRagdoll::BalanceGraviy(float fraction)
{
    const engine::Vector3 lift = engine::Vector3::up() * -engine::Physics::gravity().y * (1.0f - fraction);
    if (lift == engine::Vector3{})
        return;
    // A body that has fallen asleep feels no gravity, so there is none to cancel: pushing it would
    // wake it on every step, and a slowed ragdoll lying on the ground would never sleep.
    for (const auto& bone : bones) {
        engine::Transform* anchor = bone->anchor.Get();
        auto* body = anchor ? anchor->gameObject()->GetComponent<engine::Rigidbody>() : nullptr;
        // Applied as an acceleration, so heavy and light bones are slowed alike.
        if (body && !body->IsSleeping())
            body->AddForce(lift, engine::ForceMode::Acceleration);
    }
}

// Undoes CreateRagdoll. As that calls it too, it also runs when nothing has been built, and then
// still removes a collider found on the head or a box found on the spine or root.
void ZombieRagdoll::Cleanup()
{
    for (const auto& bone : bones) {
        engine::Transform* anchor = bone->anchor.Get();
        if (!anchor)
            continue;
        // The joint goes before the body it is attached to.
        DestroyOn<engine::CharacterJoint>(anchor);
        DestroyOn<engine::Rigidbody>(anchor);
        if (engine::CapsuleCollider* capsule = bone->colliders.Get()) {
            anchor->gameObject()->layer(ZombieLayer());
            engine::Component::DestroyImmediate(capsule);
        }
        bone->colliders = {};
        bone->joint = {};
    }
    if (engine::Transform* h = head.Get()) {
        if (auto* c = h->gameObject()->GetComponent<engine::Collider>()) {
            engine::Component::DestroyImmediate(c);
            h->gameObject()->layer(ZombieLayer());
        }
    }
    if (engine::Transform* spine = middleSpine.Get()) {
        if (auto* box = spine->gameObject()->GetComponent<engine::BoxCollider>()) {
            engine::Component::DestroyImmediate(box);
            spine->gameObject()->layer(ZombieLayer());
        }
    }
    DestroyOn<engine::BoxCollider>(root.Get());
    // The pose comes back only after the bodies are gone, so physics cannot move the bones again.
    for (const BonePose& pose : restPose) {
        if (engine::Transform* bone = pose.bone.Get()) {
            bone->localPosition(pose.localPosition);
            bone->localRotation(pose.localRotation);
        }
    }
    // With the list empty, a second Cleanup leaves the bones where animation has put them since.
    restPose.clear();
}

// Freezes the ragdoll as it lies: kinematic bodies no longer follow gravity or forces. Colliders
// and joints stay until Cleanup.
void ZombieRagdoll::Settle()
{
    for (const auto& bone : bones) {
        engine::Transform* anchor = bone->anchor.Get();
        if (auto* body = anchor ? anchor->gameObject()->GetComponent<engine::Rigidbody>() : nullptr)
            body->isKinematic = true;
    }
}

// Reaches every collider at or below each bone, including those on inactive objects and those the
// ragdoll did not add. The bones all lie under the root, so some are set more than once, to the
// same value.
void ZombieRagdoll::SwitchColliders(bool value)
{
    for (const auto& bone : bones) {
        engine::Transform* anchor = bone->anchor.Get();
        if (!anchor)
            continue;
        for (engine::Collider* c : anchor->gameObject()->GetComponentsInChildren<engine::Collider>(true))
            c->enabled(value);
    }
}
