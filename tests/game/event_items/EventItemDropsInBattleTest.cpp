// A battle started from the real map while an item-collection event runs: every killed zombie
// rolls the event's drop, and the items reach the event screen's count.
#include <gtest/gtest.h>

#include "EventItemsFixture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "game/battle/Gameplay.h"
#include "game/core/LoadingManager.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/enemies/preview/UiZombie3D.h"
#include "game/enemies/preview/UiZombie3DController.h"
#include "game/event_items/EventController.h"
#include "game/event_items/EventIconOnMapController.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMission.h"
#include "game/map/ControlPointMap2D.h"
#include "game/map/MapNeighbours.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/battle/cutscene/CutSceneUIEvent.h"
#include "game/tutorial/AutoPlay.h"
#include "tests/game/map/MapBoot.h"

namespace {

// Battle fixture on top of the map boot. Play moves the game on frame by frame and clears the
// screens that would hold the battle up, and DeadZombies reads the result from the zombie pool.
class ItemDropsInBattle : public MapBoot
{
protected:
    // An empty callback stands in for the equipment screen while the test runs. The MapNeighbours
    // instance is shared, so TearDown takes the callback out again.
    void SetUp() override { MapNeighbours::instance().battleEquipShowMe = [] {}; }
    void TearDown() override { MapNeighbours::instance().battleEquipShowMe = nullptr; }

    // Before each step it looks for three things that wait for a player: the zombie preview, the
    // touch prompt of the loading screen and a cutscene. They are looked up anew each frame
    // because they can come and go during the battle.
    void Play(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            UiZombie3DController* preview = UiZombie3DController::Current();
            if (UiZombie3D* screen = preview ? preview->uiZombie3D.Get() : nullptr;
                screen && screen->gameObject()->activeInHierarchy())
                screen->OnBtnOKClick();
            // IsInstanceValid is asked first, so instance() is reached only when a loading manager
            // exists. If the tap does not hit the prompt, the handler is called directly.
            if (LoadingManager* loading = LoadingManager::IsInstanceValid() ? LoadingManager::instance() : nullptr)
                if (engine::GameObject* touch = loading->touchToPlay.Get(); touch && touch->activeInHierarchy())
                    if (!engine::UICamera::Tap(touch))
                        loading->OnTouchToPlay();
            if (CutSceneManager::isPlayingCutScene)
                if (CutSceneUIEvent* cut = engine::FindObjectOfType<CutSceneUIEvent>(false))
                    cut->SkipCutScene();
            Step();
        }
    }

    int DeadZombies() const
    {
        // Counts the spawned zombies flagged dead, skipping empty references. Without a pool the
        // count is 0.
        int dead = 0;
        if (ZombiePoolManager* pool = ZombiePoolManager::Current())
            for (const engine::Ref<ZombieBase>& ref : pool->zombiesSpawned)
                if (ZombieBase* z = ref.Get(); z && z->isDeadAlready)
                    ++dead;
        return dead;
    }
};

TEST_F(ItemDropsInBattle, EveryKillOfTheBattleDropsTheItemAtACertainRate)
{
    ASSERT_NO_FATAL_FAILURE(BootToMap());
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(EventIconOnMapController::eventIconOnMapController.Get(), nullptr);
    // The event has to be active before the mission starts, since the last check expects one item
    // from each kill.
    EventIconOnMapController::eventIconOnMapController.Get()->SetData(ItemEventDefinition(2, 3, "100"));
    ASSERT_NE(EventController::Existing(), nullptr);
    ASSERT_TRUE(EventController::Existing()->isActive());

    // The map's first mission, started from its point and the mission panel.
    const int32_t key = system->userData.dicMission().begin()->first;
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

    // The automatic player fights; every kill counts one item.
    system->autoPlay()->isAutoPlayBattle = true;
    // Stops at three dead or after 3000 frames. One frame can kill several zombies, so the item
    // count is compared with the number really dead, not with 3.
    for (int i = 0; i < 3000 && DeadZombies() < 3; ++i)
        Play();
    const int dead = DeadZombies();
    ASSERT_GE(dead, 3);
    EXPECT_EQ(system->userData.eventItems["pumpkin"], dead);
}

} // namespace
