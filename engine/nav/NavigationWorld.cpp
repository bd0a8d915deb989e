/*
 * Keeps one Detour crowd per world, moves the agents in it and writes the result back to their
 * transforms. For makes the instance and hooks Update into the world's frame start; SetMesh
 * replaces the mesh and builds a new crowd on it. Agents and obstacles are listed by raw pointer
 * and hold a crowdIndex_, which is -1 while they have no place in the current crowd. Each Update
 * passes settings to the crowd, steps it, pins the obstacles back in place, then tests for arrival
 * and moves the transforms.
 */
#include "engine/nav/NavigationWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"

namespace engine {

namespace {

// Obstacles take crowd slots too, so this bounds agents and obstacles together.
constexpr int kMaxAgents = 256;
// The crowd is set up for this largest radius, so each radius handed to it is clamped to it.
constexpr float kMaxAgentRadius = 3.0f;
constexpr int kMaxPath = 256;
// An agent this near the end of its path has arrived (the crowd only slows down towards it).
constexpr float kArrivalDistance = 0.05f;
// Within this many of its radii of the end of its way an agent keeps less and less of its distance
// from the others.
constexpr float kApproachRadii = 4.0f;

struct Registration
{
    // Compared as a key and not dereferenced.
    const World* world;
    // Weak, because the world's hook holds the owning pointer; a strong one here would keep the
    // navigation alive after its world.
    std::weak_ptr<NavigationWorld> nav;
};

std::vector<Registration>& Registry()
{
    static std::vector<Registration> registry;
    return registry;
}

Vector3 V(const float* p)
{
    return {p[0], p[1], p[2]};
}

// Leaves out y, so a height difference between an agent and its last corner cannot hold up
// arrival.
float Distance2D(const float* a, const float* b)
{
    const float dx = a[0] - b[0], dz = a[2] - b[2];
    return std::sqrt(dx * dx + dz * dz);
}

} // namespace

NavigationWorld::NavigationWorld(World& world) : world_(world)
{
    // A polygon passes when it shares at least one flag with this mask, so one with no flags at
    // all is left out.
    filter_.setIncludeFlags(0xffff);
}

NavigationWorld::~NavigationWorld()
{
    // Runs before the members are destroyed, so the crowd goes while the mesh it points into is
    // still held. Detour accepts null here.
    dtFreeCrowd(crowd_);
}

std::shared_ptr<NavigationWorld> NavigationWorld::For(World& world)
{
    auto& registry = Registry();
    // Dropping dead entries first matters because a new World may be created at the address of a
    // destroyed one.
    std::erase_if(registry, [](const Registration& r) { return r.nav.expired(); });
    for (const Registration& r : registry) {
        if (r.world == &world)
            return r.nav.lock();
    }
    // The hook below captures this pointer by value, which is what keeps the instance alive once
    // the caller drops its own copy.
    auto nav = std::make_shared<NavigationWorld>(world);
    // Agents move at the start of the frame, so that the fixed steps and FrameUpdate see where
    // they are this frame.
    world.AddHook(World::Phase::FrameStart,
                  [nav, &world] { nav->Update(static_cast<float>(world.clock().DeltaTime())); });
    registry.push_back({&world, nav});
    return nav;
}

// Looks up without creating. The raw pointer returned is not an owner: it stays good while the
// world keeps its hook.
NavigationWorld* NavigationWorld::Find(const World* world)
{
    if (!world)
        return nullptr;
    for (const Registration& r : Registry()) {
        if (r.world == world) {
            if (auto n = r.nav.lock())
                return n.get();
        }
    }
    return nullptr;
}

void NavigationWorld::SetMesh(std::shared_ptr<NavMeshData> mesh)
{
    // Indices belong to the crowd about to be freed; one left over would name a stranger's slot in
    // the next crowd, and Join would take the agent for already placed.
    for (NavMeshAgent* a : agents_)
        a->crowdIndex_ = -1;
    for (NavMeshObstacle* o : obstacles_)
        o->crowdIndex_ = -1;
    // The crowd refers to the Detour mesh, so it is freed before mesh_ lets go of the old data.
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    mesh_ = std::move(mesh);
    RebuildCrowd();
}

void NavigationWorld::RebuildCrowd()
{
    // With no mesh or an empty one crowd_ stays null, and the other methods treat that as nothing
    // to do.
    if (!query())
        return;
    crowd_ = dtAllocCrowd();
    if (!crowd_->init(kMaxAgents, kMaxAgentRadius, mesh_->impl().mesh)) {
        Log::Error("navigation: the crowd could not be set up");
        dtFreeCrowd(crowd_);
        crowd_ = nullptr;
        return;
    }
    // Steering samples: Detour's default searches five levels deep, several times the work of
    // this, with no visible gain for a crowd of walkers.
    dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    // Slot 0 is the one ParamsOf selects through obstacleAvoidanceType.
    crowd_->setObstacleAvoidanceParams(0, &avoidance);
    // Takes in agents that were added before there was a mesh. Obstacles are not joined here; the
    // next Update does that.
    for (NavMeshAgent* a : agents_)
        Join(*a);
}

// Turns the component's public fields into crowd settings, forcing each into a usable range. The
// query ranges grow with the radius: 0.5 gives 6 for neighbours and 15 for path shortening.
dtCrowdAgentParams NavigationWorld::ParamsOf(const NavMeshAgent& agent) const
{
    dtCrowdAgentParams p{};
    p.radius = std::clamp(agent.radius, 0.01f, kMaxAgentRadius);
    p.height = std::max(agent.height, 0.01f);
    p.maxAcceleration = std::max(agent.acceleration, 0.0f);
    p.maxSpeed = std::max(agent.speed, 0.0f);
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 0;
    // More important agents (lower numbers) are pushed aside less.
    p.separationWeight = 2.0f * std::clamp((static_cast<float>(agent.avoidancePriority) + 1.0f) / 51.0f, 0.1f, 2.0f);
    return p;
}

// Snaps a point to the mesh within kPlacementExtents. On false, nearest is left as it was, so
// callers must test the result before using it.
bool NavigationWorld::Nearest(const Vector3& point, dtPolyRef& ref, Vector3& nearest, const dtQueryFilter* filter) const
{
    dtNavMeshQuery* q = query();
    ref = 0;
    if (!q || !IsFiniteVector(point))
        return false;
    const float center[3] = {point.x, point.y, point.z};
    float found[3];
    // Detour reports success even when the box holds no polygon, so the reference is tested as
    // well as the status.
    if (dtStatusFailed(q->findNearestPoly(center, kPlacementExtents, filter ? filter : &filter_, &ref, found)) || !ref)
        return false;
    nearest = V(found);
    return true;
}

void NavigationWorld::AddAgent(NavMeshAgent& agent)
{
    // Adding an agent twice is harmless: it is listed once, and Join passes over an agent that
    // already has a slot.
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end())
        agents_.push_back(&agent);
    Join(agent);
}

