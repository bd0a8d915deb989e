// The running event's zombie looks, loaded by the battle loading before the battle: the items'
// meshes and materials and the zombies' skin textures. Each row
// is entered once: a second load adds only rows not there yet.
#include "engine/log/Log.h"
#include "game/data/ConfigLazyEventZombieEquip.h"
#include "game/data/ConfigLazyEventZombieSkin.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/events/LazyEventController.h"

void BundleUtil::LoadZombieEventEquipData()
{
    const int32_t rows = LazyEventController::GetNumberOfZombieEquip();
    for (int32_t i = 0; i < rows; ++i) {
        const uint16_t id = LazyEventController::GetZombieEventEquipByIndex(i);
        const ConfigLazyEventZombieEquipRecord* row = LazyEventController::GetZombieEventEquipById(id);
        if (!row || zombieEventEquipMesh.count(row->EquipId))
            continue;
        zombieEventEquipMesh[row->EquipId] = LoadMesh("DataEvents/" + row->MeshName);
        zombieEventEquipMaterial[row->EquipId] = LoadMaterial("DataEvents/" + row->MaterialName, true, false);
    }
    engine::Log::Info("event zombie items: {} looks loaded", zombieEventEquipMesh.size());
}

void BundleUtil::LoadZombieSkinData()
{
    const int32_t rows = LazyEventController::GetNumberOfZombieSkin();
    for (int32_t i = 0; i < rows; ++i) {
        const ConfigLazyEventZombieSkinRecord* row = LazyEventController::GetZombieEventSkinByIndex(i);
        if (!row || zombieEventSkinTexture.count(row->ZombieId))
            continue;
        // The texture is named by its resource path; the router finds it in the event bundle.
        const std::string path = "DataEvents/" + row->SkinName;
        const bool found = IsLoadFromBundle() ? abBundles->Has(row->SkinName) : LoadTexture2D(path).has_value();
        if (found)
            zombieEventSkinTexture[row->ZombieId] = path;
    }
}
