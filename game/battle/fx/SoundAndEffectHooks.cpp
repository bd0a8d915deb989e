// The screens, the central object, the guns and the battle flow reach the sound manager, the
// effect pool and the battle's scene effects through their neighbour hooks; this fills them in
// when the game library loads.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/AutoDestroy.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/KEnvironment.h"
#include "game/battle/SoundManager.h"
#include "game/battle/fx/ControlDynamicObject.h"
#include "game/battle/fx/ControlEffectObject.h"
#include "game/battle/fx/Eff_BulletTrail.h"
#include "game/battle/fx/HoleManager.h"
#include "game/battle/fx/ObjTube.h"
#include "game/battle/fx/ObjWindow.h"
#include "game/battle/fx/ObstacleBase.h"
#include "game/core/KUtil.h"
#include "game/core/ParticleEffects.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombieNeighbours.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/player/GunNeighbours.h"
#include "game/ui/DialogNeighbours.h"

namespace {

struct InstallHooks
{
    InstallHooks()
    {
        DialogNeighbours& dialogs = DialogNeighbours::instance();
        dialogs.playAudio2D = [](int32_t effectId) {
            if (SoundManager* sound = SoundManager::instance())
                sound->PlayAudio2D(static_cast<EffectID>(effectId));
        };
        dialogs.spawnEff = [](const std::string& path) -> engine::GameObject* {
            EffectPoolManager* effects = EffectPoolManager::instance();
            return effects ? effects->SpawnEff(path) : nullptr;
        };
        // The switch is in the profile already; the manager reads it there.
        dialogs.setEnableSoundBG = [](bool) {
            if (SoundManager* sound = SoundManager::instance())
                sound->SetEnableSoundBG();
        };

        InstallGunHooks(gunNeighbours());
        InstallZombieHooks(ZombieNeighbours::instance());
    }

    static void InstallZombieHooks(ZombieNeighbours& zombies)
    {
        zombies.findObstacle = [](engine::GameObject& object) -> engine::Component* {
            return object.GetComponent<ObstacleBase>();
        };
        zombies.obstacleIsDown = [](engine::Component& obstacle) {
            auto* barrier = dynamic_cast<ObstacleBase*>(&obstacle);
            return barrier && barrier->State == ObstacleBase::ObstacleState::Down;
        };
        zombies.obstacleAttacked = [](engine::Component& obstacle, int32_t damage) {
            if (auto* barrier = dynamic_cast<ObstacleBase*>(&obstacle))
                barrier->AttackByZombie(damage);
        };
        zombies.obstacleStuck = [](engine::Component& obstacle, ZombieBase& zombie, bool add) {
            auto* barrier = dynamic_cast<ObstacleBase*>(&obstacle);
            if (!barrier)
                return;
            if (add)
                barrier->AddToStuckList(&zombie);
            else
                barrier->RemoveFromStuckList(&zombie);
        };
        // Zombies break windows as they come through, and tubes half a second after touching them.
        zombies.windowTouched = [](engine::GameObject& window, ZombieBase& zombie) {
            if (ObjWindow* glass = window.GetComponent<ObjWindow>())
                glass->Broken(zombie.transform());
            else if (ObjTube* tube = window.GetComponent<ObjTube>())
                tube->Broken(zombie.transform(), 0.5f);
        };
        zombies.showHPBar = [](ZombieBase& zombie, float value, ShowHPType type) {
            if (EffectPoolManager* effects = EffectPoolManager::instance())
                effects->ShowHPBarZB(zombie.gameObject(), value, type);
        };
        // The zombies' sounds go to the sound manager, their small effects to the effect queue
        // that the battle HUD plays once per shot.
        zombies.effect = [](const std::string& what, const engine::Vector3& at, ZombiePart part, ZombieModel model) {
            SoundManager* sound = SoundManager::IsInstanceValid() ? SoundManager::instance() : nullptr;
            ZombieEffect& effects = ZombieEffect::instance();
            if (what == "PlayHeadShotSound") {
                if (sound)
                    sound->PlayHeadShotSound();
            } else if (what == "ZombieDead") {
                // A zombie that lost a leg does not die standing.
                const bool isStand = (static_cast<int32_t>(part) & (128 | 256 | 512 | 1024)) == 0;
                if (sound)
                    sound->ZombieDead(isStand, part, model);
            } else if (what == "ZombieExplosivePart") {
                if (sound)
                    sound->ZombieExplosivePart(part);
            } else if (what == "PlayEffectExplosionZombie") {
                effects.PlayEffectExplosionZombie(at);
            } else if (what == "PlayEffectZombiePartDead") {
                effects.PlayEffectZombiePartDead(at);
            } else if (what == "PlayEffectIceExplosionZombie") {
                effects.PlayEffectIceExplosionZombie(at);
            } else if (what == "PlayEffectSnowHeadShot") {
                effects.PlayEffectSnowHeadShot(at);
            } else if (what == "PlayEffectZombiePumpkin") {
                effects.PlayEffectZombiePumpkin(at);
            }
        };
    }

