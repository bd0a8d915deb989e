#pragma once

#include <string>

class FBDecode;
class FBEncode;

namespace peer {

struct CommandContext;

// The server copies of players' profiles (commands 102, 103, 104 and 114). A copy is kept under the
// account that the request's games-service token names (request key 3, checked against the
// context's account key and the clock), never under an id the sender only states: a request
// without a valid token, or whose stated account (key 1) is not the token's, is refused.
bool AskUserDataVisible(const FBDecode& request, FBEncode& reply, CommandContext& context);
bool LoadUserData(const FBDecode& request, FBEncode& reply, CommandContext& context);
bool SaveUserData(const FBDecode& request, FBEncode& reply, CommandContext& context);
// Command 114: the account's server copy goes, under the same proof.
bool DeleteAccount(const FBDecode& request, FBEncode& reply, CommandContext& context);

// The key of content/Social/GamesService.json, for a peer whose options name none.
std::string DefaultAccountKey();

} // namespace peer
