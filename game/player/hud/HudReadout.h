#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UILabel;
}

// The battle HUD's numbers that its bars alone do not tell: the player's hit points over the
// health bar ("85/100"), the wave being fought with the zombies still to come ("WAVE 2/5 -
// 7 LEFT") and, over each special ability's button, the seconds until it can be used again
// (nothing while it is ready). A label is written only when its text changes, so an unchanged
// HUD costs no layout.
class HudReadout : public engine::Component
{
public:
    HudReadout() = default;
    HudReadout(const HudReadout&) = default;

    engine::Ref<engine::UILabel> hpLabel;
    engine::Ref<engine::UILabel> waveLabel;
    // Fire, frost and lightning, in that order.
    std::vector<engine::Ref<engine::UILabel>> cooldownLabels;

    void LateFrameUpdate() override;

    // The texts, from the numbers (waves count from 0; a battle without waves shows none).
    static std::string HealthText(int32_t curHP, int32_t maxHP);
    static std::string WaveText(int32_t currentWave, int32_t waves, int32_t zombiesLeft);
    // The same text into `out` (emptied first), in room the caller keeps.
    static void WaveText(std::string& out, int32_t currentWave, int32_t waves, int32_t zombiesLeft);
    static std::string CooldownText(bool coolingDown, int32_t secondsLeft);

private:
    std::string shownHP_, shownWave_;
    std::string waveText_; // the wave's next text, made here before it is compared
    std::array<int32_t, 3> waveNumbers_{}; // those of shownWave_, once shown
    bool waveNumbersShown_ = false;
    std::vector<std::string> shownCooldowns_;
};
