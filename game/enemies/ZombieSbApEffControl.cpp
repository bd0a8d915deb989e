#include "game/enemies/ZombieSbApEffControl.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/enemies/ZombieBase.h"

void ZombieSbApEffControl::ActiveEffect(int32_t skillType)
{
    if (activeSkill != 0)
        DeActiveEffect();
    activeSkill = skillType;
    if (skillType == 2) {
        if (ZombieBase* z = GetComponent<ZombieBase>())
            z->FreezeZombie();
    }
}

void ZombieSbApEffControl::DeActiveEffect()
{
    ++deactivations;
    if (ZombieBase* z = GetComponent<ZombieBase>()) {
        if (z->beingFrozen)
            z->UnfreezeZombie();
    }
    activeSkill = 0;
}

SP_REGISTER_COMPONENT(ZombieSbApEffControl, "ZombieSbApEffControl");
