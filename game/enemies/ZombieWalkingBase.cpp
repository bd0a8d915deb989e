/*
 * Walking is done by a pooled proxy, the explorer, which carries the navigation agent and an
 * obstacle, while the zombie's own body follows it. InitNavigation must run first to fetch and set
 * up the proxy; after that Resume, Pause and Stop switch it between walking, standing and blocking
 * the way, and UpdateNavigation brings the body after it. isNavMoving records whether the agent is
 * walking and has to stay in step with it, because Pause and Resume return early on its value.
 * Despawn gives the proxy back and clears the references, and the methods here do nothing useful
 * without one.
 */
#include "game/enemies/ZombieWalkingBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/SpawnPool.h"
#include "engine/random/Random.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "game/battle/TargetPositionZombie.h"
#include "game/battle/fx/ObstacleBase.h"
#include "game/core/KSystem.h"
#include "game/enemies/Victim.h"
#include "game/enemies/ZombieBattle.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/player/PlayerController.h"

namespace {

// The reach radius of the zombies' target point.
constexpr float kTargetRadius = 1.5f;

// The pool registered as "Explorer" is used only if the system names no holder object; a holder
// without a SpawnPool gives null.
engine::SpawnPool* ExplorerPool()
{
    KSystem* system = KSystem::instance();
    engine::GameObject* holder = system ? system->explorerPool.Get() : nullptr;
    return holder ? holder->GetComponent<engine::SpawnPool>() : engine::PoolManager::Get("Explorer");
}

// Writes out only on success, so a caller may pass the same variable as point and out, as
// InitNavigation does, and keep the old value on failure.
bool Sample(const engine::Vector3& point, float within, engine::Vector3& out)
{
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(point, hit, within, engine::NavMesh::AllAreas))
        return false;
    out = hit.position;
    return true;
}

} // namespace

// Copies the base part only. Fields declared by this class start from their own defaults instead
// of being taken from the other zombie.
ZombieWalkingBase::ZombieWalkingBase(const ZombieWalkingBase& other) : ZombieBase(other) {}

// Returns false and leaves both arguments untouched when there is no target, so callers fall back
// on the values they put in.
bool ZombieWalkingBase::TargetPoint(engine::Vector3& pos, float& radius)
{
    TargetPositionZombie* target = TargetPositionZombie::instance();
    if (!target)
        return false;
    pos = target->transform()->position();
    radius = kTargetRadius;
    return true;
}

// Takes a proxy from the pool, fits it to this zombie and leaves it standing with a destination
// already chosen. Walking begins with ResumeNavigation.
void ZombieWalkingBase::InitNavigation()
{
    engine::Vector3 start = transform()->position();
    // Snaps to the mesh within 1 unit; if none is that near, the zombie's own position is used.
    Sample(start, 1.0f, start);
    engine::SpawnPool* pool = ExplorerPool();
    engine::GameObject* proxy = nullptr;
    if (pool) {
        // The pool copies one loaded original of the explorer, kept inactive under the pool.
        engine::Transform* original = pool->transform()->Find("ExplorerTemplate");
        // Loading happens only the first time; later zombies find the inactive original under the
        // pool by its name.
        if (!original) {
            static const std::string kExplorer = "Prefab/Zombie/Explorer";
            const KSystem* system = KSystem::instance();
            const std::string& path =
                system && !system->explorerPrefab.empty() ? system->explorerPrefab : kExplorer;
            if (auto source = engine::Template::Load(path)) {
                if (engine::GameObject* made = engine::Instantiate(source, pool->transform())) {
                    made->name("ExplorerTemplate");
                    made->SetActive(false);
                    original = made->transform();
                }
            }
        }
        if (original)
            proxy = pool->Spawn(*original->gameObject(), start, transform()->rotation(), pool->transform());
    }
    if (!proxy)
        return;
    explorer = proxy->transform();
    // Despawn parks returned proxies at a hidden place, so the transform and the agent are both
    // put at the start again.
    explorer->SetPositionAndRotation(start, transform()->rotation());
    navAgent = proxy->GetComponent<engine::NavMeshAgent>();
    if (engine::NavMeshAgent* agent = navAgent.Get())
        agent->Warp(start);
    navObstacle = proxy->GetComponent<engine::NavMeshObstacle>();
    // Set on every spawn, because a reused proxy may still carry the sizes and priority of another
    // kind of zombie.
    if (engine::NavMeshAgent* agent = navAgent.Get()) {
        agent->radius = AGENT_RADIUS();
        agent->height = AGENT_HEIGHT();
        agent->avoidancePriority = AGENT_PRIORITY();
        agent->angularSpeed = ANGULARSPEED();
        agent->stoppingDistance = STOPPING_DISTANCE();
    }
    if (engine::NavMeshObstacle* obstacle = navObstacle.Get()) {
        obstacle->radius = AGENT_RADIUS();
        obstacle->height = AGENT_HEIGHT();
        obstacle->enabled(false);
    }
    if (engine::NavMeshAgent* agent = navAgent.Get()) {
        agent->enabled(true);
        agent->Resume();
        isNavMoving = true;
        ChooseDestination();
        agent->Stop();
    }
    // Must be false here: ResumeNavigation returns at once when the flag is set, and the zombie
    // would never set off.
    isNavMoving = false;
}

