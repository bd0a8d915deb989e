#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"
#include "engine/core/SlotList.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class Transform;
namespace detail {
uint32_t& SiblingSlot(Transform* t);
// Ticks once for every change of any transform's local pose or parent (the worlds of a program
// run on one thread).
extern uint64_t poseClock;
// The pose epoch: a change of pose or parent marks the transform and its ancestors with the
// current one (subtreeEpoch). Whoever looks for moved transforms starts a new epoch first
// (Transform::NextPoseEpoch), so that a root whose mark is older than the epoch its last look
// started has nothing below it that moved since.
extern uint64_t poseEpoch;
} // namespace detail

enum class Space
{
    World,
    Self,
};

// Position, rotation and scale of a GameObject in its parent's space, and its place in the
// hierarchy. Every GameObject has exactly one, as its first component; it cannot be removed.
// Left-handed, y up, angles in degrees (see Quaternion for the Euler order). World values are
// computed from the parents on each read.
class Transform final : public Component
{
public:
    Transform() = default;
    Transform(const Transform&) = delete; // cloned by Instantiate with its object, never alone

    // --- Hierarchy
    Transform* parent() const { return parent_; }
    // keepWorldPose: the object keeps its world position, rotation and (as far as the parents'
    // scales allow) scale; else its local values stay and it moves with the new parent. Making an
    // object its own ancestor is refused (logged, answers false). A null parent makes it a root
    // of its current scene. The object moves to the parent's scene.
    bool SetParent(Transform* parent, bool keepWorldPose = true);
    void parent(Transform* value) { SetParent(value, true); }
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.Count()); }
    // nullptr outside 0..childCount-1.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_.Dense(); }
    bool IsChildOf(const Transform* ancestor) const; // true for itself too
    void DetachChildren();
    // Index among its parent's children (or its scene's roots).
    int GetSiblingIndex() const;
    // Clamped into range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a descendant by path "A/B/C" (each step a child's name);
    // inactive children are found too. nullptr when there is none.
    Transform* Find(std::string_view nameOrPath) const;

    // --- Local pose
    const Vector3& localPosition() const { return localPosition_; }
    void localPosition(const Vector3& value) { localPosition_ = value, Touch(); }
    const Quaternion& localRotation() const { return localRotation_; }
    void localRotation(const Quaternion& value) { localRotation_ = Quaternion::Normalize(value), Touch(); }
    const Vector3& localScale() const { return localScale_; }
    void localScale(const Vector3& value) { localScale_ = value, Touch(); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void localEulerAngles(const Vector3& degrees) { localRotation_ = Quaternion::Euler(degrees), Touch(); }

    // --- Change tracking
    // The pose clock's tick at this transform's last change of local pose or parent.
    uint64_t poseTick() const { return poseTick_; }
    // The newest such tick on the way up to the root: the world pose (and lossy scale) is the same
    // as at any tick from this one on. Each ancestor is looked at once between two changes, so
    // asking this of every bone of a skeleton costs about one step per bone.
    uint64_t newestPoseTick() const;
    // The newest pose epoch in which this transform or anything below it changed pose or parent
    // (0 when nothing has since it was made).
    uint64_t subtreeEpoch() const { return subtreeEpoch_; }
    // Starts a new pose epoch and answers it: the changes from now on are marked with it (or a
    // later one).
    static uint64_t NextPoseEpoch() { return ++detail::poseEpoch; }

    // --- World pose
    Vector3 position() const;
    void position(const Vector3& value);
    Quaternion rotation() const;
    void rotation(const Quaternion& value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void eulerAngles(const Vector3& degrees) { rotation(Quaternion::Euler(degrees)); }
    // World scale, ignoring the shear that rotated non-uniform parents make.
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    // Turns the object so that its forward (or right, or up) points along the vector.
    void forward(const Vector3& value) { rotation(Quaternion::LookRotation(value)); }
    void right(const Vector3& value) { rotation(Quaternion::FromToRotation(Vector3::right(), value)); }
    void up(const Vector3& value) { rotation(Quaternion::FromToRotation(Vector3::up(), value)); }

    // Turns forward towards the point with up as close to worldUp as possible; looking at its own
    // position changes nothing.
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }
    // Moves by the vector in its own axes (Self, scale not applied) or in world axes.
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Translate(const Vector3& translation, const Transform& relativeTo);
    // Euler angles about its own axes (Self) or the world's.
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);

    // --- Mapping between local and world space
    Vector3 TransformPoint(const Vector3& point) const; // position, rotation and scale
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const; // rotation only
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const; // rotation and scale
    Vector3 InverseTransformVector(const Vector3& vector) const;
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;

private:
    friend class World;
    friend class GameObject;

    friend uint32_t& detail::SiblingSlot(Transform* t);

    void Touch()
    {
        poseTick_ = ++detail::poseClock;
        MarkChanged();
    }
    // Marks this transform and its ancestors with the current epoch. An ancestor marked with it
    // already has its own ancestors marked too, so a skeleton's bones set one after another climb
    // the chain once an epoch.
    void MarkChanged()
    {
        const uint64_t epoch = detail::poseEpoch;
        subtreeEpoch_ = epoch;
        for (Transform* t = parent_; t && t->subtreeEpoch_ != epoch; t = t->parent_)
            t->subtreeEpoch_ = epoch;
    }

    // What a change of pose and the walks up a chain read and write lie together, ahead of the
    // local pose: a bone set by an animation touches one or two cache lines of its transform.
    Transform* parent_ = nullptr;
    uint64_t subtreeEpoch_ = 0;
    uint64_t poseTick_ = ++detail::poseClock;
    // newestPoseTick's answer, and the clock it was worked out at: good while the clock stands.
    mutable uint64_t newestAt_ = 0;
    mutable uint64_t newestTick_ = 0;
    Quaternion localRotation_;
    Vector3 localPosition_;
    Vector3 localScale_ = Vector3::one();
    detail::SlotList<Transform, &detail::SiblingSlot> children_;
    uint32_t siblingSlot_ = 0; // place among the parent's children, or among the scene's roots
};

inline uint32_t& detail::SiblingSlot(Transform* t)
{
    return t->siblingSlot_;
}

} // namespace engine

// A Transform is always used with its object.
#include "engine/core/GameObject.h"
