/*
 * Registers the daily-task component by name and carries out a task's step to the casino, hiding
 * the quest screen before it asks the map's hook for the new one.
 */
#include "game/progress/DailyQuestManager.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/map/MapNeighbours.h"
#include "game/ui/GuiManager.h"

SP_REGISTER_COMPONENT(DailyQuestManager, "DailyQuestManager");

void DailyQuestManager::Open_Casino()
{
    // Asking first whether the screen was built avoids fetching one that was never shown; with no
    // GuiManager there is nothing to hide, and the casino is still requested.
    if (GuiManager* gui = GuiManager::Existing(); gui && gui->IsLazyScreenBuilt(LazyScreen::guiQuest))
        if (engine::Component* quest = gui->GetLazyScreen(LazyScreen::guiQuest))
            quest->gameObject()->SetActive(false);
    // The hook may be unset, in which case the call ends with the quest screen hidden and no other
    // opened.
    if (const auto& open = MapNeighbours::instance().openScreen)
        open("Casino", 0);
}
