/*
 * Builds, edits and serialises triangle meshes, and derives normals, tangents and bounds from
 * their vertices. FromJson reads the vertex arrays first, checks their lengths against the vertex
 * count, then adds bone weights and sub-meshes, whose indices are checked against what was read
 * before. All triangles share one index list, and a parallel list of start offsets cuts it into
 * sub-meshes; whatever changes one must keep the other in step. Derived data isn't refreshed by
 * the setters, so callers recalculate after changing vertices or triangles.
 */
#include "engine/mesh/Mesh.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/resources/Manifest.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void Mesh::RecalculateNormals()
{
    // Starts every sum at zero and matches the vertex count, discarding normals from an earlier
    // shape.
    normals_.assign(vertices_.size(), Vector3(0.0f, 0.0f, 0.0f));
    const auto count = static_cast<int32_t>(vertices_.size());
    // The bound t + 2 skips an incomplete triangle at the end: with 7 indices the loop handles 0
    // to 2 and 3 to 5 and ignores the last one.
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const int32_t a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        // The triangle setters accept indices without checking them against the vertices, so the
        // check has to happen here, before any array access.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count)
            continue;
        const Vector3 e1 = vertices_[b] - vertices_[a];
        const Vector3 e2 = vertices_[c] - vertices_[a];
        // Left unnormalised on purpose: its length is twice the triangle's area, so large
        // triangles weigh more in the shared normal. Corners (0, 0, 0), (0, 1, 0), (1, 0, 0) give
        // (0, 0, -1).
        const Vector3 n(e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x);
        normals_[a] = normals_[a] + n;
        normals_[b] = normals_[b] + n;
        normals_[c] = normals_[c] + n;
    }
    for (Vector3& n : normals_) {
        const float len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        // A vertex without a usable triangle keeps a zero normal instead of becoming NaN.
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
    // One run starting at 0 remains, so sub-mesh 0 exists even with no triangles.
    subMeshStarts_.assign(1, 0);
}

void Mesh::triangles(const std::vector<int32_t>& value)
{
    triangles_.assign(value.begin(), value.end());
    // The old offsets belong to the replaced list and could point past its end.
    subMeshStarts_.assign(1, 0);
    subMeshCount = 1;
}

// The span views the mesh's own index list, so it's valid only until the triangles change. Each
// run ends where the next begins, and the last at the end of the list: with starts {0, 6} and 9
// indices, sub-mesh 1 covers 6 to 8.
std::span<const int32_t> Mesh::GetTriangles(int submesh) const
{
    if (submesh < 0 || static_cast<size_t>(submesh) >= subMeshStarts_.size())
        return {};
    const size_t start = subMeshStarts_[static_cast<size_t>(submesh)];
    const size_t end = static_cast<size_t>(submesh) + 1 < subMeshStarts_.size()
                           ? subMeshStarts_[static_cast<size_t>(submesh) + 1]
                           : triangles_.size();
    return std::span<const int32_t>(triangles_).subspan(start, end - start);
}

void Mesh::SetTriangles(std::span<const int32_t> indices, int submesh)
{
    if (submesh < 0)
        return;
    const auto index = static_cast<size_t>(submesh);
    // New runs start at the end of the list and are therefore empty. Setting sub-mesh 2 on a fresh
    // mesh makes the starts {0, 0, 0} before the indices go in.
    while (subMeshStarts_.size() <= index)
        subMeshStarts_.push_back(triangles_.size());
    const size_t start = subMeshStarts_[index];
    const size_t end = index + 1 < subMeshStarts_.size() ? subMeshStarts_[index + 1] : triangles_.size();
    const std::vector<int32_t> copy(indices.begin(), indices.end()); // the span may view triangles_
    triangles_.erase(triangles_.begin() + static_cast<std::ptrdiff_t>(start),
                     triangles_.begin() + static_cast<std::ptrdiff_t>(end));
    triangles_.insert(triangles_.begin() + static_cast<std::ptrdiff_t>(start), copy.begin(), copy.end());
    // Later runs move by the change in length, which is negative when the new run is shorter,
    // hence the signed type. With starts {0, 6}, replacing six indices by three gives -3 and the
    // second start becomes 3.
    const auto shift = static_cast<std::ptrdiff_t>(copy.size()) - static_cast<std::ptrdiff_t>(end - start);
    for (size_t i = index + 1; i < subMeshStarts_.size(); ++i)
        subMeshStarts_[i] = static_cast<size_t>(static_cast<std::ptrdiff_t>(subMeshStarts_[i]) + shift);
    // The count only grows here; replacing an early sub-mesh must not drop the later ones.
    subMeshCount = std::max(subMeshCount, static_cast<int32_t>(index + 1));
}

