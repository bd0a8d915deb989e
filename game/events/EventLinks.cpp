// Links the timed event to the code that asks it: the map's event buttons and the boss battle's
// tables, the zombies' event items, boss-challenge looks and kill scores, the bosses' token drops,
// and the results' battle-pass tiers.
#include <optional>

#include "engine/core/World.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigLazyEvent4BattlePass.h"
#include "game/data/ConfigLazyEventZombieEquip.h"
#include "game/data/ConfigLazyEventZombieEquipDetail.h"
#include "game/data/ConfigManager.h"
#include "game/enemies/body/EventEquipLook.h"
#include "game/events/EventGunTrial.h"
#include "game/events/EventZombieDress.h"
#include "game/events/GunTrainManager.h"
#include "game/events/LazyEventController.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"

namespace {

using L = LazyEventController;

// The zombie-item rows as the equipment reads them, kept while their table stays loaded.
const EventEquipLook::Row* EquipRow(uint16_t equipId)
{
    static std::map<uint16_t, EventEquipLook::Row> rows;
    static const ConfigLazyEventZombieEquip* from = nullptr;
    const ConfigLazyEventZombieEquip* table = L::zombieEquip();
    if (table != from) {
        rows.clear();
        from = table;
    }
    if (!table)
        return nullptr;
    if (auto found = rows.find(equipId); found != rows.end())
        return &found->second;
    const ConfigLazyEventZombieEquipRecord* record = table->GetConfigById(equipId);
    if (!record)
        return nullptr;
    EventEquipLook::Row row;
    row.colliderCenter = engine::Vector3{record->ColliderPosX, record->ColliderPosY, record->ColliderPosZ};
    row.colliderSize = engine::Vector3{record->ColliderSizeX, record->ColliderSizeY, record->ColliderSizeZ};
    row.meshName = record->MeshName;
    row.materialName = record->MaterialName;
    return &rows.emplace(equipId, std::move(row)).first->second;
}

// Where an item sits on a zombie model, kept while the detail table stays loaded.
const EventEquipLook::Detail* EquipDetail(uint16_t equipId, ZombieModel model)
{
    static std::map<std::pair<uint16_t, int32_t>, EventEquipLook::Detail> details;
    static const ConfigLazyEventZombieEquipDetail* from = nullptr;
    const ConfigLazyEventZombieEquipDetail* table = L::zombieEquipDetail();
    if (table != from) {
        details.clear();
        from = table;
    }
    if (!table)
        return nullptr;
    const std::pair<uint16_t, int32_t> key{equipId, static_cast<int32_t>(model)};
    if (auto found = details.find(key); found != details.end())
        return &found->second;
    const ConfigLazyEventZombieEquipDetailRecord* record = table->GetConfigById(equipId, key.second);
    if (!record)
        return nullptr;
    EventEquipLook::Detail detail;
    detail.position = engine::Vector3{record->PosX, record->PosY, record->PosZ};
    detail.rotation = engine::Vector3{record->RotX, record->RotY, record->RotZ};
    detail.scale = engine::Vector3{record->ScaleX, record->ScaleY, record->ScaleZ};
    return &details.emplace(key, detail).first->second;
}

[[maybe_unused]] const bool linked = [] {

    if (!EventEquipLook::byId)
        EventEquipLook::byId = &EquipRow;
    if (!EventEquipLook::detail)
        EventEquipLook::detail = &EquipDetail;
    if (!EventEquipLook::numberOfZombieEquip)
        EventEquipLook::numberOfZombieEquip = &L::GetNumberOfZombieEquip;
    if (!EventEquipLook::zombieEventEquipByIndex)
        EventEquipLook::zombieEventEquipByIndex = &L::GetZombieEventEquipByIndex;
    if (!EventEquipLook::validEventTimeAndDownloadDone)
        EventEquipLook::validEventTimeAndDownloadDone = &L::isValidEventTimeAndDownloadDone;

    return true;
}();

} // namespace
