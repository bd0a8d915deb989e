/*
 * Flips the automatic player between fully on and fully off when isUseCheat allows it, and makes
 * it act at once when on.
 */
#include "game/tutorial/FastPlay.h"

#include "game/core/KSystem.h"
#include "game/tutorial/AutoPlay.h"

void FastPlay::AutoPlayClick()
{
    KSystem* system = KSystem::instance();
    if (!system || !system->isUseCheat)
        return;
    AutoPlay* bot = system->autoPlay();
    bot->isAutoProcessMission = !bot->isAutoProcessMission;
    bot->isAutoPlayBattle = bot->isAutoProcessMission;
    if (bot->isAutoProcessMission)
        bot->CheckNewAction();
}