// Must run before the agent is destroyed, since Update follows the listed pointers.
void NavigationWorld::RemoveAgent(NavMeshAgent& agent)
{
    Leave(agent);
    std::erase(agents_, &agent);
}

void NavigationWorld::Join(NavMeshAgent& agent)
{
    if (!crowd_ || agent.crowdIndex_ >= 0)
        return;
    dtPolyRef ref;
    Vector3 nearest;
    // An agent too far from the mesh stays listed without a slot. Update does not try again;
    // AddAgent, Warp or SetMesh does.
    if (!Nearest(agent.transform()->position(), ref, nearest))
        return;
    const dtCrowdAgentParams params = ParamsOf(agent);
    const float pos[3] = {nearest.x, nearest.y, nearest.z};
    // Gives -1 when the crowd is full, which is the same value as not having joined.
    agent.crowdIndex_ = crowd_->addAgent(pos, &params);
    // A fresh slot has no target, so a journey under way is requested again, as after a mesh
    // change or a warp.
    if (agent.crowdIndex_ >= 0 && agent.hasDestination_ && !agent.stopped_ && !agent.arrived_)
        RequestMove(agent);
}

void NavigationWorld::Leave(NavMeshAgent& agent)
{
    if (crowd_ && agent.crowdIndex_ >= 0)
        crowd_->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
}

