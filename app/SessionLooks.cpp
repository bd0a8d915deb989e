#include "app/SessionLooks.h"
#include "app/SessionOnce.h"

#include "app/SessionPacks.h"
#include "app/SessionScreens.h"

#include "app/SessionEvents.h"

#include "game/store/bank/GuiPayment.h"
#include "game/store/bank/GuiPaymentItem.h"
#include "game/core/KSystem.h"
#include "game/event_modes/battlepass/BattlePassDialogs.h"
#include "game/event_modes/battlepass/BattlePassEventItem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommendPackItem.h"
#include "game/data/ConfigSkinForSale.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigLazyEvent4BattlePass.h"
#include "game/events/items/EventController.h"
#include "game/events/items/EventItemController.h"
#include "game/event_modes/BattlePassEvent.h"
#include "game/events/screens/HalloweenEvent.h"
#include "game/events/LazyEventController.h"
#include "game/events/LazyEventRewardEnum.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/PromoPackObject.h"
#include "game/quests/progress/EventQuestManager.h"
#include "game/offers/SaleUI.h"
#include "game/quests/GuiAchievementEvent.h"
#include "game/quests/GuiQuestItem.h"
#include "game/quests/GuiSkipQuest.h"
#include "game/quests/GuiTaskTabs.h"
#include "game/results/GiftCodeEvent.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlItemSkin.h"
#include "game/shop/ControlItemShop.h"
#include "game/shop/ControlShop.h"
#include "game/shop/ItemSkinDetail.h"
#include "game/shop/SkinData.h"
#include "game/store/PaymentController.h"
#include "game/ui/DialogNotEnough.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/PriceType.h"
#include "game/ui/OptionController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace app {

