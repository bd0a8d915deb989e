/*
 * Runs a shooting target through its states, from placement to removal. SetUp places it from a
 * mission row and leaves it hidden, Active brings it in, and FrameUpdate moves it between two
 * points until its time is up and it leaves. Behit takes hits from outside: ordinary targets lose
 * hp and end in BeDestroy, while bullseyes drop a reward by ring and lose none. Destruction and
 * leaving both ask the battle to check for the next object. The duration field serves twice, as
 * time left while active and as the removal delay after a destroying hit.
 */
#include "game/event_modes/TargetObject.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/Gameplay.h"
#include "game/core/KSystem.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/data/ConfigCrossbowMission.h"
#include "game/data/ConfigCrossbowObject.h"
#include "game/data/ConfigGiftReward.h"
#include "game/data/ConfigLuckyMissionGift.h"
#include "game/data/ConfigManager.h"
#include "game/data/CrossbowBullseyeRewardInfo.h"
#include "game/events/EventGunTrial.h"
#include "game/player/hud/MainUIController.h"
#include "game/player/GunController.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/profile/EventStatics.h"
#include "game/results/Gift.h"

SP_REGISTER_COMPONENT(TargetObject, "TargetObject", engine::Field("goObject", &TargetObject::goObject),
                      engine::Field("appeartype", &TargetObject::appeartype),
                      engine::Field("destroytype", &TargetObject::destroytype),
                      engine::Field("hitEffect", &TargetObject::hitEffect),
                      engine::Field("hitEffect_Particle", &TargetObject::hitEffect_Particle),
                      engine::Field("marks", &TargetObject::marks),
                      engine::Field("miniCamera", &TargetObject::miniCamera), engine::Field("hp", &TargetObject::hp));

// DropReward indexes this with the ring's number, so the order must match ColorIndex: yellow, red,
// blue, green, white.
const std::array<engine::Color, 5> TargetObject::ColorValue = {
    engine::Color::FromBytes(255, 255, 0, 255), engine::Color::FromBytes(255, 0, 0, 255),
    engine::Color::FromBytes(0, 182, 233, 255), engine::Color::FromBytes(0, 171, 0, 255),
    engine::Color::FromBytes(255, 255, 255, 255)};

namespace {

void Show(engine::Ref<engine::GameObject>& ref, bool on)
{
    if (engine::GameObject* go = ref.Get())
        go->SetActive(on);
}

// Degrees read in -180 to 180.
float Signed(float degrees)
{
    // fmod keeps the sign, so both ends need correcting: 270 becomes -90, and -350 becomes 10.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f)
        d -= 360.0f;
    if (d < -180.0f)
        d += 360.0f;
    return d;
}

// Matching is exact and case-sensitive. A type not listed here falls through to GameMoney.
eTypeGiftReward PickupOf(const std::string& type)
{
    if (type == "GOLD")
        return eTypeGiftReward::PayMoney;
    if (type == "GRENADE")
        return eTypeGiftReward::Grenades;
    if (type == "AIDKID")
        return eTypeGiftReward::AidKit;
    if (type == "PIECE")
        return eTypeGiftReward::CrossbowPiece;
    if (type == "ARROW")
        return eTypeGiftReward::CrossbowArrow;
    return eTypeGiftReward::GameMoney;
}

} // namespace

// The names go into the tracking events sent by DropReward, so changing one changes the reported
// value.
std::string TargetObject::ColorName(ColorIndex ring)
{
    switch (ring) {
    case ColorIndex::Yellow:
        return "Yellow";
    case ColorIndex::Red:
        return "Red";
    case ColorIndex::Blue:
        return "Blue";
    case ColorIndex::Green:
        return "Green";
    default:
        return "White";
    }
}

// The kind is read from the object's name, so renaming the object turns a bullseye into an
// ordinary target with hp.
bool TargetObject::IsBullseye() const
{
    return gameObject()->name().starts_with("Target_Bullseye");
}

