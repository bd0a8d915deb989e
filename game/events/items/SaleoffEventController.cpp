/*
 * Runs the sale-off dialog from preparation to closing and hands the buy click to the store.
 * InitDataEvent, reached by message, fills in the texts, finds the tweens and loads the card with
 * the paid or the free pack. It has to get past its end-date test first, because Show and Hide
 * both return at once without the dialog's scale tween. Show then reveals card, timer and back
 * button in steps, while FrameUpdate rewrites the countdown as long as isShowed is set. Hide
 * shrinks the dialog, and a delayed step switches the parts off for the next showing.
 */
#include "game/events/items/SaleoffEventController.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Clock.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/map/ControlMap2D.h"
#include "game/profile/GunWear.h"
#include "game/store/PaymentController.h"
#include "game/ui/GuiManager.h"

SP_REGISTER_COMPONENT(EventPackObject, "EventPackObject", engine::Field("lblPrice", &EventPackObject::lblPrice),
                      engine::Field("lblResourceAmount", &EventPackObject::lblResourceAmount),
                      engine::Field("lblSaleoffInfo", &EventPackObject::lblSaleoffInfo),
                      engine::Field("twScale", &EventPackObject::twScale),
                      engine::Field("twRotation", &EventPackObject::twRotation));
// The screen manager takes the dialog by this registered name and prepares it with "InitEventData".
SP_REGISTER_COMPONENT(SaleoffEventController, "EventSaleoff",
                      engine::Field("eventTitle", &SaleoffEventController::eventTitle),
                      engine::Field("eventDesc", &SaleoffEventController::eventDesc),
                      engine::Field("eventEndDesc", &SaleoffEventController::eventEndDesc),
                      engine::Field("packageInfo", &SaleoffEventController::packageInfo),
                      engine::Field("btnBack", &SaleoffEventController::btnBack));

namespace {

// Rounds to two decimals, so 0.99f gives "0.99"; no currency sign is added.
std::string Price(float usd)
{
    return fmt::format("{:.2f}", usd);
}

// The ends and the duration are set before the reset, so a replay starts from the new values. A
// null tween is skipped, and the part then simply appears at the scale it has.
void Play(engine::TweenScale* tween, const engine::Vector3& from, const engine::Vector3& to, float duration)
{
    if (!tween)
        return;
    tween->from = from;
    tween->to = to;
    tween->duration = duration;
    tween->ResetToBeginning();
    tween->PlayForward();
}

// Does nothing when the screen manager, the map or its menu is absent, so the dialog also works
// without a map.
void ShowMainMenu(bool show)
{
    GuiManager* gui = GuiManager::Existing();
    ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
    if (engine::GameObject* menu = map ? map->mainMenu.Get() : nullptr)
        menu->SetActive(show);
}

} // namespace

// ---------------------------------------------------------------- pack card

EventPackObject::EventPackObject()
{
    RegisterMessage<EventPackObject>("BtnBuyPack", &EventPackObject::BtnBuyPack);
}

// Has to run before a purchase: until then m_purchaseItem holds the free player's pack, whoever is
// playing.
void EventPackObject::InitPackage(PurchaseItems product, float usdPrice, int32_t amount, const std::string& saleOffText)
{
    const PaymentController* store = PaymentController::instance();
    const std::string fallback = Price(usdPrice);
    // With a store, the bare number goes along as the fallback of its price lookup; without one
    // the label reads "$ 0.99" for the free pack.
    if (engine::UILabel* label = lblPrice.Get())
        label->text(store ? store->GetLocalizedPrice(static_cast<int32_t>(product), fallback) : "$ " + fallback);
    if (engine::UILabel* label = lblResourceAmount.Get())
        label->text(std::to_string(amount));
    if (engine::UILabel* label = lblSaleoffInfo.Get())
        label->text(saleOffText);
    m_purchaseItem = product;
    // A tween already set is kept; only an empty reference is looked up on the card's own object.
    if (!twScale.Get())
        twScale = engine::Ref<engine::TweenScale>(GetComponent<engine::TweenScale>());
    if (!twRotation.Get())
        twRotation = engine::Ref<engine::TweenRotation>(GetComponent<engine::TweenRotation>());
}

