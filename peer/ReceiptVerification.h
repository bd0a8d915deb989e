#pragma once

class FBDecode;
class FBEncode;

namespace peer {

struct CommandContext;

// Command 120: a store purchase to verify before the game grants it. The request carries the
// account (key 1), the product id (2), the store's transaction id (3), its receipt (4) and the
// receipt's signature (5). The reply's key 0 is 1 for a receipt verified now, 2 for one this
// account had verified before (the game grants it only when its profile lacks it), 0 for a refusal,
// with the reason under key 2.
bool VerifyReceipt(const FBDecode& request, FBEncode& reply, CommandContext& context);

} // namespace peer
