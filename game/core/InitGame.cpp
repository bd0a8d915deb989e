#include "game/core/InitGame.h"

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Time.h"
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
    if (!KSystem::after_initscene) {
        if (camera) {
            camera->SetActive(true);
            if (engine::GameObject* image = Child(*camera, "Canvas/logo"))
                logo = image;
        }
        loadingSplash_ = true;
        if (fps)
            Destroy(fps);
    } else {
        if (fps)
            fps->SetActive(true);
        if (camera)
            Destroy(camera);
    }
}

void InitGame::FrameUpdate()
{
    if (!loadingSplash_)
        return;
    if (!waitedFrame_) {
        waitedFrame_ = true;
        return;
    }
    if (!operation_) {
        engine::SceneLoader* scenes = engine::SceneLoader::Current();
        operation_ = scenes ? scenes->LoadSceneAsync(static_cast<int>(SceneID::Splash)) : nullptr;
        if (!operation_) {
            loadingSplash_ = false;
            return;
        }
        operation_->allowSceneActivation(false);
        nextCheck_ = engine::Time::time();
    }
    if (engine::Time::time() < nextCheck_)
        return;
    nextCheck_ = engine::Time::time() + 0.5f;
    if (operation_->isDone()) {
        operation_->allowSceneActivation(true);
        loadingSplash_ = false;
    } else if (operation_->progress() >= 0.9f && !operation_->allowSceneActivation()) {
        if (engine::GameObject* image = logo.Get())
            image->SetActive(true);
        operation_->allowSceneActivation(true);
    }
}
