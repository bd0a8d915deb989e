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
//
// Each account's copy has a revision (key 11), counted up by every save it keeps (a copy stored
// before revisions were counted is revision 0). Commands 102 and 103 answer it beside the copy; a
// save (104) names the revision it was made from (none: 0). The save's answer (key 0):
//   1  kept; key 11 is the copy's new revision,
//   0  refused: no whole profile, or the store could not keep it,
//   2  conflict: the copy was saved since from another device (the save's revision is older);
//      nothing is written, and the answer sums the stored copy up as 102 does (level 2, gold 9,
//      cash 10, revision 11) for the game to put both side by side.
bool AskUserDataVisible(const FBDecode& request, FBEncode& reply, CommandContext& context);
bool LoadUserData(const FBDecode& request, FBEncode& reply, CommandContext& context);
bool SaveUserData(const FBDecode& request, FBEncode& reply, CommandContext& context);
// Command 114: the account's server copy goes, under the same proof.
bool DeleteAccount(const FBDecode& request, FBEncode& reply, CommandContext& context);

// The key of content/Social/GamesService.json, for a peer whose options name none.
std::string DefaultAccountKey();

} // namespace peer
