#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class UISlider;
} // namespace engine
class MyProgressBar;

// The floating health bar over a zombie (or a sniper mission's victim): one of its three bars is
// shown at a time and the bar removes itself a while after its last value.
class HealthBar : public engine::Component
{
public:
    void LateFrameUpdate() override;
    void SetHPZB(float value);
    void SetHPHat(float value);
    void SetHPShield(float value);
    void SetHPVictim(float value);
    void AutoHideSlider(engine::UISlider* slider);

    engine::Ref<engine::GameObject> goStick;
    engine::Ref<MyProgressBar> zombieHP;
    engine::Ref<MyProgressBar> hatHP;
    engine::Ref<MyProgressBar> shieldHP;

private:
    void ShowOnly(MyProgressBar* bar, float value, int64_t keepMs, int64_t emptyMs);
};
