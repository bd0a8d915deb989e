/*
 * Signs and checks receipts with Ed25519 through OpenSSL's EVP calls, with keys and signatures
 * passed around as hex text. That text is decoded by one strict reader, so malformed input ends as
 * an empty result or false instead of an exception. Public keys added by TrustReceiptKey go into
 * one list per process behind a mutex, and IsTrustedReceipt accepts a receipt once one of them
 * verifies it. ReceiptContentFault reads just the receipt's JSON and looks at no signature, so
 * proof of a purchase takes both checks.
 */
#include "platform/store/ReceiptSigning.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <unistd.h>

namespace platform {

namespace {

// Holds for the private and the public half alike; as text a key is 64 characters and a signature
// 128.
constexpr size_t kKeyBytes = 32;
constexpr size_t kSignatureBytes = 64;
// The longest receipt text signed or checked.
constexpr size_t kMaxReceiptBytes = 64 * 1024;

struct KeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree
{
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Context = std::unique_ptr<EVP_MD_CTX, ContextFree>;

// High half of the byte first: 0xa7 becomes "a7".
std::string Hex(const unsigned char* bytes, size_t size)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        out.push_back(kHex[bytes[i] >> 4]);
        out.push_back(kHex[bytes[i] & 0x0f]);
    }
    return out;
}

// Takes exactly `size` bytes of text and refuses upper case, so a key has one spelling only;
// TrustReceiptKey relies on that when it finds duplicates by comparing text.
std::optional<std::vector<unsigned char>> Bytes(std::string_view hex, size_t size)
{
    if (hex.size() != size * 2)
        return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    std::vector<unsigned char> out(size);
    for (size_t i = 0; i < size; ++i) {
        const int high = digit(hex[2 * i]);
        const int low = digit(hex[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // "a7" gives 10 * 16 + 7 = 167.
        out[i] = static_cast<unsigned char>(high * 16 + low);
    }
    return out;
}

// Null for text that does not decode or a key OpenSSL refuses; callers test the pointer.
Key PrivateKey(std::string_view hex)
{
    const auto raw = Bytes(hex, kKeyBytes);
    return raw ? Key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, raw->data(), raw->size())) : Key();
}

// Takes null, so the result of a failed PrivateKey can be passed straight in and comes out as an
// empty string.
std::string PublicOf(EVP_PKEY* key)
{
    unsigned char raw[kKeyBytes];
    // Capacity going in, bytes written coming out.
    size_t size = sizeof raw;
    if (!key || EVP_PKEY_get_raw_public_key(key, raw, &size) != 1 || size != kKeyBytes)
        return {};
    return Hex(raw, size);
}

// Built at first use, so a key can be added even while other statics are still being initialised.
std::mutex& TrustMutex()
{
    static std::mutex mutex;
    return mutex;
}
std::vector<std::string>& Trusted()
{
    static std::vector<std::string> keys;
    return keys;
}

} // namespace

ReceiptKeyPair MakeReceiptKeyPair()
{
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    EVP_PKEY* made = nullptr;
    // `made` is filled by the last call alone and stays null if an earlier one fails.
    const bool ok = context && EVP_PKEY_keygen_init(context) == 1 && EVP_PKEY_keygen(context, &made) == 1;
    EVP_PKEY_CTX_free(context);
    // Owned before `ok` is looked at, so the key is freed on each return below.
    Key key(made);
    if (!ok || !key)
        return {};
    unsigned char raw[kKeyBytes];
    size_t size = sizeof raw;
    if (EVP_PKEY_get_raw_private_key(key.get(), raw, &size) != 1 || size != kKeyBytes)
        return {};
    ReceiptKeyPair pair{Hex(raw, size), PublicOf(key.get())};
    // A plain memset of a buffer that is not read again may be optimised away; this call is not.
    OPENSSL_cleanse(raw, sizeof raw);
    return pair;
}

std::string ReceiptPublicKey(std::string_view privateKey)
{
    return PublicOf(PrivateKey(privateKey).get());
}

std::string SignReceipt(std::string_view receipt, std::string_view privateKey)
{
    Key key = PrivateKey(privateKey);
    Context context(EVP_MD_CTX_new());
    if (!key || !context || receipt.size() > kMaxReceiptBytes)
        return {};
    unsigned char signature[kSignatureBytes];
    size_t size = sizeof signature;
    // The digest is null because Ed25519 does its own hashing, and the text must go in with one
    // call: OpenSSL offers no piecewise update for this algorithm.
    if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), signature, &size, reinterpret_cast<const unsigned char*>(receipt.data()),
                       receipt.size()) != 1)
        return {};
    return Hex(signature, size);
}

