/*
 * Drives the crosshair marks and computes the arc of the crossbow's aim line. For the crosshair, a
 * gun's row sets sprites, positions and base offsets, then its layout becomes a map of wanted
 * marks, which is compared with what is on screen to start the fades. Each mark has a single tween
 * slot that moves and fades share, so starting one first finishes the other. The aim line is
 * independent of the crosshair: it rebuilds its points every frame in a flat local plane and turns
 * that plane to the player's heading.
 */
#include "game/player/TargetPanel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UISprite.h"
#include "game/core/KSystem.h"
#include "game/player/GunController.h"
#include "game/player/PlayerController.h"
#include "game/profile/Guns.h"

using engine::Vector3;

namespace {

// The gun whose center mark is left on by OnCreated and is not switched on by ShowOrNot.
constexpr int32_t kSniperGun = 17;
// One duration for both the moves and the fades of the marks.
constexpr float kFade = 0.5f;

// Gives 0 when the system, the player or the gun is missing. That differs from kSniperGun, so the
// crosshair then behaves as for an ordinary gun.
int32_t GunInHand()
{
    KSystem* system = KSystem::instance();
    PlayerController* player = system ? system->player.Get() : nullptr;
    GunController* gun = player ? player->gun.Get() : nullptr;
    return gun ? gun->gunID : 0;
}

// Finishes a running tween instead of dropping it, so the mark reaches its end value before
// another tween takes the slot. The slot is empty afterwards, whether or not it held anything.
void CompleteSlot(engine::TweenPtr& slot)
{
    if (slot && slot->IsActive())
        slot->Complete();
    slot.reset();
}

} // namespace

// Copies only the sprite list and the mark references. Tweens, the alpha map, the current layout
// and the offsets start from their defaults, so a copy never shares a running tween with its
// source.
TargetPanel::TargetPanel(const TargetPanel& other)
    : engine::Component(other), listSprite(other.listSprite), Center(other.Center), Up(other.Up), Right(other.Right),
      Down(other.Down), Left(other.Left), UpRight(other.UpRight), DownRight(other.DownRight), UpLeft(other.UpLeft),
      DownLeft(other.DownLeft)
{}

// The result is null when the reference is unset, and the callers here test for that. The return
// after the switch covers a number cast to Pos that names no mark.
engine::UISprite* TargetPanel::Mark(Pos pos) const
{
    switch (pos) {
    case Pos::Center:
        return Center.Get();
    case Pos::Up:
        return Up.Get();
    case Pos::Right:
        return Right.Get();
    case Pos::Down:
        return Down.Get();
    case Pos::Left:
        return Left.Get();
    case Pos::UpRight:
        return UpRight.Get();
    case Pos::DownRight:
        return DownRight.Get();
    case Pos::UpLeft:
        return UpLeft.Get();
    case Pos::DownLeft:
        return DownLeft.Get();
    }
    return nullptr;
}

void TargetPanel::OnCreated()
{
    for (engine::TweenPtr& slot : tweenAlpha)
        slot.reset();
    // The center mark starts hidden for every gun but the sniper. A later layout that includes it
    // brings it back through ShowOrNot.
    if (GunInHand() != kSniperGun)
        if (engine::UISprite* center = Center.Get())
            center->gameObject()->SetActive(false);
}

// The columns follow the numeric values of Pos, because ChangeTypeTarget uses the same index for
// both. Reordering Pos without reordering these rows would show the wrong marks.
std::array<bool, TargetPanel::kMarks> TargetPanel::MarksOf(eTypeTarget type)
{
    //                       C      U      R      D      L      UR     DR     UL     DL
    switch (type) {
    case eTypeTarget::FiveUp:
        return {true, true, true, true, true, false, false, false, false};
    case eTypeTarget::FiveUpRight:
        return {true, false, false, false, false, true, true, true, true};
    case eTypeTarget::FourUp:
        return {false, true, true, true, true, false, false, false, false};
    case eTypeTarget::FourUpRight:
        return {false, false, false, false, false, true, true, true, true};
    case eTypeTarget::Eight:
        return {false, true, true, true, true, true, true, true, true};
    case eTypeTarget::Nine:
        return {true, true, true, true, true, true, true, true, true};
    case eTypeTarget::Crosshair:
        return {true, false, false, false, false, false, false, false, false};
    }
    // A layout value outside the enum gives an array of false, so no mark is wanted.
    return {};
}

