/*
 * Advances an object along its route by a fraction, RouteFactor, that grows from 0 to 1. Each
 * frame picks a speed, turns it into a share of the route's length, and asks the route hooks for
 * the pose there. At the end the component switches itself off and then reports through
 * OnFinishedKRoute.
 */
#include "game/battle/cutscene/MovingOnKRoute.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/battle/cutscene/SceneRoute.h"

SP_REGISTER_COMPONENT(MovingOnKRoute, "MovingOnKRoute", engine::Field("Route", &MovingOnKRoute::Route),
                      engine::Field("Speed", &MovingOnKRoute::Speed), engine::Field("Rotate", &MovingOnKRoute::Rotate),
                      engine::Field("AutoBrake", &MovingOnKRoute::AutoBrake),
                      engine::Field("MinSpeed", &MovingOnKRoute::MinSpeed),
                      engine::Field("Accelerate", &MovingOnKRoute::Accelerate));

void MovingOnKRoute::FrameUpdate()
{
    const float dt = engine::Time::deltaTime();
    float speed = Speed;
    // Braking mode ignores Speed as a direct value: curSpeed starts at 0 and climbs towards it,
    // then falls over the last tenth of the route. With Speed 2 and Accelerate 1 full speed takes
    // about two seconds. Accelerate must be above 0, or curSpeed never leaves 0.
    if (AutoBrake) {
        if (RouteFactor < 0.9f) {
            if (curSpeed < Speed)
                curSpeed += dt * Accelerate;
        } else if (curSpeed > MinSpeed) {
            curSpeed -= dt * Accelerate;
        }
        speed = curSpeed;
    }
    // Dividing by the length makes Speed a distance per second: at speed 5 on a route of 20, a 0.1
    // s frame adds 0.025.
    const float length = RouteLength(Route.Get());
    // A route of no length (or none) is at its end at once.
    RouteFactor = length > 0.0f ? std::clamp(RouteFactor + dt * speed / length, 0.0f, 1.0f) : 1.0f;
    engine::Vector3 position;
    engine::Quaternion rotation;
    if (RoutePose(Route.Get(), RouteFactor, position, rotation)) {
        transform()->position(position);
        if (Rotate)
            transform()->rotation(rotation);
    }
    if (RouteFactor >= 1.0f) {
        // Disabled before the callback, so a callback that enables the mover again is not
        // overruled.
        enabled(false);
        if (OnFinishedKRoute) {
            // The callback may add another mover or end the cut scene; it runs on a copy.
            auto finished = OnFinishedKRoute;
            finished();
        }
    }
}
