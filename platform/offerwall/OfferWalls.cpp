/*
 * Plays two offer-wall services locally, answering from script settings instead of a network. A
 * request updates its counters at once and queues a callback on the wall's OfferWallClock; Step
 * later runs that callback, which changes the account and raises the events. Most conditions are
 * therefore tested when the answer is raised, not when the game asks. The callbacks capture the
 * wall itself, so it has to stay at the same address while answers are queued.
 */
#include "platform/offerwall/OfferWalls.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"

namespace platform {

void OfferWallClock::Queue(float due, std::function<void()> raise)
{
    // A negative delay counts as zero. The step number is kept so that Step can tell how recently
    // the entry was queued.
    Pending next{clock_ + std::max(due, 0.0f), steps_, std::move(raise)};
    // Inserting before the first later entry keeps the queue sorted by due time, and entries due
    // together stay in the order they were queued.
    auto at = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.due > next.due; });
    pending_.insert(at, std::move(next));
}

void OfferWallClock::Step(float seconds)
{
    clock_ += std::max(seconds, 0.0f);
    ++steps_;
    // Even a zero delay waits for the second Step after queueing: queued at step 5, the entry is
    // held at 6 because 5 + 1 >= 6, and runs at 7. Only the front entry is examined, and at most
    // one runs per call.
    if (pending_.empty() || pending_.front().due > clock_ || pending_.front().step + 1 >= steps_)
        return;
    // Taken off the queue before it runs, because the callback may queue more answers or clear the
    // queue.
    Pending next = std::move(pending_.front());
    pending_.pop_front();
    next.raise();
}

// ---- the balance wall

void HeadlessBalanceOfferWall::Reset()
{
    script = Script();
    currencyName = "Gold";
    balance = 0;
    sdkKey.clear();
    connects = shows = 0;
    spends.clear();
    // Drops unanswered requests, so none from before the reset can raise an event after it. Event
    // subscribers are left in place.
    clock_.Clear();
    connected_ = connecting_ = false;
    placements_.clear();
    ready_.clear();
}

void HeadlessBalanceOfferWall::Connect(std::string_view key)
{
    ++connects;
    sdkKey = key;
    // A repeated call is counted and its key kept, but it brings no second answer.
    if (connected_ || connecting_)
        return;
    connecting_ = true;
    clock_.Queue(script.answerSeconds, [this] {
        // Cleared before the events, so a failure handler can call Connect again.
        connecting_ = false;
        connected_ = script.connects;
        if (connected_)
            events.connectSuccess.Invoke();
        else
            events.connectFailure.Invoke();
    });
}

void HeadlessBalanceOfferWall::CreatePlacement(std::string_view name)
{
    if (!HasPlacement(name))
        placements_.emplace_back(name);
}

bool HeadlessBalanceOfferWall::HasPlacement(std::string_view name) const
{
    return std::find(placements_.begin(), placements_.end(), name) != placements_.end();
}

bool HeadlessBalanceOfferWall::IsContentReady(std::string_view name) const
{
    return std::find(ready_.begin(), ready_.end(), name) != ready_.end();
}

bool HeadlessBalanceOfferWall::IsContentAvailable(std::string_view name) const
{
    return IsContentReady(name);
}

void HeadlessBalanceOfferWall::RequestContent(std::string_view name)
{
    const std::string placement(name);
    clock_.Queue(script.answerSeconds, [this, placement] {
        if (!connected_ || !HasPlacement(placement)) {
            events.requestFailure.Invoke(placement, "Not connected");
            return;
        }
        events.requestSuccess.Invoke(placement, script.hasContent);
        // A placement that is already ready is not listed twice, and contentReady is not raised
        // again for it.
        if (script.hasContent && !IsContentReady(placement)) {
            ready_.push_back(placement);
            events.contentReady.Invoke(placement);
        }
    });
}

