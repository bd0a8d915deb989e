/*
 * Runs the weapon in the player's hands: gun models and clips, ammunition, spread, damage rolls,
 * grenade throws and gun swaps. The hub is handStatus: Fire, DoReload, ChangeGun and ThrowGrenades
 * ask SetStatusAndPlayAni for a new status, which plays the matching clips, and
 * EndHandAnimationEvt moves on once a clip's time is up. FrameUpdate does the deferred work: it
 * reports shots to the HUD, reloads an empty clip, lets the spread close and finishes a swap begun
 * by UnLoadGun. Clip counts live in dicCurBullet by gun id, reserves in the profile. LoadAllGun
 * must run before Init, since LoadGun only picks from loaders already built.
 */
#include "game/player/GunController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fx/Light.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/battle/BuyArrowUI.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/Gameplay.h"
#include "game/battle/SoundManager.h"
#include "game/battle/fx/EF_GunSoundRing_01.h"
#include "game/battle/fx/LighttingEffect.h"
#include "game/core/CDebug.h"
#include "game/core/Current.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingManager.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponAnim.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/player/hud/MainUIController.h"
#include "game/player/GunStats.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/player/abilities/AutoAim.h"
#include "game/player/abilities/ProgressCounters.h"
#include "game/profile/BoostItems.h"
#include "game/profile/Guns.h"
#include "game/results/ControlResult.h"
#include "game/shop/OverHeatUIControl.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"

using engine::Vector3;

namespace {

constexpr int32_t kSniperGun = 17;
constexpr int32_t kCrossbowGun = 18;
// Compared with the raw part number that IsForcedDead receives, so it has to keep matching the
// numbering its callers use.
constexpr int32_t kPartHead = 1;
// The flame's head-shot share when no skin or glove gives one.
constexpr float kFlameHitShotPercent = 0.3f;

// The item's enum value is the index into curBoostItemUsed. Without a system no boost counts as
// used.
bool Boost(BoostItems item)
{
    KSystem* system = System();
    return system && system->curBoostItemUsed[static_cast<size_t>(item)];
}

// Falls back to Normal when there is no system. Callers rely on this: after a test for one of the
// special missions succeeds, the system pointer is known to be non-null.
MissionType Mission()
{
    KSystem* system = System();
    return system ? system->missiontype : MissionType::Normal;
}

// Bullets of this gun outside the clip. They are kept in the profile, apart from the clip counts
// in dicCurBullet.
int32_t Reserve(int32_t gunID)
{
    KSystem* system = System();
    return system ? GetCurBulletGun(*system, gunID) : 0;
}

// Wraps the profile's overload of the same name, whose result callers store as the new clip count.
// Without a system the result is 0, so the clip ends up empty.
int32_t ReloadAmmo(int32_t clip, int32_t clipSize, int32_t gunID)
{
    KSystem* system = System();
    return system ? ReloadAmmo(*system, clip, clipSize, gunID) : 0;
}

// The clock for the spread and gun-swap delays. Their start times are taken from it too, so both
// sides of each comparison must keep using it, not a sum of deltaTime.
float Now()
{
    return engine::Time::realtimeSinceStartup();
}

// The gun's sounds, played by the battle's sound manager.
enum class GunSound
{
    Shoot,
    ShootStart,
    ShootEnd,
    Reload,
    Load,
    EmptyReload,
};

// Returns a source only for Reload and Load, because those two are kept in soundReload and
// soundLoad and cut short by the next status change. The other sounds yield null and play out on
// their own.
engine::AudioSource* Sound(GunSound sound, const GunController& gun)
{
    SoundManager* manager = SoundManager::instance();
    if (!manager)
        return nullptr;
    using S = GunSound;
    switch (sound) {
    case S::Shoot:
        manager->GunShoot(&gun);
        break;
    case S::ShootStart:
        manager->GunShootStart(&gun);
        break;
    case S::ShootEnd:
        manager->GunShootEnd(&gun);
        break;
    case S::Reload:
        return manager->GunReload(&gun);
    case S::Load:
        return manager->GunLoad(&gun);
    case S::EmptyReload:
        manager->GunEmptyReload(&gun);
        break;
    }
    return nullptr;
}

void Count(std::string_view counter, int32_t count = 1)
{
    ProgressCounters::Count(counter, count);
}

void SetActiveTree(engine::GameObject* object, bool active)
{
    if (object)
        object->SetActiveRecursively(active);
}

// The picture name doubles as the key into gunSkinData and the skin config, so skins are looked up
// by name, not by gun id. A gun without a config row gives an empty name.
std::string PicName(int32_t gunID)
{
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    const ItemConfig* gun = guns ? guns->GetConfigByID(gunID) : nullptr;
    return gun ? gun->picName : std::string();
}

// 0 stands for no skin: it is returned when the profile has no entry for the gun, and LoadGun
// looks for a skin row only above 0.
int32_t SkinIndex(int32_t gunID)
{
    KSystem* system = System();
    if (!system)
        return 0;
    auto it = system->userData.gunSkinData.find(PicName(gunID));
    return it == system->userData.gunSkinData.end() ? 0 : it->second.CurrentIndex;
}

// The fade of a clip: 0.1 s for the reload clip or a clip of 0.2 s or less, else 0.2 s.
float ClipFade(const engine::Animation& player, const std::string& name, std::string_view reloadName)
{
    auto clip = player.GetClip(name);
    if (name == reloadName || (clip && clip->length <= 0.2f))
        return 0.1f;
    return 0.2f;
}

} // namespace

// Most names map to themselves, but some differ, such as "Laser" to "M73A2" and "AC12" to "AS50",
// so a picture name can't be used as a folder name directly. The map is built on the first call
// and shared afterwards.
const std::map<std::string, std::string>& GunController::PicNameToFolderName()
{
    static const std::map<std::string, std::string> folders = {{"M1911", "M1911"},
                                                               {"MP5", "MP5"},
                                                               {"M3S90", "M3S90"},
                                                               {"P90", "P90"},
                                                               {"Magnum", "Magnum"},
                                                               {"XM1014", "XM1014"},
                                                               {"AK47", "AK47"},
                                                               {"FlameThrower", "FlameThrower"},
                                                               {"Mc Milan CS5", "MCMilanCS5"},
                                                               {"M249", "M249"},
                                                               {"Laser", "M73A2"},
                                                               {"Minigun", "Minigun"},
                                                               {"MGL", "MGL"},
                                                               {"AC12", "AS50"},
                                                               {"Sound Breaker", "SoundBreaker"},
                                                               {"Sniper", "Sniper"},
                                                               {"Crossbow 001", "Crossbow001"}};
    return folders;
}

GunController::GunController() = default;
GunController::~GunController()
{
    // The accuracy tween writes into this gun: it must not outlive it (a scene change mid-tween).
    if (accuracyTweener)
        accuracyTweener->Kill();
}

// Copies only the object references and effect names. Loaders are held by unique_ptr and the
// accuracy tween captures its own gun's pointer, so neither can be shared; the copy starts without
// them, and with no HUD reference, which OnFirstFrame looks up.
GunController::GunController(const GunController& other)
    : engine::Component(other), handModel(other.handModel), handMesh(other.handMesh), gunModel(other.gunModel),
      grenadeModel(other.grenadeModel), obFire(other.obFire), directionLineForCrossbow(other.directionLineForCrossbow),
      strEffectShockWave(other.strEffectShockWave), strEffectFlame(other.strEffectFlame),
      strEffectArrow(other.strEffectArrow), strEffectArrowInEnv(other.strEffectArrowInEnv),
      strBulletSniper(other.strBulletSniper), strEffectLighting(other.strEffectLighting),
      CameraAnimationShake(other.CameraAnimationShake)
{}

