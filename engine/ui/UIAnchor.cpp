#include "engine/ui/UIAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"

#include <cmath>

namespace engine {

void UIAnchor::Apply()
{
    const UICamera* camera = UICamera::ForObject(gameObject());
    if (!camera)
        return;
    // The view's corners in the parent's space: bottom-left [0] and top-right [2].
    const UICorners corners = camera->worldCorners();
    const Transform* parent = transform()->parent();
    // A group shrunk to nothing (a screen hidden by its scale) keeps its place until it shows again.
    if (parent) {
        const Vector3 scale = parent->lossyScale();
        if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f)
            return;
    }
    const Vector3 low = parent ? parent->InverseTransformPoint(corners[0]) : corners[0];
    const Vector3 high = parent ? parent->InverseTransformPoint(corners[2]) : corners[2];
    const Vector3 mid = (low + high) * 0.5f;
    float x = mid.x, y = mid.y;
    switch (side) {
    case Side::BottomLeft:
    case Side::Left:
    case Side::TopLeft:
        x = low.x;
        break;
    case Side::BottomRight:
    case Side::Right:
    case Side::TopRight:
        x = high.x;
        break;
    default:
        break;
    }
    switch (side) {
    case Side::BottomLeft:
    case Side::Bottom:
    case Side::BottomRight:
        y = low.y;
        break;
    case Side::TopLeft:
    case Side::Top:
    case Side::TopRight:
        y = high.y;
        break;
    default:
        break;
    }
    const Vector3 at = transform()->localPosition();
    transform()->localPosition(Vector3(x + pixelOffset.x, y + pixelOffset.y, at.z));
}

} // namespace engine
