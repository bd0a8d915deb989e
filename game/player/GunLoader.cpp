/*
 * Turns one gun's animation config row into a hidden model instance and a set of clips ready to
 * play. The constructor finds the row by gun id, instantiates the model, then passes the row's
 * file columns through LoadAnimData, which copies the shared clip, renames it after its animation
 * step and sets its wrap mode. Clips with a low enough index also get an event that reports their
 * end. The results land in separate maps for hands, gun, grenade and camera, keyed by step name
 * and not by file name. ShowGun and HideGun then switch the model, which the destructor destroys.
 */
#include "game/player/GunLoader.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "game/core/CDebug.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeaponAnim.h"
#include "game/battle/SoundManager.h"

namespace {

constexpr std::string_view kNone = "None";

struct IdxInfo
{
    GunAnimIdx idx;
    std::string_view name;
    engine::WrapMode wrap;
};

constexpr engine::WrapMode Loop = engine::WrapMode::Loop;
constexpr engine::WrapMode Once = engine::WrapMode::Once;
constexpr engine::WrapMode Def = engine::WrapMode::Default;

// Looked up by the idx field, so the order of rows is free, but the array size must grow with a
// new row. The names double as map keys and clip names, so changing one changes the name a clip is
// played by.
constexpr std::array<IdxInfo, 29> kIdx = {{
    {GunAnimIdx::HandIdle, "HandIdle", Loop},
    {GunAnimIdx::HandShootStart, "HandShootStart", Once},
    {GunAnimIdx::HandShootIdle, "HandShootIdle", Loop},
    {GunAnimIdx::HandShootEnd, "HandShootEnd", Once},
    {GunAnimIdx::HandReload, "HandReload", Once},
    {GunAnimIdx::HandThrowGrenadeStart, "HandThrowGrenadeStart", Def},
    {GunAnimIdx::HandThrowGrenadeIdle, "HandThrowGrenadeIdle", Def},
    {GunAnimIdx::HandThrowGrenadeEnd, "HandThrowGrenadeEnd", Def},
    {GunAnimIdx::HandChangeGunUp, "HandChangeGunUp", Once},
    {GunAnimIdx::HandChangeGunDown, "HandChangeGunDown", Once},
    {GunAnimIdx::HandSniperLoad, "HandSniperLoad", Once},
    {GunAnimIdx::HandSniperZoomIn, "HandSniperZoomIn", Once},
    {GunAnimIdx::HandSniperZoomOut, "HandSniperZoomOut", Once},
    {GunAnimIdx::GunIdle, "GunIdle", Loop},
    {GunAnimIdx::GunShootStart, "GunShootStart", Once},
    {GunAnimIdx::GunShootIdle, "GunShootIdle", Loop},
    {GunAnimIdx::GunShootEnd, "GunShootEnd", Once},
    {GunAnimIdx::GunReload, "GunReload", Once},
    {GunAnimIdx::GunChangeGunUp, "GunChangeGunUp", Once},
    {GunAnimIdx::GunChangeGunDown, "GunChangeGunDown", Once},
    {GunAnimIdx::GunSniperLoad, "GunSniperLoad", Once},
    {GunAnimIdx::GunSniperZoomIn, "GunSniperZoomIn", Once},
    {GunAnimIdx::GunSniperZoomOut, "GunSniperZoomOut", Once},
    {GunAnimIdx::ThrowGrenadeStart, "ThrowGrenadeStart", Once},
    {GunAnimIdx::ThrowGrenadeIdle, "ThrowGrenadeIdle", Once},
    {GunAnimIdx::ThrowGrenadeEnd, "ThrowGrenadeEnd", Once},
    {GunAnimIdx::AnimCamShotStart, "AnimCamShotStart", Def},
    {GunAnimIdx::AnimCamShot, "AnimCamShot", Def},
    {GunAnimIdx::AnimCamShotEnd, "AnimCamShotEnd", Def},
}};

const IdxInfo* Info(GunAnimIdx idx)
{
    for (const IdxInfo& info : kIdx)
        if (info.idx == idx)
            return &info;
    return nullptr;
}

void SetActiveTree(engine::GameObject& object, bool active)
{
    object.SetActiveRecursively(active);
}

// When the end event of a hand clip of `length` seconds falls.
float EventTime(GunAnimIdx idx, float length, bool boost)
{
    switch (idx) {
    case GunAnimIdx::HandShootStart:
    case GunAnimIdx::HandShootIdle:
        // Boosted firing ends the step sooner: a 1.0 s clip reports its end at 0.7 - 0.2 = 0.5 s,
        // against 0.8 s without boost. Clips of 0.2 s or less subtract only 0.1 s, so 0.2 s gives
        // 0.04 s.
        if (boost)
            return length > 0.2f ? 0.7f * length - 0.2f : 0.7f * length - 0.1f;
        break;
    case GunAnimIdx::HandReload:
    case GunAnimIdx::HandSniperLoad:
    case GunAnimIdx::HandSniperZoomIn:
    case GunAnimIdx::HandSniperZoomOut:
        return length - 0.2f;
    case GunAnimIdx::HandThrowGrenadeEnd:
    case GunAnimIdx::HandChangeGunDown:
        // These two steps hand over just before the middle of the clip: a 1.0 s clip reports its
        // end at 0.49 s.
        return 0.49f * length;
    case GunAnimIdx::HandChangeGunUp:
        return length - 0.05f;
    default:
        break;
    }
    // The smaller lead for short clips keeps the event inside them: 0.5 s gives 0.3 s, and 0.15 s
    // gives 0.05 s where a lead of 0.2 s would fall below zero.
    return length > 0.2f ? length - 0.2f : length - 0.1f;
}

} // namespace