// ---------------------------------------------------------------------------------------------
// Loading

void GunController::OnFirstFrame()
{
    curGunIndex = -1;
    needLoadGun = false;
    gunSound = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
    curAccuracy = 0;
    minAccuracy = 0;
    maxAccuracy = 100;
    if (!mainUIEvent)
        if (engine::World* w = world())
            mainUIEvent = engine::Ref<MainUIEvent>(w->FindObjectOfType<MainUIEvent>(true));
    // The fire-speed boost is read once here and handed to each loader as it is built, so
    // switching the boost later doesn't reach loaders that already exist.
    LoadAllGun(Boost(BoostItems::IncreaseFireSpeed30));
    if (MainUIEvent* hud = mainUIEvent.Get())
        AutoAimTargeting::Of(*hud);

    // The trail is hung on the fire object with a zero local pose. Init later moves the fire
    // object to the muzzle, and the trail travels with it.
    if (engine::GameObject* trail = engine::GameObject::Find("Eff_BulletTrail"))
        if (engine::GameObject* fire = obFire.Get()) {
            trail->transform()->SetParent(fire->transform(), false);
            trail->transform()->localPosition(Vector3());
            trail->transform()->localRotation(engine::Quaternion());
        }
    isZoomIn = isZoomOut = isZoomReload = isZoomLoad = isZoomInSlider = isZoomOutSlider = false;
    // Stays set until FrameUpdate has completed one swap, so the first gun swapped in may have its
    // empty clip filled without a reload.
    firstChangeGun = true;
    if (KSystem* system = System())
        sensitivity = system->GetSensitivity();
    isLastHit = false;
    if (MainUIEvent* hud = mainUIEvent.Get())
        hud->SetZoomValue(0);
}

// Builds one GunLoader per distinct equipped gun, so that a swap later only shows and hides
// models. gunConfig is overwritten on each pass and ends on the last slot read; Init sets it to
// the gun really drawn.
void GunController::LoadAllGun(bool boost)
{
    KSystem* system = System();
    if (!system)
        return;
    const MissionType mission = system->missiontype;
    int32_t count = static_cast<int32_t>(system->userData.equipedItems.size());
    // These missions use only the first slot, whatever else is equipped.
    if (mission == MissionType::Challenge || mission == MissionType::Trial || mission == MissionType::Sniper)
        count = 1;
    for (int32_t i = 0; i < count; ++i) {
        const UpgradeWeaponRecord* record = GetCurEquipedGun(*system, i);
        gunConfig = record;
        // An empty slot or a gun id already loaded is skipped, so equipping the same gun twice
        // shares one loader and doesn't replace the first.
        if (!record || gunLoaderdic.contains(record->idItem))
            continue;
        gunLoaderdic[record->idItem] = std::make_unique<GunLoader>(record->idItem, boost);
        PrepareGunEffects(*record);
    }
}

// Draws the gun in the given slot. The order matters: the stats and clip are keyed by gunID, so
// that is set first; LoadGun then builds the model and clip players, and only after it can the
// muzzle be found and the raising clip played. With first set, an empty clip is filled from the
// reserve at once.
void GunController::Init(int32_t indexEquip, bool first)
{
    isShoot3Steps = canHoldFire = isShootStartDone = isStartShooting = false;
    curGunIndex = indexEquip;
    KSystem* system = System();
    const UpgradeWeaponRecord* record = system ? GetCurEquipedGun(*system, indexEquip) : nullptr;
    // An empty or unknown slot falls back to the default gun. Only if that is missing too are the
    // stats left as they were.
    if (!record && system)
        record = GetDefaultGun(*system);
    if (!record) {
        CDebug::LogError("Missing gun config !!!");
    } else {
        gunConfig = record;
        gunID = record->idItem;
        level = record->level;
        damage = GunStats::damage_(*record);
        fireRate = GunStats::fire_Rate(*record);
        // A gun whose effective period is shorter than its base period plays its shooting clips
        // faster. A base period of 0 (or no level-0 row) would divide by zero: the clips then
        // play at normal speed.
        const ConfigUpgradeWeapon* levels = ConfigManager::instance().configUpgradeItem();
        const UpgradeWeaponRecord* base = levels ? levels->GetConfigByIdLevel(gunID, 0) : nullptr;
        // Example: with a base period of 100 and an effective one of 70 the speed is 2 - 0.7 =
        // 1.3, so shooting clips run 30% faster. Equal periods give exactly 1.
        gunAnimSpeed = base && base->fireRate > 0
                           ? 2.0f - static_cast<float>(fireRate) / static_cast<float>(base->fireRate)
                           : 1.0f;
        alphaUpRadius = record->alphaUpRadius;
        alphaDownRadius = record->alphaDownRadius;
        fatalPercent = GunStats::riticalRate(*record);
        iceBulletPercent = GunStats::iceBulletRate_(*record);
        // curAccuracy is the share of the spread in use, despite its name: 0 is the tightest aim
        // and 100 the full maxRadius. A new gun therefore starts with a closed crosshair.
        curAccuracy = 0;
        minAccuracy = 0;
        maxAccuracy = 100;
        maxChangeAccuracy = 3;
        if (MainUIEvent* hud = mainUIEvent.Get()) {
            hud->UpdateGunType();
            hud->UpdateTaget();
            hud->UpdatePicGun(gunID);
            // A gun without a scope would take the zoom's tap into a zoom that never ends, its
            // grenade and swap refused until it fired again.
            hud->ShowZoomButton(IsSniperGun());
        }
        maxRadius = GunStats::radius_(*record);
        clipSize = GunStats::clipSize(*record);
        const MissionType mission = Mission();
        // The trial missions replace the real ammunition. A trial starts with a full clip,
        // whatever dicCurBullet held.
        if (mission == MissionType::Trial) {
            curBullet(clipSize);
        } else if (mission == MissionType::CrossbowEventTrialTarget ||
                   mission == MissionType::CrossbowEventTrialZombie) {
            // The real clip and reserve are stored in BuyArrowUI before the next lines overwrite
            // them with event values. Reading them any later would save the event's numbers
            // instead.
            BuyArrowUI::tempCurBullet = curBullet();
            BuyArrowUI::tempUserBullet = Reserve(gunID);
            curBullet(clipSize);
            system->userData.ammoInventory[gunID] = 1000;
        } else if (mission == MissionType::CrossbowEventTrialBullseye) {
            BuyArrowUI::tempCurBullet = curBullet();
            BuyArrowUI::tempUserBullet = Reserve(gunID);
            // One arrow in the clip and none in reserve. When it is shot, DescreaseBullet finds
            // the clip empty and offers more arrows.
            clipSize = 1;
            curBullet(1);
            system->userData.ammoInventory[gunID] = 0;
        }
        canHoldFire = record->canHoldBtnToFire;
        // Fills the clip without animation or sound. When first is false the clip stays empty, and
        // FrameUpdate starts a normal reload once the hands are idle.
        if (curBullet() == 0 && first)
            curBullet(ReloadAmmo(curBullet(), clipSize, gunID));
        curRadius = maxRadius * curAccuracy / 100.0f;
    }
    needUpdateAccuracy = false;
    timeUpdateAccuracy = Now();
    needLoadGun = false;
    LoadGun(gunID);
    MainUIEvent* runningHud = MainUIController::RunningHud();
    // The wear factor that GetDamage multiplies by. Without a running HUD or its wear control the
    // gun does full damage.
    OverHeatUIControl* wear = runningHud ? runningHud->overHeat.Get() : nullptr;
    percentOverHeat = wear ? wear->GetPercentDamageIngame(gunID) : 1.0f;
    // A tween left over from the previous gun would go on writing into curAccuracy, which was just
    // reset to 0, so it is stopped before the crosshair is redrawn.
    if (accuracyTweener) {
        accuracyTweener->Kill();
        accuracyTweener.reset();
    }
    UpdateAccuracy();
    SetActiveTree(handModel.Get(), true);
    SetActiveTree(gunModel.Get(), true);
    SetActiveTree(grenadeModel.Get(), false);
    // Searched only after LoadGun, so that the muzzle marker found belongs to the new gun. With a
    // zero local pose, effects on the fire object appear exactly at the muzzle.
    if (engine::GameObject* hands = handModel.Get())
        if (PosEffOnGun* muzzle = hands->GetComponentInChildren<PosEffOnGun>(true))
            if (engine::GameObject* fire = obFire.Get()) {
                fire->transform()->SetParent(muzzle->transform(), false);
                fire->transform()->localPosition(Vector3());
                fire->transform()->localRotation(engine::Quaternion());
            }
    ApplySkinColours();
    SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::BringGunUp));
    // Marks the bullet count as changed even if the number is the same, because it now belongs to
    // another gun.
    isChangeBulletNum = true;
    StartRoutine(SetVisibleDirection(0.5f, gunID == kCrossbowGun));
}

