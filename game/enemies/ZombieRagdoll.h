#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/enemies/RagdollEffect.h"
#include "game/enemies/ZombieEnums.h"

class ZombieBase;

namespace engine {
class CapsuleCollider;
class CharacterJoint;
class Rigidbody;
class Transform;
} // namespace engine

// A joint drive's spring and damper.
struct JointDrive
{
    float positionSpring = 0.0f;
    float positionDamper = 0.0f;
};

// The ragdoll of a dying zombie, built at run time on its own skeleton in the classic
// ragdoll-builder way: a tree of bones, each with a twist and a swing axis, angle limits, a
// collider kind, a radius scale and a density; bodies get the density as their mass, and all
// masses are then scaled to add up to the total mass. Taken apart again (Cleanup) when the zombie
// is set up anew from the pool. Its colliders live on the layer "Bip".
class ZombieRagdoll
{
public:
    enum class ColliderType
    {
        None,
        Capsule,
    };

    struct BoneInfo
    {
        std::string name;
        engine::Ref<engine::Transform> anchor;
        BoneInfo* parent = nullptr;
        std::vector<BoneInfo*> children;
        engine::Vector3 axis;       // world twist axis
        engine::Vector3 normalAxis; // world swing axis
        float minLimit = 0.0f;
        float maxLimit = 0.0f;
        float swingLimit = 0.0f;
        ColliderType colliderType = ColliderType::None;
        float radiusScale = 0.0f;
        float density = 0.0f;
        float summedMass = 0.0f;
        engine::Ref<engine::CharacterJoint> joint;
        engine::Ref<engine::CapsuleCollider> colliders;
        std::vector<engine::Ref<engine::CharacterJoint>> joints;
        std::vector<engine::Ref<engine::Rigidbody>> bodies;
    };

    ZombieRagdoll(ZombieBase* zombie, RagdollBoneType boneType);
    ~ZombieRagdoll();
    ZombieRagdoll(const ZombieRagdoll&) = delete;
    ZombieRagdoll& operator=(const ZombieRagdoll&) = delete;

    // Sets a ragdoll kept from an earlier death up again for this zombie and kind, as the
    // constructor does, reusing its bones' room.
    void Reset(ZombieBase* zombie, RagdollBoneType boneType);
    void CreateRagdoll();
    // Pushes the root body once: the force at its point, the explosion, or the force then the
    // explosion; nothing for None or without a root.
    void ApplyRagdollEffect(const RagdollEffect& effect);
    // For one physics step, cancels the share 1 - fraction of gravity on every body that is awake.
    void BalanceGraviy(float fraction);
    void Cleanup();
    // The fall is over and the body stays where it lies (a corpse the battle keeps): the bones'
    // bodies stop being simulated, so a resting ragdoll costs the physics nothing however long
    // it lies there (a small bone's joint can otherwise tremble without end and keep the whole
    // body awake).
    void Settle();
    void EnableRagdoll() { SwitchColliders(true); }
    void DisableRagdoll() { SwitchColliders(false); }

    static JointDrive CalculateSpringDamper(float frequency, float damping, float mass);
    // The index of a vector's middle component by absolute value.
    static int SecondLargestComponent(const engine::Vector3& v);
    // The index of the largest absolute component (ties to the lower axis).
    static int LargestComponent(const engine::Vector3& v);

    static int BipLayer();
    static int ZombieLayer();

    ZombieBase* owner = nullptr;
    engine::Ref<engine::Transform> root, leftHips, leftKnee, leftFoot, rightHips, rightKnee, rightFoot, leftArm,
        leftElbow, leftHand, rightArm, rightElbow, rightHand, middleSpine, head;
    RagdollBoneType boneType = RagdollBoneType::HumanBone;
    float totalMass = 20.0f;
    engine::Vector3 right{1.0f, 0.0f, 0.0f}, up{0.0f, 1.0f, 0.0f}, forward{0.0f, 0.0f, 1.0f};
    engine::Vector3 worldRight{1.0f, 0.0f, 0.0f}, worldUp{0.0f, 1.0f, 0.0f}, worldForward{0.0f, 0.0f, 1.0f};
    std::vector<std::unique_ptr<BoneInfo>> bones;
    BoneInfo* rootBone = nullptr;

    // The bones' local poses when the ragdoll was built. The zombie's clips key only some bones,
    // so Cleanup puts the bones the fall moved back: a pooled zombie spawned again stands up.
    struct BonePose
    {
        engine::Ref<engine::Transform> bone;
        engine::Vector3 localPosition;
        engine::Quaternion localRotation;
    };
    std::vector<BonePose> restPose;

private:
    // The bones of the last set-up, kept for the next one to fill.
    std::vector<std::unique_ptr<BoneInfo>> spareBones_;
    BoneInfo& NewBone();
    void FindBones();
    void PrepareBones();
    void AddBone(const std::string& name, engine::Transform* anchor, const std::string& parentName,
                 const engine::Vector3& twist, const engine::Vector3& swing, float minLimit, float maxLimit,
                 float swingLimit, ColliderType collider, float radiusScale, float density);
    BoneInfo* FindBone(const std::string& name) const;
    void BuildCapsules();
    void BuildBodies();
    void BuildHead();
    void BuildJoints();
    void CalculateMass();
    void CalculateMassRecurse(BoneInfo& bone);
    void SwitchColliders(bool value);
};
