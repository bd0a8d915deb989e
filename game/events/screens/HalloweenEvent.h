#pragma once

// The box event's screen: the player spends event tokens on the silver or the golden crate; each
// opening rolls its rewards, grants them and saves at once, and then only shows them, one by one,
// as the crate bursts open. A crate with a big-win cycle counts its openings towards its big-win
// opening.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/events/screens/EventScreenParts.h"
#include "game/events/LazyEventController.h"

namespace engine {
class GameObject;
class TweenAlpha;
class TweenScale;
class UIBoxCollider;
class UILabel;
class UIProgressBar;
class UISprite;
class UIWidget;
} // namespace engine

class OpenBoxAnimator;

class HalloweenEvent : public engine::Component
{
public:
    enum class State : int32_t
    {
        ExChange = 0, // choosing a crate
        Reiceve = 1,  // the reveal runs
    };

    static constexpr const char* SILVER_BOX_CLOSED_SPRITE_NAME = "halloween_silver_trunk";
    static constexpr const char* SILVER_BOX_OPENED_SPRITE_NAME = "halloween_silver_trunk_opened";
    static constexpr const char* GOLDEN_BOX_CLOSED_SPRITE_NAME = "halloween_gold_trunk";
    static constexpr const char* GOLDEN_BOX_OPENED_SPRITE_NAME = "halloween_gold_trunk_opened";
    static constexpr int32_t FARM_SKIN_REWARD_INDEX = 7;
    static constexpr int32_t PAY_SKIN_REWARD_INDEX = 8;
    // The openings of a crate's big-win loop; replaced by the crate rows on every show.
    static inline int32_t MAX_TIME_OPEN_SILVER_BOX = 10;
    static inline int32_t MAX_TIME_OPEN_GOLDEN_BOX = 10;

    HalloweenEvent();

    // The screen manager's box event screen, built on first use.
    static HalloweenEvent* Get();

    void Init();
    void AutoScale34();
    void ShowEvent();
    void UpdatePumpkin();
    void UpdateInfo();
    void ShowInfo();
    void HideInfo();
    void GotoHalloweenQuest();
    void Hide();
    void BuySilverBox();
    void BuyGoldenBox();
    void OnBtnClaim();
    bool IsPlayEffect() const;
    static bool CanRandomRewardAppear(int32_t rewardId);
    void OnContentEnable();
    // The crate animation's events (through HalloweenBox).
    void ShakeDone();
    void OpenDone();
    void ShowReward();
    void ShowClaimBtn();

    void FrameUpdate() override;
    void OnDestroyed() override;

    // The display position of a reward id: the id itself, 7 for the earnable skin, 8 for the paid
    // one; -1 for an id the reveal has no object for.
    static int32_t DisplayIndex(int32_t rewardId);
    // A crate's bar and its label for `count` openings in a loop of `loop`: (c mod m) / m and
    // "c mod m/m"; a crate without a loop (0 or no row) shows no bar and the plain count.
    static float BarValue(int32_t count, int32_t loop);
    static std::string BarText(int32_t count, int32_t loop, bool justOpened);

    // Screen objects.
    engine::Ref<engine::GameObject> goContent, goInfo, goGetReward;
    engine::Ref<engine::UILabel> lbEventItem, lbEventTime, lbEventName, lbEventNameInfo;
    engine::Ref<engine::GameObject> goEventItemAlign;
    engine::Ref<engine::UILabel> lbSilverPrice, lbGoldenPrice, lbSilverBoxName, lbGoldenBoxName;
    engine::Ref<engine::UISprite> silverBoxTokenIcon, goldenBoxTokenIcon;
    engine::Ref<engine::UILabel> lbInfo, lbSilverDes;
    engine::Ref<engine::UIProgressBar> progressSilver;
    engine::Ref<engine::UILabel> lbprogressSilver, lbGoldenDes;
    engine::Ref<engine::UIProgressBar> progressGolden;
    engine::Ref<engine::UILabel> lbprogressGolden;
    engine::Ref<engine::UISprite> silverBoxPanel, goldenBoxPanel;
    engine::Ref<engine::UISprite> boxClosed, boxOpened;
    engine::Ref<OpenBoxAnimator> boxClosedAnim, boxOpenedAnim, itemShowAnim;
    engine::Ref<engine::UIWidget> ItemRoot;
    std::vector<engine::Ref<engine::GameObject>> rewardItems;
    engine::Ref<engine::GameObject> BoxLightEffect, OpenEffect, fireworkEffectRoot;
    engine::Ref<engine::TweenAlpha> alphaItem;
    engine::Ref<engine::TweenScale> scaleClaimReward;
    engine::Ref<engine::UIBoxCollider> btnClaim;
    engine::Ref<engine::GameObject> halloweenContent, btnExitHalloween;

    // State.
    State state = State::ExChange;
    std::vector<LazyEventReward> curRewards;
    int32_t curRewardIndex = 0;
    int32_t fireworkIndex = 0;
    bool isPlayFirework = false;
    float lastTimePlayFirework = 0.0f;
    float deltaTimePlayFirework = 1.0f;
    bool isOpeningSilverBox = false;
    bool isOpeningGoldenBox = false;
    float curProgress = 0.0f;
    bool willResetSilverBox = false;
    bool willResetGoldenBox = false;
    bool firstTime = true;
    bool willShowOpenBox = false;
    // The claim button takes a tap (a second tap before the next reward comes does nothing).
    bool claimEnabled = false;

private:
    void BuyBox(LazyEventCrate crate);
    // Grants one opening's rewards at once and saves: the reveal that follows only shows them.
    void GiveHalloweenGift();
    void UpdateOpenBoxProgress();
    void UpdateResetBox();
    void ShowHalloweenBoxReward();
    void ShowItem(int32_t position);
    void Claim();
    void DoneHalloweenBoxReward();
    void PlayFirework();
    void ShowBar(engine::UIProgressBar* bar, float value);
    engine::Routine ShakeLater(float delay);
    engine::Routine ShowOpenedNextFrame();
    engine::Routine ClaimLater(float delay);
    engine::Routine ItemIdleLater(float delay);
    engine::Routine DoneLater(float delay);
    engine::Routine RecentreNextFrame();

    engine::Subscription tokensChanged_;
    event_screens::EventTimeShown timeShown_;
};

// Sits on the crate's animated objects and hands their animation events to the screen.
class HalloweenBox : public engine::Component
{
public:
    HalloweenBox();
    engine::Ref<HalloweenEvent> halloweenEvent;
    void ShakeDone();
    void OpenDone();
    void ShowReward();
    void ClaimReward();
};
