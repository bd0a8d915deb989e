// The developer panel's endless-battle shortcuts. The panel is offered only in developer builds
// (KSystem.isUseCheat from the built-in build configuration), and each shortcut checks it again.
#include "game/battle/Gameplay.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigEndlessRewardRandom.h"
#include "game/data/ConfigManager.h"
#include "game/enemies/ZombiePoolManager.h"

namespace {

// Answers false while no KSystem exists, so a shortcut pressed that early does nothing.
bool DeveloperBuild()
{
    const KSystem* system = KSystem::instance();
    return system && system->isUseCheat;
}

// Also requires a zombie on the field. Between waves the pool counts none, so a shortcut cannot
// start a second wave ending there.
bool EndlessWithZombies()
{
    const KSystem* system = KSystem::instance();
    const ZombiePoolManager* pool = ZombiePoolManager::Current();
    return system && system->missiontype == MissionType::Endless && pool && pool->NumOfActiveZombie() != 0;
}

} // namespace

void Gameplay::CheatEndCurrentWaveEndless()
{
    if (!DeveloperBuild() || !EndlessWithZombies())
        return;
    // Spawning stops before the kill. A spawn routine left running could release fresh zombies
    // during the five seconds before the wave is ended.
    StopAllSpawnZombieCoroutine();
    ZombiePoolManager::Current()->KillAllActiveZombies();
    StartRoutine(EndWaveNormalByTime(5.0f));
}

void Gameplay::CheatNextRewardEndless()
{
    if (!DeveloperBuild() || !EndlessWithZombies())
        return;
    // Wave indices start at zero, so this jumps to the last one: with 10 waves, currWaveBattle
    // becomes 9.
    currWaveBattle = numberWaveBattle - 1;
    StopAllSpawnZombieCoroutine();
    ZombiePoolManager::Current()->KillAllActiveZombies();
    StartRoutine(EndWaveNormalByTime(5.0f));
}

void Gameplay::CheatEndlessBoostRewardRating()
{
    KSystem* system = KSystem::instance();
    if (!system || !system->isUseCheat)
        return;
    // The flag flips first and the loop reads its new value, so both tables follow the same
    // switch. A table that is not loaded is skipped.
    system->isUseCheatEndlessBoostRewardRating = !system->isUseCheatEndlessBoostRewardRating;
    ConfigManager& config = ConfigManager::instance();
    for (ConfigEndlessRewardRandom* table :
         {config.configEndlessRewardRandom(), config.configEndlessRewardRandomOpt2()}) {
        if (!table)
            continue;
        if (system->isUseCheatEndlessBoostRewardRating)
            table->CheatBoostReward();
        else
            table->UnCheatBoostReward();
    }
}
