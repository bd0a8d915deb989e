/*
 * Moves a full-screen fade by one step per frame and uses it to cover scene loads, delegated
 * actions, splash pictures and story pages. LoadScene and DoAction either act at once or, with
 * fadeOutFirst, leave a request that FrameUpdate carries out when the cover is complete.
 * FrameUpdate serves one kind of work per frame in a fixed priority: pictures, then the fade-out,
 * then a running action, then the fade-in. Splash and story share ssIndex, the two picture objects
 * and the fadingIn, fadingOut and waiting flags. OnCreated must run before OnFirstFrame, since it
 * may replace the native resolution that the picture scale is computed from.
 */
#include "game/core/TransitionManager.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Time.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIStretch.h"
#include "game/core/CDebug.h"
#include "game/core/PictureField.h"

SP_REGISTER_COMPONENT(TransitionManager, "TransitionManager",
                      engine::Field("SplashScreenOnLoad", &TransitionManager::SplashScreenOnLoad),
                      engine::Field("ClearSlpashOnEnd", &TransitionManager::ClearSlpashOnEnd),
                      engine::Field("StoryAfterSplash", &TransitionManager::StoryAfterSplash),
                      engine::Field("DetectPauseRequest", &TransitionManager::DetectPauseRequest),
                      engine::Field("TimedStory", &TransitionManager::TimedStory),
                      engine::Field("TexturesNativeResolution", &TransitionManager::TexturesNativeResolution),
                      engine::Field("ScaleContentTextures", &TransitionManager::ScaleContentTextures),
                      engine::Field("SplashScreenFadingTime", &TransitionManager::SplashScreenFadingTime),
                      engine::Field("SplashScreenWaitingTime", &TransitionManager::SplashScreenWaitingTime),
                      engine::Field("CanSkipSplashWaiting", &TransitionManager::CanSkipSplashWaiting),
                      engine::Field("NextScene", &TransitionManager::NextScene),
                      engine::Field("BackgroundColour", &TransitionManager::BackgroundColour),
                      engine::Field("WhiteTexture", &TransitionManager::WhiteTexture),
                      engine::Field("PauseTexture", &TransitionManager::PauseTexture),
                      engine::Field("CustomSplashScreenBackgrounds", &TransitionManager::CustomSplashScreenBackgrounds),
                      engine::Field("SplashScreenContents", &TransitionManager::SplashScreenContents),
                      engine::Field("ClickThroughStory", &TransitionManager::ClickThroughStory),
                      engine::Field("GameLogo", &TransitionManager::GameLogo),
                      engine::Field("fadingTexture", &TransitionManager::fadingTexture));

namespace {

// The fade picture's size on a narrow screen.
constexpr int kNarrowFadeWidth = 1280, kNarrowFadeHeight = 750;

engine::UISprite* FadeSprite(const engine::Ref<engine::GameObject>& fade)
{
    engine::GameObject* go = fade.Get();
    return go ? go->GetComponent<engine::UISprite>() : nullptr;
}

float ScreenWidth()
{
    return static_cast<float>(engine::Device::Current().screenWidth);
}

float ScreenHeight()
{
    return static_cast<float>(engine::Device::Current().screenHeight);
}

// A 1024 x 768 screen has the ratio 1.33 and counts as narrow; 1280 x 800 has 1.6 and does not. A
// height of zero answers false before the division is reached.
bool IsNarrow()
{
    const float height = ScreenHeight();
    return height > 0.0f && ScreenWidth() / height < TransitionManager::kScreen34Aspect;
}

} // namespace

// ---- creation --------------------------------------------------------------------------------

void TransitionManager::OnCreated()
{
    CDebug::Log("TransitionManager created");
    // A second manager, for instance from a scene loaded later, destroys itself before it touches
    // instance_, so Instance keeps returning the first one.
    if (instance_ && instance_.Get() != this) {
        Destroy(this);
        return;
    }
    instance_ = engine::Ref<TransitionManager>(this);
    if (engine::World* world = this->world(); world && gameObject()->transform()->parent() == nullptr)
        world->KeepAcrossLoads(gameObject());
    // On narrow screens the fade sprite keeps a fixed size (set on the first frame) instead of
    // stretching, and the pictures are scaled for a wider native screen.
    if (IsNarrow()) {
        engine::GameObject* fade = fadingTexture.Get();
        // Both changes hang on the UIStretch: a fade object without one keeps the native
        // resolution from the scene settings, even on a narrow screen.
        if (auto* stretch = fade ? fade->GetComponent<engine::UIStretch>() : nullptr) {
            stretch->enabled(false);
            TexturesNativeResolution = {1024.0f, 600.0f};
        }
    }
}

