/*
 * Moves every vertex, and on request every normal, of a mesh by a blend of its bone matrices,
 * writing into the caller's vectors and leaving the mesh alone.
 */
#include "engine/mesh/Skinning.h"

#include <cmath>

#include "engine/mesh/Mesh.h"

namespace engine {

void SkinVertices(const Mesh& mesh, std::span<const glm::mat4> boneMatrices, std::vector<Vector3>& outVertices,
                  std::vector<Vector3>* outNormals)
{
    const std::vector<Vector3>& vertices = mesh.vertices();
    const std::vector<Vector3>& normals = mesh.normals();
    const size_t n = vertices.size();
    // Normals are handled only when there is one per vertex; any other count empties the output
    // instead of pairing vertices with wrong normals.
    const bool withNormals = outNormals && normals.size() == n;
    outVertices.resize(n);
    if (outNormals)
        outNormals->resize(withNormals ? n : 0);
    const bool weighted = mesh.boneWeights.size() == n;
    const size_t bones = boneMatrices.size();
    for (size_t v = 0; v < n; ++v) {
        glm::mat4 m(0.0f);
        float sum = 0.0f;
        if (weighted) {
            const BoneWeight& bw = mesh.boneWeights[v];
            for (size_t k = 0; k < 4; ++k) {
                const float w = bw.weight[k];
                const int32_t bone = bw.boneIndex[k];
                if (w <= 0.0f || bone < 0 || static_cast<size_t>(bone) >= bones)
                    continue;
                m += boneMatrices[static_cast<size_t>(bone)] * w;
                sum += w;
            }
        }
        // No usable weight leaves m all zero, which would collapse the vertex to the origin.
        if (sum <= 0.0f) {
            outVertices[v] = vertices[v];
            if (withNormals)
                (*outNormals)[v] = normals[v];
            continue;
        }
        // Only counted weights are in the sum: with 0.5 and 0.25 counted and 0.25 skipped, it is
        // 0.75, and the shares become 2/3 and 1/3.
        m *= 1.0f / sum;
        const glm::vec4 p = m * glm::vec4(vertices[v], 1.0f);
        outVertices[v] = Vector3(p.x, p.y, p.z);
        if (withNormals) {
            // Bones carry no shear in practice, so the blended matrix's own 3 x 3 part turns
            // normals closely enough; they are made unit length again.
            const glm::vec3 q = glm::mat3(m) * glm::vec3(normals[v]);
            const float len = glm::length(q);
            (*outNormals)[v] = len > 0.0f ? Vector3(q / len) : normals[v];
        }
    }
}

} // namespace engine
