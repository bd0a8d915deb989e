#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class UILabel;
} // namespace engine

struct ConfigEventGunTrialItemRequiredRecord;
struct ConfigEventGunTrialRewardsRecord;

// The reward kinds of the crossbow milestone rows; gun skins (200) and gloves (300) come as
// compound ids from 10000: kind = id / 10000 x 100, item = (id mod 10000) / 100, value = id mod 100.
enum class CustomRewardEnum : int32_t
{
    CASH = 0,
    GOLD = 1,
    BOOST_50DAMAGE = 2,
    BOOST_30FIRERATE = 3,
    BOOST_X2CRITICAL = 4,
    ITEM_GRENADE = 5,
    ITEM_AIDKIT = 6,
    NORELOAD = 10,
    INFINITYBULLET = 11,
    DOUBLECASH = 12,
    UNBREAKABLE = 13,
    GUN_SKIN = 200,
    GLOVES = 300,
    PIECE_SKIN_CROSSBOW = 400,
};

// The member name of a kind; the decimal number for an id that is no member.
std::string CustomRewardName(int32_t kind);

// A plain reward record of the crossbow rows.
struct EventGunTrialReward
{
    CustomRewardEnum rewardId = CustomRewardEnum::CASH;
    int32_t amount = 0;
    std::string icon;
    std::string ToString() const { return "R:" + CustomRewardName(static_cast<int32_t>(rewardId)) + ";V:" + std::to_string(amount); }
};

// One milestone row of a form-1 or form-2 crossbow week: the tokens its rank needs, its rewards
// (form 1 every row of the rank, form 2 one drawn by the rows' percents) and its claim button.
class EventGunTrialItem : public engine::Component
{
public:
    static constexpr int32_t REWARD_GOLD = 0, REWARD_CASH = 1, REWARD_GRENADE = 2, REWARD_AID = 3,
                             REWARD_DAMAGE = 4, REWARD_FIRERATE = 5, REWARD_CRITICAL = 6, REWARD_UNBREAKABLE = 7,
                             REWARD_NORELOAD = 8, REWARD_INFINITYBULLET = 9, REWARD_DOUBLECASH = 10,
                             REWARD_PIECE_SKIN = 11, REWARD_GUN_SKIN = 12, REWARD_GLOVES = 13;

    EventGunTrialItem();
    EventGunTrialItem(const EventGunTrialItem&) = default;

    void SetData(int32_t rowNumber, const ConfigEventGunTrialItemRequiredRecord& rank, int32_t form);
    void UpdateBtnClaim();
    void UpdateReward(int32_t form);
    void UpdateRewardData();
    // Lays the shown reward slots out side by side.
    void LayOutSlots();
    bool IsRewardAvailable() const;
    void ClaimReward(bool manual);
    // Claims a reached, unclaimed row silently; whether it did.
    bool OnAutoClaim();
    void OnClaimClick();
    // The icon slot of a kind, kept as the slot placed last.
    int32_t GetRewardIndex(int32_t kind);
    static std::string GetRewardNumber(int32_t kind, int32_t number);
    // The form-2 draw over the rank's rows for r in 0..99: the index drawn.
    static int32_t DrawIndex(const std::vector<const ConfigEventGunTrialRewardsRecord*>& rows, int32_t r);

    const ConfigEventGunTrialItemRequiredRecord* RankRecord = nullptr;
    std::vector<const ConfigEventGunTrialRewardsRecord*> RankReward;
    int32_t curRewardIndex = -1;
    int32_t curRewardID = -1;
    // The slots the rank's rewards show in (form 1 every row's, form 2 the drawn row's).
    std::vector<int32_t> shownSlots;
    int32_t elemRankRand = 0;
    bool isClaimed = false;

    engine::Ref<engine::UILabel> lbTokenRequest;
    std::vector<engine::Ref<engine::GameObject>> rewards;
    engine::Ref<engine::GameObject> btnClaim, btnClaim_Dis, claimed, waitingGunSkinObj, lbGunSkinError,
        waitingGlovesObj, lbGlovesError;

private:
    void PlaceRow(const ConfigEventGunTrialRewardsRecord& row);
    void UpdateRewardSkin(engine::GameObject& slot, int32_t gunId, int32_t skinIndex);
    void UpdateRewardGlove(engine::GameObject& slot, int32_t gloveId);
    int32_t form_ = 1;
};
