/*
 * Reports the scene's listed planes to the running battle one at a time, using a frame timer and
 * an index into the list.
 */
#include "game/battle/ARPlaneDetection.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/battle/Gameplay.h"
#include "game/core/KSystem.h"
#include "game/battle/cutscene/CutSceneManager.h"

SP_REGISTER_COMPONENT(ARPlaneDetection, "ARPlaneDetection", engine::Field("planes", &ARPlaneDetection::planes),
                      engine::Field("detectSeconds", &ARPlaneDetection::detectSeconds));

void ARPlaneDetection::FrameUpdate()
{
    if (reported >= static_cast<int>(planes.size()))
        return;
    KSystem* system = KSystem::instance();
    if (!system || !system->isGameStarted || system->missiontype != MissionType::AR)
        return;
    if (CutSceneManager::isPlayingCutScene)
        return;
    // Time adds up only after the checks above pass, so a cutscene pauses the wait without
    // resetting it.
    searching += engine::Time::deltaTime();
    if (searching < detectSeconds)
        return;
    searching = 0.0f;
    // The index moves on before the checks, so an empty entry still uses its turn.
    engine::GameObject* plane = planes[static_cast<size_t>(reported++)].Get();
    if (Gameplay* battle = Gameplay::Find(); battle && plane)
        battle->AddARPlane(plane);
}
