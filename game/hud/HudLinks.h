#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/core/Hook.h"

namespace engine {
class Component;
class GameObject;
} // namespace engine
class WaveBonusDialog;

// What the battle HUD reaches of classes that other subsystems own and that give the HUD no
// operation of their own to call: each owner fills in its part. An empty hook does nothing, and a
// question to it is answered with the neutral value.
struct HudLinks
{
    // The current armour fraction of the troll boss (ZombieTroll.GetCurrentArmorByPercent); 0 for
    // any other kind.
    Hook<std::function<float(engine::Component& boss)>> bossArmorPercent{"bossArmorPercent"};
    // WaveBonusDialog.ShowWaveBonus and its fade-out.
    Hook<std::function<void(WaveBonusDialog* dialog, int32_t wave, int32_t gold, int32_t cash, bool first)>>
        showWaveBonusDialog{"showWaveBonusDialog"};
    Hook<std::function<void(WaveBonusDialog* dialog)>> hideWaveBonusDialog{"hideWaveBonusDialog"};
    // The developer actions of the battle controller (an endless wave ended, the last endless wave
    // reached, the boosted endless reward draw toggled).
    Hook<std::function<void()>> cheatEndCurrentWaveEndless{"cheatEndCurrentWaveEndless"};
    Hook<std::function<void()>> cheatNextRewardEndless{"cheatNextRewardEndless"};
    Hook<std::function<void()>> cheatEndlessBoostRewardRating{"cheatEndlessBoostRewardRating"};
};

HudLinks& hudLinks();
