#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// Up to four bones that move one vertex, with their weights.
struct BoneWeight
{
    std::array<int32_t, 4> boneIndex{};
    std::array<float, 4> weight{};
    bool operator==(const BoneWeight&) const = default;
};

// A column-major 4 x 4 matrix, as bind poses are kept.
using Matrix4x4 = std::array<float, 16>;

// A triangle mesh as state: vertices, texture coordinates, triangle indices (three per triangle)
// and per-vertex normals. Headless, nothing is uploaded or drawn; screens and tests read it.
// Assigning arrays of the same length reuses the mesh's storage, so a caller that swaps cached
// shapes of one size allocates nothing.
class Mesh
{
public:
    std::string name;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    void vertices(const std::vector<Vector3>& value) { vertices_.assign(value.begin(), value.end()); }
    const std::vector<Vector2>& uv() const { return uv_; }
    void uv(const std::vector<Vector2>& value) { uv_.assign(value.begin(), value.end()); }
    const std::vector<int32_t>& triangles() const { return triangles_; }
    void triangles(const std::vector<int32_t>& value) { triangles_.assign(value.begin(), value.end()); }
    const std::vector<Vector3>& normals() const { return normals_; }
    void normals(const std::vector<Vector3>& value) { normals_.assign(value.begin(), value.end()); }
    // The rest of a skinned, lit mesh: a second texture-coordinate set, tangents, vertex
    // colours, bone bind poses and weights, and how many sub-meshes (materials) it has.
    std::vector<Vector2> uv2;
    std::vector<Vector4> tangents;
    std::vector<Color> colors;
    std::vector<Matrix4x4> bindposes;
    std::vector<BoneWeight> boneWeights;
    int32_t subMeshCount = 1;

    const Bounds& bounds() const { return bounds_; }
    // The smallest box around the vertices (an empty box at the origin for no vertices).
    void RecalculateBounds();

    // Each vertex's normal: the normalised sum of the normals of the triangles that use it
    // (left-handed: a clockwise triangle seen from -z faces -z). Vertices of no triangle, and
    // triangles with an index out of range or no area, contribute nothing.
    void RecalculateNormals();
    void Clear();

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<int32_t> triangles_;
    std::vector<Vector3> normals_;
    Bounds bounds_;
};

// Holds the mesh its object shows.
class MeshFilter : public Component
{
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter&) = default;

    std::shared_ptr<Mesh> mesh;
    // The mesh, made empty on first need.
    Mesh& EnsureMesh();
};

} // namespace engine
