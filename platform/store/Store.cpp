/*
 * Plays a phone's store inside the process: asks are queued with a due time, and Step raises their
 * answers later as events. Initialise has to be answered before products are listed or purchases
 * succeed. A successful purchase gets a signed receipt and stays in the unfinished list until
 * FinishTransaction, being delivered again after each successful Initialise or Restore. Open ties
 * the store to a file, and comes before Initialise so that kept transactions and the kept signing
 * key are used; without a path nothing is written.
 */
#include "platform/store/Store.h"

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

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
            // The cast matters where char is signed: a UTF-8 byte of 0x80 or more would be
            // negative, count as below 0x20 and be escaped. As it is, such bytes pass through
            // unchanged.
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

// A random tag of 16 hexadecimal digits, made once per store file.
std::string NewStoreTag()
{
    std::random_device random;
    // Each call gives 32 random bits; the shift puts the first in the upper half.
    const uint64_t value = (static_cast<uint64_t>(random()) << 32) ^ static_cast<uint64_t>(random());
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// Writes `text` to `path` through a new file beside it: written whole, synced, renamed over
// the old one, and the folder synced so that the rename itself is on disk. False (errno set) on
// any failure; the old file then stays as it was.
bool WriteDurably(const std::string& path, const std::string& text)
{
    const std::string temporary = path + ".tmp";
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return false;
    size_t written = 0;
    bool ok = true;
    // A write may take only part of the text, so the loop goes on from `written`. An interrupted
    // call is tried again; a result of 0 ends the loop as a failure instead of spinning.
    while (ok && written < text.size()) {
        const ssize_t n = ::write(file, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            written += static_cast<size_t>(n);
    }
    ok = ok && ::fsync(file) == 0;
    // Kept because the close below may overwrite errno.
    const int saved = errno;
    ok = ::close(file) == 0 && ok;
    if (!ok || ::rename(temporary.c_str(), path.c_str()) != 0) {
        // With `ok` still true it was the rename that failed, and errno is its own. The cause is
        // put back after unlink because Save prints it.
        const int cause = ok ? errno : saved;
        ::unlink(temporary.c_str());
        errno = cause;
        return false;
    }
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare file name has an empty parent path, which stands for the current folder.
    const int directory = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0)
        return false;
    ok = ::fsync(directory) == 0;
    ::close(directory);
    return ok;
}

} // namespace

void HeadlessStore::Queue(std::function<void()> raise)
{
    Pending next{clock_ + std::max(script.answerSeconds, 0.0f), steps_, std::move(raise)};
    // Goes in before the first answer due later, so the queue stays sorted and equal times keep
    // the order of asking: with 1.0 and 2.0 waiting, a new 1.0 lands between them. A negative
    // delay counts as 0.
    auto at = std::find_if(queue_.begin(), queue_.end(), [&](const Pending& p) { return p.due > next.due; });
    queue_.insert(at, std::move(next));
}

void HeadlessStore::Step(float seconds)
{
    clock_ += std::max(seconds, 0.0f);
    // Counted before the test below: an ask made while `steps_` is 5 is held back at 6 (5 + 1 is
    // not below 6) and can be answered at 7, even with no delay.
    ++steps_;
    // Every answer that is due, but never one on the frame that asked for it.
    while (!queue_.empty() && queue_.front().due <= clock_ && queue_.front().step + 1 < steps_) {
        // Taken off the queue before it is raised, since a handler may ask for something else and
        // so change the queue.
        Pending next = std::move(queue_.front());
        queue_.pop_front();
        next.raise();
    }
}

