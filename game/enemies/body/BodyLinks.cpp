// Links the zombie bodies, routes and markers to the battle loader and the zombies' hooks.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/GameplayNeighbours.h"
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

// The battle loader sets up a model's qualities when the battle spawns it.
void InitModel(int32_t number)
{
    const auto model = static_cast<ZombieModel>(number);
    switch (model) {
    case ZombieModel::Homeless:
    case ZombieModel::Machinist:
    case ZombieModel::Venom:
    case ZombieModel::Policeman:
        ZombieModelData::InitZombieModel(model);
        break;
    case ZombieModel::CrawlCeiling:
        ZombieModelData::InitZombie_Spider();
        break;
    case ZombieModel::Desmodus:
        ZombieModelData::InitZombie_Desmodus();
        break;
    case ZombieModel::Dog:
        ZombieModelData::InitZombie_Dog();
        break;
    case ZombieModel::Boomer:
        ZombieModelData::InitZombie_Boomer();
        break;
    case ZombieModel::Troll:
        ZombieModelData::InitZombie_Troll();
        break;
    case ZombieModel::Toad:
        ZombieModelData::InitZombie_Toad();
        break;
    case ZombieModel::Scientist:
        ZombieModelData::InitZombieScientist();
        break;
    case ZombieModel::Butcher:
        ZombieModelData::InitZombie_Butcher();
        break;
    case ZombieModel::Chief:
        ZombieModelData::InitZombie_Chief();
        break;
    case ZombieModel::Rocky:
        ZombieModelData::InitZombie_Rocky();
        break;
    default:
        break;
    }
}

KRoute* RouteOf(engine::GameObject* go)
{
    return go ? go->GetComponent<KRoute>() : nullptr;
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

    GameplayNeighbours& battle = GameplayNeighbours::instance();
    hooks::FillEmpty(battle.initZombieModel, InitModel);
    hooks::FillEmpty(battle.initCrawlRoutes, [] {
        if (CrawlRouteManager* routes = CrawlRouteManager::instance())
            routes->Init();
    });
    hooks::FillEmpty(battle.initFlyRoutes, [] {
        if (FlyRouteManager* routes = FlyRouteManager::instance())
            routes->Init();
    });
    hooks::FillEmpty(battle.sampleRoute, [](engine::GameObject* go) {
        if (KRoute* route = RouteOf(go))
            route->CalculateSegments();
    });
    hooks::FillEmpty(battle.routeLength, [](engine::GameObject* go) {
        const KRoute* route = RouteOf(go);
        return route ? route->GetLength() : 0.0f;
    });
    hooks::FillEmpty(battle.routePose,
                     [](engine::GameObject* go, float t, engine::Vector3& position, engine::Quaternion& rotation) {
                         KRoute* route = RouteOf(go);
                         if (!route)
                             return;
                         if (!route->isValid())
                             route->CalculateSegments();
                         position = route->GetPositionOnRoute(t);
                         rotation = route->GetOrientationOnRoute(t);
                     });
}

const bool installed = [] {
    InstallBodyLinks();
    return true;
}();

} // namespace
