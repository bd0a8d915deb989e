#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

// Binds a variant mesh of a zombie to the skeleton of the zombie it sits in, by bone paths: slot
// i of the mesh follows the bone at bonesName[i] below the zombie's root.
class SkinnedMeshPart : public engine::Component
{
public:
    std::vector<std::string> bonesName;
    // Binds itself to its parent object on its first frame.
    bool autoMapBones = false;

    // Makes the renderer's bone array the transforms found at bonesName below the root (an empty
    // slot where nothing is found). Nothing without a skinned-mesh renderer, names or root.
    void MapMeshToParentBones(engine::Transform* root);

    void OnFirstFrame() override;

    // The resource path of a bundle object named by downloaded event data ("DataEvents/" + name),
    // or nothing when the name is not a plain name of the bundle's index: empty, "." or "..",
    // holding a path separator, a drive or a control character.
    static std::optional<std::string> BundleObjectPath(std::string_view name);
    static bool IsPlainAssetName(std::string_view name);
};
