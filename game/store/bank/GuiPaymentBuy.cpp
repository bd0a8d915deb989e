// Buying consumables and boosts in the bank with gold, cash or diamonds: the confirmation, the
// balance check and payment, the grant and the reports.
#include "engine/log/Log.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/store/bank/GuiPayment.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/profile/Boosts.h"
#include "game/profile/Currencies.h"
#include "game/profile/GunWear.h"
#include "game/ui/DialogNotEnoughController.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/PriceType.h"

namespace {

// These two ids take their own grant paths in BuyItemInGameOK; every other id is granted there as
// a boost. Neither has a case in ConfirmationHead, so their question starts with an empty head.
constexpr int32_t kGrenades = 20;
constexpr int32_t kAidKits = 21;

// The head of the confirmation: the item's name in white, after the "permanent" line for the
// boosts that are owned for ever.
std::string ConfirmationHead(int32_t itemID)
{
    // Wraps a localised text in white colour tags. For id 10 the lasting variant gives string
    // 5107, a line break, then string 5108 in white.
    auto plain = [](int32_t text) { return "[FFFFFF]" + KUtil::GetString(text) + "[-]"; };
    auto lasting = [&plain](int32_t text) { return KUtil::GetString(5107) + " \n" + plain(text); };
    switch (itemID) {
    case 10:
        return lasting(5108);
    case 11:
        return lasting(5109);
    case 12:
        return plain(5110);
    case 13:
        return plain(5111);
    case 14:
        return lasting(5112);
    case 15:
        return "[FFFFFF]Double XP[-]";
    case 16:
        return plain(5113);
    case 17:
        return lasting(5114);
    default:
        return {};
    }
}

// The boosts owned for ever show no amount in the box.
bool ShowsAmount(int32_t itemID)
{
    // The same four ids get the lasting line in ConfirmationHead and rebuild the boost tab in
    // BuyItemInGameOK. A new permanent boost has to be added in all three places.
    return itemID != 10 && itemID != 11 && itemID != 14 && itemID != 17;
}

KMessageBox* Box()
{
    return KMessageBox::instance();
}

} // namespace

// Only asks the question: nothing is paid or granted until the yes callback calls BuyItemInGameOK.
// The answers arrive later, so the callbacks keep their own copies of the arguments.
void GuiPayment::BuyItemInGame(int32_t itemID, const std::string& iconName, int32_t amount, int32_t price,
                               PriceType priceType, std::function<void()> yesAction, const std::string& nameItem)
{
    KMessageBox* box = Box();
    if (!box)
        return;
    const std::string head = ConfirmationHead(itemID);
    const ItemInfoShow picture(true, iconName, nameItem, amount, "+", price, priceType, ShowsAmount(itemID));
    // An item that cannot be bought gets a box with just an OK button. Returning here leaves
    // pendingConfirm_ untouched and sends no start event, as there is no purchase to finish.
    if (priceType == PriceType::PriceCanNotBuy) {
        box->Show(
            KMessageType::OKBtnOnly, KUtil::GetString(3005), head + "\n\n" + KUtil::GetString(5104),
            [] { KMessageBox::HideExisting(); }, {}, {}, picture);
        return;
    }
    TrackingManager::StartBuyItem(itemID, amount, price, priceType);
    // The increment comes first, so numbers start at 1 and 0 is free to mean that nothing is
    // pending. Asking again replaces the pending number: with 1 still unanswered, a second
    // question stores 2, and a late answer to 1 is ignored.
    const int64_t confirmation = ++confirmSerial_;
    pendingConfirm_ = confirmation;
    engine::Ref<GuiPayment> self(this);
    // The answers re-check that this confirmation is still the one waiting: yes tapped twice in a
    // frame, or no after yes, pays and reports once.
    auto take = [self, confirmation]() -> GuiPayment* {
        GuiPayment* bank = self.Get();
        if (!bank || bank->pendingConfirm_ != confirmation)
            return nullptr;
        // Cleared before the caller acts, so a second answer is already refused while the first is
        // still being carried out.
        bank->pendingConfirm_ = 0;
        return bank;
    };
    box->Show(
        KMessageType::Question, KUtil::GetString(3005), head + "\n\n" + KUtil::GetString(3006),
        [take, itemID, iconName, amount, price, priceType, yesAction] {
            GuiPayment* bank = take();
            if (!bank)
                return;
            bank->BuyItemInGameOK(itemID, iconName, amount, price, priceType);
            KMessageBox::HideExisting();
            if (yesAction)
                yesAction();
        },
        [take, itemID, iconName, amount, price, priceType] {
            GuiPayment* bank = take();
            if (!bank)
                return;
            bank->BuyItemInGameCancelled(itemID, iconName, amount, price, priceType);
            KMessageBox::HideExisting();
        },
        [] {}, picture);
}

