#pragma once

// The boss challenge's screen: the boss battle the player fights next, the boss score with its
// bar over the reward ladder, one cell per ladder row (a reached row is claimed by tapping it),
// and the start of a boss battle through the equip screen.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/ConfigLazyEventBossChallengeReward.h"

namespace engine {
class GameObject;
class TweenScale;
class UILabel;
class UIProgressBar;
class UISprite;
} // namespace engine

class FrankensteinRewardItem : public engine::Component
{
public:
    static constexpr float kGrey = 0.5882353f;

    FrankensteinRewardItem();

    void SetData(const ConfigLazyEventBossChallengeRewardRecord& row);
    void UpdateStatus();
    // The cell's tap: claims the row once when the score reaches it (recorded, granted and
    // saved); a glove cell then opens the glove's info whatever happened.
    void ClaimReward();
    void EnableItem();
    void DisableItem();
    void ClaimRewardDone();

    engine::Ref<engine::UILabel> lbScore;
    engine::Ref<engine::GameObject> goCheck;
    engine::Ref<engine::UISprite> itemBG, itemBG1, itemBG2, itemIcon;
    engine::Ref<engine::UILabel> lbNumber;
    engine::Ref<engine::TweenScale> tweenscale;
    ConfigLazyEventBossChallengeRewardRecord record;

private:
    bool IsGlove() const;
    void Pulse(bool on);
    void PlaceGlove();
};

class FrankensteinEvent : public engine::Component
{
public:
    // The ladder's cells share this width.
    static constexpr float kLadderWidth = 955.0f;

    FrankensteinEvent();

    // The world map's boss-challenge screen (GuiManager.frankensteinEvent).
    static FrankensteinEvent* Get();

    void ShowEvent();
    void UpdateBattleInfo();
    void InitRewardList();
    void UpdateRewardList();
    void UpdateFrankRewards();
    void UpdateScoreProgress();
    void OnStartClick();
    void Hide();
    void OnBtnCheat();
    void OnNextBattleClick();
    void OnPreBattleClick();
    void OnRandomBattleClick();

    // The bar's value for a score on a ladder of rows in rising score order; a negative value
    // when the bar shows nothing (no score yet).
    static float ScoreBarValue(int32_t score, const std::vector<ConfigLazyEventBossChallengeRewardRecord>& ladder);

    engine::Ref<engine::GameObject> goContent;
    engine::Ref<engine::UILabel> lbEventName, lbEventDes;
    engine::Ref<engine::UISprite> spBanner;
    std::string RewardTemplate;
    engine::Ref<engine::GameObject> RewardList;
    engine::Ref<engine::UIProgressBar> scoreProgress;
    engine::Ref<engine::UILabel> lbScore;
    engine::Ref<engine::UISprite> frankIcon;
    engine::Ref<engine::UILabel> lbPoint;
    engine::Ref<engine::GameObject> btnCheat, btnCheatNextBattle, btnCheatPreBattle, btnCheatRandomBattle;
    engine::Ref<engine::UILabel> lbBattleId;
    bool firstTime = true;
    bool isSetupCompleted = false;

    std::vector<engine::Ref<FrankensteinRewardItem>> cells;

private:
    // The screen set the map's sub-screen as it opened (from the bare map) and puts it back as it
    // closes.
    bool holdsSubScreen_ = false;
};
