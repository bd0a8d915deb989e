#include "game/tutorial/KTutorialManager.h"

#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigTutorial.h"

bool KTutorialManager::IsActiveTutorialSniper()
{
    const KSystem* system = KSystem::instance();
    if (!system || !system->IsFirstTutorialDone() || isActiveTutorial3)
        return false;
    const ConfigTutorial* sniper = ConfigManager::instance().configTutorialSniper();
    const int endStep = sniper ? sniper->GetEndTuto() : 1;
    return system->userData.tutorialStep3 < endStep && system->isNetworkAvailable();
}