// Returns true only if the speed really changed; differences below 0.001 are ignored. Acceleration
// is twice the speed, so a limit of 3 gives 6 and full speed from rest takes about half a second.
bool ZombieWalkingBase::SetNavigationMaxSpeed(float maxSpeed)
{
    engine::NavMeshAgent* agent = navAgent.Get();
    if (!agent || std::abs(agent->speed - maxSpeed) < 0.001f)
        return false;
    agent->speed = maxSpeed;
    agent->acceleration = 2.0f * maxSpeed;
    // Cuts the present velocity to the new limit, so a slowdown acts at once instead of after
    // braking.
    agent->velocity(engine::Vector3::ClampMagnitude(agent->velocity(), maxSpeed));
    agent->radius = AGENT_RADIUS();
    return true;
}

// Tests the proxy's place, not the zombie's, with a tolerance of 0.1.
bool ZombieWalkingBase::IsOnNavMesh() const
{
    const engine::Transform* proxy = explorer.Get();
    if (!proxy)
        return false;
    engine::Vector3 out;
    return Sample(proxy->position(), 0.1f, out);
}

// True while the body still lags behind its proxy by more than the stopping distance; the distance
// to the player plays no part.
bool ZombieWalkingBase::IsMovable() const
{
    const engine::NavMeshAgent* agent = navAgent.Get();
    const engine::Transform* proxy = explorer.Get();
    return agent && agent->enabled() && proxy &&
           engine::Vector3::Distance(transform()->position(), proxy->position()) > STOPPING_DISTANCE();
}

// A light stop: the agent stays enabled and only halts. If one of the conditions fails, nothing
// changes, isNavMoving included.
void ZombieWalkingBase::PauseNavigation()
{
    engine::NavMeshAgent* agent = navAgent.Get();
    engine::Transform* proxy = explorer.Get();
    if (!isNavMoving || !proxy || !proxy->gameObject()->activeInHierarchy() || !agent || !agent->enabled() ||
        !IsOnNavMesh())
        return;
    agent->Stop();
    isNavMoving = false;
    agent->velocity(engine::Vector3{});
}

void ZombieWalkingBase::ResumeNavigation()
{
    engine::Transform* proxy = explorer.Get();
    if (isNavMoving || !proxy)
        return;
    // The obstacle goes off before the agent comes on, so the agent does not have to avoid its own
    // proxy.
    if (engine::NavMeshObstacle* obstacle = navObstacle.Get()) {
        if (obstacle->enabled())
            obstacle->enabled(false);
    }
    engine::NavMeshAgent* agent = navAgent.Get();
    const bool active = proxy->gameObject()->activeInHierarchy();
    if (agent && agent->enabled() && active) {
        agent->Resume();
        // An agent that was only paused is resumed directly. One that was switched off by
        // StopNavigation or AttackObstacle is enabled again only if the proxy is on the mesh;
        // otherwise the flag stays false and a later call can try again.
        isNavMoving = true;
    } else if (agent && !agent->enabled() && active && IsOnNavMesh()) {
        agent->enabled(true);
        agent->Resume();
        isNavMoving = true;
    }
    if (agent && agent->enabled() && active)
        ChooseDestination();
}

// A firmer stop than PauseNavigation: the agent is switched off and the obstacle on, so other
// agents walk around the standing zombie. ResumeNavigation reverses both.
void ZombieWalkingBase::StopNavigation()
{
    if (engine::NavMeshAgent* agent = navAgent.Get()) {
        if (agent->enabled())
            agent->enabled(false);
    }
    if (engine::NavMeshObstacle* obstacle = navObstacle.Get()) {
        if (!obstacle->enabled())
            obstacle->enabled(true);
    }
    isNavMoving = false;
}

// Without a target the result is a default vector, not an error.
engine::Vector3 ZombieWalkingBase::OriginalDestination() const
{
    engine::Vector3 pos;
    float radius = 0.0f;
    TargetPoint(pos, radius);
    return pos;
}

