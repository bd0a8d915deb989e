// The gun in hand's effects: muzzle flash and light, skin colours, trails, visible projectiles,
// the sniper's blood, and the dressing of a gun model by its skin.
#include <charconv>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/Light.h"
#include "engine/fx/LineRenderer.h"
#include "engine/math/Color.h"
#include "engine/physics/Physics.h"
#include "engine/pool/SpawnPool.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/TargetPositionZombie.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/battle/fx/EF_GunSoundRing_01.h"
#include "game/battle/fx/Eff_BulletBurst_Skin.h"
#include "game/battle/fx/Eff_BulletTrail.h"
#include "game/battle/fx/EnviromenSplashSetColor.h"
#include "game/battle/fx/FlashLightColor.h"
#include "game/battle/fx/SmokeTrail.h"
#include "game/core/Current.h"
#include "game/core/DeviceInfo.h"
#include "game/core/KSystem.h"
#include "game/core/MissionType.h"
#include "game/core/ParticleEffects.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponAnim.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/events/GunTrainManager.h"
#include "game/player/GunController.h"
#include "game/player/GunInfos.h"
#include "game/player/HandAnimEvent.h"
#include "game/player/PlayerController.h"
#include "game/player/abilities/Arrow.h"
#include "game/player/abilities/Projectiles.h"
#include "game/player/abilities/SkinAssets.h"
#include "game/profile/Guns.h"

using engine::Vector3;

namespace {

EffectPoolManager* Effects()
{
    return EffectPoolManager::instance();
}

DeviceInfo::PerformanceLevel Performance()
{
    return DeviceInfo::instance().performanceLevel;
}

// Gives an empty string when the weapon table is absent or does not know the id. The result is the
// key for the skin data, the skin records and the folder map, so one failed lookup here carries
// through all of them.
std::string PicName(int32_t gunId)
{
    ConfigWeapon* guns = ConfigManager::instance().configItem();
    const std::string* name = guns ? guns->GetPicNameFromID(gunId) : nullptr;
    return name ? *name : std::string();
}

// Index 0 means that no skin is worn. It is also the answer when the system is absent or the
// weapon has no entry, so callers need no separate error check.
int32_t SkinIndex(const std::string& picName)
{
    KSystem* system = System();
    if (!system)
        return 0;
    auto it = system->userData.gunSkinData.find(picName);
    return it == system->userData.gunSkinData.end() ? 0 : it->second.CurrentIndex;
}

// Null covers three cases alike: no skin worn, no skin table, and an index without a record.
// Callers then take the default colours.
const WeaponSkinRecord* SkinRow(const std::string& picName, int32_t index)
{
    if (index <= 0)
        return nullptr;
    ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin();
    if (!skins)
        return nullptr;
    const auto& rows = skins->GetSkinRecords(picName);
    auto it = rows.find(index);
    return it == rows.end() ? nullptr : it->second;
}

// A "|"-separated colour list with its empty entries dropped.
std::vector<std::string> Colours(const std::string& list)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= list.size()) {
        // Without a further separator find returns npos, and the minimum turns that into the end
        // of the list, so the last entry is cut like the others. "red||blue" gives "red" and
        // "blue"; an empty list takes one pass and adds nothing.
        const size_t end = std::min(list.find('|', start), list.size());
        if (end > start)
            out.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// Weapons without an entry in the map use their picture name as the folder name, so the map needs
// to hold just the exceptions.
std::string FolderName(const std::string& picName)
{
    const auto& folders = GunController::PicNameToFolderName();
    auto it = folders.find(picName);
    return it == folders.end() ? picName : it->second;
}

// The common way to a pooled effect in this part of the gun. An empty path, a missing pool or a
// failed spawn all end in null, so callers test the result once instead of checking each cause.
engine::GameObject* SpawnAt(const std::string& path, const Vector3& at)
{
    if (path.empty())
        return nullptr;
    EffectPoolManager* effects = Effects();
    engine::GameObject* go = effects ? effects->SpawnEff(path) : nullptr;
    if (go)
        go->transform()->position(at);
    return go;
}

// Colour index 0 is used when the animation table or the gun's row is missing.
uint8_t FlashColourIndex(int32_t gunId)
{
    const ConfigWeaponAnim* table = ConfigManager::instance().configWeaponAnim();
    const GunConfigRecord* row = table ? table->GetConfigGunByID(gunId) : nullptr;
    return row ? row->FlashEffectColor : 0;
}

// Colours the scene's flash particles and the flash light together, so that both show the same
// shade. Either may be missing without stopping the other. Without a skin the colour string is
// empty and the index alone tells the receivers what to use.
void ApplySceneFlash(engine::ParticleSystem* flash, const std::string& colour, uint8_t index)
{
    if (flash)
        if (EnviromenSplashSetColor* scene = flash->GetComponent<EnviromenSplashSetColor>())
            scene->SetColor(colour, index);
    if (FlashLightColor* light = engine::FindObjectOfType<FlashLightColor>(false))
        light->SetColor(colour, index);
}

} // namespace

