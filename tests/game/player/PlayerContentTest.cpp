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
#include "game/player/InputManager.h"
#include "game/player/PlayerController.h"
#include "game/player/ReviveUI.h"
#include "game/player/ReviveUIController.h"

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

} // namespace
