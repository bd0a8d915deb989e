#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UILabel;
}

// The battle HUD's numbers that its bars alone do not tell: the player's hit points over the
// health bar ("85/100") and the wave being fought with the zombies still to come ("WAVE 2/5 -
// 7 LEFT"). A label is written only when its text changes, so an unchanged HUD costs no layout.
class HudReadout : public engine::Component
{
public:
    HudReadout() = default;
    HudReadout(const HudReadout&) = default;

    engine::Ref<engine::UILabel> hpLabel;
    engine::Ref<engine::UILabel> waveLabel;

    void LateFrameUpdate() override;

    // The texts, from the numbers (waves count from 0; a battle without waves shows none).
    static std::string HealthText(int32_t curHP, int32_t maxHP);
    static std::string WaveText(int32_t currentWave, int32_t waves, int32_t zombiesLeft);

private:
    std::string shownHP_, shownWave_;
};
