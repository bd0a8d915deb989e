#pragma once

namespace engine {
class GameObject;
struct Quaternion;
struct Vector3;
} // namespace engine

// A route in a scene is a sampled KRoute or a plain spline on its object. Sampling a KRoute
// (CalculateSegments) readies it; its length, and the pose at a fraction 0 to 1 along it. An
// object with neither is a route of no length, and has no pose (false, the outputs untouched).
void SampleRoute(engine::GameObject* route);
float RouteLength(engine::GameObject* route);
bool RoutePose(engine::GameObject* route, float t, engine::Vector3& position, engine::Quaternion& rotation);
