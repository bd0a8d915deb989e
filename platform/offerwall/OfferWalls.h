#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "platform/CurrentService.h"

namespace platform {

// A task an offer wall asks the game to acknowledge (a purchase or a reward request).
struct OfferWallActionRequest
{
    std::string requestId;
    std::string token;
    // Set by Completed: the game has handled the request.
    bool completed = false;
    void Completed() { completed = true; }
};

// The first kind of offer wall: a service that keeps the player's currency balance itself. The
// game asks for the balance, and spends what it credits so that it is paid once.
class IBalanceOfferWall
{
public:
    virtual ~IBalanceOfferWall() = default;

    virtual bool IsConnected() const = 0;
    virtual void Connect(std::string_view sdkKey) = 0;
    // A named placement (the wall's screen); the game keeps its name.
    virtual void CreatePlacement(std::string_view name) = 0;
    virtual bool HasPlacement(std::string_view name) const = 0;
    virtual bool IsContentReady(std::string_view name) const = 0;
    virtual bool IsContentAvailable(std::string_view name) const = 0;
    virtual void RequestContent(std::string_view name) = 0;
    virtual void ShowContent(std::string_view name) = 0;
    virtual void GetCurrencyBalance() = 0;
    virtual void SpendCurrency(int32_t amount) = 0;
    // One frame of the main loop: due answers are raised here, one batch a frame.
    virtual void Step(float seconds) = 0;

    struct Events
    {
        engine::Event<> connectSuccess;
        engine::Event<> connectFailure;
        engine::Event<const std::string&, int32_t> awardCurrencyResponse; // currency, balance
        engine::Event<const std::string&> awardCurrencyFailure;
        engine::Event<const std::string&, int32_t> spendCurrencyResponse; // currency, balance after
        engine::Event<const std::string&> spendCurrencyFailure;
        engine::Event<const std::string&, int32_t> currencyBalanceResponse; // currency, balance
        engine::Event<const std::string&> currencyBalanceFailure;
        engine::Event<const std::string&, int32_t> earnedCurrency;            // currency, amount
        engine::Event<const std::string&, bool> requestSuccess;               // placement, content available
        engine::Event<const std::string&, const std::string&> requestFailure; // placement, error
        engine::Event<const std::string&> contentReady;
        engine::Event<const std::string&> contentShow;
        engine::Event<const std::string&> contentDismiss;
        engine::Event<OfferWallActionRequest&> purchaseRequest;
        engine::Event<OfferWallActionRequest&> rewardRequest;
    } events;
};

// The second kind: a service that reports each change of the player's currency (a delta of
// coins) through its virtual-currency server, and shows its wall as an ad.
class IDeltaOfferWall
{
public:
    enum class AdFormat
    {
        OFFER_WALL = 0,
        REWARDED = 1,
        INTERSTITIAL = 2,
        BANNER = 3,
        OTHER = 4,
    };
    enum class AdStatus
    {
        OK = 0,
        ERROR = 1,
    };
    struct Ad
    {
        int32_t id = 0;
        AdFormat format = AdFormat::OFFER_WALL;
    };

    virtual ~IDeltaOfferWall() = default;

    virtual void Start(std::string_view appId, std::string_view securityToken) = 0;
    virtual void RequestOfferWallAd() = 0;
    virtual void StartAd(const Ad& ad) = 0;
    // Asks the virtual-currency server for coins not yet reported.
    virtual void SendVirtualCurrencyRequest() = 0;
    virtual void Step(float seconds) = 0;

