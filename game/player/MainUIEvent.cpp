/*
 * Turns fire button presses into resolved shots and refreshes the battle HUD every frame. A press
 * goes by message from FireBtnEvent to MainUIEvent, which checks the fire period and asks the held
 * gun to fire. The gun's callback, FireDoneEvent, builds the aimed ray and hands it to the
 * resolver for the gun type. Resolvers hurt zombies or scenery and queue trail points, which
 * FrameUpdate draws a frame later, and kill counts are then turned into popups and cash. The hit
 * and trail lists are members shared between these steps, so where they are cleared matters.
 */
#include "game/player/MainUIEvent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/battle/AutoDestroy.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/Gameplay.h"
#include "game/battle/ShotPopup.h"
#include "game/battle/SoundManager.h"
#include "game/battle/fx/ControlDynamicObject.h"
#include "game/battle/fx/ControlEffectObject.h"
#include "game/battle/fx/Eff_BulletTrail.h"
#include "game/battle/fx/EffectID.h"
#include "game/battle/fx/LighttingEffect.h"
#include "game/core/Current.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/core/ParticleEffects.h"
#include "game/data/ConfigLuckyMissionGift.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponAnim.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/player/hud/EndlessProcessUI.h"
#include "game/player/hud/ShotPopupController.h"
#include "game/player/GunController.h"
#include "game/player/GunStats.h"
#include "game/player/PlayerController.h"
#include "game/player/ShotTargets.h"
#include "game/player/TargetPanel.h"
#include "game/player/abilities/AutoAim.h"
#include "game/player/abilities/ProgressCounters.h"
#include "game/profile/BoostItems.h"
#include "game/profile/Guns.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/results/ControlResult.h"
#include "game/results/WaveBonusDialog.h"
#include "game/shop/OverHeatUIControl.h"
#include "game/ui/GuiManager.h"
#include "game/ui/MyProgressBar.h"
#include "game/ui/QuadRadianAnim.h"
#include "game/ui/ZoomSlider.h"

using engine::Vector3;

namespace {

// ZombiePart values the resolvers tell apart.
constexpr int32_t kPartNone = 0;
// These four values are single bits just above the body bits: the body mask is 2047, or bits 0 to
// 10, and the shield starts at bit 11. A part can therefore be tested against the body mask with &
// and against these values with ==, without one matching the other.
constexpr int32_t kPartShield = 2048;
constexpr int32_t kPartStone = 4096;
constexpr int32_t kPartEnviroment = 8192;
constexpr int32_t kPartHat = 16384;
// Every body part from the head to the right lower leg.
constexpr int32_t kPartBody = 2047;
// The sound of a hit on an immune zombie (EffectID::TrollProtected).
constexpr int32_t kSoundTrollProtected = 216;
// Daily task advanced by the head shots of one shot (DailyQuestType MultiHeadshot).
constexpr int MultiHeadshot = 28;
// Guns whose trails are special: the flame thrower draws none, the Mc Milan a smoke trail.
constexpr int32_t kGunFlameThrower = 5;
constexpr int32_t kGunMcMilan = 15;
// DynamicObject, Fence and Ground.
constexpr int32_t kSceneHitMask = 0x4c00;
// The largest int32_t, used in place of the gun's own penetration limit while IsPow() holds, so
// that a count of pierced targets cannot exceed it.
constexpr int32_t kRageLimit = 2147483647;
constexpr float kLightningRange = 4.0f;

float Length(const Vector3& v)
{
    return glm::length(static_cast<const glm::vec3&>(v));
}

bool IsPow()
{
    PlayerController* player = Player();
    return player && player->IsPow();
}

void SetLastAct(LastAction action)
{
    if (PlayerController* player = Player())
        player->lastAct = action;
}

// Draws from the KSystem generator when there is one and falls back to the engine's own generator
// otherwise, so shots still get their spread without a KSystem.
float Uniform(float min, float max)
{
    KSystem* system = System();
    return system ? system->random.Range(min, max) : engine::Random::Range(min, max);
}

// The upper bound is left out of the range: UniformInt(1, 101) gives 1 to 100, and UniformInt(0,
// size) gives a valid index for a container that is not empty.
int32_t UniformInt(int32_t min, int32_t maxExclusive)
{
    KSystem* system = System();
    return system ? system->random.Range(min, maxExclusive) : engine::Random::Range(min, maxExclusive);
}

int32_t PartOf(engine::Transform* bone)
{
    return ShotTargets::PartOf(bone);
}

engine::GameObject* RootOf(engine::Transform* bone)
{
    return ShotTargets::RootOf(bone);
}

bool PartBeHit(engine::Transform& bone, const Vector3& point, const Vector3& dir, bool freeze)
{
    return ShotTargets::PartBeHit(bone, point, dir, freeze);
}

ShotTargets::ZombieState StateOf(engine::GameObject& root)
{
    return ShotTargets::StateOf(root);
}

// The battle's controller, which keeps the shot statistics; none outside a battle.
Gameplay* Battle()
{
    return Gameplay::Find();
}

// A step of -1 means that no last-shot sequence is playing. Outside a battle there is no step to
// read and the answer is false.
bool SniperLastShotRunning()
{
    Gameplay* battle = Battle();
    return battle && battle->playingLastShotSniperStep != -1;
}

// Falls back from the gun's fire object to the gun's own position, and to a default vector when no
// gun is held, so callers need no null check before measuring or drawing from it.
Vector3 Muzzle(GunController* gun)
{
    if (gun)
        if (engine::GameObject* fire = gun->obFire.Get())
            return fire->transform()->position();
    return gun ? gun->transform()->position() : Vector3();
}

void Beam(const Vector3& from, const Vector3& to)
{
    if (GunController* gun = Gun())
        gun->LightningBeam(from, to);
}

// The battle's shared bullet trail.
Eff_BulletTrail* SharedTrail()
{
    ParticleEffects* set = ParticleEffects::instance();
    engine::Transform* trail = set ? set->effBulletTrail.Get() : nullptr;
    return trail ? trail->gameObject()->GetComponent<Eff_BulletTrail>() : nullptr;
}


// Returns 0 both for a gun that has no entry in the skin data and for a missing config or KSystem.
// In the latter case picName is left as it was, so a caller should use the name only after seeing
// an index above 0.
int32_t SkinIndexOf(int32_t gunID, std::string& picName)
{
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    const ItemConfig* gun = guns ? guns->GetConfigByID(gunID) : nullptr;
    KSystem* system = System();
    if (!gun || !system)
        return 0;
    picName = gun->picName;
    auto it = system->userData.gunSkinData.find(picName);
    return it == system->userData.gunSkinData.end() ? 0 : it->second.CurrentIndex;
}

} // namespace

namespace {

// A scene hit on an object: a movable object, a lucky gift or an impact surface, in that order.
// Answers false when the object is none of them.
bool HitDynamicObject(engine::GameObject& object, const Vector3& point, GunType t)
{
    ControlDynamicObject* movable = object.GetComponent<ControlDynamicObject>();
    if (!movable)
        return false;
    movable->BeHit(point, t);
    return true;
}

bool HitSurface(engine::GameObject& object, const Vector3& point, GunType t, float length)
{
    ControlEffectObject* surface = object.GetComponent<ControlEffectObject>();
    if (!surface)
        return false;
    surface->BeHit(point, t, length);
    return true;
}

// isDynamic reports which kind of target took the hit: it is true just for a movable object, while
// a gift or a surface answers true and leaves it false. BulletFreeHit needs the difference for
// lightning.
bool HitSceneObject(engine::GameObject& object, const Vector3& point, GunType t, float length, bool& isDynamic)
{
    isDynamic = false;
    if (HitDynamicObject(object, point, t)) {
        isDynamic = true;
        return true;
    }
    // A flying lucky gift takes the shot.
    LuckyGiftController* gift = object.GetComponent<LuckyGiftController>();
    // The object that was struck may be a child of the gift, so its direct parent is tried as
    // well. The search goes no higher than that one level.
    if (!gift)
        if (engine::Transform* parent = object.transform()->parent())
            gift = parent->gameObject()->GetComponent<LuckyGiftController>();
    if (gift) {
        gift->BeHit(point, static_cast<int32_t>(t));
        return true;
    }
    return HitSurface(object, point, t, length);
}

} // namespace

