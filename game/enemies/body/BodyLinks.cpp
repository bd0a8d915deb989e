// Links the zombie bodies, routes and markers to the battle loader and the zombies' hooks.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/HookFill.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombieNeighbours.h"
#include "game/enemies/body/KRoute.h"

namespace {

Zombie5Part LimbOf(ZombiePart part)
{
    switch (part) {
    case ZombiePart::Head:
        return Zombie5Part::Head;
    case ZombiePart::LeftArmUpper:
    case ZombiePart::LeftArmBelow:
        return Zombie5Part::HandL;
    case ZombiePart::RightArmUpper:
    case ZombiePart::RightArmBelow:
        return Zombie5Part::HandR;
    case ZombiePart::LeftLegUpper:
    case ZombiePart::LeftLegBelow:
        return Zombie5Part::LegL;
    case ZombiePart::RightLegUpper:
    case ZombiePart::RightLegBelow:
        return Zombie5Part::LegR;
    default:
        return Zombie5Part::End;
    }
}

void InstallBodyLinks()
{
    ZombieNeighbours& zombies = ZombieNeighbours::instance();
    hooks::FillEmpty(zombies.dropLimb, [](ZombieBase& zombie, ZombiePart part, const engine::Vector3& velocity) {
        const Zombie5Part limb = LimbOf(part);
        if (limb == Zombie5Part::End)
            return;
        engine::GameObject* loose = nullptr;
        ZombiePartModelData::LoadModel(zombie.ZOMBIE_TYPE(), limb, &zombie, loose);
        if (loose)
            zombie.RigibodyDropPart(loose, velocity);
    });
}

const bool installed = [] {
    InstallBodyLinks();
    return true;
}();

} // namespace
