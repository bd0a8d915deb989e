#include "game/enemies/kinds/KindLinks.h"

#include "game/battle/Gameplay.h"
#include "game/battle/GameplayNeighbours.h"
#include "game/battle/SoundManager.h"
#include "game/core/KUtil.h"
#include "game/enemies/kinds/KindNeighbours.h"
#include "game/enemies/kinds/ZombieCrawlCeiling.h"
#include "game/enemies/kinds/ZombieDesmodus.h"
#include "game/enemies/kinds/ZombieTroll.h"

void SetZombieRoute(ZombieBase& zombie, int32_t index)
{
    if (auto* crawler = dynamic_cast<ZombieCrawlCeiling*>(&zombie))
        crawler->SetRoute(index);
    else if (auto* flyer = dynamic_cast<ZombieDesmodus*>(&zombie))
        flyer->SetRoute(index);
}

namespace {

// The kinds' hooks into the battle flow, the sounds and the scene, installed once when the game
// starts.
const bool kindLinksInstalled = [] {
    KindNeighbours& k = KindNeighbours::instance();
    k.healthStone = [] {
        return Gameplay::IsInstanceValid() ? static_cast<float>(Gameplay::instance()->GetHealthStone()) : 1.0f;
    };
    k.trollCallServant = [] {
        if (Gameplay::IsInstanceValid())
            Gameplay::instance()->TrollCallServant();
    };
    k.playSound = [](int32_t effectId, float delay) {
        if (SoundManager::IsInstanceValid())
            SoundManager::instance()->PlayAudio2D(KUtil::GetPathEffByID(effectId), delay);
    };
    GameplayNeighbours::instance().initTrollRoutes = [] {
        if (TrollRouteManager* routes = TrollRouteManager::instance())
            routes->Init();
    };
    return true;
}();

} // namespace