FireBtnEvent::FireBtnEvent()
{
    RegisterMessage("OnPress", [this](const engine::MessageArg& arg) {
        if (const bool* pressed = engine::MessageValue<bool>(arg))
            OnPress(*pressed);
    });
}

// The handler captures this, so a copy has to register its own. A handler still bound to the
// source object would send the copy's presses to the source's target.
FireBtnEvent::FireBtnEvent(const FireBtnEvent& other) : engine::Component(other), target(other.target)
{
    RegisterMessage("OnPress", [this](const engine::MessageArg& arg) {
        if (const bool* pressed = engine::MessageValue<bool>(arg))
            OnPress(*pressed);
    });
}

void FireBtnEvent::OnPress(bool pressed)
{
    if (engine::GameObject* receiver = target.Get())
        receiver->SendMessage("OnFireBtnPressEvent", pressed, false);
}

MainUIEvent::MainUIEvent()
{
    // This name must match the string that FireBtnEvent::OnPress sends. The two sides are joined
    // by the text alone, so a rename on one side compiles and the button simply stops firing.
    RegisterMessage("OnFireBtnPressEvent", &MainUIEvent::OnFireBtnPressMessage);
    RegisterMessage("OnClick", &MainUIEvent::OnClick);
    // The scope button's message names its action rather than the router.
    RegisterMessage("BtnZoom", &MainUIEvent::BtnZoom);
}

void MainUIEvent::OnFireBtnPressMessage(const engine::MessageArg& arg)
{
    if (const bool* pressed = engine::MessageValue<bool>(arg))
        OnFireBtnPressEvent(*pressed);
}

// Two flags describe a hold: isFireBtnHovered says the button is down, and isFireBtnPressed says
// this hold has already started firing. A press that arrives during a reload or before the fire
// period has run out sets just the first one. UpdateHeldFire can then start the shot later, but
// not for a gun with neither isShoot3Steps nor canHoldFire, whose early press is dropped.
void MainUIEvent::OnFireBtnPressEvent(bool pressed)
{
    GunController* held = Gun();
    if (!pressed) {
        isFireBtnPressed = false;
        isFireBtnHovered = false;
        if (held)
            held->StopShotting();
        return;
    }
    isFireBtnHovered = true;
    if (!held || held->handStatus == TwoHandStatus::Reloading)
        return;
    if (countFireRateState == eCountFireRate::End) {
        isFireBtnPressed = true;
        FireBtnOnClick(true);
    }
}

// Runs every frame and repeats or starts fire while the button stays down. It waits for the same
// two conditions as a fresh press: the hands are not reloading and the fire period has ended.
void MainUIEvent::UpdateHeldFire()
{
    GunController* held = Gun();
    if (!held || held->handStatus == TwoHandStatus::Reloading || countFireRateState != eCountFireRate::End)
        return;
    // A gun with isShoot3Steps continues its hold with isFirstTime false, while a gun with just
    // canHoldFire passes true for every shot. When both flags are set, the three-step case wins.
    if (isFireBtnPressed) {
        if (held->isShoot3Steps)
            FireBtnOnClick(false);
        else if (held->canHoldFire)
            FireBtnOnClick(true);
    } else if (isFireBtnHovered && (held->isShoot3Steps || held->canHoldFire)) {
        // The button went down while the gun was not ready, and now it is. This counts as the
        // first shot of the hold, so isFirstTime is true and later frames take the branch above.
        isFireBtnPressed = true;
        FireBtnOnClick(true);
    }
}

void MainUIEvent::OnDestroyed()
{
    // The tween's getter and setter capture this, so a tween still running after the component is
    // gone would write into freed memory.
    if (tweenerMin)
        tweenerMin->Kill();
    tweenerMin = nullptr;
}

void MainUIEvent::OnCreated()
{
    countFireRateState = eCountFireRate::End;
    countFireRate = 0;
    tt = engine::Time::time();
    // FireDoneEvent reads the gun type from gunConfigCur before it refreshes that pointer, so a
    // config is put in place ahead of the first shot. With a null config the type falls back to
    // GunType::Unknown and the shot takes the default resolver.
    if (KSystem* system = System())
        gunConfigCur = GetCurEquipedGun(*system, 0);
    // Room for the zombies one shot reaches (a shotgun's pellets, a bullet through a crowd).
    listPlayEff.reserve(32);
}

// Prefers the gun the player holds now and uses the registered gun field only when there is no
// player or no held gun. The free helper Beam lies outside the class, so the Gun() it calls is a
// different function from this one.
GunController* MainUIEvent::Gun() const
{
    if (PlayerController* player = Player())
        if (GunController* held = player->gun.Get())
            return held;
    return gun.Get();
}

void MainUIEvent::FrameUpdate()
{
    KSystem* system = System();
    const MissionType kind = system ? system->missiontype : MissionType::None;
    UpdateLastHit();
    if (kind != MissionType::Endless && kind != MissionType::AR)
        UpdateMissionProgress();
    UpdateArmorBar();
    UpdatePowBar();
    UpdateTargetCrosshairForFirstARWave();
    // Has to come before UpdateHeldFire further down: once the period runs out here, a held gun
    // can fire again in the same frame instead of losing one.
    UpdateCountFireRate();
    UpdateDetectPlaneCountdown();
    if (system && system->boss) {
        UpdateBossArmorBar();
        UpdateBossHeathBar();
    }
    UpdateUserInterface();
    UpdateHeldFire();
    const int64_t frame = engine::Time::frameCount();
    // Points are queued for one exact frame, normally the one after the hit, and wait in the list
    // until the frame count equals it. They all share curSizeTrail, so the size of the last queued
    // point applies to the whole batch. Clearing the list afterwards keeps the same trails from
    // being drawn with the next shot.
    if (frame == frameDrawBullet && !listPointTrail.empty()) {
        for (size_t i = listPointTrail.size(); i-- > 0;)
            DrawBullwtDelay(listPointTrail[i], curSizeTrail);
        listPointTrail.clear();
    }
    UpdateCheckZombieDeadAtOneShot();
    UpdateCheckZombieDeadAtOneSkill();
    UpdateBackKey();
    if (system)
        system->UpdateDelayAudioWhenCompleteAds();
}

// ---------------------------------------------------------------------------------------------
// Fire button and the per-shot resolver

void MainUIEvent::UpdateCountFireRate()
{
    // The countdown is held in seconds and fireRate in milliseconds, hence the factor of 1000.
    // With a fireRate of 90 and frames of 0.02 s, the count reads 80 ms after four frames and 100
    // ms after five, so the period ends on the fifth. Without a gun the period is 0 and the
    // countdown ends at the next update.
    if (countFireRateState != eCountFireRate::Counting)
        return;
    countFireRate += engine::Time::deltaTime();
    GunController* held = Gun();
    const int32_t period = held ? held->fireRate : 0;
    if (countFireRate * 1000.0f >= static_cast<float>(period))
        countFireRateState = eCountFireRate::End;
}