void TargetObject::SetUp(const ConfigCrossbowMissionRecord& row)
{
    gameObject()->SetActive(false);
    engine::Transform* t = transform();
    // pos and rot are kept as well as applied: pos is the return point of the movement, and rot is
    // the upright pose that the tilt ends at.
    pos = engine::Vector3{row.PosX, row.PosY, row.PosZ};
    t->position(pos);
    rot = engine::Vector3{row.RotX, row.RotY, row.RotZ};
    t->eulerAngles(rot);
    t->localScale(engine::Vector3{row.Scale, row.Scale, row.Scale});
    target = engine::Vector3{row.TargetX, row.TargetY, row.TargetZ};
    startfrom = row.StartFrom;
    duration = row.Duration;
    speed = row.Speed;
    hp = row.HP;
    const ConfigCrossbowObject* objects = ConfigManager::instance().configCrossbowObject();
    const ConfigCrossbowObjectRecord* object = objects ? objects->GetRecordsById(row.ObjectId) : nullptr;
    // An object id missing from the table scores 0, which makes BeDestroy skip the score, the
    // reward and the floating text.
    score = object ? object->Score : 0;
    id = row.ObjectId;
    // Allows one arrow reward for each SetUp; DropReward uses it up.
    freeLife = 1;
    status = ObjectState::InActive;
    if (engine::Camera* camera = miniCamera.Get()) {
        camera->gameObject()->SetActive(row.MiniCamera);
        camera->transform()->localPosition(engine::Vector3{row.CPosX, row.CPosY, row.CPosZ});
        camera->transform()->localEulerAngles(engine::Vector3{row.CRotX, row.CRotY, row.CRotZ});
    }
}

void TargetObject::Active()
{
    gameObject()->SetActive(true);
    // A rotating target starts tipped to -90 degrees and is raised by FrameUpdate before it begins
    // to move. Other types start moving at once.
    if (appeartype == AppearType::Rotate) {
        status = ObjectState::Appear;
        SetXRotation(-90.0f);
    } else {
        status = ObjectState::Active;
        movetotarget = true;
    }
}

// The hit that brings hp to 0 destroys the target, and later hits do not repeat it: with hp 2, the
// first hit leaves 1, the second calls BeDestroy and a third stops at the hp test.
void TargetObject::Behit(const engine::Vector3& point)
{
    if (IsBullseye()) {
        DropReward(point);
        return;
    }
    // Comes before the hp test, so a physics target still shows hit effects after it has been
    // destroyed.
    if (destroytype == DestroyState::Physic)
        PlayHitEffect(point);
    if (hp < 1)
        return;
    if (--hp == 0)
        BeDestroy(point);
}

// Awards the score and applies the destroy type. The battle is asked for the next object last,
// once the status has left Active.
void TargetObject::BeDestroy(const engine::Vector3& point)
{
    AddToDestroyList(id);
    if (score > 0) {
        if (MainUIEvent* hud = MainUIController::RunningHud())
            hud->AddSpecialWeaponTrialScore(score);
        if (Gameplay* battle = Gameplay::Find()) {
            const ConfigLuckyMissionGiftRecord row(eTypeLuckyGift::SpecialWeaponEventScore, 0, score);
            battle->AddTotalReward(row);
            battle->AddItemDrop(row);
        }
        if (Gift* gifts = GiftController::Layer())
            gifts->ShowTextCrossbowScore(transform()->position() + engine::Vector3{0.0f, 1.0f, 0.0f}, score);
    }
    status = ObjectState::Hit;
    // From here duration is the delay in seconds that FrameUpdate counts down in the Hit state
    // before removing the target.
    duration = 5.0f;
    switch (destroytype) {
    case DestroyState::None:
        if (engine::GameObject* effect = hitEffect.Get()) {
            // The effect is moved to the target's parent, keeping its world position, so that
            // deactivating the target below does not hide it as well.
            effect->transform()->SetParent(transform()->parent(), true);
            if (engine::ParticleSystem* particles = hitEffect_Particle.Get())
                particles->Play();
        }
        gameObject()->SetActive(false);
        // Replaces Hit, since this type is already gone and needs no countdown.
        status = ObjectState::Done;
        break;
    case DestroyState::Physic:
        if (engine::Rigidbody* body = gameObject()->GetComponent<engine::Rigidbody>()) {
            // A kinematic body ignores forces, so this must come before the push.
            body->isKinematic = false;
            KSystem* system = KSystem::instance();
            PlayerController* player = system ? system->player.Get() : nullptr;
            // Taking a point 10 below the player tilts the push upwards. A target level with the
            // player and 20 ahead gets (0, 10, 20) * 250 = (0, 2500, 5000). The vector is not
            // normalised, so distant targets are pushed harder. Without a player the world origin
            // is used.
            const engine::Vector3 from =
                player ? player->transform()->position() - engine::Vector3{0.0f, 10.0f, 0.0f} : engine::Vector3{};
            body->AddForceAtPosition((transform()->position() - from) * 250.0f, point);
        }
        break;
    case DestroyState::Rotate:
        break;
    }
    if (Gameplay* battle = Gameplay::Find())
        battle->CheckSpawnNextObject();
}

