#pragma once

// The battle pass's dialogs: buying further tiers with diamonds, the collect-all list, the
// upgrade screen with the pass's offers, the popup once the pass is bought, and the fixed pack
// cards of the event's own pack table.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/ConfigLazyEvent4Packs.h"
#include "game/events/EventReward.h"

namespace engine {
class GameObject;
class Transform;
class UILabel;
class UIScrollView;
} // namespace engine
class EventTierRewardItem;

// The name a reward list gives its i-th cell ("00item" .. "09item", then "10item"...), so that the
// grid keeps their order.
std::string BattlePassRewardCellName(size_t index);
// Fills a grid with one cell per reward: cells named "temp" go, the others are reused in order
// and new ones are made from the template.
void FillBattlePassRewardGrid(engine::Transform* grid, const std::string& cellTemplate,
                              std::vector<engine::Ref<EventTierRewardItem>>& cells,
                              const std::vector<EventReward>& rewards);

class BattlePassBuyMoreTier : public engine::Component
{
public:
    BattlePassBuyMoreTier();
    BattlePassBuyMoreTier(const BattlePassBuyMoreTier&) = default;

    static BattlePassBuyMoreTier* Instance();

    void Init() {}
    void AutoScale34();
    void Show();
    void Hide();
    void UpdateInfo();
    void UpdateReward();
    void OnMoreTier();
    void OnMinusTier();
    void OnNextReward();
    void OnPreReward();
    // Pays the diamonds and adds the tiers; too few diamonds open the not-enough dialog and
    // change nothing.
    void OnPurchaseMoreTier();

    engine::Ref<engine::GameObject> goContent;
    engine::Ref<engine::UILabel> lbTierReach, lbTierBuy, lbPrice;
    engine::Ref<engine::Transform> gridRewards;
    engine::Ref<engine::UIScrollView> scrollView;
    std::string rewardTemplate = "Prefab/UI/BattlePass/BattlePassRewardCell";
    std::vector<engine::Ref<EventTierRewardItem>> rewards;
    engine::Ref<engine::GameObject> btnBack;
    int32_t numOfTierBuy = 1;
    int32_t price = 0;
};

class BattlePassCollectAll : public engine::Component
{
public:
    BattlePassCollectAll();
    BattlePassCollectAll(const BattlePassCollectAll&) = default;

    void ShowReward(const std::vector<EventReward>& list);
    void Hide();
    void OnNextReward();
    void OnPreReward();

    engine::Ref<engine::UIScrollView> scrollView;
    engine::Ref<engine::Transform> gridRewards;
    std::string rewardTemplate = "Prefab/UI/BattlePass/BattlePassRewardCell";
    std::vector<engine::Ref<EventTierRewardItem>> rewards;
};

class BattlePassUpgrade : public engine::Component
{
public:
    BattlePassUpgrade();
    BattlePassUpgrade(const BattlePassUpgrade&) = default;

    static BattlePassUpgrade* Instance();
    static BattlePassUpgrade* Find();

    void AutoScale34();
    void Show();
    void Hide();
    void InitBattlePassPacks();

    engine::Ref<engine::Transform> Container;
    std::string PromoPackTemplate = "Prefab/UI/Offers/PromoPackCard";
    engine::Ref<engine::GameObject> btnBack;

private:
    // The battle pass it was opened over holds the map's sub-screen again once it closes.
    bool openedOverThePass_ = false;
};

class BattlePassPopupSuccess : public engine::Component
{
public:
    BattlePassPopupSuccess();
    BattlePassPopupSuccess(const BattlePassPopupSuccess&) = default;

    static BattlePassPopupSuccess* Instance();

    void Show();
    void Hide();
    void ReceiveRewards();
};

class BattlePassPackObject : public engine::Component
{
public:
    BattlePassPackObject();
    BattlePassPackObject(const BattlePassPackObject&) = default;

    void Refresh();
    void OnBuyPack();

    int32_t PackId = 0;
    engine::Ref<engine::UILabel> lbName, lbDes, Price, PriceSaleOff;
    engine::Ref<engine::GameObject> BestValue;
    int32_t ProductId = 0;
    ConfigLazyEvent4PacksRecord _record;
    bool isInit = false;
};

class BattlePassPack : public engine::Component
{
public:
    void Refresh();

    std::vector<engine::Ref<BattlePassPackObject>> packs;
};
