#include "platform/store/Store.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "platform/store/ReceiptSigning.h"

namespace platform {

namespace {

// A JSON string literal of `text` (the receipt is JSON, as a phone store's is).
std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += escaped;
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
    return out;
}

} // namespace

void HeadlessStore::Queue(std::function<void()> raise)
{
    Pending next{clock_ + std::max(script.answerSeconds, 0.0f), steps_, std::move(raise)};
    auto at = std::find_if(queue_.begin(), queue_.end(), [&](const Pending& p) { return p.due > next.due; });
    queue_.insert(at, std::move(next));
}

void HeadlessStore::Step(float seconds)
{
    clock_ += std::max(seconds, 0.0f);
    ++steps_;
    // Every answer that is due, but never one on the frame that asked for it.
    while (!queue_.empty() && queue_.front().due <= clock_ && queue_.front().step + 1 < steps_) {
        Pending next = std::move(queue_.front());
        queue_.pop_front();
        next.raise();
    }
}

void HeadlessStore::Initialise(const std::vector<std::string>& ids)
{
    productIds = ids;
    ++initialisations;
    if (receiptKey.empty())
        receiptKey = ReceiptKeySetting();
    Queue([this] {
        if (script.initialiseFails) {
            ready_ = false;
            events.initialiseFailed.Invoke("store unavailable");
            return;
        }
        ready_ = true;
        events.ready.Invoke();
        // A phone store hands over what was bought and never finished as soon as it starts.
        DeliverUnfinished();
    });
}

std::optional<StoreProductInfo> HeadlessStore::Product(std::string_view productId) const
{
    if (!ready_)
        return std::nullopt;
    if (std::find(productIds.begin(), productIds.end(), productId) == productIds.end())
        return std::nullopt;
    if (std::find(script.unknownProducts.begin(), script.unknownProducts.end(), productId) !=
        script.unknownProducts.end())
        return std::nullopt;
    if (auto it = script.products.find(std::string(productId)); it != script.products.end()) {
        StoreProductInfo info = it->second;
        info.id = std::string(productId);
        return info;
    }
    StoreProductInfo info;
    info.id = std::string(productId);
    if (script.defaultPrice) {
        char text[32];
        std::snprintf(text, sizeof text, "$%.2f", *script.defaultPrice);
        info.priceText = text;
        info.price = *script.defaultPrice;
        info.currencyCode = "USD";
    }
    return info;
}

StorePurchase HeadlessStore::MakePurchase(const std::string& productId)
{
    StorePurchase purchase;
    purchase.productId = productId;
    purchase.transactionId = "GPA.headless-" + std::to_string(nextTransaction_++);
    purchase.receipt = "{\"orderId\":" + Quoted(purchase.transactionId) + ",\"productId\":" + Quoted(productId) +
                       ",\"purchaseState\":0}";
    purchase.signature = SignReceipt(purchase.receipt, receiptKey);
    return purchase;
}

void HeadlessStore::Purchase(std::string_view productIdView)
{
    const std::string productId(productIdView);
    purchasesAsked.push_back(productId);
    Queue([this, productId] {
        if (!ready_ || std::find(productIds.begin(), productIds.end(), productId) == productIds.end()) {
            events.purchaseFailed.Invoke(productId, StorePurchaseFailure::Unavailable, "product not available");
            return;
        }
        Outcome outcome = script.outcome;
        if (auto it = script.outcomes.find(productId); it != script.outcomes.end())
            outcome = it->second;
        switch (outcome) {
        case Outcome::Succeed: {
            StorePurchase purchase = MakePurchase(productId);
            unfinished_.push_back(purchase);
            Save();
            events.purchased.Invoke(purchase);
            break;
        }
        case Outcome::Cancel:
            events.purchaseFailed.Invoke(productId, StorePurchaseFailure::Cancelled, "user cancelled");
            break;
        case Outcome::Fail:
            events.purchaseFailed.Invoke(productId, StorePurchaseFailure::Failed, "payment declined");
            break;
        case Outcome::Pending:
            pending_.push_back(productId);
            events.purchasePending.Invoke(productId);
            break;
        }
    });
}

