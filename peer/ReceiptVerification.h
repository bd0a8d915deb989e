#pragma once

#include <cstddef>

#include "platform/store/ReceiptSigning.h"

class FBDecode;
class FBEncode;

namespace peer {

struct CommandContext;

// Command 120: a store purchase to verify before the game grants it. The request carries the
// account (key 1), the product id (2), the store's transaction id (3), its receipt (4) and the
// receipt's signature (5); key 7 is the signed-in player's games-service token (the account it
// proves replaces key 1). The
// reply's key 0 is 1 for a receipt verified now, 2 for one this account had verified before and
// not consumed (the game grants it only when its profile lacks it), 3 for one reported consumed
// (the game grants nothing, and finishes it), 0 for a refusal (the game finishes it) and 4 when
// the server cannot decide now (the game keeps it and asks again); the reason is under key 2.
inline constexpr std::size_t kMaxAccountLength = 128;
inline constexpr std::size_t kMaxProductIdLength = platform::kMaxProductIdLength;
inline constexpr std::size_t kMaxTransactionIdLength = platform::kMaxTransactionIdLength;
inline constexpr std::size_t kMaxReceiptLength = platform::kMaxReceiptLength;
inline constexpr std::size_t kMaxSignatureLength = 512;
bool VerifyReceipt(const FBDecode& request, FBEncode& reply, CommandContext& context);
// Command 121: the same request once the game has the grant on disk; the transaction is marked
// consumed and the reply is 3 (0 for a refusal, 4 when the server cannot mark it now).
bool ReportConsumed(const FBDecode& request, FBEncode& reply, CommandContext& context);

} // namespace peer