    struct Events
    {
        engine::Event<const std::string&> nativeError;
        engine::Event<const Ad&> adAvailable;
        engine::Event<AdFormat> adNotAvailable;
        engine::Event<const Ad&> adStarted;
        engine::Event<AdFormat, AdStatus, const std::string&> adFinished;
        // delta of coins, latest transaction id, currency id, currency name
        engine::Event<double, const std::string&, const std::string&, const std::string&> virtualCurrencyResponse;
        // error type, code, message
        engine::Event<const std::string&, const std::string&, const std::string&> virtualCurrencyError;
    } events;
};

// Answers on later frames, one batch a frame, never on the frame that asked.
class OfferWallClock
{
public:
    void Queue(float due, std::function<void()> raise);
    void Step(float seconds);
    void Clear() { pending_.clear(); }

private:
    struct Pending
    {
        float due = 0.0f;
        int64_t step = 0;
        std::function<void()> raise;
    };
    std::deque<Pending> pending_;
    float clock_ = 0.0f;
    int64_t steps_ = 0;
};

// The first wall on this machine: the player's account lives here, offers done on the wall add to
// it (`CompleteOffer`), and spends take from it, or fail as the script says.
class HeadlessBalanceOfferWall final : public IBalanceOfferWall
{
public:
    struct Script
    {
        bool connects = true;
        bool hasContent = true;
        bool spendFails = false;
        bool balanceFails = false;
        float answerSeconds = 0.2f;
        // How long the player stays on the wall once it shows.
        float viewSeconds = 5.0f;
        // Offers the player completes while on the wall, added to the balance when it closes.
        int32_t earnOnView = 0;
    };

    bool IsConnected() const override { return connected_; }
    void Connect(std::string_view sdkKey) override;
    void CreatePlacement(std::string_view name) override;
    bool HasPlacement(std::string_view name) const override;
    bool IsContentReady(std::string_view name) const override;
    bool IsContentAvailable(std::string_view name) const override;
    void RequestContent(std::string_view name) override;
    void ShowContent(std::string_view name) override;
    void GetCurrencyBalance() override;
    void SpendCurrency(int32_t amount) override;
    void Step(float seconds) override { clock_.Step(seconds); }

    // The player finishes an offer worth `amount` outside the game's own calls: the service
    // says so with its earned-currency event.
    void CompleteOffer(int32_t amount);
    void Reset();

    Script script;
    std::string currencyName = "Gold";
    int32_t balance = 0;
    std::string sdkKey;
    int32_t connects = 0;
    int32_t shows = 0;
    std::vector<int32_t> spends; // amounts asked to spend, in order

private:
    OfferWallClock clock_;
    bool connected_ = false;
    bool connecting_ = false;
    std::vector<std::string> placements_;
    std::vector<std::string> ready_;
};

// The second wall on this machine: coins earned on it wait on its currency server until the game
// asks (`pendingCoins`), an offer-wall ad is filled or not as the script says.
class HeadlessDeltaOfferWall final : public IDeltaOfferWall
{
public:
    struct Script
    {
        bool fills = true;
        bool currencyFails = false;
        float answerSeconds = 0.2f;
        float viewSeconds = 5.0f;
        // Coins the player earns on the wall, waiting on the currency server after it closes.
        double earnOnView = 0.0;
    };

    void Start(std::string_view appId, std::string_view securityToken) override;
    void RequestOfferWallAd() override;
    void StartAd(const Ad& ad) override;
    void SendVirtualCurrencyRequest() override;
    void Step(float seconds) override { clock_.Step(seconds); }
    void Reset();

    Script script;
    double pendingCoins = 0.0;
    std::string appId;
    bool started = false;
    int32_t adRequests = 0;
    int32_t adsStarted = 0;
    int32_t currencyRequests = 0;

private:
    OfferWallClock clock_;
    int32_t nextAdId_ = 1;
    int32_t transaction_ = 0;
};

// The two walls the game uses.
class BalanceOfferWall : public CurrentService<IBalanceOfferWall, HeadlessBalanceOfferWall>
{};
class DeltaOfferWall : public CurrentService<IDeltaOfferWall, HeadlessDeltaOfferWall>
{};

using ScopedBalanceOfferWall = ScopedCurrentService<BalanceOfferWall>;
using ScopedDeltaOfferWall = ScopedCurrentService<DeltaOfferWall>;

} // namespace platform