// Tries one shot and, failing that, works out why: reload if there are bullets left, otherwise the
// empty click and the notice. A failed try does not restart the countdown, so while the button is
// held UpdateHeldFire comes back here on the next frame, and the steps below must tolerate being
// repeated.
void MainUIEvent::FireBtnOnClick(bool isFirstTime)
{
    GunController* held = Gun();
    KSystem* system = System();
    if (!held)
        return;
    if (system && system->isGameEnded) {
        held->StopShotting();
        return;
    }
    if (held->GunCanFire()) {
        countFireRate = 0;
        countFireRateState = eCountFireRate::Counting;
        // FireDoneEvent measures its extra damage from tt, which is set both here and at every
        // callback. The measured time therefore starts at this click or at the previous callback,
        // whichever came later.
        tt = engine::Time::time();
        if (PlayerController* player = Player())
            player->Fire(isFirstTime, [this] { FireDoneEvent(); });
        else
            held->Fire(isFirstTime, [this] { FireDoneEvent(); });
        return;
    }
    // This mission type ends here when the gun cannot fire: no reload is started and no empty
    // notice is shown.
    if (system && system->missiontype == MissionType::CrossbowEventTrialBullseye)
        return;
    if (system && GetCurBulletGun(*system, held->gunID) > 0) {
        held->CheckAndReload();
        return;
    }
    // The click plays only with the hands at rest, so it does not sound over another hand action
    // such as a reload.
    if (held->handStatus == TwoHandStatus::Idle) {
        if (SoundManager* sound = SoundManager::instance())
            sound->GunBulletEmpty(held);
    }
    // With automatic buying switched on and a purchase possible, the empty notice would be
    // misleading, so it is held back.
    if (system && system->userData.isAutoBuyAmmo && CheckCanBuySomeBullet(*system, held->gunID))
        return;
    if (engine::GameObject* notice = noticeEmpty.Get())
        notice->SetActiveRecursively(true);
}

void MainUIEvent::FireDoneEvent()
{
    GunController* held = Gun();
    KSystem* system = System();
    Gameplay* battle = Battle();
    const GunType t = gunConfigCur ? static_cast<GunType>(gunConfigCur->gunType) : GunType::Unknown;
    // A shock wave neither resets the two counters nor plans a kill check. For the other types the
    // check is set two frames ahead, and another shot before then moves it further on.
    if (t != GunType::ShockWave) {
        countFrameCheckShot = engine::Time::frameCount() + 2;
        if (battle) {
            battle->CountZBDeadAtOneShot(0);
            battle->CountZBHeadShotAtOneShot(0);
        }
    }
    // Held fire makes up for the frames between the fire period and this shot. A fire period of
    // 0 ms would divide by zero: such a gun gets no extra damage.
    float recoup = 0.0f;
    if (isFireBtnPressed && gunConfigCur) {
        const uint16_t period = GunStats::fire_Rate(*gunConfigCur);
        // Example: with a period of 120 ms, a damage of 50 and 30 ms since tt, the extra damage is
        // 30 / 120 * 50 = 12.5. The value is stored on the gun below even when it is 0, which
        // clears what an earlier shot left there.
        if (period > 0)
            recoup = (engine::Time::time() - tt) * 1000.0f / static_cast<float>(period) *
                     static_cast<float>(GunStats::damage_(*gunConfigCur));
    }
    if (held)
        held->damageRecoup = recoup;
    tt = engine::Time::time();
    // The search before the insert keeps each gun ID in the battle's list once, however often the
    // gun is fired.
    if (battle && held &&
        std::find(battle->listGunFireInBattle.begin(), battle->listGunFireInBattle.end(), held->gunID) ==
            battle->listGunFireInBattle.end())
        battle->listGunFireInBattle.push_back(held->gunID);
    // Takes the held gun's own config, then the default gun. If neither exists the shot ends here,
    // before it is counted as fired ammunition and before a ray is built.
    gunConfigCur = held && held->gunConfig ? held->gunConfig : (system ? GetDefaultGun(*system) : nullptr);
    if (!gunConfigCur)
        return;
    if (battle)
        ++battle->numberOfShootedAmmo;

    // Spread: a shot fired within 0.1 s of the previous one cannot spread less than the
    // decaying previous radius.
    randomRadius = Uniform(minRandRadius, held ? held->curRadius : 0.0f);
    const float theta = Uniform(0.0f, 6.2831855f);
    // The spread radius is an offset at a depth of 100 units, which makes it an angle and not a
    // fixed width. A radius of 5 turns the ray by atan(5 / 100), about 2.9 degrees, at whatever
    // distance the target stands. The angle theta covers a full circle, so the deviation has no
    // preferred side.
    const Vector3 local(randomRadius * std::sin(theta), randomRadius * std::cos(theta), 100.0f);
    minRandRadius = randomRadius;
    // The previous decay must stop first, otherwise two tweens would write minRandRadius at once.
    // The new one starts from the radius just used and moves it in a straight line to parms.to.
    if (tweenerMin)
        tweenerMin->Kill();
    tweenerMin = engine::Tweens::To<float>([this] { return minRandRadius; }, [this](float v) { minRandRadius = v; },
                                           parms.to, parms.duration);
    tweenerMin->SetEase(engine::Ease::Linear);

    PlayerController* player = Player();
    engine::Transform* view = player ? player->transform() : transform();
    const Vector3 d = view->TransformDirection(Vector3(glm::normalize(static_cast<const glm::vec3&>(local))));
    // The direction comes from the player's transform, but the ray starts at the main camera when
    // the player has one. Without a player, this component's own transform supplies both.
    Vector3 camera = view->position();
    if (player)
        if (engine::Camera* cam = player->mainCamera.Get())
            camera = cam->transform()->position();
    const bool ar = system && system->missiontype == MissionType::AR;
    // The ray starts one step of d in front of the camera, except in AR missions, where it starts
    // one step behind it and so also covers the space right at the camera.
    const Vector3 fromPoint = ar ? camera - d : camera + d;
    const Vector3 toPoint = fromPoint + d * lenghtTest;
    if (held)
        held->lastTargetPoint = toPoint;
    // BulletHitZombie records the zombies struck by this shot here. Clearing it per shot is what
    // lets the next shot hurt the same zombie again.
    listZBOBHitted.clear();
    bool hit = false;
    if (ZombiePoolManager* pool = ZombiePoolManager::Current())
        pool->ZombieHearShot();
    // Rolls 1 to 100 and compares the result as a fraction: an iceBulletPercent of 0.25 accepts 25
    // of the 100 values, 0 accepts none and 1 accepts all. The roll is made once per shot, so all
    // pellets of a shotgun blast share its outcome.
    const bool freeze = held && static_cast<float>(UniformInt(1, 101)) / 100.0f <= held->iceBulletPercent;

    // Auto aim picks its own targets and leaves early from the common path: it does not worsen the
    // gun's accuracy and does not clear the effect and hit lists.
    if (t == GunType::AutoAim) {
        FireDoneAutoAim(fromPoint, toPoint, freeze);
    } else {
        if (held)
            held->DescreaseAccuracy();
        listPlayEff.clear();
        bulletHits.clear();
        // The types split in two groups. Shock wave, flame and crossbow pass the aim point to a
        // moving effect on the gun and resolve no hits here, while the other cases cast along the
        // ray at once and deal with the results before returning.
        switch (t) {
        case GunType::ShotGun:
            FireDoneShotgun(fromPoint, toPoint, hit, freeze);
            break;
        case GunType::MiniGrenades:
            FireDoneMiniGrenades(fromPoint, toPoint, hit, freeze);
            break;
        case GunType::Lightning:
            FireDoneLighting(fromPoint, toPoint, hit, t, freeze);
            break;
        case GunType::ShockWave:
            FireDoneShockWave(fromPoint, toPoint, t, freeze);
            break;
        case GunType::Flame:
            FireDoneFlame(fromPoint, toPoint, t, freeze);
            break;
        case GunType::Crossbow:
            FireDoneArrow(fromPoint, toPoint, t, freeze);
            break;
        default:
            FireDoneNormal(fromPoint, toPoint, hit, t, freeze);
            break;
        }
    }
    if (held)
        held->BulletBurstEffect(toPoint);
    if (battle) {
        // Among the resolvers called above, FireDoneNormal alone takes hit by reference and can
        // set it, so this statistic counts shots of the types that reach the default case.
        if (hit)
            ++battle->numberOfShootedAmmoOnZombie;
        battle->IsShoted = true;
    }
}