// ---------------------------------------------------------------------------------------------
// Effects and projectiles

void GunController::PlaySoundShoot()
{
    Sound(GunSound::Shoot, *this);
}

void GunController::PlaySoundShootStart()
{
    Sound(GunSound::ShootStart, *this);
}

void GunController::PlaySoundShootEnd()
{
    Sound(GunSound::ShootEnd, *this);
}

void GunController::PlayReloadSound()
{
    soundReload = engine::Ref<engine::AudioSource>(Sound(GunSound::Reload, *this));
}

void GunController::PlayLoadSound()
{
    soundLoad = engine::Ref<engine::AudioSource>(Sound(GunSound::Load, *this));
}

// Rebuilds the owner's animation player from scratch for the given clips. A null first leaves the
// new player idle, as LoadGun does for the grenade, whose clips run only during a throw.
void GunController::FillClipPlayer(engine::GameObject* owner, engine::Ref<engine::Animation>& player,
                                   const std::map<std::string, GunAnimData>& clips, const char* first)
{
    if (!owner)
        return;
    // The old player goes at once, not at the end of the frame, so the owner never carries two
    // players and no clip of the previous gun stays playable under a shared name.
    if (engine::Animation* old = owner->GetComponent<engine::Animation>())
        DestroyImmediate(old);
    engine::Animation* fresh = owner->AddComponent<engine::Animation>();
    player = engine::Ref<engine::Animation>(fresh);
    if (!fresh)
        return;
    for (const auto& [name, data] : clips) {
        // Guns need not have every clip. A missing one is left out here, and the Play methods skip
        // any name the player doesn't know.
        if (!data.clip)
            continue;
        fresh->AddClip(data.clip, name);
        if (engine::AnimationState* state = fresh->GetState(name)) {
            state->wrapMode = data.wrapMode;
            state->layer = data.layer;
        }
    }
    fresh->Sample();
    if (first)
        fresh->Play(first);
}

// Puts a prebuilt gun into the hands: shows its model, poses the hands for it and rebuilds the
// hand, gun and grenade players. Without a loader for the id it returns early and changes nothing,
// so the gun must have gone through LoadAllGun.
void GunController::LoadGun(int32_t idGun)
{
    auto it = gunLoaderdic.find(idGun);
    if (it == gunLoaderdic.end() || !it->second)
        return;
    // A plain pointer into gunLoaderdic, which owns the loader. It must be cleared whenever the
    // map is, as UnLoad does.
    gunLoader = it->second.get();
    isShoot3Steps = gunLoader->isShoot3Steps;
    gunLoader->ShowGun();
    gunModelChild = gunLoader->gunModel;
    engine::GameObject* model = gunModelChild.Get();
    // The Sound Breaker's rings sit deep in its model; other guns have none.
    rings = {};
    if (engine::Transform* ring = model ? model->transform()->Find("Point001/Point002/Dummy001/Rings") : nullptr)
        if (EF_GunSoundRing_01* effect = ring->gameObject()->GetComponent<EF_GunSoundRing_01>())
            rings = engine::Ref<engine::Component>(effect);
    if (model) {
        if (engine::GameObject* holder = gunModel.Get())
            model->transform()->SetParent(holder->transform(), false);
        model->transform()->localPosition(Vector3());
        model->transform()->localRotation(engine::Quaternion());
        model->transform()->localScale(Vector3(1, 1, 1));
    }
    if (const GunConfigRecord* row = gunLoader->configAnim)
        if (engine::GameObject* hands = handModel.Get()) {
            hands->transform()->localPosition(row->hlocalPosition);
            hands->transform()->localRotation(row->hlocalRotation);
            hands->transform()->localScale(row->hlocalScale);
        }
    FillClipPlayer(model, gunAnimation, gunLoader->gunAnim, "GunIdle");
    engine::GameObject* handObject = nullptr;
    if (engine::Transform* hand = transform()->Find("Hand"))
        handObject = hand->gameObject();
    FillClipPlayer(handObject, handAnimation, gunLoader->handAnim, "HandIdle");
    // The camera's player is shared by the guns and is not rebuilt, only added to. UnLoadGun has
    // to take the shot clips out again, or the next gun could shake the camera with the last
    // one's.
    if (engine::Animation* shake = CameraAnimationShake.Get())
        for (const auto& [name, data] : gunLoader->camAnim)
            if (data.clip)
                shake->AddClip(data.clip, name);
    FillClipPlayer(grenadeModel.Get(), grenadeAnimation, gunLoader->grenadeAnim, nullptr);

    const int32_t skinIdx = SkinIndex(idGun);
    float rate = 0.0f;
    // With a skin, the rate is the skin's share plus the glove bonus; without one, only the glove
    // bonus. A skin index that has no config row leaves the rate at 0, gloves included.
    if (skinIdx > 0) {
        const ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin();
        const WeaponSkinRecord* row = skins ? skins->FindSkinRecord(PicName(idGun), skinIdx) : nullptr;
        if (row) {
            std::map<int32_t, const WeaponSkinRecord*> rows{{skinIdx, row}};
            rate = GetHeadShotRate(&rows, skinIdx);
        }
    } else {
        rate = GetHeadShotRate(nullptr, -1);
    }
    if (MainUIEvent* hud = mainUIEvent.Get()) {
        // The same rate goes out in two units: 40 sets auto-aim to 40 and the flame to 0.4. A rate
        // of 0 selects the default of each.
        hud->percentAutoAimHitHead = rate > 0 ? rate : AUTO_AIMHITHEAD_RATE;
        hud->percentFlameHitHead = rate > 0 ? rate / 100.0f : kFlameHitShotPercent;
    }
}

// Drops the gun in hand and every loader with it. UnLoadGun, by contrast, keeps the loaders for
// the next swap.
void GunController::UnLoad()
{
    for (engine::Ref<engine::Animation>* player : {&handAnimation, &gunAnimation, &grenadeAnimation})
        if (engine::Animation* a = player->Get())
            a->Stop();
    // The fire object hangs below the gun's muzzle, so it is moved back to the hands first.
    // Otherwise it would share the fate of the gun model.
    if (engine::GameObject* fire = obFire.Get()) {
        fire->transform()->SetParent(handModel ? handModel->transform() : transform(), false);
        fire->transform()->localPosition(Vector3());
    }
    for (engine::Ref<engine::Animation>* player : {&handAnimation, &camAnimation, &gunAnimation, &grenadeAnimation})
        if (engine::Animation* a = player->Get())
            DestroyImmediate(a);
    // Cleared before the map is emptied, since it points at a loader the map owns.
    gunLoader = nullptr;
    gunModelChild = {};
    gunLoaderdic.clear();
    needLoadGun = true;
    timeDelayLoadGun = Now();
    SetActiveTree(handModel.Get(), false);
    SetActiveTree(gunModel.Get(), false);
}