// --- preparation and skin colours

void GunController::PrepareGunEffects(const UpgradeWeaponRecord& gun)
{
    // Fills the pools before the first shot and fixes the effect paths that the spawn methods read
    // later. The paths are chosen from the skin worn at this moment, so after a skin change this
    // has to run again before SpawnShockWave, SpawnFlame or SpawnArrow pick up the new look.
    EffectPoolManager* effects = Effects();
    const std::string picName = PicName(gun.idItem);
    const int32_t index = SkinIndex(picName);
    SkinAssets& assets = SkinAssets::instance();
    // Both conditions are needed: a skin must be worn and it must be listed in FlameBulletInfo.
    // Despite that name, the result also picks the shock wave and the arrow paths.
    const bool eventSkin = index > 0 && assets.Lists(assets.FlameBulletInfo, picName, index);
    switch (static_cast<GunType>(gun.gunType)) {
    case GunType::AutoAim:
        // Has to come before the loop, because it fills myTrail, the list from which SpawnMyTrail
        // draws.
        ApplySkinColours();
        // Each trail goes back to the pool as soon as it is spawned. With several colour variants
        // the twenty draws are random, so the number made ready for each variant differs.
        for (int i = 0; i < 20; ++i)
            Despawn(SpawnMyTrail(Vector3()));
        break;
    case GunType::Lightning:
        if (effects && !strEffectLighting.empty())
            effects->InitOneTime(strEffectLighting, 35);
        break;
    case GunType::ShockWave:
        // With event skin 3 the path becomes "DataEvents/EF_ShockWave_3"; otherwise the standard
        // effect is used. The flame and crossbow cases follow the same pattern.
        strEffectShockWave = eventSkin ? "DataEvents/EF_ShockWave_" + std::to_string(index) : "Effects/EF_ShockWave";
        if (effects)
            effects->InitOneTime(strEffectShockWave, 10);
        break;
    case GunType::Flame:
        strEffectFlame = eventSkin ? "DataEvents/EF_Flame_" + std::to_string(index) : "Effects/EF_Flame";
        if (effects)
            effects->InitOneTime(strEffectFlame, 10);
        break;
    case GunType::Crossbow:
        // The crossbow needs two effects, the flying arrow and a second object under its own path,
        // and both must come from the same skin.
        strEffectArrow = eventSkin ? "DataEvents/EF_Arrow_" + std::to_string(index) : "Effects/EF_Arrow";
        strEffectArrowInEnv = eventSkin ? "DataEvents/Arrow_" + std::to_string(index) : "Effects/Arrow";
        if (effects) {
            effects->InitOneTime(strEffectArrow, 10);
            effects->InitOneTime(strEffectArrowInEnv, 10);
        }
        break;
    case GunType::Sniper:
        if (effects) {
            effects->InitOneTime(strBulletSniper, 1);
            effects->InitOneTime(strHeadshotSniper, 2);
            effects->InitOneTime(strBloodPool, 2);
        }
        // One blood object is created and then kept. The test stops a repeated preparation from
        // creating another, and the object stays inactive until SpawnBloodSniper places and shows
        // it.
        if (!effectBlood)
            if (std::shared_ptr<const engine::Template> blood = engine::Template::Load(strBloodSniper)) {
                effectBlood = engine::Instantiate(blood, Vector3(), engine::Quaternion());
                if (effectBlood)
                    effectBlood->SetActive(false);
            }
        break;
    case GunType::ShotGun:
        for (int i = 0; i < 10; ++i)
            Despawn(SpawnSmokeTrail(Vector3()));
        break;
    default:
        break;
    }
    // Runs for every gun type, after the type's own effects, because a burst is tied to the skin
    // and not to the kind of weapon. A name that does not resolve is skipped.
    const std::string burst = SkinAssets::EntryAt(assets.BulletEffectInfo, picName, index);
    if (effects && !burst.empty() && !assets.Resolve(burst).empty())
        effects->InitOneTime(assets.Resolve(burst), 10);
}