// Scatters a pellet around the aim point. The angle in degrees is a half angle: over a distance of
// 100 with an angle of 3, r goes up to 100 * tan(3°), about 5.24. The radius itself is drawn
// evenly, so pellets crowd towards the centre, and the offset is added along world axes whatever
// way the player faces.
Vector3 MainUIEvent::RandomPoint(const Vector3& fromPoint, const Vector3& toPoint, float angle)
{
    const float r = Uniform(0.0f, Length(fromPoint - toPoint) * std::tan(angle * 3.1415927f / 180.0f));
    const float theta = Uniform(0.0f, 6.2831855f);
    // The same cosine term goes to x and to z.
    const Vector3 p = toPoint + Vector3(r * std::cos(theta), r * std::sin(theta), r * std::cos(theta));
    dirNextPoint = p;
    return p;
}

// This and the next two methods pass on just the aim point and the freeze roll. The start point is
// not needed, because the effect is launched by the gun itself.
void MainUIEvent::FireDoneShockWave(const Vector3&, const Vector3& toPoint, GunType, bool freezeBySkin)
{
    if (GunController* held = Gun())
        held->ShockWaveEffectMove(toPoint, freezeBySkin);
}

void MainUIEvent::FireDoneFlame(const Vector3&, const Vector3& toPoint, GunType, bool freezeBySkin)
{
    if (GunController* held = Gun())
        held->FlameEffectMove(toPoint, freezeBySkin);
}

void MainUIEvent::FireDoneArrow(const Vector3&, const Vector3& toPoint, GunType, bool freezeBySkin)
{
    if (GunController* held = Gun())
        held->ArrowEffectMove(toPoint, freezeBySkin);
}

void MainUIEvent::FireDoneAutoAim(const Vector3& fromPoint, const Vector3& toPoint, bool freezebyskin)
{
    SetLastAct(LastAction::FireAIM);
    AutoAimTargeting::Of(*this)->FireDoneAutoAim(fromPoint, toPoint, freezebyskin);
}

void MainUIEvent::SimulateFireBtnOnClick()
{
    if (PlayerController* player = Player())
        player->SimulateFire();
}

// ---------------------------------------------------------------------------------------------
// Resolvers by gun family

void MainUIEvent::FireDoneNormal(const Vector3& fromPoint, const Vector3& toPoint, bool& isHitFastCollider,
                                 GunType gunType, bool freezebyskin)
{
    SetLastAct(LastAction::FireNormal);
    isHitFastCollider = false;
    if (!gunConfigCur)
        return;
    const float cast = gunConfigCur->radius_Cast();
    const int32_t limit = IsPow() ? kRageLimit : GunStats::penetrateLimit_(*gunConfigCur);
    // Hits are found in two passes. The first collects coarse zombie colliders in casts_, and the
    // second narrows them to the body parts or scenery in bulletHits, up to the penetration limit.
    // The second pass reads casts_, so the two calls must stay together and in this order.
    KUtil::GetZombieColForGun(fromPoint, toPoint, cast, casts_);
    if (!KUtil::GetZombiePartColForGun(fromPoint, toPoint, casts_, cast, limit, gunConfigCur->armorPiercing,
                                       bulletHits))
        return;
    const float trail = gunConfigCur->trailSize;
    engine::GameObject* lastKilled = nullptr;
    int32_t kills = 0;
    Vector3 killPoint;
    const Vector3 playerPos = Player() ? Player()->transform()->position() : fromPoint;
    // The loop walks a copy, so a call made from inside it may refill the bulletHits member
    // without invalidating the iteration. The other resolvers that loop over hits do the same.
    const std::vector<BulletHit> records = bulletHits;
    for (const BulletHit& record : records) {
        if (PartOf(record.hitObject) == kPartNone) {
            BulletFreeHit(record, gunType, trail, Length(toPoint - fromPoint), 0);
            continue;
        }
        isHitFastCollider = true;
        if (BulletHitZombie(gunType, record.hitObject, &listZBOBHitted, 0, freezebyskin, record.hitPosition, toPoint,
                            fromPoint, trail)) {
            lastKilled = RootOf(record.hitObject);
            const float distance = Length(record.hitPosition - playerPos);
            // Keeps the kill nearest to the player. With kills at distances 12 and 8 the second
            // replaces the first, and a later one at 10 changes nothing. The kills == 0 test is
            // needed because killPoint holds no real position until the first kill.
            if (kills == 0 || distance < Length(killPoint - playerPos))
                killPoint = record.hitPosition;
            ++kills;
        }
    }
    Gameplay* battle = Gameplay::Find();
    // The battle decides whether these kills earn the last-shot sequence. It is asked only after
    // the whole ray is resolved, since it needs the total number of kills and the final killPoint.
    if (kills > 0 && battle && battle->ShouldActionLastShotSniper(kills, {}, killPoint))
        if (GunController* held = Gun())
            held->SpawnSniperBullet(killPoint, lastKilled);
}

void MainUIEvent::FireDoneShotgun(const Vector3& fromPoint, const Vector3& toPoint, bool, bool freezeBySkin)
{
    SetLastAct(LastAction::FireShotGun);
    if (!gunConfigCur)
        return;
    const int32_t n = gunConfigCur->bulletCount;
    const float a = gunConfigCur->angle;
    const float cast = gunConfigCur->radius_Cast();
    const int32_t limit = IsPow() ? kRageLimit : GunStats::penetrateLimit_(*gunConfigCur);
    const float trail = gunConfigCur->trailSize;
    // Every pellet is a shot of its own with its own scattered end point, casts and hit list. The
    // index k travels along as the trail order, which lets pellets end their trails at different
    // points.
    for (int32_t k = 0; k < n; ++k) {
        listPlayEff.clear();
        bulletHits.clear();
        const Vector3 p = RandomPoint(fromPoint, toPoint, a);
        // Each pellet's coarse cast is a thin ray, whatever the gun's cast radius.
        KUtil::GetZombieColForGun(fromPoint, p, 0.0f, casts_);
        KUtil::GetZombiePartColForGun(fromPoint, p, casts_, cast, limit, gunConfigCur->armorPiercing, bulletHits);
        const std::vector<BulletHit> records = bulletHits;
        // A null list is passed to BulletHitZombie, so the check for zombies already hit is
        // switched off and several pellets can hurt the same zombie. Passing listZBOBHitted here
        // would reduce a full blast to one pellet per zombie.
        for (const BulletHit& record : records) {
            if (PartOf(record.hitObject) != kPartNone)
                BulletHitZombie(GunType::ShotGun, record.hitObject, nullptr, k, freezeBySkin, record.hitPosition, p,
                                fromPoint, trail);
            else
                BulletFreeHit(record, GunType::ShotGun, trail, Length(p - fromPoint), k);
        }
    }
}