void TransitionManager::OnDestroyed()
{
    // A duplicate rejected in OnCreated also ends up here, and this check keeps it from clearing
    // the reference to the surviving manager.
    if (instance_.Get() == this)
        instance_ = engine::Ref<TransitionManager>();
}

bool TransitionManager::IsScreen34()
{
    return IsNarrow();
}

void TransitionManager::OnFirstFrame()
{
    engine::UISprite* sprite = FadeSprite(fadingTexture);
    CDebug::Log("Screen " + std::to_string(engine::Device::Current().screenWidth) + " x " +
                std::to_string(engine::Device::Current().screenHeight));
    if (sprite)
        CDebug::Log("Fade sprite " + std::to_string(sprite->width()) + " x " + std::to_string(sprite->height()));
    if (IsNarrow()) {
        isScaleScreen34 = true;
        if (sprite) {
            // Big enough for the 960 x 720 units a 4:3 screen shows of the 720-unit-high UI, even
            // moved 29 units left: a 1024 x 600 picture left bands of the screen behind it bare.
            sprite->width(kNarrowFadeWidth);
            sprite->height(kNarrowFadeHeight);
            engine::Vector3 position = sprite->transform()->localPosition();
            position.x = -29.0f;
            sprite->transform()->localPosition(position);
            CDebug::Log("Fade sprite " + std::to_string(sprite->width()) + " x " + std::to_string(sprite->height()));
        }
    }
    // A native size of zero or less is replaced by 1, so the divisions below stay defined.
    const float nativeWidth = TexturesNativeResolution.x > 0.0f ? TexturesNativeResolution.x : 1.0f;
    const float nativeHeight = TexturesNativeResolution.y > 0.0f ? TexturesNativeResolution.y : 1.0f;
    // The smaller ratio makes a picture of the native size fit on both axes. On a 1024 x 768
    // screen, 800 x 600 gives 1.28 for both; 1024 x 600 gives 1 and 1.28, and 1 is taken.
    scale = std::min(ScreenWidth() / nativeWidth, ScreenHeight() / nativeHeight);

    if (SplashScreenOnLoad)
        DoSplashScreens();
    else
        LoadScene(NextScene, false);
}

// ---- the fade --------------------------------------------------------------------------------

float TransitionManager::alpha() const
{
    // While the sprite exists its colour is the authority, so an alpha changed on the sprite from
    // elsewhere is picked up. SetAlpha also writes alpha_, which lets the fade go on from the last
    // value set here when there is no sprite.
    if (const engine::UISprite* sprite = FadeSprite(fadingTexture))
        return sprite->color().a;
    return alpha_;
}

void TransitionManager::SetAlpha(float value)
{
    alpha_ = value;
    if (engine::UISprite* sprite = FadeSprite(fadingTexture)) {
        color = sprite->color();
        color.a = value;
        sprite->color(color);
    }
}

bool TransitionManager::FadeTowards(float delta, float limit)
{
    if (engine::UISprite* sprite = FadeSprite(fadingTexture))
        color = sprite->color();
    const float next = alpha() + delta;
    // A positive delta approaches the limit from below, a negative one from above. With alpha
    // 0.95, delta 0.1 and limit 1, next is 1.05, so the alpha becomes exactly 1 and the caller is
    // told that the step is complete.
    const bool reached = delta >= 0.0f ? next >= limit : next <= limit;
    SetAlpha(reached ? limit : next);
    return reached;
}

void TransitionManager::SetFadingSprite(std::string_view spriteName)
{
    fadingSpriteName = std::string(spriteName);
    if (engine::UISprite* sprite = FadeSprite(fadingTexture))
        sprite->spriteName(fadingSpriteName);
}

// ---- scene changes ---------------------------------------------------------------------------

void TransitionManager::DoAction(TransitionActionDelegate* action, bool fadeOutFirst)
{
    // A second action before the first has finished replaces it; the first gets no End.
    actionDelegate = action;
    // The empty name makes LoadScene skip the scene loader and go on to the action; it also
    // overwrites NextScene. Without fadeOutFirst, Begin runs inside this call. The action is not
    // owned or deleted here, so the caller must keep it alive until End has returned.
    LoadScene("", fadeOutFirst);
}

// Runs in two passes when fadeOutFirst is set: the first stores the name and raises fadeOutScene,
// and FrameUpdate calls again with false once the alpha is 1. The argument may be NextScene
// itself, since assigning a string to itself leaves it unchanged.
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

// ---- splash pictures and story ---------------------------------------------------------------

ScreenPicture* TransitionManager::CreatePicture(const char* name)
{
    engine::World* world = this->world();
    engine::GameObject* go = world ? world->CreateObject(name) : nullptr;
    // Null comes back when there is no world or no object could be made; the callers test for it
    // or keep it as an empty reference.
    return go ? go->AddComponent<ScreenPicture>() : nullptr;
}

