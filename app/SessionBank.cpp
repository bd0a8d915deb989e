#include "app/SessionBank.h"

#include "app/SessionPacks.h"
#include "app/SessionScreens.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "game/store/bank/GuiPayment.h"
#include "game/store/bank/GuiPaymentItem.h"
#include "game/core/KSystem.h"
#include "game/map/ControlMap2D.h"
#include "game/store/PaymentController.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"

namespace app {

namespace {

// Frames the session waits for the store and the server (0.1 s frames: a minute).
constexpr int32_t kPatience = 600;

// The pack tab's first row sold by the store.
GuiPaymentItem* StoreRow(GuiPayment& bank)
{
    engine::Transform* pack = bank.transform()->Find("Cards/Pack");
    if (!pack)
        return nullptr;
    for (GuiPaymentItem* row : pack->gameObject()->GetComponentsInChildren<GuiPaymentItem>(false))
        if (row->config && row->config->priceType == 0 && row->config->paymentIdx >= 0 &&
            row->boughtStatus == PaymentBoughtStatus::None)
            return row;
    return nullptr;
}

// The pack tab's basic row of that payment kind (1 once-only, 2 daily) sold by the store.
GuiPaymentItem* KindRow(GuiPayment& bank, int32_t paymentType)
{
    engine::Transform* pack = bank.transform()->Find("Cards/Pack");
    if (!pack)
        return nullptr;
    for (GuiPaymentItem* row : pack->gameObject()->GetComponentsInChildren<GuiPaymentItem>(false))
        if (row->config && row->config->priceType == 0 && row->config->paymentType == paymentType &&
            row->config->paymentIdx >= 0)
            return row;
    return nullptr;
}

bool TapRow(GuiPaymentItem& row)
{
    engine::Transform* tap = row.transform()->Find("Button");
    return tap && FingerTap(tap->gameObject());
}

} // namespace

bool SessionBank::BuyLimitedRow(const Report& report)
{
    KSystem* system = KSystem::instance();
    if (!system || (dailyBought_ && onceBought_))
        return false;
    // The purchase's notices may have closed the bank: it is opened again and looked at on the
    // next frame.
    GuiPayment* bank = GuiPayment::Existing();
    if (!bank || !bank->gameObject()->activeInHierarchy()) {
        if (++reopened_ > 10)
            return false;
        // Not reachable yet: tried again a second later.
        OpenBank();
        step_ = Step::Answering;
        frames_ = 20;
        return true;
    }
    reopened_ = 0;
    for (const int32_t kind : {2, 1}) {
        bool& done = kind == 2 ? dailyBought_ : onceBought_;
        if (done)
            continue;
        done = true;
        GuiPaymentItem* row = KindRow(*bank, kind);
        if (!row) {
            report(fmt::format("session: bank: the pack tab shows no {} gold row", kind == 2 ? "daily" : "once-only"));
            continue;
        }
        if (row->boughtStatus != PaymentBoughtStatus::None)
            continue;
        report(fmt::format("session: bank: the pack tab's {} gold row ({}) at {}; the player buys it",
                           kind == 2 ? "daily" : "once-only", row->config->paymentParam,
                           row->lbPrice.Get() ? row->lbPrice.Get()->text() : std::string("?")));
        goldBefore_ = system->payMoney();
        product_ = row->config->paymentIdx;
        frames_ = 0;
        if (!TapRow(*row))
            continue;
        step_ = Step::Buying;
        return true;
    }
    return false;
}

void SessionBank::Visit()
{
    if (!visited_ || (!spenderVisited_ && OfferSpender()))
        pending_ = true;
}

bool SessionBank::OpenBank()
{
    GuiManager* gui = GuiManager::Existing();
    ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
    engine::Transform* button = map ? map->transform()->Find("MainMenu/Bottom/Store") : nullptr;
    if (!button || !button->gameObject()->activeInHierarchy())
        return false;
    // Only a button the finger would reach: while a screen still covers it (the bank closing, a
    // notice) the touch would land on that, or on the map beneath.
    const engine::GameObject* hit = engine::UICamera::RaycastAll(engine::UICamera::ScreenPointOf(*button->gameObject()));
    return hit && hit->transform()->IsChildOf(button) && engine::UICamera::Tap(button->gameObject());
}

void SessionBank::Close()
{
    step_ = Step::Idle;
    pending_ = false;
    GuiPayment* bank = GuiPayment::Existing();
    engine::Transform* close = bank ? bank->transform()->Find("CloseHolder/BtnClose") : nullptr;
    if (close && bank->gameObject()->activeInHierarchy())
        FingerTap(close->gameObject());
}

void SessionBank::Look(const Report& report)
{
    KSystem* system = KSystem::instance();
    if (!system || !busy() || KTutorialManager::AnyActive())
        return;
    switch (step_) {
    case Step::Idle: {
        const bool again = visited_;
        pending_ = false;
        visited_ = true;
        if (!OpenBank())
            return;
        if (again) {
            // A spender's second visit: the daily and once-only rows, then an offer card.
            // The bank comes up on the next frame; the answer step goes on from there.
            spenderVisited_ = true;
            frames_ = 30;
            step_ = Step::Answering;
            return;
        }
        GuiPayment* bank = GuiPayment::Existing();
        GuiPaymentItem* row = bank ? StoreRow(*bank) : nullptr;
        if (!row) {
            report("session: bank: no row sold by the store");
            Close();
            return;
        }
        goldBefore_ = system->payMoney();
        product_ = row->config->paymentIdx;
        frames_ = 0;
        if (engine::Transform* tap = row->transform()->Find("Button"))
            FingerTap(tap->gameObject());
        step_ = Step::Buying;
        return;
    }
    case Step::Buying: {
        PaymentController* payment = PaymentController::instance();
        const bool granted = system->payMoney() != goldBefore_ && payment && payment->verifying.empty();
        if (granted) {
            const std::string id = static_cast<size_t>(product_) < PaymentController::items().size()
                                       ? PaymentController::items()[static_cast<size_t>(product_)]
                                       : std::to_string(product_);
            report(fmt::format("session: bank: bought {} through the store, verified by the game server: gold +{}, "
                               "balance gold {}",
                               id, system->payMoney() - goldBefore_, system->payMoney()));
            step_ = Step::Answering;
            frames_ = 0;
        } else if (++frames_ > kPatience) {
            report(fmt::format("session: bank: the purchase of product {} was not granted", product_));
            Close();
        }
        return;
    }
    case Step::Answering:
        // The success popup is answered with its OK, a question after it with no.
        if (KMessageBox* box = ShownBox()) {
            if (box->shownType == KMessageType::Question)
                box->PressNo();
            else
                box->PressYes();
            frames_ = 0;
        } else if (++frames_ > 30) {
            if (!OfferSpender()) {
                Close();
                return;
            }
            spenderVisited_ = true;
            // The daily row bought is in use: tapped once more, the bank says for how long.
            GuiPayment* bank = GuiPayment::Existing();
            GuiPaymentItem* daily = bank && !inUseAsked_ ? KindRow(*bank, 2) : nullptr;
            if (daily && daily->boughtStatus == PaymentBoughtStatus::InUse) {
                inUseAsked_ = true;
                frames_ = 0;
                if (TapRow(*daily)) {
                    step_ = Step::InUse;
                    return;
                }
            }
            if (!BuyLimitedRow(report))
                step_ = Step::Offers;
        }
        return;
    case Step::InUse:
        if (KMessageBox* box = ShownBox()) {
            report(fmt::format("session: bank: the daily gold row is in use: \"{}\"; the player taps OK",
                               box->shownCaption));
            box->PressYes();
            frames_ = 0;
            step_ = Step::Answering;
        } else if (++frames_ > 30) {
            step_ = Step::Answering;
        }
        return;
    case Step::Offers:
        // A spender then buys one of the offers the pack tab lists, waiting for each answer; after a
        // cancelled or failed one it tries again, three purchases at most.
        if (offerTries_ < 3) {
            ++offerTries_;
            if (!GuiPayment::Existing() || !GuiPayment::Existing()->gameObject()->activeInHierarchy())
                OpenBank();
            if (BuyBankOfferCard(report))
                return;
        }
        Close();
        return;
    }
}

} // namespace app
