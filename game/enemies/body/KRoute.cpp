/*
 * Holds the scene's routes and marker points that zombies and bosses move by, and loads the
 * velocity parameters. A KRoute samples its spline into evenly spaced poses through
 * CalculateSegments, which has to run before positions or orientations are asked for; the route
 * managers do this in Init for the routes below them. The remaining components answer small
 * questions about the scene, such as whether a position is at a stand, where on a ring a target
 * goes, or which dummy targets lie nearer to the player. VelocityParam::LoadParam fills static
 * values shared by the whole program.
 */
#include "game/enemies/body/KRoute.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/spline/Spline.h"
#include "game/core/GFrameworkSinCosTable.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigParam.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/kinds/ZombieBossButcher.h"

// --- KRoute

void KRoute::OnCreated()
{
    // A spline already set is kept; otherwise the one on the same object is used.
    if (!spline)
        spline = GetComponent<engine::Spline>();
}

void KRoute::CalculateSegments()
{
    // Clearing first makes isValid() false when there is no spline or no segment to sample.
    positions.clear();
    orientations.clear();
    const engine::Spline* s = spline.Get();
    if (!s || numSegments < 1)
        return;
    // One sample more than there are segments, so that both ends are stored: 32 segments give 33
    // samples, and sample 8 lies at t = 0.25.
    positions.resize(static_cast<size_t>(numSegments) + 1);
    orientations.resize(static_cast<size_t>(numSegments) + 1);
    for (int32_t i = 0; i <= numSegments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(numSegments);
        positions[static_cast<size_t>(i)] = s->GetPosition(t);
        orientations[static_cast<size_t>(i)] = s->GetOrientation(t);
    }
}

engine::Vector3 KRoute::GetPositionOnRoute(float t) const
{
    if (positions.empty())
        return {};
    if (t >= 1.0f)
        return positions.back();
    // With 32 segments, t = 0.3 gives f = 9.6, which blends samples 9 and 10 by 0.6. A negative t
    // is held at the start, and the return above for t >= 1 keeps a + 1 inside the samples.
    // Because numSegments is read again here, it must not change without a new CalculateSegments.
    const float f = static_cast<float>(numSegments) * std::max(t, 0.0f);
    const auto a = static_cast<size_t>(f);
    return engine::Vector3::LerpUnclamped(positions[a], positions[a + 1], f - static_cast<float>(a));
}

engine::Quaternion KRoute::GetOrientationOnRoute(float t) const
{
    // Without samples the result is the identity rotation; otherwise the samples are picked and
    // blended as in GetPositionOnRoute, so position and orientation stay in step for the same t.
    if (orientations.empty())
        return engine::Quaternion::identity();
    if (t >= 1.0f)
        return orientations.back();
    const float f = static_cast<float>(numSegments) * std::max(t, 0.0f);
    const auto a = static_cast<size_t>(f);
    return engine::Quaternion::Lerp(orientations[a], orientations[a + 1], f - static_cast<float>(a));
}

float KRoute::GetLength() const
{
    // Asks the spline itself, so the length is available before the route is sampled; it is 0
    // without a spline.
    return spline ? spline->Length() : 0.0f;
}

std::vector<engine::Ref<KRoute>> CollectRoutes(engine::GameObject& owner)
{
    std::vector<engine::Ref<KRoute>> out;
    for (KRoute* route : owner.GetComponentsInChildren<KRoute>(false))
        out.emplace_back(route);
    return out;
}

// --- Route managers

void CrawlRouteManager::Init()
{
    routes = CollectRoutes(*gameObject());
    for (const engine::Ref<KRoute>& route : routes)
        route->CalculateSegments();
}

// A negative index also falls back to route 0.
KRoute* CrawlRouteManager::GetRoute(int32_t index) const
{
    if (routes.empty())
        return nullptr;
    if (index >= 0 && static_cast<size_t>(index) < routes.size())
        return routes[static_cast<size_t>(index)].Get();
    return routes.front().Get();
}

void FlyRouteManager::Init()
{
    routes = CollectRoutes(*gameObject());
    // Must be set before the call below, which returns at once without it. It records that Init
    // has run, and is true even if no route was found.
    hasRoutes = true;
    CalculateSegments();
}

void FlyRouteManager::CalculateSegments()
{
    if (!hasRoutes)
        return;
    // Can be run again after Init to resample the routes, for instance after a change of
    // numSegments; references that no longer point to a route are skipped.
    for (const engine::Ref<KRoute>& route : routes) {
        if (route)
            route->CalculateSegments();
    }
}

