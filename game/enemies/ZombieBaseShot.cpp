#include "game/enemies/FastColliderLink.h"
#include "game/enemies/ZombieBase.h"

void ZombieBase::RefreshFastColliders()
{
    fastColliders = FastColliderLink::Under(gameObject());
}

bool ZombieBase::IsBulletHit(engine::Vector3 /*fromPoint*/, engine::Vector3 /*toPoint*/, float /*radius*/,
                             std::vector<BulletHit>& /*bulletHits*/, int32_t penetrateLimit, bool /*isArmorPiercing*/,
                             int32_t& penetrateCount)
{
    if (penetrateCount >= penetrateLimit)
        return false;
    return false;
}

bool ZombieBase::CheckHeadShot(engine::Vector3 /*fromPoint*/, engine::Vector3 /*toPoint*/, float /*radius*/,
                               std::vector<BulletHit>& /*bulletHits*/, bool /*isArmorPiercing*/,
                               int32_t& /*localPenetrate*/)
{
    isHeadshot = false;
    return false;
}

bool ZombieBase::CheckBodyShot(engine::Vector3 /*fromPoint*/, engine::Vector3 /*toPoint*/, float /*radius*/,
                               std::vector<BulletHit>& /*bulletHits*/, bool /*isArmorPiercing*/,
                               int32_t& /*localPenetrate*/, ZombiePart /*part*/)
{
    return false;
}
