#include "game/enemies/ZombieEquipment.h"

#include "engine/scene/ComponentRegistry.h"

void Equipment::BeHit(int32_t damage)
{
    if (curHP <= 0)
        return;
    curHP = curHP > damage ? curHP - damage : 0;
    if (curHP < 1) {
        if (engine::GameObject* go = object.Get())
            go->SetActive(false);
    }
}

void ZombieEquipment::InitEquipment(int32_t hatId, int32_t shieldId, int32_t eventItemId)
{
    HatEquip = Equipment{hatId, hatId != 0 ? hatHP : 0, hatId != 0 ? hatHP : 0, HatEquip.object};
    ShieldEquip = Equipment{shieldId, shieldId != 0 ? shieldHP : 0, shieldId != 0 ? shieldHP : 0, ShieldEquip.object};
    EventEquiptId = eventItemId;
    if (engine::GameObject* go = HatEquip.object.Get())
        go->SetActive(hatId != 0);
    if (engine::GameObject* go = ShieldEquip.object.Get())
        go->SetActive(shieldId != 0);
}

void ZombieEquipment::BeHit(int32_t damage, EquipType type)
{
    if (type == EquipType::Hat)
        HatEquip.BeHit(damage);
    else if (type == EquipType::Shield)
        ShieldEquip.BeHit(damage);
}

void ZombieEquipment::Remove(EquipType type)
{
    Equipment& item = type == EquipType::Hat ? HatEquip : ShieldEquip;
    if (type == EquipType::Pumpkin) {
        EventEquiptId = 0;
        return;
    }
    item.curHP = 0;
    if (engine::GameObject* go = item.object.Get())
        go->SetActive(false);
}

SP_REGISTER_COMPONENT(ZombieEquipment, "ZombieEquipment", engine::Field("headPoint", &ZombieEquipment::headPoint),
                      engine::Field("rightHandPoint", &ZombieEquipment::rightHandPoint),
                      engine::Field("leftHandPoint", &ZombieEquipment::leftHandPoint),
                      engine::Field("hatHP", &ZombieEquipment::hatHP),
                      engine::Field("shieldHP", &ZombieEquipment::shieldHP));
