#include "engine/ui/UIAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"

#include <cmath>
#include <iterator>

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
    // Where each side sits along x and y: -1 at the low edge, 0 in the middle, 1 at the high edge.
    static constexpr int kAlong[][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {0, 0}};
    const int index = static_cast<int>(side);
    const int* along = kAlong[index >= 0 && index < static_cast<int>(std::size(kAlong)) ? index : 8];
    const auto place = [](int where, float lowEdge, float highEdge) {
        return where < 0 ? lowEdge : where > 0 ? highEdge : (lowEdge + highEdge) * 0.5f;
    };
    const float x = place(along[0], low.x, high.x), y = place(along[1], low.y, high.y);
    const Vector3 at = transform()->localPosition();
    transform()->localPosition(Vector3(x + pixelOffset.x, y + pixelOffset.y, at.z));
}

} // namespace engine
