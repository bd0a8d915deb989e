/*
 * Routes a spawn index to the one zombie kind that accepts it, testing the runtime type with
 * dynamic_cast.
 */
#include "game/enemies/kinds/KindLinks.h"

#include "game/enemies/kinds/ZombieCrawlCeiling.h"
#include "game/enemies/kinds/ZombieDesmodus.h"

void SetZombieRoute(ZombieBase& zombie, int32_t index)
{
    if (auto* crawler = dynamic_cast<ZombieCrawlCeiling*>(&zombie))
        crawler->SetRoute(index);
    else if (auto* flyer = dynamic_cast<ZombieDesmodus*>(&zombie))
        flyer->SetRoute(index);
}
