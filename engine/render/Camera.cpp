/*
 * Maps points between world, viewport and screen space and builds the matching matrices and rays.
 * World to screen runs through camera space and then the viewport; the way back undoes those steps
 * in reverse, and HalfHeightAt gives the size of the view for both directions. The screen size is
 * read from the current device at each call, so results follow a change of it. Without a transform
 * the camera acts as if it stood unrotated at the origin.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

// The viewport rectangle and the aspect override are not among the registered fields.
SP_REGISTER_COMPONENT(Camera, "Camera", Field("cullingMask", &Camera::cullingMask), Field("depth", &Camera::depth),
                      Field("fieldOfView", &Camera::fieldOfView), Field("orthographic", &Camera::orthographic),
                      Field("orthographicSize", &Camera::orthographicSize),
                      Field("nearClipPlane", &Camera::nearClipPlane), Field("farClipPlane", &Camera::farClipPlane));

namespace {

// Half the view's height at a distance: 60 degrees at distance 10 gives 10 * tan(30 degrees),
// about 5.77. A negative distance gives a negative half height in perspective, and this is what
// mirrors x and y for points behind the camera.
float HalfHeightAt(const Camera& camera, float distance)
{
    if (camera.orthographic)
        return camera.orthographicSize;
    return distance * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
}

} // namespace

float Camera::pixelWidth() const
{
    return static_cast<float>(Device::Current().screenWidth) * rect.width;
}

float Camera::pixelHeight() const
{
    return static_cast<float>(Device::Current().screenHeight) * rect.height;
}

float Camera::aspect() const
{
    // Zero or less counts as not set. A rectangle with no height then gives 1 instead of a
    // division by 0.
    if (aspect_ > 0.0f)
        return aspect_;
    const float h = pixelHeight();
    return h > 0.0f ? pixelWidth() / h : 1.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const
{
    return transform() ? transform()->worldToLocalMatrix() : glm::mat4(1.0f);
}

glm::mat4 Camera::projectionMatrix() const
{
    const float a = aspect();
    if (orthographic) {
        const float h = orthographicSize;
        // Size 5 with an aspect of 2 spans -10 to 10 across and -5 to 5 up.
        return glm::orthoLH_NO(-h * a, h * a, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const
{
    // Camera space without scale: the transform's own scale must not stretch the view.
    const Transform* t = transform();
    // Position is taken off before the rotation is undone, the exact reverse of
    // ViewportToWorldPoint.
    const Vector3 local = t ? Quaternion::Inverse(t->rotation()) * (world - t->position()) : world;
    const float z = local.z;
    float halfHeight = HalfHeightAt(*this, z);
    if (!orthographic && z == 0.0f)
        halfHeight = 1e-20f; // on the camera's own plane: far off the view, never a division by 0
    const float halfWidth = halfHeight * aspect();
    // With a half width of 5.77, a local x of 5.77 lands on 1, the right edge, and 0 on the
    // middle, 0.5. z passes through unchanged because the way back needs it as the distance.
    return Vector3(0.5f + 0.5f * local.x / halfWidth, 0.5f + 0.5f * local.y / halfHeight, z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const
{
    const float sw = static_cast<float>(Device::Current().screenWidth);
    const float sh = static_cast<float>(Device::Current().screenHeight);
    // For a rectangle with x 0.5 and width 0.5 on a screen 1920 wide, viewport x 0.5 gives 960 +
    // 0.5 * 960 = 1440.
    return Vector3(rect.x * sw + viewport.x * pixelWidth(), rect.y * sh + viewport.y * pixelHeight(), viewport.z);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const
{
    const float sw = static_cast<float>(Device::Current().screenWidth);
    const float sh = static_cast<float>(Device::Current().screenHeight);
    const float w = pixelWidth(), h = pixelHeight();
    // The same rectangle takes 1440 back to (1440 - 960) / 960 = 0.5. One without width or height
    // gives 0 on that axis.
    return Vector3(w > 0.0f ? (screen.x - rect.x * sw) / w : 0.0f, h > 0.0f ? (screen.y - rect.y * sh) / h : 0.0f,
                   screen.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToCamera(const Vector3& viewport) const
{
    // The viewport's z is the distance here. In perspective a z of 0 shrinks the view to a point,
    // so whatever x and y are, the result is the camera's own position.
    const float halfHeight = HalfHeightAt(*this, viewport.z);
    const float halfWidth = halfHeight * aspect();
    return Vector3((viewport.x - 0.5f) * 2.0f * halfWidth, (viewport.y - 0.5f) * 2.0f * halfHeight, viewport.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const
{
    const Vector3 local = ViewportToCamera(viewport);
    const Transform* t = transform();
    return t ? t->position() + t->rotation() * local : local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const
{
    const Transform* t = transform();
    const Vector3 position = t ? t->position() : Vector3::zero();
    const Quaternion rotation = t ? t->rotation() : Quaternion::identity();
    // The caller's z is ignored: the near plane's distance takes its place. In perspective that
    // distance must not be 0, or onNear is the zero vector and gives no direction.
    const Vector3 onNear = ViewportToCamera(Vector3(viewport.x, viewport.y, nearClipPlane));
    if (orthographic)
        return Ray{position + rotation * Vector3(onNear.x, onNear.y, nearClipPlane), rotation * Vector3::forward()};
    // The near-plane point, measured from the eye, is itself the direction; the ray starts at that
    // point and not at the eye.
    const Vector3 direction = (rotation * onNear).normalized();
    return Ray{position + rotation * onNear, direction};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const
{
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Camera* Camera::main()
{
    // Asked many times a frame (the radar, the health bars, the gun's zoom): found in place,
    // with no list of the cameras made.
    return FindObjectOfTypeWhere<Camera>([](const Camera& camera) {
        // A disabled camera is passed over even when tagged, so switching off one main camera lets
        // another be found.
        return camera.isActiveAndEnabled() && camera.gameObject()->CompareTag("MainCamera");
    });
}

} // namespace engine