void TransitionManager::SetBackground(const Picture& picture, const engine::Color& tint)
{
    ScreenPicture* background = ssBackground.Get();
    if (!background)
        return;
    background->texture = picture;
    background->color = tint;
    background->pixelInset = {static_cast<float>(-(picture.width / 2)), static_cast<float>(-(picture.height / 2)),
                              static_cast<float>(picture.width), static_cast<float>(picture.height)};
    background->transform()->localPosition(backgroundPosition);
    background->transform()->localScale(ratioIndependentScale);
}

void TransitionManager::SetContent(ScreenPicture& target, const Picture& picture, const engine::Vector3& position)
{
    // With scale 1.28, a 400 x 200 picture becomes 512 x 256 and gets the inset -256, -128, 512,
    // 256, which puts its centre on the given position. With ScaleContentTextures off it keeps its
    // own pixel size.
    const float s = ScaleContentTextures ? scale : 1.0f;
    const float width = s * static_cast<float>(picture.width);
    const float height = s * static_cast<float>(picture.height);
    target.texture = picture;
    target.color = ScreenPicture::kNeutralTint;
    target.pixelInset = {-width / 2.0f, -height / 2.0f, width, height};
    target.transform()->localPosition(position);
    target.transform()->localScale(noScalingScale);
}

void TransitionManager::DoSplashScreens()
{
    if (SplashScreenContents.empty())
        return;
    // The alpha is not set here, so the first fade-in starts from whatever cover the fade has at
    // this moment.
    ssIndex = 0;
    ssBackground = engine::Ref<ScreenPicture>(CreatePicture(STR_BackgroundTexture));
    ssLogo = engine::Ref<ScreenPicture>(CreatePicture(STR_LogoTexture));
    SetCurrentSplashScreenTextures();
    presentingSS = true;
    fadingIn = true;
}

void TransitionManager::SetCurrentSplashScreenTextures()
{
    // One index selects both pictures, so backgrounds pair with contents by position. With two
    // custom backgrounds and three contents, the third picture gets WhiteTexture tinted with
    // BackgroundColour.
    const size_t at = static_cast<size_t>(ssIndex);
    if (at < CustomSplashScreenBackgrounds.size())
        SetBackground(CustomSplashScreenBackgrounds[at], ScreenPicture::kNeutralTint);
    else
        SetBackground(WhiteTexture, BackgroundColour);
    if (ScreenPicture* logo = ssLogo.Get(); logo && at < SplashScreenContents.size())
        SetContent(*logo, SplashScreenContents[at], zeroPosition);
}

void TransitionManager::SetCurrentStoryTextures()
{
    // A story that follows the splash reuses the splash's two picture objects; one shown on its
    // own has to create them first.
    if (!ssBackground)
        ssBackground = engine::Ref<ScreenPicture>(CreatePicture(STR_BackgroundTexture));
    if (!ssLogo)
        ssLogo = engine::Ref<ScreenPicture>(CreatePicture(STR_LogoTexture));
    SetBackground(WhiteTexture, BackgroundColour);
    const size_t at = static_cast<size_t>(ssIndex);
    if (ScreenPicture* page = ssLogo.Get(); page && at < ClickThroughStory.size())
        SetContent(*page, ClickThroughStory[at], zeroPosition);
}

void TransitionManager::ShowStory(const std::string& ThenLoadThisScene)
{
    // Returns before NextScene is changed, so with no pages the requested scene is neither stored
    // nor loaded. FrameUpdate checks for pages itself before it calls this.
    if (ClickThroughStory.empty())
        return;
    ssIndex = 0;
    NextScene = ThenLoadThisScene;
    showingStory = true;
    fadingIn = true;
    SetCurrentStoryTextures();
}

void TransitionManager::StartFadingOut()
{
    fadingOut = true;
    // Uses up the tap that ended the wait, so DetectPause, which runs later in the same frame,
    // does not also see it through touched.
    touched = false;
    // Must be cleared here: once the fade-out is over, FrameUpdate recognises the end of the
    // sequence by fadingIn, fadingOut and waiting all being false.
    waiting = false;
    waitCounter = 0.0f;
}

// ---- pause -----------------------------------------------------------------------------------

void TransitionManager::SetGamePaused()
{
    touched = false;
    // Pausing twice, for instance by key and then by application pause, keeps the existing picture
    // instead of adding another.
    if (!pauseTexture && !PauseMenu) {
        if (ScreenPicture* picture = CreatePicture("Pause texture")) {
            SetContent(*picture, PauseTexture, pausePosition);
            pauseTexture = engine::Ref<ScreenPicture>(picture);
        }
    }
    SetAlpha(0.25f);
    engine::Time::timeScale(0.0f);
    gamePaused = true;
}

