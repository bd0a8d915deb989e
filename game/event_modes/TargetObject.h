#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Camera;
class ParticleSystem;
class Transform;
} // namespace engine

struct ConfigCrossbowMissionRecord;

// A crossbow target of the crossbow event's target and bullseye battles. It waits until the battle
// brings it up, moves back and forth between its two points for its duration, takes its hits and,
// when shot down, scores for the mini-event. A bullseye target ("Target_Bullseye...") is never shot
// down: each arrow drops the rewards of the ring it struck. Every end is reported to the battle
// (Gameplay.CheckSpawnNextObject).
class TargetObject : public engine::Component
{
public:
    enum class AppearType : int32_t
    {
        None = 0,
        Rotate = 1,
    };
    enum class DestroyState : int32_t
    {
        None = 0,
        Rotate = 1,
        Physic = 2,
    };
    enum class ObjectState : int32_t
    {
        InActive = 0,
        Appear = 1,
        Active = 2,
        Hit = 3,
        Hide = 4,
        Done = 5,
    };
    enum class ColorIndex : int32_t
    {
        Yellow = 0,
        Red = 1,
        Blue = 2,
        Green = 3,
        White = 4,
        Total = 5,
    };

    // The ring colours, by ColorIndex.
    static const std::array<engine::Color, 5> ColorValue;
    // Seconds between two blinks of a target about to leave.
    static constexpr float fixedwarningtime = 0.3f;

    // Places the target as its mission row says, arms it with the row's hit points and times, and
    // leaves it hidden.
    void SetUp(const ConfigCrossbowMissionRecord& row);
    // Shows the target and starts its appearance.
    void Active();
    // One arrow hit at a world point.
    void Behit(const engine::Vector3& point);
    // Shot down: the score, the destroy effect and the battle's next target.
    void BeDestroy(const engine::Vector3& point);
    // The rewards of the bullseye ring the arrow struck.
    void DropReward(const engine::Vector3& point);
    // Makes the target leave now.
    void ForceHide();
    void FrameUpdate() override;

    // The ring a point in the target's own coordinates falls in: the first mark farther from the
    // centre (x and y only), White past the last.
    ColorIndex RingOf(const engine::Vector3& localPoint) const;

    // Targets destroyed in this battle, by crossbow object id; the results count them.
    static inline std::map<int32_t, int32_t> destroyobject;
    static void AddToDestroyList(int32_t objectId);
    // How many targets of that object were destroyed; 0 when none.
    static int32_t GetNumofObjectDestroyed(int32_t objectId);
    static std::string ColorName(ColorIndex ring);

    // --- set on the template
    engine::Ref<engine::GameObject> goObject;
    AppearType appeartype = AppearType::None;
    DestroyState destroytype = DestroyState::Physic;
    engine::Ref<engine::GameObject> hitEffect;
    engine::Ref<engine::ParticleSystem> hitEffect_Particle;
    std::vector<engine::Ref<engine::Transform>> marks;
    engine::Ref<engine::Camera> miniCamera;

    // --- from the mission row
    engine::Vector3 pos;
    engine::Vector3 target;
    engine::Vector3 rot;
    float startfrom = 0.0f;
    float duration = 0.0f;
    float speed = 0.0f;
    int32_t score = 0;
    int32_t hp = 1;
    int32_t id = 0;
    int32_t freeLife = 1;
    ObjectState status = ObjectState::InActive;
    bool movetotarget = true;
    float nexttimecheckshowhide = 0.0f;

private:
    bool IsBullseye() const;
    void Leave();
    void Vanish();
    void PlayHitEffect(const engine::Vector3& point);
    void SetXRotation(float degrees);
    float XRotation() const;
    float now_ = 0.0f;
};