void TargetPanel::SetTypeTarget(const UpgradeWeaponRecord& gun)
{
    // An index of 255 means the row names no sprite. That index, or one past the end of
    // listSprite, leaves the mark with the sprite it already has.
    const auto sprite = [this](engine::UISprite* mark, uint8_t index) {
        if (mark && index != 255 && index < listSprite.size())
            mark->spriteName(listSprite[index]);
    };
    if (gun.spriteCenter != 255)
        sprite(Center.Get(), gun.spriteCenter);
    const float u = gun.upLocalY;
    // Sets the sprite and starts the move of one mark. The slot is completed even when the mark is
    // missing, so no old tween is left in it.
    const auto move = [&](Pos pos, uint8_t index, const Vector3& target) {
        engine::UISprite* mark = Mark(pos);
        sprite(mark, index);
        engine::TweenPtr& slot = tweenAlpha[static_cast<size_t>(pos)];
        CompleteSlot(slot);
        if (mark) {
            slot = engine::Tweens::DOLocalMove(mark->transform(), target, kFade);
            slot->SetEase(engine::Ease::Linear);
        }
    };
    // The four straight marks share spriteUp and the four diagonal ones spriteUpRight. With an
    // upLocalY of 20, Up goes to (0, 20) and Left to (-20, 0).
    move(Pos::Up, gun.spriteUp, Vector3(0, u, 0));
    move(Pos::Right, gun.spriteUp, Vector3(u, 0, 0));
    move(Pos::Down, gun.spriteUp, Vector3(0, -u, 0));
    move(Pos::Left, gun.spriteUp, Vector3(-u, 0, 0));
    move(Pos::UpRight, gun.spriteUpRight, Vector3(u, u, 0));
    move(Pos::DownRight, gun.spriteUpRight, Vector3(u, -u, 0));
    move(Pos::DownLeft, gun.spriteUpRight, Vector3(-u, -u, 0));
    move(Pos::UpLeft, gun.spriteUpRight, Vector3(-u, u, 0));
    // These two become the base distances to which UpdateAccuracy adds the spread, so they have to
    // change together with the gun.
    targetUpOgrinalPosition = gun.upLocalY;
    targetUpRightOgrinalPosition = gun.upRightLocalY;
    ChangeTypeTarget(gun.typeTarget);
}

void TargetPanel::ChangeTypeTarget(eTypeTarget type)
{
    const std::array<bool, kMarks> shown = MarksOf(type);
    // Writes an entry for all nine positions, so nothing from the previous layout stays in the
    // map.
    for (int i = 0; i < kMarks; ++i)
        alpha[static_cast<Pos>(i)] = shown[static_cast<size_t>(i)] ? 1 : 0;
    ShowOrNot(alpha);
    currentTypeTarget = type;
}

