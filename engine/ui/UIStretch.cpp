/*
 * Measures an area, the container's box or else the camera's view, in the parent's space and
 * derives the object's size from it by style. The result goes to the widget's dimensions, or to
 * the local scale when there is no widget; with no area to measure nothing changes.
 */
#include "engine/ui/UIStretch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace engine {

void UIStretch::Apply()
{
    if (style == Style::None)
        return;
    UICorners corners;
    if (GameObject* box = container.Get())
        corners = UIWidget::TargetWorldCorners(*box->transform());
    else if (const UICamera* camera = UICamera::ForObject(gameObject()))
        corners = camera->worldCorners();
    else
        return;
    // The area's size in the space the object is sized in (its parent's).
    const Transform* parent = transform()->parent();
    Vector3 low = parent ? parent->InverseTransformPoint(corners[0]) : corners[0];
    Vector3 high = parent ? parent->InverseTransformPoint(corners[2]) : corners[2];
    // Corners 0 and 2 are opposite; the absolute value keeps the size positive under a mirrored
    // parent.
    const float areaWidth = std::fabs(high.x - low.x);
    const float areaHeight = std::fabs(high.y - low.y);

    UIWidget* widget = gameObject()->GetComponent<UIWidget>();
    // Starting from the current size leaves the other axis untouched in the one-sided styles.
    Vector2 size = widget ? widget->localSize() : Vector2(transform()->localScale().x, transform()->localScale().y);
    switch (style) {
    case Style::None:
        return;
    case Style::Horizontal:
        size.x = areaWidth * relativeSize.x - borderPadding.x * 2.0f;
        break;
    case Style::Vertical:
        size.y = areaHeight * relativeSize.y - borderPadding.y * 2.0f;
        break;
    case Style::Both:
        size.x = areaWidth * relativeSize.x - borderPadding.x * 2.0f;
        size.y = areaHeight * relativeSize.y - borderPadding.y * 2.0f;
        break;
    case Style::BasedOnHeight:
        size.y = areaHeight * relativeSize.y - borderPadding.y * 2.0f;
        size.x = size.y * relativeSize.x;
        break;
    case Style::FillKeepingRatio:
    case Style::FitInternalKeepingRatio: {
        // Both sides are divisors below.
        if (initialSize.x <= 0.0f || initialSize.y <= 0.0f)
            return;
        const float sx = areaWidth / initialSize.x;
        const float sy = areaHeight / initialSize.y;
        // An initial size of 100x50 in an area of 400x300 gives factors 4 and 6: filling takes 6
        // and makes 600x300, fitting takes 4 and makes 400x200.
        const float s = style == Style::FillKeepingRatio ? std::max(sx, sy) : std::min(sx, sy);
        size = Vector2(initialSize.x * s, initialSize.y * s);
        break;
    }
    }
    if (widget != nullptr) {
        widget->SetDimensions(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
    } else {
        const Vector3 scale = transform()->localScale();
        transform()->localScale(Vector3(size.x, size.y, scale.z));
    }
}

} // namespace engine