// First half of a swap: takes away the current gun but keeps its loader for a later return. It
// only sets needLoadGun; FrameUpdate then rotates the slots and calls Init.
void GunController::UnLoadGun()
{
    if (engine::Animation* shake = CameraAnimationShake.Get())
        for (const char* name : {"AnimCamShotStart", "AnimCamShot", "AnimCamShotEnd"})
            shake->RemoveClip(name);
    for (engine::Ref<engine::Animation>* player : {&handAnimation, &gunAnimation, &grenadeAnimation})
        if (engine::Animation* a = player->Get())
            a->Stop();
    if (engine::GameObject* fire = obFire.Get()) {
        fire->transform()->SetParent(handModel ? handModel->transform() : transform(), false);
        fire->transform()->localPosition(Vector3());
    }
    for (engine::Ref<engine::Animation>* player : {&handAnimation, &gunAnimation, &grenadeAnimation})
        if (engine::Animation* a = player->Get())
            DestroyImmediate(a);
    if (gunLoader)
        gunLoader->HideGun();
    gunLoader = nullptr;
    gunModelChild = {};
    needLoadGun = true;
    timeDelayLoadGun = Now();
    SetActiveTree(handModel.Get(), false);
    SetActiveTree(gunModel.Get(), false);
}

// Refused with a single gun or while the hands are busy with anything but idling or reloading. The
// new gun isn't chosen here: this lowers the old one, the end of that clip calls UnLoadGun, and
// FrameUpdate draws the next.
void GunController::ChangeGun()
{
    KSystem* system = System();
    if (!system || system->userData.equipedItems.size() <= 1)
        return;
    if (handStatus != TwoHandStatus::Idle && handStatus != TwoHandStatus::Reloading)
        return;
    SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::TakeGunDownChangeGun));
    ++inBattleChangeGunCounter;
    Count("ChangeGun");
}

// ---------------------------------------------------------------------------------------------
// The frame step

void GunController::FrameUpdate()
{
    // While the loading manager reports any scene other than End, nothing here advances: no
    // reload, no swap, no zoom.
    if (LoadingManager::IsInstanceValid() && LoadingManager::instance()->GetLoadingScene() != SceneID::End)
        return;
    // Fire only sets the flag; the HUD hears of the shot here, on the next update. That update
    // does nothing else, so a reload or swap waits one more frame.
    if (fireEventStarted) {
        fireEventStarted = false;
        if (MainUIEvent* hud = mainUIEvent.Get())
            hud->FireDoneEvent();
        return;
    }
    if (lightDuration > 0.0f) {
        lightDuration -= engine::Time::deltaTime();
        if (lightDuration <= 0.0f) {
            // A flame projectile in the air keeps the muzzle lit.
            if (flameCounter >= 1)
                lightDuration += engine::Time::deltaTime();
            else if (engine::Light* light = lightEffect.Get())
                light->enabled(false);
        }
    }
    // The spread starts closing only after 0.1 s without it widening. Clearing the flag makes this
    // one recovery per burst, not a new tween every frame.
    if (needUpdateAccuracy && Now() - timeUpdateAccuracy > 0.1f) {
        IncreaseAccuracy();
        needUpdateAccuracy = false;
    }
    // Runs every frame while the clip is empty, so a reload refused in a busy status is simply
    // tried again until the hands allow it.
    if (curBullet() == 0)
        DoReload();
    // Second half of a swap, at least a millisecond after UnLoadGun, so the new gun isn't built in
    // the same instant the old one was taken apart.
    if (needLoadGun && Now() - timeDelayLoadGun > 0.001f) {
        KSystem* system = System();
        auto& slots = system ? system->userData.equipedItems : dicCurBullet;
        if (system && slots.contains(curGunIndex) && slots.size() > 1) {
            // The rotation is made in the profile itself, so the gun held last is in slot 0 at
            // the next battle.
            const int32_t count = static_cast<int32_t>(slots.size());
            const int32_t held = slots[curGunIndex];
            // Moves the held gun to the end and the others up one slot: ids {4, 9, 17} with slot 0
            // held become {9, 17, 4}, and Init(0) then draws 9. This needs slots numbered 0 to
            // count - 1 without gaps.
            for (int32_t k = 0; k < count - 1; ++k)
                slots[k] = slots[k + 1];
            slots[count - 1] = held;
            Init(0, firstChangeGun);
            float length = 45.0f;
            // The length sent to the HUD depends on map and gun: 55 on the two long maps except
            // for guns 5 and 16, 250 on the China Town map, 45 otherwise.
            const bool longRange = system->curSceneID == SceneID::Slum || system->curSceneID == SceneID::RailRoad;
            if (longRange && gunID != 5 && gunID != 16)
                length = 55.0f;
            else if (system->IsChinaTownMap())
                length = 250.0f;
            if (MainUIEvent* hud = mainUIEvent.Get())
                hud->UpdateLenghtTest(length);
            firstChangeGun = false;
        }
        needLoadGun = false;
    }
    UpdateZoomSlider();
    UpdateZoom();
}

// ---------------------------------------------------------------------------------------------
// Firing, clip and reload

int32_t GunController::curBullet() const
{
    auto it = dicCurBullet.find(gunID);
    return it == dicCurBullet.end() ? 0 : it->second;
}

// The one setter for the clip of the gun in hand. It also raises isChangeBulletNum, so writing to
// dicCurBullet directly would leave that flag unset.
void GunController::curBullet(int32_t value)
{
    dicCurBullet[gunID] = value;
    isChangeBulletNum = true;
}

// Empties the clip and puts one arrow in reserve, not in the clip. FrameUpdate then sees an empty
// clip and runs an ordinary reload, so the arrow arrives with its animation.
void GunController::LoadOneArrow()
{
    curBullet(0);
    if (KSystem* system = KSystem::instance())
        system->userData.ammoInventory[gunID] = 1;
}

// The statuses listed are those in which the hands are raising, lowering, reloading or throwing;
// anything else may fire, including the shooting statuses, which lets automatic fire continue. In
// the tutorial's slow motion, shots are allowed at step 5 only.
bool GunController::GunCanFire() const
{
    if (curBullet() <= 0 || isEndBattle)
        return false;
    switch (handStatus) {
    case TwoHandStatus::BringGunUp:
    case TwoHandStatus::Reloading:
    case TwoHandStatus::TakeGunDownThrowGrenades:
    case TwoHandStatus::ThrowGrenadesStart:
    case TwoHandStatus::ThrowGrenadesIdle:
    case TwoHandStatus::ThrowGrenadesEnd:
    case TwoHandStatus::TakeGunDownChangeGun:
    case TwoHandStatus::SniperLoad:
    case TwoHandStatus::SniperZoomOut:
        return false;
    default:
        break;
    }
    if (KTutorialManager::isSlowMotion) {
        KSystem* system = System();
        if (!system || system->userData.tutorialStep != 5)
            return false;
    }
    return true;
}

