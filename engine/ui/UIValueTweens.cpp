/*
 * Builds tweens that drive the alpha of a widget or panel, or the colour of a widget, through a
 * getter and a setter lambda. The lambdas capture a Ref instead of the raw pointer and test it on
 * each call, because the tween may outlive its object. The same Ref serves as the link condition
 * that ties the tween to the object's life.
 */
#include "engine/ui/UIValueTweens.h"

#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine {

std::shared_ptr<Tweener<float>> UIValueTweens::DOFade(UIWidget* widget, float alpha, float duration)
{
    // A null widget gives a null tween, so callers must check the result before chaining settings
    // on it.
    if (widget == nullptr)
        return nullptr;
    const Ref<UIWidget> w(widget);
    auto tween = Tweens::To<float>([w] { return w ? w->alpha() : 0.0f; },
                                   [w](const float& a) {
                                       if (w)
                                           w->alpha(a);
                                   },
                                   alpha, duration);
    tween->SetTarget(widget).SetLink([w] { return static_cast<bool>(w); });
    return tween;
}

std::shared_ptr<Tweener<float>> UIValueTweens::DOFade(UIPanel* panel, float alpha, float duration)
{
    if (panel == nullptr)
        return nullptr;
    const Ref<UIPanel> p(panel);
    auto tween = Tweens::To<float>([p] { return p ? p->alpha() : 0.0f; },
                                   [p](const float& a) {
                                       if (p)
                                           p->alpha(a);
                                   },
                                   alpha, duration);
    tween->SetTarget(panel).SetLink([p] { return static_cast<bool>(p); });
    return tween;
}

std::shared_ptr<Tweener<Color>> UIValueTweens::DOColor(UIWidget* widget, const Color& color, float duration)
{
    if (widget == nullptr)
        return nullptr;
    const Ref<UIWidget> w(widget);
    // The whole colour is tweened, alpha included, so a DOFade running on the same widget writes
    // the same alpha and the later write of a frame stands.
    auto tween = Tweens::To<Color>([w] { return w ? w->color() : Color::white(); },
                                   [w](const Color& c) {
                                       if (w)
                                           w->color(c);
                                   },
                                   color, duration);
    tween->SetTarget(widget).SetLink([w] { return static_cast<bool>(w); });
    return tween;
}

} // namespace engine
