#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/UILabel.h"
#include "game/ui/GuiController.h"

// The arrow dialog of the crossbow bullseye battle: one event ticket becomes one more arrow, or
// three tickets are bought for gold and one is used at once, or the battle ends. Its static fields
// keep the crossbow's bullets and reserve from before a crossbow battle, which the battle's end
// and the pause screen's abandon put back.
class BuyArrowUI : public engine::Component
{
public:
    BuyArrowUI();
    static inline int32_t PRICE = 300;
    static inline int32_t AMOUNT = 3;
    static inline bool isShowing = false;
    static inline int32_t tempCurBullet = -1;
    static inline int32_t tempUserBullet = -1;

    void Show();
    void Hide();
    void BtnClick_OK();
    void BtnClick_Cancel();

    engine::Ref<engine::GameObject> go_convertTicket;
    engine::Ref<engine::GameObject> go_buyTicket;
    engine::Ref<engine::UILabel> lbl_title, lbl_content, lbl_ticketInfo, lbl_price, lbl_amount;
    int32_t ticket = 0;
};

class BuyArrowUIController : public GuiController
{
public:
    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override;

    engine::Ref<BuyArrowUI> buyArrowUI;
};

// The hit point passed with the message "OnBulletHit".
struct BulletHitEvent
{
    engine::Vector3 posHit;
};

// The social service's screenshot moments: only a moment scoring above the best so far is taken.
class CaptureTrigger
{
public:
    enum class BoostType : int32_t
    {
        Grenade = 0,
        Barel = 1,
        Freeze = 2,
        Aid = 3,
    };
    static constexpr int32_t lastZombie = 1;
    static constexpr int32_t mulKill = 10, oneShot34HeadShot = 10, barel34Zombie = 10, freeze34Zombie = 10;
    static constexpr int32_t oneShot57HeadShot = 20, barel57Zombie = 20, freeze57Zombie = 20, useGrenade = 20,
                             useAid = 20, megaKill = 20;
    static constexpr int32_t barel8Zombie = 30, freeze8Zombie = 30, oneShot8HeadShot = 30;
    static constexpr int32_t killBoss = 40;

    void Init() { captureScore = 0; }
    bool CheckCapture(int32_t score, const std::string& name);

    int32_t captureScore = 0;
    std::string captureName;
};

// The screenshot screen; nothing in the game opens it.
class CaptureUI : public engine::Component
{
public:
    engine::Ref<engine::UILabel> title, caption;
    engine::Ref<engine::GameObject> screenshot_bg, screenshot, screenshot_HiQuality, loadingObj;
    bool isCaptureByTrigger = true;
};

class CaptureUIController : public GuiController
{
public:
    // Builds the capture screen from its template, as every battle screen does.
    engine::GameObject* Init() override;
};
