#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

#include <optional>
#include <vector>

namespace engine {

// The touch area of a widget: a box in its object's own space. Only objects with an enabled
// box collider receive touches; disabling it makes a button deaf without hiding it.
class UIBoxCollider : public Component
{
public:
    UIBoxCollider() = default;
    UIBoxCollider(const UIBoxCollider& other) : Component(other), center(other.center), size(other.size) {}
    ~UIBoxCollider() override;

    Vector3 center;
    Vector3 size = Vector3(100.0f, 100.0f, 0.0f);

    // Where a ray (world origin, world direction) meets the box's face, as the distance along
    // the ray; nothing when it misses it (also when the box is turned edge-on to the ray or
    // squeezed to nothing).
    std::optional<float> Raycast(const Vector3& origin, const Vector3& direction) const;
    // The centre of the box in world space (where a tap by name lands).
    Vector3 worldCenter() const;

    // Colliders that are enabled on active objects, in every world (the router's candidates).
    static const std::vector<UIBoxCollider*>& Enabled();

    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace engine
