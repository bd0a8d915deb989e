#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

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
//
// Sub-meshes: the triangles are kept as one list, cut into consecutive runs, one per sub-mesh
// (one material each). `triangles()` is the whole list; setting it makes one sub-mesh.
//
// Content format ("Meshes/Quad" -> content/Meshes/Quad.json), every array but the vertices
// optional, the per-vertex ones as long as the vertices:
//   {"kind": "Mesh", "name": "Quad",
//    "vertices": [[x, y, z], ...], "uv": [[u, v], ...], "uv2": [...], "normals": [[x, y, z], ...],
//    "tangents": [[x, y, z, w], ...], "colors": [[r, g, b, a], ...],
//    "subMeshes": [[0, 1, 2, ...], [...]],           indices into the vertices, three a triangle
//    "boneWeights": [[bone0, bone1, bone2, bone3, weight0, weight1, weight2, weight3], ...],
//    "bindposes": [[16 numbers, column by column], ...]}   bone indices below the pose count
class Mesh
{
public:
    static constexpr std::string_view kKind = "Mesh";

    // Loads (and caches) the mesh at a resource path; nullptr (logged) when missing or bad.
    static std::shared_ptr<const Mesh> Load(std::string_view path);
    static std::optional<Mesh> FromJson(const nlohmann::json& manifest, std::string_view path, std::string& error);
    nlohmann::json ToJson() const;

    std::string name;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    void vertices(const std::vector<Vector3>& value) { vertices_.assign(value.begin(), value.end()); }
    const std::vector<Vector2>& uv() const { return uv_; }
    void uv(const std::vector<Vector2>& value) { uv_.assign(value.begin(), value.end()); }
    const std::vector<int32_t>& triangles() const { return triangles_; }
    void triangles(const std::vector<int32_t>& value);
    // The triangles of one sub-mesh (empty past the last).
    std::span<const int32_t> GetTriangles(int submesh) const;
    // Replaces one sub-mesh's triangles, adding empty sub-meshes up to it when needed.
    void SetTriangles(std::span<const int32_t> indices, int submesh);
    const std::vector<Vector3>& normals() const { return normals_; }
    void normals(const std::vector<Vector3>& value) { normals_.assign(value.begin(), value.end()); }
    // The rest of a skinned, lit mesh: a second texture-coordinate set, tangents, vertex
    // colours, bone bind poses and weights, and how many sub-meshes (materials) it has.
    std::vector<Vector2> uv2;
    std::vector<Vector4> tangents;
    std::vector<Color> colors;
    std::vector<Matrix4x4> bindposes;
    std::vector<BoneWeight> boneWeights;
    // How many sub-meshes it has. Setting it directly keeps the triangle runs it has; runs past
    // the count are not drawn.
    int32_t subMeshCount = 1;

    const Bounds& bounds() const { return bounds_; }
    // The smallest box around the vertices (an empty box at the origin for no vertices).
    void RecalculateBounds();

    // Each vertex's normal: the normalised sum of the normals of the triangles that use it
    // (left-handed: a clockwise triangle seen from -z faces -z). Vertices of no triangle, and
    // triangles with an index out of range or no area, contribute nothing.
    void RecalculateNormals();
    // Each vertex's tangent (xyz along +u, w = -1 where the texture is mirrored, so that
    // cross(normal, tangent) * w runs along +v), accumulated over its triangles (Lengyel's
    // method) and made perpendicular to the normal. A triangle whose texture coordinates have
    // no area has no u direction: it contributes nothing, and a vertex left with no direction
    // at all gets the axis most perpendicular to its normal, made perpendicular, with w = 1.
    // Without normals they are computed first.
    void RecalculateTangents();
    void Clear();

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<int32_t> triangles_;
    // Where each sub-mesh's run starts in triangles_ (one entry per run).
    std::vector<size_t> subMeshStarts_{0};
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
