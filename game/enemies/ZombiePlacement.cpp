/*
 * Hands out destinations from Target by counting in TargetCheckedList how often each was given,
 * with CurrentCheck as the count to reach in the running round, and reads the spawn area's half
 * sizes from the object's scale.
 */
#include "game/enemies/ZombiePlacement.h"

#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"

engine::Transform* ZombiePlacement::GetTargetShouldBeGo()
{
    if (Target.empty())
        return nullptr;
    if (TargetCheckedList.size() != Target.size())
        InitCheckList();
    std::vector<int32_t> open;
    for (size_t i = 0; i < TargetCheckedList.size(); ++i) {
        if (TargetCheckedList[i] < CurrentCheck)
            open.push_back(static_cast<int32_t>(i));
    }
    int32_t pick = 0;
    if (!open.empty()) {
        pick = open[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(open.size())))];
    } else {
        // No count is below CurrentCheck, so a new round opens and any target may come first. With
        // three targets and all numbers at 0, the first call lands here, raises CurrentCheck to 1
        // and picks; the next two calls draw from the targets still at 0.
        ++CurrentCheck;
        pick = engine::Random::Range(0, static_cast<int32_t>(Target.size()));
    }
    ++TargetCheckedList[static_cast<size_t>(pick)];
    return Target[static_cast<size_t>(pick)].Get();
}

float ZombiePlacement::GetHalfWidth() const
{
    // The object's world scale is taken as its size: an x scale of 6 gives 3.
    return transform()->lossyScale().x * 0.5f;
}

float ZombiePlacement::GetHalfLength() const
{
    return transform()->lossyScale().z * 0.5f;
}

void ZombiePlacement::InitCheckList()
{
    TargetCheckedList.assign(Target.size(), 0);
}

SP_REGISTER_COMPONENT(ZombiePlacement, "ZombiePlacement",
                      engine::Field("appearanceType", &ZombiePlacement::appearanceType),
                      engine::Field("zombieRotate", &ZombiePlacement::zombieRotate),
                      engine::Field("Target", &ZombiePlacement::Target),
                      engine::Field("longRangeAttack", &ZombiePlacement::longRangeAttack));