void NavigationWorld::AddObstacle(NavMeshObstacle& obstacle)
{
    // Only lists the obstacle; Update gives it a slot once it finds no enabled agent on the same
    // object.
    if (std::find(obstacles_.begin(), obstacles_.end(), &obstacle) == obstacles_.end())
        obstacles_.push_back(&obstacle);
}

void NavigationWorld::RemoveObstacle(NavMeshObstacle& obstacle)
{
    LeaveObstacle(obstacle);
    std::erase(obstacles_, &obstacle);
}

void NavigationWorld::JoinObstacle(NavMeshObstacle& obstacle)
{
    if (!crowd_ || obstacle.crowdIndex_ >= 0)
        return;
    dtPolyRef ref;
    Vector3 nearest;
    if (!Nearest(obstacle.transform()->position(), ref, nearest))
        return;
    // Zeroed settings leave speed and acceleration at 0, and without update flags it does not
    // steer. To the agents it is a neighbour that stands still.
    dtCrowdAgentParams p{};
    p.radius = std::clamp(obstacle.radius, 0.01f, kMaxAgentRadius);
    p.height = std::max(obstacle.height, 0.01f);
    p.collisionQueryRange = p.radius * 2.0f;
    p.pathOptimizationRange = p.radius * 2.0f;
    p.updateFlags = 0;
    const float pos[3] = {nearest.x, nearest.y, nearest.z};
    obstacle.crowdIndex_ = crowd_->addAgent(pos, &p);
}

void NavigationWorld::LeaveObstacle(NavMeshObstacle& obstacle)
{
    if (crowd_ && obstacle.crowdIndex_ >= 0)
        crowd_->removeAgent(obstacle.crowdIndex_);
    obstacle.crowdIndex_ = -1;
}

// Plans towards the agent's destination, records how complete the path is and hands the target to
// the crowd. Needs a slot in the crowd; false means no move was requested.
bool NavigationWorld::RequestMove(NavMeshAgent& agent)
{
    dtNavMeshQuery* q = query();
    if (!crowd_ || !q || agent.crowdIndex_ < 0)
        return false;
    dtPolyRef target;
    Vector3 nearest;
    if (!Nearest(agent.destination_, target, nearest))
        return false;
    const dtCrowdAgent* ag = crowd_->getAgent(agent.crowdIndex_);
    // Plan once here for the status; the crowd plans its own corridor.
    dtPolyRef path[kMaxPath];
    int count = 0;
    const float end[3] = {nearest.x, nearest.y, nearest.z};
    const dtStatus status =
        q->findPath(ag->corridor.getFirstPoly(), target, ag->npos, end, &filter_, path, &count, kMaxPath);
    if (dtStatusFailed(status) || count == 0) {
        agent.status_ = NavMeshPathStatus::PathInvalid;
        return false;
    }
    // Partial also covers a path cut off at kMaxPath polygons, since its last polygon is then not
    // the target.
    agent.status_ = dtStatusDetail(status, DT_PARTIAL_RESULT) || path[count - 1] != target
                        ? NavMeshPathStatus::PathPartial
                        : NavMeshPathStatus::PathComplete;
    // Stores the snapped point, so later distances are measured to a place on the mesh.
    agent.destination_ = nearest;
    // A stopped agent gets its status and snapped destination here but no target, so it stays
    // where it is.
    if (!agent.stopped_)
        crowd_->requestMoveTarget(agent.crowdIndex_, target, end);
    return true;
}

