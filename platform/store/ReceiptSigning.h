#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The store signs every receipt it hands out with an Ed25519 private key that only the store
// holds; the game server checks the signature with the public key alone, so nothing that checks
// receipts can make one. Keys and signatures are written as lower-case hexadecimal (32 bytes for
// a key, 64 for a signature).
struct ReceiptKeyPair
{
    std::string privateKey;
    std::string publicKey;
};
// A new pair from the system's random source; both empty when it cannot be made.
ReceiptKeyPair MakeReceiptKeyPair();
// The public key of a private key; empty for one that does not read.
std::string ReceiptPublicKey(std::string_view privateKey);
// The signature of the receipt's text; empty for a private key that does not read.
std::string SignReceipt(std::string_view receipt, std::string_view privateKey);
// False for a key or a signature that does not read, or a signature of other text or key.
bool VerifyReceiptSignature(std::string_view receipt, std::string_view signature, std::string_view publicKey);

// The longest ids and receipts a store hands out; nothing longer is taken as a purchase.
inline constexpr size_t kMaxProductIdLength = 200;
inline constexpr size_t kMaxTransactionIdLength = 128;
inline constexpr size_t kMaxReceiptLength = 4096;

// Why a receipt does not prove the purchase of `productId` in `transactionId`: "request too long"
// (an id or the receipt past its limit), "receipt does not match" (it does not read, or names
// another product or transaction) or "purchase not completed" (a state other than purchased);
// empty when it does prove it. The signature is checked apart.
std::string ReceiptContentFault(std::string_view receipt, std::string_view productId, std::string_view transactionId);

// The store's private key kept in `file`: read, or made at first use (the file readable by its
// owner only) with the public key beside it as `file`.pub for a game server elsewhere. Empty, with
// `error`, when it can be neither read nor made.
std::string LoadOrMakeReceiptKey(const std::filesystem::path& file, std::string& error);

// The public keys this process's game server takes receipts from: each store of the process
// adds its own; a standalone server is given them.
void TrustReceiptKey(std::string_view publicKey);
// Whether a trusted key signed the receipt.
bool IsTrustedReceipt(std::string_view receipt, std::string_view signature);

} // namespace platform
