// The player's hit mark on the HUD's player-hit widget. Kept apart from the player's hit rules:
// the widget's header has its own list of attack kinds.
#include "game/battle/ShotPopup.h"
#include "game/player/PlayerNeighbours.h"
#include "game/ui/GuiManager.h"

namespace {

[[maybe_unused]] const bool installed = [] {
    playerNeighbours().createBehitEffect = [](int32_t side, int32_t attack) {
        GuiManager* gui = GuiManager::Existing();
        PlayerBehitController* controller = gui ? gui->playerBehitController.Get() : nullptr;
        if (PlayerBehit* mark = controller ? controller->playerBehit.Get() : nullptr)
            mark->CreateBehitEffect(static_cast<ePlayerBehit>(side), static_cast<AnimAttackType>(attack));
    };
    return true;
}();

} // namespace
