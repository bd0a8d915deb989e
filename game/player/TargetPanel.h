#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/data/ConfigUpgradeWeapon.h"

namespace engine {
class UISprite;
}

// The crosshair: up to nine marks whose sprites and layout come from the gun's level row, fading
// in and out with the layout and moving apart as the spread grows.
class TargetPanel : public engine::Component
{
public:
    enum class Pos : int32_t
    {
        Center = 0,
        Up = 1,
        Right = 2,
        Down = 3,
        Left = 4,
        UpRight = 5,
        DownRight = 6,
        UpLeft = 7,
        DownLeft = 8,
    };
    static constexpr int kMarks = 9;

    TargetPanel() = default;
    TargetPanel(const TargetPanel& other);

    void OnCreated() override;

    void SetTypeTarget(const UpgradeWeaponRecord& gun);
    void ChangeTypeTarget(eTypeTarget type);
    void ShowOrNot(const std::map<Pos, int32_t>& alpha);
    // Places the marks for a spread of curMove at once.
    void UpdateAccuracy(float curMove);
    void DisableAll();
    void DisableThis(Pos e);
    // The marks a layout shows.
    static std::array<bool, kMarks> MarksOf(eTypeTarget type);

    std::vector<std::string> listSprite; // sprite names, addressed by the level row's indices
    engine::Ref<engine::UISprite> Center, Up, Right, Down, Left, UpRight, DownRight, UpLeft, DownLeft;
    eTypeTarget currentTypeTarget = eTypeTarget::FiveUp;
    std::array<engine::TweenPtr, kMarks> tweenAlpha;
    float targetUpOgrinalPosition = 15.0f;
    float targetUpRightOgrinalPosition = 15.0f;
    std::map<Pos, int32_t> alpha;
    engine::Vector3 temp;

    engine::UISprite* Mark(Pos pos) const;
};

// The crossbow's aim line: every frame the arc an arrow would fly from where the player looks, as
// points in the line's local frame; the arrow copies them when it is fired.
class DirectionLine : public engine::Component
{
public:
    static inline bool USE_DIRECTION_LINE = false;
    static inline bool SHOW_DIRECTION_LINE_NODE = false;
    static inline float velocity = 50.0f;
    static inline float speedRatio = 1.0f;
    // Marker template of the points, "Effects/Sphere", loaded once when the markers are shown.
    static inline std::string sphereTemplate;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void FrameUpdate() override;

    // The arc for a launch pitch (radians), the frame time and the rage flag.
    void ComputePoints(float pitchRadians, float deltaTime, bool isPow, float gravity);

    float t = 0.0f, x = 0.0f, y = 0.0f;
    int32_t c = 0;
    std::vector<engine::Vector3> points;
    float delay_show_time = 0.1f;
    float delay_show_timer = 0.0f;
    engine::Ref<engine::Transform> spheres;
    engine::Vector3 direction;
    float currentTime = 0.0f, lifeTime = 0.0f, speed = 0.0f;
};
