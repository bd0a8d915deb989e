#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class NavigationWorld;

enum class NavMeshPathStatus
{
    PathComplete, // reaches the destination
    PathPartial,  // ends at the nearest reachable point
    PathInvalid,  // no path (no mesh, off the mesh, or no destination)
};

// An agent that walks its object over the current navigation mesh, on the crowd of the world:
// it plans a path to its destination, steers round other agents and obstacles, and moves its
// transform every frame (before the fixed steps) by the frame's scaled time. It joins the
// crowd when enabled on an object that stands on the mesh; elsewhere it is not on the mesh and
// stays still.
class NavMeshAgent : public Component
{
public:
    NavMeshAgent() = default;
    NavMeshAgent(const NavMeshAgent& other);
    ~NavMeshAgent() override;

    // Plain settings, picked up each frame.
    float speed = 3.5f;          // units per second at most
    float acceleration = 8.0f;   // units per second²
    float angularSpeed = 120.0f; // degrees per second the object turns towards its motion
    float radius = 0.5f;
    float height = 2.0f;
    float stoppingDistance = 0.0f;
    // 0 is the most important; less important agents give way more.
    int32_t avoidancePriority = 50;
    bool updatePosition = true;
    bool updateRotation = true;

    // Plans a path to the nearest point of the mesh to the target; false when there is no mesh,
    // the agent is not on it, or nothing of the mesh is near the target.
    bool SetDestination(const Vector3& target);
    Vector3 destination() const { return destination_; }
    void ResetPath();

    // A stopped agent halts where it is and keeps its destination for when it resumes.
    bool isStopped() const { return stopped_; }
    void isStopped(bool value);
    void Stop() { isStopped(true); }
    void Resume() { isStopped(false); }

    // Moves the agent to the nearest point of the mesh to the position (false if there is none).
    bool Warp(const Vector3& position);

    Vector3 velocity() const;
    void velocity(const Vector3& value);
    // Along the path still to walk (0 with no path).
    float remainingDistance() const;
    NavMeshPathStatus pathStatus() const;
    bool hasPath() const;
    bool pathPending() const { return false; }
    bool isOnNavMesh() const;
    Vector3 nextPosition() const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class NavigationWorld;
    std::weak_ptr<NavigationWorld> world_;
    int crowdIndex_ = -1;
    Vector3 destination_;
    bool hasDestination_ = false;
    bool stopped_ = false;
    bool arrived_ = false;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

// A standing obstacle that agents steer round (a crowd member that never moves). An obstacle
// is never in the crowd together with an enabled agent on the same object: the agent wins.
class NavMeshObstacle : public Component
{
public:
    NavMeshObstacle() = default;
    NavMeshObstacle(const NavMeshObstacle& other);
    ~NavMeshObstacle() override;

    float radius = 0.5f;
    float height = 2.0f;
    // Kept for scenes that set it; obstacles always act as standing crowd members.
    bool carving = false;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class NavigationWorld;
    std::weak_ptr<NavigationWorld> world_;
    int crowdIndex_ = -1;
    bool warned_ = false;
};

// Put in a scene, it gives the scene's navigation mesh to the world when the scene loads
// (NavMesh::ForScene).
class NavMeshSurface : public Component
{
public:
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentSlope = 45.0f;
    float agentClimb = 0.4f;

    void OnCreated() override;
};

} // namespace engine
