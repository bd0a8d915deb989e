/*
 * Gives a severed limb the local pose of the body it came off. MapToParentBones drives everything:
 * its first call runs Prepare, which builds a Layout from the limb's own hierarchy or takes the
 * one passed to UseLayout, and Resolve then turns the layout's child indices into pointers to this
 * copy's transforms. Later calls only look up the body's bones and copy poses. Copies holding the
 * same Layout share it by pointer, and BodyBone writes the places it finds back into it, so a
 * search made for one copy also serves the others.
 */
#include "game/enemies/body/DropPart.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace {

void CopyLocalPose(engine::Transform& to, const engine::Transform& from)
{
    to.localPosition(from.localPosition());
    to.localRotation(from.localRotation());
    to.localScale(from.localScale());
}

// Lists parents before their children. An inactive transform ends the walk there, so its whole
// subtree is left out even where a child is itself switched on.
void Collect(engine::Transform* t, std::vector<engine::Transform*>& out)
{
    if (!t->gameObject()->activeInHierarchy())
        return;
    out.push_back(t);
    for (int i = 0; i < t->childCount(); ++i)
        Collect(t->GetChild(i), out);
}

} // namespace

// Walks up from `t`, putting each name in front: "Hand", then "Arm/Hand". It gives an empty string
// when `t` is `from`, and the path from the topmost ancestor when `from` is not above `t`.
std::string DropPart::RelativePath(const engine::Transform* from, const engine::Transform* t)
{
    std::string path;
    for (; t && t != from; t = t->parent())
        path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
    // A leading slash appears when the topmost name on the way is empty.
    if (!path.empty() && path.front() == '/')
        path.erase(0, 1);
    return path;
}

namespace {

// Child indices from `from` down to `t`.
std::vector<int32_t> PlacesBelow(const engine::Transform* from, const engine::Transform* t)
{
    std::vector<int32_t> places;
    for (; t && t != from; t = t->parent())
        places.insert(places.begin(), static_cast<int32_t>(t->GetSiblingIndex()));
    return places;
}

// Empty places give `from` itself; an index past the children ends the walk with nullptr.
engine::Transform* AtPlaces(engine::Transform* from, const std::vector<int32_t>& places)
{
    engine::Transform* t = from;
    for (size_t i = 0; i < places.size() && t; ++i)
        t = places[i] < t->childCount() ? t->GetChild(places[i]) : nullptr;
    return t;
}

} // namespace

void DropPart::UseLayout(std::shared_ptr<Layout> layout)
{
    if (!layout || layout == layout_)
        return;
    layout_ = std::move(layout);
    // own_ and rendererBones_ still belong to the previous layout, so the next MapToParentBones
    // has to resolve again.
    prepared_ = false;
}

void DropPart::Prepare()
{
    prepared_ = true;
    if (layout_) {
        Resolve();
        return;
    }
    auto layout = std::make_shared<Layout>();
    engine::Transform* self = transform();
    if (engine::Transform* r = root.Get()) {
        std::vector<engine::Transform*> nodes;
        Collect(r, nodes);
        for (engine::Transform* t : nodes) {
            std::string path = RelativePath(self, t);
            // The path is empty when root is the limb's own object, which must keep its pose.
            if (path.empty())
                continue;
            Layout::Node node{PlacesBelow(self, t), std::move(path), {}, {}};
            // Splits the path at its slashes: for "a/b" the first turn stores "a" and moves to 2,
            // the second stores "b" and moves to 4, past the length of 3, which ends the loop.
            for (size_t from = 0; from <= node.path.size();) {
                const size_t slash = std::min(node.path.find('/', from), node.path.size());
                node.steps.push_back(node.path.substr(from, slash - from));
                from = slash + 1;
            }
            layout->nodes.push_back(std::move(node));
        }
    }
    if (engine::SkinnedMeshRenderer* renderer = meshRender.Get()) {
        for (size_t i = 0; i < renderer->bones.size(); ++i) {
            engine::Transform* bone = renderer->bones[i].Get();
            if (!bone)
                continue;
            const std::string path = RelativePath(self, bone);
            // Keeps just the bones whose own path leads to a different transform; the others were
            // posed directly or have no counterpart.
            if (const engine::Transform* own = path.empty() ? nullptr : self->Find(path); own && own != bone)
                layout->rendererBones.emplace_back(i, PlacesBelow(self, own));
        }
    }
    layout_ = std::move(layout);
    Resolve();
}

void DropPart::Resolve()
{
    engine::Transform* self = transform();
    own_.clear();
    own_.reserve(layout_->nodes.size());
    // Null entries are kept, because MapToParentBones pairs own_[i] with nodes[i].
    for (const Layout::Node& node : layout_->nodes)
        own_.push_back(AtPlaces(self, node.ownPlaces));
    rendererBones_.clear();
    engine::SkinnedMeshRenderer* renderer = meshRender.Get();
    if (!renderer)
        return;
    rendererBones_.reserve(layout_->rendererBones.size());
    for (const auto& [index, places] : layout_->rendererBones) {
        engine::Transform* bone = index < renderer->bones.size() ? renderer->bones[index].Get() : nullptr;
        const engine::Transform* own = AtPlaces(self, places);
        if (bone && own && own != bone)
            rendererBones_.emplace_back(bone, own);
    }
}

const engine::Transform* DropPart::BodyBone(engine::Transform* body, Layout::Node& node)
{
    // Tries the remembered places first, checking the name at each level; one mismatch drops the
    // result and falls back to the path search.
    if (!node.places.empty() && node.places.size() == node.steps.size()) {
        engine::Transform* t = body;
        for (size_t i = 0; i < node.places.size() && t; ++i) {
            const int32_t place = node.places[i];
            t = place < t->childCount() ? t->GetChild(place) : nullptr;
            if (t && t->gameObject()->name() != node.steps[i])
                t = nullptr;
        }
        if (t)
            return t;
    }
    engine::Transform* found = body->Find(node.path);
    // If the search finds nothing the places stay empty, so the next call searches again.
    node.places.clear();
    for (const engine::Transform* t = found; t && t != body; t = t->parent())
        node.places.insert(node.places.begin(), static_cast<int32_t>(t->GetSiblingIndex()));
    return found;
}

void DropPart::MapToParentBones(engine::GameObject* parent)
{
    if (!parent)
        return;
    if (!prepared_)
        Prepare();
    for (size_t i = 0; i < own_.size(); ++i) {
        engine::Transform* own = own_[i];
        if (!own)
            continue;
        if (const engine::Transform* body = BodyBone(parent->transform(), layout_->nodes[i]))
            CopyLocalPose(*own, *body);
    }
    // Has to come after the loop above, since it copies from the limb's own transforms that were
    // just posed.
    for (const auto& [bone, own] : rendererBones_)
        CopyLocalPose(*bone, *own);
}

SP_REGISTER_COMPONENT(DropPart, "DropPart", engine::Field("meshRender", &DropPart::meshRender),
                      engine::Field("root", &DropPart::root));
