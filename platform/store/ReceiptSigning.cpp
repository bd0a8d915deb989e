#include "platform/store/ReceiptSigning.h"

#include <cstdlib>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#ifndef SP_STORE_RECEIPT_KEY
#define SP_STORE_RECEIPT_KEY ""
#endif

namespace platform {

std::string SignReceipt(std::string_view receipt, std::string_view key)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(receipt.data()), receipt.size(), digest, &length))
        return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0x0f]);
    }
    return out;
}

bool VerifyReceiptSignature(std::string_view receipt, std::string_view signature, std::string_view key)
{
    if (key.empty() || signature.empty())
        return false;
    const std::string expected = SignReceipt(receipt, key);
    if (expected.empty() || expected.size() != signature.size())
        return false;
    return CRYPTO_memcmp(expected.data(), signature.data(), expected.size()) == 0;
}

std::string ReceiptKeySetting()
{
    if (const char* fromEnvironment = std::getenv("SP_STORE_RECEIPT_KEY"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return SP_STORE_RECEIPT_KEY;
}

} // namespace platform
