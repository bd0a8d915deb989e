#include "app/SessionBank.h"

#include "app/SessionPacks.h"
#include "app/SessionScreens.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "game/bank/GuiPayment.h"
#include "game/bank/GuiPaymentItem.h"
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

} // namespace

bool SessionBank::OpenBank()
{
    GuiManager* gui = GuiManager::Existing();
    ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
    engine::Transform* button = map ? map->transform()->Find("MainMenu/Store") : nullptr;
    return button && engine::UICamera::Tap(button->gameObject());
}

void SessionBank::Close()
{
    step_ = Step::Idle;
    pending_ = false;
    GuiPayment* bank = GuiPayment::Existing();
    engine::Transform* close = bank ? bank->transform()->Find("BtnClose") : nullptr;
    if (close && bank->gameObject()->activeInHierarchy())
        engine::UICamera::Tap(close->gameObject());
}

void SessionBank::Look(const Report& report)
{
    KSystem* system = KSystem::instance();
    if (!system || !busy() || KTutorialManager::AnyActive())
        return;
    switch (step_) {
    case Step::Idle: {
        pending_ = false;
        visited_ = true;
        if (!OpenBank())
            return;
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
            engine::UICamera::Tap(tap->gameObject());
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
            if (OfferSpender())
                step_ = Step::Offers;
            else
                Close();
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
