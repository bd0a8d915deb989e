// The screens and the central object reach the sound manager and the effect pool through their
// neighbour hooks; this fills them in when the game library loads.

#include "engine/core/GameObject.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/SoundManager.h"
#include "game/core/KSystemNeighbours.h"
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

        KSystemNeighbours& system = KSystemNeighbours::instance();
        system.pauseBackgroundSound = [] {
            if (SoundManager* sound = SoundManager::instance())
                sound->PauseSoundBack();
        };
        system.resumeBackgroundSoundDelayed = [] {
            if (SoundManager* sound = SoundManager::instance(); sound && sound->gameObject()->activeInHierarchy())
                sound->StartRoutine(sound->DelaySetEnableSoundBG());
        };
    }
};

const InstallHooks installHooks;

} // namespace
