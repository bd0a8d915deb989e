#include "app/SessionPacks.h"

#include "app/SessionScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "game/store/bank/GuiPayment.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigRecommend.h"
#include "game/offers/DialogPromoPack.h"
#include "game/offers/PromoPackObject.h"
#include "game/offers/RecommendPackMng.h"
#include "game/server/ServerConfigManager.h"
#include "game/store/PaymentController.h"
#include "game/ui/KMessageBox.h"
#include "game/event_modes/battlepass/BattlePassDialogs.h"
#include "platform/store/Store.h"

#include <fmt/format.h>

#include <set>

namespace app {

namespace {

// Frames the session waits for the store and the server (0.1 s frames: a minute).
constexpr int32_t kPatience = 600;
// Offer packs a payer pays for in one session.
constexpr int32_t kMostBought = 4;

enum class Step
{
    Idle,
    Waiting,   // the store's sheet or the server's check
    Answering, // the success notice
};

struct Purchases
{
    // The packs the player's kind pays for with real money in a session (none for a non-payer).
    int32_t mostBought = kMostBought;
    bool spender = false;
    Step step = Step::Idle;
    int32_t started = 0;
    int32_t bought = 0;
    int32_t frames = 0;
    int32_t purchaseId = -1;
    std::string product;
    std::string what;
    std::string price;
    platform::HeadlessStore::Outcome outcome = platform::HeadlessStore::Outcome::Succeed;
    std::set<RecommendPackMng::TYPE> families; // bought once each
};

Purchases& State()
{
    static Purchases purchases;
    return purchases;
}

const char* OutcomeName(platform::HeadlessStore::Outcome outcome)
{
    switch (outcome) {
    case platform::HeadlessStore::Outcome::Cancel:
        return "cancels it on the store's sheet";
    case platform::HeadlessStore::Outcome::Fail:
        return "meets a payment the store cannot take";
    default:
        return "pays";
    }
}

// The offer popup settled on screen (its entrance over, its content not shrinking away).
DialogPromoPack* SettledOffer()
{
    DialogPromoPack* offer = Shown<DialogPromoPack>();
    const engine::GameObject* content = offer ? offer->goScale.Get() : nullptr;
    if (!offer || !content || !offer->isStarted || offer->tweenscale.Get() ||
        content->transform()->localScale() == engine::Vector3::zero())
        return nullptr;
    return offer;
}

void Finish(Purchases& state)
{
    platform::Store::Headless().script.outcomes.erase(state.product);
    state.step = Step::Idle;
    state.frames = 0;
}

// The event's skin packs: their cards name store products of other families, so the player
// leaves them.
bool EventSkins(RecommendPackMng::TYPE family)
{
    return family == RecommendPackMng::TYPE::EVENT_SKIN || family == RecommendPackMng::TYPE::EVENT_SKIN_SALEOFF;
}

// The product the card sells when the game can grant it, else none (with a line saying so).
bool Grantable(const PromoPackObject& card, const PackReport& report)
{
    const std::vector<std::string>& products = PaymentController::items();
    if (card.purchaseIdOfBtn < 0 || static_cast<size_t>(card.purchaseIdOfBtn) >= products.size())
        return false;
    const PaymentController* payment = PaymentController::instance();
    const std::string& product = products[static_cast<size_t>(card.purchaseIdOfBtn)];
    if (payment && payment->CanGrant(KUtil::TrimAppleStorePurchaseId(product)))
        return true;
    report(fmt::format("session: the pack \"{}\" sells {}, which nothing in the game grants; the player leaves it",
                       card.cofPack_temp.name, product));
    return false;
}

// The card's buy button tapped, the store's answer scripted as the player's turn says.
bool Buy(Purchases& state, PromoPackObject& card, RecommendPackMng::TYPE family, const std::string& where,
         const PackReport& report, bool pays = false)
{
    engine::GameObject* button = card.btnBuy.Get();
    if (!button || !button->activeInHierarchy())
        return false;
    using Outcome = platform::HeadlessStore::Outcome;
    state.outcome = pays                ? Outcome::Succeed
                    : state.started == 0 ? Outcome::Cancel
                    : state.started == 1 ? Outcome::Fail
                                         : Outcome::Succeed;
    ++state.started;
    state.purchaseId = card.purchaseIdOfBtn;
    state.product = PaymentController::items()[static_cast<size_t>(state.purchaseId)];
    state.what = fmt::format("{} pack {} \"{}\"", RecommendPackMng::TypeName(family), card.cofPack_temp.index,
                             card.cofPack_temp.name);
    if (state.outcome != Outcome::Succeed)
        platform::Store::Headless().script.outcomes[state.product] = state.outcome;
    const engine::UILabel* price = card.promoPackPrice.Get();
    state.price = price ? price->text() : std::string("?");
    report(fmt::format("session: {} offers {} at {}; the player taps buy and {}", where, state.what, state.price,
                       OutcomeName(state.outcome)));
    // A card past the list's edge is dragged into view first.
    if (!FingerTap(button))
        card.BtnBuyPack();
    state.step = Step::Waiting;
    state.frames = 0;
    // Once paid for, a family is not bought a second time.
    if (state.outcome == Outcome::Succeed)
        state.families.insert(family);
    return true;
}

bool Start(Purchases& state, const PackReport& report)
{
    DialogPromoPack* offer = SettledOffer();
    engine::GameObject* packs = offer ? offer->packsPos.Get() : nullptr;
    if (!packs || state.bought >= state.mostBought || state.families.contains(offer->curPackType) ||
        EventSkins(offer->curPackType))
        return false;
    for (PromoPackObject* card : packs->GetComponentsInChildren<PromoPackObject>(false))
        if (Grantable(*card, report))
            return Buy(state, *card, offer->curPackType,
                       fmt::format("the popup queue's offer {}", offer->promosCof ? offer->promosCof->id : -1), report);
    return false;
}

} // namespace

void ResetPurchases(int32_t mostBought)
{
    State() = Purchases{};
    State().mostBought = mostBought;
}

int32_t MostBoughtBy(UnattendedSession::PlayerKind kind)
{
    switch (kind) {
    case UnattendedSession::PlayerKind::NonPayer:
        return 0;
    case UnattendedSession::PlayerKind::SmallSpender:
        return 1;
    case UnattendedSession::PlayerKind::Payer:
        break;
    }
    return kMostBought;
}

bool PaysRealMoney()
{
    return State().mostBought > 0;
}

bool OfferSpender()
{
    Purchases& state = State();
    if (!PaysRealMoney())
        return false;
    state.spender = state.spender || ServerConfigManager::hasSpecialOfferFromServer ||
                    ServerConfigManager::hasSpecialOfferForm2FromServer;
    return state.spender;
}

bool BuyBankOfferCard(const PackReport& report)
{
    Purchases& state = State();
    GuiPayment* bank = Shown<GuiPayment>();
    if (!bank || !OfferSpender() || state.step != Step::Idle || state.bought >= state.mostBought)
        return false;
    bank->TagPackClick();
    for (PromoPackObject* card : bank->gameObject()->GetComponentsInChildren<PromoPackObject>(false))
        if (card->gameObject()->activeInHierarchy() && !state.families.contains(card->crtType) &&
            !EventSkins(card->crtType) && Grantable(*card, report))
            return Buy(state, *card, card->crtType, "the bank's pack tab", report);
    return false;
}

bool BuyPassCard(const PackReport& report)
{
    Purchases& state = State();
    BattlePassUpgrade* offers = BattlePassUpgrade::Instance();
    engine::Transform* cards = offers && offers->gameObject()->activeInHierarchy() ? offers->Container.Get() : nullptr;
    if (!cards || state.step != Step::Idle || state.bought >= state.mostBought)
        return false;
    for (PromoPackObject* card : cards->gameObject()->GetComponentsInChildren<PromoPackObject>(false))
        if (card->gameObject()->activeInHierarchy() && Grantable(*card, report))
            return Buy(state, *card, card->crtType, "the battle pass's offers", report, true);
    return false;
}

bool OfferPurchaseUnderWay()
{
    return State().step != Step::Idle;
}

bool BuyOfferPopupPack(const PackReport& report)
{
    Purchases& state = State();
    KSystem* system = KSystem::instance();
    PaymentController* payment = PaymentController::instance();
    if (!system || !payment)
        return false;
    // A purchase started elsewhere (the battle pass's offers) is followed to its end here too.
    if (!OfferSpender() && state.step == Step::Idle)
        return false;
    switch (state.step) {
    case Step::Idle:
        // Another purchase still under way (the bank's), or the notice it ended with still up: the
        // offer waits for it, so that its own answer is not taken for the other's.
        if (SettledOffer() && (ShownBox() || payment->curItemidx != -1 || !payment->verifying.empty()) &&
            ++state.frames <= kPatience)
            return true;
        state.frames = 0;
        return Start(state, report);
    case Step::Waiting: {
        ++state.frames;
        const bool answered = payment->curItemidx == -1 && payment->verifying.empty();
        // Unanswered, a notice while the purchase is under way is the game's answer to it.
        if (KMessageBox* box = answered ? nullptr : ShownBox(); box && box->shownType != KMessageType::Question) {
            report(fmt::format("session: the purchase of {} ends with the notice \"{}\"; the player taps OK",
                               state.what, box->shownCaption));
            box->PressYes();
            if (state.outcome == platform::HeadlessStore::Outcome::Succeed)
                ++state.bought;
            Finish(state);
            return true;
        }
        if (!answered && state.frames <= kPatience)
            return true;
        if (!answered) {
            report(fmt::format("session: the purchase of {} had no answer in time", state.what));
            Finish(state);
            return false;
        }
        if (state.outcome != platform::HeadlessStore::Outcome::Succeed) {
            // The game tells how it ended ("Purchase cancelled", "Purchase failed"): the player reads it.
            std::string told;
            if (KMessageBox* box = ShownBox(); box && box->shownType != KMessageType::Question) {
                told = fmt::format(", told \"{}\"", box->shownCaption);
                box->PressYes();
            }
            report(fmt::format("session: the store answers the purchase of {}: nothing is granted{}; {}", state.what,
                               told, Wallet()));
            Finish(state);
            return true;
        }
        ++state.bought;
        report(fmt::format("session: bought {} through the store for {} of real money, verified by the game "
                           "server; the player holds {}",
                           state.what, state.price, Wallet()));
        state.step = Step::Answering;
        state.frames = 0;
        return true;
    }
    case Step::Answering:
        // The success notice with its OK; a question after it with no.
        if (KMessageBox* box = ShownBox()) {
            if (box->shownType == KMessageType::Question)
                box->PressNo();
            else
                box->PressYes();
            state.frames = 0;
        } else if (++state.frames > 10) {
            Finish(state);
        }
        return true;
    }
    return false;
}

} // namespace app
