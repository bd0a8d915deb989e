#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Fields.h"
#include "game/offers/RecommendPackMng.h"
#include "game/ui/PriceType.h"

namespace engine {
class GameObject;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
} // namespace engine
class BankSkinUI;
class ControlMap2D;
class ConfigRecommend;
class ConfigRecommendPack;
class ConfigRecommendPackItem;
class GuiPaymentItem;
class PromoPackObject;

// The tab a caller asks the bank to open on. There is no skin member: the skin tab is reached
// only through its own tab button.
enum class BankShopTab : int32_t
{
    Pack = 0,
    PayMoney = 1,
    GameMoney = 2,
    Item = 3,
    Extra = 4,
    Diamond = 6,
};

// The world map's bank: seven tabs of pack cards, basic-pack rows and the skin sale. Built once by
// the screen manager from its template, opened through the map's dialog stack and kept for the
// whole run. Purchases with real money go through PaymentController's verified path; items and
// boosts priced in gold, cash or diamonds are bought here (BuyItemInGame).
class GuiPayment : public engine::Component
{
public:
    enum class TabIndex : int32_t
    {
        Pack = 0,
        Gold = 1,
        Cash = 2,
        Item = 3,
        Extra = 4,
        Skin = 5,
        Diamond = 6,
        Total = 7,
    };
    using BankParams = std::vector<std::any>;

    GuiPayment();
    GuiPayment(const GuiPayment&) = default;

    // The bank, built on first use by the screen manager; nullptr when its template does not load.
    static GuiPayment* Find();
    // The bank when it was already built; never builds it.
    static GuiPayment* Existing();
    // Whether the bank is up on the map (its sub-screen state, or open over the event screen).
    static bool IsOpen();

    // --- template fields
    engine::Ref<ControlMap2D> bigmap;
    std::vector<engine::Ref<engine::GameObject>> posShowItem;
    std::vector<int32_t> row;
    float wItem = 300.0f, hItem = 160.0f;
    engine::Ref<engine::UIScrollView> draggablePanel;
    engine::Ref<engine::GameObject> goGroupTag;
    std::vector<engine::Ref<engine::UIButton>> Tabs;
    engine::Ref<engine::GameObject> lbNewSkinShop;
    engine::Ref<engine::GameObject> goInvenPack, goInvenGold, goInvenCash, goInvenItem, goInvenExtra, goInvenSkin,
        goInvenDiamond;
    engine::Ref<engine::UILabel> textGrenadesCount, textAidKitCount;
    engine::Ref<engine::UILabel> textBoost1, textBoost2, textBoost3, textBoost4, textBoost5, textBoost6, textBoost7,
        textBoost8;
    engine::Ref<engine::UISprite> spBoost1Infi, spBoost2Infi, spBoost5Infi, spBoost8Infi;
    engine::Ref<engine::UILabel> goXBoost1InfiBullet, goXBoost2NoReload, goXBoost5DoubleCash, goXBoost8NeverRepair;
    std::vector<engine::Ref<engine::GameObject>> items;
    engine::Ref<engine::UIGrid> itemGrid;
    engine::Ref<engine::GameObject> goOverYellow;
    engine::Color colorEmpty{0.6f, 0.6f, 0.6f, 1.0f};
    engine::Color colorHaveBoost{1.0f, 0.85f, 0.1f, 1.0f};
    engine::TemplateRef PromoPackTemplate;
    engine::Ref<engine::UILabel> lbSaleOfBoost, lbSaleOffCash;
    engine::Ref<BankSkinUI> bankskin;
    engine::Ref<engine::GameObject> BigBank_TagGroup, BigBank_TagGroup_BG, BigBank_Exit;
    // The row template of the basic-pack table.
    engine::TemplateRef rowTemplate;

    // --- state
    bool isInitialised = false;
    std::vector<engine::Ref<GuiPaymentItem>> limitedPacks, dailyPacks;
    TabIndex curTagIndex = TabIndex::Pack;
    std::vector<int32_t> index = std::vector<int32_t>(7, 0);
    static inline bool reinitRecommendPack = false;
    static inline bool reinitCashPack = false;
    bool previousSubStateIsLazyEvent = false;
    int32_t counterOpenShop = 0;
    float beginTimeInShop = -1.0f;
    int32_t saveSizebackAll = 0;
    // Set by the 4:3 layout, whose tab bar stands off the middle: its background then keeps
    // reaching past both sides of the view.
    bool tabBarShifted = false;
    int32_t idItemBuy = 0;
    // The scroll momentum the current tab asked for (the headless scroll view has none of its own).
    float scrollMomentum = 150.0f;