void HeadlessStore::CompletePending(std::string_view productIdView, bool approved)
{
    auto it = std::find(pending_.begin(), pending_.end(), productIdView);
    if (it == pending_.end())
        return;
    const std::string productId = *it;
    pending_.erase(it);
    Queue([this, productId, approved] {
        if (!approved) {
            events.purchaseFailed.Invoke(productId, StorePurchaseFailure::Failed, "pending payment declined");
            return;
        }
        StorePurchase purchase = MakePurchase(productId);
        unfinished_.push_back(purchase);
        Save();
        events.purchased.Invoke(purchase);
    });
}

void HeadlessStore::Deliver(const StorePurchase& purchase)
{
    Queue([this, purchase] { events.purchased.Invoke(purchase); });
}

void HeadlessStore::DeliverUnfinished()
{
    // A copy: a handler may finish a transaction while the list is walked.
    const std::vector<StorePurchase> unfinished = unfinished_;
    for (const StorePurchase& purchase : unfinished)
        events.purchased.Invoke(purchase);
}

void HeadlessStore::Restore()
{
    ++restores;
    Queue([this] {
        if (!ready_) {
            events.restoreFinished.Invoke(false);
            return;
        }
        DeliverUnfinished();
        events.restoreFinished.Invoke(true);
    });
}

void HeadlessStore::FinishTransaction(std::string_view transactionId)
{
    auto it = std::find_if(unfinished_.begin(), unfinished_.end(),
                           [&](const StorePurchase& p) { return p.transactionId == transactionId; });
    if (it == unfinished_.end())
        return;
    finished_.push_back(it->transactionId);
    unfinished_.erase(it);
    Save();
}

bool HeadlessStore::Open(const std::string& path)
{
    path_ = path;
    unfinished_.clear();
    std::error_code error;
    if (!std::filesystem::exists(path_, error))
        return true;
    std::ifstream in(path_, std::ios::binary);
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    in.close();
    bool ok = file.is_object() && file.contains("unfinished") && file["unfinished"].is_array();
    std::vector<StorePurchase> kept;
    if (ok) {
        for (const nlohmann::json& entry : file["unfinished"]) {
            if (!entry.is_object() || !entry.value("transactionId", nlohmann::json()).is_string()) {
                ok = false;
                break;
            }
            kept.push_back({entry.value("productId", ""), entry.value("transactionId", ""),
                            entry.value("receipt", ""), entry.value("signature", "")});
        }
    }
    if (!ok) {
        engine::Log::Warning("store: {} does not read; set aside as {}.bad, the store starts empty", path_, path_);
        std::filesystem::rename(path_, path_ + ".bad", error);
        return false;
    }
    unfinished_ = std::move(kept);
    nextTransaction_ = std::max(nextTransaction_, file.value("nextTransaction", int64_t{1}));
    return true;
}

void HeadlessStore::Save() const
{
    if (path_.empty())
        return;
    nlohmann::json unfinished = nlohmann::json::array();
    for (const StorePurchase& p : unfinished_)
        unfinished.push_back({{"productId", p.productId},
                              {"transactionId", p.transactionId},
                              {"receipt", p.receipt},
                              {"signature", p.signature}});
    // Written aside and moved over the old file, so a cut write never loses a paid transaction.
    const std::string temporary = path_ + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << nlohmann::json{{"nextTransaction", nextTransaction_}, {"unfinished", unfinished}}.dump(1);
        if (!out) {
            engine::Log::Warning("store: cannot write {}", temporary);
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path_, error);
    if (error)
        engine::Log::Warning("store: cannot replace {}: {}", path_, error.message());
}

void HeadlessStore::Reset()
{
    script = Script();
    receiptKey.clear();
    productIds.clear();
    purchasesAsked.clear();
    initialisations = restores = 0;
    queue_.clear();
    clock_ = 0.0f;
    steps_ = 0;
    ready_ = false;
    pending_.clear();
    unfinished_.clear();
    finished_.clear();
    path_.clear();
    // Transaction numbers go on: a reset store never hands out an id it handed out before.
}

} // namespace platform
