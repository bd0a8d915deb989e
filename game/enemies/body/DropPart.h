#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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
    //
    // The paths are worked out on the first call, and the zombie's bones are then found by their
    // places among their parents' children (checked by name; a zombie of another shape is
    // searched by path again), so that a limb thrown again costs no search and no allocation.
    void MapToParentBones(engine::GameObject* parent);

    // The path of names from `from` down to `t` ("Bip001/Bip001 Pelvis"), no leading "/".
    static std::string RelativePath(const engine::Transform* from, const engine::Transform* t);

    // Set by the limb pool while the limb is out: the zombie it came off.
    engine::Ref<engine::Component> thrownBy;
    // Which limb table entry the limb is a copy of (the pool's key).
    int32_t poolKey = -1;

private:
    struct Bone
    {
        engine::Transform* own = nullptr;
        std::string path;               // from the limb's root object
        std::vector<std::string> steps; // its names
        std::vector<int32_t> places;    // child indices of the zombie's bone at `path`, once found
    };
    // The zombie's transform at the bone's path, by its places when they still fit.
    const engine::Transform* BodyBone(engine::Transform* body, Bone& bone);
    void Prepare();

    bool prepared_ = false;
    std::vector<Bone> nodes_;
    // The renderer's bones that take the pose of another of the limb's own transforms.
    std::vector<std::pair<engine::Transform*, const engine::Transform*>> rendererBones_;
};