bool VerifyReceiptSignature(std::string_view receipt, std::string_view signature, std::string_view publicKey)
{
    const auto rawKey = Bytes(publicKey, kKeyBytes);
    const auto rawSignature = Bytes(signature, kSignatureBytes);
    if (!rawKey || !rawSignature || receipt.size() > kMaxReceiptBytes)
        return false;
    Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, rawKey->data(), rawKey->size()));
    Context context(EVP_MD_CTX_new());
    // A mismatch gives 0 and other errors may give a negative number, which would count as true;
    // hence the comparison with 1.
    return key && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), rawSignature->data(), rawSignature->size(),
                            reinterpret_cast<const unsigned char*>(receipt.data()), receipt.size()) == 1;
}

std::string ReceiptContentFault(std::string_view receipt, std::string_view productId, std::string_view transactionId)
{
    // Lengths first, so an oversized text is never parsed.
    if (productId.size() > kMaxProductIdLength || transactionId.size() > kMaxTransactionIdLength ||
        receipt.size() > kMaxReceiptLength)
        return "request too long";
    // The receipt must name the transaction and the product it is sent for: a good receipt of a
    // small product never buys a large one.
    const nlohmann::json parsed = nlohmann::json::parse(receipt, nullptr, false);
    // Text that does not parse gives a discarded value, which is not an object. The type checks
    // must stay ahead of the get calls, which throw on another type.
    if (!parsed.is_object() || !parsed.contains("orderId") || !parsed.contains("productId") ||
        !parsed["orderId"].is_string() || !parsed["productId"].is_string() ||
        parsed["orderId"].get<std::string>() != transactionId || parsed["productId"].get<std::string>() != productId)
        return "receipt does not match";
    // Only a completed payment buys anything (0 purchased; 1 cancelled, 2 pending).
    if (!parsed.contains("purchaseState") || !parsed["purchaseState"].is_number_integer() ||
        parsed["purchaseState"].get<int64_t>() != 0)
        return "purchase not completed";
    return {};
}

std::string LoadOrMakeReceiptKey(const std::filesystem::path& file, std::string& error)
{
    std::error_code missing;
    if (std::filesystem::exists(file, missing)) {
        std::ifstream in(file);
        std::string key;
        std::getline(in, key);
        // Deriving the public key is the test that the line holds a usable key. A file that fails
        // it is reported and left alone: a new key would not match the public key already given
        // out.
        if (!ReceiptPublicKey(key).empty())
            return key;
        error = "the store's key " + file.string() + " does not read";
        return {};
    }
    const ReceiptKeyPair pair = MakeReceiptKeyPair();
    if (pair.privateKey.empty()) {
        error = "no key could be made for the store";
        return {};
    }
    // Made aside and moved in place, readable by its owner only.
    const std::string temporary = file.string() + ".tmp";
    const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const std::string text = pair.privateKey + "\n";
    // A short write counts as a failure; the key reaches its final name only when whole and
    // synced.
    bool ok = out >= 0 && ::write(out, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
              ::fsync(out) == 0;
    if (out >= 0)
        ok = ::close(out) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), file.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        error = "the store's key " + file.string() + " cannot be written";
        return {};
    }
    std::ofstream(file.string() + ".pub", std::ios::trunc) << pair.publicKey << "\n";
    return pair.privateKey;
}

void TrustReceiptKey(std::string_view publicKey)
{
    // This also drops the empty string that ReceiptPublicKey returns for an unreadable private
    // key.
    if (!Bytes(publicKey, kKeyBytes))
        return;
    std::lock_guard lock(TrustMutex());
    std::vector<std::string>& keys = Trusted();
    if (std::find(keys.begin(), keys.end(), publicKey) == keys.end())
        keys.emplace_back(publicKey);
}

bool IsTrustedReceipt(std::string_view receipt, std::string_view signature)
{
    std::vector<std::string> keys;
    {
        // Copied under the lock, so the slow signature checks run without holding up other
        // threads. With no keys in the list the answer is false.
        std::lock_guard lock(TrustMutex());
        keys = Trusted();
    }
    return std::any_of(keys.begin(), keys.end(),
                       [&](const std::string& key) { return VerifyReceiptSignature(receipt, signature, key); });
}

} // namespace platform