void NavigationWorld::Halt(NavMeshAgent& agent)
{
    if (!crowd_ || agent.crowdIndex_ < 0)
        return;
    crowd_->resetMoveTarget(agent.crowdIndex_);
    dtCrowdAgent* ag = crowd_->getEditableAgent(agent.crowdIndex_);
    // Clearing the target alone would leave the current velocity to run down over the next steps,
    // carrying the agent onwards.
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
    dtVset(ag->dvel, 0, 0, 0);
}

bool NavigationWorld::Warp(NavMeshAgent& agent, const Vector3& position)
{
    if (!crowd_)
        return false;
    dtPolyRef ref;
    Vector3 nearest;
    // Looked up before anything changes, so a failed warp leaves the agent where it was.
    if (!Nearest(position, ref, nearest))
        return false;
    // Leaving and joining again gives a fresh corridor at the new place. The transform is set in
    // between because Join reads its position from there.
    Leave(agent);
    agent.transform()->position(nearest);
    Join(agent);
    return agent.crowdIndex_ >= 0;
}

// Path length still to go, following the corners. Gives 0 when the agent has no slot, no
// destination or has arrived, so 0 alone does not prove arrival.
float NavigationWorld::Remaining(const NavMeshAgent& agent) const
{
    dtNavMeshQuery* q = query();
    if (!crowd_ || !q || agent.crowdIndex_ < 0 || !agent.hasDestination_ || agent.arrived_)
        return 0.0f;
    const dtCrowdAgent* ag = crowd_->getAgent(agent.crowdIndex_);
    // While a request is still being planned the corridor need not lead to the destination yet, so
    // the straight line stands in. A halted agent has no target state but keeps its corridor.
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID && ag->targetState != DT_CROWDAGENT_TARGET_NONE)
        return Vector3::Distance(V(ag->npos), agent.destination_);
    float straight[kMaxPath * 3];
    int count = 0;
    const float* target = ag->corridor.getTarget();
    if (dtStatusFailed(q->findStraightPath(ag->npos, target, ag->corridor.getPath(), ag->corridor.getPathCount(),
                                           straight, nullptr, nullptr, &count, kMaxPath)) ||
        count == 0)
        return Vector3::Distance(V(ag->npos), agent.destination_);
    // From (0,0,0) through corners (0,0,0), (3,0,0) and (3,0,4) this adds 0 + 3 + 4 = 7.
    float total = 0.0f;
    const float* from = ag->npos;
    for (int i = 0; i < count; ++i) {
        total += dtVdist(from, &straight[i * 3]);
        from = &straight[i * 3];
    }
    return total;
}