void Mesh::RecalculateTangents()
{
    const size_t n = vertices_.size();
    // Normals of the wrong length can't be indexed per vertex, so they're rebuilt; a matching set
    // is used as it stands, even if the vertices have moved since.
    if (normals_.size() != n)
        RecalculateNormals();
    std::vector<Vector3> sdir(n, Vector3::zero());
    std::vector<Vector3> tdir(n, Vector3::zero());
    const auto count = static_cast<int32_t>(n);
    // Without one texture coordinate per vertex the loop is skipped, and each vertex takes the
    // fallback axis below.
    const bool hasUv = uv_.size() == n;
    for (size_t t = 0; hasUv && t + 2 < triangles_.size(); t += 3) {
        const int32_t a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count)
            continue;
        const Vector3 x1 = vertices_[b] - vertices_[a];
        const Vector3 x2 = vertices_[c] - vertices_[a];
        const float s1 = uv_[b].x - uv_[a].x, s2 = uv_[c].x - uv_[a].x;
        const float t1 = uv_[b].y - uv_[a].y, t2 = uv_[c].y - uv_[a].y;
        // Twice the signed area of the triangle in texture space; negative means the texture is
        // mirrored. It's the divisor for both directions, so tiny and non-finite values are
        // rejected next.
        const float det = s1 * t2 - s2 * t1;
        if (!std::isfinite(det) || std::abs(det) < 1e-12f)
            continue; // no texture area: no u direction to give
        const float r = 1.0f / det;
        // Solves x1 = s * s1 + tv * t1 and x2 = s * s2 + tv * t2 for the directions of growing u
        // and v. Edges (1, 0, 0) and (0, 1, 0) with texture steps (1, 0) and (0, 1) give det = 1,
        // s = (1, 0, 0) and tv = (0, 1, 0).
        const Vector3 s = (x1 * t2 - x2 * t1) * r;
        const Vector3 tv = (x2 * s1 - x1 * s2) * r;
        for (int32_t v : {a, b, c}) {
            sdir[static_cast<size_t>(v)] = sdir[static_cast<size_t>(v)] + s;
            tdir[static_cast<size_t>(v)] = tdir[static_cast<size_t>(v)] + tv;
        }
    }
    tangents.assign(n, Vector4(1.0f, 0.0f, 0.0f, 1.0f));
    for (size_t i = 0; i < n; ++i) {
        Vector3 normal = normals_[i];
        const float nl = normal.magnitude();
        // Works on a unit copy, since the projection below is only right for length 1; normals
        // supplied by a caller may have another length, and a zero one is replaced by up. The
        // stored normals stay as they are.
        normal = nl > 0.0f ? normal * (1.0f / nl) : Vector3::up();
        // Removes the part of the summed u direction that lies along the normal, leaving the
        // tangent in the surface.
        Vector3 tangent = sdir[i] - normal * Vector3::Dot(normal, sdir[i]);
        // Only the sign matters, so the tangent needn't be of unit length yet.
        float w = Vector3::Dot(Vector3::Cross(normal, tangent), tdir[i]) < 0.0f ? -1.0f : 1.0f;
        // Reached when no triangle contributed, when contributions cancelled out, or when their
        // sum ran along the normal.
        if (tangent.magnitude() < 1e-6f) {
            // The axis least along the normal, made perpendicular to it.
            const Vector3 a(std::abs(normal.x), std::abs(normal.y), std::abs(normal.z));
            // For normal (0, 1, 0) the x part is smallest, so right is chosen. The smallest part
            // of a unit normal is at most about 0.58, so the projected axis stays at least about
            // 0.82 long and the division below is sound.
            const Vector3 axis = a.x <= a.y && a.x <= a.z ? Vector3::right()
                                 : a.y <= a.z             ? Vector3::up()
                                                          : Vector3::forward();
            tangent = axis - normal * Vector3::Dot(normal, axis);
            w = 1.0f;
        }
        tangent = tangent * (1.0f / tangent.magnitude());
        tangents[i] = Vector4(tangent.x, tangent.y, tangent.z, w);
    }
}

std::shared_ptr<const Mesh> Mesh::Load(std::string_view path)
{
    return Manifests::Load<Mesh>(path);
}

