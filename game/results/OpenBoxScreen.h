#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/events/EventReward.h"

namespace engine {
class UIBoxCollider;
class UILabel;
class UISprite;
class UIWidget;
class TweenAlpha;
class TweenScale;
} // namespace engine

using OpenBoxReward = EventReward;

class OpenBoxScreen;

// The animation events of the box and item animations, forwarded to the screen.
class OpenBoxAnimEvent : public engine::Component
{
public:
    OpenBoxAnimEvent();
    engine::Ref<OpenBoxScreen> openboxscreen;
    void ShakeDone();
    void OpenDone();
    void ShowReward();
    void ClaimReward();
};

// The box and item animation controllers: each named trigger plays a clip of a given length,
// whose end fires the named animation event (none: the clip fires nothing).
class OpenBoxAnimator : public engine::Component
{
public:
    std::vector<std::string> triggers;
    std::vector<float> lengths;
    std::vector<std::string> events;
    // The last trigger received.
    std::string state = "Idle";

    void SetTrigger(const std::string& name);
    void OnEnabled() override;

private:
    void StartClip();
    engine::Routine Play(float length, std::string event, int32_t play);
    int32_t plays_ = 0;
    bool pending_ = false;
};

// The gacha box opening: the closed box shakes and bursts open, then its rewards come out one at a
// time, each claimed with a tap; after the last the screen shrinks away and calls its caller back.
// The callers grant and save the rewards before the show starts: the show only presents them, so
// leaving the app during it loses nothing.
class OpenBoxScreen : public engine::Component
{
public:
    OpenBoxScreen();

    // Starts the show. With no reward the done call-back runs at once.
    void StartOpenBox(std::vector<EventReward> rewards, std::function<void()> done);
    void StartOpenBox(std::vector<EventReward> rewards, const std::string& atlas, const std::string& closedSprite,
                      const std::string& openedSprite, std::function<void()> done);
    void ShakeDone();
    void OpenDone();
    void ShowReward();
    void ShowClaimBtn();
    void OnBtnClaim();
    void ContentScale(float from, float to);
    engine::Routine ShakeBox(float delay);
    engine::Routine ClaimDelay(float delay);
    engine::Routine ItemToIdleDelay(float delay);
    engine::Routine DoneOpenBoxScreenDelay(float delay);
    void ShowOpenedBox();
    // Fills the reward item from the reward now shown; null past the end.
    const EventReward* ShowItem();
    const EventReward* CurrentReward() const;
    void Claim();
    void HideReward();
    void DoneOpenBoxScreen();
    void PlayFirework();
    void FrameUpdate() override;
    // The icon of a reward kind.
    // The screen manager's box-opening screen (made on first use), else any in the scene.
    static OpenBoxScreen* Find();

    engine::Ref<engine::GameObject> goContent;
    engine::Ref<engine::UIBoxCollider> btnClaim;
    engine::Ref<engine::TweenScale> contentScale;
    engine::Ref<engine::TweenAlpha> alphaItem;
    engine::Ref<engine::UIWidget> ItemRoot;
    engine::Ref<engine::UISprite> boxClosed, boxOpened;
    engine::Ref<OpenBoxAnimator> boxClosedAnim, boxOpenedAnim, itemShowAnim;
    engine::Ref<engine::GameObject> BoxLightEffect, OpenEffect, fireworkEffectRoot;
    engine::Ref<engine::UISprite> rewardIcon, rewardSubIcon;
    engine::Ref<engine::UILabel> rewardNumber;
    std::vector<EventReward> curRewards;
    int32_t curRewardIndex = 0;
    std::function<void()> OpenDoneCallback;
    bool isPlayFirework = false;
    float deltaTimePlayFirework = 1.0f;
    float lastTimePlayFirework = 0.0f;
    int32_t fireworkIndex = 0;
    // The icon scale of the mini-event's gun pieces.
    float monkeyEventSkinScale = 0.45f;
    // The claim button takes taps (its collider is on).
    bool claimEnabled = false;
    bool isShowing = false;
};
