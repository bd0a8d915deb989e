#include "engine/ui/UIBoxCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::vector<UIBoxCollider*>& EnabledColliders()
{
    static std::vector<UIBoxCollider*> colliders;
    return colliders;
}
} // namespace

const std::vector<UIBoxCollider*>& UIBoxCollider::Enabled()
{
    return EnabledColliders();
}

UIBoxCollider::~UIBoxCollider()
{
    std::erase(EnabledColliders(), this);
}

void UIBoxCollider::OnEnabled()
{
    auto& list = EnabledColliders();
    if (std::find(list.begin(), list.end(), this) == list.end())
        list.push_back(this);
}

void UIBoxCollider::OnDisabled()
{
    std::erase(EnabledColliders(), this);
}

std::optional<float> UIBoxCollider::Raycast(const Vector3& origin, const Vector3& direction) const
{
    // The box is its face: the plane through its centre spanned by the object's x and y axes. The
    // face is found in world space from those axes rather than through the inverse of the object's
    // scale, so an object flat in depth (scaled to nothing along z, as a stretched strip or a
    // button shown at (1, 1, 0) is) still takes the touches that land on it; one scaled to
    // nothing along x or y has no face and takes none.
    const Transform* t = transform();
    const Vector3 right = t->TransformVector(Vector3(1.0f, 0.0f, 0.0f));
    const Vector3 up = t->TransformVector(Vector3(0.0f, 1.0f, 0.0f));
    const Vector3 face = t->TransformPoint(center);
    const Vector3 normal = Vector3::Cross(right, up);
    const float along = Vector3::Dot(direction, normal);
    if (!std::isfinite(along) || std::fabs(along) < 1e-12f)
        return std::nullopt;
    const float distance = Vector3::Dot(face - origin, normal) / along;
    const Vector3 offset = origin + direction * distance - face;
    // The hit's place on the face in the object's own units: offset = a * right + b * up.
    const float rr = Vector3::Dot(right, right), uu = Vector3::Dot(up, up), ru = Vector3::Dot(right, up);
    const float det = rr * uu - ru * ru;
    if (!std::isfinite(det) || det <= 1e-20f)
        return std::nullopt;
    const float rx = Vector3::Dot(offset, right), uy = Vector3::Dot(offset, up);
    const float x = (rx * uu - uy * ru) / det;
    const float y = (uy * rr - rx * ru) / det;
    if (!std::isfinite(distance) || !std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    if (std::fabs(x) > std::fabs(size.x) * 0.5f || std::fabs(y) > std::fabs(size.y) * 0.5f)
        return std::nullopt;
    return distance;
}

Vector3 UIBoxCollider::worldCenter() const
{
    return transform()->TransformPoint(center);
}

} // namespace engine