void GunController::ApplySkinColours()
{
    // Works from gunID and the stored skin index, then spreads the skin's colours over three
    // places: the scene flash, the bullet trails and the muzzle particles. Without a skin record
    // each gets its default.
    const std::string picName = PicName(gunID);
    const int32_t index = SkinIndex(picName);
    const WeaponSkinRecord* skin = SkinRow(picName, index);
    const uint8_t colourIndex = FlashColourIndex(gunID);
    if (engine::GameObject* env = engine::GameObject::Find("Env_Particles")) {
        EnviromentFlashEffect = engine::Ref<engine::ParticleSystem>(env->GetComponent<engine::ParticleSystem>());
        KSystem* system = System();
        // At a player position index above 1 the flash is moved to the player's target point, and
        // its child objects are switched off.
        if (system && system->GetPlayerPosIndex() > 1)
            UpdateEnvLightToPlayer(env);
        if (skin) {
            const std::vector<std::string> flash = Colours(skin->flashEffectColor);
            // Sets the first flash colour as the starting one. When a skin has several,
            // PlayFireEffect draws a new one for each shot; with a single colour this call is the
            // one that sets it.
            ApplySceneFlash(EnviromentFlashEffect.Get(), flash.empty() ? std::string() : flash.front(), colourIndex);
        } else {
            ApplySceneFlash(EnviromentFlashEffect.Get(), std::string(), colourIndex);
        }
    }
    SkinAssets& assets = SkinAssets::instance();
    // The list is rebuilt from nothing, so that trails of an earlier skin do not stay in the
    // random draw.
    myTrail.clear();
    if (skin) {
        const std::string folder = assets.Folder(assets.TrailBulletInfo, picName, index, "Effects");
        // For folder "Effects", weapon folder "M4" and index 2 this gives "Effects/MyTrail_M4_2".
        const std::string base = folder + "/MyTrail_" + FolderName(picName) + "_" + std::to_string(index);
        if (assets.LoadGameObject(base)) {
            myTrail.push_back(base);
            const std::vector<std::string> trailColours = Colours(skin->bulletTrailColor);
            // The base trail stands for the first colour, so the variants start at the second.
            // With three colours the loop tries the suffixes b and c, and a variant without an
            // asset is left out of the draw.
            for (size_t i = 1; i < trailColours.size(); ++i) {
                const std::string variant = base + static_cast<char>('a' + i);
                if (assets.LoadGameObject(variant))
                    myTrail.push_back(variant);
            }
        } else {
            // The list must not stay empty, so a skin without a trail asset of its own flies the
            // standard trail, although its colours are still applied below.
            myTrail.push_back("Effects/MyTrail");
        }
        const std::vector<std::string> trailColours = Colours(skin->bulletTrailColor);
        const std::string first = trailColours.empty() ? std::string() : trailColours.front();
        ParticleEffects* effects = ParticleEffects::instance();
        // This trail object belongs to ParticleEffects and not to this gun, so the colour set here
        // shows wherever that object is used.
        if (engine::Transform* trail = effects ? effects->effBulletTrail.Get() : nullptr)
            if (Eff_BulletTrail* shared = trail->gameObject()->GetComponent<Eff_BulletTrail>())
                shared->SetColor(first);
        SetEFShootColor(first);
    } else {
        myTrail.push_back("Effects/MyTrail");
        SetEFShootColor(std::string());
    }
}