// Runs in a fixed order: check the balance, take the price, grant the item, then report. Each
// early return comes before the grant, so a payment that did not go through gives nothing.
void GuiPayment::BuyItemInGameOK(int32_t itemID, const std::string& itemName, int32_t amount, int32_t price,
                                 PriceType priceType)
{
    KSystem* system = KSystem::instance();
    // A negative price would pass the balance check and, once negated, add money: -5 would credit
    // 5. A price of zero is accepted.
    if (!system || price < 0 || amount <= 0)
        return;
    using Money = DialogNotEnoughController::eTypeMoney;
    // A diamond price is paid in diamonds; gold pays every other price but cash.
    const bool cash = priceType == PriceType::PriceTypeGame;
    const bool diamonds = priceType == PriceType::PriceTypeDiamond;
    const int32_t balance = cash ? system->gameMoney() : diamonds ? system->Diamond() : system->payMoney();
    // A balance equal to the price is enough: 100 buys an item at 100, while 99 opens the dialog
    // for the currency that is short.
    if (balance < price) {
        // While such a dialog is already up no second one is opened, but the purchase still stops
        // here.
        if (!DialogNotEnoughController::isShowing)
            DialogNotEnoughController::Open({cash       ? Money::GameMoney
                                             : diamonds ? Money::Diamond
                                                        : Money::PayMoney,
                                             price, -1});
        return;
    }
    if (cash) {
        AddGameMoney(*system, -price, -1);
    } else if (diamonds) {
        AddDiamond(*system, -price);
        // The outcome of the spend is read from this flag, so it must be checked straight after
        // AddDiamond and before the grant. The gold branch does the same with its own flag.
        if (!system->isSpentDiamondSuccess)
            return;
    } else {
        AddPayMoney(*system, -price);
        if (!system->isSpentGoldSuccess)
            return;
        // Sent for gold alone, and only once the spend has succeeded.
        TrackingManager::SpentGold(KUtil::GetFBTrackingItemGroup(itemID),
                                   KUtil::GetFBTrackingItemName(itemID, itemName, amount), price);
    }

    std::string reportName;
    DNATransactionBuy kind = DNATransactionBuy::BOOST;
    if (itemID == kAidKits) {
        UpdateAidKit(*system, amount, false);
        IncreaseTrackingTotalAidKitReceive(*system, amount);
        reportName = "AidKit";
        kind = DNATransactionBuy::ITEMS_AIDKIT;
    } else if (itemID == kGrenades) {
        UpdateGrenades(*system, amount, false);
        IncreaseTrackingTotalGrenadesReceive(*system, amount);
        reportName = "Grenades";
        kind = DNATransactionBuy::ITEMS_GRENADES;
    } else {
        AddBoostItems(*system, itemID, amount, false);
        // Permanent boosts change what the boost tab has to offer, so its cards are built again
        // after the grant; consumable boosts skip this.
        if (itemID == 10 || itemID == 11 || itemID == 14 || itemID == 17)
            InitBoostPack();
        reportName = GetBoostNameById(itemID);
    }
    engine::Log::Info("bank: bought {} x{} for {} {}", reportName, amount, price,
                      cash       ? "cash"
                      : diamonds ? "diamonds"
                                 : "gold");

    // The transaction is reported as two lists, goods in and currency out. Three grenades for 50
    // diamonds give an ITEM entry "Grenades" with 3 and a VIRTUAL_CURRENCIES entry "DIAMOND" with
    // 50. The price is positive here, unlike the negated value used to charge it.
    DeltaDNATrackingMng::Rewards received{{DNAPackageType::ITEM, reportName, "PREMIUM", amount}};
    DeltaDNATrackingMng::Rewards spent{{DNAPackageType::VIRTUAL_CURRENCIES,
                                        priceType == PriceType::PriceTypePay ? "GOLD"
                                        : diamonds                           ? "DIAMOND"
                                                                             : "GAME_CASH",
                                        "PREMIUM", price}};
    DeltaDNATrackingMng::Transaction_BuySomethings(kind, system->level(), "", received, spent, -1);
    TrackingManager::LogGA_BuyItem(cash       ? TrackingManager::GAVirtualCurrency::CASH
                                   : diamonds ? TrackingManager::GAVirtualCurrency::OTHER
                                              : TrackingManager::GAVirtualCurrency::GOLD,
                                   price, reportName, amount, TrackingManager::GAGameLocation::SHOP);
    // Closes the purchase that StartBuyItem opened in BuyItemInGame.
    TrackingManager::EndBuyItem(TrackingManager::PurchaseResult::SUCCEEDED, itemID, itemName, amount, price, priceType);
}

// Answering no only closes the tracked purchase as cancelled; balances and inventory stay as they
// were.
void GuiPayment::BuyItemInGameCancelled(int32_t itemID, const std::string& itemName, int32_t amount, int32_t price,
                                        PriceType priceType)
{
    TrackingManager::EndBuyItem(TrackingManager::PurchaseResult::CANCELLED, itemID, itemName, amount, price, priceType);
}
