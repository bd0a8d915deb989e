#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/core/ScreenPicture.h"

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

// Drawn every GUI pass while the game is paused, in place of the pause picture.
using PauseMenuDelegate = std::function<void()>;

// The persistent full-screen fade through which every scene change is seen. It exists once and
// keeps its object across scene loads. The fade's alpha (the fade sprite's colour alpha) is 0
// (clear) to 1 (covering) and moves by frame time / (2 x SplashScreenFadingTime) per frame.
//
// Besides scene changes it presents splash pictures (each fades in, waits, and fades out to half
// cover), then optionally a click-through story, and then loads NextScene; and with
// DetectPauseRequest it pauses the game on the back or menu key and on application pause.
class TransitionManager : public engine::Component
{
public:
    static constexpr const char* STR_BackgroundTexture = "Background texture";
    static constexpr const char* STR_LogoTexture = "Logo texture";
    // Screen-space placements (x, y as fractions of the screen, z the drawing order) and scales.
    static constexpr engine::Vector3 pausePosition{0.5f, 0.5f, 11.0f};
    static constexpr engine::Vector3 backgroundPosition{0.5f, 0.5f, -10.0f};
    static constexpr engine::Vector3 zeroPosition{0.5f, 0.5f, 0.0f};
    static constexpr engine::Vector3 ratioIndependentScale{1.0f, 1.0f, 1.0f}; // stretched over the screen
    static constexpr engine::Vector3 noScalingScale{0.0f, 0.0f, 1.0f};        // the pixel rectangle only
    // Screens narrower than this width / height are treated as 3:4 screens.
    static constexpr float kScreen34Aspect = 1.5802469f;

    static TransitionManager* Instance() { return instance_.Get(); }

    void OnCreated() override;
    void OnDestroyed() override;
    void OnFirstFrame() override;
    void FrameUpdate() override;
    void OnGuiDraw() override;
    void OnAppPause(bool paused) override;

    void DoAction(TransitionActionDelegate* action, bool fadeOutFirst);
    void LoadScene(const std::string& sceneToLoad, bool fadeOutFirst);
    // The story pages, then the scene; nothing without pages.
    void ShowStory(const std::string& ThenLoadThisScene);
    // Starts the splash pictures; nothing without pictures.
    void DoSplashScreens();
    void SetCurrentSplashScreenTextures();
    void SetCurrentStoryTextures();
    // Half-darkens the screen, stops the game clock and shows the pause picture (unless a pause
    // menu draws itself).
    void SetGamePaused();
    static bool IsScreen34();

    // The fade sprite's picture (the loading manager switches between the splash and the tip
    // background).
    void SetFadingSprite(std::string_view spriteName);
    float alpha() const;

    // --- Settings (scene).
    bool SplashScreenOnLoad = true;
    bool ClearSlpashOnEnd = true;
    bool StoryAfterSplash = true;
    bool DetectPauseRequest = false;
    bool TimedStory = false; // story pages advance by time like splash pictures
    engine::Vector2 TexturesNativeResolution{800.0f, 600.0f};
    bool ScaleContentTextures = true;
    float SplashScreenFadingTime = 1.5f;
    float SplashScreenWaitingTime = 3.0f;
    bool CanSkipSplashWaiting = true;
    std::string NextScene;
    engine::Color BackgroundColour = engine::Color::black();
    Picture WhiteTexture;
    Picture PauseTexture;
    std::vector<Picture> CustomSplashScreenBackgrounds;
    std::vector<Picture> SplashScreenContents;
    std::vector<Picture> ClickThroughStory;
    engine::Ref<engine::GameObject> GameLogo;
    PauseMenuDelegate PauseMenu;
    // The full-screen fade sprite (an object with a UISprite).
    engine::Ref<engine::GameObject> fadingTexture;
    std::string fadingSpriteName = "00Splash";
    bool isScaleScreen34 = false;

    // --- Run-time state.
    bool gamePaused = false;
    float waitCounter = 0.0f;
    int ssIndex = 0;
    bool presentingSS = false;
    bool showingStory = false;
    bool fadingIn = false;
    bool fadingOut = false;
    bool waiting = false;
    bool fadeOutScene = false;
    bool fadeInScene = false;
    engine::Ref<ScreenPicture> ssBackground;
    engine::Ref<ScreenPicture> ssLogo;
    engine::Ref<ScreenPicture> pauseTexture;
    engine::Color color = engine::Color::black(); // the fade colour last read from the sprite
    engine::Touch touch;
    bool touched = false;
    float scale = 1.0f;
    TransitionActionDelegate* actionDelegate = nullptr;

private:
    // The fade's alpha: read into `color`, written back with only the alpha changed.
    void SetAlpha(float value);
    // Moves the fade by `delta`; true when it reached `limit` (and was clamped to it).
    bool FadeTowards(float delta, float limit);
    ScreenPicture* CreatePicture(const char* name);
    // Background picture of the current splash picture or story page, centred on its size.
    void SetBackground(const Picture& picture, const engine::Color& tint);
    // A picture centred on its own, scaled size at `position`.
    void SetContent(ScreenPicture& target, const Picture& picture, const engine::Vector3& position);
    void StartFadingOut();
    void DetectPause();

    float alpha_ = 0.0f; // the fade without a sprite
    static inline engine::Ref<TransitionManager> instance_;
};
