/*
 * Keeps each object's pose relative to its parent and computes world values by walking parent_ up
 * to the root. World setters convert their input into the parent's space, store the local result
 * and call Touch, which advances the shared pose clock and marks the ancestors with the current
 * epoch. newestPoseTick caches against that clock. Changes of hierarchy go through World, which
 * keeps child lists, scene roots and active flags in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// A zero divisor gives 0 instead of infinity or NaN, so a flattened axis stays finite when a scale
// is undone.
float SafeDivide(float a, float b)
{
    return b == 0.0f ? 0.0f : a / b;
}

Vector3 DivideScale(const Vector3& v, const Vector3& s)
{
    return {SafeDivide(v.x, s.x), SafeDivide(v.y, s.y), SafeDivide(v.z, s.z)};
}

} // namespace

uint64_t detail::poseClock = 0;
// Starts above the 0 that a new transform's subtreeEpoch_ holds, so an untouched transform never
// looks marked.
uint64_t detail::poseEpoch = 1;

uint64_t Transform::newestPoseTick() const
{
    if (newestAt_ == detail::poseClock)
        return newestTick_;
    // The recursion stops at the first ancestor already asked at this clock value. With own tick 5
    // and a parent answering 9, the result is 9.
    newestTick_ = parent_ ? std::max(poseTick_, parent_->newestPoseTick()) : poseTick_;
    newestAt_ = detail::poseClock;
    return newestTick_;
}

bool Transform::SetParent(Transform* newParent, bool keepWorldPose)
{
    GameObject& go = *gameObject();
    World& world = *go.world();
    if (newParent == parent_)
        return true;
    if (newParent) {
        // IsChildOf is true for the transform itself, so this also refuses making an object its
        // own parent.
        if (newParent->IsChildOf(this)) {
            Log::Error("\"{}\" cannot become a child of its own descendant \"{}\"", go.name(), newParent->name());
            return false;
        }
        if (newParent->gameObject()->world() != &world) {
            Log::Error("\"{}\" cannot take a parent from another world", go.name());
            return false;
        }
    }
    // Read while the old parent is still linked; after the removal below these would give
    // different values.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    // Must come before joining the new list: siblingSlot_ serves both child lists and scene roots,
    // so an object can be in just one at a time.
    world.RemoveFromParentOrScene(go);
    if (newParent) {
        parent_ = newParent;
        newParent->children_.PushBack(this);
        world.SetSceneRecursive(go, newParent->gameObject()->scene());
    } else {
        Scene* scene = go.scene() ? go.scene() : world.activeScene();
        world.AddRoot(*scene, go);
    }
    if (keepWorldPose) {
        position(worldPosition);
        rotation(worldRotation);
        // World scale 6 under a parent scale of 2 becomes local 3. An axis on which the parent's
        // scale is 0 gets 0.
        localScale_ = parent_ ? DivideScale(worldScale, parent_->lossyScale()) : worldScale;
    }
    // Needed even when the local values stay, since the new parent changes the world pose. It also
    // covers the direct write to localScale_ and marks the new ancestors.
    Touch();
    // Last, because it may run enable and disable call-backs, which then see the final parent,
    // scene and pose.
    world.UpdateActiveInHierarchy(go);
    return true;
}

Transform* Transform::root() const
{
    const Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return children_.Dense()[static_cast<size_t>(index)];
}

bool Transform::IsChildOf(const Transform* ancestor) const
{
    if (!ancestor)
        return false;
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor)
            return true;
    }
    return false;
}

void Transform::DetachChildren()
{
    // A copy, because each SetParent below removes an entry from children_.
    const std::vector<Transform*> children = children_.Dense();
    for (Transform* child : children)
        child->SetParent(nullptr, true);
}

int Transform::GetSiblingIndex() const
{
    auto* self = const_cast<Transform*>(this);
    if (parent_)
        return std::max(0, parent_->children_.DenseIndexOf(self));
    const Scene* scene = gameObject()->scene();
    if (!scene)
        return 0;
    return std::max(0, scene->roots_.DenseIndexOf(gameObject()));
}

namespace {
template <typename L, typename T> void MoveTo(L& list, T* item, int index)
{
    if (!list.Remove(item))
        return;
    // Clamped against the count after removal: of four siblings three remain, so index 10 becomes
    // 3, the end. Order is not part of the pose, so nothing calls Touch.
    list.Insert(static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.Count()))), item);
}
} // namespace

void Transform::SetSiblingIndex(int index)
{
    if (parent_) {
        MoveTo(parent_->children_, this, index);
    } else if (Scene* scene = gameObject()->scene()) {
        MoveTo(scene->roots_, gameObject(), index);
    }
}

void Transform::SetAsLastSibling()
{
    // Relies on the clamp in MoveTo to land at the end.
    SetSiblingIndex(1 << 30);
}

// For "A/B" the first pass takes "A" and leaves "B", and the second finds no slash and stops. An
// empty step, as in "/A" or "A//B", fails. Among children of the same name the first is followed,
// without going back to try another.
Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        if (step.empty())
            return nullptr;
        const Transform* next = nullptr;
        // Raw slots can be null, hence the check on child.
        for (size_t i = 0; i < current->children_.RawSize(); ++i) {
            const Transform* child = current->children_.Raw(i);
            if (child && child->gameObject()->name() == step) {
                next = child;
                break;
            }
        }
        if (!next)
            return nullptr;
        current = next;
        if (slash == std::string_view::npos)
            break;
        path.remove_prefix(slash + 1);
        if (path.empty())
            return nullptr; // a trailing '/'
    }
    // Still at the start means the path was empty.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

Vector3 Transform::position() const
{
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::position(const Vector3& value)
{
    // Only the parent chain matters here; this transform's own rotation and scale do not affect
    // its position.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(value) : value;
    Touch();
}

Quaternion Transform::rotation() const
{
    if (!parent_)
        return localRotation_;
    // The chain's product, normalised once: a product of unit rotations stays a hair from unit,
    // and a bone deep in a skeleton asks for this often.
    Quaternion q = localRotation_;
    // Each parent multiplies from the left, giving root * ... * parent * local.
    for (const Transform* p = parent_; p; p = p->parent_)
        q = p->localRotation_ * q;
    return Quaternion::Normalize(q);
}

void Transform::rotation(const Quaternion& value)
{
    const Quaternion q = Quaternion::Normalize(value);
    // Solves parent * local = q for local.
    localRotation_ = parent_ ? Quaternion::Normalize(Quaternion::Inverse(parent_->rotation()) * q) : q;
    Touch();
}

Vector3 Transform::lossyScale() const
{
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& r)
{
    position(p);
    rotation(r);
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp)
{
    const Vector3 direction = worldPoint - position();
    // The squared length 1e-12 means a distance of 1e-6; below that there is no usable direction.
    if (direction.sqrMagnitude() < 1e-12f)
        return;
    rotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::Translate(const Vector3& translation, Space relativeTo)
{
    if (relativeTo == Space::World)
        position(position() + translation);
    else
        position(position() + TransformDirection(translation));
}

void Transform::Translate(const Vector3& translation, const Transform& relativeTo)
{
    position(position() + relativeTo.TransformDirection(translation));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo)
{
    const Quaternion q = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the object's own axes, whatever the parents are.
    // Multiplying on the left, in the other branch, turns about the world's.
    if (relativeTo == Space::Self)
        localRotation(localRotation_ * q);
    else
        rotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo)
{
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self)
        localRotation(localRotation_ * q);
    else
        rotation(q * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees)
{
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // Turns the offset from the pivot: from (3,0,0) around (1,0,0), 180 degrees about y turns
    // offset (2,0,0) into (-2,0,0), giving (-1,0,0).
    position(point + q * (position() - point));
    rotation(q * rotation());
}

Vector3 Transform::TransformPoint(const Vector3& point) const
{
    // Scale, then rotate, then move: with scale 2, no rotation and position (5,0,0), the point
    // (1,0,0) becomes (7,0,0).
    const Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, point);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const
{
    // Undoes the root first and this transform last, each step in the reverse order of
    // TransformPoint.
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(point) : point;
    return DivideScale(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::TransformDirection(const Vector3& direction) const
{
    return rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const
{
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const
{
    // As TransformPoint without the positions, so moving an object leaves its vectors unchanged.
    const Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, vector);
    return parent_ ? parent_->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const
{
    const Vector3 inParent = parent_ ? parent_->InverseTransformVector(vector) : vector;
    return DivideScale(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

glm::mat4 Transform::localToWorldMatrix() const
{
    // The rightmost factor applies first, matching TransformPoint. The product keeps the shear
    // that lossyScale ignores.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(localPosition_)) *
                  glm::mat4_cast(glm::quat(localRotation_)) * glm::scale(glm::mat4(1.0f), glm::vec3(localScale_));
    return parent_ ? parent_->localToWorldMatrix() * m : m;
}

glm::mat4 Transform::worldToLocalMatrix() const
{
    // A general inverse, since a chain with shear cannot be written as a single position, rotation
    // and scale.
    return glm::inverse(localToWorldMatrix());
}

} // namespace engine
