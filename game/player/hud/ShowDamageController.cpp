/*
 * Shows floating damage numbers at the points where hits land. The controller varies the damage a
 * little, picks colour, size and flight, converts the hit position for the UI and spawns a pooled
 * object, whose Init starts it. Each number then ages in its own FrameUpdate and, when its time is
 * up, hands itself to the controller's Despawn, which returns it to the pool.
 */
#include "game/player/hud/ShowDamageController.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIFieldCodecs.h"
#include "engine/ui/UILabel.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/player/PlayerController.h"

SP_REGISTER_COMPONENT(ShowDamage, "ShowDamage", engine::Field("textMesh", &ShowDamage::textMesh),
                      engine::Field("timeHide", &ShowDamage::timeHide),
                      engine::Field("scaleCurve", &ShowDamage::scaleCurve),
                      engine::Field("alphaCurve", &ShowDamage::alphaCurve));
SP_REGISTER_COMPONENT(ShowDamageController, "ShowDamageController", engine::Field("pool", &ShowDamageController::pool),
                      engine::Field("damage", &ShowDamageController::damage),
                      engine::Field("colorNormal", &ShowDamageController::colorNormal),
                      engine::Field("colorCrit", &ShowDamageController::colorCrit),
                      engine::Field("scaleCrit", &ShowDamageController::scaleCrit));

namespace {

// The damage of a hit that shows no number (a kill by the developer tools or a script).
constexpr int32_t kHiddenDamage = 999999;
// A number redraws its scale and alpha at this period.
constexpr float kUpdatePeriod = 0.05f;
// The numbers made with the battle's first frame: as many as a fast gun's hits show at once.
constexpr size_t kNumbersMade = 16;

// The upper bound is exclusive, so Draw(0, 2) gives 0 or 1. The system's own generator is used
// when there is a system, the engine's static one otherwise.
int32_t Draw(int32_t minInclusive, int32_t maxExclusive)
{
    KSystem* system = KSystem::instance();
    return system ? system->random.Range(minInclusive, maxExclusive)
                  : engine::Random::Range(minInclusive, maxExclusive);
}

} // namespace

// Pooled objects are reused, so this must reset all that the previous flight left behind: text,
// colour, velocity, age and scale.
void ShowDamage::Init(const std::string& text, float value, const engine::Color& color, const engine::Vector3& velocity)
{
    scale = value;
    if (!textMesh)
        textMesh = GetComponent<engine::UILabel>();
    if (engine::UILabel* label = textMesh.Get()) {
        label->text(text);
        label->color(color);
    }
    velocity_ = velocity;
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>()) {
        body->velocity(velocity);
        // The rigid body now does the moving; a velocity kept here as well would make FrameUpdate
        // move the number a second time.
        velocity_ = engine::Vector3();
    }
    counter = 0.0f;
    timeUpdate = 0.0f;
    transform()->localScale(engine::Vector3(scale, scale, 0.0f));
}

void ShowDamage::FrameUpdate()
{
    counter += engine::Time::deltaTime();
    if (counter >= timeHide) {
        // Once only: the lowest float keeps the age below any lifetime until the next Init.
        counter = std::numeric_limits<float>::lowest();
        // The controller spawns numbers under its own transform, which is why it can be found
        // among the parents.
        if (ShowDamageController* owner = GetComponentInParent<ShowDamageController>(true))
            owner->Despawn(this);
        else
            gameObject()->SetActive(false);
        return;
    }
    // A finished number that is still updated stops here: a frame's time is too small to change
    // the lowest float, so its age stays negative.
    if (counter < 0.0f)
        return;
    if (velocity_.x != 0.0f || velocity_.y != 0.0f)
        transform()->localPosition(transform()->localPosition() + velocity_ * engine::Time::deltaTime());
    timeUpdate += engine::Time::deltaTime();
    // Movement runs every frame, but the curves wait for the period: with frames of 0.02 s they
    // are read on every third one, at 0.06 s.
    if (timeUpdate < kUpdatePeriod)
        return;
    timeUpdate = 0.0f;
    const float life = timeHide > 0.0f ? counter / timeHide : 1.0f;
    // The scale curve is read backwards and the alpha curve forwards. With timeHide 1 and counter
    // 0.25, scale is taken at 0.75 and alpha at 0.25.
    const float s = scaleCurve.Evaluate(1.0f - life) * scale;
    transform()->localScale(engine::Vector3(s, s, 0.0f));
    if (engine::UILabel* label = textMesh.Get())
        label->alpha(alphaCurve.Evaluate(life));
}

// Works in 64 bits and clamps, so a huge damage cannot wrap. Integer division drops the fraction:
// 57 at -10 percent loses 5 and shows 52, while a damage below 10 is never changed by the drawn
// range.
int32_t ShowDamageController::Jitter(int32_t damage, int32_t percent)
{
    const int64_t shown = static_cast<int64_t>(damage) + static_cast<int64_t>(damage) * percent / 100;
    if (shown > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (shown < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(shown);
}

void ShowDamageController::OnFirstFrame()
{
    if (engine::SpawnPool* numbers = pool.Get())
        if (const engine::GameObject* original = damage.Get())
            numbers->Preload(*original, kNumbersMade);
}

void ShowDamageController::ShowDamage(int32_t value, bool crit, const engine::Vector3& position)
{
    // Tested on the raw value, because after the jitter the marker would no longer be recognised.
    if (value == kHiddenDamage)
        return;
    const int32_t shown = Jitter(value, Draw(-10, 10));
    const engine::Color color = crit ? colorCrit : colorNormal;
    scale = crit ? scaleCrit : 1.0f;
    const float sign = Draw(0, 2) == 0 ? -1.0f : 1.0f;
    // Sideways speed is 4 or 5 to either side, upward speed 6 or 7, so numbers from rapid hits
    // spread apart.
    const engine::Vector3 velocity(sign * static_cast<float>(Draw(4, 6)), static_cast<float>(Draw(6, 8)), 0.0f);
    engine::Vector3 at = position;
    KSystem* system = KSystem::instance();
    PlayerController* player = system ? system->player.Get() : nullptr;
    engine::Camera* camera = player && player->mainCamera ? player->mainCamera.Get() : engine::Camera::main();
    if (camera)
        if (engine::UICamera* ui = engine::UICamera::ForObject(gameObject())) {
            // The hit is projected to the screen by the battle camera and back by the UI camera,
            // so the number appears over the hit. Without either camera the world position is used
            // unchanged.
            const engine::Vector3 screen = camera->WorldToScreenPoint(position);
            at = ui->ScreenToWorldPoint(engine::Vector2(screen.x, screen.y));
        }
    at.z = 0.0f;
    engine::SpawnPool* numbers = pool.Get();
    engine::GameObject* original = damage.Get();
    if (!numbers || !original)
        return;
    engine::GameObject* item = numbers->Spawn(*original, at, engine::Quaternion::identity(), transform());
    // The leading colons are needed: inside this class, plain ShowDamage names the method, not the
    // component.
    if (::ShowDamage* number = item ? item->GetComponent<::ShowDamage>() : nullptr)
        number->Init(KUtil::GetStringDamage(shown), scale, color, velocity);
}

void ShowDamageController::Despawn(::ShowDamage* item)
{
    engine::SpawnPool* numbers = pool.Get();
    if (!item)
        return;
    // A number the pool does not count as spawned is only switched off.
    if (numbers && numbers->IsSpawned(item->gameObject()))
        numbers->Despawn(item->gameObject());
    else
        item->gameObject()->SetActive(false);
}
