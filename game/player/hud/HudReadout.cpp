/*
 * Writes the player's health, the wave and the ability cooldowns into labels late in each frame.
 * Static functions make the texts from plain numbers; LateFrameUpdate gathers those numbers and
 * passes the texts to a helper that compares them with the last text written. The wave has an
 * extra check on its three numbers, so its text is not even formatted while they stand still.
 */
#include "game/player/hud/HudReadout.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "game/battle/Gameplay.h"
#include "game/core/Current.h"
#include "game/player/PlayerController.h"

SP_REGISTER_COMPONENT(HudReadout, "HudReadout", engine::Field("hpLabel", &HudReadout::hpLabel),
                      engine::Field("waveLabel", &HudReadout::waveLabel),
                      engine::Field("cooldownLabels", &HudReadout::cooldownLabels));

std::string HudReadout::HealthText(int32_t curHP, int32_t maxHP)
{
    // Negative numbers show as 0, so -15 of 100 reads "0/100".
    return std::to_string(std::max(curHP, 0)) + "/" + std::to_string(std::max(maxHP, 0));
}

std::string HudReadout::WaveText(int32_t currentWave, int32_t waves, int32_t zombiesLeft)
{
    std::string out;
    WaveText(out, currentWave, waves, zombiesLeft);
    return out;
}

void HudReadout::WaveText(std::string& out, int32_t currentWave, int32_t waves, int32_t zombiesLeft)
{
    out.clear();
    if (waves <= 0)
        return;
    // Wave 1 of 5 reads "WAVE 2/5", and a count that has run past the end, 5 of 5, gives 6 and is
    // held at 5. The return above also keeps the upper bound from falling below 1, which
    // std::clamp does not allow.
    const int32_t shown = std::clamp(currentWave + 1, 1, waves);
    fmt::format_to(std::back_inserter(out), "WAVE {}/{} - {} LEFT", shown, waves, std::max(zombiesLeft, 0));
}

std::string HudReadout::CooldownText(bool coolingDown, int32_t secondsLeft)
{
    return coolingDown && secondsLeft > 0 ? std::to_string(secondsLeft) : std::string();
}

namespace {

void Show(engine::UILabel* label, std::string& shown, std::string_view text)
{
    // Without a label the remembered text stays as it was, so the text is still written once a
    // label is set.
    if (!label || text == shown)
        return;
    shown.assign(text);
    label->text(shown);
}

} // namespace

void HudReadout::LateFrameUpdate()
{
    if (const PlayerController* player = Player()) {
        Show(hpLabel.Get(), shownHP_, HealthText(player->curHP(), player->maxHP()));
        const SpAb* abilities[] = {player->spAbFire.get(), player->spAbIce.get(), player->spAbLight.get()};
        // Growing keeps the texts already remembered. The loop stops at three labels, the length
        // of the abilities array, whatever the size of the list.
        shownCooldowns_.resize(cooldownLabels.size());
        for (size_t i = 0; i < cooldownLabels.size() && i < 3; ++i) {
            const SpAb* ability = abilities[i];
            Show(cooldownLabels[i].Get(), shownCooldowns_[i],
                 ability ? CooldownText(ability->status == SpAbStatus::Cooldown, ability->timeCooldown())
                         : std::string());
        }
    }
    if (const Gameplay* battle = Gameplay::Find()) {
        // Its text is longer than a short string's room: made only when one of its numbers moves.
        const std::array<int32_t, 3> wave{battle->currWaveBattle, battle->numberWaveBattle,
                                          battle->totalZombie - battle->currentZombieDestroyed};
        // The label is tested first, so the numbers are not marked as shown before there is a
        // place to show them. The flag lets the first pass through even when the battle's numbers
        // equal the array's initial zeros.
        if (waveLabel && (!waveNumbersShown_ || wave != waveNumbers_)) {
            waveNumbers_ = wave;
            waveNumbersShown_ = true;
            WaveText(waveText_, wave[0], wave[1], wave[2]);
            Show(waveLabel.Get(), shownWave_, waveText_);
        }
    }
}
