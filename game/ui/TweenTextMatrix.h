#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UITweener.h"

namespace engine {
class UILabel;
}

// Reveals a text character by character with a short cursor of underscores running ahead, like
// a terminal print-out. The text is translated into the current language first.
class TweenTextMatrix : public engine::Component
{
public:
    TweenTextMatrix() = default;
    TweenTextMatrix(const TweenTextMatrix&) = default;

    // Minimum milliseconds between two steps; also the tween's seconds per character.
    int32_t speed = 10;
    // Length of the cursor running ahead (0: a single underscore).
    int32_t numTextEff = 5;
    engine::Ref<engine::UILabel> label;
    float desNumTemp = 0.0f;
    std::function<void()> OnComplete;
    std::string saveText;
    std::string arrRan;
    int32_t lengtRand = 0;
    static constexpr const char* srtRand =
        "abcdefghijklmnopqrstuvwxyz/?!@#$%^&*()1234567890-=+`~<>,.ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::shared_ptr<engine::Tween> tweenNum;
    int64_t curUpdateTime = 0;
    int32_t lenght = 0;
    int32_t curLenght = 0;
    std::string randTail;

    void PlayEffText(bool forTutorial);
    void PlayEffText(const std::string& text);
    void CompleteEff();

    void OnCreated() override;
    void OnDestroyed() override;

private:
    engine::UILabel* Label();
    void Step();
    void EndReveal();
};
