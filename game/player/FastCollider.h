#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/SingletonMono.h"
#include "game/enemies/ZombieEnums.h"
#include "game/enemies/ZombieModelData.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// One capsule riding on a bone (or a scene object): an axis from firstPt to lastPt with a radius,
// all in the bone's local space before scaling.
class FastColliderNode
{
public:
    // No real frame number is negative, so a node that was never filled matches no frame.
    static constexpr int kNeverFilled = -1;

    void Init(std::string nodeName, engine::Transform* bone);

    static engine::Vector3 MulVec3(const engine::Vector3& a, const engine::Vector3& b);
    engine::Vector3 GetWorldFirstPt() const;
    engine::Vector3 GetWorldLastPt() const;
    // The world position of the axis' local midpoint (where a part is, for aiming).
    engine::Vector3 GetWorldCenter() const;
    // The radius times the bone's lossy scale along x only.
    float GetWorldRadius() const;

    // Thin segment: the closest point on the shot segment lies strictly inside the capsule.
    bool IsLineSegmentIntersect(const engine::Vector3& lineStart, const engine::Vector3& lineEnd,
                                engine::Vector3& intersectPt) const;
    // Thick segment of radius `radius`, with the world ends cached for the frame. On a hit both
    // points are pulled back toward lineStart by twice the capsule's world radius.
    bool IsCylindricalIntersect(const engine::Vector3& lineStart, const engine::Vector3& lineEnd, float radius,
                                engine::Vector3& intersectPt, engine::Vector3& ptCollider);
    // The thick test computing the world ends afresh (the cache fields are overwritten, the frame
    // mark is left alone).
    bool SimulateIsCylindricalIntersect(const engine::Vector3& lineStart, const engine::Vector3& lineEnd, float radius,
                                        engine::Vector3& intersectPt, engine::Vector3& ptCollider);
    bool IsSphereOverlapped(const engine::Vector3& origin, float radius) const;

    engine::Transform* transform = nullptr;
    std::string name;
    engine::Vector3 firstPt{1, 0, 0};
    engine::Vector3 lastPt{-1, 0, 0};
    float radius = 0.5f;
    engine::Vector3 wFirstPt;
    engine::Vector3 wLastPt;
    float wRadius = 0.0f;
    int curFrame = kNeverFilled;

private:
    void FillWorld();
    bool ThickTest(const engine::Vector3& lineStart, const engine::Vector3& lineEnd, float radius,
                   engine::Vector3& intersectPt, engine::Vector3& ptCollider) const;
};

// The capsules of one bone or object. Each zombie body part carries one beside its part detector,
// so a capsule hit names the part; scene items, thrown objects and walls carry them too.
class FastCollider : public engine::Component
{
public:
    FastCollider() = default;
    FastCollider(const FastCollider& other);
    FastCollider& operator=(const FastCollider&) = delete;

    void OnCreated() override;

    // The first node that hits decides; an inactive set never hits (outputs zero).
    bool IsLineSegmentIntersect(const engine::Vector3& lineStart, const engine::Vector3& lineEnd,
                                engine::Vector3& intersectPt);
    // Walls ignore the shot's radius.
    bool IsCylindricalIntersect(const engine::Vector3& lineStart, const engine::Vector3& lineEnd, float radius,
                                engine::Vector3& intersectPt, engine::Vector3& ptCollider);
    // Runs every node (ignoring isActive and isWall) and always reports no hit.
    bool SimulateIsCylindricalIntersect(const engine::Vector3& lineStart, const engine::Vector3& lineEnd, float radius,
                                        engine::Vector3& intersectPt, engine::Vector3& ptCollider);
    bool IsSphereOverlapped(const engine::Vector3& origin, float radius);

    // The authoring builder: the 14 capsules of a biped zombie skeleton under its root bone, run
    // on a zombie template's root object. Bones are found by the zombie bone table's paths.
    void AddColliderFast();
    // World distance between two bones found under the root (0 when one is missing).
    static float GetFloatDistance(BonePartName starBone, BonePartName endBone, engine::Transform* rootTran);
    // A capsule centred on a bone along its local z axis, shifted by addX along local x.
    engine::Transform* AddColliderNodesP2P(BonePartName middleTranName, engine::Transform* rootTran, float radius,
                                           float distance, float addX = 0.0f);
    // A capsule from a bone to its child bone.
    engine::Transform* AddColliderNodesT2T(BonePartName starBone, BonePartName endBone, engine::Transform* rootTran,
                                           float radius);
    // Tags the bone's body-part component with the part (BodyBelow when isPart is cleared).
    void SetZombieDetectScript(engine::Transform* middle, ZombiePart part, engine::GameObject* root);

    std::vector<FastColliderNode> colliderNodes;
    engine::Transform* _transform = nullptr;
    bool isPart = true;
    bool isActive = true;
    float radiusLeg = 0.07f;
    float radiusArm = 0.05f;
    float radiusHead = 0.1090137f;
    float radiusBody = 0.08f;
    bool isWall = false;
    engine::Ref<engine::GameObject> zombieRoot;
    int countNode = 0;

private:
    // For a copy: where each node's bone sat below the original's object ("" for the object
    // itself), so the copy's nodes ride on the same bones of its own tree.
    std::vector<std::string> copiedBonePaths_;
};

// The walls of a battle scene: marks its capsule sets as walls when the scene loads and lives
// until the next scene load starts.
class FastColliderWallGroup : public SingletonMono<FastColliderWallGroup>
{
public:
    void InitMe();
    void LoadingSceneStart();

    std::vector<engine::Ref<FastCollider>> fastcollider;

private:
    engine::Subscription loadingSub_;
};