namespace {

// ---- The weapon shop's skins

// The skin panel of a gun: every skin in turn, a skin for sale bought with gold when the player
// holds its price (once a session), the gun's own look worn again. True when it bought one.
bool BrowseSkinsOf(ControlItemSkin& skins, bool buy, const MapLook::Report& report)
{
    const size_t count = skins.SkinList.size();
    report(fmt::format("session: the weapon shop's skins: {} looks for {}", count,
                       skins.itemConfig ? skins.itemConfig->picName : std::string("?")));
    bool bought = false;
    for (size_t i = 1; i < count; ++i) {
        skins.BtnNext_OnClick();
        if (Showing(skins.Btn_Buy) && skins.skinForSaleRecord) {
            const int32_t price = skins.skinForSaleRecord->pricesaleoff;
            const KSystem* system = KSystem::instance();
            if (buy && !bought && system && system->userData.payMoney >= price) {
                report(fmt::format("session: buys the shown skin for {} gold", price));
                skins.BtnBuy_OnClick();
                if (KMessageBox* box = ShownBox())
                    box->PressYes();
                bought = true;
                if (Showing(skins.Btn_Use))
                    skins.BtnUse_OnClick();
            } else {
                report(fmt::format("session: the shown skin costs {} gold; the player holds {}", price,
                                   system ? system->userData.payMoney : 0));
            }
        } else if (Showing(skins.Btn_Get)) {
            skins.BtnGet_OnClick();
        } else if (Showing(skins.Btn_Unlock)) {
            // The gun comes first: the player turns the gun's price down.
            skins.BtnUnlock_OnClick();
            if (KMessageBox* box = ShownBox())
                box->Hide();
        }
        if (KMessageBox* box = ShownBox())
            box->PressYes();
    }
    // Back to the gun's own look, worn again.
    if (count > 1) {
        skins.BtnNext_OnClick();
        if (Showing(skins.Btn_Use))
            skins.BtnUse_OnClick();
    }
    return bought;
}

// A player far on in the campaign (won up to battle 20 or beyond) spends its game money in the
// shop's skin panels and the bank; a newer one only reads them.
bool FarOn(const KSystem& system)
{
    return system.userData.curIndexMission >= 20;
}

// The gun's skin panel opened on the skin of that index, or none.
ControlItemSkin* SkinPanelOn(ControlShop& shop, int32_t gunId, int32_t skinIndex)
{
    shop.ShowShop(gunId);
    ControlInfoItemShop* info = Shown<ControlInfoItemShop>();
    if (!info || !info->itemConfig || info->itemConfig->idItem != gunId)
        return nullptr;
    info->OnOpenSkinClick();
    ControlItemSkin* skins = Shown<ControlItemSkin>();
    if (!skins)
        return nullptr;
    for (size_t i = 0; i < skins->SkinList.size(); ++i) {
        const size_t at = static_cast<size_t>(skins->CurrentShopIndex);
        const auto& shown = at < skins->SkinList.size() ? skins->SkinList[at] : std::nullopt;
        if ((shown ? shown->index : 0) == skinIndex)
            return skins;
        skins->BtnNext_OnClick();
    }
    info->OnCloseSkinClick();
    return nullptr;
}

// The skins on sale, each in its gun's skin panel: for a gun the player owns, bought with gold
// when it holds the price, then worn with the panel's use button, read in its detail popup, and
// the gun's own look worn again with the popup's use button; for a gun the player lacks, the
// panel's unlock button buys the gun first, with cash when the cash pays for it, else with gold.
void GoForSaleSkins(ControlShop& shop, const MapLook::Report& report)
{
    KSystem* system = KSystem::instance();
    const ConfigSkinForSale* sales = ConfigManager::instance().configSkinForSale();
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    if (!system || !sales || !guns)
        return;
    for (const SkinForSaleRecord& sale : sales->Records()) {
        const ItemConfig* gun = guns->GetConfigByName(sale.picName);
        if (!gun || sale.SellStatus() != GunSkinManager::SkinSaleStatus::Available)
            continue;
        ControlItemSkin* skins = SkinPanelOn(shop, gun->idItem, sale.skinIndex);
        if (!skins)
            continue;
        // A swipe over the big picture to the next skin and one back.
        if (engine::UISprite* picture = skins->Pic.Get()) {
            const int32_t at = skins->CurrentShopIndex;
            engine::UICamera::DragObject(picture->gameObject(), engine::Vector2(-200.0f, 0.0f), 4);
            engine::UICamera::DragObject(picture->gameObject(), engine::Vector2(200.0f, 0.0f), 4);
            if (skins->CurrentShopIndex != at)
                skins->SetSkinInfo(at);
        }
        const std::string name = fmt::format("{} skin {}", sale.picName, sale.skinIndex);
        if (Showing(skins->Btn_Unlock)) {
            const bool cash = system->userData.gameMoney >= gun->price;
            const bool byGold = !cash && system->userData.payMoney >= gun->priceUnlock;
            skins->BtnUnlock_OnClick();
            KMessageBox* box = ShownBox();
            if (!box)
                continue;
            if (cash || byGold) {
                report(fmt::format("session: the weapon shop's skins: {} needs its gun: the player buys {} for {} {}",
                                   name, gun->picName, cash ? gun->price : gun->priceUnlock, cash ? "cash" : "gold"));
                if (cash)
                    box->PressYes();
                else
                    box->PressNo();
            } else {
                report(fmt::format("session: the weapon shop's skins: {} needs its gun, out of reach; {}", name,
                                   Wallet()));
                box->Hide();
            }
        }
        if (Showing(skins->Btn_Buy)) {
            const int32_t price = sale.pricesaleoff;
            if (system->userData.payMoney < price) {
                report(fmt::format("session: the weapon shop's skins: {} costs {} gold; {}", name, price, Wallet()));
                continue;
            }
            skins->BtnBuy_OnClick();
            if (KMessageBox* box = ShownBox(); box && box->shownType == KMessageType::Question)
                box->PressYes();
            report(fmt::format("session: the weapon shop's skins: buys {} for {} gold; the player holds {}", name, price,
                               Wallet()));
        }
        // A skin the player owns: worn (a purchase wears it at once), the player takes it off
        // with the panel's use button on the gun's own look, then wears it again from the skin's
        // detail popup. Either use button closes the panel.
        const auto worn = [&]() {
            auto it = system->userData.gunSkinData.find(gun->picName);
            return it == system->userData.gunSkinData.end() ? 0 : it->second.CurrentIndex;
        };
        if (Showing(skins->Btn_Use)) {
            skins->BtnUse_OnClick();
            report(fmt::format("session: the weapon shop's skins: wears {} (skin {} worn)", name, worn()));
            continue;
        }
        if (worn() != sale.skinIndex)
            continue;
        for (size_t i = 0; i < skins->SkinList.size() && skins->CurrentShopIndex != 0; ++i)
            skins->BtnNext_OnClick();
        if (!Showing(skins->Btn_Use))
            continue;
        skins->BtnUse_OnClick();
        report(fmt::format("session: the weapon shop's skins: takes {} off, the gun's own look worn (skin {} worn)",
                           name, worn()));
        ControlInfoItemShop* info = Shown<ControlInfoItemShop>();
        engine::GameObject* popup = shop.goSkinDetail.Get();
        if (!info || !popup)
            continue;
        info->OnOpenSkinClick();
        ControlItemSkin* again = Shown<ControlItemSkin>();
        ItemSkinDetail* detail = popup->GetComponent<ItemSkinDetail>();
        if (!again || !detail) {
            info->OnCloseSkinClick();
            continue;
        }
        for (ItemSkin* entry : again->gameObject()->GetComponentsInChildren<ItemSkin>(false)) {
            const WeaponSkinRecord* look = entry->GetSkinRecord();
            if (!look || look->index != sale.skinIndex)
                continue;
            entry->OnOpenSkinDetailClick();
            if (popup->activeInHierarchy() && Showing(detail->BtnUse)) {
                detail->BtnUseClick();
                report(fmt::format("session: the weapon shop's skins: wears {} again from its detail popup (skin {} "
                                   "worn)",
                                   name, worn()));
            }
            break;
        }
        if (popup->activeInHierarchy())
            info->OnCloseSkinDetailClick();
        if (Shown<ControlItemSkin>())
            info->OnCloseSkinClick();
    }
}

// The first skin of the shop's guns whose detail popup shows the way to it (its go button: the
// challenge that pays it, or the offer that sells it), followed; that leaves the shop. True then.
bool FollowWayToSkin(ControlShop& shop, const MapLook::Report& report)
{
    engine::GameObject* popup = shop.goSkinDetail.Get();
    ItemSkinDetail* detail = popup ? popup->GetComponent<ItemSkinDetail>() : nullptr;
    if (!detail)
        return false;
    std::vector<int32_t> guns;
    for (const auto& row : shop.listControlItemShop)
        if (const ControlItemShop* r = row.Get(); r && r->itemConfig)
            guns.push_back(r->itemConfig->idItem);
    for (int32_t gun : guns) {
        shop.ShowShop(gun);
        ControlInfoItemShop* info = Shown<ControlInfoItemShop>();
        if (!info || !info->itemConfig || info->itemConfig->idItem != gun)
            continue;
        info->OnOpenSkinClick();
        ControlItemSkin* skins = Shown<ControlItemSkin>();
        for (ItemSkin* entry : skins ? skins->gameObject()->GetComponentsInChildren<ItemSkin>(false)
                                     : std::vector<ItemSkin*>{}) {
            if (!entry->GetSkinRecord())
                continue;
            entry->OnOpenSkinDetailClick();
            if (!popup->activeInHierarchy())
                continue;
            if (Showing(detail->BtnGo)) {
                report(fmt::format("session: the weapon shop's skins: follows the way to {}'s skin {}",
                                   info->itemConfig->picName, entry->GetSkinRecord()->index));
                detail->BtnGoClick();
                return true;
            }
            detail->BtnCloseClick();
        }
        info->OnCloseSkinClick();
    }
    return false;
}

// The weapon shop's guns one after another, each with its skin panel; the last panel's link to
// the bank's skin tab, which the automatic player closes.
void BrowseSkins(const MapLook::Report& report)
{
    static SessionOnce bought;
    ControlShop* shop = Shown<ControlShop>();
    if (!shop)
        return;
    if (const KSystem* system = KSystem::instance(); system && FarOn(*system)) {
        GoForSaleSkins(*shop, report);
        shop->ShowShop();
    }
    ControlItemSkin* last = nullptr;
    for (int32_t gun = 0; gun < 4; ++gun) {
        ControlInfoItemShop* info = Shown<ControlInfoItemShop>();
        if (!info)
            break;
        // The gun's upgrade details, then its skins.
        shop->ShowUpgradeInfo();
        shop->HideUpgradeInfo();
        info->OnOpenSkinClick();
        if (ControlItemSkin* skins = Shown<ControlItemSkin>()) {
            bought = BrowseSkinsOf(*skins, !bought, report) || bought;
            last = skins;
            info->OnCloseSkinClick();
        }
        shop->NextShopItem();
    }
    // A player far on steps back to the first gun, then, once a session, follows the way to a skin.
    static SessionOnce followed;
    if (const KSystem* system = KSystem::instance(); system && FarOn(*system)) {
        for (int32_t gun = 0; gun < 4; ++gun)
            shop->BackShopItem();
        if (!followed) {
            followed = true;
            if (FollowWayToSkin(*shop, report))
                return;
        }
    }
    if (!last)
        report("session: the weapon shop shows no skins");
    else if (ControlInfoItemShop* info = Shown<ControlInfoItemShop>()) {
        info->OnOpenSkinClick();
        if (ControlItemSkin* skins = Shown<ControlItemSkin>())
            skins->OpenBankSkinTab();
    }
}

// ---- The bank's rows priced in the game's money

// What the wallet holds of a price's kind, and the kind's name; -1 for a price the game money
// does not pay.
int32_t Holds(const KSystem& system, PriceType type, const char*& currency)
{
    switch (type) {
    case PriceType::PriceTypePay:
        currency = "gold";
        return system.userData.payMoney;
    case PriceType::PriceTypeGame:
        currency = "cash";
        return system.userData.gameMoney;
    case PriceType::PriceTypeDiamond:
        currency = "diamonds";
        return system.userData.diamond;
    default:
        currency = "";
        return -1;
    }
}

// The bank's confirmation of a purchase in game money: the first one of a session turned down,
// every later one taken. True when it was taken.
bool AnswerBankConfirmation(const MapLook::Report& report, const std::string& what)
{
    static SessionOnce turnedDown;
    KMessageBox* box = ShownBox();
    if (!box)
        return false;
    if (box->shownType != KMessageType::Question) {
        report(fmt::format("session: the bank answers {} with \"{}\"", what, box->shownCaption));
        box->PressYes();
        return false;
    }
    if (!turnedDown) {
        turnedDown = true;
        report(fmt::format("session: the bank asks to confirm {}; the player turns it down", what));
        box->PressNo();
        return false;
    }
    box->PressYes();
    // Too little after all: the not-enough dialog, which the player closes.
    if (DialogNotEnough* dialog = ShownNotEnough()) {
        report(fmt::format("session: the bank finds too little for {}", what));
        dialog->BtnCancel();
        return false;
    }
    return true;
}

// The bank's tab the look opened: its cards priced in gold (the tab's items and boosts) and,
// beside them, the pack tab's rows priced in cash, gold or diamonds. A player far on in the
// campaign buys the first card and the first row it can pay, with their own buttons and the
// bank's question answered (the session's first question turned down); a newer player reads what
// the tab offers.
void BuyBankRow(const MapLook::Report& report, void (GuiPayment::*tab)(), GuiPayment::TabIndex index,
                const char* tabName)
{
    GuiPayment* bank = GuiPayment::Existing();
    const KSystem* system = KSystem::instance();
    if (!bank || !system || !bank->gameObject()->activeInHierarchy())
        return;
    (bank->*tab)();
    std::vector<PromoPackObject*> cards;
    for (PromoPackObject* card : bank->CardsOf(index))
        if (card && card->gameObject()->activeInHierarchy() && card->purchaseIdOfBtn < 0 &&
            !card->cofItemPack_temp.empty())
            cards.push_back(card);
    report(fmt::format("session: the bank's {} tab offers {} cards for gold", tabName, cards.size()));
    if (!FarOn(*system))
        return;
    bool bought = false;
    for (PromoPackObject* card : cards) {
        const int32_t price = static_cast<int32_t>(card->cofPack_temp.price);
        if (price <= 0 || system->userData.payMoney < price)
            continue;
        const std::string what = fmt::format("{} for {} gold", card->cofPack_temp.name, price);
        const int32_t before = system->userData.payMoney;
        if (!FingerTap(card->btnBuy.Get()))
            card->BtnBuyPack();
        if (AnswerBankConfirmation(report, what) && system->userData.payMoney < before)
            report(fmt::format("session: the bank's {} tab: buys {}; the player holds {}", tabName, what, Wallet()));
        bought = true;
        break;
    }
    if (!bought)
        report(fmt::format("session: the bank's {} tab has no card the player can pay; {}", tabName, Wallet()));
    // The pack tab's rows in game money: grenades, aid kits and a boost.
    bank->TagPackClick();
    engine::Transform* pack = bank->transform()->Find("Cards/Pack");
    if (!pack)
        return;
    for (GuiPaymentItem* row : pack->gameObject()->GetComponentsInChildren<GuiPaymentItem>(false)) {
        if (!row->config || row->boughtStatus != PaymentBoughtStatus::None || row->config->paymentIdx >= 0)
            continue;
        const PackConfig& c = *row->config;
        const int32_t price = static_cast<int32_t>(c.newPrice > 0 ? c.newPrice : c.Price);
        const char* currency = "";
        const int32_t holds = Holds(*system, static_cast<PriceType>(c.priceType), currency);
        if (price <= 0 || holds < price)
            continue;
        const std::string what = fmt::format("row {} ({} of kind {}) for {} {}", c.index, c.value, c.typeA, price, currency);
        const int32_t before = holds;
        row->OnClick();
        if (AnswerBankConfirmation(report, what) && Holds(*system, static_cast<PriceType>(c.priceType), currency) < before)
            report(fmt::format("session: the bank's pack tab: buys {}; the player holds {}", what, Wallet()));
        return;
    }
}

// ---- The bank's promotions

// A store purchase of a look waits for the game server's verification and its success popup.
bool storeWaiting = false;

bool AnswerStore(const MapLook::Report& report, double seconds)
{
    if (!storeWaiting)
        return true;
    PaymentController* payment = PaymentController::instance();
    const bool verified = payment && payment->verifying.empty();
    KMessageBox* box = ShownBox();
    if (verified && box && seconds >= 1.0) {
        storeWaiting = false;
        report(fmt::format("session: the store's purchase is verified by the game server; the player holds {}", Wallet()));
        if (box->shownType == KMessageType::Question)
            box->PressNo();
        else
            box->PressYes();
        return true;
    }
    if (seconds >= 25.0) {
        storeWaiting = false;
        report("session: the store's purchase came to no answer");
        return true;
    }
    return false;
}

// A card whose pack holds a gun, a gun's skin or a glove.
bool HoldsGear(const PromoPackObject& card)
{
    for (const RecommendPackItemRecord* row : card.cofItemPack_temp)
        if (row && (row->type == "GUN" || row->type == "SKIN" || row->type == "SKIN_ONLY" || row->type == "EQUIPMENT"))
            return true;
    return false;
}

// The bank's pack tab shows the promotions of the moment as cards: the player buys a card priced
// in gold when it holds the price, and, unless it never pays real money, once a session one sold
// by the store (a player far on in the campaign the first that holds a gun, a skin or a glove,
// when one does).
void BuyPromotion(const MapLook::Report& report)
{
    static SessionOnce boughtInStore;
    GuiPayment* bank = GuiPayment::Existing();
    const KSystem* system = KSystem::instance();
    if (!bank || !system || !bank->gameObject()->activeInHierarchy())
        return;
    bank->TagPackClick();
    std::vector<PromoPackObject*> cards;
    for (PromoPackObject* card : bank->gameObject()->GetComponentsInChildren<PromoPackObject>(false))
        if (card->gameObject()->activeInHierarchy())
            cards.push_back(card);
    report(fmt::format("session: the bank's pack tab shows {} promotions", cards.size()));
    if (FarOn(*system))
        std::stable_partition(cards.begin(), cards.end(),
                              [](const PromoPackObject* card) { return card->purchaseIdOfBtn > 0 && HoldsGear(*card); });
    for (PromoPackObject* card : cards) {
        const RecommendPackRecord& pack = card->cofPack_temp;
        if (card->purchaseIdOfBtn < 0) {
            const int32_t price = static_cast<int32_t>(pack.price);
            if (system->userData.payMoney < price)
                continue;
            report(fmt::format("session: buys the promotion {} for {} gold", pack.name, price));
            card->BtnBuyPack();
            if (KMessageBox* box = ShownBox())
                box->PressYes();
            return;
        }
        if (!boughtInStore && card->purchaseIdOfBtn > 0 && PaysRealMoney()) {
            boughtInStore = true;
            report(fmt::format("session: buys the promotion {} through the store for {:.2f} (product {})", pack.name,
                               pack.price, card->purchaseIdOfBtn));
            storeWaiting = true;
            card->BtnBuyPack();
            return;
        }
    }
}

// ---- Offers of the popup queue

// The gun on sale comes up from the popup queue: the player reads it and turns it down.
bool AnswerGunSale(const MapLook::Report& report, double seconds)
{
    SaleUI* sale = Shown<SaleUI>();
    if (!sale) {
        if (seconds >= 3.0)
            report("session: no gun is on sale for the player");
        return seconds >= 3.0;
    }
    const engine::UILabel* name = sale->namegun.Get();
    const engine::UILabel* price = sale->price.Get();
    report(fmt::format("session: the gun sale offers {} for {}; the player turns it down",
                       name ? name->text() : std::string("?"), price ? price->text() : std::string("?")));
    sale->BtnCloseSlick();
    return true;
}

// ---- The rank

// The rank screen's quests: the first unfinished one is skipped for its gold when the player
// holds the price, else the skip is turned down. The screen's own offer of a quest that has
// waited its battles comes first, and is turned down.
void SkipRankQuest(const MapLook::Report& report)
{
    TurnDownQuestSkipOffer(report);
    for (GuiQuestItem* row : engine::FindObjectsOfType<GuiQuestItem>(false)) {
        if (!row->gameObject()->activeInHierarchy())
            continue;
        row->OnBtnSkipClick();
        GuiSkipQuestEvent* skip = Shown<GuiSkipQuestEvent>();
        if (!skip)
            continue;
        const engine::UILabel* cost = skip->cost.Get();
        const std::string price = cost ? cost->text() : std::string("?");
        const KSystem* system = KSystem::instance();
        const int32_t before = system ? system->userData.payMoney : 0;
        skip->OnBtnYes();
        if (KMessageBox* box = ShownBox())
            box->PressNo();
        if (system && system->userData.payMoney < before) {
            report(fmt::format("session: the rank screen: skips a quest for {} gold", before - system->userData.payMoney));
        } else {
            report(fmt::format("session: the rank screen: a quest's skip costs {}; the player keeps its gold", price));
            // Short of gold, the game offers gold for money: the player closes that too.
            if (DialogNotEnough* dialog = ShownNotEnough())
                dialog->BtnCancel();
            if (Shown<GuiSkipQuestEvent>())
                skip->OnBtnNo();
        }
        return;
    }
}

// ---- The timed event

// The timed event's golden crate: opened when the player's tokens pay for it, else the game says
// what is short and the player turns its offer down. A battle-pass event shows its pass instead.
void OpenGoldenCrate(const MapLook::Report& report)
{
    PlayBattlePass(report);
    OpenBattlePassBox(report);
    HalloweenEvent* screen = ContentShown<HalloweenEvent>();
    KSystem* system = KSystem::instance();
    if (!screen || !system)
        return;
    const int32_t before = system->lazyEventTokens();
    const int32_t cost = LazyEventController::GetTokensCost(static_cast<int32_t>(LazyEventCrate::EPIC));
    screen->BuyGoldenBox();
    if (system->lazyEventTokens() < before)
        report(fmt::format("session: opens the timed event's golden crate for {} tokens, tokens left {}",
                           before - system->lazyEventTokens(), system->lazyEventTokens()));
    else
    {
        report(fmt::format("session: the timed event's golden crate costs {} tokens, the player holds {}", cost, before));
        // The game offers tokens for money; the player closes that before it looks at the tasks.
        if (DialogNotEnough* dialog = ShownNotEnough())
            dialog->BtnCancel();
    }
    screen->GotoHalloweenQuest();
    ClaimEventTasks(report);
}

// ---- The battle pass

// Tiers the session bought for diamonds: the rest were climbed with tokens.
int32_t tiersBought = 0;

int32_t TokensSpentOnTiers(int32_t tier)
{
    int32_t spent = 0;
    for (const ConfigLazyEvent4BattlePassRecord& row : LazyEventController::GetForm4Board())
        if (row.RandId >= 1 && row.RandId <= tier - tiersBought)
            spent += row.ItemRequired;
    return spent;
}

// Collects every reward the reached tiers hold; the game grants them and lists them on its panel,
// which the player closes.
void CollectPassRewards(BattlePassEvent& pass, const MapLook::Report& report)
{
    const int32_t ready = LazyEventController::NumOfRewardAvailable();
    if (ready < 1) {
        report("session: the battle pass holds no reward to collect");
        return;
    }
    const KSystem* system = KSystem::instance();
    const bool paid = system && system->userData.isLazyEventPaidUser;
    const size_t rewards = LazyEventController::GetForm4RewardsAvailable(paid).size();
    report(fmt::format("session: the battle pass: collects {} rewards of {} tier slots", rewards, ready));
    pass.OnCollectAll();
    pass.HideCollectAll();
    report(fmt::format("session: the battle pass's rewards collected; the player holds {}", Wallet()));
}

// The pass's claim button told this session's player that the pass is needed.
bool passNeededSeen = false;

// A skin or a glove a claim paid is announced in a box, which the player reads and takes its button:
// a skin's opens the weapon shop on its gun, which the player looks at and closes, back to the pass.
void ReadRewardBox(const MapLook::Report& report)
{
    KMessageBox* box = ShownBox();
    if (!box)
        return;
    box->PressYes();
    if (ControlShop* shop = Shown<ControlShop>()) {
        report("session: the battle pass: the skin's box opens the weapon shop on its gun; the player closes it");
        shop->HideShop();
    }
}

// Before collecting everything, the player reads a reached tier's rewards (a tap on each shows
// its box, skin or glove) and takes its free reward by the tier's own claim button; with the pass
// bought it takes the pass's rewards the same way, and without it the pass's claim button says the
// pass is needed.
void ClaimOneTier(BattlePassEvent& pass, const MapLook::Report& report)
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return;
    const UserData& u = system->userData;
    for (BattlePassEventItem* row : pass.Items()) {
        if (!row || !row->gameObject()->activeInHierarchy() || row->isBigReward || row->tier() > u.battlePassTier)
            continue;
        const bool freeOpen = std::find(u.claimFreePass.begin(), u.claimFreePass.end(), row->tier()) == u.claimFreePass.end();
        const bool passOpen =
            std::find(u.claimBattlePass.begin(), u.claimBattlePass.end(), row->tier()) == u.claimBattlePass.end();
        if (!freeOpen && !passOpen)
            continue;
        for (const engine::Ref<BattlePassRewardSlot>* ref : {&row->slotFree, &row->slotPass1, &row->slotPass2})
            if (BattlePassRewardSlot* slot = ref->Get(); slot && slot->HasReward()) {
                slot->OnItemClick();
                pass.HideBoxInfo();
                pass.HideDetails();
            }
        if (freeOpen && Showing(row->btnClaimFreePass)) {
            row->OnClaimFreePass();
            report(fmt::format("session: the battle pass: claims tier {}'s free reward; the player holds {}",
                               row->tier(), Wallet()));
            ReadRewardBox(report);
        }
        if (passOpen && Showing(row->btnClaimBattlePass) && (u.isLazyEventPaidUser || !passNeededSeen)) {
            row->OnClaimBattlePass();
            const bool claimed = std::find(u.claimBattlePass.begin(), u.claimBattlePass.end(), row->tier()) !=
                                 u.claimBattlePass.end();
            if (claimed) {
                // A skin or a glove among the pass's rewards comes with its box.
                report(fmt::format("session: the battle pass: claims tier {}'s pass rewards; the player holds {}",
                                   row->tier(), Wallet()));
                ReadRewardBox(report);
            } else if (KMessageBox* box = ShownBox()) {
                passNeededSeen = true;
                report(fmt::format("session: the battle pass: tier {}'s pass reward needs the pass", row->tier()));
                box->PressYes();
            }
        }
        return;
    }
}

} // namespace

