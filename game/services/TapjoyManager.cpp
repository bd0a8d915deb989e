/*
 * Runs the Tapjoy offer wall, from connecting to paying its currency out as gold. Awards, earnings
 * and a closed wall only ask for the balance; gold is given when the service confirms a spend, for
 * the amount queued in pendingSpends. Opening goes from ShowOffers, through Connection if needed,
 * to CallShowOffers and, when the content is not ready, OpenOfferwallWithDelay.
 */
#include "game/services/TapjoyManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpOperation.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/offers/OfferWallCoins.h"
#include "game/services/OfferWallShared.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "platform/offerwall/OfferWalls.h"

namespace {

platform::IBalanceOfferWall& Wall()
{
    return platform::BalanceOfferWall::Current();
}

void Log(const std::string& text)
{
    engine::Log::Info("{} {}", TapjoyManager::TAPJOYLOG, text);
}

} // namespace

void TapjoyManager::OnFirstFrame()
{
    if (!Wall().IsConnected())
        Wall().Connect(TAPJOYSDKKEY);
    // offerwallPlacement doubles as the mark that the placement exists, so whichever of this
    // method and HandlerEventInit comes first creates it and the other skips it.
    if (!offerwallPlacement) {
        Wall().CreatePlacement(kPlacementName);
        offerwallPlacement = kPlacementName;
    }
    RegisterHandlers();
}

void TapjoyManager::OnDisabled()
{
    // An empty list is also what lets RegisterHandlers subscribe again.
    handlers_.clear();
}

void TapjoyManager::FrameUpdate()
{
    // The wall is stepped in unscaled time, so it goes on working while the game's time scale is
    // zero.
    Wall().Step(engine::Time::unscaledDeltaTime());
}

void TapjoyManager::RegisterHandlers()
{
    // Once per manager, however often a connection starts: one report credits once.
    if (!handlers_.empty())
        return;
    platform::IBalanceOfferWall::Events& events = Wall().events;
    // Handlers that need the manager capture this Ref and test it when the event arrives, rather
    // than trusting a raw pointer to a component that may be gone.
    engine::Ref<TapjoyManager> self(this);
    handlers_.push_back(events.connectSuccess.Subscribe([] { Log("connected"); }));
    handlers_.push_back(events.connectFailure.Subscribe([] { Log("connection failed"); }));
    // The awarded amount is not credited here: the coins count through the balance report that
    // follows, so they are not paid once as an award and again as balance.
    handlers_.push_back(events.awardCurrencyResponse.Subscribe([self](const std::string&, int32_t) {
        if (TapjoyManager* wall = self.Get())
            wall->RequestBalance();
    }));
    handlers_.push_back(
        events.awardCurrencyFailure.Subscribe([](const std::string& error) { Log("award failed: " + error); }));
    handlers_.push_back(events.earnedCurrency.Subscribe([self](const std::string&, int32_t amount) {
        Log("earned " + std::to_string(amount));
        if (TapjoyManager* wall = self.Get())
            wall->RequestBalance();
    }));
    // The service's balance is passed on as reported; the gold itself is given in the spend
    // response below.
    handlers_.push_back(events.currencyBalanceResponse.Subscribe([](const std::string&, int32_t balance) {
        if (KSystem* system = KSystem::instance())
            ApplyResponseGoldFromOfferWall(*system, "Tapjoy", balance);
    }));
    handlers_.push_back(
        events.currencyBalanceFailure.Subscribe([](const std::string& error) { Log("balance failed: " + error); }));
    // The gold follows the service's word that it spent the balance, for the amount it spent.
    handlers_.push_back(events.spendCurrencyResponse.Subscribe([self](const std::string&, int32_t balance) {
        TapjoyManager* wall = self.Get();
        if (!wall || wall->pendingSpends.empty())
            return;
        // The response carries the balance left, not the amount spent, so the amount comes from
        // the queue and answers are matched to requests in order. With 50 and 20 pending, the
        // first response gives 50 and the second 20; a response with nothing pending gives
        // nothing.
        const int32_t spent = wall->pendingSpends.front();
        wall->pendingSpends.erase(wall->pendingSpends.begin());
        Log("spent " + std::to_string(spent) + ", balance " + std::to_string(balance));
        if (KSystem* system = KSystem::instance())
            GiveGoldFromOfferWall(*system, "Tapjoy", spent);
    }));
    handlers_.push_back(events.spendCurrencyFailure.Subscribe([self](const std::string& error) {
        TapjoyManager* wall = self.Get();
        // A failure uses up its place in the queue too: if the 50 of 50 and 20 fails, it is
        // dropped, and the next success gives 20 rather than 50.
        if (wall && !wall->pendingSpends.empty())
            wall->pendingSpends.erase(wall->pendingSpends.begin());
        // Nothing is credited: the balance stays on the service and its next report offers it again.
        Log("spend failed: " + error);
    }));
    handlers_.push_back(events.requestSuccess.Subscribe([](const std::string& placement, bool available) {
        Log("content of " + placement + (available ? " available" : " not available"));
    }));
    handlers_.push_back(events.requestFailure.Subscribe(
        [](const std::string& placement, const std::string& error) { Log(placement + " failed: " + error); }));
    handlers_.push_back(events.contentReady.Subscribe([](const std::string& placement) {
        // Other placements may report as well; only the offer wall's own content is opened.
        if (placement == kPlacementName)
            Wall().ShowContent(placement);
    }));
    handlers_.push_back(events.contentShow.Subscribe([](const std::string&) {
        offer_wall::HideMapLoading();
        if (KSystem* system = KSystem::instance())
            system->ShowGamePausedBox();
    }));
    // The player may have earned something while the wall was open, so closing it asks for the
    // balance. It also takes down the pause box that contentShow put up.
    handlers_.push_back(events.contentDismiss.Subscribe([self](const std::string&) {
        if (TapjoyManager* wall = self.Get())
            wall->RequestBalance();
        if (KSystem* system = KSystem::instance())
            system->HideGamePausedBox(false);
    }));
    // The wall's own purchase and reward requests are acknowledged and grant nothing.
    handlers_.push_back(
        events.purchaseRequest.Subscribe([](platform::OfferWallActionRequest& request) { request.Completed(); }));
    handlers_.push_back(
        events.rewardRequest.Subscribe([](platform::OfferWallActionRequest& request) { request.Completed(); }));
}

