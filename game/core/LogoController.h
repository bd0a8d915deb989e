#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UISprite;
}

// The splash logo sequence: once the splash scene has run for delayTimeInitRunner seconds of real
// time, the publisher's logo, then the developer's (with the intro film for a new player), each
// for timeShowPerLogo seconds; then the splash menu and the game logo come up. A logo that is not
// set is skipped.
class LogoController : public engine::Component
{
public:
    enum class MyStep
    {
        ShowPublisher = 0,
        ShowDeveloper = 1,
        Done = 2,
    };

    void OnFirstFrame() override;
    void FrameUpdate() override;
    void Init();
    void UpdateLoadStep();
    void PlayVideo();

    // Sprite names of the two logos (scene); empty: no such logo.
    std::string publisher;
    std::string developer;
    engine::Ref<engine::UISprite> spriteRenderer;
    float timeShowPerLogo = 1.5f;
    float delayTimeInitRunner = 0.5f;
    bool isInit = false;
    MyStep currentStep = MyStep::ShowPublisher;
    static inline float start_time = 0.0f;
};
