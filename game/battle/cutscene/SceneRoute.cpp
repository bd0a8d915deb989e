/*
 * Gives movers one view of two kinds of route. Each hook tries the sampled KRoute first and falls
 * back to the spline, so an object carrying both is treated as a KRoute.
 */
#include "game/battle/cutscene/SceneRoute.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/spline/Spline.h"
#include "game/enemies/body/KRoute.h"

namespace {

KRoute* Sampled(engine::GameObject* route)
{
    return route ? route->GetComponent<KRoute>() : nullptr;
}

engine::Spline* SplineOf(engine::GameObject* route)
{
    return route ? route->GetComponent<engine::Spline>() : nullptr;
}

} // namespace

// Does nothing for a plain spline, which is read directly.
void SampleRoute(engine::GameObject* route)
{
    if (KRoute* sampled = Sampled(route))
        sampled->CalculateSegments();
}

float RouteLength(engine::GameObject* route)
{
    // Unlike RoutePose, this does not sample an unready KRoute; call SampleRoute first when the
    // length matters.
    if (KRoute* sampled = Sampled(route))
        return sampled->GetLength();
    engine::Spline* spline = SplineOf(route);
    return spline ? spline->Length() : 0.0f;
}

bool RoutePose(engine::GameObject* route, float t, engine::Vector3& position, engine::Quaternion& rotation)
{
    if (KRoute* sampled = Sampled(route)) {
        // Sampling on demand lets a pose be asked for without an earlier SampleRoute call.
        if (!sampled->isValid())
            sampled->CalculateSegments();
        position = sampled->GetPositionOnRoute(t);
        rotation = sampled->GetOrientationOnRoute(t);
        return true;
    }
    if (engine::Spline* spline = SplineOf(route)) {
        position = spline->GetPosition(t);
        rotation = spline->GetOrientation(t);
        return true;
    }
    return false;
}
