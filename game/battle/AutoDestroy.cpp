/*
 * Runs two separate components: fading overlay items and shootable gifts that fly along a route.
 * An overlay item stores its resting look on its first frame, waits for Enable, then fades each
 * frame until DespawnThis passes it on. A flying gift is a state machine: Init starts it,
 * FrameUpdate moves it and does the removal, and BeHit only lowers its health and sets the state.
 * The effect and hand-over of a destroyed gift therefore happen in its frame update, not inside
 * the hit call.
 */
#include "game/battle/AutoDestroy.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/battle/BattleScene.h"
#include "game/battle/cutscene/SceneRoute.h"
#include "game/battle/ShotPopup.h"
#include "game/results/Gift.h"

SP_REGISTER_COMPONENT(AutoDestroy, "AutoDestroy", engine::Field("etype", &AutoDestroy::etype));
SP_REGISTER_COMPONENT(LuckyGiftController, "LuckyGiftController", engine::Field("heath", &LuckyGiftController::heath),
                      engine::Field("luckyGift", &LuckyGiftController::luckyGift),
                      engine::Field("strDestroyEffect", &LuckyGiftController::strDestroyEffect));

// --- AutoDestroy

void AutoDestroy::OnFirstFrame()
{
    // The resting colour and scale are captured once, before any fade changes them; each later
    // fade starts from these values and restores them at its end.
    sprite = gameObject()->GetComponent<engine::UISprite>();
    label = gameObject()->GetComponent<engine::UILabel>();
    if (engine::UISprite* s = sprite.Get())
        spriteColor = s->color();
    if (engine::UILabel* l = label.Get()) {
        labelColor = l->color();
        localScaleLabel = l->transform()->localScale();
    }
}

// Starts the fade but leaves t alone, relying on the previous fade having put it back to 1. The
// stored world position is used only when a gift is handed over.
void AutoDestroy::Enable(const engine::Vector3& world)
{
    posWorld = world;
    enable = true;
}

// Returns true only on the call that ends the fade and despawns the item; a missing sprite also
// gives false, so the caller goes on to the label.
bool AutoDestroy::FadeSprite(float dt, float rise)
{
    engine::UISprite* s = sprite.Get();
    if (!s)
        return false;
    // t is both the remaining time in seconds and the alpha, so one fade from 1 to 0 takes a
    // second: after 0.25 s the alpha is 0.75.
    t -= dt;
    temp = spriteColor;
    temp.a = t;
    s->color(temp);
    if (rise != 0.0f)
        s->transform()->Translate(engine::Vector3{0.0f, rise, 0.0f});
    if (t <= 0.0f) {
        // Colour and t are restored before the hand-over, so an item that is shown again starts
        // fully visible.
        s->color(spriteColor);
        t = 1.0f;
        DespawnThis();
        return true;
    }
    return false;
}

bool AutoDestroy::FadeLabel(float dt, const engine::Vector3& move, bool scale)
{
    engine::UILabel* l = label.Get();
    if (!l)
        return false;
    t -= dt;
    temp = labelColor;
    temp.a = t;
    l->color(temp);
    l->transform()->Translate(move);
    // The last step can take t below zero, for example to -0.01; clamping keeps the label from
    // being drawn mirrored at a negative scale.
    if (scale)
        l->transform()->localScale(localScaleLabel * std::max(t, 0.0f));
    if (t <= 0.0f) {
        l->color(labelColor);
        if (scale)
            l->transform()->localScale(localScaleLabel);
        t = 1.0f;
        DespawnThis();
        return true;
    }
    return false;
}

void AutoDestroy::FrameUpdate()
{
    if (!enable)
        return;
    const float dt = engine::Time::deltaTime();
    switch (etype) {
    case eType::PlayerBehit:
        if (engine::UISprite* s = sprite.Get()) {
            temp = spriteColor;
            temp.a = t;
            s->color(temp);
            t -= dt;
            if (t <= 0.0f) {
                // A hit mark is not removed: its fade starts again.
                t = 1.0f;
                DespawnThis();
            }
        }
        break;
    case eType::Skull:
        // A finished sprite fade has already despawned the item and reset t, so the label fade
        // must not run in the same frame.
        if (FadeSprite(dt, 0.0f))
            break;
        FadeLabel(dt, engine::Vector3{0.0f, dt / 10.0f, 0.0f}, false);
        break;
    case eType::Gift:
        FadeLabel(dt, engine::Vector3{-dt, dt, 0.0f}, true);
        // The label drifts left and up by one unit each over the full second while it shrinks.
        break;
    case eType::GameMoney:
    case eType::Fatal:
    case eType::Multi:
        if (FadeSprite(dt, dt / 7.0f))
            break;
        FadeLabel(dt, engine::Vector3{0.0f, dt / 7.0f, 0.0f}, false);
        break;
    }
}

// Called when a fade ends. A hit mark stays enabled, while the other kinds stop fading before they
// are handed on.
void AutoDestroy::DespawnThis()
{
    switch (etype) {
    case eType::PlayerBehit:
        break;
    case eType::Gift:
        enable = false;
        if (Gift* gifts = GiftController::Layer())
            gifts->GetRewardFormGift(gameObject(), posWorld);
        break;
    default:
        enable = false;
        if (ShotPopup* layer = engine::FindObjectOfType<ShotPopup>(true))
            layer->Despawn(gameObject());
        break;
    }
}

