/*
 * Works out a panel's effective alpha, clip rectangle and point visibility. Alpha and visibility
 * recurse through parentPanel up to the topmost panel, while the clip region is the panel's own.
 */
#include "engine/ui/UIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"

namespace engine {

float UIPanel::finalAlpha() const
{
    const UIPanel* parent = parentPanel();
    // Alpha 0.5 inside a panel of 0.5 gives 0.25.
    return parent ? alpha_ * parent->finalAlpha() : alpha_;
}

UIPanel* UIPanel::parentPanel() const
{
    // The search starts at the parent object so that the panel does not find itself, which would
    // make the recursion endless.
    const Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponentInParent<UIPanel>(true) : nullptr;
}

Vector4 UIPanel::finalClipRegion() const
{
    return Vector4(baseClipRegion.x + clipOffset_.x, baseClipRegion.y + clipOffset_.y, baseClipRegion.z,
                   baseClipRegion.w);
}

UICorners UIPanel::worldCorners() const
{
    // Without a camera, an unclipped panel falls through to its clip rectangle.
    if (!hasCumulativeClipping()) {
        if (const UICamera* camera = UICamera::ForObject(gameObject()))
            return camera->worldCorners();
    }
    const Vector4 clip = finalClipRegion();
    const float hx = clip.z * 0.5f;
    const float hy = clip.w * 0.5f;
    // Order: bottom left, top left, top right, bottom right, in the panel's own space.
    UICorners corners = {Vector3(clip.x - hx, clip.y - hy, 0.0f), Vector3(clip.x - hx, clip.y + hy, 0.0f),
                         Vector3(clip.x + hx, clip.y + hy, 0.0f), Vector3(clip.x + hx, clip.y - hy, 0.0f)};
    for (Vector3& c : corners)
        c = transform()->TransformPoint(c);
    return corners;
}

bool UIPanel::IsVisible(const Vector3& worldPoint) const
{
    if (hasClipping()) {
        // Each panel tests the point in its own space, so moved or scaled parents clip correctly.
        // Points on the edge count as inside.
        const Vector3 local = transform()->InverseTransformPoint(worldPoint);
        const Vector4 clip = finalClipRegion();
        const float hx = clip.z * 0.5f;
        const float hy = clip.w * 0.5f;
        if (local.x < clip.x - hx || local.x > clip.x + hx || local.y < clip.y - hy || local.y > clip.y + hy)
            return false;
    }
    const UIPanel* parent = parentPanel();
    return parent == nullptr || parent->IsVisible(worldPoint);
}

} // namespace engine
