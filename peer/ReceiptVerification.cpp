/*
 * Answers the two receipt commands through one routine, Verify. It settles which account is
 * asking, checks that the fields are there and within their lengths, then checks the receipt's
 * signature and content, and turns to the store only when all of that has passed. VerifyReceipt
 * then claims the transaction and reports what the claim found, while ReportConsumed claims it and
 * marks it consumed.
 */
#include "peer/ReceiptVerification.h"

#include <optional>
#include <string>

#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "peer/PeerCommands.h"
#include "peer/PeerStore.h"
#include "platform/games/AccountToken.h"
#include "platform/store/ReceiptSigning.h"

namespace peer {

namespace {

constexpr int kKeyResult = 0;
constexpr int kKeyReason = 2;
// The request's key 7: the games service's token of the signed-in player.
constexpr int kKeyAccountToken = 7;

constexpr int32_t kRefused = 0;
constexpr int32_t kVerifiedNow = 1;
constexpr int32_t kVerifiedBefore = 2;
constexpr int32_t kAlreadyGranted = 3;
constexpr int32_t kTryLater = 4;

// Returns true because a refusal is still an answer: false from a handler would turn the request
// into an HTTP 400, and the game would not get the result code.
bool Refuse(FBEncode& reply, const char* reason)
{
    reply.addInt(kKeyResult, kRefused);
    reply.addString(kKeyReason, reason);
    return true;
}

} // namespace

static bool Verify(const FBDecode& request, FBEncode& reply, CommandContext& context, bool consumed)
{
    // Key 1 counts only when no token comes with the request; a proven account replaces it even if
    // the two differ.
    std::string account = request.getString(1, "");
    // A signed-in player's purchase belongs to the account its games-service token proves. A token
    // that does not verify (expired, say) proves nothing either way: the game asks again later.
    if (const std::string token = request.getString(kKeyAccountToken, ""); !token.empty()) {
        const std::optional<std::string> proven =
            platform::AccountToken::Verify(context.accountKey, token, platform::AccountToken::Now());
        if (!proven) {
            reply.addInt(kKeyResult, kTryLater);
            reply.addString(kKeyReason, "account token not accepted");
            return true;
        }
        account = *proven;
    }
    const std::string productId = request.getString(2, "");
    const std::string transactionId = request.getString(3, "");
    const std::string receipt = request.getString(4, "");
    const std::string signature = request.getString(5, "");
    // An empty signature is not caught here; it goes on to IsTrustedReceipt with the receipt.
    if (account.empty() || productId.empty() || transactionId.empty() || receipt.empty())
        return Refuse(reply, "incomplete request");
    // No store hands out ids or receipts of this size: nothing of them is kept.
    if (account.size() > kMaxAccountLength || productId.size() > kMaxProductIdLength ||
        transactionId.size() > kMaxTransactionIdLength || receipt.size() > kMaxReceiptLength ||
        signature.size() > kMaxSignatureLength)
        return Refuse(reply, "request too long");
    if (!platform::IsTrustedReceipt(receipt, signature))
        return Refuse(reply, "bad signature");
    // The returned text is empty when there is no fault; otherwise it goes to the game as the
    // reason.
    if (const std::string fault = platform::ReceiptContentFault(receipt, productId, transactionId); !fault.empty())
        return Refuse(reply, fault.c_str());
    // Claiming first gives ConsumeTransaction a row to mark, even when the report is the first
    // this store hears of the transaction. A repeated report finds it Consumed, marks it again
    // without effect and gets the same answer.
    if (consumed) {
        const PeerStore::TransactionClaim claim = context.store.ClaimTransaction(transactionId, account, productId);
        if (claim == PeerStore::TransactionClaim::OtherAccount)
            return Refuse(reply, "transaction already used");
        // The order matters: after a failed claim the transaction is not marked at all.
        if (claim == PeerStore::TransactionClaim::Failed ||
            !context.store.ConsumeTransaction(transactionId, account, productId)) {
            reply.addInt(kKeyResult, kTryLater);
            reply.addString(kKeyReason, "store error");
            return true;
        }
        reply.addInt(kKeyResult, kAlreadyGranted);
        return true;
    }
    switch (context.store.ClaimTransaction(transactionId, account, productId)) {
    case PeerStore::TransactionClaim::New:
        reply.addInt(kKeyResult, kVerifiedNow);
        return true;
    // Claimed before but not reported consumed, so the game may have stopped before it granted; a
    // different code from New lets it check its profile first.
    case PeerStore::TransactionClaim::SameAccount:
        reply.addInt(kKeyResult, kVerifiedBefore);
        return true;
    case PeerStore::TransactionClaim::Consumed:
        reply.addInt(kKeyResult, kAlreadyGranted);
        reply.addString(kKeyReason, "already granted");
        return true;
    case PeerStore::TransactionClaim::OtherAccount:
        return Refuse(reply, "transaction already used");
    // Leaves the switch for the "try later" answer below it.
    case PeerStore::TransactionClaim::Failed:
        break;
    }
    // The server's own failure says nothing of the purchase: the game keeps it and asks again.
    reply.addInt(kKeyResult, kTryLater);
    reply.addString(kKeyReason, "store error");
    return true;
}

bool VerifyReceipt(const FBDecode& request, FBEncode& reply, CommandContext& context)
{
    return Verify(request, reply, context, false);
}

bool ReportConsumed(const FBDecode& request, FBEncode& reply, CommandContext& context)
{
    return Verify(request, reply, context, true);
}

} // namespace peer
