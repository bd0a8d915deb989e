#include "game/map/BoTextureDu.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/tutorial/KTutorialManager.h"

void BoTextureDu::boTexture1()
{
    if (!enableUnload)
        return;
    // The map is hidden while a battle loads: nothing waits on a hidden object, so the textures go
    // at once.
    if (gameObject()->activeInHierarchy())
        StartRoutine(boTex());
    else
        botTextCommand();
}

engine::Routine BoTextureDu::boTex()
{
    co_await engine::WaitSeconds(1.0f);
    botTextCommand();
}

void BoTextureDu::botTextCommand()
{
    for (const std::string& material : mapsMaterial) {
        // The first tutorial still shows the boss picture on the map.
        if (KTutorialManager::isTutorialPlay && material.find("Ui_PicBoss") != std::string::npos)
            continue;
        unloaded.push_back(material);
    }
}

void BoTextureDu::reloadTextureWhenNeed()
{
    for (const reloadTexture& entry : mapNeedReload)
        if (!entry.texturePath.empty())
            std::erase(unloaded, entry.fromMaterial);
}

SP_REGISTER_COMPONENT(BoTextureDu, "BoTextureDu", engine::Field("mapsMaterial", &BoTextureDu::mapsMaterial),
                      engine::Field("enableUnload", &BoTextureDu::enableUnload));