void TapjoyManager::RequestBalance()
{
    Wall().GetCurrencyBalance();
}

// Amounts of zero or less are turned away before the queue, so each entry there stands for a
// request really sent.
void TapjoyManager::SpendCurrency(int32_t amount)
{
    if (amount <= 0)
        return;
    // Queued before the request goes out, so that an answer arriving during the call already finds
    // its amount.
    pendingSpends.push_back(amount);
    Wall().SpendCurrency(amount);
}

void TapjoyManager::ShowOffers()
{
    if (!offer_wall::Online()) {
        // The message depends on whether the placement was ever created: 5230 if so, 5179 if not.
        if (KMessageBox* box = KMessageBox::instance())
            box->Show(KMessageType::OKBtnOnly, KUtil::GetString(5178),
                      KUtil::GetString(offerwallPlacement ? 5230 : 5179), [] { KMessageBox::HideExisting(); });
        // No wall will open to take the loading off through contentShow, so it is removed here.
        offer_wall::HideMapLoading();
        return;
    }
    if (Wall().IsConnected()) {
        StartRoutine(CallShowOffers(0.1f));
        return;
    }
    engine::Ref<TapjoyManager> self(this);
    // The callback runs as soon as the connection has been started, so the 2 seconds are the time
    // the service gets to connect, against 0.1 when it is already connected.
    Connection([self] {
        if (TapjoyManager* wall = self.Get())
            wall->StartRoutine(wall->CallShowOffers(2.0f));
    });
}

void TapjoyManager::Connection(std::function<void()> callback)
{
    // When already connected the callback is not called, so a caller has to handle that case
    // itself, as ShowOffers does.
    if (Wall().IsConnected())
        return;
    Wall().Connect(TAPJOYSDKKEY);
    HandlerEventInit(std::move(callback));
}

void TapjoyManager::HandlerEventInit(std::function<void()> callback)
{
    if (!offerwallPlacement) {
        Wall().CreatePlacement(kPlacementName);
        offerwallPlacement = kPlacementName;
    }
    RegisterHandlers();
    // At once, without waiting for the connection's outcome.
    if (callback)
        callback();
}

// Shows content that is ready after the delay, or else requests it and tries again 5 seconds
// later. From a fresh connection that last attempt comes about 2 + 5 = 7 seconds after ShowOffers,
// unless contentReady opens the wall sooner.
engine::Routine TapjoyManager::CallShowOffers(float delay)
{
    co_await engine::WaitSeconds(delay);
    if (!offerwallPlacement)
        co_return;
    if (Wall().IsContentReady(*offerwallPlacement)) {
        Wall().ShowContent(*offerwallPlacement);
        co_return;
    }
    Wall().RequestContent(*offerwallPlacement);
    StartRoutine(OpenOfferwallWithDelay(5.0f));
}

engine::Routine TapjoyManager::OpenOfferwallWithDelay(float delay)
{
    co_await engine::WaitSeconds(delay);
    if (offerwallPlacement)
        Wall().ShowContent(*offerwallPlacement);
}

void TapjoyManager::ReConnect()
{
    platform::IBalanceOfferWall::Events& events = Wall().events;
    handlers_.push_back(events.connectSuccess.Subscribe([] { Log("reconnected"); }));
    handlers_.push_back(events.connectFailure.Subscribe([] { Log("reconnection failed"); }));
}

engine::Routine TapjoyManager::CheckConnection(std::function<void(bool)> onResult)
{
    std::string text;
    co_await GetHtmlFromUri(checkConnectionAddress, [&text](std::string html) { text = std::move(html); });
    // A reply alone is not enough: a page without the marker, such as a Wi-Fi network's log-in
    // page, counts as offline. The marker must lie within the first 80 characters, because
    // GetHtmlFromUri cuts the text there.
    const bool online = !text.empty() && text.find(checkConnectionMarker) != std::string::npos;
    if (onResult)
        onResult(online);
}

// The address is taken by value because the routine outlives the call that starts it, and a
// reference could dangle across the wait. A missing client, an unsent request or a failed answer
// leaves the text empty, and onText is still called, so the caller gets a result either way.
engine::Routine TapjoyManager::GetHtmlFromUri(std::string address, std::function<void(std::string)> onText)
{
    std::string text;
    if (engine::HttpClient* http = engine::HttpClient::Current()) {
        engine::HttpHandle request = http->Send(engine::HttpRequest::Get(address));
        if (request) {
            co_await engine::WaitFor(*request);
            const int status = request->responseCode();
            // The text is copied out, as the request is released at the end of this block; a page
            // shorter than 80 characters is taken whole.
            if (!request->isNetworkError() && status >= 200 && status <= 298)
                text = std::string(request->text().substr(0, 80));
        }
    }
    if (onText)
        onText(text);
}

SP_REGISTER_COMPONENT(TapjoyManager, "TapjoyManager");