void NavigationWorld::Update(float seconds)
{
    if (!crowd_)
        return;
    // An obstacle stands only while no enabled agent is on its object.
    for (NavMeshObstacle* o : obstacles_) {
        const NavMeshAgent* agent = o->gameObject()->GetComponent<NavMeshAgent>();
        const bool agentOn = agent && agent->isActiveAndEnabled();
        if (agentOn && !o->warned_) {
            o->warned_ = true;
            Log::Warning("'{}' has an enabled NavMeshAgent and NavMeshObstacle: the obstacle stands aside", o->name());
        }
        if (agentOn) {
            LeaveObstacle(*o);
            continue;
        }
        JoinObstacle(*o);
        if (o->crowdIndex_ >= 0) {
            // Starts from the settings in force, so only the size follows the component and the
            // rest stays as JoinObstacle set it.
            dtCrowdAgentParams p = crowd_->getAgent(o->crowdIndex_)->params;
            p.radius = std::clamp(o->radius, 0.01f, kMaxAgentRadius);
            p.height = std::max(o->height, 0.01f);
            crowd_->updateAgentParameters(o->crowdIndex_, &p);
        }
    }
    for (NavMeshAgent* a : agents_) {
        if (a->crowdIndex_ < 0)
            continue;
        dtCrowdAgentParams wanted = ParamsOf(*a);
        // Near the end of its way an agent stops keeping its distance from the others: agents
        // bound for one point would otherwise push one another off it and stand in a ring round it
        // for ever. Avoidance still keeps them from walking through one another.
        if (a->hasDestination_ && !a->stopped_ && !a->arrived_) {
            const float approach = wanted.radius * kApproachRadii;
            const float left = Remaining(*a);
            // With radius 0.5 the fade starts at 2 units; at 0.5 units left the weight is a
            // quarter of its usual value.
            if (left < approach)
                wanted.separationWeight *= std::max(left, 0.0f) / approach;
        }
        const dtCrowdAgentParams& had = crowd_->getAgent(a->crowdIndex_)->params;
        // These fields cover all that can change: the ranges follow the radius, and the flags and
        // avoidance type are constant.
        if (wanted.radius != had.radius || wanted.height != had.height || wanted.maxSpeed != had.maxSpeed ||
            wanted.maxAcceleration != had.maxAcceleration || wanted.separationWeight != had.separationWeight)
            crowd_->updateAgentParameters(a->crowdIndex_, &wanted);
    }
    // Written this way round so that NaN stops here as well as zero and negative time. Settings
    // have already been passed on by then, even in a paused frame.
    if (!(seconds > 0.0f))
        return;
    crowd_->update(seconds, nullptr);

    // Obstacles never move, whatever the crowd's collision pass did to them.
    for (NavMeshObstacle* o : obstacles_) {
        if (o->crowdIndex_ < 0)
            continue;
        dtCrowdAgent* ag = crowd_->getEditableAgent(o->crowdIndex_);
        dtPolyRef ref;
        Vector3 nearest;
        // Reads the transform anew each step, so an obstacle whose object was moved goes along
        // with it. Off the mesh it keeps its crowd position.
        if (Nearest(o->transform()->position(), ref, nearest)) {
            dtVset(ag->npos, nearest.x, nearest.y, nearest.z);
            ag->corridor.reset(ref, ag->npos);
        }
        dtVset(ag->vel, 0, 0, 0);
        dtVset(ag->nvel, 0, 0, 0);
    }
    for (NavMeshAgent* a : agents_) {
        if (a->crowdIndex_ < 0)
            continue;
        const dtCrowdAgent* ag = crowd_->getAgent(a->crowdIndex_);
        if (a->hasDestination_ && !a->stopped_ && !a->arrived_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
            // The crowd lists just the next few corners, so being close to the last of them counts
            // only if it carries the end flag.
            const bool atEnd = ag->ncorners == 0 || (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END);
            const float* last = ag->ncorners ? &ag->cornerVerts[(ag->ncorners - 1) * 3] : ag->npos;
            const float left = ag->ncorners <= 1 ? Distance2D(ag->npos, last) : Remaining(*a);
            // The end of a partial path lies on the mesh's edge, which the crowd only nears.
            const float close = a->status_ == NavMeshPathStatus::PathPartial ? a->radius : kArrivalDistance;
            // With stoppingDistance 0 an agent 0.03 from the end of a complete path has arrived;
            // with 1.5 it stops 1.5 short.
            if (atEnd && left <= std::max(a->stoppingDistance, close)) {
                a->arrived_ = true;
                Halt(*a);
            }
        }
        Transform* t = a->transform();
        // With updatePosition off the crowd still moves its own agent, and the transform is left
        // to others.
        if (a->updatePosition)
            t->position(V(ag->npos));
        if (a->updateRotation) {
            const Vector3 flat(ag->vel[0], 0.0f, ag->vel[2]);
            // Below a speed of about 0.01 the direction means little and the agent would twitch,
            // so it keeps its facing.
            if (flat.sqrMagnitude() > 1e-4f) {
                const Quaternion facing = Quaternion::LookRotation(flat);
                t->rotation(Quaternion::RotateTowards(t->rotation(), facing, a->angularSpeed * seconds));
            }
        }
    }
}

} // namespace engine
