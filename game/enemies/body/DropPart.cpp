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

void Collect(engine::Transform* t, std::vector<engine::Transform*>& out)
{
    if (!t->gameObject()->activeInHierarchy())
        return;
    out.push_back(t);
    for (int i = 0; i < t->childCount(); ++i)
        Collect(t->GetChild(i), out);
}

} // namespace

std::string DropPart::RelativePath(const engine::Transform* from, const engine::Transform* t)
{
    std::string path;
    for (; t && t != from; t = t->parent())
        path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
    if (!path.empty() && path.front() == '/')
        path.erase(0, 1);
    return path;
}

void DropPart::Prepare()
{
    prepared_ = true;
    nodes_.clear();
    rendererBones_.clear();
    engine::Transform* self = transform();
    if (engine::Transform* r = root.Get()) {
        std::vector<engine::Transform*> nodes;
        Collect(r, nodes);
        for (engine::Transform* t : nodes) {
            std::string path = RelativePath(self, t);
            if (path.empty())
                continue;
            Bone bone{t, std::move(path), {}, {}};
            for (size_t from = 0; from <= bone.path.size();) {
                const size_t slash = std::min(bone.path.find('/', from), bone.path.size());
                bone.steps.push_back(bone.path.substr(from, slash - from));
                from = slash + 1;
            }
            nodes_.push_back(std::move(bone));
        }
    }
    if (engine::SkinnedMeshRenderer* renderer = meshRender.Get()) {
        for (const engine::Ref<engine::Transform>& ref : renderer->bones) {
            engine::Transform* bone = ref.Get();
            if (!bone)
                continue;
            const std::string path = RelativePath(self, bone);
            if (const engine::Transform* own = path.empty() ? nullptr : self->Find(path); own && own != bone)
                rendererBones_.emplace_back(bone, own);
        }
    }
}

const engine::Transform* DropPart::BodyBone(engine::Transform* body, Bone& bone)
{
    if (!bone.places.empty() && bone.places.size() == bone.steps.size()) {
        engine::Transform* t = body;
        for (size_t i = 0; i < bone.places.size() && t; ++i) {
            const int32_t place = bone.places[i];
            t = place < t->childCount() ? t->GetChild(place) : nullptr;
            if (t && t->gameObject()->name() != bone.steps[i])
                t = nullptr;
        }
        if (t)
            return t;
    }
    engine::Transform* found = body->Find(bone.path);
    bone.places.clear();
    for (const engine::Transform* t = found; t && t != body; t = t->parent())
        bone.places.insert(bone.places.begin(), static_cast<int32_t>(t->GetSiblingIndex()));
    return found;
}

void DropPart::MapToParentBones(engine::GameObject* parent)
{
    if (!parent)
        return;
    if (!prepared_)
        Prepare();
    for (Bone& bone : nodes_) {
        if (const engine::Transform* body = BodyBone(parent->transform(), bone))
            CopyLocalPose(*bone.own, *body);
    }
    for (const auto& [bone, own] : rendererBones_)
        CopyLocalPose(*bone, *own);
}

SP_REGISTER_COMPONENT(DropPart, "DropPart", engine::Field("meshRender", &DropPart::meshRender),
                      engine::Field("root", &DropPart::root));