// --- LuckyGiftController

void LuckyGiftController::OnCreated()
{
    boxCollider = gameObject()->GetComponent<engine::Collider>();
    currentState = eState::None;
}

// Resets progress and health from the authored values, so the same object can fly again after an
// earlier run.
void LuckyGiftController::Init(int32_t routeIndex, float routeSpeed, engine::GameObject* routeObject)
{
    index = routeIndex;
    route = routeObject;
    speed = routeSpeed;
    routeFactor = 0.0f;
    currentHeath = heath;
    currentState = eState::Idle;
    if (!strDestroyEffect.empty())
        battlescene::PrepareEffect(strDestroyEffect);
}

void LuckyGiftController::FrameUpdate()
{
    switch (currentState) {
    case eState::Idle:
        currentState = eState::MoveUp;
        break;
    case eState::MoveUp: {
        // The end is tested before the step, so the frame that reaches 1 still places the gift at
        // the route's end. The next frame switches state and the one after removes it.
        if (routeFactor >= 1.0f)
            currentState = eState::AutoDestroy;
        const float length = RouteLength(route.Get());
        // Dividing by the length makes speed a distance per second: speed 2 on a route of length
        // 10 moves the factor by 0.1 in half a second. A route without length jumps to the end,
        // which avoids dividing by zero.
        if (length > 0.0f)
            routeFactor = std::clamp(routeFactor + engine::Time::deltaTime() * speed / length, 0.0f, 1.0f);
        else
            routeFactor = 1.0f;
        engine::Vector3 position;
        engine::Quaternion rotation;
        if (RoutePose(route.Get(), routeFactor, position, rotation)) {
            transform()->position(position);
            transform()->rotation(rotation);
        }
        break;
    }
    case eState::AutoDestroy:
        if (GiftRouteManager* routes = engine::FindObjectOfType<GiftRouteManager>(true))
            routes->Despawn(gameObject());
        else
            gameObject()->SetActive(false);
        currentState = eState::None;
        break;
    case eState::Destroy:
        // The effect is spawned at the gift's current position before the object is handed to the
        // route manager.
        if (!strDestroyEffect.empty())
            battlescene::SpawnEffect(strDestroyEffect, transform()->position());
        if (GiftRouteManager* routes = engine::FindObjectOfType<GiftRouteManager>(true))
            routes->DestroyEnvironment(index, gameObject(), static_cast<int32_t>(luckyGift));
        currentState = eState::None;
        break;
    case eState::Stop:
    case eState::None:
        break;
    }
}

// The hit point and gun kind are ignored: each hit costs one health. Without a collider the hit
// has no effect.
void LuckyGiftController::BeHit(const engine::Vector3&, int32_t)
{
    if (!boxCollider)
        boxCollider = gameObject()->GetComponent<engine::Collider>();
    if (!boxCollider)
        return;
    if (--currentHeath <= 0)
        currentState = eState::Destroy;
}

// With k at 1000, values less than 0.001 apart count as equal.
bool LuckyGiftController::CompareFloat(float a, float b) const
{
    return std::fabs(a - b) < 1.0f / static_cast<float>(k);
}

// Picks a quarter turn about the axis that neither name mentions; a minus sign in either name adds
// a half turn. "x" and "y" give z = 90, "-x" and "y" give z = 270. Names on the same axis, or an
// empty one, give no rotation.
engine::Vector3 LuckyGiftController::GetTran(const std::string& from, const std::string& to)
{
    engine::Vector3 angles{0.0f, 0.0f, 0.0f};
    if (to.empty() || from.find(to) != std::string::npos || to.find(from) != std::string::npos)
        return angles;
    auto mentions = [&](char axis) {
        return from.find(axis) != std::string::npos || to.find(axis) != std::string::npos;
    };
    const bool minus = from.find('-') != std::string::npos || to.find('-') != std::string::npos;
    if (!mentions('x')) {
        angles.x = -90.0f - (minus ? 180.0f : 0.0f);
    } else if (!mentions('y')) {
        angles.y = 90.0f + (minus ? 180.0f : 0.0f);
    } else if (!mentions('z')) {
        angles.z = 90.0f + (minus ? 180.0f : 0.0f);
    }
    return angles;
}

void LuckyGiftController::DirectionEff(engine::Transform* target, const engine::Vector3& position,
                                       const engine::Vector3& size, const std::string& direction)
{
    if (!target)
        return;
    // Rotate below adds to the current rotation, so the target is reset first.
    target->localRotation(engine::Quaternion::identity());
    std::string face;
    const std::pair<const char*, bool> faces[] = {
        {"-z", CompareFloat(position.z, -size.z / 2)}, {"z", CompareFloat(position.z, size.z / 2)},
        {"-y", CompareFloat(position.y, -size.y / 2)}, {"y", CompareFloat(position.y, size.y / 2)},
        {"-x", CompareFloat(position.x, -size.x / 2)}, {"x", CompareFloat(position.x, size.x / 2)}};
    // The first match wins, so a point on an edge takes the z face before y or x. With size.z = 2,
    // position.z = 1 gives "z"; a point on no face leaves the name empty and the target unrotated.
    for (const auto& [name, on] : faces)
        if (on) {
            face = name;
            break;
        }
    const engine::Vector3 angles = GetTran(direction, face);
    target->Rotate(angles);
}
