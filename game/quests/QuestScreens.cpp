// Opens the progress screens by the names the world map and the other screens use: the quest
// screen on a tab, the achievement screen, the daily login bonus, the event login reward and the
// map's recommendation box; and fills the tutorial's question of them.
#include <string>

#include "game/core/HookFill.h"
#include "game/map/MapScreens.h"
#include "game/progress/KRecommend.h"
#include "game/quests/DailyBonusGui.h"
#include "game/quests/DialogLoginReward.h"
#include "game/quests/GuiAchievementEvent.h"
#include "game/quests/GuiQuestEvent.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"

namespace {

template <typename Controller> bool OpenController(Controller* controller)
{
    GuiManager* gui = GuiManager::Existing();
    return gui && controller && gui->ShowController(controller, {});
}

[[maybe_unused]] const bool linked = [] {
    // The end of the first tutorial forgets the server date, so the restart asks for it again.
    KTutorialManager::Hooks& tutorial = KTutorialManager::hooks();
    hooks::FillEmpty(tutorial.resetDailyBonus, [] {
        if (DailyBonusGuiController* controller = DailyBonusGuiController::Get())
            controller->Reset({});
    });
    return true;
}();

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