bool TurnDownQuestSkipOffer(const MapLook::Report& report)
{
    GuiSkipQuestEvent* skip = Shown<GuiSkipQuestEvent>();
    if (!skip || skip->isAchievement)
        return false;
    const engine::UILabel* cost = skip->cost.Get();
    report(fmt::format("session: the quests screen offers to skip a quest for {} gold; the player turns it down",
                       cost ? cost->text() : std::string("?")));
    engine::Transform* no = skip->transform()->Find("Base/BtnNo");
    if (!no || !FingerTap(no->gameObject()))
        skip->OnBtnNo();
    return true;
}

void PlayBattlePass(const MapLook::Report& report)
{
    BattlePassEvent* pass = ContentShown<BattlePassEvent>();
    KSystem* system = KSystem::instance();
    if (!pass || !system)
        return;
    UserData& u = system->userData;
    // Opening the pass climbs the tiers the tokens pay for.
    LazyEventController::NumOfRewardAvailable();
    const int32_t total = static_cast<int32_t>(LazyEventController::GetForm4Board().size());
    report(fmt::format("session: opens the battle pass: tier {} of {}, {} tokens spent on tiers, {} tokens held",
                       u.battlePassTier, total, TokensSpentOnTiers(u.battlePassTier), system->lazyEventTokens()));
    ClaimOneTier(*pass, report);
    CollectPassRewards(*pass, report);
    if (u.battlePassTier < total) {
        const int32_t price = LazyEventController::GetForm4UpgradeTierPrice(u.battlePassTier + 1, u.battlePassTier + 1);
        pass->ShowPurchaseTier();
        BattlePassBuyMoreTier* dialog = BattlePassBuyMoreTier::Instance();
        if (dialog && price > 0 && u.diamond >= price) {
            const int32_t before = u.battlePassTier;
            report(fmt::format("session: the battle pass: buys tier {} for {} diamonds", before + 1, price));
            dialog->OnPurchaseMoreTier();
            if (KMessageBox* box = ShownBox())
                box->PressYes();
            if (u.battlePassTier > before) {
                tiersBought += u.battlePassTier - before;
                CollectPassRewards(*pass, report);
            } else {
                dialog->Hide();
                report("session: the battle pass's tier was not sold");
            }
        } else {
            // The player reads the tier's price and rewards and closes the dialog.
            report(fmt::format("session: the battle pass's next tier costs {} diamonds; the player holds {}", price,
                               u.diamond));
            if (dialog)
                dialog->Hide();
        }
    }
}

