#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

struct GiftRewardRecord;

// A fading item of the battle overlay: a dropped gift shows at the crosshair, fades for a second
// and is handed to the gift manager, which adds it to the battle's rewards; skulls, cash,
// critical and multi-kill marks fade the same way and go back to the hit pool.
class AutoDestroy : public engine::Component
{
public:
    enum class eType : int32_t
    {
        PlayerBehit = 0,
        Skull = 1,
        Gift = 2,
        GameMoney = 3,
        Fatal = 4,
        Multi = 5,
    };

    void OnFirstFrame() override;
    void FrameUpdate() override;
    void Enable(const engine::Vector3& world);
    void DespawnThis();
    using GiftReward = std::shared_ptr<const ::GiftRewardRecord>;
    const GiftReward& GiftRewardRecord() const { return giftRewardRecord; }
    void GiftRewardRecord(GiftReward value) { giftRewardRecord = std::move(value); }

    engine::Ref<engine::UISprite> sprite;
    engine::Color spriteColor = engine::Color::white();
    engine::Ref<engine::UILabel> label;
    engine::Color labelColor = engine::Color::white();
    engine::Vector3 localScaleLabel{1.0f, 1.0f, 1.0f};
    eType etype = eType::PlayerBehit;
    engine::Vector3 posWorld;
    bool enable = false;
    float t = 1.0f;
    engine::Color temp = engine::Color::white();
    engine::Vector3 vec;
    GiftReward giftRewardRecord;

private:
    bool FadeSprite(float dt, float rise);
    bool FadeLabel(float dt, const engine::Vector3& move, bool scale);
};

// A flying lucky-gift target: it flies along its scene route, and shooting it down hands its gift
// kind to the gift route manager; one that reaches the end of its route is simply removed.
class LuckyGiftController : public engine::Component
{
public:
    enum class eState : int32_t
    {
        None = 0,
        Idle = 1,
        MoveUp = 2,
        AutoDestroy = 3,
        Stop = 4,
        Destroy = 5,
    };
    enum class eLuckyGift : int32_t
    {
        Gift = 0,
        SlowDownGift = 1,
        PlusTime = 2,
    };

    void OnCreated() override;
    void FrameUpdate() override;
    void Init(int32_t routeIndex, float routeSpeed, engine::GameObject* routeObject);
    void BeHit(const engine::Vector3& hitPoint, int32_t gunKind);
    void Stop() { currentState = eState::Stop; }
    void Move() { currentState = eState::Idle; }
    void DirectionEff(engine::Transform* target, const engine::Vector3& position, const engine::Vector3& size,
                      const std::string& direction);
    static engine::Vector3 GetTran(const std::string& from, const std::string& to);
    bool CompareFloat(float a, float b) const;

    engine::Ref<engine::GameObject> route;
    float routeFactor = 0.0f;
    float speed = 1.0f;
    eState currentState = eState::None;
    int32_t heath = 1;
    int32_t currentHeath = 0;
    eLuckyGift luckyGift = eLuckyGift::Gift;
    std::string strDestroyEffect;
    engine::Ref<engine::Collider> boxCollider;
    int32_t index = 0;
    int32_t k = 1000;
};
