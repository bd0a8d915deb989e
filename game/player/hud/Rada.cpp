/*
 * Shows arrows for zombies that are out of the camera's view, using indicators drawn from a pool.
 * The radar spawns an indicator under its own transform and hands it a zombie; from then on the
 * indicator recolours and turns itself each frame. Once its zombie is gone, it goes back to the
 * pool through its reference to the radar, so that reference has to be set before the indicator's
 * first update.
 */
#include "game/player/hud/Rada.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UISprite.h"
#include "game/player/BattlePlayer.h"
#include "game/core/Current.h"
#include "game/enemies/ZombieBase.h"
#include "game/player/PlayerController.h"

SP_REGISTER_COMPONENT(RadaObjectController, "RadaObjectController",
                      engine::Field("image", &RadaObjectController::image),
                      engine::Field("minDistance", &RadaObjectController::minDistance));
SP_REGISTER_COMPONENT(Rada, "Rada", engine::Field("radaPool", &Rada::radaPool),
                      engine::Field("itemPrefab", &Rada::itemPrefab));
SP_REGISTER_COMPONENT(RadaController, "RadaController", engine::BaseFields<GuiController>());

namespace {

// Zombies farther than this get no arrow.
constexpr float kRadarRange = 500.0f;
// Indicators kept ready in the pool when the radar starts.
constexpr int kReadyIndicators = 15;

// Viewport x and y run from 0 to 1 across the screen. The z test is needed because a point behind
// the camera can still project into that range.
bool OutOfView(const engine::Vector3& viewport)
{
    return viewport.z < 0.0f || viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f;
}

} // namespace

// With minDistance 2.5, a zombie 10 away gives k = 0.25: green and blue 0.55, alpha 0.95. At 100
// away k is 0.025: green and blue 0.775, alpha 0.725. A zero distance takes k = 1 instead of
// dividing.
engine::Color RadaObjectController::ArrowColor(float minDistance, float distance)
{
    const float k = distance > 0.0f ? minDistance / distance : 1.0f;
    return engine::Color(1.0f, 1.0f - k - 0.2f, 1.0f - k - 0.2f, k + 0.7f);
}

// Zero points up and positive turns are counterclockwise: (0, 1) gives 0, (1, 0) gives -90 and
// (-1, 0) gives 90.
float RadaObjectController::ArrowAngle(float x, float y)
{
    return std::atan2(-x, y) * 57.29578f;
}

void RadaObjectController::OnFirstFrame()
{
    TakeOwnImage();
    if (engine::UISprite* arrow = image.Get()) {
        lastColor = arrow->color();
        colorTaken_ = true;
    }
}

void RadaObjectController::FrameUpdate()
{
    UpdateArrow();
}

void RadaObjectController::TakeOwnImage()
{
    // The pool copies the radar's own arrow, and a copy's picture field still names the original's
    // picture: each indicator colours the picture under it.
    const engine::UISprite* named = image.Get();
    if (!named || !named->transform()->IsChildOf(transform()))
        image = GetComponentInChildren<engine::UISprite>(true);
}

// A null zombie leaves the indicator idle, and its next UpdateArrow returns it to the pool.
void RadaObjectController::Init(engine::Transform* zombieTransform)
{
    TakeOwnImage();
    zombie = zombieTransform;
    if (!zombieTransform)
        return;
    zombieBase = zombieTransform->gameObject()->GetComponent<ZombieBase>();
    // A pooled indicator may still hold the last zombie's height, so it is reset for zombies
    // without a box collider.
    height = 1.0f;
    if (auto* box = zombieTransform->gameObject()->GetComponent<engine::BoxCollider>())
        height = box->size().y;
    // Replaces the value from the registered field. It only scales the colour; nearer zombies
    // still get an arrow.
    minDistance = 2.5f;
    haveZombie = true;
    UpdateArrow();
}