void OpenBattlePassBox(const MapLook::Report& report)
{
    BattlePassEvent* pass = ContentShown<BattlePassEvent>();
    const KSystem* system = KSystem::instance();
    if (!pass || !system || system->userData.SilverBoxOpened <= 0)
        return;
    report(fmt::format("session: the battle pass: opens a normal box of {}", system->userData.SilverBoxOpened));
    pass->OnNormalBoxClick();
}

void ClaimEventTasks(const MapLook::Report& report)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    for (GuiEventTaskItem* row : engine::FindObjectsOfType<GuiEventTaskItem>(false)) {
        if (!row->gameObject()->activeInHierarchy() || !Showing(row->btnClaim))
            continue;
        const UserData& u = system->userData;
        if (row->dataIndex < 0 || row->dataIndex >= static_cast<int32_t>(u.eventQuestData.size()) ||
            u.eventQuestData[static_cast<size_t>(row->dataIndex)].status != static_cast<int32_t>(EventQuestStatus::DONE))
            continue;
        const int32_t before = system->lazyEventTokens();
        row->ClaimRewardClick();
        report(fmt::format("session: the quests' event tab: claims a task for {} tokens, tokens held {}",
                           system->lazyEventTokens() - before, system->lazyEventTokens()));
    }
}

// ---- The item-collection event

