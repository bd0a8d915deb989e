#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// An action run behind the fade: Begin once the screen is covered, IsFinished asked once per
// frame after that, End once it answers true (then the screen fades back in).
class TransitionActionDelegate
{
public:
    virtual ~TransitionActionDelegate() = default;
    virtual void Begin() = 0;
    virtual bool IsFinished() = 0;
    virtual void End() = 0;
};

// The persistent full-screen fade through which every scene change is seen. It exists once and
// keeps its object across scene loads. The fade's alpha is 0 (clear) to 1 (covering) and
// moves by frame time / (2 x SplashScreenFadingTime) per frame. The splash-picture and story
// presentation come with the start-up sequence work.
class TransitionManager : public engine::Component
{
public:
    static TransitionManager* Instance() { return instance_.Get(); }

    void OnCreated() override;
    void OnDestroyed() override;
    void OnFirstFrame() override;
    void FrameUpdate() override;

    void DoAction(TransitionActionDelegate* action, bool fadeOutFirst);
    void LoadScene(const std::string& sceneToLoad, bool fadeOutFirst);
    static bool IsScreen34();

    // Settings (scene).
    bool SplashScreenOnLoad = true;
    float SplashScreenFadingTime = 1.5f;
    std::string NextScene;
    engine::Ref<engine::GameObject> GameLogo;
    // The full-screen fade sprite; its sprite name is set by the loading manager.
    engine::Ref<engine::GameObject> fadingTexture;
    std::string fadingSpriteName = "00Splash";
    bool isScaleScreen34 = false;

    // Run-time state.
    float alpha = 0.0f;
    bool fadeOutScene = false;
    bool fadeInScene = false;
    TransitionActionDelegate* actionDelegate = nullptr;

private:
    void SetAlpha(float value);

    static inline engine::Ref<TransitionManager> instance_;
};
