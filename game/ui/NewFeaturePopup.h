#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class UILabel;
class UISprite;
class TweenScale;
} // namespace engine

// Announces a newly opened game mode (gun trial or endless) with a Go button to it; opened
// through the popup queue, and closing it pops the queue.
class NewFeaturePopup : public engine::Component
{
public:
    enum class NewFeature : int32_t
    {
        GunTrial = 0,
        Endless = 1,
    };

    NewFeaturePopup();
    NewFeaturePopup(const NewFeaturePopup&) = default;

    engine::Ref<engine::GameObject> goContent;
    engine::Ref<engine::UILabel> Tittle, Des, lbGo;
    engine::Ref<engine::UISprite> Banner;
    engine::Ref<engine::TweenScale> tweenScale;
    bool isHide = false;
    NewFeature newfeature = NewFeature::GunTrial;
    bool willopenendless = false;
    bool willopenguntrial = false;

    void Show(NewFeature feature);
    void Go();
    void Hide();

private:
    engine::Routine HideMe(float seconds);
};
