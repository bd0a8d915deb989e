// A battle started from the real map while an item-collection event runs: every killed zombie
// rolls the event's drop, and the items reach the event screen's count.
#include <gtest/gtest.h>

#include "EventItemsFixture.h"
#include "game/battle/Gameplay.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/events/items/EventController.h"
#include "game/events/items/EventIconOnMapController.h"
#include "game/map/ControlMap2D.h"
#include "game/tutorial/AutoPlay.h"
#include "tests/game/map/MapBattle.h"

namespace {

class ItemDropsInBattle : public MapBattle
{
protected:
    int DeadZombies() const
    {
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
    EventIconOnMapController::eventIconOnMapController.Get()->SetData(ItemEventDefinition(2, 3, "100"));
    ASSERT_NE(EventController::Existing(), nullptr);
    ASSERT_TRUE(EventController::Existing()->isActive());

    // The map's first mission, started from its point and the mission panel.
    ASSERT_NO_FATAL_FAILURE(StartFirstMission());
    ASSERT_NO_FATAL_FAILURE(LoadSelectedBattle());

    // The automatic player fights; every kill counts one item.
    system->autoPlay()->isAutoPlayBattle = true;
    for (int i = 0; i < 3000 && DeadZombies() < 3; ++i)
        Play();
    const int dead = DeadZombies();
    ASSERT_GE(dead, 3);
    EXPECT_EQ(system->userData.eventItems["pumpkin"], dead);
}

} // namespace