void MainUIEvent::FireDoneLighting(const Vector3& fromPoint, const Vector3& toPoint, bool, GunType, bool freezebyskin)
{
    SetLastAct(LastAction::FireLighting);
    if (!gunConfigCur)
        return;
    const float cast = gunConfigCur->radius_Cast();
    KUtil::GetZombieColForGun(fromPoint, toPoint, cast, casts_);
    // A limit of 1 without armor piercing means that just the first thing on the ray counts. It
    // either starts the chain or, if it is scenery, ends a single beam.
    if (!KUtil::GetZombiePartColForGun(fromPoint, toPoint, casts_, cast, 1, false, bulletHits) || bulletHits.empty())
        return;
    GunController* held = Gun();
    const Vector3 m = Muzzle(held);
    const BulletHit first = bulletHits.front();
    if (PartOf(first.hitObject) != kPartNone) {
        const std::vector<engine::Transform*> chain =
            ShotTargets::LightningChain(*first.hitObject, gunConfigCur->bulletCount, kLightningRange);
        // b is the start of the next beam. It begins at the muzzle and moves to each link after
        // that link is drawn, so with links A and B the beams run muzzle to A and then A to B.
        // Null links are skipped without moving it.
        Vector3 b = m;
        for (engine::Transform* link : chain) {
            if (!link)
                continue;
            const Vector3 at = link->position();
            Beam(b, at);
            Beam(b, at);
            b = at;
            const int32_t part = PartOf(link);
            // Body parts are matched by mask because any of the eleven bits will do, while the
            // shield and the hat are compared whole. The part is hurt directly through PartBeHit
            // and not through BulletHitZombie, so the list of zombies already hit plays no role in
            // the chain.
            if ((part & kPartBody) != 0 || part == kPartShield || part == kPartHat) {
                PartBeHit(*link, at, Vector3(), freezebyskin);
            } else if (part == kPartStone) {
                bool crit = false;
                const int32_t damage = held ? held->GetDamage(crit) : 0;
                ShotTargets::HitThrownObject(*link, Vector3(), damage, crit);
            } else if (part == kPartEnviroment) {
                bool crit = false;
                if (held)
                    held->GetDamage(crit);
                if (link->gameObject())
                    HitDynamicObject(*link->gameObject(), Vector3(), GunType::Lightning);
            }
        }
    } else {
        Beam(m, first.hitPosition);
    }
    frameDrawBullet = engine::Time::frameCount() + 1;
}

void MainUIEvent::FireDoneMiniGrenades(const Vector3& fromPoint, const Vector3& toPoint, bool, bool freezeBySkin)
{
    SetLastAct(LastAction::FireMGL);
    if (!gunConfigCur)
        return;
    const float cast = gunConfigCur->radius_Cast();
    KUtil::GetZombieColForGun(fromPoint, toPoint, cast, casts_);
    if (!KUtil::GetZombiePartColForGun(fromPoint, toPoint, casts_, cast, 1, false, bulletHits) || bulletHits.empty())
        return;
    const BulletHit first = bulletHits.front();
    const float trail = gunConfigCur->trailSize;
    // The trail point is queued before the hit is resolved. BulletHitZombie uses the same order 0
    // and may overwrite that slot, so one grenade still gives one trail.
    DrawBullet(first.hitPosition, trail, 0);
    if (PartOf(first.hitObject) != kPartNone)
        BulletHitZombie(GunType::MiniGrenades, first.hitObject, &listZBOBHitted, 0, freezeBySkin, first.hitPosition,
                        toPoint, fromPoint, trail);
    PlayerController* player = Player();
    const Vector3 back = player ? player->transform()->forward() : Vector3(0, 0, 1);
    // The blast is placed one forward step back from the hit point, on the player's side of the
    // struck surface. This call also stands in for a direct hit, because BulletHitZombie deals no
    // damage with this gun type except to trolls.
    if (player)
        player->UseMiniGrenades(first.hitPosition - back, freezeBySkin);
}

// Resolves the hits of an arrow, unlike the shorter overload, which only launches one. Scenery is
// ignored. listZBOBHitted is not cleared here, so a zombie already recorded since the last
// FireDoneEvent is not hurt again.
void MainUIEvent::FireDoneArrow(const Vector3& fromPoint, const Vector3& toPoint, bool& isHitFastCollider,
                                GunType gunType, bool freezebyskin, engine::Transform* arrow)
{
    SetLastAct(LastAction::FireNormal);
    isHitFastCollider = false;
    if (!gunConfigCur)
        return;
    const float cast = gunConfigCur->radius_Cast();
    const int32_t limit = IsPow() ? kRageLimit : GunStats::penetrateLimit_(*gunConfigCur);
    KUtil::GetZombieColForGun(fromPoint, toPoint, cast, casts_);
    if (!KUtil::GetZombiePartColForGun(fromPoint, toPoint, casts_, cast, limit, gunConfigCur->armorPiercing,
                                       bulletHits))
        return;
    const std::vector<BulletHit> records = bulletHits;
    for (const BulletHit& record : records) {
        const int32_t part = PartOf(record.hitObject);
        if (part == kPartNone)
            continue;
        isHitFastCollider = true;
        BulletHitZombie(gunType, record.hitObject, &listZBOBHitted, 0, freezebyskin, record.hitPosition, toPoint,
                        fromPoint, gunConfigCur->trailSize);
        engine::GameObject* root = RootOf(record.hitObject);
        // The arrow is attached whatever BulletHitZombie answered, so it also sticks in a zombie
        // that survived or was already in the list. Callers without an arrow object pass null and
        // get just the damage.
        if (arrow && root)
            ShotTargets::StickArrow(*root, part, *arrow, record);
        frameDrawBullet = engine::Time::frameCount() + 1;
    }
}

// ---------------------------------------------------------------------------------------------
// Bullet hits and trails

bool MainUIEvent::BulletHitZombie(GunType t, engine::Transform* part, std::vector<engine::GameObject*>* list,
                                  int32_t order, bool freeze, const Vector3& point, const Vector3& to,
                                  const Vector3& from, float trailSize)
{
    // The result is true only when the zombie counts as dead after this very hit. Thrown objects,
    // scenery, repeated hits on one zombie and zombies that were dead before all give false, which
    // callers rely on when counting kills.
    if (!part)
        return false;
    const int32_t kind = PartOf(part);
    engine::GameObject* root = RootOf(part);
    if (kind == kPartStone) {
        GunController* held = Gun();
        bool crit = false;
        const int32_t damage = held ? held->GetDamage(crit) : 0;
        // A thrown object takes the damage itself and ends the hit. If it does not accept the hit,
        // the code goes on and treats the part like one on a zombie.
        if (ShotTargets::HitThrownObject(*part, point, damage, crit)) {
            if (trailSize != 0)
                DrawBullet(point, trailSize, order);
            return false;
        }
    }
    if (kind == kPartEnviroment && part->gameObject() && part->gameObject()->GetComponent<ControlDynamicObject>() &&
        HitDynamicObject(*part->gameObject(), point, t)) {
        if (t != GunType::AutoAim)
            DrawBullet(point, trailSize, order);
        return false;
    }
    // One bullet may cross several parts of the same zombie, and the list lets just the first of
    // them count. The test comes after the thrown object and scenery branches, so those never use
    // up a zombie's turn. A repeat also returns before the trail is queued.
    if (list && root) {
        if (std::find(list->begin(), list->end(), root) != list->end())
            return false;
        list->push_back(root);
    }
    bool result = false;
    ShotTargets::ZombieState zombie;
    // The state is read once before the damage and again after it. The first reading filters out
    // zombies that are already dead, and the second supplies the result; using the first for both
    // would miss the kill.
    if (root)
        zombie = StateOf(*root);
    bool protectedHit = false;
    if (zombie.exists && !zombie.isDeadAlready) {
        // Mini grenades do their damage through the blast that FireDoneMiniGrenades starts, so the
        // direct hit is skipped here. Trolls are the exception and go through PartBeHit.
        if (t == GunType::MiniGrenades && !zombie.isTroll) {
            result = false;
        } else {
            const bool accepted = PartBeHit(*part, point, to - from, freeze);
            result = StateOf(*root).isDead;
            // A refused hit gets the protected effect and sound. The flag then suppresses the
            // normal hit sound and hit effect below, but the trail is still drawn.
            if (!accepted) {
                protectedHit = true;
                if (ControlEffectObject* effects = ControlEffectObject::instance())
                    effects->HitProtectedZombie(root->transform(), point);
                if (SoundManager* sound = SoundManager::instance())
                    sound->PlayAudio2D(EffectID::TrollProtected);
            }
        }
        if (!protectedHit) {
            if (SoundManager* sound = SoundManager::instance())
                sound->ZombieBeHitPart(kind, zombie.zombieType);
        }
    }
    if (!protectedHit && tatBullet && root) {
        auto it = std::find_if(listPlayEff.begin(), listPlayEff.end(),
                               [root](const PlayedEffect& e) { return e.root == root; });
        if (it != listPlayEff.end()) {
            // Limits the effects per zombie. An entry is created with a count of 1, hits at counts
            // 1 and 2 play at once and raise it to 3, and after that nothing more plays for this
            // zombie until the list is cleared.
            if (it->count <= 2) {
                ZombieEffect::instance().PlayEffectByPart(point, static_cast<ZombiePart>(kind),
                                                          part->gameObject()->GetComponent<ZombiePartDetectOnHit>());
                ++it->count;
            }
        } else if (t != GunType::AutoAim && t != GunType::MiniGrenades) {
            // The first effect on a zombie waits for the end of the frame and creates the list
            // entry there. Auto aim and mini grenades start no such effect.
            StartRoutine(PlayHitEffectDelay(point, engine::Ref<engine::Transform>(part)));
        }
    }
    const int32_t gunId = gunConfigCur ? gunConfigCur->idItem : 0;
    if (trailSize != 0 && gunId != kGunMcMilan)
        DrawBullet(point, trailSize, order);
    return result;
}

