/*
 * Works out how tall the group stands on a camera's screen and picks the first level whose
 * threshold it reaches. The choice is kept in current_, which IsShown reads, so after the camera
 * or the group moves SelectLOD must run again before IsShown is up to date. A forced level stops
 * the choosing until ForceLOD gets a negative index.
 */
#include "engine/render/LODGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

SP_REGISTER_COMPONENT(LODGroup, "LODGroup", Field("size", &LODGroup::size),
                      Field("localReferencePoint", &LODGroup::localReferencePoint));

void LODGroup::SetLODs(std::vector<LOD> lods)
{
    lods_ = std::move(lods);
    // Going from level 3 to a list of two restarts at 0; a culled group stays at -1 until the next
    // choice.
    if (current_ >= lodCount())
        current_ = lods_.empty() ? -1 : 0;
}

float LODGroup::RelativeHeight(const Camera& camera) const
{
    const Transform* own = transform();
    const Vector3 scale = own ? own->lossyScale() : Vector3::one();
    // The largest axis counts, by absolute value, so a mirrored object keeps its size.
    const float worldSize = size * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    if (camera.orthographic)
        return camera.orthographicSize > 0.0f ? worldSize / (2.0f * camera.orthographicSize) : 0.0f;
    const Vector3 point = own ? own->TransformPoint(localReferencePoint) : localReferencePoint;
    const Vector3 eye = camera.transform() ? camera.transform()->position() : Vector3::zero();
    const float distance = Vector3::Distance(point, eye);
    const float halfView = std::tan(camera.fieldOfView * 0.5f * 3.14159265358979f / 180.0f);
    // At the eye itself the group counts as filling the screen, which also avoids dividing by 0.
    if (distance <= 0.0f || halfView <= 0.0f)
        return 1.0f;
    // Size 2 at distance 10 with 60 degrees gives 2 / (2 * 10 * 0.577), about 0.17.
    return worldSize / (2.0f * distance * halfView);
}

int LODGroup::SelectLOD(const Camera& camera)
{
    if (forced_ >= 0)
        return current_;
    const float height = RelativeHeight(camera);
    current_ = -1;
    // The first match wins, so levels must run from the highest threshold to the lowest: with 0.6,
    // 0.3 and 0.1, a height of 0.17 picks index 2.
    for (int i = 0; i < lodCount(); ++i) {
        if (height >= lods_[static_cast<size_t>(i)].screenRelativeTransitionHeight) {
            current_ = i;
            break;
        }
    }
    return current_;
}

bool LODGroup::IsShown(const Renderer* renderer) const
{
    if (!renderer || current_ < 0 || current_ >= lodCount())
        return false;
    const auto& shown = lods_[static_cast<size_t>(current_)].renderers;
    return std::any_of(shown.begin(), shown.end(), [&](const Ref<Renderer>& r) { return r.Get() == renderer; });
}

} // namespace engine
