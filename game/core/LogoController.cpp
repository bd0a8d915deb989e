/*
 * Runs the splash sequence as a small step machine driven by FrameUpdate: Init picks the first
 * step from the logo names that are set, and UpdateLoadStep moves on when a logo's time is up.
 * OnFirstFrame has to come first, since it hides the menu and the game logo, blackens the fade and
 * starts the clock. The steps share start_time, which is set anew whenever a logo times out. The
 * last step brings the menu and game logo back and switches the component's own object off.
 */
#include "game/core/LogoController.h"

#include "engine/core/GameObject.h"
#include "engine/device/DeviceSettings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/core/CDebug.h"
#include "game/core/DeviceInfo.h"
#include "game/core/KSystem.h"
#include "game/core/TransitionManager.h"
#include "game/server/StartupServices.h"
#include "platform/movie/MoviePlayer.h"

SP_REGISTER_COMPONENT(LogoController, "LogoController", engine::Field("publisher", &LogoController::publisher),
                      engine::Field("developer", &LogoController::developer),
                      engine::Field("spriteRenderer", &LogoController::spriteRenderer),
                      engine::Field("timeShowPerLogo", &LogoController::timeShowPerLogo),
                      engine::Field("delayTimeInitRunner", &LogoController::delayTimeInitRunner));

namespace {

// The transition's full-screen fade sprite takes this colour; its alpha (the fade) is kept.
void SetFadeColour(float value)
{
    // The transition, its fade object or the widget may be absent; the colour is then left alone.
    TransitionManager* transition = TransitionManager::Instance();
    engine::GameObject* fade = transition ? transition->fadingTexture.Get() : nullptr;
    engine::UIWidget* widget = fade ? fade->GetComponent<engine::UIWidget>() : nullptr;
    if (!widget)
        return;
    engine::Color colour = widget->color();
    colour.r = colour.g = colour.b = value;
    widget->color(colour);
}

void SetGameLogo(bool active)
{
    if (TransitionManager* transition = TransitionManager::Instance()) {
        if (engine::GameObject* logo = transition->GameLogo.Get())
            logo->SetActive(active);
    }
}

} // namespace

void LogoController::OnFirstFrame()
{
    SetGameLogo(false);
    SetFadeColour(0.0f);
    if (KSystem* system = KSystem::instance()) {
        if (engine::GameObject* menu = system->goSuperMenu.Get())
            menu->SetActive(false);
    }
    // The first logo's time counts from here, not from Init. With the default times and a first
    // frame at 0.2 s, Init runs just after 0.5 s and the first logo ends at about 1.7 s.
    start_time = engine::Time::realtimeSinceStartup();
}

void LogoController::FrameUpdate()
{
    if (!isInit) {
        // The delay is compared with the time since startup, so a first frame that comes later
        // than that adds no further wait.
        if (engine::Time::realtimeSinceStartup() > delayTimeInitRunner) {
            // Init sets isInit, which closes this branch, so init_sdks is not called again on
            // later frames.
            Init();
            if (KSystem* system = KSystem::instance())
                init_sdks(*system);
        }
        return;
    }
    UpdateLoadStep();
}

void LogoController::Init()
{
    if (!publisher.empty())
        currentStep = MyStep::ShowPublisher;
    else if (!developer.empty())
        currentStep = MyStep::ShowDeveloper;
    else
        currentStep = MyStep::Done;
    isInit = true;
}

void LogoController::UpdateLoadStep()
{
    const float now = engine::Time::realtimeSinceStartup();
    switch (currentStep) {
    case MyStep::ShowPublisher:
        if (publisher.empty()) {
            currentStep = MyStep::ShowDeveloper;
            return;
        }
        if (engine::UISprite* sprite = spriteRenderer.Get())
            sprite->spriteName(publisher);
        if (now - start_time >= timeShowPerLogo) {
            start_time = now;
            currentStep = MyStep::ShowDeveloper;
            // The film is tied to the publisher's timeout: when Init starts at a later step, it is
            // not played.
            KSystem* system = KSystem::instance();
            if (system && system->IsNewRegisterUser)
                PlayVideo();
        }
        return;
    case MyStep::ShowDeveloper:
        if (developer.empty()) {
            currentStep = MyStep::Done;
            // White undoes the black tint set in OnFirstFrame.
            SetFadeColour(1.0f);
            return;
        }
        if (engine::UISprite* sprite = spriteRenderer.Get())
            sprite->spriteName(developer);
        if (now - start_time >= timeShowPerLogo) {
            currentStep = MyStep::Done;
            SetFadeColour(1.0f);
            start_time = now;
        }
        return;
    case MyStep::Done:
        if (KSystem* system = KSystem::instance()) {
            if (engine::GameObject* menu = system->goSuperMenu.Get())
                menu->SetActive(true);
            SetGameLogo(true);
            system->LangClick();
            system->isGameLogoShowing = false;
        } else {
            SetGameLogo(true);
        }
        // No step follows Done, so switching the object off is what ends the sequence.
        gameObject()->SetActive(false);
        return;
    }
}

void LogoController::PlayVideo()
{
    const engine::DeviceSettings& device = engine::Device::Current();
    CDebug::Log("Movie control mode: Hidden");
    CDebug::Log("System info = " + device.operatingSystem);
    // Low-performance devices skip the film; the log lines above are written either way.
    if (DeviceInfo::instance().performanceLevel != DeviceInfo::PerformanceLevel::Low)
        platform::MoviePlayer::Current().PlayFullScreenMovie("Intro.mp4", platform::MovieControlMode::Hidden);
}
