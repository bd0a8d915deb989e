#pragma once

#include <string>
#include <string_view>

namespace platform {

// The store signs every receipt it hands out; the game server checks the signature before the
// game grants anything. The signature is HMAC-SHA256 of the receipt's text under the receipt key,
// written as lower-case hexadecimal.
std::string SignReceipt(std::string_view receipt, std::string_view key);
// Compares in constant time; false for an empty key or signature.
bool VerifyReceiptSignature(std::string_view receipt, std::string_view signature, std::string_view key);

// The receipt key of this build: the environment's SP_STORE_RECEIPT_KEY when set, else the build
// setting of the same name. The headless store and the local game server read the same one.
std::string ReceiptKeySetting();

} // namespace platform
