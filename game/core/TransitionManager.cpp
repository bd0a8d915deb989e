#include "game/core/TransitionManager.h"

#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Time.h"
#include "engine/ui/UIWidget.h"
#include "game/core/CDebug.h"

SP_REGISTER_COMPONENT(TransitionManager, "TransitionManager",
                      engine::Field("SplashScreenOnLoad", &TransitionManager::SplashScreenOnLoad),
                      engine::Field("SplashScreenFadingTime", &TransitionManager::SplashScreenFadingTime),
                      engine::Field("NextScene", &TransitionManager::NextScene),
                      engine::Field("GameLogo", &TransitionManager::GameLogo),
                      engine::Field("fadingTexture", &TransitionManager::fadingTexture));

void TransitionManager::OnCreated()
{
    CDebug::Log("TransitionManager created");
    if (instance_ && instance_.Get() != this) {
        Destroy(this);
        return;
    }
    instance_ = engine::Ref<TransitionManager>(this);
    if (engine::World* world = this->world(); world && gameObject()->transform()->parent() == nullptr)
        world->KeepAcrossLoads(gameObject());
}

void TransitionManager::OnDestroyed()
{
    if (instance_.Get() == this)
        instance_ = engine::Ref<TransitionManager>();
}

bool TransitionManager::IsScreen34()
{
    const engine::DeviceSettings& device = engine::Device::Current();
    return device.screenHeight > 0 &&
           static_cast<float>(device.screenWidth) / static_cast<float>(device.screenHeight) < 1.5802469f;
}

void TransitionManager::OnFirstFrame()
{
    isScaleScreen34 = IsScreen34();
    // Without splash pictures the manager waits for the first scene change.
}

void TransitionManager::SetAlpha(float value)
{
    alpha = value;
    if (engine::GameObject* go = fadingTexture.Get()) {
        if (auto* widget = go->GetComponent<engine::UIWidget>())
            widget->alpha(value);
    }
}

void TransitionManager::DoAction(TransitionActionDelegate* action, bool fadeOutFirst)
{
    // A second action before the first has finished replaces it; the first gets no End.
    actionDelegate = action;
    LoadScene("", fadeOutFirst);
}

void TransitionManager::LoadScene(const std::string& sceneToLoad, bool fadeOutFirst)
{
    NextScene = sceneToLoad;
    if (fadeOutFirst) {
        fadeOutScene = true;
        return;
    }
    if (!sceneToLoad.empty()) {
        engine::Log::Error("TransitionManager loads scene {}", sceneToLoad);
        if (engine::SceneLoader* loader = engine::SceneLoader::Current())
            loader->LoadScene(std::string_view(sceneToLoad));
    }
    fadeInScene = true;
    if (actionDelegate) {
        actionDelegate->Begin();
        fadeInScene = false; // the action's end starts the fade-in
    }
}

void TransitionManager::FrameUpdate()
{
    const float rate = engine::Time::deltaTime() / (2.0f * SplashScreenFadingTime);
    if (fadeOutScene) {
        float next = alpha + rate;
        if (next >= 1.0f) {
            SetAlpha(1.0f);
            fadeOutScene = false;
            LoadScene(actionDelegate ? std::string() : NextScene, false);
        } else {
            SetAlpha(next);
        }
    } else if (actionDelegate) {
        if (actionDelegate->IsFinished()) {
            fadeInScene = true;
            TransitionActionDelegate* done = actionDelegate;
            actionDelegate = nullptr;
            done->End();
        }
    } else if (fadeInScene) {
        float next = alpha - rate;
        if (next <= 0.0f) {
            SetAlpha(0.0f);
            fadeInScene = false;
        } else {
            SetAlpha(next);
        }
    }
}