// Parses "r:g:b:a" with parts from 0 to 255 and tints the particle systems directly under the
// shoot node. Anything but four clean numbers, an empty string included, gives white.
void GunController::SetEFShootColor(const std::string& colorData)
{
    engine::GameObject* fire = obFire.Get();
    engine::Transform* shoot = fire ? fire->transform()->Find("ZB_EF_Shoot_0001") : nullptr;
    if (!shoot)
        return;
    engine::Color colour = engine::Color::white();
    std::vector<float> parts;
    size_t start = 0;
    // The second condition skips the loop for an empty string, which would otherwise yield one
    // empty cell and fail as a number.
    while (start <= colorData.size() && !colorData.empty()) {
        const size_t end = std::min(colorData.find(':', start), colorData.size());
        const std::string cell = colorData.substr(start, end - start);
        float v = 0.0f;
        const auto [ptr, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
        // A cell has to be a number from its first to its last character. "255:12x:0:255" fails at
        // the second cell, and clearing the parts discards the 255 already read, so no half-parsed
        // colour is applied.
        if (ec != std::errc() || ptr != cell.data() + cell.size()) {
            parts.clear();
            break;
        }
        parts.push_back(v);
        start = end + 1;
    }
    if (parts.size() == 4)
        colour = engine::Color(parts[0] / 255.0f, parts[1] / 255.0f, parts[2] / 255.0f, parts[3] / 255.0f);
    // Just red, green and blue are replaced. Each particle system keeps its own alpha, so the
    // fourth number is required by the format but does not change the transparency.
    for (engine::Transform* child : shoot->children())
        if (engine::ParticleSystem* particles = child->gameObject()->GetComponent<engine::ParticleSystem>())
            particles->startColor = engine::Color(colour.r, colour.g, colour.b, particles->startColor.a);
}

void GunController::UpdateEnvLightToPlayer(engine::GameObject* light)
{
    if (!light)
        return;
    // It is the parent that moves, so the light keeps its own offset from it. Without a parent or
    // a target the position stays as it is.
    if (engine::Transform* parent = light->transform()->parent())
        if (TargetPositionZombie* target = engine::FindObjectOfType<TargetPositionZombie>(false))
            parent->position(target->transform()->position());
    for (engine::Transform* child : light->transform()->children())
        child->gameObject()->SetActive(false);
}

// --- one shot's flash

void GunController::PlayFireEffect(const std::string& flashEffect)
{
    // One shot's visuals in order: the gun light, the scene flash, then the gun's own muzzle
    // particles. The crossbow is left out of the first two, and without a config the gun counts as
    // not being a crossbow.
    const bool crossbow = gunConfig && gunConfig->gunType == static_cast<uint8_t>(GunType::Crossbow);
    if (Performance() == DeviceInfo::PerformanceLevel::High) {
        if (engine::Light* light = lightEffect.Get()) {
            light->enabled(!crossbow);
            // The light is given 0.02 as its duration for a normal shot. A crossbow shot sets zero
            // and switches the light off.
            lightDuration = crossbow ? 0.0f : 0.02f;
        }
    }
    const std::string picName = PicName(gunID);
    const int32_t index = SkinIndex(picName);
    if (EnviromentFlashEffect && Performance() != DeviceInfo::PerformanceLevel::Low && !crossbow) {
        if (const WeaponSkinRecord* skin = SkinRow(picName, index)) {
            const std::vector<std::string> flash = Colours(skin->flashEffectColor);
            // A single colour was already set by ApplySkinColours, so a new one is drawn just when
            // there is a choice. The upper bound of the draw is the list size, which must be
            // excluded for the index to stay valid.
            if (flash.size() > 1)
                ApplySceneFlash(
                    EnviromentFlashEffect.Get(),
                    flash[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(flash.size())))],
                    FlashColourIndex(gunID));
        }
        EnviromentFlashEffect->Play();
    }
    // Placed after the light and the scene flash, so "none" silences the muzzle particles alone.
    if (flashEffect == "none")
        return;
    // A skin with its own burst entry replaces the standard muzzle particles, and
    // BulletBurstEffect is what spawns that burst.
    if (!SkinAssets::EntryAt(SkinAssets::instance().BulletEffectInfo, picName, index).empty())
        return;
    // Slot 0 serves every name other than ef2, ef3 and ef4, unknown ones included. "ef3" plays
    // slot 2, provided the gun has that many effects; otherwise nothing plays.
    size_t which = 0;
    if (flashEffect == "ef2")
        which = 1;
    else if (flashEffect == "ef3")
        which = 2;
    else if (flashEffect == "ef4")
        which = 3;
    if (which < effectFire.size())
        if (engine::ParticleSystem* fx = effectFire[which].Get())
            fx->Play();
}

// --- trails and projectiles