engine::Routine MainUIEvent::PlayHitEffectDelay(Vector3 pointhit, engine::Ref<engine::Transform> part)
{
    // By the end of the frame FireDoneNormal has had the chance to start the last-shot sequence,
    // in which case the effect is dropped. The bone is held by reference object and looked up
    // again after the wait, because it may be destroyed in the meantime.
    co_await engine::EndOfFrame();
    if (SniperLastShotRunning())
        co_return;
    engine::Transform* bone = part.Get();
    if (!bone)
        co_return;
    ZombieEffect::instance().PlayEffectByPart(pointhit, static_cast<ZombiePart>(PartOf(bone)),
                                              bone->gameObject()->GetComponent<ZombiePartDetectOnHit>());
    // Several routines for one zombie can wake at the end of the same frame, for instance from
    // shotgun pellets. The check keeps a single entry per root, so the count is not split over
    // duplicates.
    if (engine::GameObject* root = RootOf(bone))
        if (std::none_of(listPlayEff.begin(), listPlayEff.end(),
                         [root](const PlayedEffect& e) { return e.root == root; }))
            listPlayEff.push_back({root, 1});
}

void MainUIEvent::BulletFreeHit(const BulletHit& bulletHit, GunType t, float trailSize, float raycastLength,
                                int32_t order)
{
    engine::GameObject* object = bulletHit.hitObject ? bulletHit.hitObject->gameObject() : nullptr;
    bool dynamic = false;
    // An object that is neither movable, a gift nor a surface ends the hit here, and no trail,
    // beam or moving effect is shown for it.
    if (!object || !HitSceneObject(*object, bulletHit.hitPosition, t, raycastLength, dynamic))
        return;
    if (t == GunType::Lightning) {
        Beam(Muzzle(Gun()), bulletHit.hitPosition);
        if (dynamic)
            frameDrawBullet = engine::Time::frameCount() + 1;
    } else if (t == GunType::AutoAim) {
        if (GunController* held = Gun())
            held->AutoAimEffectMove(bulletHit.hitPosition);
    } else {
        DrawBullet(bulletHit.hitPosition, trailSize, order);
    }
}

void MainUIEvent::BulletFreeHit(const Vector3& fromPoint, const Vector3& tranDir, GunType t, float trailSize,
                                int32_t order)
{
    // Full accuracy is lost before the cast, so a shot into empty air costs it just as much as one
    // that strikes a wall.
    if (Gameplay* battle = Battle())
        battle->IsFullAccuracy = false;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(fromPoint, tranDir, hit, engine::Physics::kInfinity, kSceneHitMask))
        return;
    BulletFreeHit(BulletHit{hit.transform(), hit.point, hit.distance}, t, trailSize, Length(hit.point - fromPoint),
                  order);
}

void MainUIEvent::MiniGrenadesFreeHit(const Vector3& fromPoint, const Vector3& tranDir, GunType t, float trailSize,
                                      int32_t order)
{
    if (Gameplay* battle = Battle())
        battle->IsFullAccuracy = false;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(fromPoint, tranDir, hit, engine::Physics::kInfinity, kSceneHitMask))
        return;
    // The blast is started before the object is examined, so it happens even when the thing struck
    // reacts to nothing. It is placed exactly at the hit point and never freezes.
    if (PlayerController* player = Player())
        player->UseMiniGrenades(hit.point, false);
    engine::GameObject* object = hit.gameObject();
    if (!object)
        return;
    // The surface is tried only if the object is not movable, so an object with both components
    // reacts once. Lucky gifts are not looked for on this path.
    const bool done = HitDynamicObject(*object, hit.point, t) || HitSurface(*object, hit.point, t, 0.0f);
    if (!done)
        return;
    DrawBullet(hit.point, trailSize, order);
}

void MainUIEvent::DrawBullet(const Vector3& pointB, float trailSize, int32_t order)
{
    curSizeTrail = trailSize;
    // order is the slot of one bullet or pellet. A bullet with order 0 that pierces two zombies
    // first appends slot 0 and then overwrites it, so its single trail reaches the farther record
    // handled last. A pellet whose order is not yet in the list is appended, which can give it a
    // lower slot than its order if earlier pellets drew nothing.
    if (order >= 0 && static_cast<size_t>(order) < listPointTrail.size()) {
        listPointTrail[static_cast<size_t>(order)] = pointB;
        return;
    }
    listPointTrail.push_back(pointB);
    frameDrawBullet = engine::Time::frameCount() + 1;
}

// Runs a frame after the hit, so the gun, its muzzle position and the last-shot state are those of
// the drawing frame and not of the shot.
void MainUIEvent::DrawBullwtDelay(const Vector3& pointB, float trailSize)
{
    const int32_t gunId = gunConfigCur ? gunConfigCur->idItem : 0;
    if (gunId == kGunFlameThrower)
        return;
    if (gunId == kGunMcMilan) {
        if (GunController* held = Gun())
            held->SmokeTrailEffectMove(pointB);
        return;
    }
    if (SniperLastShotRunning())
        return;
    const float length = Length(Muzzle(Gun()) - pointB);
    // The trail is shortened by lengthEff, and what remains must reach minLengthEff. If these were
    // 2 and 3, a target at 4.5 would leave 2.5 and get no trail, while one at 6 would get a trail
    // of 4.
    if (length - lengthEff < minLengthEff)
        return;
    std::string picName;
    const int32_t skin = SkinIndexOf(gunId, picName);
    Eff_BulletTrail* sharedTrail = SharedTrail();
    if (skin > 0 && sharedTrail) {
        const ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin();
        if (const WeaponSkinRecord* row = skins ? skins->FindSkinRecord(picName, skin) : nullptr) {
            std::vector<std::string> colours;
            size_t start = 0;
            const std::string& text = row->bulletTrailColor;
            // Splits the colour text at '|' and drops empty pieces, so "a||b" gives two colours. A
            // trailing '|' puts start at text.size(), which substr still accepts and answers with
            // an empty string, and the loop then ends.
            while (start <= text.size()) {
                const size_t bar = text.find('|', start);
                const std::string piece =
                    text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
                if (!piece.empty())
                    colours.push_back(piece);
                if (bar == std::string::npos)
                    break;
                start = bar + 1;
            }
            // A single colour is not enough: the trail is recoloured only when there are at least
            // two to choose from, and one of them is drawn at random for each trail.
            if (colours.size() >= 2)
                sharedTrail->SetColor(colours[static_cast<size_t>(UniformInt(0, static_cast<int32_t>(colours.size())))]);
        }
    }
    const ConfigWeaponAnim* anims = ConfigManager::instance().configWeaponAnim();
    const GunConfigRecord* anim = anims ? anims->GetConfigGunByID(gunId) : nullptr;
    const bool minigun = gunConfigCur && gunConfigCur->gunType == static_cast<uint8_t>(GunType::MiniGun);
    if (sharedTrail)
        sharedTrail->Emit(pointB, length - lengthEff, anim ? anim->bulletSpeed : 0.0f, trailSize, minigun);
}

