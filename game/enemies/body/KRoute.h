#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/core/SingletonMono.h"
#include "game/enemies/kinds/ButcherArena.h"
#include "game/enemies/kinds/KRoute.h"

class ZombieBase;
namespace engine {
class Collider;
class Spline;
class Transform;
} // namespace engine

// The routes themselves (KRoute, CrawlRouteManager, FlyRouteManager) live with the kinds that
// follow them: game/enemies/kinds/KRoute.h.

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

// The Butcher boss's markers (ButcherPositionManager, ButcherColliderTrigger) live with the boss:
// game/enemies/kinds/ButcherArena.h.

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
