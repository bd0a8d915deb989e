#include "game/enemies/ZombieModelData.h"

#include <algorithm>

#include "game/core/KSystem.h"

void ZombieModelData::Init()
{
    loadedLODs = KSystem::supportedLODs;
    isInit = true;
}

void ZombieModelData::InitMaterial()
{
    isMaterialInit = true;
}

void ZombiePartModelData::Add(const std::string& model)
{
    if (std::find(loadedModels.begin(), loadedModels.end(), model) == loadedModels.end())
        loadedModels.push_back(model);
}