void ExchangeEventItems(const MapLook::Report& report)
{
    EventController* screen = Shown<EventController>();
    KSystem* system = KSystem::instance();
    if (!screen || !system || !screen->isActive())
        return;
    const std::string& item = screen->eventData->currentIdEventItem;
    const auto held = [&] {
        const auto it = system->userData.eventItems.find(item);
        return it == system->userData.eventItems.end() ? 0 : it->second;
    };
    report(fmt::format("session: the item-collection event: {} \"{}\" collected", held(), item));
    int32_t exchanged = 0;
    for (EventItemController* row : engine::FindObjectsOfType<EventItemController>(false)) {
        if (!row->gameObject()->activeInHierarchy() || !Showing(row->buttonChange) ||
            !EventItemController::CanExchange(row->data))
            continue;
        const std::optional<EventRewardInfo> reward = EventRewardInfoOf(row->data.rewardType);
        row->BtnChangeClick();
        ++exchanged;
        report(fmt::format("session: the item-collection event: {} \"{}\" earn {} {}; the player holds {}",
                           row->data.numberEventItem, item, row->data.numberReward,
                           reward ? std::string(reward->itemName) : std::string("nothing"), Wallet()));
    }
    if (exchanged == 0)
        report("session: the item-collection event: no reward is within reach yet");
}