// Takes one shot and picks what the hands do next. isFirstTime marks the first shot of a press;
// later shots of a held press start new clips only on three-step guns, which go from a start clip
// to a loop.
void GunController::Fire(bool isFirstTime, std::function<void()>)
{
    if (!GunCanFire()) {
        CheckAndReload();
        return;
    }
    const bool miniGun = gunConfig && gunConfig->gunType == static_cast<uint8_t>(GunType::MiniGun);
    // A three-step minigun has to spin up first. From Idle with 100 rounds, the first call only
    // sets ShootStart and the second ShootIdle, both free; the third call leaves 99.
    if (!(isShoot3Steps && miniGun && handStatus != TwoHandStatus::ShootIdle)) {
        Sound(GunSound::Shoot, *this);
        if (gunLoader)
            PlayFireEffect(gunLoader->FlashEffect);
        DescreaseBullet();
        fireEventStarted = true;
    }
    // The shot that empties the clip goes straight to a reload if there is a reserve. With no
    // reserve there is nothing to reload, so the shooting clip still plays. Under NeverReload the
    // clip was already refilled by DescreaseBullet.
    if (curBullet() > 0 || Reserve(gunID) < 1) {
        if (isFirstTime) {
            if (miniGun && isStartShooting) {
                SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::ShootIdle));
            } else {
                SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::ShootStart));
                // Played after the status change, in keeping with the reload sound, since
                // SetStatusAndPlayAni stops running reload and load sounds first.
                Sound(GunSound::ShootStart, *this);
            }
        } else if (isShoot3Steps) {
            if (isStartShooting) {
                SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::ShootIdle));
            } else {
                SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::ShootStart));
                Sound(GunSound::ShootStart, *this);
            }
        }
    } else {
        CheckAndReload();
    }
}

// The reload check comes first: if it starts one, handStatus is no longer a shooting status and
// the end clip is skipped, so it can't cut into the reload.
void GunController::StopShotting()
{
    CheckAndReload();
    if (isShoot3Steps && (handStatus == TwoHandStatus::ShootStart || handStatus == TwoHandStatus::ShootIdle)) {
        isShootStartDone = false;
        isStartShooting = false;
        SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::ShootEnd));
        Sound(GunSound::ShootEnd, *this);
    }
}

// Shows a shot without taking one: flash and HUD event, but no bullet spent, no sound and no
// change of hand status.
void GunController::SimulateFire()
{
    if (gunLoader)
        PlayFireEffect(gunLoader->FlashEffect);
    if (MainUIEvent* hud = mainUIEvent.Get())
        hud->SimulateFireDoneEvent();
}

// Spends one bullet and feeds the shot counters. If that empties the clip, it either refills it on
// the spot through a boost or, in the bullseye mission, offers more arrows.
void GunController::DescreaseBullet()
{
    if (curBullet() > 0) {
        curBullet(curBullet() - 1);
        Count("ShotBullet");
        Count("LordOfWard");
        ++ControlResult::dicBulShtCo[gunID];
    }
    if (Mission() != MissionType::CrossbowEventTrialBullseye) {
        // NeverReload skips the reload but still draws on the reserve. Only together with
        // NoLimitBullet does the full clip come for free.
        if (curBullet() == 0 && Boost(BoostItems::NeverReload)) {
            if (Boost(BoostItems::NoLimitBullet))
                curBullet(clipSize);
            else
                curBullet(ReloadAmmo(curBullet(), clipSize, gunID));
        }
    } else if (curBullet() == 0) {
        StartRoutine(ShowBuyMoreArrow(2.0f));
    }
}

// Offers more arrows after a delay. The flag goes up before the wait so that DoReload holds back
// meanwhile.
engine::Routine GunController::ShowBuyMoreArrow(float delay)
{
    BuyArrowUI::isShowing = true;
    co_await engine::WaitSeconds(delay);
    // Arrows may have arrived during the wait. Then no dialog is needed, and dropping the flag
    // lets the pending reload go ahead.
    if (Reserve(gunID) != 0) {
        BuyArrowUI::isShowing = false;
    } else if (GuiManager* gui = GuiManager::Existing()) {
        if (!gui->buyArrowUIController)
            gui->buyArrowUIController = engine::FindObjectOfType<BuyArrowUIController>(true);
        if (BuyArrowUIController* dialog = gui->buyArrowUIController.Get())
            gui->Show(dialog);
    }
}

// SniperZoomIn is allowed because DoReload leaves the zoom before reloading. Reloading itself is
// not, so the per-frame calls from FrameUpdate can't restart a reload in progress.
bool GunController::IsAllowedToReloadNow() const
{
    switch (handStatus) {
    case TwoHandStatus::Idle:
    case TwoHandStatus::ShootStart:
    case TwoHandStatus::ShootIdle:
    case TwoHandStatus::ShootEnd:
    case TwoHandStatus::SniperZoomIn:
        return true;
    default:
        return false;
    }
}

// Starts a reload but moves no bullets; RefillAfterReload does that after the hand clip, so a
// reload broken off early costs nothing from the reserve.
void GunController::DoReload()
{
    if (isEndBattle)
        return;
    if (Mission() == MissionType::CrossbowEventTrialBullseye && BuyArrowUI::isShowing)
        return;
    if (Reserve(gunID) > 0) {
        if (!IsAllowedToReloadNow())
            return;
        // A zoomed gun has to leave the scope first. isZoomReload marks that this zoom-out was
        // caused by a reload, not by the player.
        if (isZoomIn) {
            isZoomReload = true;
            SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::SniperZoomOut));
        } else {
            SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::Reloading));
        }
        // Must follow the status change above: SetStatusAndPlayAni stops soundReload, and would
        // silence this one if it started earlier.
        soundReload = engine::Ref<engine::AudioSource>(Sound(GunSound::Reload, *this));
        Count("Reload");
        if (Gameplay* battle = Gameplay::Find()) {
            // Reports the kills made since the last reload, then starts the count again from 0.
            Count("KillZBSeriesNoReload", battle->CountZBDeadAtOneReload);
            battle->CountZBDeadAtOneReload = 0;
        }
        return;
    }
    // No dry click while the game is paused, although the empty clip keeps being checked.
    KSystem* system = System();
    const bool paused = system && (system->gameCurState() == GameState::GAME_STATE_IGM || system->isSoftPauseGame);
    if (!paused)
        Sound(GunSound::EmptyReload, *this);
}

// Does nothing unless the clip is empty and a reserve exists, so it can be called after any shot
// or release.
void GunController::CheckAndReload()
{
    if (curBullet() > 0 || Reserve(gunID) <= 0)
        return;
    if (Boost(BoostItems::NeverReload)) {
        curBullet(ReloadAmmo(curBullet(), clipSize, gunID));
        return;
    }
    // Already reloading: the clip is still empty because the refill comes at the end. A delayed
    // check follows in case this reload doesn't fill it.
    if (handStatus == TwoHandStatus::Reloading) {
        StartRoutine(AutoReloadStart(0.1f));
        return;
    }
    // The camera's shot loop would run on through the reload, so it is switched to its end clip.
    if (engine::Animation* shake = CameraAnimationShake.Get())
        if (shake->IsPlaying("AnimCamShot"))
            shake->Play("AnimCamShotEnd");
    DoReload();
}

// Checks again every 0.1 s while a reload is running. It stops once the clip has bullets or the
// reserve is gone, and starts a reload itself if the last one ended without filling the clip.
engine::Routine GunController::AutoReloadStart(float time)
{
    co_await engine::WaitSeconds(time);
    if (curBullet() == 0 && Reserve(gunID) > 0) {
        if (handStatus == TwoHandStatus::Reloading)
            StartRoutine(AutoReloadStart(0.1f));
        else
            DoReload();
    }
}

// Moves the bullets at the end of a reload. In a trial or with NoLimitBullet the clip is filled
// without touching the reserve. It also brings back the target panel that the Reloading status
// hid.
void GunController::RefillAfterReload()
{
    if (Boost(BoostItems::NoLimitBullet) || Mission() == MissionType::Trial)
        curBullet(clipSize);
    else
        curBullet(ReloadAmmo(curBullet(), clipSize, gunID));
    if (MainUIEvent* hud = mainUIEvent.Get())
        hud->ShowTargetPanel(0);
}

// ---------------------------------------------------------------------------------------------
// Hits

