/*
 * Declares a prompt whose Show stores the action that OnTouch later runs, and whose Hide both
 * moves it away and deactivates it.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/SingletonMono.h"

namespace engine {
class UILabel;
}

// A tap-to-continue prompt: a label and the call a touch on it runs.
class KTouchAction : public SingletonMono<KTouchAction>
{
public:
    static inline const engine::Vector3 kShownPosition{0.0f, 0.0f, -800.0f};
    // Only y differs from the shown position: the hidden prompt sits 1000 units up.
    static inline const engine::Vector3 kHiddenPosition{0.0f, 1000.0f, -800.0f};

    KTouchAction();
    KTouchAction(const KTouchAction& other);

    engine::Ref<engine::UILabel> txt;
    std::function<void()> action;

    void OnFirstFrame() override;
    void Init() {}
    void Show(const std::string& _txt, std::function<void()> _action);
    void Hide();
    void OnTouch();
};