    // --- opening and tabs
    void Init();
    void ShowPayment(BankShopTab type, const BankParams& params = {});
    void ReadyShowPayment(BankShopTab type, const BankParams& params);
    void TryShowPayment(BankShopTab type, const BankParams& params);
    void ShowRecommentPack();
    void ShowGoldPayment();
    void ShowCashPayment();
    void ShowItem();
    void ShowExtra();
    void ShowExtra(int32_t id);
    void ShowDiamondPayment();
    void TagPackClick();
    void TagGoldClick();
    void TagCashClick();
    void TagItemClick();
    void TagExtraClick();
    void TagDiamondClick();
    void TagSkinClick();
    void RefreshShowTag();
    TabIndex GetCurrentTabIndex() const { return curTagIndex; }
    static bool IsIOSStore() { return false; }

    // --- basic-pack rows and counters
    void InitAllBankingGUI();
    void CheckLimitedPacks();
    void CheckDailyPacks();
    void AddCallback();
    void AidKitCountChange();
    void GrenadesCountChange();
    void InventoryBoostItemChange();
    void LoadingSceneStart();
    void OnCloseClick();

    // --- layout
    void UpdateDraggablePanel();
    void AutoScaleIphoneX();
    void AutoScale34();
    void StretchTabBarBackground();
    void UpdateScrollBar();
    void StartShowHighlight(engine::GameObject* slot);

    // --- card tabs (GuiPaymentTabs.cpp)
    void InitRecommendPack();
    void InitGoldPack();
    void InitCashPack();
    void InitItemPack();
    void InitBoostPack();
    void InitDiamondPack();
    void InitPaymentPack(TabIndex tabIndex, const ConfigRecommend* config, const ConfigRecommendPack* configPack,
                         const ConfigRecommendPackItem* configPackItem,
                         const std::vector<RecommendPackMng::RecommendPackID>* plusPackItems);
    // Developer strips (developer builds only; game/dev/GuiPaymentCheats.cpp): every pack of every
    // family in the pack tab, every special cash offer in the cash tab.
    void InitRecommendPackForCheat();
    void InitCashPackFullForCheat();
    void StartInitRecommendPackWithDelay();
    void StartInitCashPackWithDelay();
    // The cards of a tab, in placing order (the tab's container's children).
    std::vector<PromoPackObject*> CardsOf(TabIndex tab) const;

    // --- buying with gold, cash and diamonds (GuiPaymentBuy.cpp)
    void BuyItemInGame(int32_t itemID, const std::string& iconName, int32_t amount, int32_t price, PriceType priceType,
                       std::function<void()> yesAction, const std::string& nameItem);
    void BuyItemInGameOK(int32_t itemID, const std::string& itemName, int32_t amount, int32_t price,
                         PriceType priceType);
    void BuyItemInGameCancelled(int32_t itemID, const std::string& itemName, int32_t amount, int32_t price,
                                PriceType priceType);

    void FrameUpdate() override;

private:
    engine::GameObject* Container(TabIndex tab) const;
    engine::GameObject* PlaceCard(TabIndex tab, const RecommendPackRecord& pack, int32_t& runningX, bool eventLook);
    void ShowTab(TabIndex tab);

    bool open_ = false;
    // How far the basic-pack rows of the pack tab reach: its cards start there.
    int32_t basicRowsWidth_ = 0;
    // The confirmation waiting for its answer: an answer runs only while its number is the one
    // pending, so a second tap of yes (or of no) in the same frame finds nothing to do.
    int64_t pendingConfirm_ = 0;
    int64_t confirmSerial_ = 0;
    // The change events the bank follows; a copy of the screen follows none of them.
    struct Subscriptions
    {
        std::vector<engine::Subscription> list;
        Subscriptions() = default;
        Subscriptions(const Subscriptions&) {}
        Subscriptions& operator=(const Subscriptions&) { return *this; }
    };
    Subscriptions subscriptions_;
};