namespace {

// Reads a list of rows of `width` numbers; calls `store` with each row's numbers.
template <typename Store>
bool ReadRows(const nlohmann::json& manifest, const char* key, size_t width, std::string& error, Store store)
{
    auto it = manifest.find(key);
    // A missing key counts as success and stores nothing, which is what makes the arrays optional.
    if (it == manifest.end())
        return true;
    if (!it->is_array()) {
        error = std::string("\"") + key + "\" must be a list";
        return false;
    }
    // Holds one row at a time, so width may be at most 16; only the first `width` entries belong
    // to the current row.
    std::array<float, 16> v{};
    for (const nlohmann::json& row : *it) {
        if (!row.is_array() || row.size() != width) {
            error = std::string("\"") + key + "\": each entry is " + std::to_string(width) + " numbers";
            return false;
        }
        for (size_t i = 0; i < width; ++i) {
            // Tested after conversion to float, because a number that is finite as a double, such
            // as 1e300, doesn't fit in one.
            if (!row[i].is_number() || !std::isfinite(row[i].get<float>())) {
                error = std::string("\"") + key + "\": each entry is " + std::to_string(width) + " numbers";
                return false;
            }
            v[i] = row[i].get<float>();
        }
        // Rows are stored as they're read, so a later bad row leaves a partly filled array; the
        // caller then discards the whole mesh.
        store(v);
    }
    return true;
}

} // namespace

std::optional<Mesh> Mesh::FromJson(const nlohmann::json& manifest, std::string_view path, std::string& error)
{
    Mesh mesh;
    // The file name from the path serves as the name unless the manifest gives one.
    mesh.name = std::string(Resources::FileName(path));
    if (auto it = manifest.find("name"); it != manifest.end()) {
        if (!it->is_string()) {
            error = "\"name\" must be a text";
            return std::nullopt;
        }
        mesh.name = it->get<std::string>();
    }
    using Row = std::array<float, 16>;
    std::vector<Vector2> uv;
    // The chain stops at the first bad array, so `error` keeps the message of that one.
    bool ok =
        ReadRows(manifest, "vertices", 3, error,
                 [&](const Row& v) { mesh.vertices_.emplace_back(v[0], v[1], v[2]); }) &&
        ReadRows(manifest, "uv", 2, error, [&](const Row& v) { mesh.uv_.emplace_back(v[0], v[1]); }) &&
        ReadRows(manifest, "uv2", 2, error, [&](const Row& v) { mesh.uv2.emplace_back(v[0], v[1]); }) &&
        ReadRows(manifest, "normals", 3, error, [&](const Row& v) { mesh.normals_.emplace_back(v[0], v[1], v[2]); }) &&
        ReadRows(manifest, "tangents", 4, error,
                 [&](const Row& v) { mesh.tangents.emplace_back(v[0], v[1], v[2], v[3]); }) &&
        ReadRows(manifest, "colors", 4, error,
                 [&](const Row& v) { mesh.colors.emplace_back(v[0], v[1], v[2], v[3]); }) &&
        ReadRows(manifest, "bindposes", 16, error, [&](const Row& v) {
            Matrix4x4 m;
            std::copy_n(v.begin(), 16, m.begin());
            mesh.bindposes.push_back(m);
        });
    if (!ok)
        return std::nullopt;
    const size_t n = mesh.vertices_.size();
    // Runs after all arrays are read, since each is compared with the vertex count. Size 0 passes
    // as absent; bind poses are left out because they go by bone, not by vertex.
    const auto sized = [&](size_t size, const char* key) {
        if (size != 0 && size != n) {
            error = std::string("\"") + key + "\" must have one entry per vertex";
            return false;
        }
        return true;
    };
    if (!sized(mesh.uv_.size(), "uv") || !sized(mesh.uv2.size(), "uv2") || !sized(mesh.normals_.size(), "normals") ||
        !sized(mesh.tangents.size(), "tangents") || !sized(mesh.colors.size(), "colors"))
        return std::nullopt;
    if (auto it = manifest.find("boneWeights"); it != manifest.end()) {
        if (!it->is_array() || it->size() != n) {
            error = "\"boneWeights\" must have one entry per vertex";
            return std::nullopt;
        }
        for (const nlohmann::json& row : *it) {
            BoneWeight weight;
            bool shaped = row.is_array() && row.size() == 8;
            for (size_t i = 0; shaped && i < 4; ++i) {
                // Depends on the bind poses having been read already. With 3 poses the indices 0
                // to 2 are valid; with none, the limit of 1 still admits index 0, so unused slots
                // can be written as 0. The type is tested before each value is fetched, and
                // weights needn't add up to 1.
                shaped = row[i].is_number_integer() && row[i].get<int64_t>() >= 0 &&
                         row[i].get<int64_t>() < static_cast<int64_t>(std::max<size_t>(mesh.bindposes.size(), 1)) &&
                         row[i + 4].is_number() && std::isfinite(row[i + 4].get<float>()) &&
                         row[i + 4].get<float>() >= 0.0f;
                if (shaped) {
                    weight.boneIndex[i] = static_cast<int32_t>(row[i].get<int64_t>());
                    weight.weight[i] = row[i + 4].get<float>();
                }
            }
            if (!shaped) {
                error = "\"boneWeights\": each entry is four bone indices below the bind-pose count and four weights "
                        "of 0 or more";
                return std::nullopt;
            }
            mesh.boneWeights.push_back(weight);
        }
    }
    // Without this key the mesh has vertices but no triangles, in a single empty sub-mesh.
    if (auto it = manifest.find("subMeshes"); it != manifest.end()) {
        if (!it->is_array() || it->empty()) {
            error = "\"subMeshes\" must be a non-empty list of index lists";
            return std::nullopt;
        }
        int submesh = 0;
        for (const nlohmann::json& list : *it) {
            std::vector<int32_t> indices;
            // An empty list passes and still takes its number, so the sub-meshes after it keep
            // their positions.
            bool shaped = list.is_array() && list.size() % 3 == 0;
            for (size_t i = 0; shaped && i < list.size(); ++i) {
                // Compared as 64-bit values before narrowing, so a huge index is refused instead
                // of wrapping into range.
                shaped = list[i].is_number_integer() && list[i].get<int64_t>() >= 0 &&
                         list[i].get<int64_t>() < static_cast<int64_t>(n);
                if (shaped)
                    indices.push_back(static_cast<int32_t>(list[i].get<int64_t>()));
            }
            if (!shaped) {
                error = "\"subMeshes\": each list holds vertex indices, three a triangle";
                return std::nullopt;
            }
            mesh.SetTriangles(indices, submesh++);
        }
    }
    // Bounds aren't part of the content format and have to be derived once the vertices are in.
    mesh.RecalculateBounds();
    return mesh;
}

