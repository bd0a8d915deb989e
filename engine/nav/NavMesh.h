#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class Scene;
class World;
class NavMeshData;

// The result of a navigation-mesh query.
struct NavMeshHit
{
    Vector3 position;
    float distance = 0.0f;
    int32_t mask = 0; // the area bit of the polygon found
    bool hit = false;
};

// How a navigation mesh is cut out of walkable geometry, in world units and degrees.
struct NavMeshBuildSettings
{
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentSlope = 45.0f;
    float agentClimb = 0.4f;
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
};

// Triangles in world space that a navigation mesh is built from.
struct NavGeometry
{
    std::vector<Vector3> vertices;
    std::vector<int32_t> triangles;

    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c);
    // The static, solid colliders of the scene's active objects: boxes and triangle meshes
    // (moving bodies and triggers are no ground).
    static NavGeometry FromScene(const Scene& scene);
};

// A built navigation mesh (Recast's output as a Detour mesh). Polygons carry area 0,
// "Walkable"; area masks select polygons by area bit.
class NavMeshData
{
public:
    NavMeshData();
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    // Builds from the geometry; an empty mesh and a message in `error` when nothing walkable
    // comes out of it.
    static std::shared_ptr<NavMeshData> Build(const NavGeometry& geometry, const NavMeshBuildSettings& settings,
                                              std::string& error);
    // The mesh as a file, and back; Load gives nullptr (and the reason) for a file that is not
    // one of these or is damaged.
    std::vector<uint8_t> Save() const;
    static std::shared_ptr<NavMeshData> Load(const std::vector<uint8_t>& bytes, std::string& error);

    bool empty() const;
    int polygonCount() const;
    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

// The current world's navigation mesh.
class NavMesh
{
public:
    static constexpr int32_t AllAreas = ~0;

    // The nearest point of the mesh within maxDistance of the point, on polygons of the areas.
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int32_t areaMask);

    // Uses the mesh for the current world's agents and queries (nullptr clears it).
    static void SetActive(std::shared_ptr<NavMeshData> data);
    static std::shared_ptr<NavMeshData> active();
    // The mesh of a scene: the baked file content/NavMesh/<scene name>.navmesh when there is one,
    // else built from the scene's walkable geometry. Built meshes are kept per scene name, so a
    // scene loaded again reuses its mesh. A scene without walkable geometry logs an error naming
    // it and gives an empty mesh, on which agents stay still and find no path.
    static std::shared_ptr<NavMeshData> ForScene(const Scene& scene, const NavMeshBuildSettings& settings = {});
    // Forgets the meshes kept per scene.
    static void ClearCache();
};

} // namespace engine