// ---- The screens' own buttons

void EnterGiftCode(const MapLook::Report& report)
{
    // The codes the player has heard of, in turn, the last one made up.
    static constexpr std::array<std::string_view, 3> kCodes = {"standpoint", "survivor", "zombies4ever"};
    static size_t next = 0;
    GiftCodeEvent* screen = Shown<GiftCodeEvent>();
    if (!screen)
        return;
    const std::string_view code = kCodes[next++ % kCodes.size()];
    report(fmt::format("session: types the gift code \"{}\" and sends it", code));
    screen->Redeem(code);
}

void TakeFreeGold(const MapLook::Report& report)
{
    // The box's three ways to free gold, one a visit in turn: the first offer wall, the second,
    // the video.
    static size_t next = 0;
    KMessageBox* box = ShownBox();
    if (!box)
        return;
    switch (next++ % 3) {
    case 0:
        report("session: the free gold: opens the first offer wall");
        box->PressYes();
        break;
    case 1:
        report("session: the free gold: opens the second offer wall");
        box->PressNo();
        break;
    default:
        report("session: the free gold: watches the video");
        box->OnBtnTri();
        break;
    }
}

namespace {

// A claimed award may offer to share it on the social network for gold, in a dialog over the
// awards: the player shares every other one and turns the rest down, before the next claim.
void AnswerAwardShare(const MapLook::Report& report)
{
    static int32_t offers = 0;
    GuiSkipQuestEvent* share = Shown<GuiSkipQuestEvent>();
    if (!share || !share->isAchievement)
        return;
    const bool shares = offers++ % 2 == 0;
    report(fmt::format("session: the awards screen offers to share award {}; the player {}",
                       share->achieRecord ? share->achieRecord->achievementId : -1,
                       shares ? "shares it" : "turns it down"));
    engine::Transform* button = share->transform()->Find(shares ? "Base/BtnYes" : "Base/BtnNo");
    if (!button || !FingerTap(button->gameObject()))
        shares ? share->OnBtnYes() : share->OnBtnNo();
}

} // namespace

