#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "platform/CurrentService.h"

namespace platform {

// What the store knows of one product once it is ready. Each value may be missing (a product the
// store lists without a price, a currency it does not report).
struct StoreProductInfo
{
    std::string id;
    std::optional<std::string> priceText;    // localised, currency symbol included
    std::optional<double> price;             // in the local currency
    std::optional<std::string> currencyCode; // ISO 4217
};

// One bought product as the store hands it over: the receipt is the store's own text and the
// signature its signature over that text, for the game server to check.
struct StorePurchase
{
    std::string productId;
    std::string transactionId;
    std::string receipt;
    std::string signature;
};

enum class StorePurchaseFailure
{
    Cancelled = 0, // the player closed the store's sheet
    Failed = 1,    // the store could not take the payment
    Unavailable = 2,
};

// The phone's store for real-money products. Every product is consumable: a bought transaction
// stays unfinished (and is delivered again at every start and on restore) until the game finishes
// it. Answers come on later frames, through `events`.
class IStore
{
public:
    virtual ~IStore() = default;

    // Hands the store the product ids it sells; the store answers ready (or not) later. Calling
    // it again replaces the list.
    virtual void Initialise(const std::vector<std::string>& productIds) = 0;
    virtual bool IsReady() const = 0;
    // Nothing for a product the store does not know, or before it is ready.
    virtual std::optional<StoreProductInfo> Product(std::string_view productId) const = 0;
    virtual void Purchase(std::string_view productId) = 0;
    // Delivers every unfinished transaction again, then says the restore is over.
    virtual void Restore() = 0;
    virtual void FinishTransaction(std::string_view transactionId) = 0;
    // The public key the store's receipts are signed under (ReceiptSigning.h), which the game
    // checks a purchase's receipt with before it asks its server; empty when the store names none
    // (the server then checks alone).
    virtual std::string ReceiptVerifyKey() const { return {}; }
    // One frame of the main loop: due answers are raised here.
    virtual void Step(float seconds) = 0;

    struct Events
    {
        engine::Event<> ready;
        engine::Event<const std::string&> initialiseFailed;
        engine::Event<const StorePurchase&> purchased;
        // product id, why, the store's message
        engine::Event<const std::string&, StorePurchaseFailure, const std::string&> purchaseFailed;
        // product id: the payment waits for the player (a parent's approval, a cash payment)
        engine::Event<const std::string&> purchasePending;
        engine::Event<bool> restoreFinished;
    } events;
};

// The store on this machine. Products and prices come from `script`; a purchase succeeds, is
// cancelled, fails or stays pending as the script says for its product. A bought transaction is
// signed with the receipt key (see ReceiptSigning.h) and kept as unfinished until the game
// finishes it; `Initialise` delivers the unfinished ones again, as a phone's store does at start.
// Once `Open`ed on a file, the unfinished transactions and the transaction numbers outlive the
// program, as a phone store's do: a purchase paid just before the game stopped is delivered at
// the next start, and no later run hands out a transaction id again.
class HeadlessStore final : public IStore
{
public:
    enum class Outcome
    {
        Succeed,
        Cancel,
        Fail,
        Pending,
    };
    struct Script
    {
        bool initialiseFails = false;
        float answerSeconds = 0.2f;
        Outcome outcome = Outcome::Succeed;
        // Per product id, over `outcome`.
        std::map<std::string, Outcome> outcomes;
        // Store information by product id; a product missing here is priced from `defaultPrice`
        // in US dollars, unless `unknownProducts` lists it.
        std::map<std::string, StoreProductInfo> products;
        std::optional<double> defaultPrice = 0.99;
        std::vector<std::string> unknownProducts;
    };

    void Initialise(const std::vector<std::string>& productIds) override;
    bool IsReady() const override { return ready_; }
    std::optional<StoreProductInfo> Product(std::string_view productId) const override;
    void Purchase(std::string_view productId) override;
    void Restore() override;
    void FinishTransaction(std::string_view transactionId) override;
    std::string ReceiptVerifyKey() const override;
    void Step(float seconds) override;

    // A pending payment goes through (the store then reports it bought) or is declined.
    void CompletePending(std::string_view productId, bool approved);
    // Delivers a purchase the store never made (a forged receipt, a replay): for tests.
    void Deliver(const StorePurchase& purchase);
    // Keeps the store's own record in `path` (JSON), reading what an earlier run left there. A
    // record that does not read is set aside as `path`.bad and the store starts empty.
    bool Open(const std::string& path);
    // Everything back to a fresh store (unfinished transactions too); the file is let go.
    void Reset();

    const std::vector<StorePurchase>& Unfinished() const { return unfinished_; }
    const std::vector<std::string>& Finished() const { return finished_; }

    Script script;
    std::string receiptKey;
    std::vector<std::string> productIds;
    std::vector<std::string> purchasesAsked;
    int32_t initialisations = 0;
    int32_t restores = 0;

private:
    void Queue(std::function<void()> raise);
    StorePurchase MakePurchase(const std::string& productId);
    void DeliverUnfinished();
    void Save() const;

    struct Pending
    {
        float due = 0.0f;
        int64_t step = 0;
        std::function<void()> raise;
    };
    std::deque<Pending> queue_;
    float clock_ = 0.0f;
    int64_t steps_ = 0;
    bool ready_ = false;
    int64_t nextTransaction_ = 1;
    std::vector<std::string> pending_;
    std::vector<StorePurchase> unfinished_;
    std::vector<std::string> finished_;
    std::string path_;
    // Set by Open: part of every transaction id, unique to this store's file.
    std::string storeTag_;
};

class Store : public CurrentService<IStore, HeadlessStore>
{};
using ScopedStore = ScopedCurrentService<Store>;

} // namespace platform