void RadaObjectController::UpdateArrow()
{
    engine::Transform* target = zombie.Get();
    ZombieBase* base = zombieBase.Get();
    Rada* owner = radar.Get();
    // A zombie without a ZombieBase has no death state to ask for, so being inactive counts as
    // gone.
    if (!target || (base && base->isDead()) || (!base && haveZombie && !target->gameObject()->activeInHierarchy())) {
        haveZombie = false;
        zombie = {};
        zombieBase = {};
        if (owner)
            owner->Despawn(gameObject());
        return;
    }
    engine::UISprite* arrow = image.Get();
    // Covers an update that comes before OnFirstFrame: the picture's own colour must be read
    // before the first tint.
    if (arrow && !colorTaken_) {
        lastColor = arrow->color();
        colorTaken_ = true;
    }
    PlayerController* player = Player();
    engine::Camera* camera = player && player->mainCamera ? player->mainCamera.Get() : engine::Camera::main();
    if (!camera || !player)
        return;
    const engine::Vector3 feet = target->position();
    const engine::Vector3 head = feet + engine::Vector3(0.0f, height, 0.0f);
    const engine::Vector3 toZombie = feet - player->transform()->position();
    const float distance = glm::length(static_cast<const glm::vec3&>(toZombie));
    // Both ends must be out of view: a zombie whose feet are below the screen edge but whose head
    // shows gets no arrow.
    if (OutOfView(camera->WorldToViewportPoint(feet)) && OutOfView(camera->WorldToViewportPoint(head)) &&
        distance <= kRadarRange) {
        color = ArrowColor(minDistance, distance);
        if (arrow)
            arrow->color(color);
        const engine::Vector3 local = player->transform()->InverseTransformDirection(toZombie);
        // The z part is dropped. If x and y are both zero, they stay zero and the angle is 0.
        const float length = std::sqrt(local.x * local.x + local.y * local.y);
        const float x = length > 0.0f ? local.x / length : 0.0f;
        const float y = length > 0.0f ? local.y / length : 0.0f;
        rot = engine::Vector3(0.0f, 0.0f, ArrowAngle(x, y));
        transform()->localEulerAngles(rot);
        if (battleplayer::IsDead() && owner)
            owner->Despawn(gameObject());
        return;
    }
    // Hidden through alpha alone, so the object stays active and keeps watching its zombie.
    col = lastColor;
    col.a = 0.0f;
    if (arrow)
        arrow->color(col);
}

// Init(nullptr) returns before UpdateArrow, so no indicator goes back during the loop and each
// spawn needs another one. Their next updates find no zombie and fill the pool.
void Rada::OnFirstFrame()
{
    zombiesRada.clear();
    for (int i = 0; i < kReadyIndicators; ++i)
        if (engine::GameObject* item = SpawnItem(transform()->position(), engine::Quaternion::identity()))
            if (auto* arrow = item->GetComponent<RadaObjectController>()) {
                arrow->radar = engine::Ref<Rada>(this);
                arrow->Init(nullptr);
            }
}

RadaObjectController* Rada::CreateRadaEffect(engine::Transform* zombieTransform)
{
    engine::GameObject* item = SpawnItem(transform()->position(), engine::Quaternion::identity());
    RadaObjectController* arrow = item ? item->GetComponent<RadaObjectController>() : nullptr;
    if (!arrow)
        return nullptr;
    // Set before Init, which updates at once and may already need the radar to despawn a dead
    // zombie's arrow.
    arrow->radar = engine::Ref<Rada>(this);
    zombiesRada.push_back(engine::Ref<RadaObjectController>(arrow));
    arrow->Init(zombieTransform);
    return arrow;
}

// Items not currently spawned are ignored, so repeated calls for one indicator do nothing.
void Rada::Despawn(engine::GameObject* item)
{
    engine::SpawnPool* pool = radaPool.Get();
    if (!pool || !item || !pool->IsSpawned(item))
        return;
    pool->Despawn(item);
}

engine::GameObject* Rada::SpawnItem(const engine::Vector3& position, const engine::Quaternion& rotation)
{
    engine::SpawnPool* pool = radaPool.Get();
    engine::GameObject* original = itemPrefab.Get();
    if (!pool || !original)
        return nullptr;
    return pool->Spawn(*original, position, rotation, transform());
}

// The screen is built first because the radar is looked up in its tree. A missing Rada is only
// logged and the screen still opens, so rada can be null.
engine::GameObject* RadaController::Init()
{
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    rada = go->GetComponentInChildren<Rada>(true);
    if (!rada)
        engine::Log::Warning("{}{}: the radar has no Rada", PrefabPath, PrefabName);
    return GuiController::Init();
}
