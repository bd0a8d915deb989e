#include "game/enemies/body/DropPart.h"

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

void DropPart::MapToParentBones(engine::GameObject* parent)
{
    if (!parent)
        return;
    engine::Transform* self = transform();
    if (engine::Transform* r = root.Get()) {
        std::vector<engine::Transform*> nodes;
        Collect(r, nodes);
        for (engine::Transform* t : nodes) {
            const std::string path = RelativePath(self, t);
            if (const engine::Transform* body = path.empty() ? nullptr : parent->transform()->Find(path))
                CopyLocalPose(*t, *body);
        }
    }
    if (engine::SkinnedMeshRenderer* renderer = meshRender.Get()) {
        for (const engine::Ref<engine::Transform>& ref : renderer->bones) {
            engine::Transform* bone = ref.Get();
            if (!bone)
                continue;
            const std::string path = RelativePath(self, bone);
            if (const engine::Transform* own = path.empty() ? nullptr : self->Find(path); own && own != bone)
                CopyLocalPose(*bone, *own);
        }
    }
}

SP_REGISTER_COMPONENT(DropPart, "DropPart", engine::Field("meshRender", &DropPart::meshRender),
                      engine::Field("root", &DropPart::root));