engine::Vector3 ZombieWalkingBase::ShuffledDestination() const
{
    engine::Vector3 origin;
    float radius = kTargetRadius;
    if (!TargetPoint(origin, radius))
        return origin;
    const KSystem* system = KSystem::instance();
    const bool near = system && (system->missiontype == MissionType::Endless || system->missiontype == MissionType::AR);
    // Sets how far from the target's centre the zombie aims. With the radius of 1.5 that is 0.75
    // in the two near modes and 1.05 in the others.
    const float factor = near ? 0.5f : 0.7f;
    const auto [minimumX, maximumX] = zombiebattle::TurningLimits();
    const float angle = engine::Random::Range(minimumX, maximumX);
    const engine::Vector3 offset =
        engine::Quaternion::AngleAxis(angle, engine::Vector3::up()) * (engine::Vector3::forward() * radius * factor);
    engine::Vector3 out;
    // A shifted point with no mesh within 0.5 is given up for the target's centre.
    return Sample(origin + offset, 0.5f, out) ? out : origin;
}

engine::Vector3 ZombieWalkingBase::ShuffledTarget() const
{
    // A radius of zero or less gives the target position itself. The distance is drawn evenly, so
    // points gather towards the centre.
    const float distance = curTargetPosRadius > 0.0f ? engine::Random::Range(0.0f, curTargetPosRadius) : 0.0f;
    const auto angle = static_cast<float>(engine::Random::Range(0, 360));
    const engine::Vector3 candidate = CurTargetPos + engine::Quaternion::AngleAxis(angle, engine::Vector3::up()) *
                                                         (engine::Vector3::forward() * distance);
    engine::Vector3 out;
    return Sample(candidate, 0.5f, out) ? out : CurTargetPos;
}

// Looks the component up once and keeps it; while there is none, the search is repeated on each
// call.
engine::Rigidbody* ZombieWalkingBase::Body()
{
    engine::Rigidbody* body = body_.Get();
    if (!body) {
        body = GetComponent<engine::Rigidbody>();
        body_ = body;
    }
    return body;
}

void ZombieWalkingBase::MoveBody(const engine::Vector3& position, bool useRigidbody)
{
    // Falls back to moving the transform directly if a rigidbody was asked for but the zombie has
    // none.
    engine::Rigidbody* body = useRigidbody ? Body() : nullptr;
    if (body)
        body->MovePosition(position);
    else
        transform()->position(position);
}

void ZombieWalkingBase::UpdateNavigationPosition(bool forceUpdate, float deltaTime, bool useRigidbody)
{
    engine::Transform* proxy = explorer.Get();
    if (!proxy)
        return;
    // A forced update puts the body on the proxy in one step and works even with the agent
    // disabled.
    if (forceUpdate) {
        MoveBody(proxy->position(), useRigidbody);
        return;
    }
    engine::NavMeshAgent* agent = navAgent.Get();
    if (!agent || !agent->enabled())
        return;
    // The body may move half as fast again as the agent, so it catches up after falling behind,
    // and it never passes the proxy. At speed 2 and a step of 0.02 it covers at most 0.06.
    MoveBody(engine::Vector3::MoveTowards(transform()->position(), proxy->position(), agent->speed * 1.5f * deltaTime),
             useRigidbody);
}

// The rotation is copied in full each time, even when the position was left alone because the
// agent is disabled.
void ZombieWalkingBase::UpdateNavigation(bool forceUpdate, float deltaTime, bool useRigidbody)
{
    UpdateNavigationPosition(forceUpdate, deltaTime, useRigidbody);
    engine::Transform* proxy = explorer.Get();
    if (!proxy)
        return;
    engine::Rigidbody* body = useRigidbody ? Body() : nullptr;
    if (body)
        body->MoveRotation(proxy->rotation());
    else
        transform()->rotation(proxy->rotation());
}

void ZombieWalkingBase::TurnToward(const engine::Vector3& direction, float deltaTime, bool useRigidbody)
{
    engine::Vector3 flat = direction;
    // A zero vector has no direction to look in.
    if (flat == engine::Vector3{})
        return;
    const engine::Quaternion look = engine::Quaternion::LookRotation(flat);
    // Turns by a share of the remaining angle: a step of 0.02 covers a fifth of it, so the turn
    // slows as it nears the end.
    const engine::Quaternion turned = engine::Quaternion::Slerp(transform()->rotation(), look, deltaTime * 10.0f);
    engine::Rigidbody* body = useRigidbody ? Body() : nullptr;
    if (body)
        body->MoveRotation(turned);
    else
        transform()->rotation(turned);
}

