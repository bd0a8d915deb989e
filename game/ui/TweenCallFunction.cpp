/*
 * Creates the tween and gives access to its object's local position, though running it does not
 * move the object, since its OnUpdate is empty.
 */
#include "game/ui/TweenCallFunction.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigLocalizeStatic.h"
#include "game/data/ConfigManager.h"

engine::Vector3 TweenCallFunction::position() const
{
    return transform()->localPosition();
}

void TweenCallFunction::position(const engine::Vector3& value)
{
    transform()->localPosition(value);
}

TweenCallFunction* TweenCallFunction::Begin(engine::GameObject* go, float duration, const engine::Vector3&)
{
    // The position argument is ignored, so the caller gets a plain timer of the given duration;
    // from and to are not set here either.
    return engine::UITweener::Begin<TweenCallFunction>(go, duration);
}

SP_REGISTER_COMPONENT(TweenCallFunction, "TweenCallFunction", engine::BaseFields<engine::UITweener>(),
                      engine::Field("from", &TweenCallFunction::from), engine::Field("to", &TweenCallFunction::to));