nlohmann::json Mesh::ToJson() const
{
    nlohmann::json out = {{"kind", kKind}, {"name", name}};
    const auto rows = [](const auto& values, auto write) {
        // Starts as an explicit array, because a default json value is null and an empty vertex
        // list would be written as that.
        nlohmann::json list = nlohmann::json::array();
        for (const auto& v : values)
            list.push_back(write(v));
        return list;
    };
    out["vertices"] = rows(vertices_, [](const Vector3& v) { return nlohmann::json{v.x, v.y, v.z}; });
    const auto put = [&](const char* key, const auto& values, auto write) {
        // Empty optional arrays are left out, matching how ReadRows treats a missing key.
        if (!values.empty())
            out[key] = rows(values, write);
    };
    put("uv", uv_, [](const Vector2& v) { return nlohmann::json{v.x, v.y}; });
    put("uv2", uv2, [](const Vector2& v) { return nlohmann::json{v.x, v.y}; });
    put("normals", normals_, [](const Vector3& v) { return nlohmann::json{v.x, v.y, v.z}; });
    put("tangents", tangents, [](const Vector4& v) { return nlohmann::json{v.x, v.y, v.z, v.w}; });
    put("colors", colors, [](const Color& c) { return nlohmann::json{c.r, c.g, c.b, c.a}; });
    put("bindposes", bindposes, [](const Matrix4x4& m) { return nlohmann::json(m); });
    put("boneWeights", boneWeights, [](const BoneWeight& b) {
        return nlohmann::json{b.boneIndex[0], b.boneIndex[1], b.boneIndex[2], b.boneIndex[3],
                              b.weight[0],    b.weight[1],    b.weight[2],    b.weight[3]};
    });
    nlohmann::json subs = nlohmann::json::array();
    // Follows subMeshCount, not the number of runs: a count beyond the runs writes empty lists,
    // and runs past the count aren't written.
    for (int i = 0; i < subMeshCount; ++i) {
        const auto run = GetTriangles(i);
        subs.push_back(std::vector<int32_t>(run.begin(), run.end()));
    }
    out["subMeshes"] = subs;
    return out;
}

void Mesh::RecalculateBounds()
{
    // Taking the first element of an empty vector is undefined, so this case must leave early.
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starts from a real vertex, not from zero, which would pull the origin into the box: (2, 2,
    // 2) and (3, 3, 3) must give a low corner of (2, 2, 2).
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
    // An existing mesh is returned as it is. Copies of a MeshFilter share the pointer, so edits
    // through the returned reference show in each of them.
    if (!mesh)
        mesh = std::make_shared<Mesh>();
    return *mesh;
}

} // namespace engine

SP_REGISTER_COMPONENT(engine::MeshFilter, "MeshFilter");