void EventPackObject::Show()
{
    engine::TweenScale* scale = twScale.Get();
    engine::TweenRotation* rotation = twRotation.Get();
    // The entrance needs both tweens. If one is missing, the card is put at full size directly, so
    // that it is not left at a scale of zero.
    if (!scale || !rotation) {
        transform()->localScale(engine::Vector3::one());
        return;
    }
    // Written out because Play takes scale tweens only. Both run for 0.3 s, so the card stops
    // turning as it reaches full size.
    rotation->from = engine::Vector3(0.0f, 0.0f, -90.0f);
    rotation->to = engine::Vector3::zero();
    rotation->duration = 0.3f;
    rotation->ResetToBeginning();
    rotation->PlayForward();
    Play(scale, engine::Vector3::zero(), engine::Vector3::one(), 0.3f);
}

void EventPackObject::BtnBuyPack()
{
    if (PaymentController* store = PaymentController::instance())
        store->purchaseItemClick(m_purchaseItem);
    else
        engine::Log::Warning("sale-off pack: no store to buy from");
}

// ---------------------------------------------------------------- dialog

SaleoffEventController::SaleoffEventController()
{
    // The message names are plain text and do not follow a rename of the methods: "InitEventData"
    // leads to InitDataEvent.
    RegisterMessage<SaleoffEventController>("InitEventData", &SaleoffEventController::InitDataEvent);
    RegisterMessage<SaleoffEventController>("OnBtnBack", &SaleoffEventController::OnBtnBack);
}

SaleoffEventController* SaleoffEventController::Get()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->lazyScreen<SaleoffEventController>(LazyScreen::eventSaleoff) : nullptr;
}

// An exact, case-sensitive match against effectCountries; false as well while there is no KSystem.
// Show and InitDataEvent do not call this test.
bool SaleoffEventController::isValidCountries()
{
    const KSystem* system = KSystem::instance();
    return system && std::find(effectCountries.begin(), effectCountries.end(), system->countryAutoDetect) !=
                         effectCountries.end();
}

// The start belongs to the sale and the end does not: with the dates set here, midnight opening 12
// August is inside and midnight opening 20 August is outside.
bool SaleoffEventController::IsValidEventTime()
{
    const engine::DateTime now = engine::Clock::Now();
    return now >= m_dStartEventTime && now < m_dEndEventTime;
}

// Replaces the English defaults of the static texts with the game's own strings, so it has to run
// before a text is put on a label or formatted.
void SaleoffEventController::SetupEventText()
{
    m_sTitleEvent = KUtil::GetString(5250);
    m_sDescEvent = KUtil::GetString(5251);
    m_sDesctimeEvent = KUtil::GetString(5252);
    m_sSaleOffInfo = KUtil::GetString(5253);
}

void SaleoffEventController::InitDataEvent()
{
    // Switched off before the date test, so the dialog is hidden on either way out.
    gameObject()->SetActive(false);
    // Leaving here skips the tween lookup below, so on a dialog never prepared before, a later
    // Show finds no scale tween and returns.
    if (engine::Clock::Now() > m_dEndEventTime) {
        engine::Log::Info("sale-off event: over since {}; the dialog stays closed", m_dEndEventTime.ToString());
        return;
    }
    SetupEventText();
    std::string title = m_sTitleEvent;
    // Works on a copy, so m_sTitleEvent keeps its case. Taking the byte as unsigned char keeps
    // values above 127 in the range std::toupper accepts.
    std::transform(title.begin(), title.end(), title.begin(), [](unsigned char c) { return std::toupper(c); });
    if (engine::UILabel* label = eventTitle.Get())
        label->text(title);
    if (engine::UILabel* label = eventDesc.Get())
        label->text(m_sDescEvent);
    twScale = engine::Ref<engine::TweenScale>(GetComponent<engine::TweenScale>());
    if (engine::UILabel* label = eventEndDesc.Get())
        twScaleLabelTimer = engine::Ref<engine::TweenScale>(label->GetComponent<engine::TweenScale>());
    if (engine::UIButton* back = btnBack.Get())
        twScalebtnBack = engine::Ref<engine::TweenScale>(back->GetComponent<engine::TweenScale>());
    isShowed = false;
    EventPackObject* card = packageInfo.Get();
    if (!card)
        return;
    const KSystem* system = KSystem::instance();
    // The card gets product, price, amount and percentage of one group together. With a text of
    // the form "Sale-off {0}%", a paying player's 50 reads "Sale-off 50%". No KSystem counts as a
    // free player.
    if (system && isPaidUser(*system))
        card->InitPackage(itemPaidUser, m_fPriceForPaidUser, m_iAmountForPaidUser,
                          KUtil::FormatComposite(m_sSaleOffInfo, {std::to_string(m_iSaleOffPaidUserPercent)}));
    else
        card->InitPackage(itemFreeUser, m_fPriceForFreeUser, m_iAmountForFreeUser,
                          KUtil::FormatComposite(m_sSaleOffInfo, {std::to_string(m_iSaleOffFreeUserPercent)}));
}

