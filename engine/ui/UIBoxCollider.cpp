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
    const Transform* t = transform();
    const Vector3 o = t->InverseTransformPoint(origin);
    const Vector3 d = t->InverseTransformVector(direction);
    if (!std::isfinite(d.z) || std::fabs(d.z) < 1e-6f)
        return std::nullopt;
    const float distance = (center.z - o.z) / d.z;
    const float x = o.x + d.x * distance;
    const float y = o.y + d.y * distance;
    const float hx = std::fabs(size.x) * 0.5f;
    const float hy = std::fabs(size.y) * 0.5f;
    if (!std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    if (x < center.x - hx || x > center.x + hx || y < center.y - hy || y > center.y + hy)
        return std::nullopt;
    return distance;
}

Vector3 UIBoxCollider::worldCenter() const
{
    return transform()->TransformPoint(center);
}

} // namespace engine