KRoute* FlyRouteManager::GetRoute(int32_t index) const
{
    if (routes.empty())
        return nullptr;
    // An index outside the list, negative ones included, gives route 0, so the result is nullptr
    // only when the list is empty or the chosen reference is.
    if (index >= 0 && static_cast<size_t>(index) < routes.size())
        return routes[static_cast<size_t>(index)].Get();
    return routes.front().Get();
}

// --- Butcher markers

ButcherPositionManager* ButcherPositionManager::instance()
{
    // Searches the scene only while no manager is registered, so this also works before the
    // manager's OnCreated has run. The result is nullptr without a current world or without a
    // manager in it.
    if (!_instance) {
        if (engine::World* world = engine::World::Current())
            _instance = world->FindObjectOfType<ButcherPositionManager>(false);
    }
    return _instance.Get();
}

void ButcherPositionManager::OnCreated()
{
    if (!_instance) {
        _instance = this;
        return;
    }
    // instance() may have registered this very object before its OnCreated ran, so a filled
    // _instance alone does not mark a duplicate. Only a different manager has its whole game
    // object destroyed.
    if (_instance.Get() != this)
        engine::Component::Destroy(gameObject());
}

void ButcherPositionManager::OnDestroyed()
{
    // A duplicate being destroyed must leave the registered manager in place.
    if (_instance.Get() == this)
        _instance = {};
}

bool ButcherPositionManager::IsAtPos(const engine::Vector3& pos, int32_t index) const
{
    // An index outside the list, or a stand whose reference is empty, counts as not being there.
    if (index < 0 || static_cast<size_t>(index) >= GunAttackPos.size() || !GunAttackPos[static_cast<size_t>(index)])
        return false;
    return engine::Vector3::Distance(pos, GunAttackPos[static_cast<size_t>(index)]->position()) < 1.0f;
}

void ButcherColliderTrigger::OnContactEnter(engine::Collider& other)
{
    if (!other.gameObject()->CompareTag("Zombie"))
        return;
    ZombieBase* zombie = other.gameObject()->GetComponent<ZombieBase>();
    // The field holds a plain Component, so the cast yields null both for an empty reference and
    // for a component of another type. The boss is told only if it exists and the tagged object
    // carries a ZombieBase.
    if (auto* boss = dynamic_cast<ZombieBossButcher*>(butcher.Get()); zombie && boss)
        boss->OnEnterZombie(zombie);
}

// --- Boss ring and dummy targets

void BossArea::OnCreated()
{
    if (!_tf)
        _tf = transform();
}

// Moves the target to a new random point on the ring on each call and then returns it, so calling
// this twice does not give the same place. Returns nullptr when no target is set.
engine::Transform* BossArea::getTarget()
{
    engine::Transform* t = target.Get();
    engine::Transform* centre = _tf ? _tf.Get() : transform();
    if (!t)
        return nullptr;
    KSystem* system = KSystem::instance();
    const float draw = system ? system->random.Range(0.0f, 1.0f) : 0.0f;
    // The draw is capped just below 1 so that the angle stays under a full turn. A draw of 0.25
    // gives 90 degrees, which puts the target about one radius along z from the centre, at the
    // centre's height. Without a KSystem the draw is 0 and the target lands on the x side.
    const float angle = 360.0f * std::min(draw, 0.99999994f);
    t->position(centre->position() + engine::Vector3{radius * GFramework::SinCosTable::Cos(angle), 0.0f,
                                                     radius * GFramework::SinCosTable::Sin(angle)});
    return t;
}

float DummyTarget::GetValueDistanceToPlayer(const engine::Transform& tr) const
{
    const engine::Vector3 d = transform()->position() - tr.position();
    // This is the squared distance: 9 for a gap of 3. Compare it only with other squared
    // distances, as getListTarget does.
    return engine::Vector3::Dot(d, d);
}

float DummyTarget::RandomDistance() const
{
    KSystem* system = KSystem::instance();
    const float draw = system ? system->random.Range(0.0f, 1.0f) : 0.0f;
    // The capped draw keeps the result below radius, for a positive radius; it is 0 without a
    // KSystem.
    return radius * std::min(draw, 0.99999994f);
}

