#pragma once

#include <cstdint>

#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

// The physics module's ray (engine/physics/Physics.h), so a ray from the screen goes straight
// into a ray cast.
struct Ray;

// A scene camera. Headless nothing is drawn; what the game reads and sets is kept: which layers
// it sees (bit n of the culling mask for layer n), its order among cameras and its lens, and the
// projection maths that maps the world to the screen and back.
//
// Spaces: the camera looks along its transform's forward (+z, left-handed, y up). Viewport
// coordinates run from (0, 0) at the bottom left of the camera's rectangle to (1, 1) at the top
// right; screen coordinates are pixels of the screen (the device's screen size) with (0, 0) at
// the bottom left. In both, z is the distance in world units in front of the camera along its
// forward; a point behind the camera has a negative z (and x, y mirrored, as a lens would).
class Camera : public Component
{
public:
    uint32_t cullingMask = 0xFFFFFFFFu; // every layer
    float depth = 0.0f;                 // cameras draw from low to high depth
    float fieldOfView = 60.0f;          // degrees, vertical
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // The part of the screen it draws into, in screen fractions.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};

    bool SeesLayer(int layer) const { return (cullingMask >> (static_cast<unsigned>(layer) & 31u)) & 1u; }

    // Width over height: the pixel rectangle's, unless set.
    float aspect() const;
    void aspect(float value) { aspect_ = value; }
    void ResetAspect() { aspect_ = 0.0f; }
    // The camera's rectangle in pixels of the screen.
    float pixelWidth() const;
    float pixelHeight() const;

    glm::mat4 projectionMatrix() const; // camera space (+z forward) to clip space, depth -1..1
    glm::mat4 worldToCameraMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the camera through the point on the near plane (for an orthographic camera, from
    // that point along the forward), with a unit direction.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // The first enabled camera tagged "MainCamera" in the loaded scenes, or nullptr.
    static Camera* main();

private:
    // The camera-space point (x right, y up, z forward) seen at a viewport point.
    Vector3 ViewportToCamera(const Vector3& viewport) const;
    float aspect_ = 0.0f;
};

} // namespace engine
