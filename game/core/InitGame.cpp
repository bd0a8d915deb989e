/*
 * Decides at creation whether the game is booting or already running, and destroys the child
 * object that only the other case needs. In a boot, OnCreated settles the logo reference and hands
 * over to a routine that sees the splash load through.
 */
#include "game/core/InitGame.h"

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/KSystem.h"
#include "game/core/SceneID.h"

SP_REGISTER_COMPONENT(InitGame, "InitGame", engine::Field("logo", &InitGame::logo));

namespace {

engine::GameObject* Child(engine::GameObject& parent, std::string_view path)
{
    engine::Transform* t = parent.transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

} // namespace

void InitGame::OnCreated()
{
    engine::GameObject* camera = Child(*gameObject(), "Camera");
    engine::GameObject* fps = Child(*gameObject(), "MAPHUDFPS");
    // KSystem::OnCreated sets this static flag, so it tells whether the splash scene's central
    // object has already been created.
    if (!KSystem::after_initscene) {
        if (camera) {
            camera->SetActive(true);
            // If the child is missing, logo keeps the reference filled from the scene field.
            if (engine::GameObject* image = Child(*camera, "Canvas/logo"))
                logo = image;
        }
        StartRoutine(LoadSplashScene());
        if (fps)
            Destroy(fps);
    } else {
        if (fps)
            fps->SetActive(true);
        if (camera)
            Destroy(camera);
    }
}

engine::Routine InitGame::LoadSplashScene()
{
    co_await engine::NextFrame();
    engine::SceneLoader* scenes = engine::SceneLoader::Current();
    const std::shared_ptr<engine::SceneLoadOperation> operation =
        scenes ? scenes->LoadSceneAsync(static_cast<int>(SceneID::Splash)) : nullptr;
    // Without a loader or an operation the routine ends here, with no retry.
    if (!operation)
        co_return;
    // The 0.9 branch below runs only while activation is held, so the hold must precede the loop.
    operation->allowSceneActivation(false);
    for (;;) {
        if (operation->isDone()) {
            operation->allowSceneActivation(true);
            co_return;
        }
        // After the release the second test fails, so a later pass at 0.95 just waits for isDone.
        if (operation->progress() >= 0.9f && !operation->allowSceneActivation()) {
            if (engine::GameObject* image = logo.Get())
                image->SetActive(true);
            operation->allowSceneActivation(true);
        }
        co_await engine::WaitSeconds(0.5);
    }
}