// Returns the first mark lying farther from the centre than the hit, so marks must be listed from
// the inside out. With marks at 0.1, 0.2 and 0.3, a hit at 0.15 gives index 1. A hit exactly at a
// mark's distance goes to the next ring, and one beyond them all is White.
TargetObject::ColorIndex TargetObject::RingOf(const engine::Vector3& local) const
{
    const float distance = std::sqrt(local.x * local.x + local.y * local.y);
    for (size_t i = 0; i < marks.size(); ++i) {
        const engine::Transform* mark = marks[i].Get();
        // An empty slot is skipped but keeps its number, so the rings after it do not shift.
        if (!mark)
            continue;
        const engine::Vector3 m = mark->localPosition();
        if (std::sqrt(m.x * m.x + m.y * m.y) > distance)
            return static_cast<ColorIndex>(std::min<size_t>(i, 4));
    }
    return ColorIndex::White;
}

void TargetObject::DropReward(const engine::Vector3& point)
{
    // Without marks no ring can be told, so the effect, tracking and rewards are all skipped.
    if (marks.empty())
        return;
    // The hit is brought into local space because the marks are compared by local position; this
    // also cancels the target's scale and rotation.
    const ColorIndex ring = RingOf(transform()->InverseTransformPoint(point));
    const engine::Color colour = ColorValue[static_cast<size_t>(ring)];
    if (engine::GameObject* effect = hitEffect.Get())
        effect->transform()->position(point);
    if (engine::ParticleSystem* particles = hitEffect_Particle.Get()) {
        // Set before Play, so the new particles start in the ring's colour.
        particles->startColor = colour;
        particles->Play();
    }
    const int32_t form = EventGunTrial::CurrentForm();
    TrackingManager::LogFBLazyEventBulleyesShotTarget(EventStatics::currentMonkeyEventLogName,
                                                      EventStatics::currentMonkeyEventCodeNumer, form,
                                                      EventGunTrial::curEventWeek, ColorName(ring));
    DeltaDNATrackingMng::LazyEventBulleyesShotTarget(EventStatics::currentMonkeyEventLogName,
                                                     EventStatics::currentMonkeyEventCodeNumer,
                                                     EventGunTrial::curEventWeek, ColorName(ring));
    // Looked up after the tracking calls, so a shot is reported even when there is no reward
    // table.
    const CrossbowBullseyeRewardInfo* table = ConfigManager::instance().configCrossbowBullseyeRewardInfo();
    if (!table)
        return;
    Gift* gifts = GiftController::Layer();
    for (const CrossbowBullseyeRewardInfoRecordLite& item : table->GetItemsById(static_cast<int32_t>(ring))) {
        const eTypeGiftReward kind = PickupOf(item.Type);
        if (kind == eTypeGiftReward::CrossbowArrow) {
            // Once the arrow is used up, further arrow rows are skipped whole, with no pickup
            // either. Other rows still drop.
            if (freeLife < 1)
                continue;
            --freeLife;
            // The arrow is loaded for the next shot: none in the gun and one in reserve.
            KSystem* system = KSystem::instance();
            PlayerController* player = system ? system->player.Get() : nullptr;
            if (GunController* gun = player ? player->gun.Get() : nullptr) {
                gun->curBullet(0);
                system->userData.ammoInventory[gun->gunID] = 1;
                gun->isChangeBulletNum = true;
            }
        }
        // The amount is narrowed to 16 bits, so table values must stay within 0 to 65535.
        const ConfigGiftRewardRecord drop(kind, static_cast<uint16_t>(item.Amount));
        // Each drop rolls its own offset, between 0.5 and 1.5 below the target's position on each
        // axis, so several drops do not land on one spot.
        const engine::Vector3 offset{engine::Random::Range(-1.5f, -0.5f), engine::Random::Range(-1.5f, -0.5f),
                                     engine::Random::Range(-1.5f, -0.5f)};
        if (gifts)
            gifts->GetRewardFormGift(drop, transform()->position() + offset);
    }
}

void TargetObject::ForceHide()
{
    // A target already leaving or gone is ignored, so the battle is not asked for a next object
    // twice.
    if (status == ObjectState::Hide || status == ObjectState::Done)
        return;
    status = ObjectState::Hide;
    // The warning blink may have left the body hidden; it is shown again so the leaving motion can
    // be seen.
    Show(goObject, true);
    if (Gameplay* battle = Gameplay::Find())
        battle->CheckSpawnNextObject();
}

void TargetObject::AddToDestroyList(int32_t objectId)
{
    ++destroyobject[objectId];
}

int32_t TargetObject::GetNumofObjectDestroyed(int32_t objectId)
{
    // Uses find, so asking about an object that was not destroyed adds no entry.
    const auto it = destroyobject.find(objectId);
    return it == destroyobject.end() ? 0 : it->second;
}

