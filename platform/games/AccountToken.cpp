/*
 * Signs and checks account tokens without keeping any state: the key and the current time come
 * from the caller. Signing and checking share one signature helper, so both work on the same bytes
 * and the same hex text.
 */
#include "platform/games/AccountToken.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <charconv>
#include <chrono>

namespace platform {

namespace {

// Digits are lower case, high half first (0xa3 gives "a3"). `Verify` compares this text, so a
// signature in upper case is refused.
std::string Signature(std::string_view key, std::string_view signedPart)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(signedPart.data()), signedPart.size(), digest, &length);
    std::string text;
    text.reserve(length * 2);
    for (unsigned i = 0; i < length; ++i) {
        text += kDigits[digest[i] >> 4];
        text += kDigits[digest[i] & 0xF];
    }
    return text;
}

} // namespace

std::string AccountToken::Sign(std::string_view key, std::string_view accountId, int64_t expiresAt)
{
    std::string signedPart = std::string(accountId) + "." + std::to_string(expiresAt);
    return signedPart + "." + Signature(key, signedPart);
}

std::optional<std::string> AccountToken::Verify(std::string_view key, std::string_view token, int64_t now)
{
    if (key.empty())
        return std::nullopt;
    const size_t signatureDot = token.rfind('.');
    // A dot at 0 is refused before the subtraction below can wrap around. For "g.7.1700.ab" the
    // dots found are 8 and 3, leaving the account "g.7".
    if (signatureDot == std::string_view::npos || signatureDot == 0)
        return std::nullopt;
    const size_t expiryDot = token.rfind('.', signatureDot - 1);
    if (expiryDot == std::string_view::npos || expiryDot == 0)
        return std::nullopt;
    const std::string_view signedPart = token.substr(0, signatureDot);
    const std::string_view signature = token.substr(signatureDot + 1);
    const std::string_view expiry = token.substr(expiryDot + 1, signatureDot - expiryDot - 1);
    int64_t expiresAt = 0;
    const auto [end, error] = std::from_chars(expiry.data(), expiry.data() + expiry.size(), expiresAt);
    // from_chars stops at the first character that is no digit, so "1700x" is caught by the `end`
    // test.
    if (error != std::errc() || end != expiry.data() + expiry.size() || expiry.empty())
        return std::nullopt;
    const std::string expected = Signature(key, signedPart);
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
    // sides.
    if (signature.size() != expected.size() || CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) != 0)
        return std::nullopt;
    // A token expiring at 1700 holds at 1699 and is refused at 1700.
    if (expiresAt <= now)
        return std::nullopt;
    return std::string(token.substr(0, expiryDot));
}

int64_t AccountToken::Now()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace platform
