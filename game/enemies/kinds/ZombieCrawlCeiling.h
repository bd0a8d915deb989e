#pragma once

#include "engine/core/Ref.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/kinds/CrawlLikeStateManager.h"

class KRoute;

// The ceiling crawler: it slides along one of the scene's crawl routes toward the player and
// attacks from the route's end until it dies. It has no navigation.
class ZombieCrawlCeiling : public ZombieBase
{
public:
    engine::Ref<KRoute> route;
    float routeFactor = 0.0f;
    bool targetReached = false;

    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::CrawlCeiling; }
    void UpdateInit() override;
    bool StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate) override;
    void CacheStateManager() override;
    void CallOnMissPartChange() override;

    void SetRoute(int32_t index);
    void OnPlayerReached();
    void FrameUpdate() override;
};
