/*
 * Fills the component registry with the controls, layouts and tweens that need no access to
 * private members. Each function takes the registry from RegisterUIComponents and adds its types
 * in a fixed sequence, with a base type ahead of those that reuse its fields through BaseFields.
 * The functions hold no state and do not test for an earlier registration; the check at the start
 * of RegisterUIComponents covers them. To make a new public member loadable, add a Field for it to
 * its type's list.
 */
#include "engine/ui/UIRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RefFields.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIFieldCodecs.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIStretch.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"

namespace engine::detail {

// The toolkit's types whose fields are all public (buttons, toggles, scroll views, layouts and
// tweens), registered from RegisterUIComponents in its order. They are compiled apart from the
// widgets' registration, the slowest part of the toolkit's build.

void RegisterUIButtons(ComponentRegistry& r)
{
    // These two have no loadable fields but still need an entry to be known by name. The
    // listener's callbacks are set from code, as UISlider does for its thumb.
    r.Register<UIBlocker>("UIBlocker");
    r.Register<UIEventListener>("UIEventListener");
    // These fields also serve UIButton below, so a key added or renamed here changes both types.
    r.Register<UIButtonColor>("UIButtonColor", Field("tweenTarget", &UIButtonColor::tweenTarget),
                              Field("hover", &UIButtonColor::hover), Field("pressed", &UIButtonColor::pressed),
                              Field("disabledColor", &UIButtonColor::disabledColor),
                              Field("duration", &UIButtonColor::duration));
    // Lists only what a button adds; its hover and pressed colors come from the base list, while
    // the sprite keys are separate.
    r.Register<UIButton>("UIButton", BaseFields<UIButtonColor>(), Field("onClick", &UIButton::onClick),
                         Field("dragHighlight", &UIButton::dragHighlight), Field("hoverSprite", &UIButton::hoverSprite),
                         Field("pressedSprite", &UIButton::pressedSprite),
                         Field("disabledSprite", &UIButton::disabledSprite));
    // Shares key names with UIButtonColor but not its list: "hover" and "pressed" here are bound
    // to this type's own members.
    r.Register<UIButtonScale>("UIButtonScale", Field("tweenTarget", &UIButtonScale::tweenTarget),
                              Field("hover", &UIButtonScale::hover), Field("pressed", &UIButtonScale::pressed),
                              Field("duration", &UIButtonScale::duration));
    r.Register<UIButtonMessage>("UIButtonMessage", Field("target", &UIButtonMessage::target),
                                Field("functionName", &UIButtonMessage::functionName),
                                Field("trigger", &UIButtonMessage::trigger),
                                Field("includeChildren", &UIButtonMessage::includeChildren));
    // The count of running tweens and the last direction are left out, as they are working state
    // that Play sets anew. "tweenGroup" must equal the "tweenGroup" of the tweens to be played;
    // both sides are plain fields, and Play skips tweens whose number differs.
    r.Register<UIPlayTween>(
        "UIPlayTween", Field("tweenTarget", &UIPlayTween::tweenTarget), Field("tweenGroup", &UIPlayTween::tweenGroup),
        Field("trigger", &UIPlayTween::trigger), Field("playDirection", &UIPlayTween::playDirection),
        Field("resetOnPlay", &UIPlayTween::resetOnPlay), Field("resetIfDisabled", &UIPlayTween::resetIfDisabled),
        Field("ifDisabledOnPlay", &UIPlayTween::ifDisabledOnPlay),
        Field("disableWhenFinished", &UIPlayTween::disableWhenFinished),
        Field("includeChildren", &UIPlayTween::includeChildren), Field("onFinished", &UIPlayTween::onFinished));
    // The handlers under "onChange" are data here, as they are for the progress bar and the input
    // field.
    r.Register<UIToggle>("UIToggle", Field("group", &UIToggle::group), Field("activeSprite", &UIToggle::activeSprite),
                         Field("startsActive", &UIToggle::startsActive), Field("instantTween", &UIToggle::instantTween),
                         Field("optionCanBeNone", &UIToggle::optionCanBeNone), Field("onChange", &UIToggle::onChange));
}

void RegisterUIScrollViewsAndLayouts(ComponentRegistry& r)
{
    // The two scroll bar fields refer to other components; RegisterUIComponents has registered the
    // bar types by the time it calls this.
    r.Register<UIScrollView>(
        "UIScrollView", Field("movement", &UIScrollView::movement), Field("dragEffect", &UIScrollView::dragEffect),
        Field("restrictWithinPanel", &UIScrollView::restrictWithinPanel),
        Field("disableDragIfFits", &UIScrollView::disableDragIfFits),
        Field("customMovement", &UIScrollView::customMovement), Field("contentPivot", &UIScrollView::contentPivot),
        Field("horizontalScrollBar", &UIScrollView::horizontalScrollBar),
        Field("verticalScrollBar", &UIScrollView::verticalScrollBar));
    r.Register<UIDragScrollView>("UIDragScrollView", Field("scrollView", &UIDragScrollView::scrollView));
    // A component of its own, not to be confused with the widget's "leftAnchor" and its three
    // companions, which are fields of UIWidget.
    r.Register<UIAnchor>("UIAnchor", Field("side", &UIAnchor::side), Field("pixelOffset", &UIAnchor::pixelOffset));
    // "container" belongs to this type alone; UIAnchor above has no such key.
    r.Register<UIStretch>("UIStretch", Field("style", &UIStretch::style),
                          Field("relativeSize", &UIStretch::relativeSize),
                          Field("initialSize", &UIStretch::initialSize),
                          Field("borderPadding", &UIStretch::borderPadding), Field("container", &UIStretch::container));
    // The grid and the table below share the keys "sorting" and "hideInactive" without a common
    // list, so a change to one must be repeated by hand for the other.
    r.Register<UIGrid>("UIGrid", Field("arrangement", &UIGrid::arrangement), Field("sorting", &UIGrid::sorting),
                       Field("pivot", &UIGrid::pivot), Field("maxPerLine", &UIGrid::maxPerLine),
                       Field("cellWidth", &UIGrid::cellWidth), Field("cellHeight", &UIGrid::cellHeight),
                       Field("hideInactive", &UIGrid::hideInactive));
    r.Register<UITable>("UITable", Field("columns", &UITable::columns), Field("direction", &UITable::direction),
                        Field("sorting", &UITable::sorting), Field("hideInactive", &UITable::hideInactive),
                        Field("padding", &UITable::padding));
}

void RegisterUITweens(ComponentRegistry& r)
{
    // The common list for the tweens below: timing, curve, group and finish handling are bound
    // once here, and each derived tween takes them through BaseFields. Renaming a key here
    // therefore changes the stored form of them all.
    r.Register<UITweener>("UITweener", Field("method", &UITweener::method), Field("style", &UITweener::style),
                          Field("animationCurve", &UITweener::animationCurve),
                          Field("ignoreTimeScale", &UITweener::ignoreTimeScale), Field("delay", &UITweener::delay),
                          Field("duration", &UITweener::duration), Field("steeperCurves", &UITweener::steeperCurves),
                          Field("tweenGroup", &UITweener::tweenGroup), Field("onFinished", &UITweener::onFinished),
                          Field("eventReceiver", &UITweener::eventReceiver),
                          Field("callWhenFinished", &UITweener::callWhenFinished));
    // "from" and "to" are repeated for each tween because each type declares its own pair, so they
    // cannot stand in the common list.
    r.Register<TweenPosition>("TweenPosition", BaseFields<UITweener>(), Field("from", &TweenPosition::from),
                              Field("to", &TweenPosition::to), Field("worldSpace", &TweenPosition::worldSpace));
    r.Register<TweenScale>("TweenScale", BaseFields<UITweener>(), Field("from", &TweenScale::from),
                           Field("to", &TweenScale::to));
    // "quaternionLerp" exists for rotation only.
    r.Register<TweenRotation>("TweenRotation", BaseFields<UITweener>(), Field("from", &TweenRotation::from),
                              Field("to", &TweenRotation::to), Field("quaternionLerp", &TweenRotation::quaternionLerp));
    // This "includeChildren" is a member of the tween itself and is independent of the one on
    // UIPlayTween, which widens the search for tweens to play.
    r.Register<TweenAlpha>("TweenAlpha", BaseFields<UITweener>(), Field("from", &TweenAlpha::from),
                           Field("to", &TweenAlpha::to), Field("includeChildren", &TweenAlpha::includeChildren));
    r.Register<TweenColor>("TweenColor", BaseFields<UITweener>(), Field("from", &TweenColor::from),
                           Field("to", &TweenColor::to), Field("includeChildren", &TweenColor::includeChildren));
    // Width and height are separate types with one pair of ends each, so changing both sizes of a
    // widget takes two tweens.
    r.Register<TweenWidth>("TweenWidth", BaseFields<UITweener>(), Field("from", &TweenWidth::from),
                           Field("to", &TweenWidth::to));
    r.Register<TweenHeight>("TweenHeight", BaseFields<UITweener>(), Field("from", &TweenHeight::from),
                            Field("to", &TweenHeight::to));
}

} // namespace engine::detail
