#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioSource;
class GameObject;
class ParticleSystem;
class Spline;
class Transform;
class TweenPosition;
class TweenScale;
class UISprite;
class UIWidget;
} // namespace engine

class ControlInfoItemShop;

enum class StepGunUpgradeEffect : int32_t
{
    None = 0,
    PreProcessing = 1,
    Processing = 2,
    StarEffect = 3,
    PreFinish = 4,
    Finish = 5,
};

// The animation a confirmed upgrade plays over the gun picture: smoke, two glows running along
// the gun's pair of splines, a star flying to the level stars, a final burst; the upgrade is
// applied when it ends. While it runs the shop cannot be closed.
class ControlItemShopUpgradeEffect : public engine::Component
{
public:
    ControlItemShopUpgradeEffect() = default;
    ControlItemShopUpgradeEffect(const ControlItemShopUpgradeEffect&) = default;

    engine::Ref<ControlInfoItemShop> controlInfoItemShop;
    engine::Ref<engine::ParticleSystem> Smoke, UpgradeFinish, UpgradeProcess1, UpgradeProcess2;
    // One child per gun, named with its picture name; that child's first and second children
    // carry the two splines.
    engine::Ref<engine::Transform> Splines;
    engine::Ref<engine::GameObject> Black, Star;
    engine::Ref<engine::UIWidget> PicGunPanel;
    engine::Ref<engine::Transform> AnchorLeft;
    engine::Ref<engine::AudioSource> SoundUpgrade;
    float TimeProcessUpgrade = 2.0f;
    int32_t TargetX = 28;
    int32_t TargetY = 102;
    engine::Ref<engine::TweenScale> tweenscale;
    engine::Ref<engine::TweenPosition> tweenpos;
    float StarEffectTime = 0.175f;
    StepGunUpgradeEffect upgradeEffectStep = StepGunUpgradeEffect::None;
    float t = 0.0f;
    engine::Ref<engine::Spline> spline1, spline2;

    void StartEffectUpgradeGun(uint16_t gunId);
    void FrameUpdate() override;
    void UpdateEffectProcessing();
    engine::Routine PlayStarEffect();
};