engine::GameObject* GunController::SpawnMyTrail(const Vector3& position)
{
    // Covers a call made before ApplySkinColours has filled the list, so that the draw below never
    // works on an empty one.
    if (myTrail.empty())
        myTrail.push_back("Effects/MyTrail");
    const std::string& chosen =
        myTrail.size() == 1
            ? myTrail.front()
            : myTrail[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(myTrail.size())))];
    std::string path = SkinAssets::instance().Resolve(chosen);
    // A chosen trail that cannot be resolved falls back to the standard one, so the shot still has
    // a visible trail.
    if (path.empty())
        path = "Effects/MyTrail";
    return SpawnAt(path, position);
}

engine::GameObject* GunController::SpawnSmokeTrail(const Vector3& position)
{
    return SpawnAt(smokeTrail.empty() ? std::string("Effects/SmokeTrail") : smokeTrail, position);
}

// Accepts null, so the result of a spawn can be passed straight in, as PrepareGunEffects does in
// its warm-up loops.
void GunController::Despawn(engine::GameObject* obj)
{
    if (!obj)
        return;
    EffectPoolManager::DeSpawnEff(obj->transform());
}

namespace {

// Shots start at the fire point when the gun model has one, and otherwise at the gun object
// itself.
Vector3 Muzzle(const GunController& gun)
{
    return gun.obFire ? gun.obFire->transform()->position() : gun.transform()->position();
}

// Asks the player's current gun rather than the one that fires the effect. Damage and critical
// flag are taken from a single GetDamage call, so they belong to the same hit; without a held gun
// the result is 0 and no critical.
std::pair<int32_t, bool> HeldDamage()
{
    KSystem* system = System();
    PlayerController* player = system ? system->player.Get() : nullptr;
    GunController* held = player ? player->gun.Get() : nullptr;
    bool crit = false;
    const int32_t dam = held ? held->GetDamage(crit) : 0;
    return {dam, crit};
}

} // namespace

// Sends a trail to a point without a zombie part or freezing, for shots that only need to be seen.
void GunController::AutoAimEffectMove(const Vector3& toPoint)
{
    AutoAimEffectMove(nullptr, toPoint, false);
}

void GunController::AutoAimEffectMove(ZombiePartDetectOnHit* part, const Vector3& des, bool freezebyskin)
{
    engine::GameObject* trail = SpawnMyTrail(Muzzle(*this));
    if (!trail)
        return;
    // The mover is added just when the object lacks one. A pooled object may come back with the
    // mover from an earlier flight, so Init has to run each time to give it the new target.
    MyTrail* mover = trail->GetComponent<MyTrail>();
    if (!mover)
        mover = trail->AddComponent<MyTrail>();
    mover->Init(this, part, des, freezebyskin);
}

void GunController::SmokeTrailEffectMove(const Vector3& toPoint)
{
    if (engine::GameObject* trail = SpawnSmokeTrail(Muzzle(*this)))
        if (SmokeTrail* mover = trail->GetComponent<SmokeTrail>())
            mover->Init(this, toPoint);
}

void GunController::ShockWaveEffectMove(const Vector3& toPoint, bool freeze)
{
    engine::GameObject* go = SpawnShockWave(Muzzle(*this));
    if (!go)
        return;
    // The damage is fixed at launch and handed to the projectile, so changing guns while it flies
    // does not alter the hit.
    const auto [dam, crit] = HeldDamage();
    ShockWave* wave = go->GetComponent<ShockWave>();
    if (!wave)
        wave = go->AddComponent<ShockWave>();
    wave->Init(toPoint, dam, crit, freeze);
    // The sound ring is an extra on the gun model and is started only after the wave has been
    // launched.
    if (EF_GunSoundRing_01* ring = rings ? rings->GetComponent<EF_GunSoundRing_01>() : nullptr)
        ring->testPlay = true;
}

void GunController::FlameEffectMove(const Vector3& toPoint, bool freeze)
{
    engine::GameObject* go = SpawnFlame(Muzzle(*this));
    if (!go)
        return;
    const auto [dam, crit] = HeldDamage();
    Flame* flame = go->GetComponent<Flame>();
    if (!flame)
        flame = go->AddComponent<Flame>();
    flame->Init(toPoint, dam, crit, freeze);
}

