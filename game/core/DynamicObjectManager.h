#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/SingletonMono.h"

// How a cut scene leaves one scripted scene object: shown or hidden, moved, turned, with its box
// collider on or off.
struct DynamicObjectBehavior
{
    engine::Ref<engine::GameObject> obj;
    bool isActive = true;
    bool isUpdatePosition = false;
    engine::Vector3 Position;
    bool isUpdateRotation = false;
    engine::Vector3 Rotation; // Euler angles in degrees
    bool isEnableCollider = true;

    void UpdateBehavior() const;
};

// The scripted objects of a battle scene that a cut scene sets up at its end. The cut-scene
// manager calls UpdateObjectBehavior when the cut scene ends or is skipped for the tutorial.
class DynamicObjectManager : public SingletonMono<DynamicObjectManager>
{
public:
    std::vector<DynamicObjectBehavior> dynamicObjects;

    void UpdateObjectBehavior();
};
