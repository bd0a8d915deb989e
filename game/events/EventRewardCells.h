#pragma once

// The cells event screens show rewards in: one reward with its icon and amount (the battle
// pass's big rewards, clickable, and the tier lists), and one rank milestone of the rank event
// with its reward slots and claim button.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/ConfigLazyEvent2ItemRequired.h"
#include "game/data/ConfigLazyEvent2Reward.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
} // namespace engine

// The event screen a reward cell sits in answers the cell's clicks: the battle-pass screen shows
// its box, skin and glove details, the rank event screen its skin and glove panels, sends a player
// short of tokens to the token packs, reveals the top three ranks and scrolls on to the next
// claimable rank after a claim. A screen derives from this beside its component base and overrides
// what it shows; what it leaves is logged, and the way to the token packs opens the bank's pack tab.
class EventRewardScreen
{
public:
    virtual ~EventRewardScreen() = default;
    // 0 the normal box, 1 the VIP box.
    virtual void ShowBoxInfo(int32_t box);
    virtual void ShowSkinInfo(int32_t gunId, int32_t skinIndex);
    virtual void ShowGloveInfo(int32_t gloveId);
    virtual void GotoStoreForToken();
    virtual void ShowTop3Rank();
    virtual void CheckRollToReward();

    // The screen the cell's object sits under (itself or a parent, active or not); a cell outside
    // every event screen is answered by the defaults.
    static EventRewardScreen& Of(const engine::Component& cell);
};

// The skin a skin slot shows, and the glove a glove slot shows: the slot icon's button sends
// "OnClick" here, and the rank row above shows that skin's or glove's details.
class EventSkinInfo : public engine::Component
{
public:
    EventSkinInfo();
    void OnClick();

    int32_t GunID = 0;
    int32_t SkinIndex = 0;
};

class EventGloveInfo : public engine::Component
{
public:
    EventGloveInfo();
    void OnClick();

    int32_t handId = 0;
};

// One reward: its icon, scaled by kind, and its amount; a gun skin or glove whose picture is
// still downloading shows the waiting mark and is looked at again every half second.
class EventTierRewardItem : public engine::Component
{
public:
    void SetReward(int32_t id, int32_t amount);
    void UpdateReward();
    void UpdateRewardSkin(int32_t gunId, int32_t skinIndex, bool download);
    void UpdateRewardGlove(int32_t gloveId, bool download);
    void UpdateRewardGunPiece(int32_t gunId, int32_t amount);
    void PhysicsUpdate() override;

    engine::Ref<engine::GameObject> goWaiting, goDownloadFailed;
    engine::Ref<engine::UISprite> rewardIcon;
    engine::Ref<engine::UILabel> rewardNum;
    bool displayName = false;
    int32_t rewardid = 0;
    int32_t num = 0;
    bool needUpdateSprite = false;
    float timechecksprite = 0.0f;

protected:
    // The icon scales of a skin and a glove (the big cells draw them smaller).
    virtual float SkinScale() const { return 0.25f; }
    virtual float GloveScale() const { return 0.3f; }
    // The icon shown for details (the big cells' button).
    virtual void ShowButton(const std::string& sprite) { (void)sprite; }
    virtual void HideButton() {}
};

// The battle pass's big reward: the same display, with a button over the icon for details.
class EventRewardItem : public EventTierRewardItem
{
public:
    // The icon button sends "OnItemClick".
    EventRewardItem();
    void OnItemClick();

    engine::Ref<engine::UIButton> btnItem;

protected:
    float SkinScale() const override { return 0.2f; }
    float GloveScale() const override { return 0.325f; }
    void ShowButton(const std::string& sprite) override;
    void HideButton() override;
};

// One rank milestone of the rank event: its name, the tokens it needs, its reward slots laid out
// left to right and its claim button. A rank pays once.
class EventRankItem : public engine::Component
{
public:
    enum Slot : int32_t
    {
        REWARD_GOLD = 0,
        REWARD_CASH = 1,
        REWARD_GRENADE = 2,
        REWARD_AID = 3,
        REWARD_DAMAGE = 4,
        REWARD_FIRERATE = 5,
        REWARD_CRITICAL = 6,
        REWARD_UNBREAKABLE = 7,
        REWARD_P90_PATRICK = 8,
        REWARD_AS50_PATRICK = 9,
        REWARD_NORELOAD = 10,
        REWARD_INFINITYBULLET = 11,
        REWARD_DOUBLECASH = 12,
        REWARD_GLOVE = 13,
        REWARD_GUNPEICE = 14,
        REWARD_BATTLE_PASS_NORMAL_BOX = 15,
        REWARD_BATTLE_PASS_VIP_BOX = 16,
        SLOT_COUNT = 17,
    };
    static constexpr int32_t SIZE_GOLD = 84, SIZE_CASH = 100, SIZE_GRENADE = 50, SIZE_AID = 70, SIZE_DAMAGE = 60,
                             SIZE_FIRERATE = 72, SIZE_CRITICAL = 50, SIZE_UNBREAKABLE = 140, SIZE_P90_PATRICK = 180,
                             SIZE_AS50_PATRICK = 200, SIZE_GLOVE = 120, SIZE_GUNPEICE = 200;
    // The slot and width of a reward (a compound id by its kind).
    static int32_t GetRewardIndex(int32_t rewardId);
    static int32_t GetRewardSize(int32_t rewardId);

    // The claim button sends "OnClaimClick".
    EventRankItem();
    void SetData(const ConfigLazyEvent2ItemRequiredRecord& record);
    void UpdateBtnClaim();
    void UpdateReward();
    // Claims the rank when the tokens reach it: records it, grants its rewards and saves; a rank
    // claimed before, or a top rank that is not open, pays nothing. Short of tokens: the token
    // store.
    void OnClaimClick();
    // The slot icons' detail clicks (the rank screen fills its skin and glove panels).
    void OnSkinClick(int32_t gunId, int32_t skinIndex);
    void OnGloveClick(int32_t gloveId);
    void ActiveGlovesWaiting(bool active);
    void ActiveGlovesDownloadWarning(bool active);

    engine::Ref<engine::UILabel> lbRankName, lbItemRequired;
    // One slot object per Slot constant, in their order (from the template).
    std::vector<engine::Ref<engine::GameObject>> rewards;
    engine::Ref<engine::UIButton> btnClaim;
    engine::Ref<engine::GameObject> claimed, goGlovesWaiting;
    engine::Ref<engine::GameObject> lbGlovesDownloadWarning;
    ConfigLazyEvent2ItemRequiredRecord RankRecord;
    std::vector<ConfigLazyEvent2RewardsRecord> RankReward;

private:
    void ShowSkinSlot(engine::GameObject& slot, int32_t gunId, int32_t skinIndex, float scale);
    void ShowGloveSlot(engine::GameObject& slot, int32_t gloveId);
};