void MainUIEvent::StopNormalBulletTrail()
{
    if (Eff_BulletTrail* trail = SharedTrail())
        trail->StopBulletTrail();
}

// Shows a shot that has no consequences for the battle: it reaches surfaces only, leaves movable
// objects and gifts alone and does not touch the accuracy flag.
void MainUIEvent::SimulateBulletFreeHit(const Vector3& fromPoint, const Vector3& tranDir, GunType t, float trailSize)
{
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(fromPoint, tranDir, hit, engine::Physics::kInfinity, kSceneHitMask))
        return;
    engine::GameObject* object = hit.gameObject();
    if (!object)
        return;
    if (ControlEffectObject* surface = object->GetComponent<ControlEffectObject>()) {
        surface->SimulateBeHit(hit.point, t);
    } else {
        return;
    }
    if (t != GunType::AutoAim)
        SimulateDrawBullet(hit.point, trailSize);
}

// Always appends, unlike DrawBullet, because a simulated shot has no pellet order by which it
// could replace an earlier point.
void MainUIEvent::SimulateDrawBullet(const Vector3& pointB, float trailSize)
{
    curSizeTrail = trailSize;
    listPointTrail.push_back(pointB);
    frameDrawBullet = engine::Time::frameCount() + 1;
}

// ---------------------------------------------------------------------------------------------
// Kill checks

void MainUIEvent::UpdateCheckZombieDeadAtOneShot()
{
    // Compares for equality, so one planned check starts one routine. A "greater or equal" test
    // would start another on every later frame.
    if (engine::Time::frameCount() == countFrameCheckShot)
        StartRoutine(CheckZombieDeadAtOneShot());
}

void MainUIEvent::UpdateCheckZombieDeadAtOneSkill()
{
    if (engine::Time::frameCount() != countFrameCheckSkill)
        return;
    Gameplay* battle = Battle();
    if (!battle)
        return;
    // Skill kills are judged at once, without the delay used for shots. The counter goes back to
    // zero afterwards, so the same kills cannot be rewarded by the next check.
    CheckMultiKill(battle->CountZBDeadAtOneSkill());
    battle->CountZBDeadAtOneSkill(0);
}

engine::Routine MainUIEvent::CheckZombieDeadAtOneShot()
{
    // The wait lets deaths that register shortly after the shot still be counted. The counters are
    // shared between shots, so if FireDoneEvent has reset them meanwhile, this reads the count of
    // the later shot.
    co_await engine::WaitSeconds(0.2f);
    Gameplay* battle = Battle();
    // While the last-shot sequence plays, the routine leaves without a reward and without
    // resetting the counters.
    if (!battle || battle->playingLastShotSniperStep != -1)
        co_return;
    CheckMultiKill(battle->CountZBDeadAtOneShot());
    battle->CountZBDeadAtOneShot(0);
    DailyQuestManager::Counter(MultiHeadshot, battle->CountZBHeadShotAtOneShot());
    battle->CountZBHeadShotAtOneShot(0);
}

int32_t MainUIEvent::MultiKillCash(int32_t base, int32_t kills, int32_t bias, int32_t biasReward, bool doubleGold)
{
    // Computed in 64 bits and held at a stated ceiling: a 16-bit value would turn a big reward
    // into a small one (40000 doubled kept to its low 16 bits is 14464).
    int64_t cash =
        static_cast<int64_t>(std::max(0, base)) * std::max(0, kills) * std::max(0, bias) * std::max(0, biasReward);
    // Example: base 10, 3 kills, bias 2 and reward 1 give 60, or 120 with doubled gold. Negative
    // factors were raised to 0, so they give no cash instead of a debt. The ceiling is applied
    // before the doubling and again after it, so doubling cannot lift the result above it.
    cash = std::min<int64_t>(cash, kMaxMultiKillCash);
    if (doubleGold)
        cash = std::min<int64_t>(cash * 2, kMaxMultiKillCash);
    return static_cast<int32_t>(cash);
}

void MainUIEvent::CheckMultiKill(int32_t kills)
{
    // Counts whole groups of four: 4 to 7 kills add 1, and 9 kills add 9 / 4 = 2. This is separate
    // from the multi-kill counters below, which go up by 1 however many zombies fell.
    if (kills >= 4)
        ProgressCounters::Count("CountQuadraKill", kills / 4);
    if (kills < 2)
        return;
    ProgressCounters::Count("MultiKillCount", 1);
    ProgressCounters::Count("Multikill", 1);
    // This fixed point serves when there is no target panel or centre sprite. Otherwise the same
    // offset is added to the sprite's position, so the popup appears beside the crosshair.
    Vector3 position(0.63f, -0.1f, 0.0f);
    if (TargetPanel* panel = targetPanel.Get())
        if (engine::UISprite* center = panel->Center.Get())
            position = center->transform()->position() + Vector3(0.63f, -0.1f, 0.0f);
    KSystem* system = System();
    if (PlayerController* player = Player())
        ++player->countMultiMegaKill;
    GunController* held = Gun();
    int32_t base = system ? system->headShotPlusGold : 0;
    if (held)
        base += ProgressCounters::HeadShotCashBonus(held->gunID);
    // Two to five kills use the multi-kill factor and six or more the mega-kill factor, the same
    // limit that picks the popup below. Without a KSystem the factor is 0, and without a battle
    // the reward factor is 0; either one makes the cash 0, though the popup can still appear.
    const int32_t bias = system ? (kills <= 5 ? system->biasMultiKill : system->biasMegaKill) : 0;
    Gameplay* battle = Battle();
    const int32_t reward = battle ? battle->GetBiasReward() : 0;
    const bool doubleGold = system && system->curBoostItemUsed[static_cast<size_t>(BoostItems::DoubleGold)];
    const int32_t cash = MultiKillCash(base, kills, bias, reward, doubleGold);
    if (ShotPopup* layer = ShotPopupController::Running())
        layer->CreateShotEffect(kills <= 5 ? ePopup::MultiKill : ePopup::MegaKill, position, cash);
    // The cash is booked in two places: here in the battle's reward total as game money, and below
    // as a combo bonus for the result. A change to the amount has to reach both.
    if (battle) {
        ConfigLuckyMissionGiftRecord row;
        row.typeGift = eTypeLuckyGift::GameMoney;
        row.value = 0;
        row.number = cash;
        battle->AddTotalReward(row);
    }
    ControlResult::AddComboKillBonus(cash);
}

