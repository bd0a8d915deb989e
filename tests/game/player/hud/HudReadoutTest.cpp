// The HUD's readout: the hit points and the wave as the player reads them, and the battle
// screen's template wiring it to its labels.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/UILabel.h"
#include "game/battle/Gameplay.h"
#include "game/player/hud/HudReadout.h"

namespace {

TEST(HudReadout, SaysTheHitPointsAndTheWaveWithTheZombiesLeft)
{
    EXPECT_EQ(HudReadout::HealthText(85, 100), "85/100");
    EXPECT_EQ(HudReadout::HealthText(-20, 100), "0/100"); // an overkill shows an empty bar's number
    const struct
    {
        int32_t wave, waves, left;
        const char* text;
    } cases[] = {
        {0, 3, 30, "WAVE 1/3 - 30 LEFT"}, // waves count from 0
        {2, 3, 4, "WAVE 3/3 - 4 LEFT"},
        {-1, 3, 30, "WAVE 1/3 - 30 LEFT"}, // before the first wave starts
        {5, 3, 0, "WAVE 3/3 - 0 LEFT"},    // past the last: the last
        {1, 2, -3, "WAVE 2/2 - 0 LEFT"},   // more killed than counted
        {0, 0, 10, ""},                    // a battle without waves shows none
    };
    for (const auto& c : cases)
        EXPECT_EQ(HudReadout::WaveText(c.wave, c.waves, c.left), c.text) << c.wave << "/" << c.waves;
    EXPECT_EQ(HudReadout::CooldownText(true, 7), "7");
    EXPECT_EQ(HudReadout::CooldownText(true, 0), "");  // the last second has run out
    EXPECT_EQ(HudReadout::CooldownText(false, 7), ""); // ready: the button's symbol alone
}

TEST(HudReadout, TheWaveLabelFollowsEachOfTheBattlesNumbers)
{
    engine::World world;
    Gameplay* battle = world.CreateObject("Gameplay")->AddComponent<Gameplay>();
    battle->enabled(false); // its numbers are set here
    battle->numberWaveBattle = 3;
    battle->currWaveBattle = 0;
    battle->totalZombie = 30;
    engine::GameObject* hud = world.CreateObject("HUD");
    auto* label = world.CreateObject("WaveText", hud->transform())->AddComponent<engine::UILabel>();
    hud->AddComponent<HudReadout>()->waveLabel = label;
    world.Step(1.0 / 30.0);
    EXPECT_EQ(label->text(), "WAVE 1/3 - 30 LEFT");

    const struct
    {
        void (*change)(Gameplay&);
        const char* text;
    } steps[] = {
        {[](Gameplay&) {}, "WAVE 1/3 - 30 LEFT"},
        {[](Gameplay& b) { b.currentZombieDestroyed = 1; }, "WAVE 1/3 - 29 LEFT"},
        {[](Gameplay& b) { b.currWaveBattle = 1; }, "WAVE 2/3 - 29 LEFT"},
        {[](Gameplay& b) { b.totalZombie = 40; }, "WAVE 2/3 - 39 LEFT"},
        {[](Gameplay& b) { b.numberWaveBattle = 4; }, "WAVE 2/4 - 39 LEFT"},
        {[](Gameplay& b) { b.numberWaveBattle = 0; }, ""},
        {[](Gameplay& b) { b.numberWaveBattle = 4; }, "WAVE 2/4 - 39 LEFT"},
    };
    for (const auto& step : steps) {
        step.change(*battle);
        world.Step(1.0 / 30.0);
        EXPECT_EQ(label->text(), step.text);
    }
}

TEST(HudReadout, TheBattleScreenWritesItIntoItsLabels)
{
    engine::World world;
    auto source = engine::Template::Load("Prefab/UI/HUD/MainUI");
    ASSERT_TRUE(source);
    engine::GameObject* screen = engine::Instantiate(source);
    ASSERT_NE(screen, nullptr);
    const HudReadout* readout = screen->GetComponent<HudReadout>();
    ASSERT_NE(readout, nullptr);
    ASSERT_TRUE(readout->hpLabel);
    ASSERT_TRUE(readout->waveLabel);
    EXPECT_EQ(readout->hpLabel->gameObject()->name(), "HPText");
    EXPECT_EQ(readout->waveLabel->gameObject()->name(), "WaveText");
    ASSERT_EQ(readout->cooldownLabels.size(), 3u);
    const char* buttons[] = {"SpAbFireBtn", "SpAbIceBtn", "SpAbLightningBtn"};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(readout->cooldownLabels[i]);
        EXPECT_EQ(readout->cooldownLabels[i]->transform()->parent()->gameObject()->name(), buttons[i]);
    }
}

} // namespace