int32_t GunController::GetDamage(bool& isCrit)
{
    isCrit = false;
    KSystem* system = System();
    // A roll of 0 to 99 compared with equality, so a critical rate of 0 still hits critically
    // once in 100 rolls.
    const int32_t roll = system ? system->random.Range(0, 100) : engine::Random::Range(0, 100);
    percentRandom = roll;
    damageOverHeat = 0;
    int32_t base = damage;
    if (fatalPercent >= static_cast<float>(roll)) {
        isCrit = true;
        base = damage * 2;
    }
    // Only the whole part of the recoup counts, and a NaN or infinite value counts as 0, so it
    // can't spoil the sum.
    const float recoup = std::isfinite(damageRecoup) ? std::trunc(damageRecoup) : 0.0f;
    const float value = percentOverHeat * (static_cast<float>(base) + recoup);
    int32_t result = 0;
    if (std::isfinite(value))
        result = static_cast<int32_t>(std::clamp(value, -2147483520.0f, 2147483520.0f));
    damageOverHeat = result;
    return result;
}

// Decides an instant kill. The roll runs from 0.01 to 1.00, so a rate of 0.05 succeeds 5 times in
// 100, 0 never and 1 always. Slot 0 is read because a swap rotates the drawn gun into it.
bool GunController::IsForcedDead(int32_t part)
{
    KSystem* system = System();
    const UpgradeWeaponRecord* gun = system ? GetCurEquipedGun(*system, 0) : nullptr;
    if (!gun)
        return false;
    const float roll = static_cast<float>(engine::Random::Range(1, 101)) / 100.0f;
    return roll <= (part == kPartHead ? gun->instantKillOnHeadRate : gun->instantKillOnBodyRate);
}

// Adds the skin's rate and the glove bonus, in percent: 20 and 10 give 30. A null map or unknown
// index adds nothing for the skin, and in the Challenge mission gloves don't count.
float GunController::GetHeadShotRate(const std::map<int32_t, const WeaponSkinRecord*>* skin, int32_t skinIdx) const
{
    float rate = 0.0f;
    if (skin) {
        auto it = skin->find(skinIdx);
        if (it != skin->end() && it->second)
            rate = it->second->headShotRate;
    }
    KSystem* system = System();
    if (system && system->userData.curHandSkin >= 1 && system->missiontype != MissionType::Challenge)
        if (const ConfigHandSkin* gloves = ConfigManager::instance().configHandSkin())
            rate += static_cast<float>(gloves->GetHeadshotRateBonus(system->userData.curHandSkin));
    return rate;
}

// Returns the bullets left in the clips to the reserve, for every gun used and not just the one in
// hand.
void GunController::ReAddBullet()
{
    KSystem* system = System();
    if (!system)
        return;
    // Each clip is emptied as it goes back, so the results screen and the pause screen's exit
    // (which both call this) never hand out the same bullets twice.
    for (auto& [id, bullets] : dicCurBullet) {
        if (bullets != 0)
            AddBulletGun(*system, id, bullets);
        bullets = 0;
    }
    isChangeBulletNum = true;
}

// ---------------------------------------------------------------------------------------------
// Spread

void GunController::DescreaseAccuracy()
{
    if (maxAccuracy - minAccuracy < 1 || alphaUpRadius <= 0)
        return;
    if (accuracyTweener)
        accuracyTweener->Kill();
    // One shot's share of the range, rounded up: 100 over 3 gives (100 + 2) / 3 = 34. The targets
    // are then 34, 68 and 100, so three full steps reach the limit and none is left over.
    const int32_t step = (maxAccuracy - minAccuracy + maxChangeAccuracy - 1) / std::max(1, maxChangeAccuracy);
    const float target = std::min(curAccuracy + static_cast<float>(step), static_cast<float>(maxAccuracy));
    needUpdateAccuracy = true;
    // Already fully open: there is nothing to animate, but the flag set above still lets the
    // spread close afterwards.
    if (target == curAccuracy)
        return;
    // Time for one step, shorter for a higher opening speed: with alphaUpRadius 100 and 3 steps it
    // is 100 / 300, about 0.33 s.
    const float duration = 100.0f / (alphaUpRadius * static_cast<float>(maxChangeAccuracy));
    // The tween reads and writes this object through its captured pointer, so it has to be killed
    // before being replaced and before the gun is destroyed.
    accuracyTweener = engine::Tweens::To<float>([this] { return curAccuracy; }, [this](float v) { curAccuracy = v; },
                                                target, duration);
    accuracyTweener->SetEase(engine::Ease::Linear).OnUpdate([this] { UpdateAccuracy(); });
    timeUpdateAccuracy = Now();
}

// Widens the spread by movement instead of a shot. deltaDist is added directly as percentage
// points, so 40 and 5 aim for 45, capped at maxAccuracy.
void GunController::DescreaseAccuracyMoving(float deltaDist)
{
    if (maxAccuracy - minAccuracy < 1 || alphaUpRadius <= 0)
        return;
    if (accuracyTweener)
        accuracyTweener->Kill();
    const float target = std::min(curAccuracy + deltaDist, static_cast<float>(maxAccuracy));
    if (target == curAccuracy)
        return;
    const float duration = 100.0f / (alphaUpRadius * static_cast<float>(maxChangeAccuracy));
    accuracyTweener = engine::Tweens::To<float>([this] { return curAccuracy; }, [this](float v) { curAccuracy = v; },
                                                target, duration);
    accuracyTweener->SetEase(engine::Ease::Linear).OnUpdate([this] { UpdateAccuracy(); });
    needUpdateAccuracy = true;
    // Pushes the recovery back, so the spread doesn't begin to close while the player keeps
    // moving.
    timeUpdateAccuracy = Now();
}

// Closes the spread back to its minimum. The full way takes 100 / alphaDownRadius seconds and a
// partial one its share: from 50 with a speed of 200 that is 0.5 * 0.5 = 0.25 s.
void GunController::IncreaseAccuracy()
{
    if (maxAccuracy - minAccuracy < 1 || curAccuracy == static_cast<float>(minAccuracy))
        return;
    if (accuracyTweener)
        accuracyTweener->Kill();
    // A recovery speed of 0 would make the closing endless: such a gun snaps back at once.
    const float share = (curAccuracy - static_cast<float>(minAccuracy)) / static_cast<float>(maxAccuracy - minAccuracy);
    if (alphaDownRadius <= 0) {
        curAccuracy = static_cast<float>(minAccuracy);
        UpdateAccuracy();
        return;
    }
    const float duration = (100.0f / alphaDownRadius) * share;
    accuracyTweener = engine::Tweens::To<float>([this] { return curAccuracy; }, [this](float v) { curAccuracy = v; },
                                                static_cast<float>(minAccuracy), duration);
    accuracyTweener->SetEase(engine::Ease::Linear).OnUpdate([this] { UpdateAccuracy(); });
}

// Turns the percentage into the radius and redraws the crosshair. It runs on each tween update, so
// code that sets curAccuracy directly has to call it too.
void GunController::UpdateAccuracy()
{
    curRadius = maxRadius * curAccuracy / 100.0f;
    if (MainUIEvent* hud = mainUIEvent.Get())
        hud->UpdateTaget();
}

// ---------------------------------------------------------------------------------------------
// Hands status machine