std::string_view GunAnimIdxName(GunAnimIdx idx)
{
    const IdxInfo* info = Info(idx);
    return info ? info->name : std::string_view{};
}

engine::WrapMode GunAnimWrapMode(GunAnimIdx idx)
{
    const IdxInfo* info = Info(idx);
    // The table's wrap column counts only up to index 25; a higher index, or one without a row,
    // gets Default.
    return info && static_cast<int32_t>(idx) <= 25 ? info->wrap : engine::WrapMode::Default;
}

const std::array<std::string, 3> GunLoader::grenadeAnimFilename = {"Grenades/Anim_Grenades/ThrowGrenade_Begin_0001",
                                                                   "Grenades/Anim_Grenades/ThrowGrenade_End_0001",
                                                                   "Grenades/Anim_Grenades/ThrowGrenade_End_0001"};

GunLoader::GunLoader(int32_t id, bool boost)
{
    const ConfigWeaponAnim* table = ConfigManager::instance().configWeaponAnim();
    configAnim = table ? table->GetConfigGunByID(id) : nullptr;
    isShoot3Steps = false;
    // Without a config row the loader stays bare: no model, no clips, and gunID is not taken from
    // id.
    if (!configAnim)
        return;
    const GunConfigRecord& row = *configAnim;
    if (SoundManager* sound = SoundManager::instance())
        sound->InitSoundGunAtLoad(&row);
    gunID = id;
    modelGunPrefabName = row.modelName;
    // If the template does not load, gunModel stays empty, and ShowGun, HideGun and the destructor
    // do nothing.
    if (auto model = engine::Template::Load(modelGunPrefabName))
        gunModel = engine::Ref<engine::GameObject>(engine::Instantiate(model));
    HideGun();
    FlashEffect = row.FlashEffect;

    // The key is the step's name, so two steps may use the same file and still get separate
    // entries. An entry is stored even when its clip failed to load.
    const auto add = [&](std::map<std::string, GunAnimData>& map, const std::string& file, GunAnimIdx idx) {
        GunAnimData data = LoadAnimData(file, idx, boost);
        map[data.name] = std::move(data);
    };
    const auto given = [](const std::string& column) { return column != kNone; };

    handAnim.clear();
    add(handAnim, row.handIdle, GunAnimIdx::HandIdle);
    add(handAnim, row.handShootStart, GunAnimIdx::HandShootStart);
    // A column holding "None" leaves no entry in the map. For this one it also decides the firing
    // style: a hand shoot loop makes the gun a three-step shooter with start, loop and end.
    if (given(row.handShootIdle)) {
        add(handAnim, row.handShootIdle, GunAnimIdx::HandShootIdle);
        isShoot3Steps = true;
    }
    if (given(row.handShootEnd))
        add(handAnim, row.handShootEnd, GunAnimIdx::HandShootEnd);
    add(handAnim, row.handReload, GunAnimIdx::HandReload);
    add(handAnim, row.handThrowGrenadeStart, GunAnimIdx::HandThrowGrenadeStart);
    add(handAnim, row.handThrowGrenadeIdle, GunAnimIdx::HandThrowGrenadeIdle);
    add(handAnim, row.handThrowGrenadeEnd, GunAnimIdx::HandThrowGrenadeEnd);
    add(handAnim, row.handChangeGunUp, GunAnimIdx::HandChangeGunUp);
    add(handAnim, row.handChangeGunDown, GunAnimIdx::HandChangeGunDown);
    if (given(row.handSniperLoad))
        add(handAnim, row.handSniperLoad, GunAnimIdx::HandSniperLoad);
    if (given(row.handSniperZoomIn))
        add(handAnim, row.handSniperZoomIn, GunAnimIdx::HandSniperZoomIn);
    if (given(row.handSniperZoomOut))
        add(handAnim, row.handSniperZoomOut, GunAnimIdx::HandSniperZoomOut);

    gunAnim.clear();
    add(gunAnim, row.gunIdle, GunAnimIdx::GunIdle);
    add(gunAnim, row.gunShootStart, GunAnimIdx::GunShootStart);
    if (given(row.gunShootIdle))
        add(gunAnim, row.gunShootIdle, GunAnimIdx::GunShootIdle);
    if (given(row.gunShootEnd))
        add(gunAnim, row.gunShootEnd, GunAnimIdx::GunShootEnd);
    add(gunAnim, row.gunReload, GunAnimIdx::GunReload);
    add(gunAnim, row.gunChangeGunUp, GunAnimIdx::GunChangeGunUp);
    add(gunAnim, row.gunChangeGunDown, GunAnimIdx::GunChangeGunDown);
    if (given(row.gunSniperLoad))
        add(gunAnim, row.gunSniperLoad, GunAnimIdx::GunSniperLoad);
    if (given(row.gunSniperZoomIn))
        add(gunAnim, row.gunSniperZoomIn, GunAnimIdx::GunSniperZoomIn);
    if (given(row.gunSniperZoomOut))
        add(gunAnim, row.gunSniperZoomOut, GunAnimIdx::GunSniperZoomOut);

    grenadeAnim.clear();
    add(grenadeAnim, grenadeAnimFilename[0], GunAnimIdx::ThrowGrenadeStart);
    add(grenadeAnim, grenadeAnimFilename[1], GunAnimIdx::ThrowGrenadeIdle);
    add(grenadeAnim, grenadeAnimFilename[2], GunAnimIdx::ThrowGrenadeEnd);

    // The camera's loop and end clips follow the gun's own shoot-loop and shoot-end columns.
    camAnim.clear();
    if (given(row.AnimCamShotStart))
        add(camAnim, row.AnimCamShotStart, GunAnimIdx::AnimCamShotStart);
    if (given(row.gunShootIdle))
        add(camAnim, row.AnimCamShot, GunAnimIdx::AnimCamShot);
    if (given(row.gunShootEnd))
        add(camAnim, row.AnimCamShotEnd, GunAnimIdx::AnimCamShotEnd);
}

