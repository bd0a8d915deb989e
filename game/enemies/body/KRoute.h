#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/core/SingletonMono.h"

class ZombieBase;
namespace engine {
class Collider;
class Spline;
class Transform;
} // namespace engine

// A spline route sampled once at scene load, so that following it costs a table look-up and one
// linear interpolation per frame. Followed by ceiling crawlers, flyers, the troll, cut-scene
// cameras and lucky gifts.
class KRoute : public engine::Component
{
public:
    engine::Ref<engine::Spline> spline;
    int32_t numSegments = 32;
    std::vector<engine::Vector3> positions;
    std::vector<engine::Quaternion> orientations;

    bool isValid() const { return !positions.empty(); }

    void CalculateSegments();
    // The pose at a fraction t of the route in [0, 1]: the last sample from 1 on.
    engine::Vector3 GetPositionOnRoute(float t) const;
    engine::Quaternion GetOrientationOnRoute(float t) const;
    float GetLength() const;
    void OnCreated() override;
};

// Every active route on the manager's object and below it, in hierarchy order.
std::vector<engine::Ref<KRoute>> CollectRoutes(engine::GameObject& owner);

// The routes of the ceiling crawlers.
class CrawlRouteManager : public SingletonMono<CrawlRouteManager>
{
public:
    std::vector<engine::Ref<KRoute>> routes;

    void Init();
    // routes[index], or route 0 past the end; nullptr without routes.
    KRoute* GetRoute(int32_t index) const;
};

// The routes of the flying zombies.
class FlyRouteManager : public SingletonMono<FlyRouteManager>
{
public:
    std::vector<engine::Ref<KRoute>> routes;
    bool hasRoutes = false;

    void Init();
    void CalculateSegments();
    KRoute* GetRoute(int32_t index) const;
    const std::vector<engine::Ref<KRoute>>& GetRoutes() const { return routes; }
};

// A node of the Sailor boss's jump graph.
class JumpPos : public engine::Component
{
public:
    std::vector<engine::Ref<JumpPos>> nextpos;
    std::vector<engine::Ref<JumpPos>> prevertpos;
};

// The scene's fixed zombie positions.
class InitPosZombie : public SingletonMono<InitPosZombie>
{
public:
    std::vector<engine::Ref<engine::Transform>> pos;
};

// The Butcher boss's entry point, gun-attack stands, jump points and throw target. One per scene:
// a second one removes itself.
class ButcherPositionManager : public engine::Component
{
public:
    static constexpr int32_t PlayerPositionIndex = 5;

    engine::Ref<engine::Transform> AppearPos;
    std::vector<engine::Ref<engine::Transform>> GunAttackPos;
    std::vector<engine::Ref<engine::Transform>> MovingCheckPoint;
    engine::Ref<engine::Transform> DrewBackDir;
    engine::Ref<engine::Transform> Target;

    static ButcherPositionManager* instance();
    // pos is nearer than 1 to the gun-attack stand of that index.
    bool IsAtPos(const engine::Vector3& pos, int32_t index) const;
    void OnCreated() override;
    void OnDestroyed() override;

    static inline engine::Ref<ButcherPositionManager> _instance;
};

// A trigger that tells the Butcher boss which zombies walked into it.
class ButcherColliderTrigger : public engine::Component
{
public:
    // The ZombieBossButcher it reports to (its OnEnterZombie).
    engine::Ref<engine::Component> butcher;

    void OnContactEnter(engine::Collider& other) override;
};

// A ring around a point, on which a boss's target is placed at random.
class BossArea : public engine::Component
{
public:
    float radius = 0.0f;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> _tf;

    engine::Transform* getTarget();
    void OnCreated() override;
};

class DummyTarget : public engine::Component
{
public:
    float radius = 0.0f;

    float GetValueDistanceToPlayer(const engine::Transform& tr) const;
    float RandomDistance() const;
};

// Two paths of dummy targets, used in turn.
class DummyTargetManager : public SingletonMono<DummyTargetManager>
{
public:
    std::vector<engine::Ref<DummyTarget>> listDummyPath1;
    std::vector<engine::Ref<DummyTarget>> listDummyPath2;
    engine::Ref<BossArea> bossArea;
    int32_t currPath = 1;

    // The targets of the next path, in path order, nearer to the player's target than the
    // current transform is.
    std::vector<DummyTarget*> getListTarget(const engine::Transform& currTransform,
                                            const engine::Transform& playerTarget);
};

// The keys of the velocity parameter table; the difficult rates read the normal rates' keys.
enum class VelocityParamID : int32_t
{
    Fast = 1,
    Normal = 2,
    Slow = 3,
    Rate_Easy_Fast = 4,
    Rate_Easy_Normal = 5,
    Rate_Easy_Slow = 6,
    Rate_Normal_Fast = 7,
    Rate_Normal_Normal = 8,
    Rate_Normal_Slow = 9,
    Rate_Difficult_Fast = 7,
    Rate_Difficult_Normal = 8,
    Rate_Difficult_Slow = 9,
};

// Moving times and their probability rates by difficulty, read by the moving-time routine.
struct VelocityParam
{
    static inline float FAST = 0.0f, NORMAL = 0.0f, SLOW = 0.0f;
    static inline float RATE_EASY_FAST = 0.0f, RATE_EASY_NORMAL = 0.0f, RATE_EASY_SLOW = 0.0f;
    static inline float RATE_NORMAL_FAST = 0.0f, RATE_NORMAL_NORMAL = 0.0f, RATE_NORMAL_SLOW = 0.0f;
    static inline float RATE_DIFFICULT_FAST = 0.0f, RATE_DIFFICULT_NORMAL = 0.0f, RATE_DIFFICULT_SLOW = 0.0f;

    static void LoadParam();
};