void GunController::SetStatusAndPlayAni(const SetStatusEvent& evt)
{
    if (engine::AudioSource* s = soundReload.Get())
        s->Stop();
    if (engine::AudioSource* s = soundLoad.Get())
        s->Stop();
    const GunConfigRecord* row = gunLoader ? gunLoader->configAnim : nullptr;
    const bool camFree = true;
    switch (evt.stt) {
    case TwoHandStatus::BringGunUp:
        // Restores the hand pose for the gun, since a grenade throw may have moved the hands to
        // the grenade pose of the same config row.
        if (row)
            if (engine::GameObject* hands = handModel.Get()) {
                hands->transform()->localPosition(row->hlocalPosition);
                hands->transform()->localRotation(row->hlocalRotation);
                hands->transform()->localScale(row->hlocalScale);
            }
        PlayHandAnimation("HandChangeGunUp");
        PlayGunAnimation("GunChangeGunUp");
        break;
    case TwoHandStatus::Idle:
        PlayHandAnimationLoop("HandIdle");
        PlayGunAnimationLoop("GunIdle");
        break;
    case TwoHandStatus::ShootStart:
        if (isShoot3Steps) {
            isShootStartDone = true;
            isStartShooting = true;
        }
        PlayHandAnimation("HandShootStart");
        PlayGunAnimation("GunShootStart");
        if (camFree)
            PlayCamAnimation("AnimCamShotStart");
        break;
    case TwoHandStatus::ShootIdle:
        // The flag is used up here, so shots that follow in ShootIdle don't restart the loop. It
        // is raised by ShootStart and again by the end of the start clip.
        if (isShoot3Steps && isShootStartDone) {
            isShootStartDone = false;
            PlayHandAnimationLoop("HandShootIdle");
            PlayGunAnimationLoop("GunShootIdle");
            if (camFree)
                PlayCamAnimationLoop("AnimCamShot");
        }
        break;
    case TwoHandStatus::ShootEnd:
        isStartShooting = false;
        PlayHandAnimation("HandShootEnd");
        PlayGunAnimation("GunShootEnd");
        if (camFree)
            PlayCamAnimation("AnimCamShotEnd");
        break;
    case TwoHandStatus::SniperLoad:
        UpdateSniper(STATESNIPER::load);
        break;
    case TwoHandStatus::SniperZoomIn:
        UpdateSniper(STATESNIPER::zoomIn);
        break;
    case TwoHandStatus::SniperZoomOut:
        UpdateSniper(STATESNIPER::zoomOut);
        break;
    case TwoHandStatus::Reloading:
        isStartShooting = false;
        if (IsSniperGun())
            UpdateSniper(STATESNIPER::reLoad);
        PlayHandAnimation("HandReload");
        PlayGunAnimation("GunReload");
        if (camFree)
            PlayCamAnimation("AnimCamShotEnd");
        // Hidden for the length of the reload and shown again by RefillAfterReload.
        if (MainUIEvent* hud = mainUIEvent.Get())
            hud->HideTargetPanel(0);
        break;
    case TwoHandStatus::TakeGunDownThrowGrenades:
    case TwoHandStatus::TakeGunDownChangeGun:
        PlayHandAnimation("HandChangeGunDown");
        PlayGunAnimation("GunChangeGunDown");
        if (MainUIEvent* hud = mainUIEvent.Get())
            hud->HideTargetPanel(0);
        break;
    case TwoHandStatus::ThrowGrenadesStart:
        if (row)
            if (engine::GameObject* hands = handModel.Get()) {
                hands->transform()->localPosition(row->glocalPosition);
                hands->transform()->localRotation(row->glocalRotation);
                hands->transform()->localScale(row->glocalScale);
            }
        PlayHandAnimation("HandThrowGrenadeStart");
        PlayGrenadeAnimation("ThrowGrenadeStart");
        break;
    case TwoHandStatus::ThrowGrenadesIdle:
        PlayHandAnimation("HandThrowGrenadeIdle");
        PlayGrenadeAnimation("ThrowGrenadeIdle");
        break;
    case TwoHandStatus::ThrowGrenadesEnd:
        PlayHandAnimation("HandThrowGrenadeEnd");
        SetActiveTree(grenadeModel.Get(), false);
        // The grenade in the hand is hidden and the player is told to throw at the start of the
        // end clip, not at its finish.
        if (KSystem* system = System())
            if (PlayerController* player = system->player.Get())
                player->OnThrowingGrenades();
        break;
    default:
        break;
    }
    if (evt.delayTime > 0) {
        // At most one delayed status is pending; a newer one replaces it together with its
        // callback.
        StopRoutine(setStatusRoutine_);
        setStatusRoutine_ = StartRoutine(SetStatus(evt));
    } else {
        handStatus = evt.stt;
    }
}

// The event is taken by value because the caller's temporary is gone by the time the wait ends.
// The status is set before the callback, so the callback already sees the new one.
engine::Routine GunController::SetStatus(SetStatusEvent evt)
{
    co_await engine::WaitSeconds(evt.delayTime);
    handStatus = evt.stt;
    if (evt.callback)
        evt.callback();
}

// Picks the next status when a hand clip ends. A throw runs gun down, throw start, throw idle,
// throw end, gun up and Idle; a swap runs gun down, UnLoadGun and, through FrameUpdate and Init,
// gun up and Idle.
void GunController::EndHandAnimationEvt(int32_t animIdx)
{
    switch (static_cast<GunAnimIdx>(animIdx)) {
    case GunAnimIdx::HandShootStart:
        if (isShoot3Steps)
            isShootStartDone = true;
        else if (!IsSniperGun())
            SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::Idle));
        else
            UpdateSniper(STATESNIPER::endShoot);
        break;
    case GunAnimIdx::HandShootEnd:
        // If shooting began again before the end clip ran out, the hands stay with the new shots
        // and don't drop to Idle.
        if (!isStartShooting)
            SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::Idle));
        break;
    case GunAnimIdx::HandReload:
        // handStatus stays Reloading for another 0.2 s while the idle clip fades in, so no shot is
        // possible until the refill runs in the same step as the change to Idle.
        if (!IsSniperGun())
            SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::Idle, 0.2f, [this] { RefillAfterReload(); }));
        else
            UpdateSniper(STATESNIPER::endReLoad);
        break;
    case GunAnimIdx::HandThrowGrenadeStart:
        SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::ThrowGrenadesIdle));
        break;
    case GunAnimIdx::HandThrowGrenadeIdle:
        SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::ThrowGrenadesEnd));
        break;
    case GunAnimIdx::HandThrowGrenadeEnd:
        SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::BringGunUp));
        SetActiveTree(gunModel.Get(), true);
        if (MainUIEvent* hud = mainUIEvent.Get())
            hud->ShowTargetPanel(1);
        break;
    case GunAnimIdx::HandChangeGunUp:
        SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::Idle));
        if (MainUIEvent* hud = mainUIEvent.Get())
            hud->targetPanelShown = true;
        break;
    case GunAnimIdx::HandChangeGunDown:
        // Idle is accepted as well: the delayed Idle of a finished reload can land while the gun
        // is already going down for a swap, and the swap has to continue all the same.
        if (handStatus == TwoHandStatus::Idle || handStatus == TwoHandStatus::TakeGunDownChangeGun) {
            UnLoadGun();
        } else if (handStatus == TwoHandStatus::TakeGunDownThrowGrenades) {
            SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::ThrowGrenadesStart));
            SetActiveTree(gunModel.Get(), false);
            SetActiveTree(grenadeModel.Get(), true);
        }
        break;
    case GunAnimIdx::HandSniperLoad:
        UpdateSniper(STATESNIPER::endLoad);
        break;
    case GunAnimIdx::HandSniperZoomIn:
        UpdateSniper(STATESNIPER::endZoomIn);
        break;
    case GunAnimIdx::HandSniperZoomOut:
        UpdateSniper(STATESNIPER::endZoomOut);
        break;
    default:
        break;
    }
}

// The routine's handle isn't kept, so a later status change doesn't cancel the end event.
// EndHandAnimationEvt must therefore cope with events that arrive in another status.
void GunController::StartHandAnimationEvt(int32_t animIdx, float timeLength)
{
    StartRoutine(WaitForEndAnimation(animIdx, timeLength));
}

