/*
 * Holds the running code of several battle effects: the bullet tracer, a pooled muzzle burst, the
 * blood colour, the rings and lightning of one gun, and the lists of hole markers. The effects do
 * not call each other. The timed ones keep their own clock, which FrameUpdate advances by the
 * frame's time. The tracer, the burst and the rings wait for a call to Emit, Init or Play, and the
 * hole getters have nothing to give until HoleManager::Init has filled the lists.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/fx/ColorText.h"
#include "game/battle/fx/EF_GunSoundBreakerLighting_01.h"
#include "game/battle/fx/EF_GunSoundRing_01.h"
#include "game/battle/fx/Eff_BulletBurst_Skin.h"
#include "game/battle/fx/Eff_BulletTrail.h"
#include "game/battle/fx/Eff_ChangeParColor.h"
#include "game/battle/fx/HoleManager.h"
#include "game/battle/fx/LighttingEffect.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/core/OwnTree.h"
#include "game/profile/EventStatics.h"
#include "game/player/GunController.h"
#include "game/server/ServerConfigManager.h"

SP_REGISTER_COMPONENT(Eff_BulletTrail, "Eff_BulletTrail", engine::Field("trail", &Eff_BulletTrail::trail),
                      engine::Field("minigunTrail", &Eff_BulletTrail::minigunTrail));
SP_REGISTER_COMPONENT(Eff_BulletBurst_Skin, "Eff_BulletBurst_Skin");
SP_REGISTER_COMPONENT(Eff_ChangeParColor, "Eff_ChangeParColor",
                      engine::Field("IsEff4Player", &Eff_ChangeParColor::IsEff4Player),
                      engine::Field("HumanBloodColor", &Eff_ChangeParColor::HumanBloodColor),
                      engine::Field("AlienBloodColor", &Eff_ChangeParColor::AlienBloodColor));
SP_REGISTER_COMPONENT(EF_GunSoundRing_01, "EF_GunSoundRing_01", engine::Field("MainPar", &EF_GunSoundRing_01::MainPar),
                      engine::Field("Poss", &EF_GunSoundRing_01::Poss),
                      engine::Field("Enagy", &EF_GunSoundRing_01::Enagy),
                      engine::Field("speed", &EF_GunSoundRing_01::speed),
                      engine::Field("ParCount", &EF_GunSoundRing_01::ParCount),
                      engine::Field("ParDistance", &EF_GunSoundRing_01::ParDistance),
                      engine::Field("delay", &EF_GunSoundRing_01::delay),
                      engine::Field("MaterialForSkin", &EF_GunSoundRing_01::MaterialForSkin));
SP_REGISTER_COMPONENT(EF_GunSoundBreakerLighting_01, "EF_GunSoundBreakerLighting_01",
                      engine::Field("speed", &EF_GunSoundBreakerLighting_01::speed));
SP_REGISTER_COMPONENT(HoleManager, "HoleManager");

// --- Bullet trail

void Eff_BulletTrail::OnFirstFrame()
{
    if (engine::ParticleSystem* system = trail.Get())
        trailRenderer = system->renderer();
}

void Eff_BulletTrail::Emit(const engine::Vector3& target, float routeLength, float bulletSpeed, float trailSize,
                           bool isMinigun)
{
    // The particle has no direction of its own here; turning the object toward the target is what
    // aims it, so this comes before Emit(1).
    transform()->LookAt(target);
    if (engine::ParticleSystem* system = trail.Get()) {
        // Speed, lifetime and size are written before Emit(1) so that the new particle takes them.
        // A route of 30 at speed 150 gives a lifetime of 0.2 seconds; a speed of 0 gives 0 and
        // avoids the division.
        system->startSpeed = bulletSpeed;
        // The tracer dies where the bullet ends.
        system->startLifetime = bulletSpeed != 0.0f ? routeLength / bulletSpeed : 0.0f;
        system->startSize = trailSize;
        // A trailSize of 0.02 gives 0.02 * 300 + 1 = 7, and a size of 0 leaves the stretch at 1.
        lengthScale = trailSize * 300.0f + 1.0f;
        system->Emit(1);
    }
    // The minigun's trail is played in addition to the single tracer particle, not in its place.
    if (isMinigun && minigunTrail)
        minigunTrail->Play();
}

void Eff_BulletTrail::StopBulletTrail()
{
    if (trail)
        trail->Stop();
}

void Eff_BulletTrail::SetColor(const std::string& color)
{
    // Text that can't be parsed puts both trails back to the default colour, so the colour of an
    // earlier gun does not stay on the shared trail.
    std::optional<engine::Color> parsed = ParseColorText(color);
    if (!parsed) {
        SetDefaultColor();
        return;
    }
    if (trail)
        trail->startColor = *parsed;
    if (minigunTrail)
        minigunTrail->startColor = *parsed;
}

void Eff_BulletTrail::SetDefaultColor()
{
    if (trail)
        trail->startColor = DEFAULT_COLOR;
    if (minigunTrail)
        minigunTrail->startColor = DEFAULT_COLOR;
}

// --- Skin muzzle burst

void Eff_BulletBurst_Skin::Init(const engine::Vector3& target)
{
    // A pooled instance comes back with the state of its last use, so direction, scale, time and
    // flag are all set anew. Call this before the first FrameUpdate: the field defaults, Active
    // with no time left, would send the burst straight back to the pool.
    transform()->LookAt(target);
    transform()->localScale(engine::Vector3::one());
    LiveTime = 2.0f;
    Active = true;
}

void Eff_BulletBurst_Skin::FrameUpdate()
{
    if (!Active)
        return;
    // The frame that uses up the time still returns here; the burst goes back on the next one.
    // With 0.01 left and a frame of 0.016, LiveTime becomes -0.006 and the following frame
    // despawns it.
    if (LiveTime > 0.0f) {
        LiveTime -= engine::Time::deltaTime();
        return;
    }
    // Cleared before the despawn so that later updates can't return the same instance a second
    // time, until Init sets it again.
    Active = false;
    EffectPoolManager::DeSpawnEff(transform());
}

// --- Blood colour

void Eff_ChangeParColor::OnCreated()
{
    // The settings are read once, at creation, so a later change of either flag does not recolour
    // an existing effect.
    const bool useAlien = IsEff4Player ? ServerConfigManager::IsPlayerBeHitAlienBlood : ServerConfigManager::IsAlienBlood;
    if (engine::ParticleSystem* system = GetComponent<engine::ParticleSystem>())
        system->startColor = KUtil::HexToColor(useAlien ? AlienBloodColor : HumanBloodColor);
}

// --- Sound Breaker rings

namespace {
// The one key for the skin data, the event data and the gun folders; all three lookups must use
// the same text.
constexpr std::string_view kSoundBreaker = "Sound Breaker";
}

void EF_GunSoundRing_01::OnFirstFrame()
{
    RebindToOwnTree(MainPar, *this);
    RebindToOwnTree(Enagy, *this);
    // The gun's current skin, and the folder of its rings' materials: the event data's when the
    // running event lists that index, else the gun's own skin materials.
    skinIndex_ = 0;
    // Without a KSystem or an entry for this gun the index stays 0, which counts as no skin. It is
    // read only on the first frame, so a skin changed later is not picked up by this object.
    if (KSystem* system = KSystem::instance()) {
        auto skin = system->userData.gunSkinData.find(std::string(kSoundBreaker));
        skinIndex_ = skin != system->userData.gunSkinData.end() ? skin->second.CurrentIndex : 0;
    }
    // Without a skin the rings keep the material they already have.
    if (skinIndex_ <= 0)
        return;
    std::string folder;
    if (const auto gun = EventStatics::RingMaterialInfo.find(kSoundBreaker); gun != EventStatics::RingMaterialInfo.end())
        if (std::find(gun->second.begin(), gun->second.end(), skinIndex_) != gun->second.end())
            folder = "DataEvents";
    if (folder.empty()) {
        const auto& folders = GunController::PicNameToFolderName();
        auto gunFolder = folders.find(std::string(kSoundBreaker));
        if (gunFolder != folders.end())
            folder = "Guns/" + gunFolder->second + "/Skins/Materials";
    }
    if (folder.empty())
        return;
    // Skin 3 listed by the event loads "DataEvents/IceFog 2_3"; otherwise the same file name is
    // looked for in the gun's own folder. If it does not load, the current material stays.
    std::shared_ptr<const engine::Material> material =
        engine::Material::Load(folder + "/IceFog 2_" + std::to_string(skinIndex_));
    engine::ParticleSystem* system = MainPar.Get();
    engine::Renderer* renderer = system ? system->renderer() : nullptr;
    if (material && renderer)
        renderer->sharedMaterial(material);
}

// Does nothing when the object, its renderer or the material is missing, so callers need no checks
// of their own.
void EF_GunSoundRing_01::SetGlow(const engine::Color& color)
{
    engine::GameObject* glow = Enagy.Get();
    engine::Renderer* renderer = glow ? glow->GetComponent<engine::Renderer>() : nullptr;
    if (engine::Material* material = renderer ? renderer->material() : nullptr)
        material->SetColor("_EmisColor", color);
}

void EF_GunSoundRing_01::Play()
{
    playing = true;
    // The wait is counted as negative steps: a delay of 5 starts at -5, and the first ring comes
    // when the count reaches 1. Calling Play during a run starts the count over but leaves the
    // rings already emitted.
    tempCount = -static_cast<int32_t>(delay);
    if (Enagy) {
        TempEnagyColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
        SetGlow(TempEnagyColor);
    }
}

void EF_GunSoundRing_01::FrameUpdate()
{
    // Setting testPlay replays the effect from a clean state; the flag is cleared at once so that
    // it fires a single time.
    if (testPlay) {
        if (MainPar)
            MainPar->Clear();
        testPlay = false;
        Play();
    }
    if (!playing)
        return;
    timeDelta += engine::Time::deltaTime();
    // At most one step runs per frame, and the time beyond `speed` is dropped. A long frame
    // therefore delays the rings instead of emitting several together.
    if (timeDelta <= speed)
        return;
    timeDelta = 0.0f;
    // Checked before the count goes up, so the white glow comes one step after the last ring. With
    // the defaults a run takes 5 silent steps, 20 ring steps and this one, 26 in all.
    if (tempCount >= ParCount) {
        playing = false;
        SetGlow(engine::Color::white());
        return;
    }
    ++tempCount;
    if (tempCount <= 0)
        return;
    engine::Color color(1.0f, 0.0f, 0.0f, 1.0f); // red without a skin
    // Only skins 1 and 3 have a colour of their own; any other index, 2 for example, keeps the
    // red.
    if (skinIndex_ == 3)
        color = engine::Color(1.0f, 0.92f, 0.016f, 1.0f);
    else if (skinIndex_ == 1)
        color = engine::Color(0.0f, 1.0f, 1.0f, 1.0f);
    if (engine::ParticleSystem* system = MainPar.Get()) {
        for (const engine::Ref<engine::Transform>& point : Poss) {
            if (!point)
                continue;
            engine::EmitParams ring;
            // The point gives x and y, and the step gives the depth: with a ParDistance of 0.01
            // the rings lie from 0.01 at step 1 to 0.2 at step 20. Each step emits one ring for
            // every valid point.
            ring.position = engine::Vector3(point->localPosition().x, point->localPosition().y,
                                            ParDistance * static_cast<float>(tempCount));
            ring.velocity = engine::Vector3::zero();
            // A ring of size 1 in the rings' own space, where their places are: a world particle
            // is sized in metres, and a ring a metre wide at the barrel filled the player's view.
            ring.startSize = std::abs(system->transform()->lossyScale().y);
            // Far longer than a run, so the first rings are still there when the last one appears.
            ring.startLifetime = 1000.0f;
            ring.startColor = color;
            system->Emit(ring, 1);
        }
    }
    // Rises evenly to half brightness: step 10 of 20 gives 0.25 and step 20 gives 0.5, before the
    // jump to white. ParCount can't be 0 here, because the check above ends such a run before any
    // ring step.
    const float glow = static_cast<float>(tempCount) / static_cast<float>(ParCount) * 0.5f;
    TempEnagyColor = engine::Color(glow, glow, glow, TempEnagyColor.a);
    SetGlow(TempEnagyColor);
}

// --- Sound Breaker lightning

void EF_GunSoundBreakerLighting_01::FrameUpdate()
{
    tempTime += engine::Time::deltaTime();
    if (tempTime <= speed)
        return;
    // Restarted even when there is no beam to draw, so an empty list is looked at once per
    // interval and not on every frame.
    tempTime = 0.0f;
    if (efLigtingList.empty())
        return;
    // Only the first entry is drawn; further entries in the list have no effect.
    const EfForSoundBreakerGun& first = efLigtingList.front();
    engine::GameObject* beamObject = first.mainLightingObj.Get();
    LighttingEffect* beam = beamObject ? beamObject->GetComponent<LighttingEffect>() : nullptr;
    // Both ends are passed as local positions, so they are relative to the parents of the two
    // transforms and not world points.
    if (beam && first.StartPos && first.EndPos)
        beam->StartAction(first.StartPos->localPosition(), first.EndPos->localPosition());
}

// --- Hole markers

void HoleManager::Init()
{
    // Both lists are emptied first, so calling Init again rebuilds them without duplicates. Holes
    // of any other type go into neither list.
    holesDown.clear();
    holesUp.clear();
    for (KHole* hole : gameObject()->GetComponentsInChildren<KHole>(false)) {
        if (hole->holeType == HoleType::Up)
            holesUp.push_back(hole);
        else if (hole->holeType == HoleType::Down)
            holesDown.push_back(hole);
    }
}

KHole* HoleManager::getHoleDown()
{
    // Returns null when there is no such hole, so callers must check. The index has to stay below
    // the list's size, which relies on Range leaving out its upper bound.
    return holesDown.empty()
               ? nullptr
               : holesDown[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(holesDown.size())))].Get();
}

KHole* HoleManager::getHoleUp()
{
    return holesUp.empty()
               ? nullptr
               : holesUp[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(holesUp.size())))].Get();
}