void HeadlessStore::Initialise(const std::vector<std::string>& ids)
{
    productIds = ids;
    ++initialisations;
    // A store without a file signs with a key of its own for the run.
    if (receiptKey.empty())
        receiptKey = MakeReceiptKeyPair().privateKey;
    // Trusted before any purchase can be answered, so a game server in this process accepts the
    // receipts from the first one.
    TrustReceiptKey(ReceiptPublicKey(receiptKey));
    Queue([this] {
        // The script is read when the answer is raised, not when it was asked for; a change made
        // in between counts.
        if (script.initialiseFails) {
            ready_ = false;
            events.initialiseFailed.Invoke("store unavailable");
            return;
        }
        // Set before the event, so a handler of `ready` can already look up products.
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
    // Being listed as unknown wins over an entry in `script.products`.
    if (std::find(script.unknownProducts.begin(), script.unknownProducts.end(), productId) !=
        script.unknownProducts.end())
        return std::nullopt;
    if (auto it = script.products.find(std::string(productId)); it != script.products.end()) {
        StoreProductInfo info = it->second;
        // The id asked for replaces whatever the scripted entry carries.
        info.id = std::string(productId);
        return info;
    }
    StoreProductInfo info;
    info.id = std::string(productId);
    // A default of 4.99 gives the text "$4.99"; without a default the product is still returned,
    // with its price fields untouched.
    if (script.defaultPrice) {
        char text[32];
        std::snprintf(text, sizeof text, "$%.2f", *script.defaultPrice);
        info.priceText = text;
        info.price = *script.defaultPrice;
        info.currencyCode = "USD";
    }
    return info;
}

// Moves the transaction counter on in memory; the caller has to Save to keep it. With number 7 and
// no tag the id is "GPA.headless-7".
StorePurchase HeadlessStore::MakePurchase(const std::string& productId)
{
    StorePurchase purchase;
    purchase.productId = productId;
    // The store's own tag in the id: two devices never hand out the same transaction id.
    purchase.transactionId =
        "GPA.headless-" + (storeTag_.empty() ? std::string() : storeTag_ + "-") + std::to_string(nextTransaction_++);
    const int64_t purchaseTime = std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
    // purchaseState 0: purchased (1 is cancelled, 2 pending).
    purchase.receipt = "{\"orderId\":" + Quoted(purchase.transactionId) + ",\"productId\":" + Quoted(productId) +
                       ",\"purchaseTime\":" + std::to_string(purchaseTime) + ",\"purchaseState\":0}";
    // The signature covers these exact bytes, so the receipt must be stored and sent on unchanged;
    // parsing it and writing it again could break the check.
    purchase.signature = SignReceipt(purchase.receipt, receiptKey);
    return purchase;
}

void HeadlessStore::Purchase(std::string_view productIdView)
{
    // The answer comes on a later frame, when the caller's view may no longer point at anything.
    const std::string productId(productIdView);
    purchasesAsked.push_back(productId);
    Queue([this, productId] {
        // Checked at the time of the answer, so a purchase asked for right after Initialise works
        // if the store's own answer comes first.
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
            // Listed and saved before the event: if the game stops inside the handler, the next
            // start delivers the purchase again, and a handler that finishes it at once finds it
            // in the list.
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
            // Save does not write this list, so a pending purchase lasts for this run at most.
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
    // Removed at the call, not at the answer, so a second call cannot settle the same entry twice.
    // A product pending twice takes two calls.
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

// Raises the purchase as given, without checking it or adding it to the unfinished list.
void HeadlessStore::Deliver(const StorePurchase& purchase)
{
    Queue([this, purchase] { events.purchased.Invoke(purchase); });
}

// Raises the events directly, as its callers already run inside a queued answer. The same
// transaction can arrive more than once, so handlers must recognise one they have already granted.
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
        // The purchases come first, so `restoreFinished` marks the end of the list.
        DeliverUnfinished();
        events.restoreFinished.Invoke(true);
    });
}

// An unknown or already finished id is ignored, so a repeated call does nothing.
void HeadlessStore::FinishTransaction(std::string_view transactionId)
{
    auto it = std::find_if(unfinished_.begin(), unfinished_.end(),
                           [&](const StorePurchase& p) { return p.transactionId == transactionId; });
    if (it == unfinished_.end())
        return;
    // The id is copied out before the erase invalidates `it`.
    finished_.push_back(it->transactionId);
    unfinished_.erase(it);
    Save();
}

std::string HeadlessStore::ReceiptVerifyKey() const
{
    return receiptKey.empty() ? std::string() : ReceiptPublicKey(receiptKey);
}

bool HeadlessStore::Open(const std::string& path)
{
    path_ = path;
    unfinished_.clear();
    // Stands unless the file below supplies its own tag.
    storeTag_ = NewStoreTag();
    if (receiptKey.empty()) {
        std::string keyError;
        // The key lies in the store file's folder, so stores kept in one folder share it. When
        // this fails the key stays empty and Initialise makes one.
        receiptKey = LoadOrMakeReceiptKey(std::filesystem::path(path_).parent_path() / "store-key", keyError);
        if (receiptKey.empty())
            engine::Log::Warning("store: {}; receipts are signed with a key of this run only", keyError);
    }
    std::error_code error;
    // The tag is kept in the file with the first transaction that carries it.
    if (!std::filesystem::exists(path_, error))
        return true;
    std::ifstream in(path_, std::ios::binary);
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    // Closed before the file may be renamed below.
    in.close();
    bool ok = file.is_object() && file.contains("unfinished") && file["unfinished"].is_array();
    std::vector<StorePurchase> kept;
    if (ok) {
        for (const nlohmann::json& entry : file["unfinished"]) {
            // A missing id reads as null and fails the string test. Without an id
            // FinishTransaction could never find the entry, so one such entry rejects the whole
            // file.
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
        // Renamed rather than deleted, so its contents are kept. `path_` stays set: the store
        // remains usable after the false, and the next Save writes a new file.
        std::filesystem::rename(path_, path_ + ".bad", error);
        return false;
    }
    unfinished_ = std::move(kept);
    // The counter never goes back: 12 in memory and 5 in the file stays 12, and the reverse
    // becomes 12 too.
    nextTransaction_ = std::max(nextTransaction_, file.value("nextTransaction", int64_t{1}));
    // The limit of 32 keeps ids short: 13 characters of prefix, 32 of tag, a dash and a 19-digit
    // number make 65, within the 128 that ReceiptContentFault allows.
    if (file.contains("storeTag") && file["storeTag"].is_string() && !file["storeTag"].get<std::string>().empty() &&
        file["storeTag"].get<std::string>().size() <= 32)
        storeTag_ = file["storeTag"].get<std::string>();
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
    // Written aside, flushed to the disk, moved over the old file and the move flushed with its
    // folder: a cut write or a power cut never loses a paid transaction.
    const std::string text = nlohmann::json{
        {"storeTag", storeTag_}, {"nextTransaction", nextTransaction_}, {"unfinished", unfinished}}.dump(1);
    // A failure is only logged. The list stays in memory and is written whole each time, so a
    // later Save that succeeds makes up for it.
    if (!WriteDurably(path_, text))
        engine::Log::Warning("store: cannot write {}: {}", path_, std::strerror(errno));
}

void HeadlessStore::Reset()
{
    script = Script();
    receiptKey.clear();
    productIds.clear();
    purchasesAsked.clear();
    initialisations = restores = 0;
    // Asks still waiting are dropped without an answer.
    queue_.clear();
    clock_ = 0.0f;
    steps_ = 0;
    ready_ = false;
    pending_.clear();
    unfinished_.clear();
    finished_.clear();
    // The file itself stays on disk; the store just writes nothing more until it is opened again.
    path_.clear();
    // Transaction numbers go on: a reset store never hands out an id it handed out before.
}

} // namespace platform
