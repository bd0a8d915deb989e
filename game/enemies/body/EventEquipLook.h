#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Vector.h"
#include "game/enemies/ZombieEnums.h"

// What the running timed event says about its zombie items: the hit box and the names of the
// downloaded mesh and material of an item, and where an item sits on a zombie model. The event
// subsystem fills the look-ups (LazyEventController.GetZombieEventEquipById and
// GetZombieEventEquipDetail); without them an item keeps its template's look.
struct EventEquipLook
{
    struct Row
    {
        engine::Vector3 colliderCenter;
        engine::Vector3 colliderSize;
        std::string meshName;
        std::string materialName;
    };
    struct Detail
    {
        engine::Vector3 position;
        engine::Vector3 rotation; // Euler angles in degrees
        engine::Vector3 scale{1.0f, 1.0f, 1.0f};
    };

    static inline std::function<const Row*(uint16_t equipId)> byId;
    // The running event's own zombie items (LazyEventController.GetNumberOfZombieEquip and
    // GetZombieEventEquipByIndex, the item's EquipId) and whether the event is on and its data
    // downloaded (isValidEventTimeAndDownloadDone); without them a battle has no event items.
    static inline std::function<int32_t()> numberOfZombieEquip;
    static inline std::function<uint16_t(int32_t index)> zombieEventEquipByIndex;
    static inline std::function<bool()> validEventTimeAndDownloadDone;
    static inline std::function<const Detail*(uint16_t equipId, ZombieModel model)> detail;

    static const Row* GetZombieEventEquipById(uint16_t id) { return byId ? byId(id) : nullptr; }
    static int32_t GetNumberOfZombieEquip() { return numberOfZombieEquip ? numberOfZombieEquip() : 0; }
    static uint16_t GetZombieEventEquipByIndex(int32_t index)
    {
        return zombieEventEquipByIndex ? zombieEventEquipByIndex(index) : 0;
    }
    static bool isValidEventTimeAndDownloadDone()
    {
        return validEventTimeAndDownloadDone && validEventTimeAndDownloadDone();
    }
    static const Detail* GetZombieEventEquipDetail(uint16_t id, ZombieModel model)
    {
        return detail ? detail(id, model) : nullptr;
    }
};
