#pragma once

#include <cstdint>
#include <memory>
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

    // What the first call works out of the limb's own skeleton: its bones by their places below
    // the limb's object, their paths and names, and the zombie's bones' places once found. Every
    // copy of one limb template has the same skeleton, so the limb pool hands the first copy's
    // layout to the copies it makes after it, which then find their own bones by those places
    // and build no text.
    struct Layout
    {
        struct Node
        {
            std::vector<int32_t> ownPlaces; // child indices from the limb's object down to the bone
            std::string path;               // from the limb's object
            std::vector<std::string> steps; // its names
            std::vector<int32_t> places;    // child indices of the zombie's bone at `path`, once found
        };
        std::vector<Node> nodes;
        // The renderer's bones, by their index in its list, that take the pose of another of the
        // limb's own transforms (by its places).
        std::vector<std::pair<size_t, std::vector<int32_t>>> rendererBones;
    };
    // The layout, once worked out (nullptr before the first call).
    const std::shared_ptr<Layout>& layout() const { return layout_; }
    // Takes the layout of another copy of the same template for the next call.
    void UseLayout(std::shared_ptr<Layout> layout);

    // Set by the limb pool while the limb is out: the zombie it came off.
    engine::Ref<engine::Component> thrownBy;
    // Which limb table entry the limb is a copy of (the pool's key).
    int32_t poolKey = -1;

private:
    // The zombie's transform at the node's path, by its places when they still fit.
    static const engine::Transform* BodyBone(engine::Transform* body, Layout::Node& node);
    void Prepare();
    // This copy's transforms for the layout's places.
    void Resolve();

    bool prepared_ = false;
    std::shared_ptr<Layout> layout_;
    // Per layout node, this copy's own transform there (nullptr when it has none).
    std::vector<engine::Transform*> own_;
    // The renderer's bones that take the pose of another of the limb's own transforms.
    std::vector<std::pair<engine::Transform*, const engine::Transform*>> rendererBones_;
};
