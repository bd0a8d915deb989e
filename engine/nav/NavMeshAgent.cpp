/*
 * Connects the navigation components to the world's NavigationWorld, which holds the crowd. Agents
 * and obstacles join on enable and leave on disable or destruction, keeping a weak reference and a
 * crowd index that is negative while they are outside the crowd. Agent calls check these first and
 * then pass requests on or read the crowd's own record. A surface supplies the mesh when it is
 * created.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

SP_REGISTER_COMPONENT(NavMeshAgent, "NavMeshAgent", Field("speed", &NavMeshAgent::speed),
                      Field("acceleration", &NavMeshAgent::acceleration),
                      Field("angularSpeed", &NavMeshAgent::angularSpeed), Field("radius", &NavMeshAgent::radius),
                      Field("height", &NavMeshAgent::height),
                      Field("stoppingDistance", &NavMeshAgent::stoppingDistance),
                      Field("avoidancePriority", &NavMeshAgent::avoidancePriority));
SP_REGISTER_COMPONENT(NavMeshObstacle, "NavMeshObstacle", Field("radius", &NavMeshObstacle::radius),
                      Field("height", &NavMeshObstacle::height), Field("carving", &NavMeshObstacle::carving));
SP_REGISTER_COMPONENT(NavMeshSurface, "NavMeshSurface", Field("agentRadius", &NavMeshSurface::agentRadius),
                      Field("agentHeight", &NavMeshSurface::agentHeight),
                      Field("agentSlope", &NavMeshSurface::agentSlope),
                      Field("agentClimb", &NavMeshSurface::agentClimb));

// Copies the settings only. The world link, crowd index and destination start fresh, so that two
// agents never claim one crowd slot; the copy joins by its own OnEnabled. A new setting has to be
// added here as well.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Component(other), speed(other.speed), acceleration(other.acceleration), angularSpeed(other.angularSpeed),
      radius(other.radius), height(other.height), stoppingDistance(other.stoppingDistance),
      avoidancePriority(other.avoidancePriority), updatePosition(other.updatePosition),
      updateRotation(other.updateRotation)
{}

// The lock fails if the navigation world went first. OnDisabled leaves `world_` set, so
// RemoveAgent can be called again here for an agent that has already left.
NavMeshAgent::~NavMeshAgent()
{
    if (auto nav = world_.lock())
        nav->RemoveAgent(*this);
}

void NavMeshAgent::OnEnabled()
{
    if (World* w = world()) {
        auto nav = NavigationWorld::For(*w);
        world_ = nav;
        nav->AddAgent(*this);
    }
}

void NavMeshAgent::OnDisabled()
{
    if (auto nav = world_.lock())
        nav->RemoveAgent(*this);
}

bool NavMeshAgent::SetDestination(const Vector3& target)
{
    auto nav = world_.lock();
    if (!nav || crowdIndex_ < 0 || !IsFiniteVector(target))
        return false;
    // RequestMove is given only the agent, so the new target must be in the fields before the
    // call. The old values are put back if it fails, so a refused target does not replace the
    // current destination.
    const Vector3 previous = destination_;
    const bool had = hasDestination_, wasArrived = arrived_;
    destination_ = target;
    hasDestination_ = true;
    arrived_ = false;
    if (nav->RequestMove(*this))
        return true;
    destination_ = previous;
    hasDestination_ = had;
    arrived_ = wasArrived;
    return false;
}

// Leaves `stopped_` as it is: a stopped agent stays stopped until it is resumed.
void NavMeshAgent::ResetPath()
{
    hasDestination_ = false;
    arrived_ = false;
    status_ = NavMeshPathStatus::PathInvalid;
    if (auto nav = world_.lock())
        nav->Halt(*this);
}

void NavMeshAgent::isStopped(bool value)
{
    // Without this, resuming an agent that is already moving would request its path again.
    if (stopped_ == value)
        return;
    stopped_ = value;
    auto nav = world_.lock();
    if (!nav)
        return;
    if (value)
        nav->Halt(*this);
    else if (hasDestination_ && !arrived_)
        nav->RequestMove(*this);
}

bool NavMeshAgent::Warp(const Vector3& position)
{
    auto nav = world_.lock();
    return nav && IsFiniteVector(position) && nav->Warp(*this, position);
}

Vector3 NavMeshAgent::velocity() const
{
    auto nav = world_.lock();
    if (!nav || !nav->crowd() || crowdIndex_ < 0)
        return {};
    const float* v = nav->crowd()->getAgent(crowdIndex_)->vel;
    return {v[0], v[1], v[2]};
}

void NavMeshAgent::velocity(const Vector3& value)
{
    auto nav = world_.lock();
    if (!nav || !nav->crowd() || crowdIndex_ < 0 || !IsFiniteVector(value))
        return;
    dtCrowdAgent* ag = nav->crowd()->getEditableAgent(crowdIndex_);
    // Sets both the current velocity and the one the crowd last chose, so that they agree until
    // its next update.
    dtVset(ag->vel, value.x, value.y, value.z);
    dtVset(ag->nvel, value.x, value.y, value.z);
}

float NavMeshAgent::remainingDistance() const
{
    auto nav = world_.lock();
    return nav ? nav->Remaining(*this) : 0.0f;
}

NavMeshPathStatus NavMeshAgent::pathStatus() const
{
    // `status_` may be left from earlier, so it counts only with a destination and a place in the
    // crowd.
    return isOnNavMesh() && hasDestination_ ? status_ : NavMeshPathStatus::PathInvalid;
}

bool NavMeshAgent::hasPath() const
{
    // Turns false on arrival, while pathStatus still reports the status of that path.
    return isOnNavMesh() && hasDestination_ && !arrived_;
}

bool NavMeshAgent::isOnNavMesh() const
{
    auto nav = world_.lock();
    return nav && nav->crowd() && crowdIndex_ >= 0;
}

Vector3 NavMeshAgent::nextPosition() const
{
    auto nav = world_.lock();
    // Outside the crowd there is no simulated position, so the object's own stands in.
    if (!nav || !nav->crowd() || crowdIndex_ < 0)
        return transform()->position();
    const float* p = nav->crowd()->getAgent(crowdIndex_)->npos;
    return {p[0], p[1], p[2]};
}

// As with agents, only settings are copied; the copy gets its own place in the crowd.
NavMeshObstacle::NavMeshObstacle(const NavMeshObstacle& other)
    : Component(other), radius(other.radius), height(other.height), carving(other.carving)
{}

NavMeshObstacle::~NavMeshObstacle()
{
    if (auto nav = world_.lock())
        nav->RemoveObstacle(*this);
}

void NavMeshObstacle::OnEnabled()
{
    if (World* w = world()) {
        auto nav = NavigationWorld::For(*w);
        world_ = nav;
        nav->AddObstacle(*this);
    }
}

void NavMeshObstacle::OnDisabled()
{
    if (auto nav = world_.lock())
        nav->RemoveObstacle(*this);
}

void NavMeshSurface::OnCreated()
{
    const Scene* scene = gameObject()->scene();
    if (!scene)
        return;
    // Cell sizes keep their defaults. These values matter only if ForScene has to build; a cached
    // or baked mesh is used as it is.
    NavMeshBuildSettings settings;
    settings.agentRadius = agentRadius;
    settings.agentHeight = agentHeight;
    settings.agentSlope = agentSlope;
    settings.agentClimb = agentClimb;
    NavMesh::SetActive(NavMesh::ForScene(*scene, settings));
}

} // namespace engine
