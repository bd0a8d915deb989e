#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/data/ConfigRecommendPackItem.h"
#include "game/ui/GuiController.h"

namespace engine {
class TweenScale;
}
class ConfigRecommendPack;
class ConfigRecommendPackItem;

// The not-enough dialog: offer cards that would cover a shortfall of gold, cash, diamonds, event
// tokens or tickets, with buttons to the bank, the offer wall or back. A cash shortfall met while
// upgrading a gun shows the special cash offer for the player's strongest gun, with a countdown.
class DialogNotEnough : public engine::Component
{
public:
    enum class eTypeMoney : int32_t
    {
        None = 0,
        PayMoney = 1,
        GameMoney = 2,
        FreeGold = 3,
        Pumpkin = 4,
        Equipment = 5,
        Ticket = 6,
        BullseyeTicket = 7,
        Ticket_CrossBow_F1 = 8,
        Ticket_CrossBow_F2 = 9,
        Diamond = 10,
    };
    enum class ePopupNotEnoughResourceOpenFrom : int32_t
    {
        Default = -1,
        UpgradeWeapon = 0,
    };
    // Offer families the cards are filled with (RecommendPackMng.TYPE).
    static constexpr int32_t kFamilyOther = 0;
    static constexpr int32_t kFamilyEventToken = 4;
    static constexpr int32_t kFamilyMonkeyEventToken = 21;
    // Cards sit 330 units apart, centred.
    static constexpr float kCardSpacing = 330.0f;

    // A card on screen: a copy of its pack (the shown name may differ from the table's), the
    // family and life time it was filled with, and its object.
    struct ShownCard
    {
        RecommendPackRecord pack;
        std::vector<const RecommendPackItemRecord*> items;
        int32_t family = 0;
        int64_t lifeTime = 0;
        engine::Vector3 position;
        engine::Ref<engine::GameObject> card;
    };

    DialogNotEnough();
    DialogNotEnough(const DialogNotEnough&) = default;

    eTypeMoney currentTypeMoney = eTypeMoney::None;
    engine::Ref<engine::GameObject> baseDialog, baseDialog_Big, payMoney, diamondMoney, gameMoney, pumpkin, ticket,
        freeGold;
    // The "SuggestItems" child of each group, found at creation.
    engine::Ref<engine::Transform> payMoneyItems, diamondMoneyItems, gameMoneyItems, pumpkinItems, ticketitem;
    int32_t currentMoney = 0;
    std::vector<const RecommendPackRecord*> allPayMonyConfigs, allGameMonyConfigs, allDiamondConfigs;
    engine::Ref<engine::TweenScale> tweenScale;
    // The offer card's template (resource path).
    std::string PromoPackTemplate = "Prefab/UI/Offers/PromoPackCard";
    bool IsSpecialCashOpenning = false;
    ePopupNotEnoughResourceOpenFrom openPopupFrom = ePopupNotEnoughResourceOpenFrom::Default;

    // The cards of the last layout.
    std::vector<ShownCard> shownCards;

    void Init();
    // [0] the kind, [1] the price asked (int), for cash optionally [2] the origin.
    void ShowMe(const GuiParams& params);
    void HideMe();
    void FinishMove();
    void UpdateType(eTypeMoney kind);
    void showTicketBuyPromo(int32_t type);
    void BtnCancel();
    void BtnGameMoneyBuyMore();
    void BtnPayMoneyBuyMore();
    void BtnPayMoneyFreeGold();

    // The suggestion: the first candidate whose amount covers `missing` and the one after it;
    // the last candidate alone when none does; nothing without candidates.
    static std::vector<const RecommendPackRecord*>
    ChoosePacks(const std::vector<const RecommendPackRecord*>& candidates, const ConfigRecommendPackItem* items,
                int32_t missing);
    // Every pack of the table whose label1 is empty, in table order.
    static std::vector<const RecommendPackRecord*> Candidates(const ConfigRecommendPack* table);
    static int32_t PackAmount(const RecommendPackRecord& pack, const ConfigRecommendPackItem* items);

    // Whether the special cash offer opened at the profile's open time still runs.
    static bool IsSpecialCashPackVisible();
    static void ResetHistorySpecialCashPack();

    void OnCreated() override;
    void PhysicsUpdate() override;

private:
    void Frame(bool big);
    void ClearCards(engine::Transform* container);
    void AddCard(engine::Transform* container, const RecommendPackRecord& pack,
                 std::vector<const RecommendPackItemRecord*> items, int32_t family, int64_t lifeTime, size_t i,
                 size_t n);
    void ShowSuggestion(engine::Transform* container, const std::vector<const RecommendPackRecord*>& candidates,
                        const ConfigRecommendPackItem* items, bool renameCards);
    void ShowSpecialCashOffer();
};