std::vector<DummyTarget*> DummyTargetManager::getListTarget(const engine::Transform& currTransform,
                                                            const engine::Transform& playerTarget)
{
    const std::vector<engine::Ref<DummyTarget>>* path = nullptr;
    // Switches path on every call, even when the list returned is empty. As currPath starts at 1,
    // the first call uses listDummyPath2 and the second listDummyPath1.
    if (currPath == 1) {
        currPath = 2;
        path = &listDummyPath2;
    } else {
        currPath = 1;
        path = &listDummyPath1;
    }
    const engine::Vector3 d = currTransform.position() - playerTarget.position();
    // Squared to match GetValueDistanceToPlayer. A target exactly as far away as the current
    // transform is left out.
    const float current = engine::Vector3::Dot(d, d);
    std::vector<DummyTarget*> out;
    for (const engine::Ref<DummyTarget>& target : *path) {
        if (target && target->GetValueDistanceToPlayer(playerTarget) < current)
            out.push_back(target.Get());
    }
    return out;
}

// --- Velocity parameters

void VelocityParam::LoadParam()
{
    const ConfigParam* table = ConfigManager::instance().configVelocity();
    // A missing table and a missing key both read as 0, so each call overwrites all the values and
    // keeps none from an earlier load.
    auto value = [table](VelocityParamID id) {
        const std::optional<float> v = table ? table->GetValue(static_cast<int>(id)) : std::nullopt;
        return v.value_or(0.0f);
    };
    FAST = value(VelocityParamID::Fast);
    NORMAL = value(VelocityParamID::Normal);
    SLOW = value(VelocityParamID::Slow);
    RATE_EASY_FAST = value(VelocityParamID::Rate_Easy_Fast);
    RATE_EASY_NORMAL = value(VelocityParamID::Rate_Easy_Normal);
    RATE_EASY_SLOW = value(VelocityParamID::Rate_Easy_Slow);
    RATE_NORMAL_FAST = value(VelocityParamID::Rate_Normal_Fast);
    RATE_NORMAL_NORMAL = value(VelocityParamID::Rate_Normal_Normal);
    RATE_NORMAL_SLOW = value(VelocityParamID::Rate_Normal_Slow);
    RATE_DIFFICULT_FAST = value(VelocityParamID::Rate_Difficult_Fast);
    RATE_DIFFICULT_NORMAL = value(VelocityParamID::Rate_Difficult_Normal);
    RATE_DIFFICULT_SLOW = value(VelocityParamID::Rate_Difficult_Slow);
}

// The sampled positions and orientations are not registered as fields; CalculateSegments fills
// them at run time.
SP_REGISTER_COMPONENT(KRoute, "KRoute", engine::Field("spline", &KRoute::spline),
                      engine::Field("numSegments", &KRoute::numSegments));
SP_REGISTER_COMPONENT(CrawlRouteManager, "CrawlRouteManager");
SP_REGISTER_COMPONENT(FlyRouteManager, "FlyRouteManager");
SP_REGISTER_COMPONENT(JumpPos, "JumpPos", engine::Field("nextpos", &JumpPos::nextpos),
                      engine::Field("prevertpos", &JumpPos::prevertpos));
SP_REGISTER_COMPONENT(InitPosZombie, "InitPosZombie", engine::Field("pos", &InitPosZombie::pos));
SP_REGISTER_COMPONENT(ButcherPositionManager, "ButcherPositionManager",
                      engine::Field("AppearPos", &ButcherPositionManager::AppearPos),
                      engine::Field("GunAttackPos", &ButcherPositionManager::GunAttackPos),
                      engine::Field("MovingCheckPoint", &ButcherPositionManager::MovingCheckPoint),
                      engine::Field("DrewBackDir", &ButcherPositionManager::DrewBackDir),
                      engine::Field("Target", &ButcherPositionManager::Target));
SP_REGISTER_COMPONENT(ButcherColliderTrigger, "ButcherColliderTrigger",
                      engine::Field("butcher", &ButcherColliderTrigger::butcher));
SP_REGISTER_COMPONENT(BossArea, "BossArea", engine::Field("radius", &BossArea::radius),
                      engine::Field("target", &BossArea::target));
SP_REGISTER_COMPONENT(DummyTarget, "DummyTarget", engine::Field("radius", &DummyTarget::radius));
SP_REGISTER_COMPONENT(DummyTargetManager, "DummyTargetManager",
                      engine::Field("listDummyPath1", &DummyTargetManager::listDummyPath1),
                      engine::Field("listDummyPath2", &DummyTargetManager::listDummyPath2),
                      engine::Field("bossArea", &DummyTargetManager::bossArea));
