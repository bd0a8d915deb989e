/*
 * Keeps a renderer's own copy of a mesh and bends it on the CPU to where its bones stand now. The
 * path setter and OnCreated fill sharedMesh; Skin turns it into posed vertices through
 * GetBoneMatrices and SkinVertices, and BakeMesh puts Skin's result into a whole mesh. Skin writes
 * to a matrix buffer held by the renderer, so despite being const it must not run twice at once on
 * the same renderer.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/mesh/Skinning.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

SP_REGISTER_COMPONENT(SkinnedMeshRenderer, "SkinnedMeshRenderer", Field("material", &Renderer::materialPath),
                      Field("sortingLayerName", &Renderer::sortingLayerName),
                      Field("sortingOrder", &Renderer::sortingOrder),
                      Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen),
                      Property("mesh", &SkinnedMeshRenderer::mesh, &SkinnedMeshRenderer::mesh));

void SkinnedMeshRenderer::mesh(const AssetRef& path)
{
    meshPath = path;
    // Dropped before loading, so an empty path or a failed load leaves no mesh instead of the
    // previous one.
    sharedMesh.reset();
    if (meshPath.empty())
        return;
    if (std::shared_ptr<const Mesh> loaded = Mesh::Load(meshPath.path))
        sharedMesh = std::make_shared<Mesh>(*loaded);
}

void SkinnedMeshRenderer::OnCreated()
{
    Renderer::OnCreated();
    if (sharedMesh || meshPath.empty())
        return;
    if (std::shared_ptr<const Mesh> loaded = Mesh::Load(meshPath.path))
        sharedMesh = std::make_shared<Mesh>(*loaded);
}

std::vector<Ref<Transform>> SkinnedMeshRenderer::BonesFromPaths(const Transform* root,
                                                                std::span<const std::string> paths)
{
    std::vector<Ref<Transform>> out;
    out.reserve(paths.size());
    for (const std::string& path : paths)
        out.emplace_back(root && !path.empty() ? root->Find(path) : nullptr);
    return out;
}

void SkinnedMeshRenderer::GetBoneMatrices(std::vector<glm::mat4>& out) const
{
    const size_t poses = sharedMesh ? sharedMesh->bindposes.size() : 0;
    out.assign(bones.size(), glm::mat4(1.0f));
    const glm::mat4 toLocal = transform() ? transform()->worldToLocalMatrix() : glm::mat4(1.0f);
    // With 5 bones and 3 bind poses, slots 3 and 4 stay identity.
    for (size_t i = 0; i < bones.size() && i < poses; ++i) {
        const Transform* bone = bones[i].Get();
        if (!bone)
            continue;
        // Applied right to left: the bind pose, then bone to world, then world to this renderer's
        // space.
        out[i] = toLocal * bone->localToWorldMatrix() * glm::make_mat4(sharedMesh->bindposes[i].data());
    }
}

void SkinnedMeshRenderer::Skin(std::vector<Vector3>& vertices, std::vector<Vector3>* normals) const
{
    if (!sharedMesh) {
        vertices.clear();
        if (normals)
            normals->clear();
        return;
    }
    GetBoneMatrices(matrices_);
    SkinVertices(*sharedMesh, matrices_, vertices, normals);
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const
{
    if (!sharedMesh)
        return;
    std::vector<Vector3> vertices, normals;
    Skin(vertices, &normals);
    out = *sharedMesh;
    out.vertices(vertices);
    if (!normals.empty())
        out.normals(normals);
    // The bounds copied with the shared mesh are those of its unposed shape.
    out.RecalculateBounds();
}

} // namespace engine