void ClaimAwards(const MapLook::Report& report)
{
    int32_t claimed = 0;
    for (AchievementItem* row : engine::FindObjectsOfType<AchievementItem>(false)) {
        if (!row->gameObject()->activeInHierarchy())
            continue;
        const KSystem* system = KSystem::instance();
        const int32_t before = system ? system->userData.payMoney : 0;
        row->OnBtnRewardClick();
        if (system && system->userData.payMoney != before)
            ++claimed;
        AnswerAwardShare(report);
    }
    report(fmt::format("session: the awards screen: {} awards claimed", claimed));
}

bool LeaveAwards(const MapLook::Report& /*report*/, double seconds)
{
    GuiAchievementEvent* awards = engine::FindObjectOfType<GuiAchievementEvent>(false);
    if (!awards || !awards->gameObject()->activeInHierarchy())
        return true;
    // A moment for the claimed rows' flights first, as a player watches them.
    if (seconds < 1.0)
        return false;
    awards->OnBtnExitClick();
    return true;
}

void TryOptions(const MapLook::Report& report)
{
    OptionController* options = Shown<OptionController>();
    if (!options)
        return;
    auto sender = [](const engine::Ref<engine::UISprite>& sprite) {
        return sprite.Get() ? sprite.Get()->gameObject() : nullptr;
    };
    options->SoundClick(sender(options->soundSP));
    options->MusicClick(sender(options->musicSP));
    options->AutoBuyAmmoClick(sender(options->autoSP));
    options->NotificationOnOffClick(sender(options->notifySP));
    options->OnShowDamageClick();
    // The sensitivity slider reports once when it is set up, then on every release.
    options->SenRelease();
    options->SenRelease();
    report("session: the options: sound, music, automatic ammunition, notifications and damage numbers turned "
           "over, the sensitivity slider released, then closed as they were");
    options->OnCloseClick();
}