void HeadlessBalanceOfferWall::ShowContent(std::string_view name)
{
    auto ready = std::find(ready_.begin(), ready_.end(), name);
    if (!connected_ || ready == ready_.end()) {
        engine::Log::Info("offer wall: no content to show for {}", name);
        return;
    }
    // Each showing uses up the content; another needs a new RequestContent.
    ready_.erase(ready);
    ++shows;
    const std::string placement(name);
    // Queued ahead of the dismissal, so it is raised first even when viewSeconds is 0.
    clock_.Queue(0.0f, [this, placement] { events.contentShow.Invoke(placement); });
    clock_.Queue(script.viewSeconds, [this, placement] {
        if (script.earnOnView > 0)
            balance += script.earnOnView;
        events.contentDismiss.Invoke(placement);
    });
}

void HeadlessBalanceOfferWall::GetCurrencyBalance()
{
    clock_.Queue(script.answerSeconds, [this] {
        if (!connected_ || script.balanceFails)
            events.currencyBalanceFailure.Invoke("Balance not available");
        else
            events.currencyBalanceResponse.Invoke(currencyName, balance);
    });
}

void HeadlessBalanceOfferWall::SpendCurrency(int32_t amount)
{
    spends.push_back(amount);
    clock_.Queue(script.answerSeconds, [this, amount] {
        // Tested against the balance at answer time: with 50 held and two spends of 30 queued, the
        // first leaves 20 and the second fails. Refusing amounts of 0 or less keeps a negative
        // spend from adding currency.
        if (!connected_ || script.spendFails || amount <= 0 || amount > balance) {
            events.spendCurrencyFailure.Invoke("Spend failed");
            return;
        }
        balance -= amount;
        events.spendCurrencyResponse.Invoke(currencyName, balance);
    });
}

void HeadlessBalanceOfferWall::CompleteOffer(int32_t amount)
{
    clock_.Queue(0.0f, [this, amount] {
        balance += amount;
        events.earnedCurrency.Invoke(currencyName, amount);
    });
}

// ---- the delta wall

void HeadlessDeltaOfferWall::Reset()
{
    script = Script();
    pendingCoins = 0.0;
    appId.clear();
    started = false;
    adRequests = adsStarted = currencyRequests = 0;
    clock_.Clear();
    // Numbering starts at 1, so an Ad left at its default id of 0 matches none handed out.
    nextAdId_ = 1;
    transaction_ = 0;
}

void HeadlessDeltaOfferWall::Start(std::string_view id, std::string_view /*securityToken*/)
{
    // The token signs the service's own calls; nothing of it is kept here.
    appId = id;
    started = true;
}

void HeadlessDeltaOfferWall::RequestOfferWallAd()
{
    ++adRequests;
    clock_.Queue(script.answerSeconds, [this] {
        if (!started) {
            events.nativeError.Invoke("The offer wall is not started");
            return;
        }
        if (!script.fills) {
            events.adNotAvailable.Invoke(AdFormat::OFFER_WALL);
            return;
        }
        events.adAvailable.Invoke(Ad{nextAdId_++, AdFormat::OFFER_WALL});
    });
}

void HeadlessDeltaOfferWall::StartAd(const Ad& ad)
{
    ++adsStarted;
    // The callbacks run on later steps, when the caller's ad may be gone, so they hold a copy.
    const Ad shown = ad;
    clock_.Queue(0.0f, [this, shown] { events.adStarted.Invoke(shown); });
    clock_.Queue(script.viewSeconds, [this, shown] {
        pendingCoins += script.earnOnView;
        events.adFinished.Invoke(shown.format, AdStatus::OK, "CLOSE_FINISHED");
    });
}

void HeadlessDeltaOfferWall::SendVirtualCurrencyRequest()
{
    ++currencyRequests;
    clock_.Queue(script.answerSeconds, [this] {
        if (!started || script.currencyFails) {
            events.virtualCurrencyError.Invoke("SERVER_RETURNED_ERROR", "500", "The currency server failed");
            return;
        }
        // Takes the whole sum and zeroes it before the event, so coins are reported once: two
        // views earning 10 give 20, and the next request gives 0. A failed request returns earlier
        // and leaves the coins waiting.
        const double delta = pendingCoins;
        pendingCoins = 0.0;
        events.virtualCurrencyResponse.Invoke(delta, "tx" + std::to_string(++transaction_), "coins", "Gold");
    });
}

} // namespace platform
