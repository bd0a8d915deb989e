// Snapping UI positions to whole screen pixels, and the back-out shake of a transform property.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UICamera.h"
#include "game/core/KUtil.h"
#include "game/ui/GuiManager.h"

engine::Vector3 KUtil::GetPosPixelPerfect(const engine::Vector3& position)
{
    GuiManager* gui = GuiManager::Existing();
    engine::UICamera* camera = gui ? gui->_UIcamera.Get() : nullptr;
    const float height = engine::UICamera::screenSize().y;
    if (!camera || !(height > 0.0f))
        return position;
    const engine::Vector3 origin = camera->ScreenToWorldPoint(engine::Vector2(10.0f, 10.0f));
    const float step = 1.0f / height;
    engine::Vector3 d = position - origin;
    d.x = step * std::trunc(d.x / step);
    d.y = step * std::trunc(d.y / step);
    return d + origin;
}

std::shared_ptr<engine::Tween> KUtil::Shake(engine::GameObject* object, float duration, std::string_view propName,
                                            const engine::Vector3& startValue, float delay)
{
    if (!object)
        return nullptr;
    engine::Transform* t = object->transform();
    std::shared_ptr<engine::Tweener<engine::Vector3>> tween;
    if (propName == "localPosition") {
        const engine::Vector3 end = t->localPosition();
        t->localPosition(startValue);
        tween = engine::Tweens::DOLocalMove(t, end, duration);
    } else if (propName == "position") {
        const engine::Vector3 end = t->position();
        t->position(startValue);
        tween = engine::Tweens::DOMove(t, end, duration);
    } else if (propName == "localScale") {
        const engine::Vector3 end = t->localScale();
        t->localScale(startValue);
        tween = engine::Tweens::DOScale(t, end, duration);
    } else if (propName == "localEulerAngles") {
        const engine::Vector3 end = t->localEulerAngles();
        t->localEulerAngles(startValue);
        tween = engine::Tweens::DOLocalRotate(t, end, duration);
    } else {
        engine::Log::Warning("Shake: no property {} on {}", propName, object->name());
        return nullptr;
    }
    if (!tween)
        return nullptr;
    tween->SetEase(engine::Ease::OutBack).SetDelay(delay);
    return tween;
}
