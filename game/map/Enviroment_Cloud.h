#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
class Template;
class Transform;
} // namespace engine

// Clouds drifting across the world map: a few at a time, each crossing from the left edge to
// the right over about a minute, and a new one made for every one that leaves.
class Enviroment_Cloud : public engine::Component
{
public:
    engine::Ref<engine::Transform> Top, Bottom, Left, Right, Container, ViewCamera;
    static inline int32_t MAX_CLOUD = 3;
    std::shared_ptr<const engine::Template> CloudTemplate;
    engine::Vector3 CameraPos;

    void OnFirstFrame() override;
    void FrameUpdate() override;
    void GenerateCloud();
    void DestroyAndReborn(engine::GameObject* cloud);
};
