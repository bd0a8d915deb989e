// The shipped player: the battle's player template wears its armour, reads the touches and
// carries a revive dialog whose template binds every part the dialog drives; the ability table
// gives the player hit points, so a battle's first hit does not kill.

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigSkillSpAb.h"
#include "game/player/ArmorController.h"
#include "game/player/GunController.h"
#include "game/player/InputManager.h"
#include "game/player/PlayerController.h"
#include "game/player/ReviveUI.h"
#include "game/player/ReviveUIController.h"
#include "game/player/TargetPanel.h"
#include "tests/game/core/KSystemTestWorld.h"

#include <cmath>

namespace {

class PlayerContentTest : public ::testing::Test
{
protected:
    PlayerContentTest() { ConfigManager::instance().UnloadAllSlots(); }
    ~PlayerContentTest() override { ConfigManager::instance().UnloadAllSlots(); }

    engine::World world;
};

TEST_F(PlayerContentTest, ThePlayerTemplateWearsArmourReadsTouchesAndCarriesTheReviveDialog)
{
    for (const char* path : {"Prefab/Player/Player", "Prefab/Player/PlayerAR"}) {
        SCOPED_TRACE(path);
        auto source = engine::Template::Load(path);
        ASSERT_TRUE(source);
        engine::GameObject* player = engine::Instantiate(source);
        ASSERT_NE(player, nullptr);
        PlayerController* controller = player->GetComponent<PlayerController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->armor.Get(), player->GetComponent<ArmorController>());
        InputManager* input = player->GetComponent<InputManager>();
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->player.Get(), player);
        ReviveUIController* revive = player->GetComponentInChildren<ReviveUIController>(true);
        ASSERT_NE(revive, nullptr);
        EXPECT_TRUE(revive->autoDestroyOnLoad);
        EXPECT_EQ(revive->PrefabPath + revive->PrefabName, "Prefab/UI/ReviveUI");
    }
}

TEST_F(PlayerContentTest, TheReviveDialogBindsItsPartsAndButtons)
{
    auto source = engine::Template::Load("Prefab/UI/ReviveUI");
    ASSERT_TRUE(source);
    engine::GameObject* screen = engine::Instantiate(source);
    ASSERT_NE(screen, nullptr);
    ReviveUI* dialog = screen->GetComponent<ReviveUI>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->priceSP && dialog->timeBack && dialog->lbRemaining);
    EXPECT_TRUE(dialog->goBtnOk && dialog->goBtnCancel && dialog->goBtnVideo);
    EXPECT_TRUE(dialog->aid && dialog->grenade && dialog->grenadeIcon && dialog->grenadeLb);
    EXPECT_FLOAT_EQ(dialog->timeAlive, 10.0f);
    EXPECT_FLOAT_EQ(dialog->maxWid, 649.0f);
    for (const char* handler : {"OkClick", "CancleClick", "VideoClick"})
        EXPECT_TRUE(dialog->AnswersMessage(handler)) << handler;
}

TEST_F(PlayerContentTest, TheAbilityTableGivesThePlayerHitPoints)
{
    const ConfigSkillSpAb* table = ConfigManager::instance().configSkillSpAb();
    ASSERT_NE(table, nullptr);
    int32_t hp = 0;
    for (const SkillSpAbConfig& row : table->Records())
        hp += row.HP;
    EXPECT_GT(hp, 0);
}

// The crossbow's aim line lays its arc in its own x-y plane, x the distance flown: on the shipped
// player that x runs along the heading the player looks, level whatever its pitch, so an arrow
// flies where the player looks and rises as far as it looks up.
TEST(PlayerAimLine, TheCrossbowsArcRunsAheadOfThePlayerAtItsPitch)
{
    ConfigManager::instance().UnloadAllSlots();
    KSystemTestWorld t;
    auto source = engine::Template::Load("Prefab/Player/Player");
    ASSERT_TRUE(source);
    engine::GameObject* player = engine::Instantiate(source);
    ASSERT_NE(player, nullptr);
    PlayerController* controller = player->GetComponent<PlayerController>();
    GunController* gun = player->GetComponentInChildren<GunController>(true);
    ASSERT_TRUE(controller && gun);
    engine::GameObject* aim = gun->directionLineForCrossbow.Get();
    ASSERT_NE(aim, nullptr);
    DirectionLine* line = aim->GetComponent<DirectionLine>();
    ASSERT_NE(line, nullptr);
    t.system->player = controller;
    const float velocity = DirectionLine::velocity, ratio = DirectionLine::speedRatio;
    DirectionLine::velocity = 40.0f;
    DirectionLine::speedRatio = 1.0f;
    constexpr float kRadian = 0.017453292f;
    struct Case
    {
        float up, yaw;      // degrees the player looks up, and its heading
        float headingX, headingZ;
    };
    for (const Case c : {Case{0.0f, 90.0f, 1.0f, 0.0f}, Case{10.0f, 90.0f, 1.0f, 0.0f}, Case{20.0f, 0.0f, 0.0f, 1.0f},
                         Case{-5.0f, 180.0f, 0.0f, -1.0f}}) {
        player->transform()->rotation(engine::Quaternion::Euler(-c.up, c.yaw, 0.0f));
        line->FrameUpdate();
        // The arc for this pitch, a point every tenth of a second: one second out.
        line->ComputePoints(c.up * kRadian, 0.1f, false, 9.81f);
        ASSERT_GT(line->points.size(), 10u);
        const engine::Vector3 start = aim->transform()->TransformPoint(line->points.front());
        const engine::Vector3 flown = aim->transform()->TransformPoint(line->points[10]) - start;
        const float across = 40.0f * std::cos(c.up * kRadian);
        EXPECT_NEAR(flown.x, across * c.headingX, 0.1f) << c.up << " " << c.yaw;
        EXPECT_NEAR(flown.z, across * c.headingZ, 0.1f) << c.up << " " << c.yaw;
        EXPECT_NEAR(flown.y, 40.0f * std::sin(c.up * kRadian) - 0.5f * 9.81f, 0.1f) << c.up << " " << c.yaw;
    }
    DirectionLine::velocity = velocity;
    DirectionLine::speedRatio = ratio;
    t.system->player = {};
    ConfigManager::instance().UnloadAllSlots();
}

} // namespace
