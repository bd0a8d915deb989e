#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class FBDecode;
class FBEncode;

namespace peer {

class PeerStore;
struct Scenario;

// What a command's handler works with.
struct CommandContext
{
    const Scenario& scenario;
    PeerStore& store;
    // The server's time text ("yyyy/MM/dd HH:mm:ss" in UTC+7) for the replies that carry it.
    std::string serverTime;
    // The games service's key its account tokens are signed with (peer/ProfileCopies.h).
    std::string accountKey;
    // Why a handler refused the request, for the record (empty: no reason given).
    std::string refusal;
};

// A command's handler: reads the request (decoded with the game's reader; empty for a frame
// without payload) and writes the reply. False: the request is refused (HTTP 400).
using CommandHandler = std::function<bool(const FBDecode& request, FBEncode& reply, CommandContext& context)>;

struct CommandEntry
{
    int32_t id = 0;
    const char* name = "";
    CommandHandler handler;
};

// Every command the peer answers, by id. A command missing here is refused. To answer a new
// command, add its entry (and a scenario may always give a fixed reply in place of a handler).
const std::vector<CommandEntry>& CommandTable();
const CommandEntry* FindCommand(int32_t id);

} // namespace peer
