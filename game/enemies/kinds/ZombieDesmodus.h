#pragma once

#include "engine/core/Ref.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/kinds/CrawlLikeStateManager.h"

class KRoute;

// The Desmodus: a flyer that first flies one of the scene's fly routes, then hovers at the player,
// attacking while close, following at half speed when the player is farther than 3 and backing
// away when nearer than 2.5.
class ZombieDesmodus : public ZombieBase
{
public:
    enum class MOVE_SUBSTATE : int32_t
    {
        IDLE = 0,
        FOLLOW = 1,
        AVOID = 2,
    };

    engine::Ref<KRoute> route;
    float routeFactor = 0.0f;
    bool targetReached = false;
    float idleDelayCounter = 0.0f;
    MOVE_SUBSTATE moveSubstate = MOVE_SUBSTATE::IDLE;

    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Desmodus; }
    void UpdateInit() override;
    bool StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate) override;
    void CacheStateManager() override;
    void BeHitDelay(engine::Vector3 pointHit, engine::Vector3& dir, ShowHPType showHpType,
                    std::vector<ZombiePart>& beHitPart) override;
    void CallOnMissPartChange() override;

    void SetRoute(int32_t index);
    void OnPlayerReached();
    void FllowPlayer(engine::Vector3 oldPos, engine::Vector3 newPos);
    void ReCalculateSegments(engine::Vector3 /*oldPos*/, engine::Vector3 /*newPos*/) {}
    void FrameUpdate() override;
    void OnContactStay(engine::Collider& other) override;
    void OnCollideStay(engine::Collider& other);

private:
    void EnableColliders(bool enabled);
    void Hover(float deltaTime);
    void FacePlayer(const engine::Vector3& player, bool away);
};
