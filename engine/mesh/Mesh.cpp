#include "engine/mesh/Mesh.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

void Mesh::RecalculateNormals()
{
    normals_.assign(vertices_.size(), Vector3(0.0f, 0.0f, 0.0f));
    const auto count = static_cast<int32_t>(vertices_.size());
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const int32_t a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count)
            continue;
        const Vector3 e1 = vertices_[b] - vertices_[a];
        const Vector3 e2 = vertices_[c] - vertices_[a];
        const Vector3 n(e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x);
        normals_[a] = normals_[a] + n;
        normals_[b] = normals_[b] + n;
        normals_[c] = normals_[c] + n;
    }
    for (Vector3& n : normals_) {
        const float len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        if (len > 0.0f)
            n = Vector3(n.x / len, n.y / len, n.z / len);
    }
}

void Mesh::Clear()
{
    vertices_.clear();
    uv_.clear();
    triangles_.clear();
    normals_.clear();
}

void Mesh::RecalculateBounds()
{
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    Vector3 low = vertices_.front();
    Vector3 high = vertices_.front();
    for (const Vector3& v : vertices_) {
        low = Vector3::Min(low, v);
        high = Vector3::Max(high, v);
    }
    bounds_.SetMinMax(low, high);
}

Mesh& MeshFilter::EnsureMesh()
{
    if (!mesh)
        mesh = std::make_shared<Mesh>();
    return *mesh;
}

} // namespace engine

SP_REGISTER_COMPONENT(engine::MeshFilter, "MeshFilter");
