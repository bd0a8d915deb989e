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
#include "game/enemies/ZombiePartDetectOnHit.h"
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
    }
};

const InstallHooks installHooks;

} // namespace