GunLoader::~GunLoader()
{
    // HideGun leaves the model without a parent, so no parent's destruction would take it along;
    // the loader has to destroy it.
    if (engine::GameObject* model = gunModel.Get())
        engine::Component::Destroy(model);
}

// Only reactivates the model; parent and position stay as HideGun left them, so the caller has to
// place it in the rig.
void GunLoader::ShowGun()
{
    if (engine::GameObject* model = gunModel.Get())
        SetActiveTree(*model, true);
}

void GunLoader::HideGun()
{
    engine::GameObject* model = gunModel.Get();
    if (!model)
        return;
    // Detached first, so that the local position set next is a world position, far from the
    // origin, and not an offset from the former parent.
    model->transform()->SetParent(nullptr, true);
    model->transform()->localPosition(engine::Vector3(1000, 1000, 1000));
    SetActiveTree(*model, false);
}

GunAnimData GunLoader::LoadAnimData(const std::string& clipFileName, GunAnimIdx animIdx, bool boost)
{
    GunAnimData data;
    data.name = std::string(GunAnimIdxName(animIdx));
    data.eventCount = 0;
    data.layer = 0;
    data.wrapMode = GunAnimWrapMode(animIdx);
    data.clip = LoadAnim("Guns/" + clipFileName);
    // A missing file is not fatal: the returned data has its name and wrap mode but a null clip
    // and no event, so users of the maps must test clip.
    if (!data.clip) {
        CDebug::LogWarning(data.name + " is null. Guns/" + clipFileName);
        return data;
    }
    // Indices up to 12 carry one event that calls EndHandAnimationEvt with the index as its
    // argument, which tells the receiver which step is ending. The method is bound by this string,
    // so renaming it means changing the text here too.
    if (static_cast<int32_t>(animIdx) <= 12) {
        engine::AnimationEvent evt;
        evt.time = EventTime(animIdx, data.clip->length, boost);
        evt.functionName = "EndHandAnimationEvt";
        evt.intParameter = static_cast<int32_t>(animIdx);
        data.clip->AddEvent(evt);
        data.eventCount = 1;
    }
    data.clip->wrapMode = data.wrapMode;
    data.clip->name = data.name;
    return data;
}

std::shared_ptr<engine::AnimationClip> GunLoader::LoadAnim(std::string_view animName)
{
    std::shared_ptr<const engine::AnimationClip> shared = engine::AnimationClip::Load(animName);
    if (!shared)
        return nullptr;
    // Hands out a private copy because LoadAnimData adds an event and changes the name and wrap
    // mode. On the shared clip, events would pile up with each load, and two steps using one file
    // would overwrite each other's name.
    return std::make_shared<engine::AnimationClip>(*shared);
}

// Releases these maps' hold on their clip copies; the model instance stays until the destructor
// runs.
void GunLoader::UnLoad()
{
    handAnim.clear();
    gunAnim.clear();
    camAnim.clear();
}
