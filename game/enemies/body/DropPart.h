#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SkinnedMeshRenderer;
class Transform;
} // namespace engine

// On each severed-limb model: poses the limb like the body it came off, bone by bone, by the
// bones' paths.
class DropPart : public engine::Component
{
public:
    engine::Ref<engine::SkinnedMeshRenderer> meshRender;
    // The root of the limb's own skeleton.
    engine::Ref<engine::Transform> root;

    // Every active transform under root (root included) takes the local pose of the zombie's
    // transform at the same path; then the renderer's bones take the pose of the limb's own
    // transform at their path. A transform without a counterpart keeps its pose.
    void MapToParentBones(engine::GameObject* parent);

    // The path of names from `from` down to `t` ("Bip001/Bip001 Pelvis"), no leading "/".
    static std::string RelativePath(const engine::Transform* from, const engine::Transform* t);
};