engine::Routine GunController::WaitForEndAnimation(int32_t stt, float waitingTime)
{
    co_await engine::WaitSeconds(waitingTime);
    EndHandAnimationEvt(stt);
}

void GunController::EndGunAnimationEvt(int32_t) {}

// Common path for the blended clips. With queueAfter the clip waits for those already playing;
// without it, it starts at once. loopBefore has no effect.
void GunController::PlayFade(engine::Animation* player, const std::string& name, float fade, bool loopBefore,
                             bool queueAfter)
{
    (void)loopBefore;
    engine::AnimationState* queued = player->CrossFadeQueued(
        name, fade, queueAfter ? engine::QueueMode::CompleteOthers : engine::QueueMode::PlayNow);
    // Only shooting clips follow the fire rate; reloads, swaps and idles keep normal speed.
    // Matching the end of the name covers both the "Hand" and "Gun" variants.
    if (queued && (name.ends_with("ShootStart") || name.ends_with("ShootIdle") || name == "AnimCamShot"))
        queued->speed = gunAnimSpeed;
}

// A gun without the named clip is passed over silently, so callers needn't know which clips a gun
// has. The raising clip is cut in without a blend, while the others fade.
void GunController::PlayHandAnimation(const std::string& name)
{
    engine::Animation* player = handAnimation.Get();
    if (!player || !player->GetClip(name))
        return;
    if (name == "HandChangeGunUp") {
        player->Play(name);
        return;
    }
    PlayFade(player, name, ClipFade(*player, name, "HandReload"), false, false);
}

void GunController::PlayGunAnimation(const std::string& name)
{
    engine::Animation* player = gunAnimation.Get();
    if (!player || !player->GetClip(name))
        return;
    if (name == "GunChangeGunUp") {
        player->Play(name);
        return;
    }
    PlayFade(player, name, ClipFade(*player, name, "GunReload"), false, false);
}

void GunController::PlayHandAnimationLoop(const std::string& name)
{
    engine::Animation* player = handAnimation.Get();
    if (!player || !player->GetClip(name))
        return;
    // While the gun comes up, a loop waits for it with a short fade.
    const float fade = player->IsPlaying("HandChangeGunUp") ? 0.03f : ClipFade(*player, name, "HandReload");
    PlayFade(player, name, fade, true, false);
}

void GunController::PlayGunAnimationLoop(const std::string& name)
{
    engine::Animation* player = gunAnimation.Get();
    if (!player || !player->GetClip(name))
        return;
    float fade = 0.2f;
    if (player->IsPlaying("GunChangeGunUp")) {
        fade = 0.03f;
    } else if (name == "GunReload") {
        // Example: a 0.1 s clip fades over 0.05 s, so half of it still shows at full weight. A
        // fixed 0.2 s fade would outlast the clip.
        fade = 0.1f;
    } else if (auto clip = player->GetClip(name); clip && clip->length <= 0.2f) {
        fade = clip->length * 0.5f;
    }
    PlayFade(player, name, fade, true, false);
}

void GunController::PlayCamAnimation(const std::string& name)
{
    engine::Animation* player = CameraAnimationShake.Get();
    if (!player || !player->GetClip(name))
        return;
    auto clip = player->GetClip(name);
    PlayFade(player, name, clip->length > 0.2f ? 0.2f : 0.05f, false, false);
}

void GunController::PlayCamAnimationLoop(const std::string& name)
{
    engine::Animation* player = CameraAnimationShake.Get();
    if (!player || !player->GetClip(name))
        return;
    auto clip = player->GetClip(name);
    // A short shake loop fades over half its length, unlike the fixed 0.05 s used for single shake
    // clips.
    PlayFade(player, name, clip->length > 0.2f ? 0.2f : clip->length * 0.5f, false, false);
}

void GunController::PlayGrenadeAnimation(const std::string& name)
{
    engine::Animation* player = grenadeAnimation.Get();
    if (!player || !player->GetClip(name))
        return;
    player->CrossFade(name, 0.05f);
}

// Queues the clip behind those playing instead of cutting in, as do the gun and camera versions
// below.
void GunController::PlayHandSetLastHit(const std::string& name)
{
    engine::Animation* player = handAnimation.Get();
    if (!player || !player->GetClip(name))
        return;
    PlayFade(player, name, ClipFade(*player, name, "HandReload"), true, true);
}

void GunController::PlayGunSetLastHit(const std::string& name)
{
    engine::Animation* player = gunAnimation.Get();
    if (!player || !player->GetClip(name))
        return;
    PlayFade(player, name, ClipFade(*player, name, "GunReload"), true, true);
}

void GunController::PlayCamSetLastHit(const std::string& name)
{
    engine::Animation* player = CameraAnimationShake.Get();
    if (!player || !player->GetClip(name))
        return;
    CDebug::Log("last hit");
    auto clip = player->GetClip(name);
    PlayFade(player, name, clip->length > 0.2f ? 0.2f : 0.1f, true, true);
}

void GunController::SetLastHit()
{
    CDebug::Log("last cai gi hit");
    isLastHit = true;
}

// Reports a change of status once and then remembers it, so only one caller can rely on it. A
// status that changes and returns between two calls goes unnoticed.
bool GunController::IsChangeHandStatus()
{
    if (handStatus == curHandStatus)
        return false;
    curHandStatus = handStatus;
    return true;
}

// Starts a throw from Idle only. The grenade leaves the hand much later, when the clips have led
// to ThrowGrenadesEnd.
void GunController::ThrowGrenades(engine::GameObject* grenadeCountEffect)
{
    if (handStatus != TwoHandStatus::Idle)
        return;
    SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::TakeGunDownThrowGrenades));
    if (KSystem* system = System())
        if (PlayerController* player = system->player.Get())
            player->Immortal();
    if (grenadeCountEffect)
        grenadeCountEffect->SetActive(true);
}

// The quoted names are the keys the fields are registered under. They are separate from the member
// names, so a member can be renamed while its string stays as it is for data that refers to it.
SP_REGISTER_COMPONENT(GunController, "GunController", engine::Field("handModel", &GunController::handModel),
                      engine::Field("handMesh", &GunController::handMesh),
                      engine::Field("gunModel", &GunController::gunModel),
                      engine::Field("grenadeModel", &GunController::grenadeModel),
                      engine::Field("obFire", &GunController::obFire),
                      engine::Field("directionLineForCrossbow", &GunController::directionLineForCrossbow),
                      engine::Field("CameraAnimationShake", &GunController::CameraAnimationShake),
                      engine::Field("strEffectShockWave", &GunController::strEffectShockWave),
                      engine::Field("strEffectFlame", &GunController::strEffectFlame),
                      engine::Field("strEffectArrow", &GunController::strEffectArrow),
                      engine::Field("strEffectArrowInEnv", &GunController::strEffectArrowInEnv),
                      engine::Field("strBulletSniper", &GunController::strBulletSniper),
                      engine::Field("strEffectLighting", &GunController::strEffectLighting),
                      engine::Field("mainUIEvent", &GunController::mainUIEvent));

// Does nothing without a configured effect name or a living pool. The effect is placed at the
// start point first, then told to run to the end point.
void GunController::LightningBeam(const engine::Vector3& from, const engine::Vector3& to)
{
    if (strEffectLighting.empty() || !EffectPoolManager::IsInstanceValid())
        return;
    engine::GameObject* effect = EffectPoolManager::instance()->SpawnEff(strEffectLighting);
    if (!effect)
        return;
    effect->transform()->position(from);
    if (LighttingEffect* beam = effect->GetComponent<LighttingEffect>())
        beam->StartAction(from, to);
}
