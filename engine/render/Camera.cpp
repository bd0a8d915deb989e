#include "engine/render/Camera.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

SP_REGISTER_COMPONENT(Camera, "Camera", Field("cullingMask", &Camera::cullingMask), Field("depth", &Camera::depth),
                      Field("fieldOfView", &Camera::fieldOfView), Field("orthographic", &Camera::orthographic),
                      Field("orthographicSize", &Camera::orthographicSize));

} // namespace engine
