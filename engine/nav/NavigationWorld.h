#pragma once

// The Detour side of the navigation module, shared by its sources only.

#include <cmath>
#include <memory>
#include <vector>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"

namespace engine {

class World;

struct NavMeshData::Impl
{
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    std::vector<uint8_t> tile; // the Detour tile, as saved
    int polygons = 0;
    ~Impl();
};

inline bool IsFiniteVector(const Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Half extents of the box searched for the nearest polygon to a point.
inline constexpr float kPlacementExtents[3] = {2.0f, 4.0f, 2.0f};

// The navigation of one engine World: its mesh, the crowd of agents and obstacles on it, and
// the frame hook that moves them. Made on first use, it lives as long as the world.
class NavigationWorld
{
public:
    explicit NavigationWorld(World& world);
    ~NavigationWorld();
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    static std::shared_ptr<NavigationWorld> For(World& world);
    static NavigationWorld* Find(const World* world);

    void SetMesh(std::shared_ptr<NavMeshData> mesh);
    const std::shared_ptr<NavMeshData>& mesh() const { return mesh_; }
    dtNavMeshQuery* query() const { return mesh_ && !mesh_->empty() ? mesh_->impl().query : nullptr; }
    const dtQueryFilter& filter() const { return filter_; }
    dtCrowd* crowd() const { return crowd_; }

    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);

    bool Nearest(const Vector3& point, dtPolyRef& ref, Vector3& nearest, const dtQueryFilter* filter = nullptr) const;
    bool RequestMove(NavMeshAgent& agent);
    void Halt(NavMeshAgent& agent);
    bool Warp(NavMeshAgent& agent, const Vector3& position);
    float Remaining(const NavMeshAgent& agent) const;

    void Update(float seconds);

private:
    void Join(NavMeshAgent& agent);
    void Leave(NavMeshAgent& agent);
    void JoinObstacle(NavMeshObstacle& obstacle);
    void LeaveObstacle(NavMeshObstacle& obstacle);
    void RebuildCrowd();
    dtCrowdAgentParams ParamsOf(const NavMeshAgent& agent) const;

    World& world_;
    std::shared_ptr<NavMeshData> mesh_;
    dtCrowd* crowd_ = nullptr;
    dtQueryFilter filter_;
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshObstacle*> obstacles_;
};

} // namespace engine
