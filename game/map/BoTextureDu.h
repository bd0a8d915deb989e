#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

// Frees the world map's textures shortly after another scene (a battle) has loaded, so that the
// battle has the memory.
class BoTextureDu : public engine::Component
{
public:
    struct reloadTexture
    {
        std::string fromMaterial;
        std::string texturePath;
    };

    // Material paths of the map whose main textures may be unloaded.
    std::vector<std::string> mapsMaterial;
    std::vector<reloadTexture> mapNeedReload;
    bool enableUnload = true;
    // The textures unloaded, by name (the headless build keeps them as a record).
    std::vector<std::string> unloaded;

    void boTexture1();
    engine::Routine boTex();
    void botTextCommand();
    void reloadTextureWhenNeed();
};