void GunController::ArrowEffectMove(const Vector3& toPoint, bool freeze)
{
    engine::GameObject* go = SpawnArrow(Muzzle(*this));
    if (!go)
        return;
    const auto [dam, crit] = HeldDamage();
    Arrow* arrow = go->GetComponent<Arrow>();
    if (!arrow)
        arrow = go->AddComponent<Arrow>();
    arrow->Init(toPoint, dam, crit, freeze);
}

engine::GameObject* GunController::SpawnShockWave(const Vector3& position)
{
    // The name stored by PrepareGunEffects is resolved at each spawn. If that gives an empty path,
    // SpawnAt returns null and the caller drops the projectile without an error.
    return SpawnAt(SkinAssets::instance().Resolve(strEffectShockWave), position);
}

engine::GameObject* GunController::SpawnFlame(const Vector3& position)
{
    return SpawnAt(SkinAssets::instance().Resolve(strEffectFlame), position);
}

engine::GameObject* GunController::SpawnArrow(const Vector3& position)
{
    return SpawnAt(SkinAssets::instance().Resolve(strEffectArrow), position);
}

void GunController::BulletBurstEffect(const Vector3& des)
{
    const std::string picName = PicName(gunID);
    const int32_t index = SkinIndex(picName);
    // Bursts exist for skins alone, so the default look leaves before any asset lookup.
    if (index <= 0)
        return;
    const std::string path =
        SkinAssets::instance().Resolve(SkinAssets::EntryAt(SkinAssets::instance().BulletEffectInfo, picName, index));
    if (path.empty())
        return;
    if (engine::GameObject* go = SpawnAt(path, Muzzle(*this)))
        if (Eff_BulletBurst_Skin* burst = go->GetComponent<Eff_BulletBurst_Skin>())
            burst->Init(des);
}

// --- sniper blood

engine::GameObject* GunController::SpawnBloodSniper(const Vector3& pos)
{
    // Moves and shows the one blood object made during preparation, so a second hit takes it away
    // from the first. Returns null when the sniper was not prepared or the template did not load.
    engine::GameObject* blood = effectBlood.Get();
    if (!blood)
        return nullptr;
    blood->transform()->position(pos);
    blood->SetActive(true);
    return blood;
}

void GunController::PlayEffectHeadShotSniper(const Vector3& pos)
{
    if (engine::GameObject* go = SpawnAt(strHeadshotSniper, pos))
        go->SetActive(true);
}

void GunController::PlayEffectBloodPool(const Vector3& pos, float delay)
{
    StartRoutine(PlayEffectBloodPoolDelay(pos, delay));
}

// The position is taken by value because the routine resumes after its caller has returned; a
// reference could then point to a variable that is gone.
engine::Routine GunController::PlayEffectBloodPoolDelay(Vector3 pos, float delay)
{
    co_await engine::WaitSeconds(delay);
    EffectPoolManager* effects = Effects();
    engine::GameObject* pool = effects ? effects->SpawnEff(strBloodPool) : nullptr;
    if (!pool)
        co_return;
    // Read after the wait on purpose of accuracy: the hit part may have moved with the falling
    // body, and the pool should lie where it is now. The passed position serves when no part is
    // known.
    const Vector3 point = lastHitZombiePart ? lastHitZombiePart->position() : pos;
    engine::RaycastHit hit;
    // Looks for a surface up to 1 unit below, then up to 1 unit above. From a height of 0.4 over a
    // floor at 0 the pool lands at 0; if neither ray hits, it stays at the starting point.
    bool found = engine::Physics::Raycast(point, Vector3(0.0f, -1.0f, 0.0f), hit, 1.0f);
    if (!found)
        found = engine::Physics::Raycast(point, Vector3(0.0f, 1.0f, 0.0f), hit, 1.0f);
    pool->transform()->position(found ? hit.point : point);
    pool->SetActive(true);
    // A pooled object may still carry a scale from earlier use, so it is set back to full size.
    pool->transform()->localScale(Vector3(1.0f, 1.0f, 1.0f));
}

// --- the crossbow's aim line

engine::Routine GunController::SetVisibleDirection(float delay, bool visible)
{
    // The line and the cut scene flag are both read after the wait, so a cut scene that began in
    // the meantime keeps the line hidden.
    co_await engine::WaitSeconds(delay);
    engine::GameObject* line = directionLineForCrossbow.Get();
    if (!line)
        co_return;
    line->SetActive(visible && !CutSceneManager::isPlayingCutScene);
}

