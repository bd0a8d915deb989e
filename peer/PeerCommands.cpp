/*
 * Ties command numbers to the handlers that answer them and holds the simpler handlers. The peer
 * looks a command up, then calls its handler with the decoded request, an empty reply and a
 * context carrying the scenario, the store and the clock text. Handlers write results under
 * numbered keys; returning false makes the peer refuse the frame with 400. The ones defined here
 * return true and report failure through key 0 instead.
 */
#include "peer/PeerCommands.h"

#include <algorithm>

#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "game/server/KXCmd.h"
#include "peer/PeerStore.h"
#include "peer/ProfileCopies.h"
#include "peer/ReceiptVerification.h"
#include "peer/Scenario.h"

namespace peer {

namespace {

// Keys shared by the replies: 0 is the outcome (1 success).
constexpr int kKeyResult = 0;
// Read from requests, unlike the outcome key, which is written to replies.
constexpr int kKeyAccount = 1;

// Two commands share this reply but expect the time under different keys, 3 and 4, so the table
// wraps it in lambdas that supply the key.
bool ServerTime(int timeKey, const FBDecode&, FBEncode& reply, CommandContext& context)
{
    reply.addInt(kKeyResult, 1);
    reply.addString(timeKey, context.serverTime);
    return true;
}

// With two groups in the scenario, "3;10;" asks for slots beyond them, so parity decides: "B" goes
// under key 2 and "A" under key 3. Empty parts are skipped without using up a key.
bool AskAbType(const FBDecode& request, FBEncode& reply, CommandContext& context)
{
    // The slots asked for, each followed by ";"; the group of the i-th goes under key i + 2.
    const std::string missing = request.getString(4, "");
    int position = 0;
    std::size_t start = 0;
    while (start < missing.size()) {
        // A last part without its ";" runs to the end of the text.
        std::size_t end = missing.find(';', start);
        if (end == std::string::npos)
            end = missing.size();
        const std::string part = missing.substr(start, end - start);
        start = end + 1;
        if (part.empty())
            continue;
        // Characters other than digits are passed over. Digits stop counting once the value
        // reaches 1000, so it never exceeds 9999 and cannot overflow: "12345" gives 1234.
        int slot = 0;
        for (char c : part)
            slot = (c >= '0' && c <= '9' && slot < 1000) ? slot * 10 + (c - '0') : slot;
        const std::vector<std::string>& groups = context.scenario.abGroups;
        const std::string group = static_cast<std::size_t>(slot) < groups.size()
                                      ? groups[static_cast<std::size_t>(slot)]
                                      : (slot % 2 == 0 ? "A" : "B");
        reply.addString(position + 2, group);
        ++position;
    }
    reply.addInt(kKeyResult, 1);
    return true;
}

bool AskSmartInvite(const FBDecode& request, FBEncode& reply, CommandContext& context)
{
    reply.addInt(kKeyResult, 1);
    reply.addInt(2, context.store.TakeNewFriends(request.getString(kKeyAccount, "")));
    return true;
}

bool RegisterSmartInvite(const FBDecode& request, FBEncode& reply, CommandContext& context)
{
    const std::string inviter = request.getString(kKeyAccount, "");
    // An empty inviter never reaches the store. It gives outcome 0 in a normal reply, not a
    // refused frame.
    reply.addInt(kKeyResult, !inviter.empty() && context.store.AddInvite(inviter) ? 1 : 0);
    return true;
}

bool CheckRedeemCode(const FBDecode& request, FBEncode& reply, CommandContext& context)
{
    const std::string code = request.getString(3, "");
    // The scenario decides which codes exist, and only a known code is passed to the store.
    auto it = context.scenario.redeemCodes.find(code);
    if (it == context.scenario.redeemCodes.end()) {
        reply.addInt(kKeyResult, 0);
        return true;
    }
    reply.addInt(kKeyResult, 1);
    if (!context.store.Redeem(code)) {
        // Known but used up: an answer without a gift.
        reply.addInt(14, -1);
        return true;
    }
    // Type, amount and name are sent only when the store accepts the code; otherwise key 14 alone
    // carries -1.
    reply.addInt(13, it->second.type);
    reply.addInt(14, it->second.amount);
    reply.addString(15, it->second.name);
    return true;
}

bool InstallLogger(const FBDecode&, FBEncode& reply, CommandContext&)
{
    reply.addInt(kKeyResult, 1);
    return true;
}

} // namespace

const std::vector<CommandEntry>& CommandTable()
{
    // Built once, on the first call, which C++ guards when several server threads arrive together.
    // The vector is never changed afterwards, so pointers to its entries stay valid.
    static const std::vector<CommandEntry> table = {
        {KXCmd::KX_CMD_GET_SERVER_TIME, "server time",
         [](const FBDecode& q, FBEncode& r, CommandContext& c) { return ServerTime(3, q, r, c); }},
        {KXCmd::KX_CMD_CHECK_SERVER_CONFIG, "server configuration",
         [](const FBDecode& q, FBEncode& r, CommandContext& c) { return ServerTime(4, q, r, c); }},
        {KXCmd::KX_CMD_ASK_USER_DATA_IS_VISIBLE, "ask for the server copy", AskUserDataVisible},
        {KXCmd::KX_CMD_LOAD_USER_DATA, "load the server copy", LoadUserData},
        {KXCmd::KX_CMD_SAVE_USER_DATA, "save the server copy", SaveUserData},
        {KXCmd::KX_CMD_ASK_AB_TYPE, "A/B groups", AskAbType},
        {KXCmd::KX_CMD_ASK_SMART_INVITE, "ask for invited friends", AskSmartInvite},
        {KXCmd::KX_CMD_REGISTER_SMART_INVITE, "register an invitation", RegisterSmartInvite},
        {KXCmd::KX_CMD_CHECK_REDEEM_CODE, "redeem a gift code", CheckRedeemCode},
        {KXCmd::KX_CMD_FB_INSTALL_LOGGER, "install logger", InstallLogger},
        {KXCmd::KX_CMD_DELETE_ACCOUNT, "delete the account", DeleteAccount},
        {KXCmd::KX_CMD_VERIFY_PURCHASE, "verify a store purchase", VerifyReceipt},
        {KXCmd::KX_CMD_PURCHASE_CONSUMED, "a store purchase granted and saved", ReportConsumed},
    };
    return table;
}

// Searches from the front, so the first of two entries with the same id would win. Null means the
// table has no such command, and the caller must test for it.
const CommandEntry* FindCommand(int32_t id)
{
    const std::vector<CommandEntry>& table = CommandTable();
    auto it = std::find_if(table.begin(), table.end(), [id](const CommandEntry& entry) { return entry.id == id; });
    return it == table.end() ? nullptr : &*it;
}

} // namespace peer
