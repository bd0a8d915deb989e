// Opens the progress screens by the names the world map and the other screens use: the quest
// screen on a tab, the achievement screen, the daily login bonus, the event login reward and the
// map's recommendation box.
#include <string>

#include "game/map/MapScreens.h"
#include "game/quests/progress/KRecommend.h"
#include "game/quests/DailyBonusGui.h"
#include "game/quests/DialogLoginReward.h"
#include "game/quests/GuiAchievementEvent.h"
#include "game/quests/GuiQuestEvent.h"
#include "game/ui/GuiManager.h"

namespace {

template <typename Controller> bool OpenController(Controller* controller)
{
    GuiManager* gui = GuiManager::Existing();
    return gui && controller && gui->ShowController(controller, {});
}

} // namespace

bool MapScreens::OpenProgressScreen(const std::string& screen, int32_t argument)
{
    if (screen == "Quest") {
        if (GuiQuestEvent* quest = GuiQuestEvent::Get())
            quest->ShowQuest(argument);
    } else if (screen == "Achievement") {
        OpenController(GuiAchievementEventController::Get());
    } else if (screen == "DailyBonus") {
        OpenController(DailyBonusGuiController::Get());
    } else if (screen == "EventLoginReward") {
        OpenController(DialogLoginRewardController::Get());
    } else if (screen == "Recommend") {
        KRecommend::ShowForMap();
    } else {
        return false;
    }
    return true;
}
