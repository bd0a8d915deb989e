/*
 * Plays a highlight in time with a moving line. Contact with an object named "Line", or a direct
 * call to LineEntered, makes the sprite visible but empty and records where the line stood.
 * FrameUpdate then turns the distance travelled into a fill fraction and, once full, hands over to
 * the tween.
 */
#include "game/map/ControlMap2DScanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/core/KSystem.h"

void ControlMap2DScanner::OnFirstFrame()
{
    uiSprite = engine::Ref<engine::UISprite>(gameObject()->GetComponent<engine::UISprite>());
    tweenAlpha = engine::Ref<engine::UITweener>(gameObject()->GetComponent<engine::UITweener>());
    if (engine::UIBoxCollider* box = gameObject()->GetComponent<engine::UIBoxCollider>(); box && uiSprite)
        box->size =
            engine::Vector3(static_cast<float>(uiSprite->width()), static_cast<float>(uiSprite->height()), 1.0f);
}

void ControlMap2DScanner::OnEnabled()
{
    // With the effect off, the object deactivates itself before any of its state is reset.
    if (!KSystem::useMapEffect_Scanner) {
        gameObject()->SetActive(false);
        return;
    }
    activeHightlight = false;
    if (engine::UISprite* sprite = uiSprite.Get())
        sprite->alpha(0.0f);
    // The tween stays off until the fill is complete, so that it does not run during the sweep.
    if (engine::UITweener* tween = tweenAlpha.Get())
        tween->enabled(false);
}

void ControlMap2DScanner::OnContactEnter(engine::Collider& other)
{
    if (other.gameObject()->name() == "Line")
        LineEntered(*other.transform());
}

void ControlMap2DScanner::LineEntered(engine::Transform& scannerLine)
{
    engine::UISprite* sprite = uiSprite.Get();
    if (!KSystem::useMapEffect_Scanner || !sprite)
        return;
    sprite->fillAmount(0.0f);
    sprite->alpha(1.0f);
    activeHightlight = true;
    line = engine::Ref<engine::Transform>(&scannerLine);
    start = scannerLine.localPosition().x;
}

void ControlMap2DScanner::FrameUpdate()
{
    engine::UISprite* sprite = uiSprite.Get();
    engine::Transform* sweep = line.Get();
    if (!activeHightlight || !KSystem::useMapEffect_Scanner || !sprite || !sweep)
        return;
    if (sprite->fillAmount() < 1.0f) {
        const float width = static_cast<float>(sprite->width()) * 0.8f * 1.41f;
        sprite->fillAmount(width > 0.0f ? (sweep->localPosition().x - start) / width : 1.0f);
        return;
    }
    // Clearing the flag first makes the fade start once per contact.
    activeHightlight = false;
    if (engine::UITweener* tween = tweenAlpha.Get()) {
        tween->enabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

SP_REGISTER_COMPONENT(ControlMap2DScanner, "ControlMap2DScanner");
