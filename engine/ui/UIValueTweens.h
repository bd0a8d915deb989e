#pragma once

#include "engine/math/Color.h"
#include "engine/tween/Tweens.h"

#include <memory>

namespace engine {

class UIPanel;
class UIWidget;

// Value-tween shortcuts on widgets and panels, on the main tween manager (see Tweens). Each
// is tied to its widget's life: it is killed on its next step once the widget is gone.
struct UIValueTweens
{
    static std::shared_ptr<Tweener<float>> DOFade(UIWidget* widget, float alpha, float duration);
    static std::shared_ptr<Tweener<float>> DOFade(UIPanel* panel, float alpha, float duration);
    static std::shared_ptr<Tweener<Color>> DOColor(UIWidget* widget, const Color& color, float duration);
};

} // namespace engine