void TargetObject::PlayHitEffect(const engine::Vector3& point)
{
    if (engine::GameObject* effect = hitEffect.Get())
        effect->transform()->position(point);
    if (engine::ParticleSystem* particles = hitEffect_Particle.Get())
        particles->Play();
}

// Euler angles can be read back as 0 to 360, where -90 comes out as 270. The signed form lets the
// tilt be compared with its limits.
float TargetObject::XRotation() const
{
    return Signed(transform()->eulerAngles().x);
}

// Y and z come from the rotation saved by SetUp, because angles read back near a 90 degree tilt
// can come out differently.
void TargetObject::SetXRotation(float degrees)
{
    transform()->eulerAngles(engine::Vector3{degrees, rot.y, rot.z});
}

// The next object is requested as the target starts to leave, without waiting for the tilt to
// finish.
void TargetObject::Leave()
{
    status = ObjectState::Hide;
    Show(goObject, true);
    if (Gameplay* battle = Gameplay::Find())
        battle->CheckSpawnNextObject();
}

// Does not notify the battle; the steps that lead to Hit or Hide do that.
void TargetObject::Vanish()
{
    status = ObjectState::Done;
    gameObject()->SetActive(false);
}

void TargetObject::FrameUpdate()
{
    KSystem* system = KSystem::instance();
    if (!system || !system->isGameStarted)
        return;
    if (CutSceneManager::isPlayingCutScene)
        return;
    const float dt = engine::Time::deltaTime();
    // Time is added after the two returns above, so the clock, the duration and the blink all
    // pause during cut scenes and before the game starts.
    now_ += dt;
    switch (status) {
    case ObjectState::Appear:
        if (appeartype != AppearType::Rotate) {
            status = ObjectState::Active;
            movetotarget = true;
            break;
        }
        {
            // At 180 degrees a second, rising from -90 to 0 takes half a second.
            const float x = XRotation() + 180.0f * dt;
            if (x >= Signed(rot.x)) {
                // Sets the exact final angle, so a long frame cannot tip the target past it.
                SetXRotation(rot.x);
                status = ObjectState::Active;
                movetotarget = true;
            } else {
                SetXRotation(x);
            }
        }
        break;
    case ObjectState::Active: {
        duration -= dt;
        // Targets of this type blink during their last two seconds, switching each time
        // fixedwarningtime has passed.
        if (appeartype == AppearType::None && duration <= 2.0f && now_ >= nexttimecheckshowhide) {
            if (engine::GameObject* body = goObject.Get())
                body->SetActive(!body->activeSelf());
            nexttimecheckshowhide = now_ + fixedwarningtime;
        }
        const engine::Vector3 goal = movetotarget ? target : pos;
        const engine::Vector3 at = transform()->position();
        const engine::Vector3 to = goal - at;
        const float step = speed * dt;
        const float left = to.magnitude();
        // The last step lands on the goal instead of passing it: with 5 left and a step of 0.5 it
        // moves a tenth of the way, and with 0.3 left it lands. This also avoids dividing by zero
        // when already there.
        transform()->position(left <= step ? goal : at + to * (step / left));
        if ((goal - transform()->position()).magnitude() <= 0.1f) {
            movetotarget = !movetotarget;
            // Time running out is acted on only at an end point, so a target caught midway
            // finishes its run first. If both points coincide, it leaves as soon as the time is
            // up.
            if (duration <= 0.0f)
                Leave();
        }
        break;
    }
    case ObjectState::Hit:
        duration -= dt;
        if (duration <= 0.0f) {
            Vanish();
            // Stuck arrows are gathered first and then returned to the pool, because despawning
            // may detach them and shift the child indices during the loop.
            std::vector<engine::Transform*> stuck;
            for (int i = 0; i < transform()->childCount(); ++i)
                if (engine::Transform* child = transform()->GetChild(i); child->name().starts_with("Arrow"))
                    stuck.push_back(child);
            for (engine::Transform* child : stuck)
                EffectPoolManager::DeSpawnEff(child);
        }
        break;
    case ObjectState::Hide:
        // Other types have no leaving motion and disappear on the first update in this state.
        if (appeartype != AppearType::Rotate) {
            Vanish();
            break;
        }
        {
            // Tips the target back at the speed it rose with, and removes it once it reaches -90
            // degrees.
            const float x = XRotation() - 180.0f * dt;
            SetXRotation(x);
            if (x <= -90.0f)
                Vanish();
        }
        break;
    default:
        break;
    }
}