namespace {

constexpr std::array<MapLook, 8> kFurtherLooks = {{
    {"rank", [](ControlMap2D& m) { m.LevelInfoClick(); }, &SkipRankQuest},
    {"weapon shop's skins", [](ControlMap2D& m) { m.OpenShop(); }, &BrowseSkins},
    {"bank's items",
     [](ControlMap2D& m) { m.OpenStore(); },
     [](const MapLook::Report& report) {
         BuyBankRow(report, &GuiPayment::TagItemClick, GuiPayment::TabIndex::Item, "items");
     }},
    {"bank's extras",
     [](ControlMap2D& m) { m.OpenStore(); },
     [](const MapLook::Report& report) {
         BuyBankRow(report, &GuiPayment::TagExtraClick, GuiPayment::TabIndex::Extra, "extras");
     }},
    {"customer support",
     [](ControlMap2D& m) {
         m.OptionBtnClick();
         if (OptionController* options = Shown<OptionController>())
             options->OnOpenCustomerSupportClick();
     }},
    {"bank's promotions", [](ControlMap2D& m) { m.OpenStore(); }, &BuyPromotion, &AnswerStore},
    {"gun sale", [](ControlMap2D& m) { m.ShowSaleGun(0); }, nullptr, &AnswerGunSale},
    {"timed event's golden crate", [](ControlMap2D& m) { m.OpenHalloweenEvent(); }, &OpenGoldenCrate, &TakeBoxRewards},
}};

} // namespace

std::span<const MapLook> FurtherMapLooks()
{
    return kFurtherLooks;
}

} // namespace app
