/*
 * Fills a skinned renderer's bone list by looking up stored paths below a root transform, either
 * on request or on the first frame, and separately turns event asset names into resource paths
 * after checking them.
 */
#include "game/enemies/body/SkinnedMeshPart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"

void SkinnedMeshPart::MapMeshToParentBones(engine::Transform* root)
{
    auto* renderer = GetComponent<engine::SkinnedMeshRenderer>();
    if (!renderer || bonesName.empty() || !root)
        return;
    // As BonesFromPaths finds them, in the renderer's own list: a mesh shown again on a pooled
    // zombie keeps the room of its bones.
    std::vector<engine::Ref<engine::Transform>>& bones = renderer->bones;
    bones.clear();
    // The mesh refers to bones by index, so a path that finds nothing must still take its slot;
    // skipping it would shift all later bones.
    for (const std::string& path : bonesName)
        bones.emplace_back(path.empty() ? nullptr : root->Find(path));
}

void SkinnedMeshPart::OnFirstFrame()
{
    if (!autoMapBones)
        return;
    if (engine::Transform* parent = transform()->parent())
        MapMeshToParentBones(parent);
}

bool SkinnedMeshPart::IsPlainAssetName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (char c : name) {
        // Where char is signed, bytes from 0x80 up would be negative and fall below 0x20; the cast
        // lets names with UTF-8 letters pass.
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7f)
            return false;
    }
    return true;
}

std::optional<std::string> SkinnedMeshPart::BundleObjectPath(std::string_view name)
{
    if (!IsPlainAssetName(name))
        return std::nullopt;
    return "DataEvents/" + std::string(name);
}

SP_REGISTER_COMPONENT(SkinnedMeshPart, "SkinnedMeshPart", engine::Field("bonesName", &SkinnedMeshPart::bonesName),
                      engine::Field("autoMapBones", &SkinnedMeshPart::autoMapBones));
