#include "peer/ReceiptVerification.h"

#include <string>

#include <nlohmann/json.hpp>

#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "peer/PeerCommands.h"
#include "peer/PeerStore.h"
#include "platform/store/ReceiptSigning.h"

namespace peer {

namespace {

constexpr int kKeyResult = 0;
constexpr int kKeyReason = 2;

bool Refuse(FBEncode& reply, const char* reason)
{
    reply.addInt(kKeyResult, 0);
    reply.addString(kKeyReason, reason);
    return true;
}

} // namespace

bool VerifyReceipt(const FBDecode& request, FBEncode& reply, CommandContext& context)
{
    const std::string account = request.getString(1, "");
    const std::string productId = request.getString(2, "");
    const std::string transactionId = request.getString(3, "");
    const std::string receipt = request.getString(4, "");
    const std::string signature = request.getString(5, "");
    if (account.empty() || productId.empty() || transactionId.empty() || receipt.empty())
        return Refuse(reply, "incomplete request");
    if (!platform::VerifyReceiptSignature(receipt, signature, platform::ReceiptKeySetting()))
        return Refuse(reply, "bad signature");
    // The signed receipt must name the transaction and the product the request names: a good
    // receipt of a small product never buys a large one.
    const nlohmann::json parsed = nlohmann::json::parse(receipt, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("orderId") || !parsed.contains("productId") ||
        !parsed["orderId"].is_string() || !parsed["productId"].is_string() ||
        parsed["orderId"].get<std::string>() != transactionId || parsed["productId"].get<std::string>() != productId)
        return Refuse(reply, "receipt does not match");
    switch (context.store.ClaimTransaction(transactionId, account, productId)) {
    case PeerStore::TransactionClaim::New:
        reply.addInt(kKeyResult, 1);
        return true;
    case PeerStore::TransactionClaim::SameAccount:
        reply.addInt(kKeyResult, 2);
        return true;
    case PeerStore::TransactionClaim::OtherAccount:
        return Refuse(reply, "transaction already used");
    case PeerStore::TransactionClaim::Failed:
        break;
    }
    return Refuse(reply, "store error");
}

} // namespace peer
