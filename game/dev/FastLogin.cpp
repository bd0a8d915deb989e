/*
 * Jumps from start-up into a battle by hiding the splash menu, selecting normal mission 1 and
 * loading the scene named by a FastLogin object, or Hospital when there is none.
 */
#include "game/dev/FastLogin.h"

#include "DeveloperBuild.h"

#if SP_DEVELOPER_TOOLS

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingManager.h"

SP_REGISTER_COMPONENT(FastLogin, "FastLogin", engine::Field("sceneID", &FastLogin::sceneID));

SceneID FastLogin::BattleScene() const
{
    // The default also catches Map and Splash, so a call without asking Requested first still
    // yields a battle scene.
    switch (sceneID) {
    case SceneID::Hospital:
    case SceneID::Bridge:
    case SceneID::Subway_Station:
    case SceneID::City_Corner:
    case SceneID::Slum:
    case SceneID::ChinaTown:
    case SceneID::ChinaTownView_2:
    case SceneID::Biolab:
        return sceneID;
    default:
        return SceneID::Hospital;
    }
}

void FastLogin::Enter(KSystem& system)
{
    if (engine::GameObject* splash = system.goSuperMenu.Get())
        splash->SetActive(false);
    // Set before the load, so the selection is in place when the scene starts.
    system.missiontype = MissionType::Normal;
    system.curMissionSelect = 1;
    const FastLogin* login = engine::FindObjectOfType<FastLogin>(true);
    const SceneID scene = login ? login->BattleScene() : SceneID::Hospital;
    engine::Log::Info("fast login: {}", SceneIDName(scene));
    if (LoadingManager* loading = LoadingManager::instance())
        loading->LoadToScene(scene, "");
}

#endif
