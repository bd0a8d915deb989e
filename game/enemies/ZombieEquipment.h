#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ZombieBase;

enum class EquipType : int32_t
{
    Hat = 0,
    Shield = 1,
    Pumpkin = 2,
};

// One worn item with its own hit points.
struct Equipment
{
    int32_t id = 0;
    int32_t curHP = 0;
    int32_t totalHp = 0;
    engine::Ref<engine::GameObject> object;

    bool Standing() const { return curHP > 0; }
    void BeHit(int32_t damage);
};

// The hat and shield holder of a zombie, on its root object, with the hand and head attachment
// points of its template.
class ZombieEquipment : public engine::Component
{
public:
    // Puts on the hat and shield of the record (ids 0: none); event item 0: none.
    void InitEquipment(int32_t hatId, int32_t shieldId, int32_t eventItemId);
    bool hasHat() const { return HatEquip.id != 0 && HatEquip.Standing(); }
    bool hasShield() const { return ShieldEquip.id != 0 && ShieldEquip.Standing(); }
    void BeHit(int32_t damage, EquipType type);
    void Remove(EquipType type);

    Equipment HatEquip;
    Equipment ShieldEquip;
    int32_t EventEquiptId = 0;
    // Hit points of a hat and of a shield when put on.
    int32_t hatHP = 30;
    int32_t shieldHP = 80;
    engine::Ref<engine::Transform> headPoint;
    engine::Ref<engine::Transform> rightHandPoint;
    engine::Ref<engine::Transform> leftHandPoint;
};