void SaleoffEventController::Show()
{
    engine::TweenScale* scale = twScale.Get();
    if (!scale)
        return;
    // The object is made active before its tween is started and the delayed steps are queued on
    // it.
    gameObject()->SetActive(true);
    Play(scale, engine::Vector3::zero(), engine::Vector3::one(), 0.3f);
    isShowed = true;
    ShowMainMenu(false);
    // The delayed steps hold a Ref and test it when they run, instead of relying on a raw pointer
    // to the dialog.
    engine::Ref<SaleoffEventController> self(this);
    // The card starts when the dialog's own 0.3 s growth is over and is done at 0.6 s; the timer
    // follows at 0.8 s and the back button at 0.9 s.
    Invoke("ShowCard", 0.3f, [self] {
        if (SaleoffEventController* dialog = self.Get())
            if (EventPackObject* card = dialog->packageInfo.Get()) {
                card->gameObject()->SetActive(true);
                card->Show();
            }
    });
    Invoke("ShowTimer", 0.8f, [self] {
        if (SaleoffEventController* dialog = self.Get())
            if (engine::UILabel* label = dialog->eventEndDesc.Get()) {
                label->gameObject()->SetActive(true);
                Play(dialog->twScaleLabelTimer.Get(), engine::Vector3::zero(), engine::Vector3::one(), 0.3f);
            }
    });
    Invoke("ShowBack", 0.9f, [self] {
        if (SaleoffEventController* dialog = self.Get())
            if (engine::UIButton* back = dialog->btnBack.Get()) {
                back->gameObject()->SetActive(true);
                Play(dialog->twScalebtnBack.Get(), engine::Vector3::zero(), engine::Vector3::one(), 0.3f);
            }
    });
}

void SaleoffEventController::Hide()
{
    engine::TweenScale* scale = twScale.Get();
    // Matches the test in Show: without the tween the menu was never hidden by it, so there is
    // nothing to bring back.
    if (!scale)
        return;
    Play(scale, engine::Vector3::one(), engine::Vector3::zero(), 0.5f);
    // Only an active dialog needs the delayed switch-off; the menu comes back in both cases,
    // without waiting for it.
    if (gameObject()->activeSelf()) {
        engine::Ref<SaleoffEventController> self(this);
        Invoke("Closed", 0.4f, [self] {
            SaleoffEventController* dialog = self.Get();
            if (!dialog)
                return;
            // The parts go off one by one besides the dialog itself, so that the next Show can
            // reveal them in steps again.
            if (engine::UILabel* label = dialog->eventEndDesc.Get())
                label->gameObject()->SetActive(false);
            if (engine::UIButton* back = dialog->btnBack.Get())
                back->gameObject()->SetActive(false);
            if (EventPackObject* card = dialog->packageInfo.Get())
                card->gameObject()->SetActive(false);
            dialog->gameObject()->SetActive(false);
            // Cleared only here, so the countdown keeps running while the dialog shrinks.
            dialog->isShowed = false;
        });
    }
    ShowMainMenu(true);
}

void SaleoffEventController::FrameUpdate()
{
    if (!isShowed)
        return;
    // Worked out from the clock on each frame, not counted down, so a slow frame adds no drift.
    if (engine::UILabel* label = eventEndDesc.Get())
        label->text(KUtil::FormatComposite(m_sDesctimeEvent,
                                           {KUtil::TimeToString((m_dEndEventTime - engine::Clock::Now()).Ticks())}));
}