void TransitionManager::DetectPause()
{
    // The two branches exclude each other, so the key release that pauses the game cannot resume
    // it in the same frame. Escape works both ways, while the menu key only pauses.
    if (!gamePaused) {
        if (engine::Input::GetKeyUp(engine::KeyCode::Escape) || engine::Input::GetKeyUp(engine::KeyCode::Menu))
            SetGamePaused();
    } else if (engine::Input::GetKeyUp(engine::KeyCode::Escape) || engine::Input::GetMouseButtonUp(0) || touched) {
        SetAlpha(0.0f);
        if (ScreenPicture* picture = pauseTexture.Get())
            Destroy(picture->gameObject());
        // The reference is emptied so that the next SetGamePaused creates a new picture in place
        // of the destroyed one.
        pauseTexture = engine::Ref<ScreenPicture>();
        gamePaused = false;
        engine::Time::timeScale(1.0f);
    }
}

void TransitionManager::OnAppPause(bool paused)
{
    // Coming back to the application does nothing here; the game stays paused until DetectPause
    // sees a key, mouse button or tap.
    if (paused && DetectPauseRequest)
        SetGamePaused();
}

void TransitionManager::OnGuiDraw()
{
    // PauseMenu may be unset, and calling an empty std::function throws.
    if (gamePaused && PauseMenu)
        PauseMenu();
}

// ---- the frame step --------------------------------------------------------------------------

void TransitionManager::FrameUpdate()
{
    touched = false;
    if (engine::Input::touchCount() > 0) {
        touch = engine::Input::GetTouch(0);
        touched = touch.tapCount > 0;
    }
    // The factor 2 makes SplashScreenFadingTime the length of a half fade. At 1.5 seconds, going
    // between 0 and 0.5 takes 1.5 seconds and going between 0 and 1 takes 3.
    const float rate = engine::Time::deltaTime() / (2.0f * SplashScreenFadingTime);

    if (presentingSS || showingStory) {
        if (fadingIn) {
            if (FadeTowards(-rate, 0.0f)) {
                fadingIn = false;
                waitCounter = 0.0f;
                waiting = true;
            }
        } else if (fadingOut) {
            // Between pictures the screen is only half covered.
            if (FadeTowards(rate, 0.5f)) {
                fadingOut = false;
                ++ssIndex;
                const size_t at = static_cast<size_t>(ssIndex);
                // When no picture is left, neither case sets fadingIn. All three phase flags are
                // then false, and the next frame takes the branch that ends the sequence, with the
                // fade still at 0.5.
                if (showingStory && at < ClickThroughStory.size()) {
                    SetCurrentStoryTextures();
                    fadingIn = true;
                } else if (!showingStory && at < SplashScreenContents.size()) {
                    SetCurrentSplashScreenTextures();
                    fadingIn = true;
                }
            }
        } else if (!waiting) {
            // The story takes over NextScene as its own target, so the scene meant to follow the
            // splash is loaded after the last page instead.
            if (presentingSS && StoryAfterSplash && !ClickThroughStory.empty()) {
                presentingSS = false;
                ShowStory(NextScene);
            } else {
                // Both flags must be down before the load, because the picture branch comes first
                // and would keep the scene's fade-in from running.
                presentingSS = false;
                showingStory = false;
                // After the clearing, a later DoSplashScreens finds no contents and returns at
                // once. The story pages are kept.
                if (ClearSlpashOnEnd) {
                    SplashScreenContents.clear();
                    CustomSplashScreenBackgrounds.clear();
                }
                LoadScene(NextScene, false);
            }
        } else if (presentingSS || TimedStory) {
            waitCounter += engine::Time::deltaTime();
            if ((CanSkipSplashWaiting && (engine::Input::anyKeyDown() || touched)) ||
                waitCounter >= SplashScreenWaitingTime)
                StartFadingOut();
        } else if (engine::Input::anyKeyDown() || touched) {
            StartFadingOut();
        }
    } else if (fadeOutScene) {
        if (FadeTowards(rate, 1.0f)) {
            fadeOutScene = false;
            // A pending action takes precedence: the name passed is then empty, so Begin runs
            // behind the cover and no scene is loaded.
            LoadScene(actionDelegate ? std::string() : NextScene, false);
        }
    } else if (actionDelegate) {
        if (actionDelegate->IsFinished()) {
            fadeInScene = true;
            // The member is cleared and the fade-in requested before End is called, so End may
            // itself start another DoAction or LoadScene without having its request overwritten
            // afterwards.
            TransitionActionDelegate* done = actionDelegate;
            actionDelegate = nullptr;
            done->End();
        }
    } else if (fadeInScene) {
        if (FadeTowards(-rate, 0.0f))
            fadeInScene = false;
    }

    if (DetectPauseRequest)
        DetectPause();
}
