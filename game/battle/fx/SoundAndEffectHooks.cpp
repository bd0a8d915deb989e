// The screens, the central object, the zombies and the battle flow reach the sound manager, the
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

namespace {

struct InstallHooks
{
    InstallHooks()
    {
        InstallZombieHooks(ZombieNeighbours::instance());
    }

    static void InstallZombieHooks(ZombieNeighbours& zombies)
    {
        zombies.obstacleIsDown = [](engine::Component& obstacle) {
            auto* barrier = dynamic_cast<ObstacleBase*>(&obstacle);
            return barrier && barrier->State == ObstacleBase::ObstacleState::Down;
        };
        zombies.obstacleAttacked = [](engine::Component& obstacle, int32_t damage) {
            if (auto* barrier = dynamic_cast<ObstacleBase*>(&obstacle))
                barrier->AttackByZombie(damage);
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

};

const InstallHooks installHooks;

} // namespace
