#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"

namespace engine {

// Draws a mesh bent by a skeleton: bone slot i of the mesh (its bind pose i, and the bone
// indices of its weights) follows the transform `bones[i]`. Headless nothing is drawn; the
// posed vertices are computed on request (BakeMesh), which is what tests and mesh cutting read.
class SkinnedMeshRenderer : public Renderer
{
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer&) = default;

    std::shared_ptr<Mesh> sharedMesh;
    // The mesh by resource path, as templates name it ("Meshes/Zombies/ZM_Cutoff_Split"): loaded
    // into sharedMesh when the renderer is created without one. Each renderer gets its own copy,
    // so cutting or baking one never changes another.
    AssetRef meshPath;
    // The template's "mesh": the path, and the mesh loaded at once, while the object is built,
    // so that a renderer on an object that starts inactive holds its mesh too (mesh cutting
    // reads the meshes of bodies that are never shown themselves).
    AssetRef mesh() const { return meshPath; }
    void mesh(const AssetRef& path);
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
    bool updateWhenOffscreen = false;

    // The transforms at `paths` below `root` ("Bip001/Bip001 Spine"), one per path in order;
    // an empty entry where nothing is found (or `root` is null).
    static std::vector<Ref<Transform>> BonesFromPaths(const Transform* root, std::span<const std::string> paths);

    // Per bone slot: bind-pose space to this renderer's local space in the current pose (the
    // bone's local-to-world, times its bind pose, seen from this renderer's transform). A slot
    // whose bone is missing or gone, or has no bind pose, keeps the mesh where it is (identity).
    void GetBoneMatrices(std::vector<glm::mat4>& out) const;

    // The skinned vertices (and normals) of the current pose, in this renderer's local space,
    // into buffers the caller keeps (no allocation once they have grown). Empty without a mesh.
    void Skin(std::vector<Vector3>& vertices, std::vector<Vector3>* normals) const;

    // The mesh in the current pose, in this renderer's local space: the shared mesh's arrays
    // with skinned vertices and normals. Nothing happens without a shared mesh.
    void BakeMesh(Mesh& out) const;

    void OnCreated() override;

private:
    mutable std::vector<glm::mat4> matrices_;
};

} // namespace engine
