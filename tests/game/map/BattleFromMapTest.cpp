// A battle started from the real world map: the pause screen's abandon gives the clips back to
// the reserve, once.
#include "MapBoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/Gameplay.h"
#include "game/battle/PauseGameUI.h"
#include "game/hud/MainUIController.h"
#include "game/map/MapNeighbours.h"
#include "game/player/GunController.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"

class BattleFromMapTest : public MapBoot
{
protected:
    // The equip screen belongs to the shop; the test stands in for it.
    void SetUp() override
    {
        MapNeighbours::instance().battleEquipShowMe = [] {};
    }
    void TearDown() override { MapNeighbours::instance().battleEquipShowMe = nullptr; }

    // The first mission of the map, loaded into its battle.
    void EnterBattle()
    {
        BootToMap();
        ASSERT_FALSE(system->userData.dicMission().empty());
        system->curMissionSelect = system->userData.dicMission().begin()->first;
        system->SwitchState(GameState::GAME_STATE_LOADING_SENCE);
        ASSERT_TRUE(StepUntil([&] { return system->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE; }, 1500));
        ASSERT_NE(Gameplay::Find(), nullptr);
        player = system->player.Get();
        ASSERT_NE(player, nullptr);
    }

    PlayerController* player = nullptr;
};

TEST_F(BattleFromMapTest, AbandoningFromThePauseScreenGivesTheClipsBackOnce)
{
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    GunController* gun = player->gun.Get();
    ASSERT_NE(gun, nullptr);
    gun->curBullet(7);
    const int32_t reserve = system->GetCurBulletGun(gun->gunID);

    // The HUD's pause button opens the pause screen; its exit asks, and yes abandons the battle.
    MainUIEvent* hud = MainUIController::RunningHud();
    ASSERT_NE(hud, nullptr);
    hud->IGMBtnOnClick();
    Step();
    PauseGameUI* pause = engine::FindObjectOfType<PauseGameUI>(true);
    ASSERT_NE(pause, nullptr);
    pause->OnExitClick();
    KMessageBox* box = KMessageBox::instance();
    ASSERT_EQ(box->shownType, KMessageType::Question);
    box->YesAction();
    EXPECT_EQ(system->GetCurBulletGun(gun->gunID), reserve + 7);
    EXPECT_EQ(gun->curBullet(), 0);
    EXPECT_TRUE(gun->isEndBattle);
    EXPECT_EQ(system->gameNextState, GameState::GAME_STATE_LOADING_MAP);
    // A second return (the results of a battle that ended) hands out nothing more.
    gun->ReAddBullet();
    EXPECT_EQ(system->GetCurBulletGun(gun->gunID), reserve + 7);
}
