#pragma once

// The battle's gift layer: drops of killed zombies are placed in the scene, revealed one by one
// (a burst at the drop point and a label flying off the crosshair), collected, shown as a floating
// "+ amount" text and booked as battle reward rows, which the results screen grants when the
// battle ends. The layer itself grants nothing to the profile. It also shows the floating score
// texts of the boss-event mission and the crossbow trials.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "game/events/items/EventItemController.h"
#include "game/data/ConfigGiftReward.h"
#include "game/ui/GuiController.h"

namespace engine {
class SpawnPool;
}
class LuckyGiftController;
struct ConfigGiftRouteRecord;

// A drop the pickup label carries.
struct GiftRewardRecord : ConfigGiftRewardRecord
{
    GiftRewardRecord() = default;
    explicit GiftRewardRecord(const ConfigGiftRewardRecord& drop) : ConfigGiftRewardRecord(drop) {}
};


class Gift : public engine::Component
{
public:
    // The layer's templates: the plain gift (never spawned), the pickup label, the floating text.
    enum class eGift : int32_t
    {
        Gift = 0,
        GiftText = 1,
        GiftText3D = 2,
    };

    void OnCreated() override;
    void OnFirstFrame() override;
    void FrameUpdate() override;
    void Init() {}
    void ShowMe() {}

    // Queues a drop at a position: on the floor below it (at y 0 when forced on the ground),
    // exactly there in AR missions.
    void CreateGift(const ConfigGiftRewardRecord& drop, const engine::Vector3& position, bool forceonground);
    // A gift the battle record assigns to a wave: nothing to place.
    void CreateGift(eGift kind) { (void)kind; }
    void CreateGiftReward(const ConfigGiftRewardRecord& drop, const engine::Vector3& position);
    // Reveals the newest pending drop: its burst and the pickup label.
    void CreateGiftText();
    // The pickup label ended its flight: the drop is booked 2 s later.
    void GetRewardFormGift(engine::GameObject* label, const engine::Vector3& position);
    // A drop collected at once (the crossbow bullseye targets).
    void GetRewardFormGift(const ConfigGiftRewardRecord& drop, const engine::Vector3& position);
    // The floating text and the reward row of a collected drop; nothing for a missing one.
    void GetGift(const ConfigGiftRewardRecord* drop, const engine::Vector3& position);
    void ShowTextFrankensteinScore(const engine::Vector3& position, int32_t score);
    void ShowTextCrossbowScore(const engine::Vector3& position, int32_t score);
    void LoadFrankensteinSprite();
    void CustomEventEffect(engine::GameObject* effect);
    engine::GameObject* SpawnItem(eGift kind, const engine::Vector3& position, const engine::Quaternion& rotation);
    void Despawn(engine::GameObject* item);

    engine::Ref<engine::SpawnPool> giftPool;
    std::vector<engine::Ref<engine::GameObject>> giftPrefabs;
    std::vector<std::string> strEffects;
    std::vector<std::string> strEffects_AR;
    std::map<int32_t, std::string> dicEffects;
    std::map<int32_t, std::string> dicEffects_AR;
    std::vector<ConfigGiftRewardRecord> listGiftReward;
    std::vector<engine::Vector3> listPosGiftReward;
    engine::Vector3 posEffect;
    float timeStack = 0.0f;
    // The token picture as texture, 2D texture and sprite, loaded once.
    std::string tokentex, tokentex2d, token2dsprite;
    std::string frankenstein2dsprite;

private:
    engine::Routine CollectLater(std::shared_ptr<const ::GiftRewardRecord> drop, engine::Vector3 position);
    void ShowText(const engine::Vector3& position, const std::string& text, const engine::Color& colour, int32_t icon);
};

// The gift layer's screen, one of the battle screens.
class GiftController : public GuiController
{
public:
    engine::Ref<Gift> gift;

    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override { GuiController::Show(params); }
    void Hide(const GuiParams& params) override { GuiController::Hide(params); }
    void OnDestroyed() override;
    // The running battle's gift layer: the screen manager's, else one built beside it.
    static Gift* Layer();
};

// Lucky-gift targets that fly along the scene's routes and give an instant reward when shot. As
// the game ships, no route table is loaded and no target ever spawns.
class GiftRouteManager : public engine::Component
{
public:
    enum class eState : int32_t
    {
        Nomal = 0,
        Stop = 1,
        Start = 2,
    };
    struct RouteInfo
    {
        float configSpeed = 0.0f;
        float configAlphaSpeed = 0.0f;
        float speed = 0.0f;
        float configTimeSpawn = 0.0f;
        float configAlphaTimeSpawn = 0.0f;
        float timeSpawn = 0.0f;
        float currentTimeSpawn = 0.0f;
        bool canSpawn = false;

        void Init(float speed, float alphaSpeed, float timeSpawn, float alphaTimeSpawn);
        void UpdateTime(float dt);
        void UpdateSpawn();
    };

    void OnCreated() override;
    void FrameUpdate() override;
    void Init();
    void CreateGift(int32_t routeIndex, float speed, int32_t kind, const engine::Vector3& position);
    engine::GameObject* SpawnItem(int32_t kind, const engine::Vector3& position, const engine::Quaternion& rotation);
    engine::GameObject* GetRoute(int32_t index) const;
    void DestroyEnvironment(int32_t routeIndex, engine::GameObject* target, int32_t kind);
    void Despawn(engine::GameObject* target);
    void Stop();
    void StopAll();
    void StartAll();

    std::vector<engine::Ref<engine::GameObject>> routes;
    engine::Ref<engine::SpawnPool> targetPool;
    std::vector<engine::Ref<engine::GameObject>> luckyGiftPrefabs;
    std::map<int32_t, const ConfigGiftRouteRecord*> routeRecord;
    std::map<int32_t, RouteInfo> routeInfo;
    eState currentState = eState::Nomal;
    std::vector<std::string> strEffects;
    std::map<int32_t, std::string> dicEffects;
    float timeStop = 3.0f;
    float currentTimeStop = 0.0f;
};