// The string is the name under which the registry knows the member, and the pointer says where it
// lives. A member can be renamed in code as long as its string stays the same.
SP_REGISTER_COMPONENT(FireBtnEvent, "FireBtnEvent", engine::Field("target", &FireBtnEvent::target));
// Lists the tunable values, the linked objects and the HUD widgets. Working state such as the fire
// countdown, the queued trail points and the hit lists is not registered. The spelling inside the
// strings, as in "lenghtTest", is part of the registered name.
SP_REGISTER_COMPONENT(
    MainUIEvent, "MainUIEvent", engine::Field("lenghtTest", &MainUIEvent::lenghtTest),
    engine::Field("lengthEff", &MainUIEvent::lengthEff), engine::Field("minLengthEff", &MainUIEvent::minLengthEff),
    engine::Field("targetPanel", &MainUIEvent::targetPanel), engine::Field("noticeEmpty", &MainUIEvent::noticeEmpty),
    engine::Field("directionLine", &MainUIEvent::directionLine), engine::Field("gun", &MainUIEvent::gun),
    engine::Field("HP_Bar", &MainUIEvent::HP_Bar), engine::Field("armorBar", &MainUIEvent::armorBar),
    engine::Field("bulletNum", &MainUIEvent::bulletNum), engine::Field("noticeEmptyLb", &MainUIEvent::noticeEmptyLb),
    engine::Field("txtAidKitCount", &MainUIEvent::txtAidKitCount),
    engine::Field("txtGrenadesCount", &MainUIEvent::txtGrenadesCount),
    engine::Field("tweealphLowHPOB", &MainUIEvent::tweealphLowHPOB),
    engine::Field("tweenLowHPTip", &MainUIEvent::tweenLowHPTip),
    engine::Field("gunPicIngame", &MainUIEvent::gunPicIngame),
    engine::Field("listSpriteGunInGame", &MainUIEvent::listSpriteGunInGame),
    engine::Field("overHeat", &MainUIEvent::overHeat), engine::Field("TargetAutoAim", &MainUIEvent::TargetAutoAim),
    engine::Field("UIPanelStatic_BTRightPanel", &MainUIEvent::UIPanelStatic_BTRightPanel),
    engine::Field("UIPanelStatic_BTRightPanel_BtnChangGun", &MainUIEvent::UIPanelStatic_BTRightPanel_BtnChangGun),
    engine::Field("UIPanelStatic_BTRightPanel_BtnReloadGun", &MainUIEvent::UIPanelStatic_BTRightPanel_BtnReloadGun),
    engine::Field("UIPanelStatic_BTRightPanel_FireBtnPanel", &MainUIEvent::UIPanelStatic_BTRightPanel_FireBtnPanel),
    engine::Field("effectBehitVenom", &MainUIEvent::effectBehitVenom),
    engine::Field("effectBehitToad", &MainUIEvent::effectBehitToad),
    engine::Field("anchorRoot1", &MainUIEvent::anchorRoot1), engine::Field("anchorRoot2", &MainUIEvent::anchorRoot2),
    engine::Field("btnChangeGun", &MainUIEvent::btnChangeGun), engine::Field("btnAidKit", &MainUIEvent::btnAidKit),
    engine::Field("btnGrenades", &MainUIEvent::btnGrenades), engine::Field("btnFireAR", &MainUIEvent::btnFireAR),
    engine::Field("btnZoom", &MainUIEvent::btnZoom),
    engine::Field("btnResetAR", &MainUIEvent::btnResetAR), engine::Field("obSwitchDir", &MainUIEvent::obSwitchDir),
    engine::Field("btnAidEffect", &MainUIEvent::btnAidEffect),
    engine::Field("btnGrenadeEffect", &MainUIEvent::btnGrenadeEffect),
    engine::Field("aidCountEffect", &MainUIEvent::aidCountEffect),
    engine::Field("grenadeCountEffect", &MainUIEvent::grenadeCountEffect),
    engine::Field("tweealphRestoreHPOB", &MainUIEvent::tweealphRestoreHPOB),
    engine::Field("posShowBuyBullet", &MainUIEvent::posShowBuyBullet),
    engine::Field("sniperZoom", &MainUIEvent::sniperZoom),
    engine::Field("lsHideForSniperZoom", &MainUIEvent::lsHideForSniperZoom),
    engine::Field("btnFireBG", &MainUIEvent::btnFireBG), engine::Field("zoomSlider", &MainUIEvent::zoomSlider),
    engine::Field("sendSlider", &MainUIEvent::sendSlider),
    engine::Field("spForeProgress", &MainUIEvent::spForeProgress),
    engine::Field("_btnCapture", &MainUIEvent::_btnCapture),
    engine::Field("_hideObjsWhenCaptureUI", &MainUIEvent::_hideObjsWhenCaptureUI),
    engine::Field("cheatPanel", &MainUIEvent::cheatPanel), engine::Field("powBar", &MainUIEvent::powBar),
    engine::Field("thumbBarEffect", &MainUIEvent::thumbBarEffect),
    engine::Field("thumbEffect", &MainUIEvent::thumbEffect), engine::Field("goPow", &MainUIEvent::goPow),
    engine::Field("powEffect", &MainUIEvent::powEffect), engine::Field("powFireEffect", &MainUIEvent::powFireEffect),
    engine::Field("powPanel", &MainUIEvent::powPanel), engine::Field("minuteTimePow", &MainUIEvent::minuteTimePow),
    engine::Field("secondTimePow", &MainUIEvent::secondTimePow),
    engine::Field("milisecondTimePow", &MainUIEvent::milisecondTimePow),
    engine::Field("missionProgress", &MainUIEvent::missionProgress), engine::Field("Thumb", &MainUIEvent::Thumb),
    engine::Field("redColor", &MainUIEvent::redColor), engine::Field("whiteColor", &MainUIEvent::whiteColor),
    engine::Field("boss", &MainUIEvent::boss), engine::Field("bossHP", &MainUIEvent::bossHP),
    engine::Field("bossAP", &MainUIEvent::bossAP), engine::Field("alert", &MainUIEvent::alert),
    engine::Field("ChallengeObjective", &MainUIEvent::ChallengeObjective),
    engine::Field("endlessProcess", &MainUIEvent::endlessProcess),
    engine::Field("waveBonusDialog", &MainUIEvent::waveBonusDialog),
    engine::Field("goSpecialWeaponChallengeScore", &MainUIEvent::goSpecialWeaponChallengeScore),
    engine::Field("lbSpecialWeaponChallengeScore", &MainUIEvent::lbSpecialWeaponChallengeScore),
    engine::Field("SpecialWeaponChallengeScoreIcon", &MainUIEvent::SpecialWeaponChallengeScoreIcon),
    engine::Field("ARScore", &MainUIEvent::ARScore),
    engine::Field("ObjsToHideInARBattle", &MainUIEvent::ObjsToHideInARBattle),
    engine::Field("bulletIcon", &MainUIEvent::bulletIcon), engine::Field("bulletText", &MainUIEvent::bulletText),
    engine::Field("ScanningProgress", &MainUIEvent::ScanningProgress),
    engine::Field("ScanningText", &MainUIEvent::ScanningText),
    engine::Field("DetectPlaneCountdown", &MainUIEvent::DetectPlaneCountdown),
    engine::Field("DetectPlaneCountdown_Minute", &MainUIEvent::DetectPlaneCountdown_Minute),
    engine::Field("DetectPlaneCountdown_Second", &MainUIEvent::DetectPlaneCountdown_Second),
    engine::Field("targetCrosshairParent", &MainUIEvent::targetCrosshairParent),
    engine::Field("immortalEff", &MainUIEvent::immortalEff),
    engine::Field("immortalEffBg", &MainUIEvent::immortalEffBg),
    engine::Field("deltaFrameToFlash", &MainUIEvent::deltaFrameToFlash));