// Brings the marks to the wanted state: 1 fades a mark in, and any other value, or a position
// absent from the map, fades it out.
void TargetPanel::ShowOrNot(const std::map<Pos, int32_t>& wanted)
{
    const bool sniper = GunInHand() == kSniperGun;
    for (int i = 0; i < kMarks; ++i) {
        const Pos pos = static_cast<Pos>(i);
        engine::UISprite* mark = Mark(pos);
        if (!mark)
            continue;
        auto it = wanted.find(pos);
        const int32_t want = it == wanted.end() ? 0 : it->second;
        engine::TweenPtr& slot = tweenAlpha[static_cast<size_t>(i)];
        // The tween's functions hold the mark by handle, because it may be destroyed before the
        // fade ends. The getter then reports 0 and the setter does nothing.
        engine::Ref<engine::UISprite> ref(mark);
        const auto getter = [ref] { return ref ? ref->color().a : 0.0f; };
        const auto setter = [ref](float a) {
            if (engine::UISprite* s = ref.Get()) {
                engine::Color c = s->color();
                c.a = a;
                s->color(c);
            }
        };
        if (want == 1) {
            // With the sniper in hand the center's object is not switched on here, though its
            // alpha is still faded.
            if (!(pos == Pos::Center && sniper))
                mark->gameObject()->SetActiveRecursively(true);
            CompleteSlot(slot);
            slot = engine::Tweens::To<float>(getter, setter, 1.0f, kFade);
            slot->SetEase(engine::Ease::Linear);
        } else if (mark->gameObject()->activeInHierarchy()) {
            CompleteSlot(slot);
            // The object is switched off by DisableThis only when this fade completes, since an
            // inactive mark would vanish at once instead of fading.
            slot = engine::Tweens::To<float>(getter, setter, 0.0f, kFade);
            // The fade can outlive the panel (a scene unloads mid-fade): it holds the panel by handle.
            slot->SetEase(engine::Ease::Linear).OnComplete([self = engine::Ref<TargetPanel>(this), pos] {
                if (TargetPanel* panel = self.Get())
                    panel->DisableThis(pos);
            });
        }
    }
}

// Positions are set from the stored base distances, not from where the marks are now, so repeated
// calls do not add up and a spread of 0 returns them to the base. With both bases at 15 and m at
// 4, Up lands on (0, 19), Left on (-19, 0) and UpRight on (19, 19).
void TargetPanel::UpdateAccuracy(float m)
{
    const float U = targetUpOgrinalPosition;
    const float R = targetUpRightOgrinalPosition;
    const auto place = [this](Pos pos, const Vector3& at) {
        if (engine::UISprite* mark = Mark(pos))
            mark->transform()->localPosition(at);
    };
    place(Pos::Up, Vector3(0, U + m, 0));
    place(Pos::Down, Vector3(0, -m - U, 0));
    place(Pos::Left, Vector3(-m - U, 0, 0));
    place(Pos::Right, Vector3(U + m, 0, 0));
    place(Pos::UpRight, Vector3(R + m, R + m, 0));
    place(Pos::DownRight, Vector3(R + m, -m - R, 0));
    place(Pos::DownLeft, Vector3(-m - R, -m - R, 0));
    place(Pos::UpLeft, Vector3(-m - R, R + m, 0));
}

// Hides the marks without a fade and leaves currentTypeTarget and alpha as they were.
void TargetPanel::DisableAll()
{
    for (int i = 0; i < kMarks; ++i)
        if (engine::UISprite* mark = Mark(static_cast<Pos>(i)))
            mark->gameObject()->SetActiveRecursively(false);
}

void TargetPanel::DisableThis(Pos e)
{
    if (engine::UISprite* mark = Mark(e))
        mark->gameObject()->SetActiveRecursively(false);
}

// ---------------------------------------------------------------------------------------------

void DirectionLine::OnCreated()
{
    if (USE_DIRECTION_LINE)
        delay_show_timer = delay_show_time;
    // The path is static and shared by all lines, so it is filled in only while empty and a value
    // set earlier stands.
    if (sphereTemplate.empty())
        sphereTemplate = "Effects/Sphere";
}

void DirectionLine::OnEnabled()
{
    KSystem* system = KSystem::instance();
    // velocity and speedRatio are static too. Without an equipped gun in slot 0 they keep the
    // values of the last gun that set them.
    if (const UpgradeWeaponRecord* gun = system ? GetCurEquipedGun(*system, 0) : nullptr) {
        velocity = gun->arrowVelocity;
        speedRatio = gun->arrowSpeedRatio;
    }
    if (USE_DIRECTION_LINE)
        delay_show_timer = delay_show_time;
}

// The points of the last update stay in place, so they can still be read while the line is
// disabled.
void DirectionLine::OnDisabled() {}