// --- the gun model's skin dressing

void GunAnimEvent::OnFirstFrame()
{
    if (Performance() == DeviceInfo::PerformanceLevel::Low && gunMesh)
        if (engine::Renderer* r = gunMesh->gameObject()->GetComponent<engine::Renderer>())
            if (engine::Material* m = r->material())
                m->shader = "Mobile/Diffuse";
    KSystem* system = System();
    // The dressing follows the equipped gun from the profile, not a controller. Without one the
    // method ends here.
    const UpgradeWeaponRecord* gun = system ? GetCurEquipedGun(*system, 0) : nullptr;
    if (!gun)
        return;
    const std::string picName = PicName(gun->idItem);
    const int32_t index = SkinIndex(picName);
    const std::string folderName = FolderName(picName);
    SkinAssets& assets = SkinAssets::instance();
    if (engine::Transform* holder = CifiEffects.Get()) {
        const std::string folder =
            assets.Folder(assets.CifiEffectInfo, picName, index, "Guns/" + folderName + "/Skins/CifiEffects");
        std::shared_ptr<const engine::Template> effect = assets.LoadGameObject(folder + "/" + std::to_string(index));
        // This step also runs for index 0, which looks for an effect named "0" in the weapon's
        // folder. When nothing is found there, one shared default effect is used.
        if (!effect)
            effect = engine::Template::Load("Guns/AS50/Skins/CifiEffects/0");
        if (effect)
            engine::Instantiate(effect, holder);
    }
    if (index > 0 && system->userData.gunSkinData.contains(picName) && !folderName.empty()) {
        engine::Renderer* meshRenderer = gunMesh ? gunMesh->gameObject()->GetComponent<engine::Renderer>() : nullptr;
        if (meshRenderer && meshRenderer->sharedMaterial()) {
            std::string current = meshRenderer->sharedMaterial()->name;
            // A material copied at run time has " (Instance)" added to its name, while the asset
            // name has not. With index 2, "Body (Instance)" becomes "Body" and the skin is looked
            // up as "Body_2".
            if (const size_t at = current.find(" (Instance)"); at != std::string::npos)
                current.erase(at);
            const std::string folder =
                assets.Folder(assets.MaterialPathInfo, picName, index, "Guns/" + folderName + "/Skins/Materials");
            if (std::shared_ptr<const engine::Material> skin =
                    assets.LoadMaterial(folder + "/" + current + "_" + std::to_string(index))) {
                meshRenderer->sharedMaterial(skin);
                // The other meshes get the same material, and only when the main mesh's skin was
                // found, so the model is not left half dressed.
                for (const engine::Ref<engine::Transform>& other : ortherMeshs)
                    if (engine::Transform* t = other.Get())
                        if (engine::Renderer* r = t->gameObject()->GetComponent<engine::Renderer>())
                            r->sharedMaterial(skin);
            }
        }
        if (engine::Transform* cube = Cube.Get()) {
            const std::string folder = assets.Folder(assets.CubeBulletInfo, picName, index, "Effects");
            if (std::shared_ptr<const engine::Material> mat =
                    assets.LoadMaterial(folder + "/Mat_EF_AC13_" + std::to_string(index)))
                if (engine::Renderer* r = cube->gameObject()->GetComponent<engine::Renderer>())
                    r->sharedMaterial(mat);
        }
        // Body effects are an addition that the low performance level leaves out; the materials
        // above are applied at all levels.
        if (engine::Transform* holder = BodyEffects.Get();
            holder && Performance() != DeviceInfo::PerformanceLevel::Low) {
            const std::string body = assets.Resolve(SkinAssets::EntryAt(assets.BodyEffectInfo, picName, index));
            if (!body.empty())
                if (std::shared_ptr<const engine::Template> effect = engine::Template::Load(body))
                    engine::Instantiate(effect, holder);
        }
    }
    // Applies just to the starter pack's trial gun in a trial mission. It stands last, when the
    // model has already been dressed from the index read above.
    if (system->missiontype == MissionType::Trial && system->userData.GunTrialSkin > 0 &&
        gun->idItem == GunTrainManager::TrialGunIDOnStarterPack)
        if (GunTrainManager* trials = GunTrainManager::instance())
            trials->ReStoreUsedSkin();
}
