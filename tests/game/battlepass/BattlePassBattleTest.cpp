// Tokens from a real battle: a mission started from the map with the battle pass running, fought
// to its results by the automatic player; the tokens the results grant climb the board when the
// player leaves for the map, and the screen opens on the new tier.
#include <gtest/gtest.h>

#include "engine/ui/UICamera.h"
#include "game/battle/Gameplay.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/battle/cutscene/CutSceneUIEvent.h"
#include "game/enemies/preview/UiZombie3D.h"
#include "game/enemies/preview/UiZombie3DController.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMission.h"
#include "game/map/ControlPointMap2D.h"
#include "game/map/MapNeighbours.h"
#include "game/results/ControlResult.h"
#include "game/tutorial/AutoPlay.h"
#include "tests/game/battlepass/BattlePassMap.h"

namespace {

class BattlePassBattleTest : public BattlePassMap
{
protected:
    void BeforeBoot() override
    {
        MapNeighbours::instance().battleEquipShowMe = [] {};
    }
    void TearDown() override
    {
        MapNeighbours::instance().battleEquipShowMe = nullptr;
        BattlePassMap::TearDown();
    }
    // One battle frame as the player plays it: previews closed, the touch to play touched, cut
    // scenes skipped.
    template <typename F> bool PlayUntil(F condition, int limit)
    {
        for (int i = 0; i < limit && !condition(); ++i) {
            UiZombie3DController* preview = UiZombie3DController::Current();
            if (UiZombie3D* screen = preview ? preview->uiZombie3D.Get() : nullptr;
                screen && screen->gameObject()->activeInHierarchy())
                screen->OnBtnOKClick();
            if (LoadingManager* loading = LoadingManager::IsInstanceValid() ? LoadingManager::instance() : nullptr)
                if (engine::GameObject* touch = loading->touchToPlay.Get(); touch && touch->activeInHierarchy())
                    if (!engine::UICamera::Tap(touch))
                        loading->OnTouchToPlay();
            if (CutSceneManager::isPlayingCutScene)
                if (CutSceneUIEvent* cut = engine::FindObjectOfType<CutSceneUIEvent>(false))
                    cut->SkipCutScene();
            Step();
        }
        return condition();
    }
};

} // namespace

TEST_F(BattlePassBattleTest, TheTokensABattleBringsClimbTheTiersOnTheWayBackToTheMap)
{
    ClearPopups();
    UserData& u = system->userData;
    u.lazyEventTokens = 0;
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    ASSERT_FALSE(u.dicMission().empty());
    const int32_t key = u.dicMission().begin()->first;
    ControlPointMap2D* point = nullptr;
    for (const engine::Ref<engine::GameObject>& go : map->listGoIconMission)
        if (auto* p = go ? go->GetComponent<ControlPointMap2D>() : nullptr; p && p->idMark == key)
            point = p;
    ASSERT_NE(point, nullptr);
    ASSERT_TRUE(engine::UICamera::Tap(point->gameObject()));
    ControlMission* panel = map->controlMission();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(engine::UICamera::Tap(panel->btnStart->gameObject()));
    system->SwitchState(GameState::GAME_STATE_LOADING_SENCE);
    ASSERT_TRUE(StepUntil([&] { return system->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE; }, 1500));
    Gameplay* battle = Gameplay::Find();
    ASSERT_NE(battle, nullptr);
    // The event tokens the battle's drops gather (a boss's drop adds its row to the battle's
    // rewards the same way): 400 tokens.
    ConfigLuckyMissionGiftRecord tokens;
    tokens.typeGift = eTypeLuckyGift::Event;
    tokens.number = 400;
    battle->totalReward.push_back(tokens);

    system->autoPlay()->isAutoPlayBattle = true;
    ControlResult* results = nullptr;
    ASSERT_TRUE(PlayUntil(
        [&] {
            results = engine::FindObjectOfType<ControlResult>(false);
            return results && results->rewardsGranted;
        },
        9000));
    // The results grant the tokens; the board is climbed as the player leaves for the map.
    EXPECT_GE(u.lazyEventTokens, 400);
    system->autoPlay()->isAutoPlayBattle = false;
    // The player leaves with the results' quit button.
    ASSERT_TRUE(PlayUntil([&] { return results->goBtnQuit && results->goBtnQuit->activeInHierarchy(); }, 1500));
    if (!engine::UICamera::Tap(results->goBtnQuit.Get()))
        results->Close();
    ASSERT_TRUE(PlayUntil([&] { return system->gameCurState() == GameState::GAME_STATE_MAP; }, 3000));
    // The shipped board: tier 1 costs nothing, tier 2 100 tokens and tier 3 250.
    EXPECT_EQ(u.battlePassTier, 3);
    EXPECT_EQ(u.lazyEventTokens, 50);
    ASSERT_TRUE(StepUntil([&] { return !LoadingManager::instance()->currentLoading; }, 900));
    Step(12);
    BattlePassEvent* screen = OpenFromMap();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->lbTier->text(), "TIER 3");
}