    static void InstallGunHooks(GunNeighbours& guns)
    {
        guns.hitDynamicObject = [](engine::GameObject& object, const engine::Vector3& point, int32_t gunType) {
            ControlDynamicObject* target = object.GetComponent<ControlDynamicObject>();
            if (target)
                target->BeHit(point, static_cast<GunType>(gunType));
            return target != nullptr;
        };
        guns.hitSurface = [](engine::GameObject& object, const engine::Vector3& point, int32_t gunType,
                             float distance) {
            ControlEffectObject* surface = object.GetComponent<ControlEffectObject>();
            if (surface)
                surface->BeHit(point, static_cast<GunType>(gunType), distance);
            return surface != nullptr;
        };
        guns.simulateHitSurface = [](engine::GameObject& object, const engine::Vector3& point, int32_t gunType) {
            ControlEffectObject* surface = object.GetComponent<ControlEffectObject>();
            if (surface)
                surface->SimulateBeHit(point, static_cast<GunType>(gunType));
            return surface != nullptr;
        };
        guns.hitProtectedZombie = [](engine::GameObject& root, const engine::Vector3& point) {
            if (ControlEffectObject* singleton = ControlEffectObject::instance())
                singleton->HitProtectedZombie(root.transform(), point);
        };
        guns.gunSound = [](GunNeighbours::GunSound which, const GunConfigRecord* gun) {
            SoundManager* sound = SoundManager::instance();
            if (!sound)
                return;
            switch (which) {
            case GunNeighbours::GunSound::Shoot:
                sound->GunShoot(gun);
                break;
            case GunNeighbours::GunSound::ShootStart:
                sound->GunShootStart(gun);
                break;
            case GunNeighbours::GunSound::ShootEnd:
                sound->GunShootEnd(gun);
                break;
            case GunNeighbours::GunSound::Reload:
                sound->GunReload(gun);
                break;
            case GunNeighbours::GunSound::Load:
                sound->GunLoad(gun);
                break;
            case GunNeighbours::GunSound::EmptyReload:
                if (gun)
                    sound->PlayAudio2D(EffectID::GunEmptyReload);
                break;
            case GunNeighbours::GunSound::BulletEmpty:
                if (gun)
                    sound->PlayAudio2D(EffectID::GunBulletEmpty);
                break;
            }
        };
        guns.initSoundGunAtLoad = [](const GunConfigRecord& gun) {
            if (SoundManager* sound = SoundManager::instance())
                sound->InitSoundGunAtLoad(&gun);
        };
        guns.playAudio2D = [](const std::string& path) {
            if (SoundManager* sound = SoundManager::instance())
                sound->PlayAudio2D(path);
        };
        guns.playSoundById = [](int32_t soundId) {
            if (SoundManager* sound = SoundManager::instance())
                sound->PlayAudio2D(static_cast<EffectID>(soundId));
        };
        guns.zombieBeHitSound = [](int32_t part, int32_t zombieType) {
            if (SoundManager* sound = SoundManager::instance())
                sound->ZombieBeHitPart(part, zombieType);
        };
        guns.emitBulletTrail = [](const engine::Vector3& target, float routeLength, float bulletSpeed, float trailSize,
                                  bool isMinigun) {
            if (Eff_BulletTrail* trail = SharedTrail())
                trail->Emit(target, routeLength, bulletSpeed, trailSize, isMinigun);
        };
        guns.setTrailColor = [](const std::string& color) {
            if (Eff_BulletTrail* trail = SharedTrail())
                trail->SetColor(color);
        };
        guns.stopBulletTrail = [] {
            if (Eff_BulletTrail* trail = SharedTrail())
                trail->StopBulletTrail();
        };
        // A flying lucky gift takes the shot.
        guns.hitLuckyGift = [](engine::GameObject& object, const engine::Vector3& point, int32_t gunType) {
            LuckyGiftController* gift = object.GetComponent<LuckyGiftController>();
            if (!gift)
                if (engine::Transform* parent = object.transform()->parent())
                    gift = parent->gameObject()->GetComponent<LuckyGiftController>();
            if (gift)
                gift->BeHit(point, gunType);
            return gift != nullptr;
        };
        // The hit effect of one bullet on one body part.
        guns.playEffectByPart = [](const engine::Vector3& point, int32_t part, engine::Transform& bone) {
            ZombieEffect::instance().PlayEffectByPart(point, static_cast<ZombiePart>(part),
                                                      bone.gameObject()->GetComponent<ZombiePartDetectOnHit>());
        };
    }

    static Eff_BulletTrail* SharedTrail()
    {
        ParticleEffects* set = ParticleEffects::instance();
        engine::Transform* trail = set ? set->effBulletTrail.Get() : nullptr;
        return trail ? trail->gameObject()->GetComponent<Eff_BulletTrail>() : nullptr;
    }
};

const InstallHooks installHooks;

} // namespace
