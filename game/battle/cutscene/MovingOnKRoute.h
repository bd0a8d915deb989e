#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Moves its object along a scene route, optionally turning it along the route and speeding up
// from rest and braking near the end; it disables itself when it reaches the end.
class MovingOnKRoute : public engine::Component
{
public:
    void FrameUpdate() override;

    // The route object (a spline); its length and poses come through the battle's route hooks.
    engine::Ref<engine::GameObject> Route;
    float Speed = 1.0f;
    std::function<void()> OnFinishedKRoute;
    bool Rotate = true;
    bool AutoBrake = false;
    float MinSpeed = 0.0f;
    float RouteFactor = 0.0f;
    float Accelerate = 0.0f;
    float curSpeed = 0.0f;
};