void ZombieWalkingBase::RotateTowardsVictim(float deltatime, bool userigidbody)
{
    Victim* victim = curVictim.Get();
    if (!victim)
        return;
    const engine::Vector3 dir = victim->transform()->position() - transform()->position();
    // Within 10 degrees the zombie counts as facing the victim, which keeps it from making endless
    // tiny turns.
    if (engine::Vector3::Angle(dir, transform()->forward()) > 10.0f)
        TurnToward(dir, deltatime, userigidbody);
}

void ZombieWalkingBase::RotateTowardsPlayer(float deltaTime, bool useRigidbody)
{
    engine::Vector3 dir = OriginalDestination() - transform()->position();
    // Height is removed so that the zombie turns on the spot and does not tilt towards a higher or
    // lower target.
    dir.y = 0.0f;
    if (engine::Vector3::Angle(dir, transform()->forward()) > 15.0f)
        TurnToward(dir, deltaTime, useRigidbody);
}

// Compares with the way the point faces, not with the direction to it. True means the zombie is
// still turning, so the caller should call again before going on.
bool ZombieWalkingBase::CheckAndRotateToWayPoint(engine::Transform* dir, float deltaTime, bool useRigidbody)
{
    if (!dir)
        return false;
    if (engine::Vector3::Angle(dir->forward(), transform()->forward()) > 30.0f) {
        TurnToward(dir->forward(), deltaTime, useRigidbody);
        return true;
    }
    return false;
}

void ZombieWalkingBase::AttackObstacle(engine::Component* obs)
{
    if (!obs || ObstacleBase::IsDown(*obs))
        return;
    stopbyobstacle = true;
    curObs = obs;
    zombiebattle::ObstacleStuck(*obs, *this, true);
    if (engine::NavMeshObstacle* obstacle = navObstacle.Get())
        obstacle->enabled(true);
    // Has to come before the agent is disabled: PauseNavigation ignores a disabled agent and would
    // leave isNavMoving set, and ResumeNavigation would then refuse to start.
    PauseNavigation();
    if (engine::NavMeshAgent* agent = navAgent.Get())
        agent->enabled(false);
    const KSystem* system = KSystem::instance();
    engine::GameObject* player = system && system->player ? system->player->gameObject() : nullptr;
    Attack(player, ZombieModel::None);
}

void ZombieWalkingBase::OnContactEnter(engine::Collider& other)
{
    engine::GameObject* go = other.gameObject();
    if (!go)
        return;
    if (go->CompareTag("fence")) {
        if (engine::Component* obs = zombiebattle::FindObstacle(*go))
            AttackObstacle(obs);
    } else if (go->CompareTag("window")) {
        zombiebattle::WindowTouched(*go, *this);
    }
}

void ZombieWalkingBase::ObstacleDown()
{
    // During a running attack the obstacle is kept, so the swing in progress still has its target.
    if (!stateManager() || stateManager()->currentState != ZombieState::Attack)
        curObs = {};
    if (stateManager())
        stateManager()->Move();
    // Only these two models drop the flag here; for the others it stays set after this call.
    if (ZOMBIE_TYPE() == ZombieModel::Toad || ZOMBIE_TYPE() == ZombieModel::Boomer)
        stopbyobstacle = false;
}

void ZombieWalkingBase::Dead(ZombiePart part, AnimSkill skill, AnimStrength strength)
{
    if (isDeadAlready)
        return;
    // The inactive proxy keeps Pause and Resume from acting on a dead zombie; it goes back to the
    // pool later, in Despawn.
    if (engine::Transform* proxy = explorer.Get())
        proxy->gameObject()->SetActive(false);
    ZombieBase::Dead(part, skill, strength);
}

void ZombieWalkingBase::DropPart(ZombiePart part, engine::Vector3 dir)
{
    ZombieBase::DropPart(part, dir);
    PauseNavigation();
}

void ZombieWalkingBase::Despawn(bool force)
{
    if (engine::Transform* proxy = explorer.Get()) {
        engine::SpawnPool* pool = ExplorerPool();
        // The check keeps a proxy that is not out of this pool from being handed back to it.
        if (pool && pool->IsSpawned(proxy->gameObject()))
            pool->Despawn(proxy->gameObject());
        proxy->position(engine::Vector3{kHiddenPlace, kHiddenPlace, kHiddenPlace});
        // The pool may give the same proxy to another zombie, so this one must not keep steering
        // it.
        explorer = {};
        navAgent = {};
        navObstacle = {};
    }
    isNavMoving = false;
    ZombieBase::Despawn(force);
}

void ZombieWalkingBase::SetMoveSpeed(float newSpeed)
{
    // Before initialization the call is ignored, so a speed set too early is not remembered here.
    if (!IsInitialized())
        return;
    ZombieBase::SetMoveSpeed(newSpeed);
    SetNavigationMaxSpeed(newSpeed);
}
