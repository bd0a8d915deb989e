#pragma once

#include <span>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/math/Vector.h"

namespace engine {

class Mesh;

// Linear blend skinning: each vertex (and normal) moved by the weighted sum of the matrices of
// its up to four bones, `boneMatrices[i]` taking bind-pose space to the output space (a bone's
// pose times its bind pose). Weights are divided by their sum; a vertex with no weight, and the
// share of a bone index past the matrices, stay where the mesh has them. `outNormals` may be
// null; without normals in the mesh it is left empty.
void SkinVertices(const Mesh& mesh, std::span<const glm::mat4> boneMatrices, std::vector<Vector3>& outVertices,
                  std::vector<Vector3>* outNormals);

} // namespace engine