// Builds the arc from the origin, so there are at least two points after any call. Both branches
// use the same ballistic curve, stepped by distance in the rage state and by time otherwise. Since
// a fired arrow moves one point per frame, the spacing of the points also sets its pace.
void DirectionLine::ComputePoints(float a, float deltaTime, bool isPow, float g)
{
    t = x = y = 0.0f;
    points.clear();
    points.emplace_back(0, 0, 0);
    if (isPow) {
        // Time is eliminated here: flight is the time needed to reach x, and the height follows
        // from it. Steps of 0.75 run until x reaches 100.5, which with the origin makes 135 points
        // whatever the frame time. A frame time of 0 stops after one step.
        do {
            x += 0.75f;
            const float flight = x / (velocity * std::cos(a));
            y = x * std::tan(a) - 0.5f * g * flight * flight;
            points.emplace_back(x, y, 0);
        } while (x < 100.0f && deltaTime > 0.0f);
        return;
    }
    c = 0;
    do {
        // With a frame time of 0.02, a ratio of 1, a velocity of 50 and a level aim, the first
        // step reaches x = 1 and drops about 0.002 under a gravity of 9.81.
        t += deltaTime * speedRatio;
        x = velocity * std::cos(a) * t;
        y = velocity * std::sin(a) * t - 0.5f * g * t * t;
        points.emplace_back(x, y, 0);
        // The t > 0 test ends the loop when the frame time is 0. Without it t would stay at 0 and
        // points would be added without end.
        ++c;
    } while (t > 0.0f && t < 5.0f);
}

void DirectionLine::FrameUpdate()
{
    KSystem* system = KSystem::instance();
    PlayerController* player = system ? system->player.Get() : nullptr;
    float pitch = 0.0f;
    // The pitch is in degrees, and the factor below converts it to radians and flips its sign: -10
    // becomes about 0.175. An angle of 350 gives the same arc, because sine, cosine and tangent
    // repeat with the full turn.
    if (player)
        pitch = player->transform()->eulerAngles().x;
    // Looking up gives a positive launch angle.
    const float a = pitch * -0.017453292f;
    // Only the strength of gravity is taken, as a positive number, because ComputePoints subtracts
    // the drop itself.
    const float g = glm::length(static_cast<const glm::vec3&>(engine::Physics::gravity()));
    // Runs before the player test, so without a player a level arc is still computed and only the
    // turning below is skipped.
    ComputePoints(a, engine::Time::deltaTime(), player && player->IsPow(), g);
    if (!player)
        return;
    // The arc lies in the line's x-y plane, x the distance flown: the line stands level whatever
    // the player's pitch, its x along the heading the player looks.
    const Vector3 forward = player->transform()->forward();
    const Vector3 heading(forward.x, 0.0f, forward.z);
    // Looking straight up or down leaves no horizontal heading and so nothing for LookRotation to
    // face. The line keeps its last rotation.
    if (heading.sqrMagnitude() <= 0.0f)
        return;
    // LookRotation points the z axis along the heading, but the arc runs along x. The turn of -90
    // degrees about y brings x onto that heading.
    transform()->rotation(engine::Quaternion::LookRotation(heading, Vector3::up()) *
                          engine::Quaternion::Euler(0.0f, -90.0f, 0.0f));
}

// The registered fields are the same ones the copy constructor carries over; the rest is state
// built while running.
SP_REGISTER_COMPONENT(TargetPanel, "TargetPanel", engine::Field("listSprite", &TargetPanel::listSprite),
                      engine::Field("Center", &TargetPanel::Center), engine::Field("Up", &TargetPanel::Up),
                      engine::Field("Right", &TargetPanel::Right), engine::Field("Down", &TargetPanel::Down),
                      engine::Field("Left", &TargetPanel::Left), engine::Field("UpRight", &TargetPanel::UpRight),
                      engine::Field("DownRight", &TargetPanel::DownRight),
                      engine::Field("UpLeft", &TargetPanel::UpLeft), engine::Field("DownLeft", &TargetPanel::DownLeft));
SP_REGISTER_COMPONENT(DirectionLine, "DirectionLine",
                      engine::Field("delay_show_time", &DirectionLine::delay_show_time));
