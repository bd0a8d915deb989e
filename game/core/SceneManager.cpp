/*
 * Thin wrappers over the scene loader and the loading screen; a request does nothing when the
 * loader or the loading manager is absent.
 */
#include "game/core/SceneManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/LoadingManager.h"

SP_REGISTER_COMPONENT(SceneManager, "SceneManager", engine::Field("uiLoading", &SceneManager::uiLoading));

void SceneManager::OnFirstFrame()
{
    if (engine::GameObject* loading = uiLoading.Get())
        loading->SetActive(false);
}

void SceneManager::LoadScene(SceneID scene)
{
    // The enum value is the build index itself, so SceneID::Hospital loads scene 2.
    if (engine::SceneLoader* scenes = engine::SceneLoader::Current())
        scenes->LoadScene(static_cast<int>(scene));
}

void SceneManager::LoadSceneWithLoading(SceneID scene)
{
    if (LoadingManager* loading = LoadingManager::instance())
        loading->LoadToScene(scene, "");
}

int SceneManager::GetCurrentScene() const
{
    engine::SceneLoader* scenes = engine::SceneLoader::Current();
    engine::Scene* active = scenes ? scenes->GetActiveScene() : nullptr;
    // Build indices in SceneID start at 0, so -1 cannot be mistaken for a scene.
    return active ? active->buildIndex() : -1;
}
